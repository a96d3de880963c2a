#include "chart/model/chart_model.h"

namespace chart {

void ChartModel::setScreen(const ScreenMetrics& screen) {
  screen_ = screen;
  updateAxis();
  mask_.mark(InvalidationLevel::Layout);
}

void ChartModel::setChartWidth(std::optional<double> width) {
  chartWidth_ = width;
  updateAxis();
  mask_.mark(InvalidationLevel::Layout);
}

void ChartModel::setTextMeasure(TextWidth measure) {
  measure_ = std::move(measure);
  axisWidthMemo_.reset();
  updateAxis();
  mask_.mark(InvalidationLevel::Data);
}

void ChartModel::setLiquidityBandShown(bool shown) {
  liquidityBandShown_ = shown;
  updateAxis();
  mask_.mark(InvalidationLevel::Data);
}

void ChartModel::setActiveSeries(std::vector<std::string> keys) {
  activeSeries_ = std::move(keys);
  for (const auto& key : activeSeries_) memo_.series(key, store_);
  refreshRanges();
}

void ChartModel::candlesReplaced() {
  memo_.follow(store_);
  for (const auto& key : activeSeries_) memo_.series(key, store_);
  updateAxis();
  refreshRanges();
  mask_.mark(InvalidationLevel::Data);
}

void ChartModel::setCandles(std::span<const market_data::Candle> candles) {
  store_.setCandles(candles);
  candlesReplaced();
}

void ChartModel::prependPage(std::span<const market_data::Candle> older) {
  store_.prependPage(older);
  candlesReplaced();
}

CandleStore::MergeOutcome ChartModel::mergeTail(std::span<const market_data::Candle> rows) {
  const auto countBefore = store_.size();
  const auto outcome = store_.mergeTail(rows);
  if (outcome != CandleStore::MergeOutcome::Merged) return outcome;
  memo_.follow(store_);
  for (const auto& key : activeSeries_) memo_.series(key, store_);
  const bool countChanged = store_.size() != countBefore;
  updateAxis();  // the count, or the newest close's axis width, may have changed
  const auto last = timeScale_.visibleRange().second;
  const bool newestInView = last + 1 >= static_cast<int>(store_.size());
  if (countChanged || newestInView) {
    refreshRanges();
    mask_.mark(InvalidationLevel::Data);
  } else {
    mask_.mark(InvalidationLevel::Cursor);  // only the last-price tag moves
  }
  return outcome;
}

void ChartModel::setTransform(double scale, double translationX) {
  timeScale_.setTransform(scale, translationX);
  refreshRanges();
  mask_.mark(InvalidationLevel::Data);
}

ViewportInputs ChartModel::viewportInputs() {
  // Asked many times a frame; the width changes only with what updateAxis follows.
  if (!axisWidth_)
    axisWidth_ = priceAxisLabelWidth(screen_, axisPrices(), measure_, axisWidthMemo_);
  return {screen_, chartWidth_, liquidityBandShown_, *axisWidth_};
}

std::vector<double> ChartModel::axisPrices() const {
  if (store_.empty()) return {};
  // The whole loaded history, not the window, so a pan never changes the width. The range
  // drawn can stand above the highest high (padding, the TD counts' room, a held range): one
  // more span of headroom covers it; the lowest low gives the most leading zeros below 1.
  const auto all = store_.priceExtremes(0, static_cast<long>(store_.size()) - 1);
  std::vector<double> prices{store_.closes().back()};
  if (!all.empty()) {
    prices.push_back(all.max);
    prices.push_back(all.min);
    prices.push_back(all.max + (all.max - all.min));
  }
  return prices;
}

void ChartModel::updateAxis() {
  axisWidth_.reset();
  const auto in = viewportInputs();
  const int n = static_cast<int>(store_.size());
  timeScale_.setAxis(n, xAxisMinForCount(in, n), xAxisMaxForCount(in, n), plotWidth(in));
}

void ChartModel::refreshRanges() {
  const auto [first, last] = timeScale_.visibleRange();
  const auto candles = store_.priceExtremes(first, last);
  Extremes lines;
  for (const auto& key : activeSeries_) {
    if (priceRangeColumns(key).empty()) continue;
    mergeExtremes(lines, memo_.priceRangeExtremes(key, store_, first, last));
  }
  priceScale_.setAutomatic(automaticPriceRange(candles, lines));
}

}  // namespace chart
