// One redraw of the MACD Shadow Books card's rows: 300 books and 100 trades, every row's name
// made once with the answer, an activity filter, a search and a sort by Net R in the books view,
// and a status filter, a search and a sort by timeframe in the trades view (at most 2 ms for
// both). BM_ShadowRowsRead: the read of that answer's rows, once per answer on the worker.

#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "analytics/macd/shadow/shadow_rows.h"

namespace {

using nlohmann::json;

// Makes a synthetic answer of books and trades and measures two steps on it: reading it into rows,
// and picking the visible rows out of those. The visible benchmark reads the rows once before its
// loop and then asks for both views with separate states, so its time holds no reading. The read
// benchmark repeats only that first step.
json shadowPayload() {
  const char* presets[] = {"balanced_intraday", "time_to_market", "volatility_controlled",
                           "aggressive", "system_baseline"};
  const char* options[] = {"relaxed",     "btc_er0.3",  "short_vol1.5", "trail2atr",
                           "pullback0.5", "maxlate0.8", "daystop2",     "ctx"};
  json books = json::array();
  for (int i = 0; i < 300; ++i) {
    // Book 0 becomes balanced_intraday:slope_turn:relaxed:trail2atr:daystop2:v0. The options are
    // taken at i, i + 3 and i + 6 modulo 8, so a key never holds the same one twice.
    std::string key = std::string(presets[i % 5]) + (i % 2 ? ":cross" : ":slope_turn");
    for (int o = 0; o < 3; ++o) key += std::string(":") + options[(i + o * 3) % 8];
    // The parts before this repeat every 40 books, so the number is what keeps the keys unique.
    key += ":v" + std::to_string(i);
    // 240 of the 300 books are active; the 60 others all have the first preset, as both fields go
    // by i % 5. The counts run on separate cycles and don't add up: book 40 has 0 trades and 6
    // losses. net_r takes just 23 values, from -4 to 7, so a sort by it meets many ties.
    books.push_back({{"book_key", key},
                     {"preset_key", presets[i % 5]},
                     {"trigger", i % 2 ? "cross" : "slope_turn"},
                     {"scanner_mode", i % 3 ? "agree" : "not_opposed"},
                     {"direction_filter", i % 4 ? "" : "SHORT"},
                     {"min_volume_ratio", 1.5},
                     {"pullback_atr", 0.5},
                     {"trailing", i % 2 ? "live" : "2atr"},
                     {"min_market_er", 0.3},
                     {"day_stop_r", 2},
                     {"active", i % 5 != 0},
                     {"confirm_profile", "fast"},
                     {"trend_profile", "slow"},
                     {"trades", i % 40},
                     {"wins", i % 20},
                     {"losses", i % 17},
                     {"win_rate_pct", (i * 7) % 100},
                     {"net_r", (i % 23) * 0.5 - 4},
                     {"avg_r", (i % 11) * 0.1 - 0.4},
                     {"median_lateness_atr", 0.35},
                     {"id", i}});
  }
  const char* timeframes[] = {"15m", "1h", "4h", "1d"};
  json trades = json::array();
  // Trade i belongs to book i * 3, at most 297, so the list needs at least three books per trade.
  // 15 trades are open (0, 7, ... 98) and 85 closed.
  for (int i = 0; i < 100; ++i)
    trades.push_back({{"id", i},
                      {"book_key", books[i * 3]["book_key"]},
                      {"symbol", "C" + std::to_string(i % 40) + "USDT"},
                      {"timeframe", timeframes[i % 4]},
                      {"direction", i % 2 ? "LONG" : "SHORT"},
                      {"status", i % 7 ? "closed" : "open"},
                      {"entry_time", "2026-01-01T00:00:00Z"},
                      {"entry_price", 100 + i},
                      {"sl", 95 + i},
                      {"r_multiple", (i % 9) * 0.5 - 2},
                      {"exit_reason", "TP_HIT"}});
  return {{"books", books}, {"recent_trades", trades}};
}

void BM_ShadowRowsVisible(benchmark::State& state) {
  const json payload = shadowPayload();
  macd::ShadowBooksViewState books;
  books.activityFilter = "active";
  // No value in the payload contains this word, only the field name scanner_mode, so a match
  // depends on wording made for the row.
  books.searchQuery = "scanner";
  // Column 8 is Net R here, and column 1 below is the trades' timeframe. If the columns are
  // renumbered, these must follow or another sort is measured.
  books.bookSortColumn = 8;
  macd::ShadowBooksViewState trades;
  trades.showTrades = true;
  trades.statusFilter = "closed";
  // The query is lower case while the symbols end in USDT, so a match on the symbol relies on a
  // search that ignores case.
  trades.searchQuery = "usdt";
  trades.tradeSortColumn = 1;
  // payload stays alive and unchanged for as long as the rows are used.
  const auto rows = macd::readShadowAnswerRows(&payload);
  for (auto _ : state) {
    auto bookRows = macd::visibleShadowRows(rows, books, texts::Language::English);
    auto tradeRows = macd::visibleShadowRows(rows, trades, texts::Language::English);
    benchmark::DoNotOptimize(bookRows.data());
    benchmark::DoNotOptimize(tradeRows.data());
  }
}
BENCHMARK(BM_ShadowRowsVisible)->Unit(benchmark::kMicrosecond);

void BM_ShadowRowsRead(benchmark::State& state) {
  const json payload = shadowPayload();
  for (auto _ : state) {
    auto rows = macd::readShadowAnswerRows(&payload);
    benchmark::DoNotOptimize(rows.books.data());
  }
}
BENCHMARK(BM_ShadowRowsRead)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
