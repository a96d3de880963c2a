// The Market Forecast's Validation view for a page of 10 coins at three horizons, each with two
// walk-forward folds and forward and rolling evidence. BM_ForecastEvidenceRows: every row of
// the page's panels (texts, colours, accessibility labels), goal at most 3 ms.
// BM_ForecastValidationPage: the page's blocks built and laid out at 1,280 px, goal at most
// 100 ms. BM_ForecastScrollFrame: one frame of the page scrolled by 40 px, goal at most 8 ms.
// The last two need a display.

#include <benchmark/benchmark.h>
#include <gtkmm.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/forecast/coin_forecast_plan.h"
#include "analytics/forecast/ui/coin_forecast_block.h"
#include "support/screens/widgets.h"

namespace {

using nlohmann::json;
using namespace forecast;

// Builds one fixed page of forecast records and times three stages of showing it: planning the
// evidence rows, building and laying out the widgets, and drawing scrolled frames. The page is
// made once and read by all three benchmarks through pointers into its own vectors. For each coin
// it hands out a bundle of inputs, which goes either to the planner or to the block builder. The
// widget benchmarks need GTK running before they create a window; without a display they report an
// error and return before their loops.
constexpr int kCoins = 10;
constexpr std::int64_t kSource = 1'740'787'200'000;

json evidence(int seed) {
  return {{"brier", 0.60 + seed * 0.001},
          {"baseline_brier", 0.61},
          {"brier_skill", 0.012},
          {"return_mae_pct", 0.42},
          {"no_change_mae_pct", 0.44},
          {"mae_skill", 0.03},
          {"interval_coverage", 0.79},
          {"ood_fraction", 0.02},
          {"mean_interval_width_pct", 1.8},
          {"effective_test_n", 1200 + seed},
          {"n", 300 + seed},
          {"calibration_status", "MEASURED"},
          {"calibration_error", 0.031},
          {"max_class_calibration_error", 0.05},
          {"classwise_calibration_error", {{"UP", 0.02}, {"SIDEWAYS", 0.03}, {"DOWN", 0.04}}},
          {"calibration_n", 1100},
          {"calibration_missing_n", seed % 3},
          {"selected_basis", "context_boost"},
          {"computed_at_ms", kSource},
          {"source_start_ms", kSource - 86'400'000},
          {"target_end_ms", kSource},
          {"version_count", 2},
          {"evidence_failures", {{{"code", "FORWARD_SAMPLES"}, {"actual", 12}, {"minimum", 30}}}}};
}

// The vectors refer to each other by address: coins and answer point at elements of records. A
// copy would still point into the page it was copied from, so the one instance is built in place
// and passed by reference.
struct Page {
  std::vector<json> records;  // stable addresses once filled
  std::vector<std::pair<std::string, HorizonRecords>> coins;
  std::vector<const json*> answer;
  ForecastQuery query;
  ForecastTheme theme;
  common::TimeZoneLocation zone = common::TimeZoneLocation::utc();

  Page() {
    query.fullView = true;
    query.view = ForecastView::Validation;
    records.reserve(kCoins * 3);
    for (int coin = 0; coin < kCoins; ++coin)
      for (const int horizon : {30, 60, 240}) {
        const int seed = coin * 3 + horizon;
        json validation = evidence(seed);
        // Neither element is a pair that starts with a string, so the JSON library reads the
        // braces as an array of two folds rather than as an object.
        validation["walk_forward"] = {evidence(seed + 1), evidence(seed + 2)};
        validation["quality_checks"] = {
            {{"code", "HELDOUT_SAMPLES"}, {"status", "FAIL"}, {"actual", 212}, {"minimum", 300}},
            {{"code", "INTERVAL_COVERAGE"}, {"status", "PASS"}}};
        records.push_back({{"symbol", "COIN" + std::to_string(coin) + "USDT"},
                           {"horizon_minutes", horizon},
                           {"status", "SHADOW"},
                           {"model_quality", "PROMISING"},
                           {"model_version", "v2-" + std::to_string(seed)},
                           {"validation", validation},
                           {"forward_validation", evidence(seed + 3)},
                           {"forward_policy_validation", evidence(seed + 4)}});
      }
    // A second pass, because pointers into records are taken only after the last push_back: growth
    // beyond the reserved 30 would move the elements.
    for (int coin = 0; coin < kCoins; ++coin) {
      HorizonRecords horizons;
      for (int h = 0; h < 3; ++h) {
        // Depends on the fill order above, three records a coin with the horizons ascending: coin
        // 2 with h = 1 is record 7, its 60-minute one.
        const json* record = &records[static_cast<std::size_t>(coin * 3 + h)];
        horizons.emplace_back((*record)["horizon_minutes"].get<std::int64_t>(), record);
        answer.push_back(record);
      }
      coins.emplace_back("COIN" + std::to_string(coin) + "USDT", std::move(horizons));
    }
  }

