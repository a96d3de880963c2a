#include "common/markets/dashboard_symbols.h"

#include <glib.h>

#include "common/text_utilities.h"

namespace common {

std::optional<std::string> normalizeDashboardSymbol(std::optional<std::string_view> text) {
  if (!text) return std::nullopt;
  std::string symbol = upperCaseText(trimText(*text));
  if (symbol.empty()) return std::nullopt;
  if (symbol == "ALL" || symbol.find('/') != std::string::npos) return symbol;
  const auto characters = codePointCount(symbol);
  if (characters > 4 && symbol.ends_with("USDT")) symbol.resize(symbol.size() - 4);
  return symbol + "/USDT";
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
    if (symbol.size() == 4) return symbol;
    symbol.resize(symbol.size() - 4);
  }
  return symbol + "/USDT";
}

}  // namespace common
