/*
 * Turns JSON answers and taker rows into vectors with one double per candle, and formats the
 * numbers and times shown beside them. Each builder starts with NaN for the whole candle list and
 * returns that when its input is absent or belongs to another pair, so the result length matches
 * the open times either way. Timed points go through alignToCandles, which picks a point by the
 * candle's close, while flow and taker rows are matched by the candle's open time or span. Candles
 * and points must be ascending, because the matching walks forward or searches by bisection. The
 * functions keep no state between calls apart from one constant null JSON value, so the same
 * inputs give the same series.
 */
#include "chart/market/market_series.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>

#include "common/values/number_formats.h"
#include "common/values/number_text.h"
#include "market_data/json_readers.h"

namespace chart::market {
namespace {

// NaN survives arithmetic, so scaling a whole series by 100 leaves its gaps as gaps. It never
// equals itself, so test for it with hasValue and not with ==.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// Numbers pass through double and are cut toward zero; millisecond times stay exact because they
// are far below 2^53. A value that is neither a number nor a readable time text becomes 0, which
// candleOf rejects as long as the first candle opens later than 0.
std::int64_t wholeOf(const nlohmann::json& v) {
  if (v.is_number()) return static_cast<std::int64_t>(v.get<double>());
  if (v.is_string()) {
    if (const auto t = market_data::timestampOf(v)) return *t;
  }
  return 0;
}

// A missing, null or textual field adds nothing to the caller's sum instead of throwing.
double numberOrZero(const nlohmann::json& row, const char* key) {
  const auto at = row.find(key);
  return at != row.end() && at->is_number() ? at->get<double>() : 0.0;
}

// The last candle whose open <= t, when t lies inside it; -1 otherwise.
long candleOf(std::span<const std::int64_t> openTimes, std::int64_t step, std::int64_t t) {
  // The check against the first open also guarantees that upper_bound returns at least the second
  // position, so stepping back by one stays in range.
  if (openTimes.empty() || t < openTimes.front()) return -1;
  const auto at = std::upper_bound(openTimes.begin(), openTimes.end(), t) - 1;
  // Rejects times in a hole between candles. With opens 0, 60, 180 and step 60, t = 130 finds the
  // candle at 60, but 130 >= 120, so the answer is -1.
  if (t >= *at + step) return -1;
  return at - openTimes.begin();
}

// A candle counts only when a single span contains all of it; spans are judged one by one, so a
// candle split between two adjoining spans stays uncovered. With step 60 and opens 0, 60, 120,
// 180, the span [30, 200] covers the candles at 60 and 120.
std::vector<bool> coveredCandles(const nlohmann::json& pairs,
                                 std::span<const std::int64_t> openTimes, std::int64_t step) {
  std::vector<bool> covered(openTimes.size(), false);
  if (!pairs.is_array()) return covered;
  for (const auto& pair : pairs) {
    if (!pair.is_array() || pair.size() != 2) continue;
    const auto start = wholeOf(pair[0]);
    const auto end = wholeOf(pair[1]);
    // Candles with start <= open and open + step <= end.
    auto from = std::lower_bound(openTimes.begin(), openTimes.end(), start);
    for (auto it = from; it != openTimes.end() && *it + step <= end; ++it) {
      covered[static_cast<std::size_t>(it - openTimes.begin())] = true;
    }
  }
  return covered;
}

// Sorts because alignToCandles needs ascending times. The sort is stable, so of several rows with
// one time the last in the answer is the one alignToCandles ends up using. A row without a time
// gets 0 and sorts to the old end.
std::vector<StatPoint> pointsOf(const nlohmann::json& rows, const char* key) {
  std::vector<StatPoint> points;
  if (!rows.is_array()) return points;
  for (const auto& row : rows) {
    if (!row.is_object()) continue;
    const auto at = row.find(key);
    if (at == row.end() || !at->is_number()) continue;
    points.push_back({row.contains("time_ms") ? wholeOf(row["time_ms"]) : 0, at->get<double>()});
  }
  std::ranges::stable_sort(points, {}, &StatPoint::timeMs);
  return points;
}

// Returns a reference into `j`, or to a shared null that outlives the call, so lookups can be
// chained without checks. `j` must outlive the result: do not pass a temporary.
const nlohmann::json& memberOr(const nlohmann::json& j, std::string_view key) {
  static const nlohmann::json kNull;
  if (!j.is_object()) return kNull;
  const auto at = j.find(key);
  return at == j.end() ? kNull : *at;
}

// Keeps an answer that arrives for one pair from being drawn on the candles of another.
bool answerCounts(const nlohmann::json* answer, std::string_view pairKey) {
  if (!answer || !answer->is_object()) return false;
  const auto at = answer->find("_for");
  return at != answer->end() && at->is_string() && at->get<std::string>() == pairKey;
}

std::string trimZeros(std::string text) {
  // Without this check a whole number would lose real digits: "100" would become "1". With a
  // point, "2.50" becomes "2.5" and "2.00" becomes "2".
  if (text.find('.') == std::string::npos) return text;
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

// Infinities count as absent too, so they cannot stretch a panel's range.
bool hasValue(double v) { return std::isfinite(v); }

// `next` only moves forward and `j` remembers the last point passed, so a point can serve several
// candles until it is too old. A point exactly at the close, which is also the next candle's open,
// still belongs to this candle.
Series alignToCandles(std::span<const std::int64_t> openTimes, std::int64_t step,
                      std::span<const StatPoint> points, std::int64_t toleranceMs) {
  Series out(openTimes.size(), kNone);
  if (step <= 0) return out;
  std::size_t next = 0;
  long j = -1;
  for (std::size_t i = 0; i < openTimes.size(); ++i) {
    const auto close = openTimes[i] + step;
    while (next < points.size() && points[next].timeMs <= close) j = static_cast<long>(next++);
    // The age limit is strict. With step 60 and tolerance 61, a point at 0 serves the candle
    // closing at 60 (age 60) but not the one closing at 120.
    if (j >= 0 && close - points[static_cast<std::size_t>(j)].timeMs < toleranceMs) {
      out[i] = points[static_cast<std::size_t>(j)].value;
    }
  }
  return out;
}

Series mergeSeries(std::span<const double> first, std::span<const double> second) {
  Series out(first.begin(), first.end());
  for (std::size_t i = 0; i < out.size(); ++i) {
    // `second` may be shorter than `first`; indices past its end stay without a value.
    if (!hasValue(out[i])) out[i] = i < second.size() ? second[i] : kNone;
  }
  return out;
}

MarketHistorySeries marketHistorySeries(const nlohmann::json* answer, std::string_view pairKey,
                                        std::span<const std::int64_t> openTimes,
                                        std::int64_t step) {
  const auto n = openTimes.size();
  MarketHistorySeries h;
  for (auto* s : {&h.accountsRatio, &h.basisRate, &h.topAccountsRatio, &h.topPositionsRatio,
                  &h.largeBuy, &h.largeSell, &h.largeCount, &h.liquidationCount,
                  &h.longLiquidations, &h.shortLiquidations}) {
    // Sized before the early return below, so callers can index every series by candle even when
    // the answer is refused.
    s->assign(n, kNone);
  }
  if (step < 1 || !answerCounts(answer, pairKey)) return h;
  const auto& coverage = memberOr(*answer, "coverage");
  const auto trades = coveredCandles(memberOr(coverage, "trades"), openTimes, step);
  const auto liquidations = coveredCandles(memberOr(coverage, "liquidations"), openTimes, step);
  // Covered candles must start at 0 before the rows are added, because NaN plus a number stays
  // NaN. This is also what separates "nothing happened" (0) from "not recorded" (NaN).
  for (std::size_t i = 0; i < n; ++i) {
    if (trades[i]) h.largeBuy[i] = h.largeSell[i] = h.largeCount[i] = 0;
    if (liquidations[i]) h.liquidationCount[i] = h.longLiquidations[i] = h.shortLiquidations[i] = 0;
  }
  const auto& flows = memberOr(*answer, kFlowRowsKey);
  if (flows.is_array() && n > 0) {
    for (const auto& row : flows) {
      if (!row.is_object()) continue;
      // Several rows may fall into one candle and are summed: two rows with large_sell 3 and 4
      // leave largeSell at -7.
      const auto at = candleOf(openTimes, step, wholeOf(memberOr(row, "time_ms")));
      if (at < 0) continue;
      const auto c = static_cast<std::size_t>(at);
      if (trades[c]) {
        h.largeBuy[c] += numberOrZero(row, "large_buy");
        h.largeSell[c] -= numberOrZero(row, "large_sell");
        h.largeCount[c] += numberOrZero(row, "large_count");
        if (const auto& t = memberOr(row, "large_threshold"); t.is_number()) {
          // A single value for the whole series: the last row in the answer's order that lands in
          // a covered candle wins.
          h.largeThreshold = t.get<double>();
        }
      }
      if (liquidations[c]) {
        h.longLiquidations[c] -= numberOrZero(row, "liq_long");
        h.shortLiquidations[c] += numberOrZero(row, "liq_short");
        h.liquidationCount[c] += numberOrZero(row, "liq_count");
      }
    }
  }
  // One pass over the ratio rows for all four series.
  static constexpr const char* kRatioKeys[] = {"ls_accounts", "ls_top_accounts", "ls_top_positions",
                                               "basis_rate"};
  std::vector<StatPoint> points[4];
  if (const auto& ratios = memberOr(*answer, kRatioRowsKey); ratios.is_array()) {
    for (auto& p : points) p.reserve(ratios.size());
    for (const auto& row : ratios) {
      if (!row.is_object()) continue;
      const auto t = wholeOf(memberOr(row, "time_ms"));
      for (int k = 0; k < 4; ++k) {
        const auto at = row.find(kRatioKeys[k]);
        if (at != row.end() && at->is_number()) points[k].push_back({t, at->get<double>()});
      }
    }
  }
  // The extra millisecond makes the strict age test include the limit itself. For 5-minute candles
  // the tolerance is 3,600,001, so a point exactly one hour before the close still counts; for
  // 4-hour candles a point at the open does.
  const auto tolerance = std::max<std::int64_t>(step, 3'600'000) + 1;
  // Must stay in the order of kRatioKeys, since index k links key, points and target series.
  Series* fields[] = {&h.accountsRatio, &h.topAccountsRatio, &h.topPositionsRatio, &h.basisRate};
  for (int k = 0; k < 4; ++k) {
    // Sorted input skips the sort; otherwise equal times keep their order, so the later row wins
    // in alignToCandles.
    if (!std::ranges::is_sorted(points[k], {}, &StatPoint::timeMs)) {
      std::ranges::stable_sort(points[k], {}, &StatPoint::timeMs);
    }
    *fields[k] = alignToCandles(openTimes, step, points[k], tolerance);
  }
  return h;
}

PriceDerivativesSeries priceDerivativesSeries(const nlohmann::json* answer,
                                              std::string_view pairKey,
                                              std::span<const std::int64_t> openTimes,
                                              std::int64_t step) {
  PriceDerivativesSeries d{Series(openTimes.size(), kNone), Series(openTimes.size(), kNone)};
  if (step <= 0 || !answerCounts(answer, pairKey)) return d;
  // No extra millisecond here: with candles of 5 minutes or more, a point exactly at the open is
  // already too old, so only points after the open and up to the close count.
  d.openInterest =
      alignToCandles(openTimes, step, pointsOf(memberOr(*answer, "open_interest"), "value"),
                     std::max<std::int64_t>(step, 300'000));
  // A settlement is carried forward over the following candles until it is 24 hours old at their
  // close. The rate is a fraction, so 0.0001 becomes 0.01 percent below.
  d.fundingPercent =
      alignToCandles(openTimes, step, pointsOf(memberOr(*answer, "funding"), "rate"), 86'400'000);
  for (auto& v : d.fundingPercent) v *= 100;
  return d;
}

MarketStatsSeries marketStatsSeries(const DerivativesData* derivatives, std::string_view pairKey,
                                    std::string_view timeframe,
                                    std::span<const std::int64_t> openTimes, std::int64_t step,
                                    const MarketHistorySeries& history) {
  MarketStatsSeries s;
  // Statistics loaded for another pair or timeframe are ignored altogether, and the market history
  // fills all four series alone.
  if (!derivatives || timeframe.empty() || derivatives->forKey != pairKey) {
    s.accountsRatio = history.accountsRatio;
    s.basisPercent = history.basisRate;
    for (auto& v : s.basisPercent) v *= 100;
    s.topAccountsRatio = history.topAccountsRatio;
    s.topPositionsRatio = history.topPositionsRatio;
    return s;
  }
  const std::int64_t periodMs = std::int64_t{market_data::parseTimeframeMinutes(
                                    market_data::binanceStatisticsPeriod(timeframe))} *
                                60'000;
  // Uses the longer of candle and statistics period, so one point can fill several short candles.
  // With 1-minute candles and a 5-minute period the tolerance is 300,001 ms.
  const auto tolerance = std::max(step, periodMs) + 1;
  const auto align = [&](const market_data::StatSeries* points) {
    return points ? alignToCandles(openTimes, step, *points, tolerance)
                  : Series(openTimes.size(), kNone);
  };
  const auto* basis = derivatives->basis ? &*derivatives->basis : nullptr;
  // Both sources hold the basis as a fraction, so they are merged first and scaled once: 0.0005
  // becomes 0.05 percent.
  s.basisPercent = mergeSeries(align(basis), history.basisRate);
  for (auto& v : s.basisPercent) v *= 100;
  const auto* r = derivatives->ratios ? &*derivatives->ratios : nullptr;
  s.accountsRatio = mergeSeries(align(r ? &r->accounts : nullptr), history.accountsRatio);
  s.topAccountsRatio = mergeSeries(align(r ? &r->topAccounts : nullptr), history.topAccountsRatio);
  s.topPositionsRatio =
      mergeSeries(align(r ? &r->topPositions : nullptr), history.topPositionsRatio);
  return s;
}

namespace {

// Calls f(candle index, row) for each candle whose open time has a row; both are ascending.
template <typename F>
void forEachCandleRow(const market_data::TakerRows& rows, std::span<const std::int64_t> openTimes,
                      F&& f) {
  // `j` never goes back, so rows out of order would be missed. When rows share an open time, the
  // first one is used.
  std::size_t j = 0;
  for (std::size_t i = 0; i < openTimes.size(); ++i) {
    while (j < rows.size() && rows[j].openTimeMs < openTimes[i]) ++j;
    if (j >= rows.size() || rows[j].openTimeMs != openTimes[i]) continue;
    f(i, rows[j]);
  }
}

}  // namespace

TradeCountSeries tradeCountSeries(const market_data::TakerRows* rows, bool rowsArePair,
                                  std::span<const std::int64_t> openTimes) {
  const auto n = openTimes.size();
  TradeCountSeries s{Series(n, kNone), Series(n, kNone), Series(n, kNone), Series(n, kNone)};
  if (!rows || !rowsArePair) return s;
  forEachCandleRow(*rows, openTimes, [&s](std::size_t i, const market_data::TakerVolumeRow& r) {
    // A row without trades leaves all four series empty at this candle.
    if (r.tradeCount <= 0) return;
    s.count[i] = static_cast<double>(r.tradeCount);
    // Skipped at zero volume to avoid 0 / 0. With buy 6, sell 4 and 50 trades the share is 0.6 and
    // the buy side gets 50, while the sell side stays NaN, so exactly one side holds the count.
    if (r.takerBuy + r.takerSell > 0) s.buyShare[i] = r.takerBuy / (r.takerBuy + r.takerSell);
    (r.takerBuy >= r.takerSell ? s.buySideCount : s.sellSideCount)[i] = s.count[i];
  });
  return s;
}

// Unlike tradeCountSeries, a row with zero volume gives 0 here; NaN means that no row matched.
TakerVolumeSeries takerVolumeSeries(const market_data::TakerRows* rows, bool rowsArePair,
                                    std::span<const std::int64_t> openTimes) {
  const auto n = openTimes.size();
  TakerVolumeSeries s{Series(n, kNone), Series(n, kNone)};
  if (!rows || !rowsArePair) return s;
  forEachCandleRow(*rows, openTimes, [&s](std::size_t i, const market_data::TakerVolumeRow& r) {
    s.buy[i] = r.takerBuy;
    s.sell[i] = r.takerSell;
  });
  return s;
}

market_data::TakerRows mergeTakerRows(const market_data::TakerRows& spot,
                                      const market_data::TakerRows& futures) {
  // The map yields ascending, unique open times, which forEachCandleRow relies on. A time present
  // in only one list is kept with that list's volumes.
  std::map<std::int64_t, market_data::TakerVolumeRow> merged;
  for (const auto* list : {&spot, &futures}) {
    for (const auto& r : *list) {
      auto& m = merged[r.openTimeMs];
      m.openTimeMs = r.openTimeMs;
      m.takerBuy += r.takerBuy;
      m.takerSell += r.takerSell;
      // Assigned, not added, so spot trades never enter the count; a time found only in spot keeps
      // the row's default count.
      if (list == &futures) m.tradeCount = r.tradeCount;
    }
  }
  market_data::TakerRows out;
  out.reserve(merged.size());
  for (auto& [t, r] : merged) out.push_back(r);
  return out;
}

double visibleAbsMax(std::span<const double> series, int first, int last) {
  double m = 0;
  // `last` is inclusive. Clamping both ends lets callers pass a visible range that reaches past
  // the candles; an empty series gives end = -1 and no pass.
  const int end = std::min(last, static_cast<int>(series.size()) - 1);
  for (int i = std::max(first, 0); i <= end; ++i) {
    if (hasValue(series[static_cast<std::size_t>(i)])) {
      m = std::max(m, std::fabs(series[static_cast<std::size_t>(i)]));
    }
  }
  return m;
}

std::pair<double, double> symmetricVisibleRange(std::span<const double> series, int first,
                                                int last) {
  // The floor keeps the range from collapsing to zero height when nothing is visible. A largest
  // value of 50 gives (-58, 58).
  const double m = std::max(visibleAbsMax(series, first, last) * 1.16, 0.01);
  return {-m, m};
}

std::pair<double, double> visibleValueRange(std::span<const std::span<const double>> series,
                                            int first, int last) {
  double lo = std::numeric_limits<double>::infinity();
  double hi = -lo;
  for (const auto s : series) {
    const int end = std::min(last, static_cast<int>(s.size()) - 1);
    for (int i = std::max(first, 0); i <= end; ++i) {
      const double v = s[static_cast<std::size_t>(i)];
      if (!hasValue(v)) continue;
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
  }
  // Still inverted (infinity, -infinity) when no value was seen.
  if (!(lo <= hi)) return {0, 100};
  const double span = hi - lo;
  // Values from 10 to 60 are padded by 4 to (6, 64). A flat series at 500 gets 5, giving (495,
  // 505), and one at 20 gets the minimum of 1, giving (19, 21).
  const double pad = span > 0 ? span * 0.08 : std::max(std::fabs(hi) * 0.01, 1.0);
  return {lo - pad, hi + pad};
}

std::string fixed(double value, int decimals) { return values::fixedText(value, decimals); }

std::string signedFixed(double value, int decimals) {
  return values::signedFixedText(value, decimals, values::ZeroSign::Plus);
}

std::string formatPercentAxisLabel(double value) {
  const double a = std::fabs(value);
  // Written as a negated comparison so that NaN also yields "0%".
  if (!(a >= 0.0000001)) return "0%";
  // Smaller values get more decimals before trimming: 1.5 gives "1.5%", 0.25 gives "0.25%" and
  // 0.01234 gives "0.0123%".
  const int decimals = a >= 1 ? 2 : a >= 0.1 ? 3 : 4;
  return trimZeros(fixed(value, decimals)) + "%";
}

std::string formatCompactNumber(double value) {
  if (!std::isfinite(value)) return "-";
  // The unit is chosen by size and the sign is kept: -1,234,567 gives "-1.23M".
  const double a = std::fabs(value);
  if (a >= 1e9) return fixed(value / 1e9, 2) + "B";
  if (a >= 1e6) return fixed(value / 1e6, 2) + "M";
  if (a >= 1e3) return fixed(value / 1e3, 2) + "K";
  return values::formatQuantity(value);
}

std::string formatCountdown(std::chrono::milliseconds duration) {
  const auto hours = std::chrono::duration_cast<std::chrono::hours>(duration).count();
  const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(duration).count() % 60;
  // Parts are cut, not rounded, so 45 min 59 s shows "45m". A negative duration, for a time
  // already past, also ends up as "<1m".
  if (hours < 1) return minutes < 1 ? "<1m" : fmt::format("{}m", minutes);
  return fmt::format("{}h {}m", hours, minutes);
}

std::optional<std::chrono::sys_seconds> parseWallClockTime(std::optional<std::string_view> text) {
  if (!text) return std::nullopt;
  auto t = std::string(*text);
  const auto b = t.find_first_not_of(" \t\n\r");
  if (b == std::string::npos) return std::nullopt;
  t = t.substr(b, t.find_last_not_of(" \t\n\r") - b + 1);
  int fields[6] = {};
  const char separators[] = {'-', '-', 'T', ':', ':'};
  std::size_t at = 0;
  for (int f = 0; f < 6; ++f) {
    // Reads as many digits as there are, so "2024-1-5" works without zero padding; `at` then
    // stands on the separator.
    const auto [end, error] = std::from_chars(t.data() + at, t.data() + t.size(), fields[f]);
    if (error != std::errc()) return std::nullopt;
    at = static_cast<std::size_t>(end - t.data());
    if (f < 5) {
      if (at >= t.size()) return std::nullopt;
      const char c = t[at] == ' ' ? 'T' : t[at];
      if (c != separators[f]) return std::nullopt;
      ++at;
    }
  }
  // A fraction of a second or a closing "Z" may follow.
  if (at < t.size() && t[at] == '.') {
    ++at;
    while (at < t.size() && t[at] >= '0' && t[at] <= '9') ++at;
  }
  if (at < t.size() && t[at] == 'Z') ++at;
  // Any other tail, such as a "+02:00" offset, refuses the whole text instead of being dropped
  // silently. A fraction is skipped and does not reach the result.
  if (at != t.size()) return std::nullopt;
  using namespace std::chrono;
  const year_month_day date{year(fields[0]), month(static_cast<unsigned>(fields[1])),
                            day(static_cast<unsigned>(fields[2]))};
  // date.ok() catches days that do not exist, such as 30 February.
  if (!date.ok() || fields[3] > 23 || fields[4] > 59 || fields[5] > 59) return std::nullopt;
  return sys_days(date) + hours(fields[3]) + minutes(fields[4]) + seconds(fields[5]);
}

std::optional<std::string> candleCloseTimeText(std::optional<std::string_view> timestamp,
                                               std::chrono::milliseconds duration) {
  const auto start = parseWallClockTime(timestamp);
  if (!start) return std::nullopt;
  using namespace std::chrono;
  // Floors to whole seconds, then to days, so the calendar handles the carry: "2024-01-31
  // 23:00:00" plus one hour gives "2024-02-01 00:00:00".
  const auto t = floor<seconds>(*start + duration);
  const auto days = floor<std::chrono::days>(t);
  const year_month_day ymd{days};
  const hh_mm_ss hms{t - days};
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(ymd.year()),
                     static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                     hms.hours().count(), hms.minutes().count(), hms.seconds().count());
}

// Does not look at the answer's pair tag, and keeps the answer's order; fundingIntervalHours sorts
// its own copy.
std::vector<std::int64_t> fundingTimesOf(const nlohmann::json* answer) {
  std::vector<std::int64_t> times;
  if (!answer) return times;
  const auto& funding = memberOr(*answer, "funding");
  if (!funding.is_array()) return times;
  for (const auto& row : funding) {
    if (row.is_object() && memberOr(row, "time_ms").is_number())
      times.push_back(wholeOf(row["time_ms"]));
  }
  return times;
}

int fundingIntervalHours(std::vector<std::int64_t> times) {
  std::ranges::sort(times);
  if (times.size() < 2) return 8;
  std::vector<double> gaps;
  // Starts at 1 because each gap looks one time back. Ten times give i = 4 to 9, six gaps; six
  // times give five.
  for (std::size_t i = std::max<std::size_t>(1, times.size() >= 6 ? times.size() - 6 : 1);
       i < times.size(); ++i) {
    gaps.push_back(static_cast<double>(times[i] - times[i - 1]) / 3'600'000.0);
  }
  std::ranges::sort(gaps);
  // The median ignores a single odd gap, such as 16 hours after a missing settlement. For an even
  // count this is the upper of the two middle gaps.
  const double median = gaps[gaps.size() / 2];
  int best = 1;
  for (const int candidate : {1, 2, 4, 8}) {
    // Strictly less keeps the earlier candidate on a tie: for a median of 3, both 2 and 4 are 1
    // away and 2 stays.
    if (std::fabs(candidate - median) < std::fabs(best - median)) best = candidate;
  }
  return best;
}

std::optional<OiCondition> priceOiConditionAt(std::span<const double> closes,
                                              std::span<const double> oi, int i) {
  // Index 0 has no candle before it to compare with.
  if (i <= 0 || i >= static_cast<int>(oi.size()) || i >= static_cast<int>(closes.size())) {
    return std::nullopt;
  }
  const auto u = static_cast<std::size_t>(i);
  // An unchanged value has no direction, so there is no condition; the closes are treated alike.
  // Closes 100 to 101 with open interest 500 to 480 give PriceUpOiDown.
  if (!hasValue(oi[u - 1]) || !hasValue(oi[u]) || oi[u - 1] == oi[u]) return std::nullopt;
  if (closes[u - 1] == closes[u]) return std::nullopt;
  const bool priceUp = closes[u] > closes[u - 1];
  if (oi[u - 1] < oi[u]) return priceUp ? OiCondition::PriceUpOiUp : OiCondition::PriceDownOiUp;
  return priceUp ? OiCondition::PriceUpOiDown : OiCondition::PriceDownOiDown;
}

}  // namespace chart::market
