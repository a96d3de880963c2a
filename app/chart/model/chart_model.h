#pragma once
// The data and geometry behind one chart, without any painting: the candle store, the memo of
// derived series, the time scale and the price pane's scale. Its verbs change the candles or
// the view and mark how much must be repainted; a live tick costs O(changed rows + window / 64),
// whatever the history length.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "chart/model/candle_store.h"
#include "chart/model/invalidation.h"
#include "chart/model/series_memo.h"
#include "chart/viewport/chart_viewport.h"
#include "chart/viewport/price_scale.h"
#include "chart/viewport/time_scale.h"

namespace chart {

class ChartModel {
 public:
  // The surroundings the geometry reads.
  void setScreen(const ScreenMetrics& screen);
  void setChartWidth(std::optional<double> width);  // none before the first layout
  void setLiquidityBandShown(bool shown);
  // The axis font's measure (the price panel's painter); none: the base axis width.
  void setTextMeasure(TextWidth measure);

  // The memo keys computed on every change (the enabled studies) and, among them, the lines
  // that widen the price range.
  void setActiveSeries(std::vector<std::string> keys);

  // A new candle list: everything derived starts again (once, O(n)).
  void setCandles(std::span<const market_data::Candle> candles);
  // A live poll: merge, advance the active series, and when the newest candle is in view or the
  // count changed, the visible and automatic ranges.
  CandleStore::MergeOutcome mergeTail(std::span<const market_data::Candle> rows);
  void prependPage(std::span<const market_data::Candle> older);
  // The zoom scale and the horizontal shift in pixels.
  void setTransform(double scale, double translationX);

  // The geometry inputs of this moment. The one source of the price-axis width, which every
  // panel's right edge reads: as wide as the widest price the loaded coin can show.
  ViewportInputs viewportInputs();
  // Recomputes the visible candle range and the automatic price range.
  void refreshRanges();

  const CandleStore& store() const { return store_; }
  SeriesMemo& memo() { return memo_; }
  const TimeScale& timeScale() const { return timeScale_; }
  PriceScale& priceScale() { return priceScale_; }
  const PriceScale& priceScale() const { return priceScale_; }
  InvalidationMask& invalidation() { return mask_; }

 private:
  void candlesReplaced();
  void updateAxis();
  std::vector<double> axisPrices() const;

  CandleStore store_;
  SeriesMemo memo_;
  TimeScale timeScale_;
  PriceScale priceScale_;
  InvalidationMask mask_;
  ScreenMetrics screen_{};
  std::optional<double> chartWidth_;
  bool liquidityBandShown_ = false;
  TextWidth measure_;
  std::optional<AxisWidthMemo> axisWidthMemo_;
  std::optional<double> axisWidth_;  // none: measured again at the next ask
  std::vector<std::string> activeSeries_;
};

}  // namespace chart
