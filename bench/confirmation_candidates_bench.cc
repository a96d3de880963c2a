// The Market Confirmation card's Candidates frame for an answer of 1,000 readings with 8
// evidence items each. BM_ConfirmationCandidatesFrame: both summary sides grouped, the 1,000
// candidates filtered and listed in the card's collection in a 1,280 × 800 window and laid out;
// goal at most 50 ms. The list makes its rows as they scroll into view. Needs a display.
// BM_ConfirmationCandidatesGrouping: its share without widgets.

#include <benchmark/benchmark.h>
#include <gtkmm.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/confirmation/market_confirmation/confirmation_summary.h"
#include "analytics/confirmation/ui/market_confirmation/confirmation_candidate_row.h"
#include "analytics/confirmation/ui/market_confirmation/market_confirmation_card.h"
#include "cards/ui/widget_card_collection.h"
#include "common/card_layouts.h"
#include "platform/storage/preference_store.h"
#include "support/screens/widgets.h"
#include "support/temp_dir.h"

namespace {

using nlohmann::json;
using namespace confirmation;

// The index i alone decides every value, so each run measures the same rows. i / 5 and i % 5
// together give a coin its five timeframes: rows 0 to 4 are COIN0USDT from 5m to 1d, and row 5
// starts COIN1USDT.
std::vector<json> readings() {
  const char* directions[] = {"BULLISH", "BEARISH", "MIXED"};
  const char* statuses[] = {"CONFIRMED", "DEVELOPING", "WATCH", "CONFLICTED", "MIXED", "STALE"};
  const char* frames[] = {"5m", "15m", "1h", "4h", "1d"};
  std::vector<json> rows;
  for (int i = 0; i < kConfirmationRowLimit; ++i) {
    // The direction turns with i + e, so each row mixes all three: row 0 gets three BULLISH, three
    // BEARISH and two MIXED items.
    json evidence = json::array();
    for (int e = 0; e < 8; ++e)
      evidence.push_back(
          {{"source", e == 0 ? "macd_profile_confirm" : "source_" + std::to_string(e)},
           {"direction", directions[(i + e) % 3]},
           {"weight", 0.5 + e * 0.25}});
    // As 6 is a multiple of 3, status follows direction: BULLISH rows are CONFIRMED or CONFLICTED,
    // BEARISH ones DEVELOPING or MIXED, MIXED ones WATCH or STALE. Scores run 0, 37, 74, 11 and so
    // on, so the rows reach the sort out of score order. The minute stays within 10 to 59, which
    // keeps it at two digits.
    rows.push_back({{"symbol", "COIN" + std::to_string(i / 5) + "USDT"},
                    {"timeframe", frames[i % 5]},
                    {"direction", directions[i % 3]},
                    {"status", statuses[i % 6]},
                    {"confluence_score", (i * 37) % 100},
                    {"bullish_confirmations", i % 7},
                    {"bearish_confirmations", (i + 3) % 7},
                    {"opposing_confirmations", i % 3},
                    {"higher_timeframe_confirmations", i % 4},
                    {"price", 100.0 + i},
                    {"td_context", i % 2 ? "NONE" : "BUY_SETUP"},
                    {"source_latest_at", "2026-01-01T10:" + std::to_string(10 + i % 50) + ":00Z"},
                    {"evidence", evidence}});
  }
  return rows;
}

// Runs what GTK has queued without waiting for more; the cap of 50 turns ends it even if handlers
// keep queueing new work.
void settle() {
  for (int i = 0; i < 50 && Gtk::Main::events_pending(); ++i) Gtk::Main::iteration(false);
}

void BM_ConfirmationCandidatesFrame(benchmark::State& state) {
  if (!support::ensureGtk()) {
    state.SkipWithError("no display");
    return;
  }
  // gtkmm's wrapper types must be registered before the first gtkmm widget, the window below, is
  // made.
  Gtk::Main::init_gtkmm_internals();
  const auto rows = readConfirmationRows(readings());
  support::TempDir dir("confirmation-bench");
  // Destruction runs backwards from this order: layouts, which uses the store, goes first, then
  // the store, then the directory its file is in.
  auto store = platform::PreferenceStore::open(dir.path() / "p.sqlite3");
  common::CardLayouts layouts(*store);
  const common::ColorSet colors;
  Gtk::OffscreenWindow window;
  window.set_size_request(1280, 800);
  window.show();
  std::size_t made = 0;
  for (auto _ : state) {
    const auto bullish = buildConfirmationSummary(rows, "BULLISH", 10);
    const auto bearish = buildConfirmationSummary(rows, "BEARISH", 10);
    benchmark::DoNotOptimize(bullish);
    benchmark::DoNotOptimize(bearish);
    const auto listed =
        filteredConfirmationRows(rows, "ALL", "ALL", "ALL", MarketConfirmationSort::Strongest);
    cards::ui::WidgetCardCollection::Config config;
    config.cardKey = "market_confirmation";
    config.itemCount = listed.size();
    config.padding = 8;
    config.batch = ui::kCandidatesBatch;
    // The collection calls this for the rows it makes, so listed and colors, captured by
    // reference, must outlive list.
    config.item = [&listed, &colors](std::size_t index) {
      return ui::buildConfirmationRowSafely(*listed[index], texts::Language::English, colors,
                                            false);
    };
    auto list = std::make_unique<cards::ui::WidgetCardCollection>(layouts, std::move(config));
    window.add(*list);
    list->show_all();
    Gtk::Allocation allocation(0, 0, 1280, 800);
    // Allocating directly puts the layout inside the timed pass instead of leaving it to a later
    // turn of the main loop.
    list->size_allocate(allocation);
    made = list->builtItems();
    // Teardown is untimed: the list leaves the window before it is destroyed, and settle() handles
    // the events this queued so that they don't fall into the next pass.
    state.PauseTiming();
    window.remove();
    list.reset();
    settle();
    state.ResumeTiming();
  }
  state.counters["rows_made"] = static_cast<double>(made);
}
BENCHMARK(BM_ConfirmationCandidatesFrame)->Unit(benchmark::kMillisecond);

// The frame's share that needs no display: both sides grouped and the candidates filtered.
void BM_ConfirmationCandidatesGrouping(benchmark::State& state) {
  const auto rows = readConfirmationRows(readings());
  for (auto _ : state) {
    // The results are temporaries, so freeing them is part of the measured time.
    benchmark::DoNotOptimize(buildConfirmationSummary(rows, "BULLISH", 10));
    benchmark::DoNotOptimize(buildConfirmationSummary(rows, "BEARISH", 10));
    benchmark::DoNotOptimize(
        filteredConfirmationRows(rows, "ALL", "ALL", "ALL", MarketConfirmationSort::Strongest));
  }
}
BENCHMARK(BM_ConfirmationCandidatesGrouping)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
