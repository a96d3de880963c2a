#pragma once
// The candle group's part of a chart's state: the applied answer without its rows, the chart's
// symbol and timeframe, the request counter that lets only the newest load apply, the loading
// flags, the exchange pause and the live update's bookkeeping. The loaders (price_candles_load.h,
// candle_history.h) and the chart state's row steps change it; everything else reads it.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"

namespace chart {

// The applied answer without its rows (they live in the chart model's candle store); `id`
// tells one applied answer from the next.
struct LoadedAnswer {
  std::uint64_t id = 0;
  std::optional<std::string> symbol;
  std::optional<std::string> timeframe;
  std::vector<std::string> availableSymbols;
  std::vector<std::string> availableTimeframes;
  std::optional<std::string> lastUpdated;
  bool hasMoreHistory = false;
  std::optional<std::string> source;
  bool liquidityHeatmap = false;
};

struct CandleLoadState {
  std::optional<LoadedAnswer> loadedAnswer;
  std::optional<std::string> chartSymbol;
  std::optional<std::string> chartTimeframe;
  std::vector<std::string> serverTimeframes;
  std::int64_t candleRequestId = 0;
  bool candlesLoading = false;
  // The newest load failed (cleared when a load starts or an answer applies).
  bool lastLoadFailed = false;
  bool hasMoreHistory = true;
  bool olderCandlesLoading = false;
  std::optional<std::chrono::system_clock::time_point> lastOlderLoadAt;
  // The chart's pause after a 418/429 of the exchange.
  std::optional<std::chrono::system_clock::time_point> exchangePauseUntil;

  // The live update every 3 s and the gap repair (candle_history.h).
  platform::Timer liveTickTimer;
  bool liveUpdateBusy = false;
  std::optional<std::string> lastGapKey;
  std::optional<std::chrono::system_clock::time_point> lastGapReloadAt;
};

}  // namespace chart
