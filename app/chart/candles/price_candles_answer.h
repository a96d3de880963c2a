#pragma once
// The service's price-candles answer as the chart keeps it: symbol, timeframe, the candle rows
// (oldest first), the symbols and timeframes on offer, the newest row's time, whether older
// rows can be paged, where the rows came from and the liquidity right. Read leniently and
// bounded; numbers may come as numbers or numeric texts.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "chart/model/local_time_zone.h"
#include "market_data/candle.h"
#include "platform/failure.h"

namespace chart {

// One candle row: the candle and its open time as a local date-time of the member's zone.
struct CandleRow {
  market_data::Candle candle;
  std::string timestamp;
};

struct PriceCandlesAnswer {
  // More rows than one answer can sensibly hold are cut from the oldest end.
  static constexpr std::size_t kMaxRows = 10'000;
  static constexpr std::size_t kMaxListItems = 1'000;
  static constexpr std::size_t kMaxTextLength = 64;

  std::optional<std::string> symbol;
  std::optional<std::string> timeframe;
  std::vector<market_data::Candle> data;
  std::vector<std::string> availableSymbols;
  std::vector<std::string> availableTimeframes;
  std::optional<std::string> lastUpdated;
  bool hasMoreHistory = false;
  std::optional<std::string> source;  // "binance" when the rows came from the exchange
  bool liquidityHeatmap = false;

  // Rows that are not maps, or whose open time cannot be read, are left out; other values
  // read as 0 when they are not numbers. A body that is not an object is a failure.
  static platform::Result<PriceCandlesAnswer> fromJson(const nlohmann::json& body);
};

// The rows of exchange candles in their order, each open time written in `zone` with the
// zone's offset at that instant.
std::vector<CandleRow> toLocalCandleMaps(std::span<const market_data::Candle> candles,
                                         const LocalTimeZone& zone);

}  // namespace chart
