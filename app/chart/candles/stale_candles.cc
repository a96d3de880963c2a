/*
 * Compares the coin and timeframe of the loaded answer with the chart's current choice, to tell
 * whether the rows on screen belong to it and to undo a failed timeframe switch.
 */
#include "chart/candles/stale_candles.h"

#include "chart/model/my_chart_state.h"
#include "chart/tabs/chart_preferences.h"
#include "market_data/symbols.h"

namespace chart {
namespace {

// A side that is not known counts as equal, so missing data never marks rows as stale.
bool sameSymbol(const std::optional<std::string>& a, const std::optional<std::string>& b) {
  return !a || !b || market_data::normalizeSymbol(*a) == market_data::normalizeSymbol(*b);
}

bool sameTimeframe(const std::optional<std::string>& a, const std::optional<std::string>& b) {
  return !a || !b || *a == *b;
}

}  // namespace

CandleStaleness candleStaleness(const MyChartState& state) {
  const auto& c = state.candles();
  if (!c.loadedAnswer || state.candleCount() == 0) return CandleStaleness::Fresh;
  if (sameSymbol(c.loadedAnswer->symbol, c.chartSymbol) &&
      sameTimeframe(c.loadedAnswer->timeframe, c.chartTimeframe))
    return CandleStaleness::Fresh;
  // Loading is tested before the failure flag, so a retry shows as loading.
  if (c.candlesLoading) return CandleStaleness::Loading;
  return c.lastLoadFailed ? CandleStaleness::Failed : CandleStaleness::Fresh;
}

bool restoreShownTimeframe(MyChartState& state) {
  auto& c = state.candles();
  if (!c.loadedAnswer || !c.loadedAnswer->timeframe ||
      !sameSymbol(c.loadedAnswer->symbol, c.chartSymbol) ||
      sameTimeframe(c.loadedAnswer->timeframe, c.chartTimeframe))
    return false;
  // No reload is needed, as the rows on screen already have this timeframe.
  c.chartTimeframe = c.loadedAnswer->timeframe;
  saveMyChartPreferences(state);
  return true;
}

}  // namespace chart
