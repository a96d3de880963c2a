#pragma once
// The MACD Profiles chart's data, built from the typed columns: one histogram line per profile,
// the dashed price line scaled into the histogram's range, the marked bars of every profile,
// the event and trade lines and bands, and the time labels. Pure and without drawing; the
// painter turns it into pixels. Every series spans all rows; only the visible window decides the
// vertical scale and the label step.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "analytics/macd/signal_history/signal_history_columns.h"
#include "common/colors/chart_colors.h"
#include "common/shared_enums.h"

namespace macd {

struct VisibleWindow {
  int first = 0;
  int last = -1;  // first > last: empty
  int count() const { return last >= first ? last - first + 1 : 0; }
};

// The held range clamped into the rows; a last before first means "to the newest".
VisibleWindow visibleRowWindow(int visibleFirst, int visibleLast, int rowCount);

struct MacdBarEvent {
  int barIndex = 0;  // at least 1
  std::optional<common::MacdCrossoverDirection> crossover;
  bool directionChanged = false;
  bool momentumShift = false;
};

// The marked bars of one profile over its samples (one per row), in bar order.
std::vector<MacdBarEvent> detectMacdBarEvents(std::span<const ProfileSample> samples);

// Half the height of the value axis: 1.2 x the largest |histogram| of the window, 1 without one.
double histogramRange(const SignalHistoryColumns& columns, VisibleWindow window);

struct PriceRange {
  double min = 0, max = 0;
};

// Each row's close from the price table (a later entry of the same time key wins).
std::vector<std::optional<double>> rowCloses(const SignalHistoryColumns& columns);
std::optional<PriceRange> visiblePriceRange(std::span<const std::optional<double>> closes,
                                            VisibleWindow window);
// The chart y of a close: the window's lowest on -H, its highest on H; 0 without a range.
double priceToChartY(double price, const std::optional<PriceRange>& range, double histogram);

// Every label-step-th bar carries a time label; about four whatever the zoom.
int labelStepFor(int visibleRows);
// The time label of bar `x` rounded, or empty when it has none.
std::string timeLabelAt(std::span<const SignalHistoryRow> rows, double x, int labelStep);
// The price a right-axis value stands for: the inverse of priceToChartY.
double priceAtChartY(double value, const PriceRange& range, double histogram);
// The bar a touched x selects, clamped to the rows; none without rows or a usable x.
std::optional<int> touchedBar(double x, int rowCount);

struct ChartSeries {
  std::vector<double> x, y;  // same length; a NaN y is a gap
};

struct ProfileLine {
  std::string name;
  common::Argb colour = 0xFF9E9E9E;
  ChartSeries points;
  std::unordered_map<int, MacdBarEvent> events;  // by bar
};

struct VerticalMark {
  double x = 0;
  common::Argb colour = 0;
  double opacity = 1;
  double width = 1;
  double dashOn = 0, dashOff = 0;  // 0 on: solid
  std::string label;
  enum class Place { TopCentre, BottomRight, BottomLeft, BottomCentre } place = Place::TopCentre;
  bool eventLabel = false;     // the event's own colour, 10 on a narrow layout, else 12
  bool labelOnAccent = false;  // the selected bar's label
};

struct VerticalBand {
  double from = 0, to = 0;
  common::Argb colour = 0;  // drawn at 14 %
};

struct MacdChartOptions {
  bool showPrice = true;
  bool showEvents = false;
  bool showTrades = true;
};

// Rows merged in front by older pages keep every list bounded by these.
inline constexpr std::size_t kMaxChartMarks = 4096;

struct MacdChartModel {
  int rowCount = 0;
  double xMax = 1;       // max(n - 1, 1)
  double histogram = 1;  // H
  VisibleWindow window;
  int labelStep = 1;
  std::vector<ProfileLine> profiles;
  std::optional<ChartSeries> price;  // none: no price line and no price axis
  std::optional<PriceRange> priceRange;
  std::vector<std::optional<double>> closes;  // per row
  std::vector<VerticalMark> marks;            // events, then trade entries and exits
  std::vector<VerticalBand> bands;            // in trade order
  bool priceAxis() const { return price && priceRange && priceRange->max > priceRange->min; }
};

// The whole chart for the held window.
MacdChartModel buildMacdChartModel(const SignalHistoryColumns& columns,
                                   const MacdChartOptions& options, VisibleWindow window,
                                   const common::ColorSet& colours);

// Time key to bar over all rows (a later row of the same key wins); borrows the rows' keys.
std::unordered_map<std::string_view, std::size_t> rowIndex(std::span<const SignalHistoryRow> rows);

// The bar of a trade time: the first row whose key is not below its key; rows.size() when all
// are below; none for an empty time.
std::optional<std::size_t> barOfTime(std::span<const SignalHistoryRow> rows, std::string_view time);

// The event lines (shown events only) and the trade bands and lines, in the chart's order.
void addEventMarks(const SignalHistoryColumns& columns, const common::ColorSet& colours,
                   std::vector<VerticalMark>& marks);
void addTradeMarks(const SignalHistoryColumns& columns, const common::ColorSet& colours,
                   std::vector<VerticalMark>& marks, std::vector<VerticalBand>& bands);

// The selected bar's dashed line with its time as label.
VerticalMark selectedBarMark(std::span<const SignalHistoryRow> rows, int bar,
                             common::Argb lineColour);

}  // namespace macd
