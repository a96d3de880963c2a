#pragma once
// The time labels under the candles: a candle's local date-time cut by the active timeframe,
// the axis titles every chart layer reserves so their plots coincide, and the test that leaves
// out a label the plot edges would cut.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/viewport/chart_viewport.h"

namespace chart {

class TimeScale;

// A local date-time "yyyy-MM-dd HH:mm:ss" ("T" accepted for the blank) cut for the timeframe:
// the year on "1y", year-month on "1M"/"3M", the date on "1w", month-day on days (the date
// with the year flag), else month-day hour:minute (with the year flag from the year). Texts of
// fewer than 16 characters come back whole. Counts characters, not bytes.
std::string formatTimeAxisLabel(std::optional<std::string_view> value,
                                std::string_view activeTimeframe, bool withYear = false);

// The space every layer keeps for its axes; only the candle layer draws labels in it.
struct AxisTitles {
  double rightReservedWidth = 0;    // price labels
  double bottomReservedHeight = 0;  // time labels
  int timeLabelInterval = 1;        // in candle indexes
  bool showLabels = false;
};

// max(1, ceil(visible / 5)) for the candle layer's time labels.
int timeLabelIntervalFor(int visibleCandles);
AxisTitles buildAxisTitles(const ViewportInputs& in, int timeLabelInterval, bool showLabels);

// A time label as it is drawn: centred on its x value under the plot.
struct TimeAxisLabel {
  std::string text;
  double fontSize = 12;
  double centreX = 0;  // in plot pixels
};

// What the time axis reads of the chart.
struct TimeAxisContext {
  const TimeScale* scale = nullptr;  // index <-> x; none before the first layout
  std::function<std::string(int index)> timestampOf;
  std::string activeTimeframe;
  bool narrowScreen = false;
  TextWidth measure;
};

// Whether a label centred at candle x value `x` lies wholly inside the plot; true before the
// chart is laid out or without candles.
bool timeLabelFits(const TimeAxisContext& context, std::string_view text, double fontSize,
                   int candleCount, double x);

// The label for axis value `x` (rounded to a candle index), or none off the candles or when it
// does not fit.
std::optional<TimeAxisLabel> timeAxisLabel(const TimeAxisContext& context, int candleCount,
                                           double x);

// The labels under a plot showing candles `first` to `last`: one every `interval` candles, on
// the multiples of it, each kept only where it fits. Every panel on the shared time axis gets
// the same labels at the same x.
std::vector<TimeAxisLabel> timeAxisLabels(const TimeAxisContext& context, int candleCount,
                                          int first, int last, int interval);

}  // namespace chart
