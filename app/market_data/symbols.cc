/*
 * Converts between exchange symbols and coins, and picks JSON rows by coin. coinSetOfSymbolList
 * and rowsForCoins reduce a row to its coin by the same two steps, so a set built by one matches
 * rows in the other. requestSymbolOf normalizes first and checks the result, not the raw input.
 */
#include "market_data/symbols.h"

#include <glib.h>

#include <algorithm>

#include "common/text_utilities.h"
#include "market_data/json_readers.h"

namespace market_data {
namespace {

bool holdsWhiteSpace(std::string_view text) {
  // g_utf8_next_char relies on valid UTF-8 and could step past the end otherwise, so malformed
  // text is only searched byte by byte for ASCII white space.
  if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr))
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return g_ascii_isspace(static_cast<unsigned char>(c)); });
  for (const char* p = text.data(); p < text.data() + text.size(); p = g_utf8_next_char(p))
    if (g_unichar_isspace(g_utf8_get_char(p))) return true;
  return false;
}

std::string symbolTextOf(const nlohmann::json& row) {
  // A row that is no object or has no "symbol" gives empty text, which coinOfSymbol turns into an
  // empty coin.
  if (!row.is_object()) return {};
  auto it = row.find("symbol");
  return it == row.end() ? std::string() : jsonText(*it);
}

}  // namespace

std::string normalizeSymbol(std::string_view symbol) {
  std::string text = common::upperCaseText(common::trimText(symbol));
  std::erase(text, '/');
  if (!text.ends_with("USDT")) text += "USDT";
  return text;
}

std::string coinOfSymbol(std::string_view symbol) {
  std::string text = common::upperCaseText(common::trimText(symbol));
  // A slash takes precedence over the suffix: "ETH/BTC" gives "ETH", while "BTCUSDT" loses its
  // last 4 of 7 characters and gives "BTC".
  if (auto slash = text.find('/'); slash != std::string::npos)
    text.resize(slash);
  else if (text.ends_with("USDT"))
    text.resize(text.size() - 4);
  return holdsWhiteSpace(text) ? std::string() : text;
}

bool isRequestSymbol(std::string_view symbol) {
  return !symbol.empty() && symbol.size() <= kMaxSymbolLength &&
         std::all_of(symbol.begin(), symbol.end(),
                     [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

std::optional<std::string> requestSymbolOf(std::string_view symbol) {
  auto normalized = normalizeSymbol(symbol);
  // The length limit counts the appended suffix: 28 letters without it grow to 32 and pass, 29 are
  // refused.
  if (!isRequestSymbol(normalized)) return std::nullopt;
  return normalized;
}

std::set<std::string> coinSetOfSymbolList(const nlohmann::json& items) {
  std::set<std::string> coins;
  if (!items.is_array()) return coins;
  // An empty coin in the set would make rowsForCoins keep rows that have no symbol.
  for (const auto& item : items)
    if (auto coin = coinOfSymbol(symbolTextOf(item)); !coin.empty()) coins.insert(std::move(coin));
  return coins;
}

nlohmann::json rowsForCoins(const nlohmann::json& rows, const std::set<std::string>& coins) {
  auto kept = nlohmann::json::array();
  if (coins.empty() || !rows.is_array()) return kept;
  for (const auto& row : rows)
    if (row.is_object() && coins.contains(coinOfSymbol(symbolTextOf(row)))) kept.push_back(row);
  return kept;
}

}  // namespace market_data
