#pragma once
// The generic sub-panel: what an indicator's panel builder hands the chart (title, scale,
// series and their colours, and the optional settings), and the pure rules every sub-panel is
// drawn by: histogram bars grouped by colour, the reading line at the focused candle, the dot
// of an isolated value, level labels, the value tag's box and the panel's inner margins.
// Series are spans over the memo's columns (NaN: no value), so building a panel copies nothing.
// No GTK and no Cairo here: `paint/sub_panel_painter.h` draws it, `ui/sub_panel_widget.h` shows
// it, and `sub_panel_builders.h` holds the table from id to builder.

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "common/colors/chart_colors.h"
#include "indicators/indicator_catalogue.h"

namespace chart {

using common::Argb;

// A point of a drawn path; a NaN x breaks the path.
struct PathPoint {
  double x = 0;
  double y = 0;
};
// A line series ready to draw: its points in candle and scale units.
struct SubPanelPath {
  Argb colour = 0;
  double width = 1;
  std::vector<PathPoint> points;
  bool dots = false;         // isolated values get a dot
  std::vector<double> dash;  // empty: solid
  double endDotRadius = 0;   // a dot at both ends of the path
};

// A text centred on a point of the chart (candle position, scale value).
struct SubPanelLabel {
  double x = 0;
  double y = 0;
  std::string text;
  Argb colour = 0;
  double fontSize = 10;
};

// A switch in the panel's header after the legend.
struct SubPanelChip {
  std::string key;  // the widget's name
  std::string label;
  std::string tooltip;
  bool on = false;
  std::function<void()> toggle;
};

struct SubPanelTimeBand {
  Argb colour = 0;
  double from = 0;  // candle positions
  double to = 0;
};

using ValueFormatter = std::function<std::string(double)>;

struct ReadingSpan {
  std::string text;
  std::optional<Argb> colour;  // none: the reading's own colour
  friend bool operator==(const ReadingSpan&, const ReadingSpan&) = default;
};

struct SubPanelOptions {
  double baseline = 0;
  int histogramCount = 0;                          // the first that many series are bars
  std::optional<double> lineWidth;                 // none: the screen's series stroke width
  bool step = false;                               // lines drawn as steps
  std::optional<std::pair<Argb, Argb>> zeroFills;  // above zero, below zero
  std::vector<std::string> seriesNames;
  bool compactValues = false;
  std::optional<std::string> readingSuffix;
  std::optional<std::string> conditionText;
  std::optional<Argb> conditionColour;
  std::vector<double> levels;
  ValueFormatter levelLabel;
  std::vector<SubPanelTimeBand> timeBands;
  bool grid = false;
  std::optional<double> labelStep;
  ValueFormatter valueFormatter;
  ValueFormatter pointerFormatter;  // the value tag's; none: valueFormatter's
  std::vector<SubPanelPath> extraSeries;
  // The header offers the help on reaching the exchange ("price-<id>-binance-help").
  bool exchangeHelp = false;
  std::vector<SubPanelLabel> labels;
  std::optional<SubPanelChip> chip;
  // A bar's colour by candle and value (direction, sign, a flag); none: the series' colour.
  std::function<Argb(int, double)> barColour;
  // A legend of its own in place of the title and series readings.
  std::optional<std::vector<ReadingSpan>> reading;
};

// One sub-panel as its builder describes it.
struct SubPanel {
  indicators::ChartIndicatorId id{};
  std::vector<Argb> colours;  // one per series
  double top = 1;             // of the vertical scale
  double bottom = 0;
  std::string title;
  std::vector<std::span<const double>> series;  // n values each; NaN where there is none
  SubPanelOptions options;
  // Series a builder made for this panel alone; `series` may point into them.
  std::shared_ptr<const std::vector<std::vector<double>>> ownedSeries;
};

// Bars from `baseline` to each finite value, one path per colour in the order the colours
// first occur; each bar is a stroke of its own (a break between bars).
SubPanelPath* pathOfColour(std::vector<SubPanelPath>& paths, Argb colour, double width);
std::vector<SubPanelPath> histogramBarsByColor(int count, const std::function<Argb(int)>& colour,
                                               const std::function<double(int)>& value,
                                               double barWidth, double baseline);

// A value whose neighbours are missing or outside the series.
bool isIsolatedValue(std::span<const double> series, std::size_t i);
double dotRadius(double lineWidth);  // max(2.5, 1.6 * width)

// The reading line at candle `focused`: the title, then "  name: value" per series name (two
// decimals, or formatQuantity with compact values; "—" without a value) in the series' colour,
// then the suffix; a panel's own legend when it has one.
std::vector<ReadingSpan> readingLine(const SubPanel& panel, int focused);

// A level's label goes under its line in the top fifth of the scale.
bool levelLabelBelow(double level, double top, double bottom);
std::string levelLabelText(const SubPanelOptions& options, double level);

// The value tag's box at pointer y in a layer `layerHeight` high.
struct TagBox {
  double top = 0;
  double height = 0;
};
TagBox pointerTagBox(double y, double layerHeight, double fontSize);

struct Insets {
  double left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const Insets&, const Insets&) = default;
};
// Left 8 (+ 47 on a window at least 600 px wide), top 4, right 14, bottom 6.
Insets subPanelChartPadding(bool wideWindow);

// A multiple of the step as its decimal text would read it (no binary remainder).
double roundedToStep(double value, double step);
// The right-hand labels' values: multiples of the step within the scale, one of each, each
// computed from its own multiple; none for more than 64 steps.
std::vector<double> labelValues(double bottom, double top, std::optional<double> step);

}  // namespace chart
