/*
 * Builds the chart's market sub-panels from the stored answers and the live feeds. A panel
 * function asks for the data it needs, finds the focused candle and the visible range, scales its
 * series and words a title for the focused candle. With no candles it returns nothing, though most
 * panels have by then already made their requests. The reading functions take plain values and
 * leave the chart alone, so they can be used apart from the panels. Series held by the state are
 * passed as views, while series computed here must go through withSeries to outlive the call.
 */
#include "chart/market/market_panels.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "chart/market/market_panel_texts.h"
#include "chart/market/market_requests.h"
#include "chart/market/order_flow_feeds.h"
#include "chart/model/chart_metrics.h"
#include "chart/model/my_chart_state.h"
#include "chart/viewport/candle_focus.h"
#include "chart/viewport/time_axis_labels.h"
#include "market_data/streams/agg_trade_feed.h"

namespace chart::market {
namespace {

namespace tx = chart::market::market_texts;
using indicators::ChartIndicatorId;
// Marks a candle without a value in the series built here. NaN is not equal even to itself, so
// such gaps are found with hasValue, not with a comparison.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
// The top byte is the opacity, so 0xFF means fully opaque.
constexpr common::Argb kGreen = 0xFF4CAF50;
constexpr common::Argb kRed = 0xFFEF5350;

std::string t(const ::texts::TextRow& row, ::texts::Language language) {
  return std::string(row.form(language));
}

// Replaces the opacity and keeps the red, green and blue bytes. For 0.16 the product is 40.8,
// rounded to 41 or 0x29, so 0xFF4CAF50 becomes 0x294CAF50. The opacity must lie between 0 and 1,
// as a larger one no longer fits the byte.
common::Argb withOpacity(common::Argb colour, double opacity) {
  const auto alpha = static_cast<common::Argb>(std::lround(opacity * 255));
  return (colour & 0x00FFFFFF) | (alpha << 24);
}

common::Argb rising(const common::ColorSet& c) { return common::upColor(c, kGreen, kRed); }
common::Argb falling(const common::ColorSet& c) { return common::downColor(c, kGreen, kRed); }

double strokeWidth(const SubPanelContext& context) { return context.wideWindow ? 1.5 : 1.1; }

// Turns both an index outside the series and a gap into "no value", so callers may pass -1 or the
// candle before the first. A stored zero is still a value: test the result for presence, not for
// being non-zero.
std::optional<double> at(std::span<const double> s, int i) {
  if (i < 0 || i >= static_cast<int>(s.size()) || !hasValue(s[static_cast<std::size_t>(i)])) {
    return std::nullopt;
  }
  return s[static_cast<std::size_t>(i)];
}

// Keeps the panel's own series alive with it.
SubPanel withSeries(SubPanel panel, std::vector<Series> owned) {
  // The series move to shared storage first and the views are taken from there, so moving or
  // copying the panel leaves them valid. Views are appended, which means that any the panel
  // already holds stay in front and take the first colours.
  auto storage = std::make_shared<std::vector<Series>>(std::move(owned));
  for (const auto& s : *storage) panel.series.emplace_back(s);
  panel.ownedSeries = std::move(storage);
  return panel;
}

common::Argb conditionColour(const common::ColorSet& c, OiCondition condition) {
  switch (condition) {
    case OiCondition::PriceUpOiUp:
      return common::resolveTokenColour(c, common::ChartColor::OiNewLongs, rising(c));
    case OiCondition::PriceDownOiUp:
      return common::resolveTokenColour(c, common::ChartColor::OiNewShorts, 0xFFFFA726);
    case OiCondition::PriceUpOiDown:
      return common::resolveTokenColour(c, common::ChartColor::OiShortCovering, 0xFF42A5F5);
    // Leaves the switch for the return below, which also covers a value outside the four cases.
    case OiCondition::PriceDownOiDown:
      break;
  }
  return common::resolveTokenColour(c, common::ChartColor::OiLongLiquidation, falling(c));
}

}  // namespace

// Explains a gap at the focused candle when the exchange no longer keeps data that old, and
// returns nothing when that is not the reason. Callers then fall back to the plain "No data" text.
std::optional<std::string> binanceRetentionNote(MyChartState& state, std::span<const double> series,
                                                ::texts::Language language) {
  const int n = state.candleCount();
  const int f = focusedCandleIndex(state.viewport(), n);
  int first = -1;
  // Searches the whole series, not just the visible part, because the note names the date from
  // which data exists.
  for (int i = 0; i < static_cast<int>(series.size()); ++i) {
    if (hasValue(series[static_cast<std::size_t>(i)])) {
      first = i;
      break;
    }
  }
  // Only a focus before the first value can be explained by retention. With the first value at
  // candle 120, a focus at 80 goes on, while a gap at 130 returns nothing.
  if (first < 0 || f < 0 || f >= first) return std::nullopt;
  const auto times = state.model().store().openTimes();
  const auto close = times[static_cast<std::size_t>(f)] + candleStepOf(state);
  // The candle's close is tested, not its open, so a candle that reaches into the kept period does
  // not get the note. Its value is missing for some other reason.
  if (close >= market_data::binanceRetentionCutoff(state.services().clock->now())) {
    return std::nullopt;
  }
  return t(tx::kRetentionNote, language) +
         formatTimeAxisLabel(state.candleTimestamp(first), state.activeTimeframe(), true);
}

// Draws three ratios as lines on one scale around the neutral level 1.0. The series names are set
// only when the focused candle has at least one of the ratios; otherwise the title says why there
// is no reading.
std::optional<SubPanel> longShortRatioPanel(SubPanelContext& context) {
  auto& state = context.state;
  // Both requests come before the check for candles, so a chart that is still empty asks for its
  // data too.
  requestChartDerivatives(state);
  requestMarketHistory(state);
  if (state.candleCount() == 0) return std::nullopt;
  const auto& s = marketStatsSeriesOf(state);
  const int n = state.candleCount();
  const int f = focusedCandleIndex(state.viewport(), n);
  const bool hasValueAtF =
      at(s.accountsRatio, f) || at(s.topAccountsRatio, f) || at(s.topPositionsRatio, f);
  const auto [first, last] = visibleIndexRange(state.viewport(), n);
  const std::span<const double> all[] = {s.accountsRatio, s.topAccountsRatio, s.topPositionsRatio};
  const auto [lo, hi] = visibleValueRange(all, first, last);

  SubPanel panel;
  panel.id = ChartIndicatorId::Lsr;
  panel.colours = {
      rising(context.colors),
      common::resolveTokenColour(context.colors, common::ChartColor::TopAccounts, 0xFFFF9800),
      common::resolveTokenColour(context.colors, common::ChartColor::TopPositions, 0xFFD84BC6)};
  // The scale covers at least 0.9 to 1.1, which keeps the neutral line in view and stops small
  // moves from filling the panel. Values from 0.98 to 1.02 are drawn on 0.9 to 1.1, while values
  // from 0.7 to 2.4 keep their own limits.
  panel.bottom = std::min(lo, 0.9);
  panel.top = std::max(hi, 1.1);
  const auto language = context.language;
  if (hasValueAtF) {
    panel.title = "L/S";
    panel.options.seriesNames = {t(tx::kLsRetail, language), t(tx::kLsTopAccounts, language),
                                 t(tx::kLsTopPositions, language)};
  } else {
    // The note is judged by the accounts ratio alone and stands for the three lines.
    panel.title =
        "L/S: " +
        binanceRetentionNote(state, s.accountsRatio, language).value_or(t(tx::kNoData, language));
  }
  panel.series = {s.accountsRatio, s.topAccountsRatio, s.topPositionsRatio};
  panel.options.levels = {1.0};
  // Holds a copy of the text because the label is asked for after this function has returned. The
  // level is ignored, as there is just one.
  panel.options.levelLabel = [neutral = t(tx::kNeutralLevel, language)](double) { return neutral; };
  panel.options.grid = true;
  panel.options.valueFormatter = [](double v) { return fixed(v, 2); };
  panel.options.lineWidth = strokeWidth(context);
  panel.options.exchangeHelp = state.marketPanels().ratiosMissing;
  return panel;
}

// Takes the rate in percent per funding interval and the interval h in hours, which must not be
// zero. The yearly figure is a plain multiple without compounding: 0.01% every 8 hours is 0.03% a
// day and 10.95% a year.
std::string fundingReading(std::optional<double> r, int h, ::texts::Language language) {
  if (!r) return "FR: " + t(tx::kNoData, language);
  const double annual = *r * 24.0 / h * 365.0;
  return "FR: " + signedFixed(*r, 4) + "% · ≈ " + signedFixed(annual, 2) + "%" +
         t(tx::kPerYear, language);
}

// Describes who pays, how strong the rate is and, if given, the next funding. The rate r is in
// percent, but next->rate is a fraction and is multiplied by 100 here: 0.0001 is shown as 0.01%.
std::optional<std::string> fundingCondition(std::optional<double> r, int h,
                                            std::optional<NextFunding> next,
                                            ::texts::Language language) {
  if (!r) return std::nullopt;
  std::string text = "━ ";
  text += t(*r > 0   ? tx::kFundingPositive
            : *r < 0 ? tx::kFundingNegative
                     : tx::kFundingNeutral,
            language);
  // Rates are compared per 8 hours, so that coins with shorter intervals are judged alike. A rate
  // of 0.03% every 4 hours counts as 0.06% and is called high; the same rate every 8 hours stays
  // at 0.03% and gets no word. The absolute value gives negative rates the same limits.
  const double x = std::fabs(*r * 8.0 / h);
  if (x >= 0.1) {
    text += " · " + t(tx::kFundingExtreme, language);
  } else if (x >= 0.05) {
    text += " · " + t(tx::kFundingHigh, language);
  }
  if (next) {
    text += " · " + t(tx::kFundingNext, language) + signedFixed(next->rate * 100, 4) + "%" +
            t(tx::kFundingIn, language) + formatCountdown(next->in);
  }
  return text;
}

std::optional<SubPanel> fundingRatePanel(SubPanelContext& context) {
  auto& state = context.state;
  requestPriceDerivatives(state);
  requestPremiumIndex(state);
  const int n = state.candleCount();
  if (n == 0) return std::nullopt;
  const auto& fr = priceDerivativesSeriesOf(state).fundingPercent;
  // One series per sign lets each have its own colour. Both keep the full length with gaps, so an
  // index still means the same candle.
  Series positive(fr.size(), kNone), negative(fr.size(), kNone);
  for (std::size_t i = 0; i < fr.size(); ++i) {
    if (!hasValue(fr[i])) continue;
    (fr[i] >= 0 ? positive : negative)[i] = fr[i];
  }
  const int f = focusedCandleIndex(state.viewport(), n);
  const auto r = at(fr, f);
  const auto [first, last] = visibleIndexRange(state.viewport(), n);
  const auto [minusM, m] = symmetricVisibleRange(fr, first, last);
  const auto& stored = state.marketPanels().priceDerivatives;
  // The interval is worked out from the stored funding times; before the first answer a null
  // pointer is passed instead.
  const int h = fundingIntervalHours(fundingTimesOf(stored ? &*stored : nullptr));

  std::optional<NextFunding> next;
  const auto& premium = state.marketPanels().premiumIndex;
  const auto now = nowMsOf(state);
  // The coming funding belongs to the newest candle only, so it disappears when an older one is
  // focused. The symbol check keeps a rate of the previous coin from showing after a switch, and
  // the time check requires at least one millisecond left, so the countdown is never zero or
  // negative.
  if (f == n - 1 && premium && state.candles().loadedAnswer &&
      state.candles().loadedAnswer->symbol == premium->symbol &&
      premium->nextFundingTimeMs >= now + 1) {
    next = NextFunding{premium->lastFundingRate,
                       std::chrono::milliseconds(premium->nextFundingTimeMs - now)};
  }
  const auto language = context.language;
  SubPanel panel;
  panel.id = ChartIndicatorId::Fr;
  const auto up = rising(context.colors);
  const auto down = falling(context.colors);
  panel.colours = {up, down};
  // The scale reaches at least from -0.003 to 0.012, so the levels 0 and 0.01 stay visible when
  // rates are tiny or missing.
  panel.bottom = std::min(minusM, -0.003);
  panel.top = std::max(m, 0.012);
  panel.title = fundingReading(r, h, language);
  panel.options.conditionText = fundingCondition(r, h, next, language);
  if (r) {
    // A rate of exactly zero leaves the colour unset, matching the neutral wording.
    panel.options.conditionColour = *r > 0   ? std::optional(up)
                                    : *r < 0 ? std::optional(down)
                                             : std::nullopt;
  }
  panel.options.zeroFills = std::pair{withOpacity(up, 0.16), withOpacity(down, 0.16)};
  panel.options.levels = {0, 0.01};
  // The exact comparison with zero is sound because the levels are the two literals set above, not
  // computed values.
  panel.options.levelLabel = [base = t(tx::kFundingBase, language)](double level) {
    return level == 0 ? std::string("0%") : base;
  };
  panel.options.grid = true;
  panel.options.labelStep = panel.top / 2;
  panel.options.valueFormatter = formatPercentAxisLabel;
  panel.options.lineWidth = strokeWidth(context);
  // The two series are local, so they are handed to the panel; plain views of them would dangle
  // after the return.
  return withSeries(std::move(panel), {std::move(positive), std::move(negative)});
}

std::string oiConditionReading(OiCondition condition, ::texts::Language language) {
  switch (condition) {
    case OiCondition::PriceUpOiUp:
      return t(tx::kOiUpUp, language);
    case OiCondition::PriceDownOiUp:
      return t(tx::kOiDownUp, language);
    case OiCondition::PriceUpOiDown:
      return t(tx::kOiUpDown, language);
    // Shares the last return with any value that has no case, as conditionColour does, so that
    // wording and colour stay in step.
    case OiCondition::PriceDownOiDown:
      break;
  }
  return t(tx::kOiDownDown, language);
}

// Gives the time at which the candle closes, because the open interest is reported for that point.
// If there is no close text, or it is too short, the usual axis label of the candle is used.
std::string oiPointTimeLabel(MyChartState& state, int index) {
  const auto stamp = state.candleTimestamp(index);
  const auto close = candleCloseTimeText(stamp, std::chrono::milliseconds(candleStepOf(state)));
  // In a text laid out as YYYY-MM-DD HH:MM the hours and minutes are the five characters from
  // position 11, which is why at least 16 are required.
  if (close && close->size() >= 16) return close->substr(11, 5);
  return formatTimeAxisLabel(stamp, state.activeTimeframe());
}

namespace {

// The candle whose open interest the reading shows.
std::optional<int> currentOiIndex(std::span<const double> oi, int f) {
  if (at(oi, f)) return f;
  // Only the newest candle may borrow an older value, since its own can still arrive. With 100
  // candles and a gap at 99, the search goes back from 98; a gap at 50 gives no index and is
  // reported as no data.
  if (f != static_cast<int>(oi.size()) - 1) return std::nullopt;
  for (int i = f - 1; i >= 0; --i) {
    if (at(oi, i)) return i;
  }
  return std::nullopt;
}

}  // namespace

// Words the focused candle's open interest, its change and its approximate value in USDT. The time
// label is a function so that it is worked out only when an older value is shown.
std::string openInterestReading(std::span<const double> oi, std::span<const double> closes, int f,
                                const std::function<std::string(int)>& timeLabel,
                                ::texts::Language language) {
  const auto c = currentOiIndex(oi, f);
  if (!c) return "OI: " + t(tx::kNoData, language);
  // Reading without a check is fine here, because currentOiIndex returns only an index that has a
  // value.
  const double o = *at(oi, *c);
  // The index then points to an earlier candle, so its value is shown with its time and without a
  // change, to avoid passing it off as current.
  if (!at(oi, f)) {
    return "OI: " + t(tx::kOiLatestPending, language) + " · " + t(tx::kOiLast, language) +
           formatCompactNumber(o) + t(tx::kOiAt, language) + timeLabel(*c);
  }
  std::string text = "OI: " + formatCompactNumber(o);
  // Compares with the candle directly before, not with the last known value. If that one is
  // missing, or this is the first candle, both forms of the change are left out.
  const auto previous = at(oi, *c - 1);
  // A previous value of zero has no percentage, but the difference below is still shown. From
  // 1,000 to 1,050 the change is 5% and +50.
  if (previous && *previous != 0) {
    text += " (" + signedFixed((o - *previous) / *previous * 100, 2) + "%)";
  }
  if (previous) {
    const double change = o - *previous;
    text += " · Δ " + std::string(change >= 0 ? "+" : "") + formatCompactNumber(change);
  }
  // Without a close for this candle the price counts as zero, and so does the value in USDT.
  const double price =
      *c < static_cast<int>(closes.size()) ? closes[static_cast<std::size_t>(*c)] : 0;
  return text + " · ≈ " + formatCompactNumber(o * price) + " USDT";
}

// Puts two charts into one panel on a shared scale from 0 to 1: the change per candle as bars in 0
// to 0.4, and the open interest as a line in 0.6 to 1. Real amounts are converted when the series
// are filled, and the value formatter converts them back for the labels, so the two calculations
// must be changed together.
std::optional<SubPanel> openInterestPanel(SubPanelContext& context) {
  auto& state = context.state;
  requestPriceDerivatives(state);
  const int n = state.candleCount();
  if (n == 0) return std::nullopt;
  const auto& oi = priceDerivativesSeriesOf(state).openInterest;
  const auto closes = state.model().store().closes();
  const int f = focusedCandleIndex(state.viewport(), n);
  const auto c = currentOiIndex(oi, f);
  const auto size = oi.size();

  Series change(size, kNone);
  // Starts at the second candle, and a change needs both neighbours, so the first candle after a
  // gap has none.
  for (std::size_t j = 1; j < size; ++j) {
    if (hasValue(oi[j]) && hasValue(oi[j - 1])) change[j] = oi[j] - oi[j - 1];
  }
  const auto [first, last] = visibleIndexRange(state.viewport(), n);
  const std::span<const double> oiOnly[] = {oi};
  // Plain names, not a structured binding: the value formatter below captures `lo`.
  const auto [low, high] = visibleValueRange(oiOnly, first, last);
  const double lo = low, hi = high;
  // A flat or single value would make the range zero; 1 avoids a division by zero and puts the
  // line at 0.6.
  const double range = hi - lo == 0 ? 1 : hi - lo;
  double d = visibleAbsMax(change, first, last);
  if (d == 0) d = 1;
  // Leaves a tenth of headroom, so the largest visible bar does not touch the edge of its part.
  const double scale = 1.1 * d;

  // The order is fixed: rising change, falling change, the open interest line, then one line per
  // condition. panel.colours below lists its colours in the same order.
  std::vector<Series> owned(7, Series(size, kNone));
  // Maps the visible range onto 0.6 to 1. With lo 1,000 and a range of 200, a value of 1,050 gives
  // 0.25 × 0.4 + 0.6 = 0.7.
  const auto norm = [&](double v) { return (v - lo) / range * 0.4 + 0.6; };
  for (std::size_t j = 0; j < size; ++j) {
    if (hasValue(change[j]))
      (change[j] >= 0 ? owned[0] : owned[1])[j] = change[j] / scale * 0.2 + 0.2;
    if (hasValue(oi[j])) owned[2][j] = norm(oi[j]);
  }
  // Colours the stretch between two candles by its condition, writing both ends so that
  // neighbouring stretches meet at the shared candle. The condition's number is used as an offset
  // from 3, so the enumerators must run from 0 to 3 in the order of the colours.
  for (int j = 1; j < static_cast<int>(size); ++j) {
    if (const auto condition = priceOiConditionAt(closes, oi, j)) {
      auto& segment = owned[3 + static_cast<int>(*condition)];
      segment[static_cast<std::size_t>(j - 1)] = norm(oi[static_cast<std::size_t>(j - 1)]);
      segment[static_cast<std::size_t>(j)] = norm(oi[static_cast<std::size_t>(j)]);
    }
  }
  const auto language = context.language;
  SubPanel panel;
  panel.id = ChartIndicatorId::Oi;
  const auto& colours = context.colors;
  panel.colours = {
      rising(colours),
      falling(colours),
      withOpacity(common::resolveTokenColour(colours, common::ChartColor::OpenInterest, 0xFF29B6F6),
                  0.32),
      conditionColour(colours, OiCondition::PriceUpOiUp),
      conditionColour(colours, OiCondition::PriceDownOiUp),
      conditionColour(colours, OiCondition::PriceUpOiDown),
      conditionColour(colours, OiCondition::PriceDownOiDown)};
  panel.top = 1.0;
  panel.bottom = 0.0;
  // Capturing the state by reference is enough, because the label is used before this call ends.
  panel.title = openInterestReading(
      oi, closes, f, [&state](int i) { return oiPointTimeLabel(state, i); }, language);
  // The condition needs the candle before it, hence above zero. It follows the candle that the
  // reading shows, so a pending newest candle gets the condition of the last known one.
  if (c && *c > 0) {
    if (const auto condition = priceOiConditionAt(closes, oi, *c)) {
      panel.options.conditionText = "━ " + oiConditionReading(*condition, language);
      panel.options.conditionColour = conditionColour(colours, *condition);
    }
  }
  // The first two series are drawn as bars from the baseline 0.2, which stands for no change and
  // is therefore labelled "0".
  panel.options.histogramCount = 2;
  panel.options.baseline = 0.2;
  panel.options.labelStep = 0.2;
  panel.options.levels = {0.2};
  panel.options.levelLabel = [](double) { return std::string("0"); };
  // Without open interest in view both scales would be made up: no labels, no value tag.
  bool anyInView = false;
  // The visible range is cut to the series, since it may reach past either end.
  for (int j = std::max(first, 0); j <= std::min(last, static_cast<int>(size) - 1); ++j)
    anyInView = anyInView || hasValue(oi[static_cast<std::size_t>(j)]);
  // Reverses the scaling. With lo 1,000 and a range of 200, 0.7 becomes 1,050; with a scale of
  // 110, 0.3 becomes a change of +55. The numbers are captured by value because labels are made
  // after this function returns.
  panel.options.valueFormatter = [lo, range, scale, anyInView](double v) -> std::string {
    if (!anyInView) return {};
    // The limit lies slightly below 0.6, so a label at the bottom of the line's part is not lost
    // to rounding. Between 0.41 and 0.59 there is nothing to measure and the label stays empty.
    if (v >= 0.59) return formatCompactNumber(lo + (v - 0.6) / 0.4 * range);
    if (v > 0.41) return {};
    const double delta = (v - 0.2) / 0.2 * scale;
    // Rounding can leave a tiny remainder at the baseline; anything under one hundredth of the
    // scale reads as zero.
    if (std::fabs(delta) < scale * 0.01) return "0";
    return (delta > 0 ? "+" : "") + formatCompactNumber(delta);
  };
  return withSeries(std::move(panel), std::move(owned));
}

// Without a count the share is ignored and the text says there is no data. Counts below 1,000 are
// written in full. The share is a fraction, so 0.537 becomes 54%, and a missing one becomes "-".
std::string tradeCountReading(std::optional<double> count, std::optional<double> share,
                              ::texts::Language language) {
  if (!count) return t(tx::kTradeCount, language) + ": " + t(tx::kNoData, language);
  const auto n = static_cast<long long>(*count);
  const auto number = n < 1000 ? std::to_string(n) : formatCompactNumber(*count);
  const auto percent =
      share ? std::to_string(static_cast<long long>(std::llround(*share * 100))) + "%" : "-";
  return t(tx::kTrades, language) + number + t(tx::kTakerBuy, language) + percent;
}

std::optional<SubPanel> tradeCountPanel(SubPanelContext& context) {
  auto& state = context.state;
  // The result is not used: the call is made for its effect, before the counts are read and even
  // when there are no candles.
  takerFlowSeries(state);
  const int n = state.candleCount();
  if (n == 0) return std::nullopt;
  const auto& s = tradeCountSeriesOf(state);
  const int f = focusedCandleIndex(state.viewport(), n);
  const auto [first, last] = visibleIndexRange(state.viewport(), n);
  // The scale comes from the whole count, not from either side alone. With no trades in view it is
  // based on 1, so the panel keeps a height.
  double m = visibleAbsMax(s.count, first, last);
  if (m == 0) m = 1;
  SubPanel panel;
  panel.id = ChartIndicatorId::TradeCount;
  panel.colours = {rising(context.colors), falling(context.colors)};
  panel.top = 1.1 * m;
  panel.bottom = 0;
  panel.title = tradeCountReading(at(s.count, f), at(s.buyShare, f), context.language);
  panel.series = {s.buySideCount, s.sellSideCount};
  panel.options.histogramCount = 2;
  panel.options.labelStep = panel.top / 2;
  panel.options.grid = true;
  panel.options.valueFormatter = formatCompactNumber;
  panel.options.exchangeHelp = state.marketPanels().takerMissing;
  return panel;
}

// Expects both amounts as positive numbers. The sign of the net is written before the dollar sign
// and the amount without it: buying 1,000 and selling 1,500 gives a net of "-$" and 500.
std::string largeTradesReading(double buy, double sellAmount, long long count,
                               ::texts::Language language) {
  const double net = buy - sellAmount;
  return t(tx::kBuy, language) + "$" + formatCompactNumber(buy) + t(tx::kSell, language) + "$" +
         formatCompactNumber(sellAmount) + t(tx::kNet, language) + (net >= 0 ? "+" : "-") + "$" +
         formatCompactNumber(std::fabs(net)) + " · " + std::to_string(count) +
         t(tx::kTradesSuffix, language);
}

// Expects positive amounts, although the long side is stored as negative; the caller turns the
// sign.
std::string liquidationsReading(double longAmount, double shortAmount, long long count,
                                ::texts::Language language) {
  return t(tx::kLongLiquidations, language) + "$" + formatCompactNumber(longAmount) +
         t(tx::kShortLiquidations, language) + "$" + formatCompactNumber(shortAmount) + " · " +
         std::to_string(count) + t(tx::kEvents, language);
}

namespace {

// The signed pair of bars around zero shared by the two order-flow panels.
SubPanel orderFlowPanel(SubPanelContext& context, ChartIndicatorId id, std::span<const double> up,
                        std::span<const double> down) {
  auto& state = context.state;
  const int n = state.candleCount();
  const auto [first, last] = visibleIndexRange(state.viewport(), n);
  // Both directions share one limit, so bars of equal size look equal above and below zero. A
  // largest amount of 200 gives a scale from -220 to 220 with labels every 110; with nothing in
  // view it runs from -1 to 1.
  const double m = std::max(visibleAbsMax(up, first, last), visibleAbsMax(down, first, last));
  const double a = m > 0 ? 1.1 * m : 1;
  SubPanel panel;
  panel.id = id;
  panel.colours = {rising(context.colors), falling(context.colors)};
  panel.top = a;
  panel.bottom = -a;
  // These are views, so the caller's series have to outlive the panel.
  panel.series = {up, down};
  panel.options.histogramCount = 2;
  panel.options.labelStep = a / 2;
  panel.options.grid = true;
  panel.options.valueFormatter = formatCompactNumber;
  panel.options.levels = {0};
  panel.options.levelLabel = [](double) { return std::string("0"); };
  return panel;
}

}  // namespace

std::optional<SubPanel> largeTradesPanel(SubPanelContext& context) {
  auto& state = context.state;
  requestMarketHistory(state);
  const int n = state.candleCount();
  if (n == 0) return std::nullopt;
  const auto& s = largeTradesSeriesOf(state);
  const int f = focusedCandleIndex(state.viewport(), n);
  auto panel = orderFlowPanel(context, ChartIndicatorId::LargeTrades, s.buy, s.sell);
  const auto language = context.language;
  const auto& feed = state.marketPanels().largeTradeFeed;
  const auto title = t(tx::kLargeTrades, language) + ": ";
  // The order sets which message wins: a stream error hides any reading, then an unknown threshold
  // means that trades are still loading, and only then is the focused candle checked for a count.
  if (feed && feed->streamError()) {
    panel.title = title + t(tx::kStreamUnavailable, language);
  } else if (!s.thresholdClass) {
    panel.title = title + t(tx::kLoadingTrades, language);
  } else if (!at(s.count, f)) {
    panel.title = title + t(tx::kNotRecorded, language);
  } else {
    // Sales are stored as negative numbers to be drawn below zero, so the sign is turned for the
    // text.
    panel.title = largeTradesReading(at(s.buy, f).value_or(0), -at(s.sell, f).value_or(0),
                                     static_cast<long long>(*at(s.count, f)), language);
  }
  // Independent of the title, so the limit is also shown beside an error once it is known. It is
  // ten to the power of the class divided by 16: class 80 gives 10 to the 5th, or $100,000, and
  // each further class is about 15% higher.
  if (s.thresholdClass) {
    std::string suffix = " · " + t(tx::kLargeAtLeast, language) + "$" +
                         formatCompactNumber(std::pow(10.0, *s.thresholdClass / 16.0));
    if (feed && feed->statistics().coverageStart()) {
      // Finds the first candle with a count, which dates the start of the recording. The loop
      // stops there, so the text is added once.
      for (int i = 0; i < static_cast<int>(s.count.size()); ++i) {
        if (!at(s.count, i)) continue;
        suffix += " · " + t(tx::kSince, language) +
                  formatTimeAxisLabel(state.candleTimestamp(i), state.activeTimeframe());
        break;
      }
    }
    panel.options.readingSuffix = suffix;
  }
  // The help is offered for a failed history load as well, even while the live stream works.
  panel.options.exchangeHelp = feed && (feed->streamError() || feed->historyFailed());
  return panel;
}

std::optional<SubPanel> liquidationsPanel(SubPanelContext& context) {
  auto& state = context.state;
  const int n = state.candleCount();
  if (n == 0) return std::nullopt;
  const auto language = context.language;
  const auto title = t(tx::kLiquidations, language);
  // The limit is 4 hours in milliseconds, and exactly 4 hours still passes. Longer candles get an
  // empty panel that names the limit, and no history is requested for them.
  if (candleStepOf(state) > 14'400'000) {
    auto panel = orderFlowPanel(context, ChartIndicatorId::Liquidations, {}, {});
    // Removes the two empty views first, because withSeries appends. The series put in their place
    // hold one gap per candle, so the panel has the usual length but draws nothing.
    panel.series.clear();
    panel.top = 1;
    panel.bottom = -1;
    panel.options.labelStep = 0.5;
    panel.title = title + t(tx::kAvailableOn, language) + "4h" + t(tx::kAndShorter, language);
    const auto size = static_cast<std::size_t>(n);
    return withSeries(std::move(panel), {Series(size, kNone), Series(size, kNone)});
  }
  requestMarketHistory(state);
  const auto& s = liquidationsSeriesOf(state);
  const int f = focusedCandleIndex(state.viewport(), n);
  // Liquidated shorts are drawn above zero and liquidated longs, stored as negative numbers, below
  // it. The reading names the longs first, so the order of the two differs there.
  auto panel = orderFlowPanel(context, ChartIndicatorId::Liquidations, s.shorts, s.longs);
  const bool error = state.marketPanels().liquidationError;
  if (error) {
    panel.title = title + ": " + t(tx::kStreamUnavailable, language);
  } else if (!at(s.count, f)) {
    panel.title = title + ": " + t(tx::kNotRecorded, language);
  } else {
    panel.title = liquidationsReading(-at(s.longs, f).value_or(0), at(s.shorts, f).value_or(0),
                                      static_cast<long long>(*at(s.count, f)), language);
  }
  // Added whatever the title says, so the start of the recording can also be seen beside an error.
  if (s.sinceIndex) {
    panel.options.readingSuffix =
        " · " + t(tx::kSince, language) +
        formatTimeAxisLabel(state.candleTimestamp(*s.sinceIndex), state.activeTimeframe());
  }
  panel.options.exchangeHelp = error;
  return panel;
}

}  // namespace chart::market
