/*
 * Turns taker buy and sell volumes per candle into a panel of mirrored bars with the running sum
 * of buy minus sell (cvd) drawn over them, and finds where price swings and that sum disagree. The
 * series and the divergences come through the memo and cover the whole store, while the scale is
 * fitted to the visible candles. The title and reading follow the focused candle. Series share the
 * candles' indexes, and NaN marks a candle without data.
 */
#include "chart/panels/taker_flow.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "chart/liquidity/liquidity_status.h"
#include "chart/market/market_requests.h"
#include "chart/model/chart_metrics.h"
#include "chart/model/my_chart_state.h"
#include "chart/panels/study_panel_texts.h"
#include "chart/panels/study_panels.h"
#include "chart/tabs/chart_preferences.h"
#include "chart/viewport/candle_focus.h"
#include "chart/viewport/time_axis_labels.h"
#include "common/layout_rules.h"
#include "indicators/moving_averages.h"

namespace chart {
namespace {

namespace tx = study_panel_texts;
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr Argb kGreen = 0xFF4CAF50;
constexpr Argb kRed = 0xFFEF5350;
constexpr int kSwingSide = 5;

// An index below zero or past the end reads as NaN, so callers can pass visible ranges and the
// focused index unchecked.
double at(std::span<const double> s, long i) {
  return i >= 0 && static_cast<std::size_t>(i) < s.size() ? s[static_cast<std::size_t>(i)] : kNan;
}

// The visible cvd's midpoint and half range, and where a value lands on the bars' scale.
struct CvdScale {
  double mid = 0, half = 0, maxY = 1;
  double operator()(double v) const {
    if (!std::isfinite(v)) return kNan;
    // The 0.9 leaves a margin at the top and bottom: with mid 100, half 50 and maxY 10, a cvd of
    // 150 lands at 9 and one of 50 at -9. A flat range has half 0 and is drawn on the zero line
    // instead of dividing by zero.
    return half > 0 ? (v - mid) / half * maxY * 0.9 : 0;
  }
};

CvdScale cvdScale(std::span<const double> cvd, int first, int last, double maxY) {
  double low = std::numeric_limits<double>::infinity(), high = -low;
  for (int i = std::max(first, 0); i <= last; ++i) {
    const double v = at(cvd, i);
    if (std::isfinite(v)) low = std::min(low, v), high = std::max(high, v);
  }
  // Still infinite means no finite value in view, and the midpoint of the two infinities would be
  // NaN.
  if (!std::isfinite(low)) return {0, 0, maxY};
  return {(high + low) / 2, (high - low) / 2, maxY};
}

std::string compact(double v) { return formatCompactVolume(v); }

}  // namespace

TakerFlowSeries takerFlowData(std::span<const double> buy, std::span<const double> sell,
                              std::size_t candles) {
  TakerFlowSeries s{std::vector<double>(candles, kNan), std::vector<double>(candles, kNan),
                    std::vector<double>(candles, kNan)};
  // Volumes of another length can't be matched to candles by index, so the result stays all NaN
  // with anyCvd false.
  if (buy.size() != candles || sell.size() != candles) return s;
  double sum = 0;
  for (std::size_t i = 0; i < candles; ++i) {
    // A gap stays NaN in all three series, and the sum carries on after it: nets of 5, none and -2
    // give a cvd of 5, NaN and 3.
    if (!std::isfinite(buy[i]) || !std::isfinite(sell[i])) continue;
    s.buy[i] = buy[i];
    // Stored negative so that its bars hang below zero; takerFlowTitle depends on this sign when
    // it adds the two for the net.
    s.sell[i] = -sell[i];
    sum += buy[i] - sell[i];
    s.cvd[i] = sum;
    s.anyCvd = true;
  }
  return s;
}

bool isStrictSwing(std::span<const double> prices, std::size_t j, bool low) {
  // A swing needs five candles on each side, so the newest five candles can never be one.
  if (j < kSwingSide || j + kSwingSide >= prices.size() || !std::isfinite(prices[j])) return false;
  const double p = prices[j];
  for (std::size_t k = j - kSwingSide; k <= j + kSwingSide; ++k) {
    if (k == j) continue;
    const double q = prices[k];
    if (low ? q < p : q > p) return false;
    // An equal price before j rules it out but one after it does not, so of two equal lows side by
    // side only the first can be the swing. A NaN neighbour fails each comparison and so rules
    // nothing out.
    if (k < j && q == p) return false;
  }
  return true;
}

std::vector<TakerDivergence> detectTakerDivergences(std::span<const double> highs,
                                                    std::span<const double> lows,
                                                    std::span<const double> cvd,
                                                    std::span<const double> atr) {
  std::vector<TakerDivergence> out;
  const std::size_t count = std::min({cvd.size(), highs.size(), lows.size()});
  if (count < 2 * kSwingSide + 1) return out;
  for (const bool bullish : {true, false}) {
    const auto prices = (bullish ? lows : highs).first(count);
    std::optional<std::size_t> previous;
    for (std::size_t j = kSwingSide; j + kSwingSide + 1 <= count; ++j) {
      // A swing without a finite cvd is passed over entirely and does not become `previous`.
      if (!std::isfinite(cvd[j]) || !isStrictSwing(prices, j, bullish)) continue;
      // Only successive swings of one kind are paired. A pair more than 60 candles apart is
      // dropped, but the later swing still becomes `previous` for the next.
      if (previous && j - *previous >= 5 && j - *previous <= 60) {
        const std::size_t p = *previous;
        // Bullish means a lower low in price with a higher cvd; bearish means a higher high with a
        // lower cvd.
        const bool price = bullish ? prices[j] < prices[p] : prices[j] > prices[p];
        const bool flow = bullish ? cvd[j] > cvd[p] : cvd[j] < cvd[p];
        const double a = at(atr, static_cast<long>(j));
        // The prices must differ by at least 0.3 of the average true range at j, so by 3 when it
        // is 10. Without a finite range the pair is rejected.
        const bool size = std::isfinite(a) && std::fabs(prices[j] - prices[p]) >= 0.3 * a;
        double low = std::numeric_limits<double>::infinity(), high = -low;
        // Looks at up to 101 candles ending at j; the test against 100 keeps the unsigned
        // subtraction from wrapping near the start.
        for (std::size_t k = j >= 100 ? j - 100 : 0; k <= j; ++k) {
          if (std::isfinite(cvd[k])) low = std::min(low, cvd[k]), high = std::max(high, cvd[k]);
        }
        const double range = high - low;
        // If cvd ran from -200 to 300 in that window, it must differ by at least 50 between the
        // two swings. A flat window rejects the pair.
        const bool move = range > 0 && std::fabs(cvd[j] - cvd[p]) >= 0.1 * range;
        if (price && flow && size && move) out.push_back({p, j, bullish});
      }
      previous = j;
    }
  }
  // The bullish pass filled the list before the bearish one, so it is put in time order here.
  // buildTakerFlowPanel needs this order, as it takes the last match and back() as the latest.
  std::stable_sort(out.begin(), out.end(),
                   [](const auto& a, const auto& b) { return a.secondIndex < b.secondIndex; });
  return out;
}

// The session carries no smart-money restriction yet, so only sketch mode and the switch rule.
bool takerDivergencesVisible(const MyChartState& state) {
  return !state.indicators().sketchMode && state.panels().showTakerDivergences;
}

std::string takerFlowTitle(double buy, double sell, texts::Language language) {
  const std::string title(tx::kTakerFlow.form(language));
  if (!std::isfinite(buy) || !std::isfinite(sell))
    return title + ": " + std::string(tx::kNoData.form(language));
  const double net = buy + sell;  // sell is negative
  return title + std::string(tx::kTakerBuy.form(language)) + compact(buy) +
         std::string(tx::kTakerSell.form(language)) + compact(std::fabs(sell)) +
         std::string(tx::kTakerNet.form(language)) + (net >= 0 ? "+" : "") + compact(net);
}

double takerFlowMaxY(std::span<const double> buy, std::span<const double> sell, int first,
                     int last) {
  double m = 0;
  for (int i = std::max(first, 0); i <= last; ++i) {
    for (double v : {at(buy, i), at(sell, i)}) {
      if (std::isfinite(v)) m = std::max(m, std::fabs(v));
    }
  }
  // Adds a tenth of headroom. A view without volume gives 1.1, so the scale never shrinks to
  // nothing.
  return 1.1 * (m > 0 ? m : 1);
}

std::vector<double> rescaledCvd(std::span<const double> cvd, int first, int last, double maxY) {
  const auto scale = cvdScale(cvd, first, last, maxY);
  std::vector<double> out;
  // The first entry belongs to candle max(first, 0), not to candle 0.
  for (int i = std::max(first, 0); i <= last; ++i) out.push_back(scale(at(cvd, i)));
  return out;
}

std::optional<SubPanel> buildTakerFlowPanel(SubPanelContext& context) {
  auto& state = context.state;
  auto& model = state.model();
  const auto& store = model.store();
  const int n = state.candleCount();
  const int focused = focusedCandleIndex(state.viewport(), n);
  const auto [first, last] = visibleIndexRange(state.viewport(), n);
  market::takerFlowSeries(state);
  const auto& flow = model.memo().memoized<TakerFlowSeries>(market::kMemoTakerFlow, store, [&] {
    const auto rows = market::takerVolumesOf(state);
    return takerFlowData(rows.buy, rows.sell, store.size());
  });
  // Computed before the cvd scale because the line is fitted to the bars' height, not the other
  // way round.
  const double maxY = takerFlowMaxY(flow.buy, flow.sell, first, last);
  const auto scale = cvdScale(flow.cvd, first, last, maxY);
  const auto language = context.language;
  const Argb up = common::upColor(context.colors, kGreen, kRed);
  const Argb down = common::downColor(context.colors, kGreen, kRed);

  SubPanel p;
  p.id = indicators::ChartIndicatorId::TakerFlow;
  p.top = maxY;
  // The scale mirrors the top so that zero, where buy and sell bars meet, stays in the middle.
  p.bottom = -maxY;
  p.title = takerFlowTitle(at(flow.buy, focused), at(flow.sell, focused), language);
  p.series = {flow.buy, flow.sell};
  p.colours = {up, down};
  auto& o = p.options;
  o.histogramCount = 2;
  o.levels = {0};
  o.grid = true;
  o.labelStep = maxY / 2;
  o.valueFormatter = compact;
  // The reading gives the real sum, not the rescaled height at which the line is drawn.
  if (const double cvd = at(flow.cvd, focused); std::isfinite(cvd))
    o.readingSuffix = " · CVD " + compact(cvd);
  const double width = chartLabelScale(context.wideWindow);
  SubPanelPath line;
  line.colour = common::resolveTokenColour(context.colors, common::ChartColor::MacdSignal);
  line.width = width;
  for (int i = std::max(first, 0); i <= last; ++i) {
    const double y = scale(at(flow.cvd, i));
    // The NaN x breaks the line at a candle without flow instead of bridging the gap.
    line.points.push_back({std::isfinite(y) ? static_cast<double>(i) : kNan, y});
  }
  o.extraSeries.push_back(std::move(line));

  o.chip = SubPanelChip{"price-takerFlow-divergences", std::string(tx::kDivChip.form(language)),
                        std::string(tx::kDivTooltip.form(language)),
                        state.panels().showTakerDivergences, [weak = state.weak_from_this()] {
                          // Only a weak reference is held, so a chip that outlives the chart
                          // neither keeps its state alive nor changes it. The click flips the
                          // current setting, not the value the chip was built with.
                          const auto s = weak.lock();
                          if (!s || !s->mounted()) return;
                          s->panels().showTakerDivergences = !s->panels().showTakerDivergences;
                          saveMyChartPreferences(*s);
                          s->notifyChanged();
                        }};
  if (!takerDivergencesVisible(state)) return p;

  // The detection reads `flow`, so the flow series has to be obtained first.
  const auto& divergences = model.memo().memoized<std::vector<TakerDivergence>>(
      market::kMemoTakerDivergences, store, [&] {
        const auto atr =
            indicators::averageTrueRange(store.highs(), store.lows(), store.closes(), 14);
        return detectTakerDivergences(store.highs(), store.lows(), flow.cvd, atr);
      });
  const double font = common::scaledFontSize(state.screen().narrow(), 10);
  for (const auto& d : divergences) {
    const Argb colour = d.bullish ? up : down;
    const double a = static_cast<double>(d.firstIndex), b = static_cast<double>(d.secondIndex);
    // Half a candle is added on each side to cover both swing candles fully: swings at 10 and 20
    // give a band from 9.5 to 20.5.
    o.timeBands.push_back({colour, a - 0.5, b + 0.5});
    SubPanelPath dashed;
    dashed.colour = colour;
    dashed.width = width;
    dashed.dash = {4, 3};
    dashed.endDotRadius = 2.6;
    // Uses the same scale as the cvd line, so the ends lie on it. A swing outside the visible
    // range took no part in the scale and may land beyond its limits.
    dashed.points = {{a, scale(flow.cvd[d.firstIndex])}, {b, scale(flow.cvd[d.secondIndex])}};
    o.extraSeries.push_back(std::move(dashed));
    // Centred between the swings, in the upper half for bullish and the lower half for bearish.
    o.labels.push_back({(a + b) / 2, (d.bullish ? 0.78 : -0.78) * maxY,
                        std::string((d.bullish ? tx::kBullDiv : tx::kBearDiv).form(language)),
                        colour, font});
  }
  const auto time = [&](std::size_t i) {
    return formatTimeAxisLabel(state.candleTimestamp(static_cast<int>(i)), state.activeTimeframe());
  };
  // Of several divergences around the focused candle, the latest is described.
  const TakerDivergence* active = nullptr;
  for (const auto& d : divergences) {
    // A divergence remains current for five candles after its second swing: one ending at 40 is
    // still described with candle 45 focused.
    if (focused >= 0 && d.firstIndex <= static_cast<std::size_t>(focused) &&
        static_cast<std::size_t>(focused) <= d.secondIndex + 5)
      active = &d;
  }
  if (!flow.anyCvd) {
    // With no flow at all a blank text is set, so that the panel does not claim that no divergence
    // was found.
    o.conditionText = " ";
  } else if (active) {
    o.conditionText =
        "◆ " +
        std::string(
            (active->bullish ? tx::kBullishDivergence : tx::kBearishDivergence).form(language)) +
        " · " + time(active->firstIndex) + " → " + time(active->secondIndex);
    o.conditionColour = active->bullish ? up : down;
  } else if (divergences.empty()) {
    o.conditionText = std::string(tx::kNoClearDivergence.form(language));
  } else {
    // The count covers all loaded candles, not just the visible ones.
    o.conditionText =
        std::string(tx::kDivCountBefore.form(language)) + std::to_string(divergences.size()) +
        std::string(tx::kDivCountAfter.form(language)) + time(divergences.back().secondIndex);
  }
  return p;
}

}  // namespace chart
