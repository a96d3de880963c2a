/*
 * Turns study columns from the chart's memo, and the basis from the market statistics, into
 * sub-panels ready to draw. A builder first makes a Reading, which fixes the candle count, the
 * focused candle and the visible index range, then fetches its columns, picks a value range and
 * fills the panel through panelOf, asBars and addLines. Bars have to go in before lines, because
 * asBars replaces the series list and addLines appends to it. Panels hold spans, not copies, so
 * they depend on the memo and the candle store keeping that data in place. A missing memo series
 * gives no panel, whereas the basis panel appears even without data.
 */
#include "chart/panels/study_panels.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>

#include <fmt/format.h>

#include "chart/liquidity/liquidity_status.h"
#include "chart/market/market_requests.h"
#include "chart/model/chart_metrics.h"
#include "chart/model/my_chart_state.h"
#include "chart/model/series_memo.h"
#include "chart/panels/study_panel_texts.h"
#include "chart/viewport/candle_focus.h"
#include "common/values/number_formats.h"
#include "common/values/number_text.h"
#include "indicators/macd.h"

namespace chart {
namespace {

namespace tx = study_panel_texts;
using indicators::ChartIndicatorId;
namespace keys = indicators::memo_keys;

// Opaque colours in 0xAARRGGBB form, handed to common::upColor and common::downColor along with
// the user's colour set.
constexpr Argb kGreen = 0xFF4CAF50;
constexpr Argb kRed = 0xFFEF5350;
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

Argb rising(const common::ColorSet& c) { return common::upColor(c, kGreen, kRed); }
Argb falling(const common::ColorSet& c) { return common::downColor(c, kGreen, kRed); }
Argb token(const common::ColorSet& c, common::ChartColor t) {
  return common::resolveTokenColour(c, t);
}

// An index outside the series reads as NaN, so a focused index of -1 or a short column needs no
// check by the caller and ends up as a missing value in the titles and legends.
double at(std::span<const double> s, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < s.size() ? s[static_cast<std::size_t>(i)] : kNan;
}

std::string quantity(double v) {
  return std::isfinite(v) ? values::formatQuantity(v) : std::string("—");
}

// What every study panel reads: the candles, the memo, the focused candle and the window.
struct Reading {
  // A reference, so a Reading must not outlive the chart state it was made from.
  MyChartState& state;
  int n = 0;
  int focused = -1;
  // Both ends are inclusive; the starting pair 0, -1 is an empty range.
  int first = 0, last = -1;

