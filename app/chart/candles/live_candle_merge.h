#pragma once
// How the newest exchange candles meet the stored ones: the live merge by open time (the same
// candle updated, the next one appended, a monthly candle appended after its predecessor, a
// later one reported as a gap), the gap fill's page size and splice, and the merge of an older
// page. Pure functions over the candle store; the chart state applies what they return.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "chart/model/candle_store.h"
#include "market_data/candle.h"

namespace chart {

// The largest page a gap fill asks for.
inline constexpr int kGapFillMaxLimit = 1000;

// Open time of the last row minus that of the row before it; 0 with fewer than two rows.
std::int64_t candleStep(const CandleStore& store);

// "1M", "3M" and "1y" have no fixed step.
bool isCalendarTimeframe(std::string_view timeframe);

struct LiveMerge {
  enum class Kind { Unchanged, Merged, Gap };
  Kind kind = Kind::Unchanged;
  // Rows to merge at the tail (overwrites and appends), oldest first.
  std::vector<market_data::Candle> rows;
  // The open time of the fetched candle that opened the gap.
  std::int64_t gapOpenTime = 0;
};

// The fetched candles taken in their order against the stored rows with step `step` (> 0).
LiveMerge mergeLiveCandles(const CandleStore& store, std::span<const market_data::Candle> fetched,
                           std::string_view timeframe, std::int64_t step);

// symbol|timeframe|last open time.
std::string gapKey(std::string_view symbol, std::string_view timeframe, std::int64_t lastOpen);

// clamp(whole (gapOpen - lastOpen) / step + 2, 2, 1000).
int gapFillLimit(std::int64_t lastOpen, std::int64_t step, std::int64_t gapOpen);

// The rows after a gap fill: the stored rows before the first fetched candle, then the fetched
// page. When the page starts later than one step after the last stored row (a gap longer than
// the page), the rows are the page alone: nothing is spliced across a hole. None when nothing
// was fetched.
struct GapFillRows {
  std::vector<market_data::Candle> rows;
  bool replaced = false;  // the stored rows were dropped
};
std::optional<GapFillRows> gapFillRows(const CandleStore& store,
                                       std::span<const market_data::Candle> fetched,
                                       std::int64_t step);

}  // namespace chart
