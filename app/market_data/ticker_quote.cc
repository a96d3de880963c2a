/*
 * Reads a ticker map with short or long keys into one quote, or gives none. Last and open must be
 * readable, the other values have fallbacks, and the range checks run on the completed quote.
 */
#include "market_data/ticker_quote.h"

#include "market_data/json_readers.h"

namespace market_data {
namespace {

// Absent: none at all; present: its value read, which may fail.
std::optional<std::optional<double>> firstPresent(const nlohmann::json& map, const char* shortKey,
                                                  const char* longKey) {
  // The first key present decides: an unreadable "c" is not rescued by a good "lastPrice".
  for (const char* key : {shortKey, longKey})
    if (auto it = map.find(key); it != map.end()) return parseDecimal(jsonText(*it));
  return std::nullopt;
}

}  // namespace

std::string_view displayNameOf(BackupExchange exchange) {
  return exchange == BackupExchange::okx ? "OKX" : "Bybit";
}

std::optional<TickerQuote> readTickerQuote(const nlohmann::json& map) {
  if (!map.is_object()) return std::nullopt;
  const auto last = firstPresent(map, "c", "lastPrice");
  const auto open = firstPresent(map, "o", "openPrice");
  // The outer optional tells whether a key was there, the inner one whether its value could be
  // read; both are needed before the double dereference below.
  if (!last || !*last || !open || !*open) return std::nullopt;
  // An absent value and an unreadable one both take the fallback.
  auto orDefault = [&map](const char* a, const char* b, double fallback) {
    const auto value = firstPresent(map, a, b);
    return value && *value ? **value : fallback;
  };
  const TickerQuote quote{**last, **open, orDefault("h", "highPrice", **last),
                          orDefault("l", "lowPrice", **last), orDefault("q", "quoteVolume", 0.0)};
  if (!isPossiblePrice(quote.last) || !isPossiblePrice(quote.open) ||
      !isPossiblePrice(quote.high) || !isPossiblePrice(quote.low) ||
      !isPossibleQuantity(quote.quoteVolume)) {
    // Only impossible values are noted; a map without a readable last or open is dropped before
    // this.
    noteImpossibleRow("tickers");
    return std::nullopt;
  }
  return quote;
}

}  // namespace market_data
