#pragma once
// The indicator sub-panels under the price panel (MACD, volume, RSI, KDJ, DMI, OBV, WVF, BRAR,
// AO and the futures basis): what each hands the generic sub-panel (series and colours, legend
// and state word, reference lines, value range). Each reads its series from the chart's memo,
// so a pointer move rebuilds a panel without recomputing a study; the scale scans the visible
// candles only. The builders stand in the chart's table from the start (`sub_panel_builders.h`).

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "chart/panels/sub_panel_builders.h"
#include "common/texts/language.h"
#include "drawings/drawing_records.h"

namespace chart {

struct ValueRangeOptions {
  bool zeroToHundred = false;
  bool includeZero = false;
  std::vector<double> extra;

  static ValueRangeOptions hundred() { return {true, false, {}}; }
  static ValueRangeOptions withZero() { return {false, true, {}}; }
  static ValueRangeOptions with(std::vector<double> values) { return {false, false, values}; }
};
struct PanelRange {
  double low = 0;
  double high = 0;
  friend bool operator==(const PanelRange&, const PanelRange&) = default;
};

// The present, finite entries of candles first..last widen the start values (0..100, 0..0 or
// none, then the extra values), padded by 8 % (or max(|low| * 1%, 1) when flat); 0..100 when
// nothing is known.
PanelRange visibleValueRange(std::span<const std::span<const double>> series, int first, int last,
                             const ValueRangeOptions& options = {});
// Symmetric around 0: the largest visible absolute value times 1.16, at least 0.01.
PanelRange symmetricVisibleRange(std::span<const double> series, int first, int last);
// Volume bars and both averages over the visible candles: 0..high x 1.1, or 0..1.
PanelRange volumeRange(std::span<const double> volume, std::span<const double> ma5,
                       std::span<const double> ma10, int first, int last);

// "Needs " + n + " candles" when fewer than n are loaded.
std::optional<std::string> needsCandlesText(int candles, int n, texts::Language language);
// From RSI(12) at the focused candle.
std::string rsiStateWord(double rsi12, texts::Language language);
// The WVF legend: "WVF(22): " with the value and "High fear"/"Normal", or what is missing.
std::string wvfTitle(double value, bool highFear, int candles, texts::Language language);
// "AO: " with the value, or "No data".
std::string aoTitle(double value, texts::Language language);
// "BASIS: +0.0125%", or "No data"; the condition line's text (none without a value).
std::string basisTitle(double percent, texts::Language language);
std::optional<std::string> basisCondition(double percent, texts::Language language);
// "0%" below 1e-7; 2, 3 or 4 decimals by size, trailing zeros cut.
std::string formatPercentLabel(double value);

// Line widths: the chart's (1.2 wide, 0.9 narrow) and the thicker one of OBV (1.5, 1.1).
double chartLabelScale(bool wideWindow);
double subPanelStrokeWidth(bool wideWindow);

// The MACD legend at the focused candle (empty without candles). A missing value reads "—",
// as in every other legend.
std::vector<ReadingSpan> macdLegend(double dif, double dea, double histogram, int focused,
                                    const common::ColorSet& colors);
// The volume legend: "VOLUME  Vol: …  MA(5): …  MA(10): …"; "-" for a missing average.
std::vector<ReadingSpan> volumeLegend(double volume, double ma5, double ma10, int focused,
                                      const common::ColorSet& colors);

std::optional<SubPanel> buildMacdPanel(SubPanelContext& context);
std::optional<SubPanel> buildVolumePanel(SubPanelContext& context);
std::optional<SubPanel> buildRsiPanel(SubPanelContext& context);
std::optional<SubPanel> buildKdjPanel(SubPanelContext& context);
std::optional<SubPanel> buildDmiPanel(SubPanelContext& context);
std::optional<SubPanel> buildObvPanel(SubPanelContext& context);
std::optional<SubPanel> buildWvfPanel(SubPanelContext& context);
std::optional<SubPanel> buildBrarPanel(SubPanelContext& context);
std::optional<SubPanel> buildAoPanel(SubPanelContext& context);
std::optional<SubPanel> buildBasisPanel(SubPanelContext& context);

// What the Fibonacci editor opens with for a drawing of the chart: the drawing and the loaded
// candles' open times (the memo's "drawing-times"), highs and lows, valid until the candles
// change; none without candles.
struct FibonacciEditInputs {
  drawings::DrawingRecord drawing;
  std::span<const double> openTimes, highs, lows;
};
std::optional<FibonacciEditInputs> fibonacciEditInputs(MyChartState& state,
                                                       const drawings::DrawingRecord& drawing);

}  // namespace chart
