/*
 * Turns typed or stored coin texts into a few fixed forms. The public functions upper-case their
 * text first, because the helpers compare against upper-case "USDT" and "ALL". They then differ in
 * how they treat empty texts, "ALL" and a bare "USDT".
 */
#include "common/markets/dashboard_symbols.h"

#include <glib.h>

#include "common/text_utilities.h"

namespace common {
namespace {

// A trailing "USDT" dropped when something is left before it.
void dropQuote(std::string& symbol) {
  // The suffix is ASCII, so cutting four bytes cuts exactly four characters. A bare "USDT" is
  // kept, and pairForm makes it "USDT/USDT".
  if (codePointCount(symbol) > 4 && symbol.ends_with("USDT")) symbol.resize(symbol.size() - 4);
}

// An upper-cased, trimmed, non-empty symbol as a pair.
std::string pairForm(std::string symbol) {
  if (symbol.find('/') != std::string::npos) return symbol;
  dropQuote(symbol);
  return symbol + "/USDT";
}

}  // namespace

std::optional<std::string> normalizeDashboardSymbol(std::optional<std::string_view> text) {
  if (!text) return std::nullopt;
  std::string symbol = upperCaseText(trimText(*text));
  if (symbol.empty()) return std::nullopt;
  // Must come before pairForm, which would turn it into "ALL/USDT".
  if (symbol == "ALL") return symbol;
  return pairForm(std::move(symbol));
}

std::string confirmationDisplaySymbol(std::optional<std::string_view> text) {
  std::string symbol = upperCaseText(trimText(text.value_or("")));
  if (symbol.empty()) return symbol;
  return pairForm(std::move(symbol));
}

std::string confirmationSymbolKey(std::optional<std::string_view> text) {
  std::string key = upperCaseText(text.value_or(""));
  // Slashes go first so that "BTC/USDT" becomes "BTCUSDT", whose suffix dropQuote can then remove.
  std::erase(key, '/');
  dropQuote(key);
  return key;
}

std::optional<std::string> nonEmptyChoice(std::optional<std::string_view> text) {
  if (!text) return std::nullopt;
  std::string choice = upperCaseText(trimText(*text));
  if (choice.empty()) return std::nullopt;
  return choice;
}

std::optional<std::string> symbolFilterOrNull(std::optional<std::string_view> text) {
  auto symbol = normalizeDashboardSymbol(text);
  if (!symbol || *symbol == "ALL") return std::nullopt;
  return symbol;
}

std::string cardRequestSymbol(std::string_view text) {
  std::string symbol = upperCaseText(trimText(text));
  if (symbol == "ALL") return {};
  if (symbol.empty() || symbol.find('/') != std::string::npos) return symbol;
  if (symbol.ends_with("USDT")) {
    // Returns before the cut, which would otherwise leave just "/USDT".
    if (symbol.size() == 4) return symbol;
    symbol.resize(symbol.size() - 4);
  }
  return symbol + "/USDT";
}

}  // namespace common
