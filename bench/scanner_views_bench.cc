// One redraw's plain values of the Scanner Intelligence views on a large answer: 5,000
// leaderboard rows split into the Summary's two sides with their row texts, 2,000 confluence
// rows grouped with a card's words each, and the funnel's symbol counts over 500 coins.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/scanner/views/confluence_groups.h"
#include "analytics/scanner/views/funnel_tiles.h"
#include "analytics/scanner/views/leader_summary.h"

namespace {

using nlohmann::json;

// Builds one synthetic answer on first use and measures the three views' value-making over it
// together. The answer lives in a function static, and the benchmark works on lists of pointers
// into it, so no row is copied. Each iteration runs the leader sides, the confluence groups and
// the funnel counts in turn and adds up text and count sizes, which keeps every result in use.
const json& bigAnswer() {
  static const json answer = [] {
    json leaderboard = json::array(), confluence = json::array(), bySymbol = json::object();
    // The two directions follow different cycles, so they can disagree: row 3 is BEARISH with a
    // latest BULLISH, row 7 the reverse. The lower-case "bullish" also puts both spellings into
    // the input.
    for (int i = 0; i < 5000; ++i)
      leaderboard.push_back({{"symbol", "COIN" + std::to_string(i) + "USDT"},
                             {"direction", i % 3 == 0 ? "BEARISH" : "bullish"},
                             {"latest_direction", i % 7 == 0 ? "BEARISH" : "BULLISH"},
                             {"confidence", 40.0 + i % 60},
                             {"stability", 55.5},
                             {"direction_changes", i % 4},
                             {"last_observed_at", "2027-01-01T10:00:00Z"},
                             {"confirmed_count", i % 9}});
    const char* timeframes[] = {"15m", "1h", "4h", "1d"};
    // Four neighbouring rows share a coin and differ in timeframe: rows 4 to 7 are COIN1USDT at
    // 15m, 1h, 4h and 1d. That gives 500 coins, each with two BULLISH and two BEARISH rows.
    for (int i = 0; i < 2000; ++i)
      confluence.push_back({{"symbol", "COIN" + std::to_string(i / 4) + "USDT"},
                            {"timeframe", timeframes[i % 4]},
                            {"direction", i % 2 ? "BULLISH" : "BEARISH"},
                            {"confidence", 61.5},
                            {"early_warning", "2"},
                            {"breakout", 1}});
    // One count is a number and the other a string, and the number is 0 for every third coin.
    for (int i = 0; i < 500; ++i)
      bySymbol["COIN" + std::to_string(i) + "USDT"] = {{"confirmed_long_count", i % 3},
                                                       {"failed_short_count", "1"}};
    return json{{"summary_top_limit", 25},
                {"leaderboard", leaderboard},
                {"confluence", confluence},
                {"funnel_by_symbol", bySymbol}};
  }();
  return answer;
}

// The pointers lead into list, so it must outlive the result and must not grow or shrink
// meanwhile. The static answer meets both.
std::vector<const json*> rowsOf(const json& list) {
  std::vector<const json*> rows;
  for (const auto& row : list) rows.push_back(&row);
  return rows;
}

void BM_ScannerViewRows(benchmark::State& state) {
  const auto& answer = bigAnswer();
  // On a const json, operator[] needs the key to be present; it can't add a missing one. A key
  // renamed in bigAnswer must be renamed here too.
  const auto leaders = rowsOf(answer["leaderboard"]);
  const auto confluence = rowsOf(answer["confluence"]);
  for (auto _ : state) {
    std::size_t texts = 0;
    const int limit = scanner::leaderSideLimit(answer);
    // Both sides are picked from the same full list of 5,000 leaders, so that list is handed over
    // twice per iteration.
    for (const char* side : {"BULLISH", "BEARISH"})
      for (const auto* row : scanner::leaderSideRows(leaders, side, limit))
        texts +=
            scanner::leaderRowView(*row, std::string("1h"), texts::Language::English).events.size();
    for (const auto& group : scanner::confluenceGroups(confluence, "ALL", std::nullopt))
      for (const auto* row : group.rows)
        texts += scanner::confluenceCardView(*row, texts::Language::English).counts.size();
    // The count is taken anew for each stage, so this part grows with the number of stages as well
    // as with the coins.
    for (const auto& stage : scanner::funnelStages())
      texts += static_cast<std::size_t>(scanner::countFunnelSymbols(answer, "ALL", stage.code));
    benchmark::DoNotOptimize(texts);
  }
}
BENCHMARK(BM_ScannerViewRows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
