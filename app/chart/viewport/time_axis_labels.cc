/*
 * Cuts candle timestamps into axis labels and places them through the TimeScale. timeAxisLabels
 * walks the candle window and asks timeAxisLabel for each candidate, which formats the text, tests
 * it with timeLabelFits and only then gives it a centre. A missing or not yet laid out scale lets
 * labels through with a centre of 0.
 */
#include "chart/viewport/time_axis_labels.h"

#include <algorithm>
#include <cmath>

#include "chart/model/timeframe_minutes.h"
#include "chart/viewport/time_scale.h"
#include "common/text_utilities.h"

namespace chart {

std::string formatTimeAxisLabel(std::optional<std::string_view> value,
                                std::string_view activeTimeframe, bool withYear) {
  std::string text(value.value_or(""));
  std::replace(text.begin(), text.end(), 'T', ' ');
  if (common::codePointCount(text) < 16) return text;

  const int minutes = timeframeMinutes(activeTimeframe);
  const auto characters = [&](std::size_t from, std::size_t to) {
    // For "2024-03-05 14:30:00", characters(6, 10) gives "03-05" and characters(6, 16) gives
    // "03-05 14:30".
    return common::codePointSlice(text, from - 1, to);  // 1-based and inclusive, as written
  };
  // Tested from the longest timeframe down, since a yearly one would pass the later tests too.
  if (minutes >= 525600) return characters(1, 4);
  if (minutes >= 43200) return characters(1, 7);
  if (minutes >= 10080) return characters(1, 10);
  if (minutes >= 1440) return withYear ? characters(1, 10) : characters(6, 10);
  return withYear ? characters(1, 16) : characters(6, 16);
}

int timeLabelIntervalFor(int visibleCandles) {
  // Dividing by 5.0 keeps the fraction: 101 candles give 21, not 20.
  return std::max(1, static_cast<int>(std::ceil(visibleCandles / 5.0)));
}

AxisTitles buildAxisTitles(const ViewportInputs& in, int timeLabelInterval, bool showLabels) {
  return {reservedRightWidth(in), common::scaledDimension(in.screen.narrow(), 22),
          showLabels ? std::max(1, timeLabelInterval) : 1, showLabels};
}

bool timeLabelFits(const TimeAxisContext& context, std::string_view text, double fontSize,
                   int candleCount, double x) {
  if (!context.scale || candleCount <= 0 || !context.scale->laidOut()) return true;
  const double plot = context.scale->plotWidth();
  const double p = context.scale->xOf(x);
  const double half = context.measure ? context.measure(text, fontSize, 400) / 2 : 0;
  return p - half >= 0 && p + half <= plot;
}

std::optional<TimeAxisLabel> timeAxisLabel(const TimeAxisContext& context, int candleCount,
                                           double x) {
  // NaN would pass both range comparisons below and reach the cast to int, which is undefined for
  // it.
  if (!std::isfinite(x)) return std::nullopt;
  const double rounded = std::round(x);
  if (rounded < 0 || rounded >= candleCount || !context.timestampOf) return std::nullopt;
  const int index = static_cast<int>(rounded);
  TimeAxisLabel label{formatTimeAxisLabel(context.timestampOf(index), context.activeTimeframe),
                      common::scaledFontSize(context.narrowScreen, 10), 0};
  if (!timeLabelFits(context, label.text, label.fontSize, candleCount, x)) return std::nullopt;
  // The centre follows x itself, while the text belongs to the rounded candle.
  label.centreX = context.scale && context.scale->laidOut() ? context.scale->xOf(x) : 0;
  return label;
}

std::vector<TimeAxisLabel> timeAxisLabels(const TimeAxisContext& context, int candleCount,
                                          int first, int last, int interval) {
  std::vector<TimeAxisLabel> labels;
  if (candleCount <= 0 || last < first) return labels;
  first = std::clamp(first, 0, candleCount - 1);
  last = std::clamp(last, first, candleCount - 1);
  interval = std::max(1, interval);
  // Anchoring to multiples of the interval keeps labels on the same candles during a pan: first 23
  // with interval 10 starts at 20, skips it and labels 30, 40 and so on.
  for (int i = first - first % interval; i <= last; i += interval) {
    if (i < first) continue;
    if (auto label = timeAxisLabel(context, candleCount, i)) labels.push_back(std::move(*label));
  }
  return labels;
}

}  // namespace chart
