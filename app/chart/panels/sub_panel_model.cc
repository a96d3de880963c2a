/*
 * Holds the calculations behind a generic sub-panel: bars grouped into coloured paths, the reading
 * line, and the placing of level labels, the value tag and the scale's labels. No state is kept
 * between calls. Bars without a finite value are skipped, and a reading without one shows a dash.
 */
#include "chart/panels/sub_panel_model.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "common/values/number_formats.h"

namespace chart {

// The width applies only when a new path is added. The pointer leads into the vector, so it must
// not be used after a later call has added another path.
SubPanelPath* pathOfColour(std::vector<SubPanelPath>& paths, Argb colour, double width) {
  for (auto& p : paths)
    if (p.colour == colour) return &p;
  auto& path = paths.emplace_back();
  path.colour = colour;
  path.width = width;
  return &path;
}

std::vector<SubPanelPath> histogramBarsByColor(int count, const std::function<Argb(int)>& colour,
                                               const std::function<double(int)>& value,
                                               double barWidth, double baseline) {
  constexpr double kBreak = std::numeric_limits<double>::quiet_NaN();
  std::vector<SubPanelPath> paths;
  for (int i = 0; i < count; ++i) {
    const double v = value(i);
    if (!std::isfinite(v)) continue;
    auto* path = pathOfColour(paths, colour(i), barWidth);
    // Without the break, bars of one colour would be joined into a single line. Two bars of the
    // same colour give five points: baseline, value, break, baseline, value.
    if (!path->points.empty()) path->points.push_back({kBreak, kBreak});
    path->points.push_back({double(i), baseline});
    path->points.push_back({double(i), v});
  }
  return paths;
}

bool isIsolatedValue(std::span<const double> series, std::size_t i) {
  if (i >= series.size() || std::isnan(series[i])) return false;
  const bool before = i > 0 && !std::isnan(series[i - 1]);
  const bool after = i + 1 < series.size() && !std::isnan(series[i + 1]);
  return !before && !after;
}

double dotRadius(double lineWidth) { return std::max(2.5, 1.6 * lineWidth); }

std::vector<ReadingSpan> readingLine(const SubPanel& panel, int focused) {
  if (panel.options.reading) return *panel.options.reading;
  std::vector<ReadingSpan> spans{{panel.title, std::nullopt}};
  const auto& names = panel.options.seriesNames;
  for (std::size_t j = 0; j < names.size(); ++j) {
    std::string value = "—";
    // The sign is tested before the cast, because a negative index would become a huge unsigned
    // one.
    if (j < panel.series.size() && focused >= 0 &&
        static_cast<std::size_t>(focused) < panel.series[j].size()) {
      const double v = panel.series[j][static_cast<std::size_t>(focused)];
      if (std::isfinite(v)) {
        value = panel.options.compactValues ? values::formatQuantity(v) : fmt::format("{:.2f}", v);
      }
    }
    std::optional<Argb> colour;
    if (j < panel.colours.size()) colour = panel.colours[j];
    spans.push_back({"  " + names[j] + ": " + value, colour});
  }
  if (panel.options.readingSuffix) spans.push_back({*panel.options.readingSuffix, std::nullopt});
  return spans;
}

bool levelLabelBelow(double level, double top, double bottom) {
  // On a 0 to 100 scale the label of 85 goes below its line (15 < 20), while that of 80 does not
  // (20 < 20 is false).
  return top - level < 0.2 * (top - bottom);
}

std::string levelLabelText(const SubPanelOptions& options, double level) {
  if (options.levelLabel) return options.levelLabel(level);
  return fmt::format("{}", static_cast<long long>(std::trunc(level)));
}

TagBox pointerTagBox(double y, double layerHeight, double fontSize) {
  const double h = fontSize + 8;
  // The inner max keeps the clamp's bounds in order when the tag is taller than its layer; the tag
  // then sits at the top. With font size 10 the tag is 18 high, and y 50 puts its top at 41 if the
  // layer has room.
  return {std::clamp(y - h / 2, 0.0, std::max(0.0, layerHeight - h)), h};
}

Insets subPanelChartPadding(bool wideWindow) { return {wideWindow ? 55.0 : 8.0, 4, 14, 6}; }

double roundedToStep(double value, double step) {
  // Decimal places enough for the step and three more: 3 * 0.2 reads 0.6, not 0.6000000000000001.
  const int places = static_cast<int>(std::ceil(-std::log10(step))) + 3;
  // Large steps round to a power of ten: 50000 gives ceil(-4.7) + 3 = -1 places, so values are
  // rounded to tens.
  if (places <= 0) {
    const double unit = std::pow(10.0, -places);
    return std::round(value / unit) * unit + 0.0;
  }
  // The cap at 300 keeps the power finite for a tiny step.
  const double scale = std::pow(10.0, std::min(places, 300));
  return std::round(value * scale) / scale + 0.0;  // + 0.0: never "-0"
}

std::vector<double> labelValues(double bottom, double top, std::optional<double> step) {
  std::vector<double> values;
  if (!step || !(*step > 0) || !std::isfinite(*step) || !std::isfinite(bottom) ||
      !std::isfinite(top) || top <= bottom)
    return values;
  constexpr int kMostLabels = 64;
  if ((top - bottom) / *step > kMostLabels) return values;
  // Each label from its own multiple, not by adding the step up: a sum drifts off the grid, and
  // a step below the values' precision would never move.
  const double firstMultiple = std::ceil(bottom / *step - 1e-9);
  const double slack = *step * 1e-9;
  for (int k = 0; k <= kMostLabels; ++k) {
    const double v = roundedToStep((firstMultiple + k) * *step, *step);
    if (v > top + slack) break;
    if (v < bottom - slack || (!values.empty() && v <= values.back())) continue;
    values.push_back(v);
  }
  return values;
}

}  // namespace chart