  // The count is set in the initialiser list because both viewport lookups in the body need it.
  explicit Reading(SubPanelContext& c) : state(c.state), n(c.state.candleCount()) {
    focused = focusedCandleIndex(state.viewport(), n);
    std::tie(first, last) = visibleIndexRange(state.viewport(), n);
  }
  // Checks the column count once, so a builder may use column(0) to column(columns - 1) freely.
  // Null means the series is absent or has too few columns; extra columns are accepted.
  const indicators::DerivedSeries* series(std::string_view key, std::size_t columns) {
    auto& model = state.model();
    const auto* s = model.memo().series(key, model.store());
    return s && s->columnCount() >= columns ? s : nullptr;
  }
};

// About four grid steps of 1, 2 or 5 times a power of ten over a span.
double niceLabelStep(double span) {
  // Written as a negated comparison so that NaN is caught together with zero and negative spans,
  // before the logarithm below.
  if (!(span > 0) || !std::isfinite(span)) return 1;
  const double raw = span / 4;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  // Takes the first candidate not below a quarter of the span. A span of 70 gives raw 17.5 and
  // power 10; 10 is too small, so the step is 20.
  for (double m : {1.0, 2.0, 5.0}) {
    if (m * power >= raw) return m * power;
  }
  // Reached when raw lies above 5 times the power: a span of 240 gives raw 60 and power 10, so the
  // step is 100.
  return 10 * power;
}

// One bar a candle, coloured by candle and value.
void asBars(SubPanel& p, std::span<const double> values, Argb colour,
            std::function<Argb(int, double)> colourOf) {
  // Assignment drops any series already in the panel, and the histogram count of 1 below relies on
  // the bars being the first series.
  p.series = {values};
  p.colours = {colour};
  p.options.histogramCount = 1;
  p.options.barColour = std::move(colourOf);
}

// Rising at or above 0, falling below.
std::function<Argb(int, double)> bySign(const common::ColorSet& c) {
  // The two colours are resolved now and captured by value, so the function does not refer to the
  // colour set after the builder returns.
  return [up = rising(c), down = falling(c)](int, double v) { return v >= 0 ? up : down; };
}

// Lines after any bars, one colour each, at one width; `names` label them in the legend.
void addLines(SubPanel& p, std::initializer_list<std::span<const double>> lines,
              std::initializer_list<Argb> colours, double width,
              std::initializer_list<std::string> names = {}) {
  // Series and colours are matched by position, so both lists must have the same length. Panels
  // that put lines over bars pass no names and supply a reading text instead.
  p.series.insert(p.series.end(), lines);
  p.colours.insert(p.colours.end(), colours);
  p.options.seriesNames.insert(p.options.seriesNames.end(), names);
  p.options.lineWidth = width;
}

SubPanel panelOf(ChartIndicatorId id, PanelRange range, std::string title) {
  SubPanel p;
  p.id = id;
  // The top edge carries the larger value, so high and low must not be swapped here.
  p.top = range.high;
  p.bottom = range.low;
  p.title = std::move(title);
  return p;
}

}  // namespace

PanelRange visibleValueRange(std::span<const std::span<const double>> series, int first, int last,
                             const ValueRangeOptions& options) {
  double low = std::numeric_limits<double>::infinity();
  // Starting from inverted infinities lets the first finite value set both ends.
  double high = -low;
  if (options.zeroToHundred) {
    low = 0, high = 100;
  } else if (options.includeZero) {
    low = 0, high = 0;
  }
  // Extra values count even when no candle is visible, which keeps a reference line inside the
  // scale.
  for (double v : options.extra) low = std::min(low, v), high = std::max(high, v);
  for (const auto s : series) {
    // The end is clipped for each series on its own, so a short or empty one adds nothing while
    // the others are still scanned in full.
    const int end = std::min(last, static_cast<int>(s.size()) - 1);
    for (int i = std::max(first, 0); i <= end; ++i) {
      const double v = s[static_cast<std::size_t>(i)];
      // An infinite entry would otherwise stretch the scale without bound.
      if (!std::isfinite(v)) continue;
      low = std::min(low, v), high = std::max(high, v);
    }
  }
  if (!std::isfinite(low) || !std::isfinite(high)) return {0, 100};
  // A range of 0..100 becomes -8..108. A flat 50 becomes 49..51, since 1% of it is below the
  // minimum pad of 1, and a flat 250 becomes 247.5..252.5.
  const double pad = low == high ? std::max(std::fabs(low) * 0.01, 1.0) : (high - low) * 0.08;
  return {low - pad, high + pad};
}

PanelRange symmetricVisibleRange(std::span<const double> series, int first, int last) {
  double m = 0;
  const int end = std::min(last, static_cast<int>(series.size()) - 1);
  for (int i = std::max(first, 0); i <= end; ++i) {
    const double v = series[static_cast<std::size_t>(i)];
    if (std::isfinite(v)) m = std::max(m, std::fabs(v));
  }
  // A largest value of 0.05 gives -0.058..0.058. The floor of 0.01 keeps the span above zero when
  // the series is empty or all zeros.
  m = std::max(m * 1.16, 0.01);
  return {-m, m};
}

PanelRange volumeRange(std::span<const double> volume, std::span<const double> ma5,
                       std::span<const double> ma10, int first, int last) {
  double high = 0;
  // The loop runs to the last visible candle without looking at lengths, because at() gives NaN
  // beyond the end of a column.
  for (int i = std::max(first, 0); i <= last; ++i) {
    for (double v : {at(volume, i), at(ma5, i), at(ma10, i)}) {
      if (std::isfinite(v)) high = std::max(high, v);
    }
  }
  // The base stays at 0 without padding so the bars stand on the panel's bottom edge; the fallback
  // of 1 avoids an empty span when nothing is positive.
  return {0, high > 0 ? high * 1.1 : 1};
}

std::optional<std::string> needsCandlesText(int candles, int n, texts::Language language) {
  if (candles >= n) return std::nullopt;
  return std::string(tx::kNeedsPrefix.form(language)) + std::to_string(n) +
         std::string(tx::kNeedsCandlesSuffix.form(language));
}

std::string rsiStateWord(double rsi12, texts::Language language) {
  // Must come first: NaN fails both comparisons below and would be reported as oversold.
  if (!std::isfinite(rsi12)) return std::string(tx::kNeedsCloses.form(language));
  if (rsi12 >= 70) return std::string(tx::kRsiOverbought.form(language));
  if (rsi12 > 30) return std::string(tx::kRsiNeutral.form(language));
  return std::string(tx::kRsiOversold.form(language));
}

std::string wvfTitle(double value, bool highFear, int candles, texts::Language language) {
  if (!std::isfinite(value)) {
    // With fewer than 22 candles the title says how many are needed; with enough candles but still
    // no value it says there is no data.
    const auto needs = needsCandlesText(candles, 22, language);
    return "WVF(22): " + needs.value_or(std::string(tx::kNoData.form(language)));
  }
  return "WVF(22): " + values::formatQuantity(value) + " · " +
         std::string((highFear ? tx::kHighFear : tx::kNormal).form(language));
}

std::string aoTitle(double value, texts::Language language) {
  return "AO: " + (std::isfinite(value) ? values::formatQuantity(value)
                                        : std::string(tx::kNoData.form(language)));
}

std::string basisTitle(double percent, texts::Language language) {
  if (!std::isfinite(percent)) return "BASIS: " + std::string(tx::kNoData.form(language));
  return "BASIS: " + values::signedFixedText(percent, 4, values::ZeroSign::Plus) + "%";
}

std::optional<std::string> basisCondition(double percent, texts::Language language) {
  if (!std::isfinite(percent)) return std::nullopt;
  // Compares the unrounded percentage, so 0.00001 counts as a premium although the title shows
  // four decimals.
  const auto& row = percent > 0 ? tx::kPremium : percent < 0 ? tx::kDiscount : tx::kAtSpot;
  return "━ " + std::string(row.form(language));
}

std::string formatPercentLabel(double value) {
  const double a = std::fabs(value);
  // The negated test also sends NaN to "0%".
  if (!(a >= 1e-7)) return "0%";
  // Smaller values keep more digits: 1.5 is written with two decimals, 0.125 with three and 0.0125
  // with four.
  const int decimals = a >= 1 ? 2 : a >= 0.1 ? 3 : 4;
  // At least two decimals are requested, so the trimming below stops at the decimal point and
  // cannot eat whole digits: "100.00" becomes "100." and then "100".
  auto text = values::fixedText(value, decimals);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text + "%";
}

double chartLabelScale(bool wideWindow) { return wideWindow ? 1.2 : 0.9; }
double subPanelStrokeWidth(bool wideWindow) { return wideWindow ? 1.5 : 1.1; }

std::vector<ReadingSpan> macdLegend(double dif, double dea, double histogram, int focused,
                                    const common::ColorSet& colors) {
  if (focused < 0) return {};
  std::optional<Argb> histColour;
  // Stays unset for a missing value, so the dash gets no rising or falling colour. Zero counts as
  // rising, matching the bars coloured by bySign.
  if (std::isfinite(histogram)) histColour = histogram >= 0 ? rising(colors) : falling(colors);
  return {{"MACD(10,22,8)  ", std::nullopt},
          {"DIF: " + quantity(dif) + "  ", token(colors, common::ChartColor::MacdLine)},
          {"DEA: " + quantity(dea) + "  ", token(colors, common::ChartColor::MacdSignal)},
          {"MACD: " + quantity(histogram), histColour}};
}

std::vector<ReadingSpan> volumeLegend(double volume, double ma5, double ma10, int focused,
                                      const common::ColorSet& colors) {
  if (focused < 0) return {};
  const auto average = [](double v) {
    return std::isfinite(v) ? values::formatQuantity(v) : std::string("-");
  };
  // A missing volume is written as a quantity of 0, unlike the averages, which get a dash.
  return {
      {"VOLUME  ", std::nullopt},
      {"Vol: " + values::formatQuantity(std::isfinite(volume) ? volume : 0) + "  ", std::nullopt},
      {"MA(5): " + average(ma5) + "  ", token(colors, common::ChartColor::MacdLine)},
      {"MA(10): " + average(ma10), token(colors, common::ChartColor::MacdSignal)}};
}

std::optional<SubPanel> buildMacdPanel(SubPanelContext& context) {
  Reading r(context);
  const auto* macd = r.series(keys::kMacd, 3);
  if (!macd || r.n < 1) return std::nullopt;
  // The last index can be -1, which would turn into a huge number as an unsigned index, so it is
  // raised to 0 first.
  const auto range = indicators::macdValueRange(*macd, static_cast<std::size_t>(r.first),
                                                static_cast<std::size_t>(std::max(r.last, 0)));
  auto p = panelOf(ChartIndicatorId::Macd, {range.low, range.high}, "MACD(10,22,8)");
  const auto& c = context.colors;
  // Column 2 is the histogram; columns 0 and 1 are the DIF and DEA lines laid over it, in the same
  // colour tokens as their legend entries.
  asBars(p, macd->column(2), rising(c), bySign(c));
  addLines(p, {macd->column(0), macd->column(1)},
           {token(c, common::ChartColor::MacdLine), token(c, common::ChartColor::MacdSignal)},
           chartLabelScale(context.wideWindow));
  p.options.labelStep = niceLabelStep(range.high - range.low);
  p.options.reading = macdLegend(at(macd->column(0), r.focused), at(macd->column(1), r.focused),
                                 at(macd->column(2), r.focused), r.focused, c);
  return p;
}

std::optional<SubPanel> buildVolumePanel(SubPanelContext& context) {
  Reading r(context);
  const auto* ma5 = r.series(keys::kVolumeMa5, 1);
  const auto* ma10 = r.series(keys::kVolumeMa10, 1);
  // Both averages are required, so the bars are not shown on their own while one of them is
  // missing.
  if (!ma5 || !ma10 || r.n < 1) return std::nullopt;
  const auto& store = r.state.model().store();
  const auto columns = store.columns();
  const auto range = volumeRange(columns.volume, ma5->column(0), ma10->column(0), r.first, r.last);
  auto p = panelOf(ChartIndicatorId::Volume, range, "VOLUME");
  p.options.labelStep = niceLabelStep(range.high - range.low);
  const auto& c = context.colors;
  // Colour follows the candle, not the bar's value: a close equal to the open counts as rising.
  // The index goes straight into both columns, so it must be that of a loaded candle.
  const auto byCandle = [open = columns.open, close = columns.close, up = rising(c),
                         down = falling(c)](int i, double) {
    const auto k = static_cast<std::size_t>(i);
    return close[k] >= open[k] ? up : down;
  };
  asBars(p, columns.volume, rising(c), byCandle);
  addLines(p, {ma5->column(0), ma10->column(0)},
           {token(c, common::ChartColor::MacdLine), token(c, common::ChartColor::MacdSignal)},
           chartLabelScale(context.wideWindow));
  p.options.pointerFormatter = [](double v) { return formatCompactVolume(v); };
  p.options.reading = volumeLegend(at(columns.volume, r.focused), at(ma5->column(0), r.focused),
                                   at(ma10->column(0), r.focused), r.focused, c);
  return p;
}

std::optional<SubPanel> buildRsiPanel(SubPanelContext& context) {
  Reading r(context);
  const auto* rsi = r.series(keys::kRsi, 3);
  if (!rsi) return std::nullopt;
  // RSI is bounded, so the scale is fixed and the visible candles are not scanned; the lines keep
  // the same height while scrolling.
  auto p = panelOf(ChartIndicatorId::Rsi, {0, 100}, "RSI(6,12,24)");
  const auto& c = context.colors;
  addLines(p, {rsi->column(0), rsi->column(1), rsi->column(2)},
           {token(c, common::ChartColor::MacdLine), token(c, common::ChartColor::MacdSignal),
            token(c, common::ChartColor::Rsi)},
           chartLabelScale(context.wideWindow), {"RSI1", "RSI2", "RSI3"});
  // The same limits as in rsiStateWord, so the word agrees with where the line stands against the
  // guides.
  p.options.levels = {30, 70};
  p.options.labelStep = 50;
  // Column 1 is the 12-period line, the middle of 6, 12 and 24. Without a focused candle it reads
  // as NaN and the text asks for more closes.
  p.options.readingSuffix = " · " + rsiStateWord(at(rsi->column(1), r.focused), context.language);
  return p;
}

std::optional<SubPanel> buildKdjPanel(SubPanelContext& context) {
  Reading r(context);
  const auto* kdj = r.series(keys::kKdj, 3);
  if (!kdj) return std::nullopt;
  const std::span<const double> lines[] = {kdj->column(0), kdj->column(1), kdj->column(2)};
  // Too few candles only changes the title: with 5 loaded it reads "KDJ(9,3,3): Needs 9 candles",
  // and the panel is still built.
  const auto needs = needsCandlesText(r.n, 9, context.language);
  // J can leave 0..100, so that range is only a start: a J of 130 widens it to 0..130, and padding
  // makes it -10.4..140.4.
  auto p = panelOf(ChartIndicatorId::Kdj,
                   visibleValueRange(lines, r.first, r.last, ValueRangeOptions::hundred()),
                   needs ? "KDJ(9,3,3): " + *needs : "KDJ(9,3,3)");
  const auto& c = context.colors;
  addLines(p, {lines[0], lines[1], lines[2]},
           {token(c, common::ChartColor::MacdLine), token(c, common::ChartColor::MacdSignal),
            token(c, common::ChartColor::Rsi)},
           chartLabelScale(context.wideWindow), {"K", "D", "J"});
  p.options.levels = {20, 80};
  return p;
}

std::optional<SubPanel> buildDmiPanel(SubPanelContext& context) {
  Reading r(context);
  const auto* dmi = r.series(keys::kDmi, 3);
  if (!dmi) return std::nullopt;
  const std::span<const double> lines[] = {dmi->column(0), dmi->column(1), dmi->column(2)};
  auto range = visibleValueRange(lines, r.first, r.last);
  // Applied after padding, so zero becomes the exact bottom edge: values of 10..40 are padded to
  // 7.6..42.4 and then shown from 0 to 42.4.
  range.low = std::min(range.low, 0.0);
  auto p = panelOf(ChartIndicatorId::Dmi, range, "DMI(14,14)");
  const auto& c = context.colors;
  addLines(p, {lines[0], lines[1], lines[2]},
           {rising(c), falling(c), token(c, common::ChartColor::MacdLine)},
           chartLabelScale(context.wideWindow), {"+DI", "-DI", "ADX"});
  p.options.levels = {25};
  return p;
}

std::optional<SubPanel> buildObvPanel(SubPanelContext& context) {
  Reading r(context);
  const auto* obv = r.series(keys::kObv, 1);
  const auto* maobv = r.series(keys::kMaobv, 1);
  // The two lines are separate memo entries, and the panel waits until both are there.
  if (!obv || !maobv) return std::nullopt;
  const std::span<const double> lines[] = {obv->column(0), maobv->column(0)};
  auto p = panelOf(ChartIndicatorId::Obv, visibleValueRange(lines, r.first, r.last), "OBV(30)");
  const auto& c = context.colors;
  addLines(p, {lines[0], lines[1]}, {rising(c), token(c, common::ChartColor::MacdLine)},
           subPanelStrokeWidth(context.wideWindow), {"OBV", "MAOBV"});
  // OBV is a running sum of volume and can grow very large, hence the short number form.
  p.options.compactValues = true;
  return p;
}

std::optional<SubPanel> buildWvfPanel(SubPanelContext& context) {
  Reading r(context);
  const auto* wvf = r.series(keys::kWvf, 2);
  if (!wvf) return std::nullopt;
  const std::span<const double> values[] = {wvf->column(0)};
  // The second column is a flag for each candle, 1 meaning high fear; it drives both the title
  // word and the bar colour.
  const auto fear = wvf->column(1);
  auto p =
      panelOf(ChartIndicatorId::Wvf,
              visibleValueRange(values, r.first, r.last, ValueRangeOptions::withZero()),
              wvfTitle(at(values[0], r.focused), at(fear, r.focused) == 1, r.n, context.language));
  const auto& c = context.colors;
  const Argb calm = token(c, common::ChartColor::WilliamsVixFix);
  // The flag span is captured along with the colours and read per bar. A missing flag is NaN,
  // which is not equal to 1, so that bar gets the calm colour.
  asBars(p, values[0], calm,
         [fear, calm, high = falling(c)](int i, double) { return at(fear, i) == 1 ? high : calm; });
  return p;
}

std::optional<SubPanel> buildBrarPanel(SubPanelContext& context) {
  Reading r(context);
  const auto* brar = r.series(keys::kBrar, 2);
  if (!brar) return std::nullopt;
  // Columns are AR then BR; the legend reads BR first.
  const std::span<const double> lines[] = {brar->column(1), brar->column(0)};
  // Including 100 keeps the reference line in view: values of 110..150 give 100..150, padded to
  // 96..154.
  const auto range = visibleValueRange(lines, r.first, r.last, ValueRangeOptions::with({100}));
  auto p = panelOf(ChartIndicatorId::Brar, range, "BRAR(26)");
  const auto& c = context.colors;
  addLines(p, {lines[0], lines[1]},
           {token(c, common::ChartColor::MacdLine), token(c, common::ChartColor::MacdSignal)},
           chartLabelScale(context.wideWindow), {"BR", "AR"});
  p.options.levels = {100};
  p.options.grid = true;
  p.options.labelStep = niceLabelStep(range.high - range.low);
  return p;
}

std::optional<SubPanel> buildAoPanel(SubPanelContext& context) {
  Reading r(context);
  const auto* ao = r.series(keys::kAo, 1);
  if (!ao) return std::nullopt;
  const std::span<const double> values[] = {ao->column(0)};
  // Zero is part of the range so the bars have their baseline, and the level line at 0 marks where
  // the colour changes.
  auto p = panelOf(ChartIndicatorId::Ao,
                   visibleValueRange(values, r.first, r.last, ValueRangeOptions::withZero()),
                   aoTitle(at(values[0], r.focused), context.language));
  const auto& c = context.colors;
  asBars(p, values[0], rising(c), bySign(c));
  p.options.levels = {0};
  return p;
}

std::optional<SubPanel> buildBasisPanel(SubPanelContext& context) {
  Reading r(context);
  // Asks for the derivatives data before reading it, so showing this panel is what prompts the
  // request.
  market::requestChartDerivatives(r.state);
  std::span<const double> basis = market::marketStatsSeriesOf(r.state).basisPercent;
  // Values are matched to candles by index alone, so a series of another length would land on the
  // wrong candles and is dropped whole. One without a finite value is treated the same way.
  if (static_cast<int>(basis.size()) != r.n ||
      std::ranges::none_of(basis, [](double x) { return std::isfinite(x); })) {
    basis = {};
  }
  const double v = at(basis, r.focused);
  // An empty series still gives -0.01..0.01, so the panel can be laid out with its zero line and a
  // "No data" title.
  const auto range = symmetricVisibleRange(basis, r.first, r.last);
  auto p = panelOf(ChartIndicatorId::Basis, range, basisTitle(v, context.language));
  const Argb colour = token(context.colors, common::ChartColor::Basis);
  // The series is left out when empty, while the colour and the other options are set regardless.
  if (!basis.empty()) p.series = {basis};
  p.colours = {colour};
  p.options.lineWidth = chartLabelScale(context.wideWindow);
  p.options.conditionText = basisCondition(v, context.language);
  p.options.conditionColour = colour;
  p.options.levels = {0};
  p.options.levelLabel = formatPercentLabel;
  p.options.valueFormatter = formatPercentLabel;
  // Half of the upper end divides the symmetric scale into quarters, and the range's floor keeps
  // the step above zero.
  p.options.labelStep = range.high / 2;
  p.options.grid = true;
  return p;
}

std::optional<FibonacciEditInputs> fibonacciEditInputs(MyChartState& state,
                                                       const drawings::DrawingRecord& drawing) {
  const auto& store = state.model().store();
  const auto* times = state.model().memo().series(kDrawingTimesKey, store);
  // Times, highs and lows are read side by side by candle index, so the memo's rows must match the
  // store's size exactly.
  if (store.size() == 0 || !times || times->rows() != store.size()) return std::nullopt;
  // The drawing is copied, so later changes to the original do not reach the editor's inputs; the
  // three columns are only views.
  return FibonacciEditInputs{drawing, times->column(0), store.highs(), store.lows()};
}

}  // namespace chart
