/*
 * Builds a fixed JSON answer in memory from loop indexes alone, so every benchmark that includes
 * it works on identical data. Each call makes a new copy that the caller owns, which is costly
 * enough to keep out of a timed loop.
 */
#pragma once
// The Trend Tracker's answer the benchmarks share: 300 coins with 72-point score lines (about
// 2 MB as text), six statuses in turn, half of them Long.

#include <string>

#include <nlohmann/json.hpp>

namespace trend_bench {

inline nlohmann::json trackerAnswer() {
  using nlohmann::json;
  // The index is coin % 6, so the table must keep six entries. As 6 is even, a status stays with
  // one side: building is always SHORT, strong always LONG.
  static const char* const kStatuses[] = {"building",      "strong", "steady",
                                          "counter_trend", "fading", "flipped"};

  json rows = json::array();
  for (int coin = 0; coin < 300; ++coin) {
    // Values stay within -100 to 99: for coin 0, point 28 gives 96 and point 29 wraps to -97.
    // Minutes run from 10 to 59, always two digits, and start again at point 50.
    json series = json::array();
    for (int point = 0; point < 72; ++point)
      series.push_back(
          {{"value", (point * 7 + coin) % 200 - 100},
           {"timestamp", "2026-01-01T00:" + std::to_string(10 + point % 50) + ":00.000000+00:00"},
           {"price", 1.25 * coin + point * 0.01}});
    // The sign of value follows the side: coin 7 is LONG with 7, coin 8 SHORT with -8.
    rows.push_back({{"symbol", "C" + std::to_string(coin) + "USDT"},
                    {"side", coin % 2 ? "LONG" : "SHORT"},
                    {"value", coin % 2 ? coin % 100 : -(coin % 100)},
                    {"intraday_direction", coin % 2 ? "LONG" : "SHORT"},
                    {"status", kStatuses[coin % 6]},
                    {"lifecycle", "emerging"},
                    {"previous_lifecycle", "dormant"},
                    {"lifecycle_age_minutes", 12},
                    {"aligned", coin % 3 == 0},
                    {"strength_change", coin % 30 - 15},
                    {"trend", "UP"},
                    {"hold_minutes", 90},
                    {"trend_velocity", 4.5},
                    {"live_fresh", true},
                    {"confidence", 64},
                    {"confirmation_count", 3},
                    {"strongest_timeframe", "15m"},
                    {"detected_timeframe", "5m"},
                    {"higher_timeframe_side", "AGREE"},
                    {"trend_age_minutes", 40},
                    {"price_change_pct", 1.5},
                    {"series", std::move(series)},
                    {"peak", 90},
                    {"trough", -20},
                    {"flips", 2}});
  }
  // The rising and falling totals are literals that match the 150 odd and 150 even coins; a
  // different coin count needs them changed too.
  return {{"data", std::move(rows)},
          {"summary_top_limit", 10},
          {"rising", 150},
          {"falling", 150},
          {"last_updated", "2026-01-01T00:00:00Z"}};
}

}  // namespace trend_bench
