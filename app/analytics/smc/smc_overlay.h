#pragma once
// The smart-money overlay of a price chart: who may see it, how the loaded candle window becomes
// a request (once per window and clock minute, or forced), the one stored answer with the
// symbol and timeframe it was for, the setups read from it and how their times fall on the
// chart's bars. The chart keeps the state (`MyChartState::smcOverlay` and its fellows); this
// subsystem loads into it. Main-loop thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace chart {
class MyChartState;
}

namespace smc {

// One setup of an overlay answer. Times are ms since the epoch, prices real numbers; a value of
// the wrong type, one that does not parse, or one that is not finite is absent.
struct SmcOverlaySetup {
  std::optional<std::int64_t> signalTimeMs;
  std::optional<double> limit, stop, target;
  bool isLong = false;             // "LONG"; anything else is short
  std::string status = "PENDING";  // as sent, compared exactly
  std::optional<std::int64_t> exitTimeMs, expiresTimeMs;
  std::optional<double> exitPrice;
  std::optional<std::int64_t> breakSwingTimeMs;
  std::optional<double> breakLevel;
  std::optional<std::int64_t> sweepTimeMs;
  std::optional<double> sweepPrice;
  std::optional<std::int64_t> orderBlockTimeMs, gapTimeMs;
  std::optional<double> gapLow, gapHigh;
};

// A JSON number truncated; a text parsed as a whole decimal integer; else absent.
std::optional<std::int64_t> readSmcTime(const nlohmann::json& value);
// A JSON number; a text parsed as a real number; else absent.
std::optional<double> readSmcPrice(const nlohmann::json& value);
SmcOverlaySetup readSmcOverlaySetup(const nlohmann::json& object);

// An answer holds at most this many setups; the rest are left out.
inline constexpr std::size_t kMaxSmcSetups = 2000;
// The object entries of an answer's `setups` (not a list: none), read, in the server's order.
std::vector<SmcOverlaySetup> readSmcOverlaySetups(const nlohmann::json& answer);

// symbol "|" timeframe: the "_for" of a stored answer.
std::string smcOverlayFor(std::string_view symbol, std::string_view timeframe);
// symbol|timeframe|start|end|minute.
std::string smcOverlayKey(std::string_view symbol, std::string_view timeframe, std::int64_t startMs,
                          std::int64_t endMs, std::int64_t minute);

// The stored answer's setups while it belongs to this symbol and timeframe, else none.
std::span<const SmcOverlaySetup> smcSetupsForChart(const chart::MyChartState& chart,
                                                   std::string_view symbol,
                                                   std::string_view timeframe);
// Stores an answer for symbol and timeframe (with its "_for") and its setups read once.
void storeSmcOverlay(chart::MyChartState& chart, nlohmann::json answer, std::string_view symbol,
                     std::string_view timeframe);

// The bar of time t over ascending open times: the last candle opened at or before t; none for
// no t, no candles or a t before the first.
std::optional<int> barIndexAtTime(std::span<const std::int64_t> times,
                                  std::optional<std::int64_t> t);

// May start a load of the chart's window: nothing while the overlay is off, without symbol,
// timeframe or two candles, or when the key is the last one started (unless forced). While a
// load runs nothing starts; a forced load asked meanwhile runs when it ends. The load itself
// runs after the current frame.
void loadSmcOverlay(chart::MyChartState& chart, bool force = false);

}  // namespace smc
