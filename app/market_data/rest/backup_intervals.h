#pragma once
// How the backup exchanges name a timeframe: Bybit's "interval" and OKX's "bar" (UTC-aligned
// where OKX offers both). "8h" and "3d" have neither, so those candles never come from a backup.

#include <chrono>
#include <optional>
#include <string_view>

namespace market_data {

std::optional<std::string_view> bybitInterval(std::string_view timeframe);
std::optional<std::string_view> okxBar(std::string_view timeframe);
// The length of one candle of a timeframe both backups know (a month counts 30 days).
std::optional<std::chrono::minutes> backupCandleLength(std::string_view timeframe);

}  // namespace market_data
