/*
 * Looks a timeframe up in one constant table and returns the backup's name for it or its length.
 * The three lookups share the same rows, so a timeframe known to one is known to all of them.
 */
#include "market_data/rest/backup_intervals.h"

#include <array>

namespace market_data {
namespace {

struct Row {
  std::string_view timeframe;
  std::string_view bybit;
  std::string_view okx;
  int minutes;
};

// Matching is case-sensitive: "1m" is a minute and "1M" a month. "4h" gives "240" for Bybit, "4H"
// for OKX and 240 minutes. The names are literals, so the returned views stay valid for the whole
// run.
constexpr std::array kRows = {
    Row{"1m", "1", "1m", 1},          Row{"3m", "3", "3m", 3},       Row{"5m", "5", "5m", 5},
    Row{"15m", "15", "15m", 15},      Row{"30m", "30", "30m", 30},   Row{"1h", "60", "1H", 60},
    Row{"2h", "120", "2H", 120},      Row{"4h", "240", "4H", 240},   Row{"6h", "360", "6Hutc", 360},
    Row{"12h", "720", "12Hutc", 720}, Row{"1d", "D", "1Dutc", 1440}, Row{"1w", "W", "1Wutc", 10080},
    Row{"1M", "M", "1Mutc", 43200},
};

const Row* rowOf(std::string_view timeframe) {
  for (const auto& row : kRows)
    if (row.timeframe == timeframe) return &row;
  return nullptr;
}

}  // namespace

std::optional<std::string_view> bybitInterval(std::string_view timeframe) {
  const Row* row = rowOf(timeframe);
  return row ? std::optional(row->bybit) : std::nullopt;
}

std::optional<std::string_view> okxBar(std::string_view timeframe) {
  const Row* row = rowOf(timeframe);
  return row ? std::optional(row->okx) : std::nullopt;
}

std::optional<std::chrono::minutes> backupCandleLength(std::string_view timeframe) {
  const Row* row = rowOf(timeframe);
  return row ? std::optional(std::chrono::minutes(row->minutes)) : std::nullopt;
}

}  // namespace market_data
