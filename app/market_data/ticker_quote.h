#pragma once
// One symbol's 24-hour ticker (last, open, high, low and quote volume in USDT), the backup
// exchanges that may stand in for the futures exchange, and the reader of the futures
// exchange's stream and REST ticker maps.

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace market_data {

struct TickerQuote {
  double last = 0;
  double open = 0;         // 24 hours ago
  double high = 0;         // the last price when the source gives none
  double low = 0;          // the last price when the source gives none
  double quoteVolume = 0;  // 0 when the source gives none
  friend bool operator==(const TickerQuote&, const TickerQuote&) = default;
};

// In this order.
enum class BackupExchange { okx, bybit };
std::string_view displayNameOf(BackupExchange exchange);  // "OKX", "Bybit"

struct BackupTicker {
  TickerQuote quote;
  BackupExchange source = BackupExchange::okx;
  friend bool operator==(const BackupTicker&, const BackupTicker&) = default;
};

// Each value from the first present key of its pair, read from its text form: last "c" or
// "lastPrice", open "o" or "openPrice", high "h" or "highPrice", low "l" or "lowPrice", quote
// volume "q" or "quoteVolume". None without a readable last and open, and none when a price is
// impossible (isPossiblePrice) or the volume negative.
std::optional<TickerQuote> readTickerQuote(const nlohmann::json& map);

}  // namespace market_data
