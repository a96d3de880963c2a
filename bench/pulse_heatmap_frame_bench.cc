// The Market Pulse heat map of 250 coins at 10 timeframes (4 MACD profiles each, their details
// as JSON text). BM_PulseHeatmapFrame: the card's heat-map model made into the painted view,
// built and laid out at 1,280 × 800, goal at most 30 ms. BM_PulseHeatmapRepaint: one frame of
// it drawn again, goal at most 6 ms. Both need a display.

#include <benchmark/benchmark.h>
#include <gtkmm.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "analytics/confirmation/pulse/pulse_heatmap_model.h"
#include "analytics/confirmation/ui/pulse/pulse_heatmap_canvas.h"
#include "analytics/confirmation/ui/pulse/pulse_heatmap_view.h"
#include "support/screens/widgets.h"

namespace {

using nlohmann::json;
using namespace confirmation;

// Makes one heat-map answer and one model from it, both kept for the life of the program, and uses
// them for two measurements. The first builds a new scrolled canvas per iteration, lays it out and
// then tears it down with the timer stopped. The second builds the canvas once and times only
// drawing the window onto an image. Both take their window from benchWindow() and must return at
// once when it gives none.
constexpr int kCoins = 250;
constexpr int kWidth = 1280;
constexpr int kHeight = 800;

const json& answer() {
  static const json kAnswer = [] {
    const char* timeframes[] = {"5m", "15m", "30m", "1h", "2h", "4h", "6h", "8h", "12h", "1d"};
    const char* alignments[] = {"BULLISH_ALIGNED", "BEARISH_ALIGNED", "NEUTRAL", "MIXED",
                                "CONFLICT"};
    const char* profiles[] = {"fast", "medium", "slow", "swing"};
    json readings = json::array();
    for (int coin = 0; coin < kCoins; ++coin)
      for (int t = 0; t < 10; ++t) {
        // Runs from 0 to 2,499, one value per coin and timeframe. As there are ten timeframes,
        // seed % 5 and seed % 2 depend on the timeframe alone, so alignment and direction repeat
        // from coin to coin, while the remainders by 7 and 11 move the stale marks around. Seed 7,
        // for example, has stale details within a complete reading.
        const int seed = coin * 10 + t;
        json details = json::array();
        for (int p = 0; p < 4; ++p)
          details.push_back({{"macd_profile", profiles[p]},
                             {"source_status", seed % 7 == 0 ? "STALE" : "COMPLETE"},
                             {"direction", (seed + p) % 2 ? "BULLISH" : "BEARISH"},
                             {"histogram", 0.01 * (seed % 50) - 0.2},
                             {"histogram_delta", 0.003 * (p + 1)}});
        // The bullish and bearish counts always add up to the four profiles. The details are
        // stored as a string, so reading them takes a second parse.
        readings.push_back({{"symbol", "COIN" + std::to_string(coin) + "/USDT"},
                            {"timeframe", timeframes[t]},
                            {"source_status", seed % 11 == 0 ? "STALE" : "COMPLETE"},
                            {"alignment", alignments[seed % 5]},
                            {"alignment_score", 40 + seed % 60},
                            {"confidence_score", 50 + seed % 40},
                            {"macd_direction", seed % 2 ? "BULLISH" : "BEARISH"},
                            {"bullish_profiles", seed % 5},
                            {"bearish_profiles", 4 - seed % 5},
                            {"technical_status", "ALIGNED"},
                            {"technical_direction", "BULLISH"},
                            {"kdj_tag", "GOLDEN_CROSS"},
                            {"bbi_tag", "ABOVE_BBI"},
                            {"scanner_signal_timestamp", "2025-03-04T05:06:07Z"},
                            {"scanner_age_minutes", seed % 90},
                            {"macd_signal_timestamp", "2025-03-04T05:16:07Z"},
                            {"macd_age_minutes", seed % 60},
                            {"profile_details", details.dump()}});
      }
    return json{{"combined_heatmap", readings},
                {"macd_profiles", {"fast", "medium", "slow", "swing"}},
                {"timeframes", timeframes},
                {"last_updated", "2025-03-04T05:20:00Z"}};
  }();
  return kAnswer;
}

const PulseHeatmapModel& model() {
  // Built on the first call from the static answer, whose address stays valid until exit.
  static const PulseHeatmapModel kModel =
      buildPulseHeatmapModel(&answer(), "ALL", "ALL", texts::Language::English);
  return kModel;
}

void settle() {
  // Runs at most 50 pending iterations without blocking. The frame benchmark uses it to clear
  // events left by removed widgets, the repaint one to finish the first layout.
  for (int i = 0; i < 50 && Gtk::Main::events_pending(); ++i) Gtk::Main::iteration(false);
}

// The window of 1,280 × 800 both benchmarks draw in; none without a display.
std::unique_ptr<Gtk::OffscreenWindow> benchWindow(benchmark::State& state) {
  // Marks the run as skipped as well as returning null, so the caller has only to leave.
  if (!support::ensureGtk()) {
    state.SkipWithError("no display");
    return nullptr;
  }
  Gtk::Main::init_gtkmm_internals();
  auto window = std::make_unique<Gtk::OffscreenWindow>();
  window->set_size_request(kWidth, kHeight);
  return window;
}

// Handlers that do nothing, so the canvas has callable targets without any navigation behind them.
ui::PulseHeatmapTaps taps() {
  ui::PulseHeatmapTaps out;
  out.selectCoin = [](const std::string&) {};
  out.openInMyChart = [](const std::string&) {};
  return out;
}

void BM_PulseHeatmapFrame(benchmark::State& state) {
  auto window = benchWindow(state);
  if (!window) return;
  window->show();
  // The model has its own benchmark (BM_PulseHeatmapModel); this one starts from it.
  const auto& heatmap = model();
  std::size_t items = 0;
  for (auto _ : state) {
    auto scroll = std::make_unique<Gtk::ScrolledWindow>();
    scroll->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
    // Managed, so the canvas belongs to the scrolled window once added and is destroyed with it.
    // The pointer must not be used after scroll.reset().
    auto* canvas = Gtk::make_managed<ui::PulseHeatmapCanvas>();
    canvas->setModel(ui::pulseCanvasModel(heatmap, {}, taps()));
    scroll->add(*canvas);
    window->add(*scroll);
    scroll->show_all();
    // Forces the layout now rather than waiting for the main loop, so it falls inside the timing
    // and the item count read next is current.
    window->check_resize();
    items = canvas->layout().items.size();
    // Teardown is untimed. The window holds a single child, so the old one has to be removed
    // before the next iteration can add another.
    state.PauseTiming();
    window->remove();
    scroll.reset();
    settle();
    state.ResumeTiming();
  }
  state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_PulseHeatmapFrame)->Unit(benchmark::kMillisecond);

void BM_PulseHeatmapRepaint(benchmark::State& state) {
  auto window = benchWindow(state);
  if (!window) return;
  // Declared after the window, so it is destroyed first, while its parent still exists.
  Gtk::ScrolledWindow scroll;
  scroll.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  auto* canvas = Gtk::make_managed<ui::PulseHeatmapCanvas>();
  canvas->setModel(ui::pulseCanvasModel(model(), {}, taps()));
  scroll.add(*canvas);
  window->add(scroll);
  window->show_all();
  // Layout has to be done before the loop; otherwise the first frame would include it, or draw a
  // widget with no size yet.
  settle();
  auto surface = Cairo::ImageSurface::create(Cairo::FORMAT_ARGB32, kWidth, kHeight);
  for (auto _ : state) {
    auto cr = Cairo::Context::create(surface);
    // Draws the whole window at once onto the image, without waiting for a frame from the display.
    // Each iteration has a new context over the same surface.
    gtk_widget_draw(GTK_WIDGET(window->gobj()), cr->cobj());
  }
  // Reports the height of the canvas's layout, which may be more than the 800 pixels of the
  // surface because the view scrolls.
  state.counters["surface_px"] = canvas->layout().height;
}
BENCHMARK(BM_PulseHeatmapRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
