// One page of a server table as the tables screen shows it: 50 strategy trade rows of 40
// columns, the columns filtered and put in display order, every cell formatted and set into the
// one table widget. The frame the toolkit then paints is drawn between pages but not counted:
// its cost is the toolkit's own and grows with the window, not with the page. Goal: at most
// 8 ms a page. Needs a display.

#include <benchmark/benchmark.h>
#include <gtkmm.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/trend/tables/table_columns.h"
#include "analytics/trend/ui/tables/table_grid.h"
#include "common/colors/chart_color_preferences.h"
#include "support/screens/widgets.h"

namespace {

using nlohmann::json;

std::vector<std::string> serverColumns() {
  std::vector<std::string> columns = {
      "id",          "symbol",       "direction",       "market_regime", "entry_price",
      "exit_price",  "pnl",          "status",          "reward",        "tp",
      "tp2",         "tp3",          "leverage",        "entry_type",    "planned_risk",
      "description", "lowest_price", "confidence_score"};
  for (int i = static_cast<int>(columns.size()); i < 41; ++i)
    columns.push_back("metric_" + std::to_string(i));
  return columns;
}

std::vector<json> rowsOf(const std::vector<std::string>& columns) {
  const char* regimes[] = {"RANGING", "TRENDING", "HIGH_VOLATILITY"};
  std::vector<json> rows;
  for (int r = 0; r < 50; ++r) {
    json row = json::object();
    for (const auto& c : columns) row[c] = 1000.125 + r;
    row["id"] = r + 1;
    row["symbol"] = "C" + std::to_string(r) + "/USDT";
    row["direction"] = r % 2 ? "LONG" : "SHORT";
    row["market_regime"] = regimes[r % 3];
    row["status"] = "OPEN";
    row["entry_type"] = "live_reversal";
    row["leverage"] = "10";
    row["description"] = "A trade of the strategy";
    rows.push_back(std::move(row));
  }
  return rows;
}

void settle() {
  for (int i = 0; i < 50 && Gtk::Main::events_pending(); ++i) Gtk::Main::iteration(false);
}

void BM_GenericTablePage(benchmark::State& state) {
  if (!support::ensureGtk()) {
    state.SkipWithError("no display");
    return;
  }
  Gtk::Main::init_gtkmm_internals();
  const texts::AppLocalizations texts(texts::Language::English);
  const auto columns = serverColumns();
  const auto rows = rowsOf(columns);
  const auto colors = common::currentColorSet();
  Gtk::OffscreenWindow window;
  window.set_size_request(1280, 800);
  auto* scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
  auto* grid =
      Gtk::make_managed<trend::ui::tables::TableGrid>(trend::ui::tables::TableGrid::Handlers{});
  scroller->add(*grid);
  window.add(*scroller);
  window.show_all();
  std::vector<std::string> shown;
  for (auto _ : state) {
    shown = trend::tables::visibleTableColumns("strategy_trades", columns, false, false);
    grid->show(texts, {.table = "strategy_trades",
                       .columns = &shown,
                       .rows = &rows,
                       .sortBy = "id",
                       .colors = &colors});
    state.PauseTiming();
    settle();
    state.ResumeTiming();
  }
  if (shown.size() != 40 || grid->rowCount() != 50) state.SkipWithError("not 50 × 40");
}
BENCHMARK(BM_GenericTablePage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