  // The bundle holds addresses of the page's data and of the caller's theme, so both must outlive
  // it. records and allRecords are the same list here, as no horizon is left out.
  CoinForecastInputs inputs(std::size_t coin, const ForecastTheme& t) const {
    CoinForecastInputs in;
    in.query = &query;
    in.symbol = coins[coin].first;
    in.records = &coins[coin].second;
    in.allRecords = &coins[coin].second;
    in.context = {texts::Language::English, &t, &zone, "UTC"};
    in.answerRecords = &answer;
    return in;
  }
};

const Page& page() {
  static const Page kPage;
  return kPage;
}

void BM_ForecastEvidenceRows(benchmark::State& state) {
  const auto& p = page();
  std::size_t rows = 0;
  for (auto _ : state) {
    // Starts again in each iteration, so the counter gives the rows of one page, not a sum that
    // grows with the iteration count.
    rows = 0;
    for (std::size_t coin = 0; coin < p.coins.size(); ++coin) {
      auto plan = planCoinForecastBlock(p.inputs(coin, p.theme));
      for (const auto& item : plan.evidence)
        if (item.panel) rows += item.panel->table.rows.size();
      benchmark::DoNotOptimize(plan);
    }
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_ForecastEvidenceRows)->Unit(benchmark::kMillisecond);

void settle() {
  // Takes pending events without blocking and stops after 50, so a source that keeps queuing new
  // ones cannot hold the benchmark up for ever.
  for (int i = 0; i < 50 && Gtk::Main::events_pending(); ++i) Gtk::Main::iteration(false);
}

std::unique_ptr<Gtk::Box> buildPage(ui::ForecastViewMemory& memory) {
  const auto& p = page();
  auto list = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
  ui::BlockDrawing drawing;
  drawing.theme = p.theme;
  drawing.width = 1240;
  drawing.memory = &memory;
  for (std::size_t coin = 0; coin < p.coins.size(); ++coin)
    list->pack_start(*ui::buildCoinForecastBlock(p.inputs(coin, drawing.theme), drawing),
                     Gtk::PACK_SHRINK);
  return list;
}

void BM_ForecastValidationPage(benchmark::State& state) {
  if (!support::ensureGtk()) {
    state.SkipWithError("no display");
    return;
  }
  Gtk::Main::init_gtkmm_internals();
  Gtk::OffscreenWindow window;
  window.set_size_request(1280, -1);
  window.show();
  ui::ForecastViewMemory memory;
  for (auto _ : state) {
    auto list = buildPage(memory);
    window.add(*list);
    // GTK gives hidden widgets no size, so the tree is shown before it is measured.
    list->show_all();
    int width = 0;
    int height = 0;
    list->get_preferred_height_for_width(1280, height, width);
    Gtk::Allocation allocation(0, 0, 1280, height);
    list->size_allocate(allocation);
    // Removing the old page and draining its events stays outside the measured time, and leaves
    // the single-child window empty for the next page.
    state.PauseTiming();
    window.remove();
    list.reset();
    settle();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ForecastValidationPage)->Unit(benchmark::kMillisecond);

void BM_ForecastScrollFrame(benchmark::State& state) {
  if (!support::ensureGtk()) {
    state.SkipWithError("no display");
    return;
  }
  Gtk::Main::init_gtkmm_internals();
  Gtk::OffscreenWindow window;
  window.set_size_request(1280, 720);
  Gtk::ScrolledWindow scroll;
  scroll.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  ui::ForecastViewMemory memory;
  auto list = buildPage(memory);
  scroll.add(*list);
  window.add(scroll);
  window.show_all();
  settle();
  auto surface = Cairo::ImageSurface::create(Cairo::FORMAT_ARGB32, 1280, 720);
  auto adjustment = scroll.get_vadjustment();
  double value = 0;
  for (auto _ : state) {
    value += 40;
    // Wraps to the top once past the last position: a 2,000 px page in a 720 px view ends at
    // 1,280, so step 32 is still drawn there and step 33 returns to 0.
    if (value > adjustment->get_upper() - adjustment->get_page_size()) value = 0;
    adjustment->set_value(value);
    window.check_resize();  // the allocation of the frame, as the frame clock does it
    auto cr = Cairo::Context::create(surface);
    gtk_widget_draw(GTK_WIDGET(window.gobj()), cr->cobj());
  }
  state.counters["page_px"] = adjustment->get_upper();
}
BENCHMARK(BM_ForecastScrollFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
