/*
 * Fetches the setups for the candles on the chart, keeps them on the chart state and hands them to
 * the drawing code. loadSmcOverlay decides whether a request is due and schedules runLoad for
 * after the frame; the answer goes through storeSmcOverlay, and finishLoad then starts a waiting
 * forced load and announces the change. The chart's smcLoading flag allows one load at a time, so
 * each way a load ends while the chart lives has to clear it. The stored setups carry their symbol
 * and timeframe, and smcSetupsForChart returns them only for that pair.
 */
#include "analytics/smc/smc_overlay.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>

#include "analytics/smc/smc_requests.h"
#include "chart/model/my_chart_state.h"

namespace smc {
namespace {

using nlohmann::json;

// What the chart keeps of this subsystem beside the answer: its setups, read once.
struct ReadSetups {
  std::string forKey;
  std::vector<SmcOverlaySetup> setups;
};

const json& member(const json& object, std::string_view key) {
  // A shared null lets a missing key be returned by reference; a found value is a reference into
  // the object, which must stay alive.
  static const json kNull;
  const auto at = object.find(key);
  return at == object.end() ? kNull : *at;
}

std::string trimmed(std::string_view text) {
  // The cast is needed because isspace is undefined for negative char values, which UTF-8 bytes
  // can be.
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  return std::string(text);
}

std::int64_t nowMs(const chart::MyChartState& chart) {
  const auto now =
      chart.services().clock ? chart.services().clock->now() : std::chrono::system_clock::now();
  return std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
}

void runLoad(const std::weak_ptr<chart::MyChartState>& weak, std::string symbol,
             std::string timeframe, std::int64_t start, std::int64_t end);

// The load ended (answer or not): a forced load asked meanwhile goes now, then the rebuild.
void finishLoad(chart::MyChartState& chart, bool changed) {
  // Cleared before the forced load, which would otherwise find a load running and only set its
  // flag again. The exchange clears that flag first, so one request leads to one extra load.
  chart.smcLoading = false;
  if (std::exchange(chart.smcForceAfterLoad, false)) loadSmcOverlay(chart, true);
  if (changed) chart.notifyChanged();
}

void runLoad(const std::weak_ptr<chart::MyChartState>& weak, std::string symbol,
             std::string timeframe, std::int64_t start, std::int64_t end) {
  auto self = weak.lock();
  if (!self) return;
  // Both flags are reset because no answer will come to do it; a smcLoading left set would block
  // later loads.
  if (!self->mounted() || !self->hasSessionToken()) {
    self->smcLoading = false;
    self->smcForceAfterLoad = false;
    return;
  }
  const auto api = self->services().sessionApi();
  // Symbol and timeframe are captured by value, so the answer is filed under the pair it was asked
  // for even if the chart has moved on. The weak pointer lets the chart go away during the
  // request.
  self->holdSmcLoad(fetchSmcOverlay(*api, symbol, timeframe, start, end,
                                    [weak, symbol, timeframe](platform::Result<json> answer) {
                                      auto chart = weak.lock();
                                      if (!chart) return;
                                      if (!chart->mounted()) {
                                        chart->smcLoading = false;
                                        return;
                                      }
                                      // A failed request leaves the previous overlay in place and
                                      // announces nothing.
                                      if (answer)
                                        storeSmcOverlay(*chart, std::move(*answer), symbol,
                                                        timeframe);
                                      finishLoad(*chart, answer.has_value());
                                    }));
}

}  // namespace

std::optional<std::int64_t> readSmcTime(const json& value) {
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (value.is_number_unsigned()) {
    const auto u = value.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      return std::nullopt;
    return static_cast<std::int64_t>(u);
  }
  if (value.is_number_float()) {
    const double d = value.get<double>();
    // The bound lies just under the 64-bit limit of about 9.22e18, so the cast cannot overflow.
    // Fractions are cut: 1700.9 becomes 1700.
    if (!std::isfinite(d) || std::abs(d) >= 9.2e18) return std::nullopt;
    return static_cast<std::int64_t>(std::trunc(d));
  }
  if (value.is_null()) return std::nullopt;
  const std::string text = trimmed(smcTextForm(value));
  std::int64_t out = 0;
  const auto* first = text.data();
  const auto* last = text.data() + text.size();
  // from_chars does not accept a leading plus. The whole text must be used up, so " +15 " gives 15
  // while "12.5" gives nothing.
  if (first != last && *first == '+') ++first;
  const auto [at, ec] = std::from_chars(first, last, out);
  if (ec != std::errc() || at != last || first == last) return std::nullopt;
  return out;
}

std::optional<double> readSmcPrice(const json& value) {
  double out = 0;
  if (value.is_number()) {
    out = value.get<double>();
  } else if (value.is_null()) {
    return std::nullopt;
  } else {
    const std::string text = trimmed(smcTextForm(value));
    const auto* first = text.data();
    const auto* last = text.data() + text.size();
    if (first != last && *first == '+') ++first;
    const auto [at, ec] = std::from_chars(first, last, out);
    if (ec != std::errc() || at != last || first == last) return std::nullopt;
  }
  // Also catches texts such as "inf" and "nan", which from_chars reads as numbers.
  return std::isfinite(out) ? std::optional(out) : std::nullopt;
}

// Fields are read independently, and a bad one is left empty without dropping the setup;
// placeSmcSetup later decides whether enough is there to draw. Any direction other than exactly
// "LONG" counts as short.
SmcOverlaySetup readSmcOverlaySetup(const json& o) {
  SmcOverlaySetup s;
  s.signalTimeMs = readSmcTime(member(o, "signal_time_ms"));
  s.limit = readSmcPrice(member(o, "limit"));
  s.stop = readSmcPrice(member(o, "stop"));
  s.target = readSmcPrice(member(o, "target"));
  s.isLong = member(o, "direction") == "LONG";
  if (const auto& status = member(o, "status"); !status.is_null()) s.status = smcTextForm(status);
  s.exitTimeMs = readSmcTime(member(o, "exit_time_ms"));
  s.expiresTimeMs = readSmcTime(member(o, "expires_time_ms"));
  s.exitPrice = readSmcPrice(member(o, "exit_price"));
  s.breakSwingTimeMs = readSmcTime(member(o, "break_swing_time_ms"));
  s.breakLevel = readSmcPrice(member(o, "break_level"));
  s.sweepTimeMs = readSmcTime(member(o, "sweep_time_ms"));
  s.sweepPrice = readSmcPrice(member(o, "sweep_price"));
  s.orderBlockTimeMs = readSmcTime(member(o, "order_block_time_ms"));
  s.gapTimeMs = readSmcTime(member(o, "gap_time_ms"));
  s.gapLow = readSmcPrice(member(o, "gap_low"));
  s.gapHigh = readSmcPrice(member(o, "gap_high"));
  return s;
}

std::vector<SmcOverlaySetup> readSmcOverlaySetups(const json& answer) {
  std::vector<SmcOverlaySetup> out;
  if (!answer.is_object()) return out;
  const auto& list = member(answer, "setups");
  if (!list.is_array()) return out;
  for (const auto& entry : list) {
    // Entries that are not objects are skipped and do not count towards the limit.
    if (out.size() == kMaxSmcSetups) break;
    if (entry.is_object()) out.push_back(readSmcOverlaySetup(entry));
  }
  return out;
}

std::string smcOverlayFor(std::string_view symbol, std::string_view timeframe) {
  std::string out(symbol);
  out += '|';
  out += timeframe;
  return out;
}

// The minute makes the key change once a minute, so unchanged candles are asked for again then and
// not on every call.
std::string smcOverlayKey(std::string_view symbol, std::string_view timeframe, std::int64_t startMs,
                          std::int64_t endMs, std::int64_t minute) {
  return smcOverlayFor(symbol, timeframe) + "|" + std::to_string(startMs) + "|" +
         std::to_string(endMs) + "|" + std::to_string(minute);
}

std::span<const SmcOverlaySetup> smcSetupsForChart(const chart::MyChartState& chart,
                                                   std::string_view symbol,
                                                   std::string_view timeframe) {
  if (!chart.smcOverlay || !chart.smcOverlaySetups) return {};
  // The cast relies on storeSmcOverlay being what fills this pointer, with a ReadSetups. The
  // returned span points into it and must not be kept past the next store.
  const auto* read = static_cast<const ReadSetups*>(chart.smcOverlaySetups.get());
  if (read->forKey != smcOverlayFor(symbol, timeframe)) return {};
  return read->setups;
}

void storeSmcOverlay(chart::MyChartState& chart, json answer, std::string_view symbol,
                     std::string_view timeframe) {
  auto read = std::make_shared<ReadSetups>();
  read->forKey = smcOverlayFor(symbol, timeframe);
  // Read before the answer is moved away below. The "_for" mark lets smcBadgeLook make the same
  // symbol and timeframe check on the raw answer.
  read->setups = readSmcOverlaySetups(answer);
  if (answer.is_object()) answer["_for"] = read->forKey;
  chart.smcOverlay = std::move(answer);
  chart.smcOverlaySetups = std::move(read);
  ++chart.smcOverlayRevision;
}

// Finds the last candle opening at or before t; the times must ascend. With opens 0, 100 and 200,
// t = 150 gives bar 1 and t = 900 gives bar 2.
std::optional<int> barIndexAtTime(std::span<const std::int64_t> times,
                                  std::optional<std::int64_t> t) {
  if (!t || times.empty() || *t < times.front()) return std::nullopt;
  std::size_t low = 0, high = times.size() - 1;
  while (low < high) {
    // Rounding up matters: with low 1 and high 2, rounding down would give mid 1 again and low =
    // mid would loop forever.
    const std::size_t mid = (low + high + 1) / 2;
    if (*t < times[mid])
      high = mid - 1;
    else
      low = mid;
  }
  return static_cast<int>(low);
}

void loadSmcOverlay(chart::MyChartState& chart, bool force) {
  if (!chart.smcOverlayEnabled()) return;
  const auto& loaded = chart.candles().loadedAnswer;
  if (!loaded || !loaded->symbol || !loaded->timeframe || loaded->symbol->empty() ||
      loaded->timeframe->empty())
    return;
  const auto times = chart.model().store().openTimes();
  if (times.size() < 2) return;
  const std::int64_t step = times[times.size() - 1] - times[times.size() - 2];
  if (step <= 0) return;
  const std::int64_t start = times.front();
  // One step past the last open, so the range covers the newest candle whole: opens at 0 and
  // 900000 end at 1800000. This is why two candles are needed.
  const std::int64_t end = times.back() + step;
  const std::int64_t minute = nowMs(chart) / 60000;
  auto key = smcOverlayKey(*loaded->symbol, *loaded->timeframe, start, end, minute);
  if (!force && chart.smcRequestKey == key) return;
  if (chart.smcLoading) {
    // A saved rule is drawn as soon as the load in flight ends, not a minute later.
    if (force) chart.smcForceAfterLoad = true;
    // Returns before the key is stored, so a later call can still ask for this range.
    return;
  }
  // Set when the load is scheduled and kept if it fails: an unforced retry waits for a new minute
  // or range.
  chart.smcRequestKey = std::move(key);
  chart.smcLoading = true;
  chart.afterFrame([weak = chart.weak_from_this(), symbol = *loaded->symbol,
                    timeframe = *loaded->timeframe, start,
                    end] { runLoad(weak, symbol, timeframe, start, end); });
}

}  // namespace smc
