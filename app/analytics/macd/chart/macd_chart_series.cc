/*
 * Builds the chart model from the typed columns, using the row index as the x coordinate
 * throughout. buildMacdChartModel first measures the visible window for the histogram's half
 * height, because the price line is then scaled into that height, and last adds event and trade
 * marks. Prices and events are joined to rows by exact time key, whereas trades take the first row
 * at or after their time. The remaining functions answer questions about a built chart, such as
 * labels, a touched bar or the price at a height.
 */
#include "analytics/macd/chart/macd_chart_series.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analytics/macd/direction/macd_direction_analysis.h"
#include "analytics/macd/legend/profile_colors.h"
#include "common/text_utilities.h"

namespace macd {
namespace {

// Marks a missing value; a zero in its place would draw the line through the middle of the chart.
constexpr double kGap = std::numeric_limits<double>::quiet_NaN();

bool accelerating(common::MacdMomentumPhase phase) {
  return phase == common::MacdMomentumPhase::BullishAccelerating ||
         phase == common::MacdMomentumPhase::BearishAccelerating;
}

}  // namespace

VisibleWindow visibleRowWindow(int visibleFirst, int visibleLast, int rowCount) {
  // An empty range whose count() is 0, so loops over the window do not run.
  if (rowCount <= 0) return {0, -1};
  const int first = std::clamp(visibleFirst, 0, rowCount - 1);
  // The last bar is compared with the clamped first. For 10 rows, 3 to -1 becomes 3 to 9, and 12
  // to 14 becomes 9 to 9.
  const int last = visibleLast >= first ? std::min(visibleLast, rowCount - 1) : rowCount - 1;
  return {first, last};
}

std::vector<MacdBarEvent> detectMacdBarEvents(std::span<const ProfileSample> samples) {
  std::vector<MacdBarEvent> events;
  // A histogram counts only when the sample has an entry and is present; otherwise the bar is
  // treated as having no value.
  const auto value = [&](std::size_t j) -> std::optional<double> {
    const auto& s = samples[j];
    return s.entry && s.present ? s.histogram : std::nullopt;
  };
  // Each test compares with the bar before, so bar 0 can never carry an event.
  for (std::size_t j = 1; j < samples.size(); ++j) {
    MacdBarEvent event;
    event.barIndex = static_cast<int>(j);
    const auto now = value(j);
    const auto before = value(j - 1);
    const auto earlier = j >= 2 ? value(j - 2) : std::nullopt;
    event.crossover = crossoverDirectionOf(before, now);
    const auto& a = samples[j - 1];
    const auto& b = samples[j];
    // Directions are compared without asking for a histogram, so a change can be marked on a bar
    // that has no value. An empty direction on either side means unknown and is no change.
    event.directionChanged = a.entry && b.entry && !a.direction.empty() && !b.direction.empty() &&
                             a.direction != b.direction;
    const auto phaseNow = momentumPhaseOf(now, before);
    const auto phaseBefore = momentumPhaseOf(before, earlier);
    // Only a move into an accelerating phase counts; a move into weakening is left unmarked.
    // Needing both earlier values makes bar 2 the first that can show a shift.
    event.momentumShift = before && earlier && accelerating(phaseNow) && phaseNow != phaseBefore;
    if (event.crossover || event.directionChanged || event.momentumShift) events.push_back(event);
  }
  return events;
}

double histogramRange(const SignalHistoryColumns& columns, VisibleWindow window) {
  double largest = 0;
  for (const auto& samples : columns.samples)
    for (int i = window.first; i <= window.last && i < static_cast<int>(samples.size()); ++i) {
      const auto& s = samples[i];
      if (!s.entry || !s.present) continue;
      largest = std::max(largest, std::abs(s.histogram.value_or(0)));
    }
  // The fallback keeps the height above zero when the window is empty or flat, so that prices
  // still have a span to be scaled into.
  return largest > 0 ? 1.2 * largest : 1;
}

std::vector<std::optional<double>> rowCloses(const SignalHistoryColumns& columns) {
  // The keys are views into columns.prices, which outlives this local table.
  std::unordered_map<std::string_view, double> table;
  table.reserve(columns.prices.size());
  for (const auto& price : columns.prices) table[price.timeKey] = price.close;
  std::vector<std::optional<double>> closes(columns.rows.size());
  if (table.empty()) return closes;
  for (std::size_t i = 0; i < columns.rows.size(); ++i)
    if (auto found = table.find(columns.rows[i].timeKey); found != table.end())
      closes[i] = found->second;
  return closes;
}

std::optional<PriceRange> visiblePriceRange(std::span<const std::optional<double>> closes,
                                            VisibleWindow window) {
  // Stays empty when no visible row has a close, which also leaves the chart without a price line.
  std::optional<PriceRange> range;
  for (int i = window.first; i <= window.last && i < static_cast<int>(closes.size()); ++i) {
    if (!closes[i]) continue;
    if (!range)
      range = PriceRange{*closes[i], *closes[i]};
    else
      range = PriceRange{std::min(range->min, *closes[i]), std::max(range->max, *closes[i])};
  }
  return range;
}

double priceToChartY(double price, const std::optional<PriceRange>& range, double histogram) {
  // A flat range would divide by zero, so its prices lie on the middle line.
  if (!range || !(range->max > range->min)) return 0;
  // With a range of 100 to 200 and a half height of 0.6, 150 lands on 0 and 200 on 0.6. The result
  // is not clamped: rows outside the window may go beyond the height.
  return -histogram + (price - range->min) / (range->max - range->min) * 2 * histogram;
}

double priceAtChartY(double value, const PriceRange& range, double histogram) {
  // Values beyond the axis are held to its ends. For the same range and height, 0.3 gives 0.9 /
  // 1.2 = 0.75 and so a price of 175.
  const double t = histogram > 0 ? std::clamp((value + histogram) / (2 * histogram), 0.0, 1.0) : 0;
  return range.min + (range.max - range.min) * t;
}

int labelStepFor(int visibleRows) {
  // Ten visible rows give ceil(2.5) = 3. Dividing by 4.0 matters, since integer division would
  // drop the remainder before the rounding up.
  return std::max(static_cast<int>(std::ceil(visibleRows / 4.0)), 1);
}

std::string timeLabelAt(std::span<const SignalHistoryRow> rows, double x, int labelStep) {
  if (!std::isfinite(x)) return {};
  const auto i = static_cast<long long>(std::llround(x));
  // The step counts from row 0 and not from the window's first bar, so labels stay on their bars
  // while the chart is panned. The check for a step below 1 must precede the remainder, which
  // would otherwise divide by zero.
  if (i < 0 || i >= static_cast<long long>(rows.size()) || labelStep < 1 || i % labelStep != 0)
    return {};
  return common::shortenLabel(rows[static_cast<std::size_t>(i)].timestamp);
}

std::optional<int> touchedBar(double x, int rowCount) {
  if (rowCount <= 0 || !std::isfinite(x)) return std::nullopt;
  // Clamping happens while the value is still a double, because converting a huge x to int first
  // would be undefined. With 10 rows, 12.4 selects bar 9.
  return static_cast<int>(std::clamp<double>(std::round(x), 0, rowCount - 1));
}

std::unordered_map<std::string_view, std::size_t> rowIndex(std::span<const SignalHistoryRow> rows) {
  std::unordered_map<std::string_view, std::size_t> index;
  index.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (!rows[i].timeKey.empty()) index[rows[i].timeKey] = i;
  return index;
}

std::optional<std::size_t> barOfTime(std::span<const SignalHistoryRow> rows,
                                     std::string_view time) {
  const auto key = timeKey(time);
  if (key.empty()) return std::nullopt;
  // A binary search, which needs the rows in ascending order of time key. With keys A, C and E, B
  // gives 1 and F gives 3, the number of rows.
  const auto found = std::partition_point(
      rows.begin(), rows.end(), [&](const SignalHistoryRow& row) { return row.timeKey < key; });
  return static_cast<std::size_t>(found - rows.begin());
}

void addEventMarks(const SignalHistoryColumns& columns, const common::ColorSet& colours,
                   std::vector<VerticalMark>& marks) {
  if (columns.signalEvents.empty() && columns.divergences.empty()) return;
  const auto index = rowIndex(columns.rows);
  for (const auto* list : {&columns.signalEvents, &columns.divergences})
    for (const auto& event : *list) {
      // Marks already in the list count towards the limit.
      if (marks.size() >= kMaxChartMarks) return;
      const auto bar = index.find(event.timeKey);
      // An event whose time matches no held row is dropped, not moved to a neighbouring bar.
      if (bar == index.end()) continue;
      VerticalMark mark;
      mark.x = static_cast<double>(bar->second);
      mark.colour = eventColor(event.code, colours);
      mark.opacity = 0.8;
      mark.width = 1.2;
      mark.dashOn = 4;
      mark.dashOff = 3;
      mark.label = std::string(eventSymbol(event.code));
      mark.place = VerticalMark::Place::TopCentre;
      mark.eventLabel = true;
      marks.push_back(std::move(mark));
    }
}

void addTradeMarks(const SignalHistoryColumns& columns, const common::ColorSet& colours,
                   std::vector<VerticalMark>& marks, std::vector<VerticalBand>& bands) {
  const auto& rows = columns.rows;
  const auto n = rows.size();
  if (n == 0) return;
  const std::string& firstKey = rows.front().timeKey;
  const auto profit = common::resolveTokenColour(colours, common::ChartColor::TradeProfit);
  const auto loss = common::resolveTokenColour(colours, common::ChartColor::TradeLoss);
  const auto open = common::resolveTokenColour(colours, common::ChartColor::TradeOpen);
  const auto entryColour = common::resolveTokenColour(colours, common::ChartColor::TradeEntry);
  const auto exitColour = common::resolveTokenColour(colours, common::ChartColor::TradeExit);
  for (const auto& trade : columns.trades) {
    if (bands.size() >= kMaxChartMarks || marks.size() >= kMaxChartMarks) return;
    const auto entry = barOfTime(rows, trade.entryTime);
    // Skips trades without an entry time and those entered after the last row.
    if (!entry || *entry >= n) continue;
    const auto exit = trade.exitTime ? barOfTime(rows, *trade.exitTime) : std::nullopt;
    // An empty exit time gives no bar either, so such a trade counts as still open.
    const bool closed = exit.has_value();
    // The trade ended before the first held row, so nothing of it falls on the chart.
    if (closed && trade.exitKey && *trade.exitKey < firstKey) continue;
    // An open trade runs to the last row, as does one that ended after it. The lower bound keeps
    // the exit from falling before the entry.
    const std::size_t exitBar = std::clamp(closed ? *exit : n - 1, *entry, n - 1);
    // A closed trade with no result, or a result of exactly zero, is coloured like an open one.
    const bool signedPnl = closed && trade.pnl && *trade.pnl != 0;
    VerticalBand band;
    band.from = static_cast<double>(*entry);
    // Keeps a band visible when entry and exit share a bar: both on bar 7 gives 7 to 7.3.
    band.to = std::max(static_cast<double>(exitBar), band.from + 0.3);
    band.colour = signedPnl ? (*trade.pnl > 0 ? profit : loss) : open;
    bands.push_back(band);
    const std::string arrow = trade.isLong ? "▲" : "▼";
    // A trade entered before the first row was placed on bar 0 by the search. Its band starts
    // there, but an entry mark would claim an entry at that bar.
    if (!(trade.entryKey < firstKey)) {
      VerticalMark mark;
      mark.x = band.from;
      mark.colour = entryColour;
      mark.width = 2;
      mark.label = "E" + arrow;
      mark.place = VerticalMark::Place::BottomRight;
      marks.push_back(std::move(mark));
    }
    // An exit index equal to the row count lies after the last row: the band reaches the edge but
    // gets no exit mark.
    if (closed && *exit < n) {
      VerticalMark mark;
      mark.x = static_cast<double>(exitBar);
      mark.colour = exitColour;
      mark.width = 2;
      mark.label = !trade.pnl || *trade.pnl == 0 ? "X" : (*trade.pnl > 0 ? "X+" : "X\u2212");
      mark.place = VerticalMark::Place::BottomLeft;
      marks.push_back(std::move(mark));
    }
  }
}

VerticalMark selectedBarMark(std::span<const SignalHistoryRow> rows, int bar,
                             common::Argb lineColour) {
  VerticalMark mark;
  mark.x = bar;
  mark.colour = lineColour;
  mark.opacity = 0.7;
  mark.width = 1;
  mark.dashOn = 4;
  mark.dashOff = 4;
  if (bar >= 0 && bar < static_cast<int>(rows.size()))
    mark.label = common::shortenLabel(rows[static_cast<std::size_t>(bar)].timestamp);
  mark.place = VerticalMark::Place::BottomCentre;
  mark.labelOnAccent = true;
  return mark;
}

MacdChartModel buildMacdChartModel(const SignalHistoryColumns& columns,
                                   const MacdChartOptions& options, VisibleWindow window,
                                   const common::ColorSet& colours) {
  MacdChartModel model;
  const int n = static_cast<int>(columns.rows.size());
  model.rowCount = n;
  // At least 1, so a single row still has an axis of some width.
  model.xMax = std::max(n - 1, 1);
  model.window = window;
  model.histogram = histogramRange(columns, window);
  model.labelStep = labelStepFor(window.count());
  const auto colourMap = profileColorMap(columns.profiles, colours);
  model.profiles.reserve(columns.profiles.size());
  // Names and samples are matched by position, and a surplus in either list is ignored.
  for (std::size_t p = 0; p < columns.profiles.size() && p < columns.samples.size(); ++p) {
    ProfileLine line;
    line.name = columns.profiles[p];
    line.colour = colourMap.colourOf(line.name).value_or(0xFF9E9E9E);
    const auto& samples = columns.samples[p];
    line.points.x.resize(samples.size());
    line.points.y.resize(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
      line.points.x[i] = static_cast<double>(i);
      const auto& s = samples[i];
      // A present sample without a histogram is drawn at zero, while detectMacdBarEvents treats
      // the same sample as having no value.
      line.points.y[i] = s.entry && s.present ? s.histogram.value_or(0) : kGap;
    }
    for (const auto& event : detectMacdBarEvents(samples)) line.events[event.barIndex] = event;
    model.profiles.push_back(std::move(line));
  }
  model.closes = rowCloses(columns);
  model.priceRange = visiblePriceRange(model.closes, window);
  if (options.showPrice && model.priceRange) {
    ChartSeries price;
    price.x.resize(n);
    price.y.resize(n);
    for (int i = 0; i < n; ++i) {
      price.x[i] = i;
      price.y[i] = model.closes[i]
                       ? priceToChartY(*model.closes[i], model.priceRange, model.histogram)
                       : kGap;
    }
    model.price = std::move(price);
  }
  // Events go first and so have first claim on the shared mark limit; if they fill it,
  // addTradeMarks adds neither marks nor bands.
  if (options.showEvents) addEventMarks(columns, colours, model.marks);
  if (options.showTrades) addTradeMarks(columns, colours, model.marks, model.bands);
  return model;
}

}  // namespace macd
