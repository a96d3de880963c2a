/*
 * Brings a symbol text to the form BASE/USDT, leaving ALL and texts with a slash as they are, and
 * derives from it a filter where ALL means none.
 */
#include "common/dashboard_symbols.h"

#include <glib.h>

#include "common/text_utilities.h"

namespace common {

std::optional<std::string> normalizeDashboardSymbol(std::optional<std::string_view> text) {
  if (!text) return std::nullopt;
  std::string symbol = upperCaseText(trimText(*text));
  if (symbol.empty()) return std::nullopt;
  if (symbol == "ALL" || symbol.find('/') != std::string::npos) return symbol;
  // g_utf8_strlen needs valid UTF-8, so other text is measured in bytes.
  const auto characters =
      g_utf8_validate(symbol.data(), static_cast<gssize>(symbol.size()), nullptr)
          ? g_utf8_strlen(symbol.data(), static_cast<gssize>(symbol.size()))
          : static_cast<glong>(symbol.size());
  // "BTCUSDT" becomes "BTC/USDT"; a bare "USDT" is not cut, as nothing would remain before the
  // slash.
  if (characters > 4 && symbol.ends_with("USDT")) symbol.resize(symbol.size() - 4);
  return symbol + "/USDT";
}

std::optional<std::string> symbolFilterOrNull(std::optional<std::string_view> text) {
  auto symbol = normalizeDashboardSymbol(text);
  if (!symbol || *symbol == "ALL") return std::nullopt;
  return symbol;
}

}  // namespace common
