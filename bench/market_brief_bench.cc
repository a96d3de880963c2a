// The Market Brief card drawn again after a change of the price-alert monitor, as the overview
// does on each one: 500 coin readings, 50 recent alerts and 50 since the last visit, 20 price
// alerts, in the two-column layout of a 1,280-pixel window, laid out before the next change.
// Goal: at most 10 ms a rebuild. Needs a display.

#include <benchmark/benchmark.h>
#include <gtkmm.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/confirmation/brief/brief_readings.h"
#include "analytics/confirmation/ui/brief/brief_card.h"
#include "support/screens/widgets.h"

namespace {

using namespace std::chrono;
using nlohmann::json;

// Times how long the card takes to update and settle after a price reaches the alert monitor. The
// view and the alerts are made once; the card is drawn in an offscreen window, checked for its
// wide layout, and then updated in the loop with only the monitor changed. The fixed time below
// stands in for the clock, so the ages of alerts and of the last visit are the same in every run.
const auto kNow = system_clock::time_point(sys_days{2025y / 3 / 4} + 10h);

dashboard::MarketBriefLoad::View briefView() {
  dashboard::MarketBriefLoad::View view;
  json readings = json::array();
  json heat = json::array();
  for (int i = 0; i < 500; ++i) {
    const auto symbol = "C" + std::to_string(i) + "/USDT";
    json sides = json::object();
    // Shifting by the source index gives a coin mixed sides: coin 0 is SHORT in source 0 and LONG
    // in sources 1 and 2.
    for (std::size_t k = 0; k < confirmation::kBriefSourceKeys.size(); ++k)
      sides[std::string(confirmation::kBriefSourceKeys[k])] = (i + k) % 3 == 0 ? "SHORT" : "LONG";
    readings.push_back({{"symbol", symbol}, {"sides", sides}});
    heat.push_back({{"symbol", symbol},
                    {"timeframe", "1h"},
                    {"scanner_trend", i % 3 == 0 ? "BEARISH" : "BULLISH"}});
  }
  view.coinStatus = json{{"data", readings}, {"computed_at", "2025-03-04 10:00"}};
  view.pulse = json{{"combined_heatmap", heat}, {"timeframes", {"15m", "1h", "4h"}}};
  // Minutes run from 10 to 59, which keeps them two digits wide and before kNow at 10:00. They
  // also fall after the last visit at 07:00, so the same list can serve as the alerts since then.
  for (int i = 0; i < 50; ++i)
    view.announcements.push_back({{"message", "Alert number " + std::to_string(i)},
                                  {"timestamp", "2025-03-04T09:" + std::to_string(10 + i % 50)}});
  view.alertsSinceLastVisit = view.announcements;
  view.lastVisit = kNow - 3h;
  view.price = dashboard::MarketBriefPrice{"BTC/USDT", 65000, 64000};
  return view;
}

std::vector<alerts::PriceAlertRecord> priceAlerts() {
  std::vector<alerts::PriceAlertRecord> out;
  for (int i = 0; i < 20; ++i) {
    alerts::PriceAlertRecord alert;
    alert.id = i + 1;
    alert.symbol = "C" + std::to_string(i) + "/USDT";
    alert.enabled = i % 2 == 0;
    alert.direction = i % 2 ? "UP" : "DOWN";
    alert.targetPrice = "1.5";
    // The first six alerts fired one to six minutes before kNow; the others have no trigger time.
    if (i < 6) alert.lastTriggeredAt = time_point_cast<microseconds>(kNow - minutes(i + 1));
    out.push_back(alert);
  }
  return out;
}

void settle() {
  // Stops after 50 iterations, so a source that is always ready cannot hold the benchmark here.
  // Passing false keeps an iteration from blocking.
  for (int i = 0; i < 50 && Gtk::Main::events_pending(); ++i) Gtk::Main::iteration(false);
}

void BM_MarketBriefRebuild(benchmark::State& state) {
  if (!support::ensureGtk()) {
    state.SkipWithError("no display");
    return;
  }
  Gtk::Main::init_gtkmm_internals();
  const texts::AppLocalizations texts(texts::Language::English);
  // Declared before the window, as the card's actions point to it: locals are destroyed in reverse
  // order, so the window goes first.
  alerts::PriceAlertMonitor monitor;
  monitor.setAlerts(priceAlerts());
  confirmation::ui::MarketBriefActions actions;
  actions.monitor = &monitor;
  // Returns an empty handle and never calls the completion, so no candles arrive during the run.
  actions.candles = [](const std::string&, const std::string&, confirmation::BriefCandleDone) {
    return std::shared_ptr<void>();
  };
  const auto view = briefView();
  Gtk::OffscreenWindow window;
  window.set_size_request(1280, 800);
  auto* card = Gtk::make_managed<confirmation::ui::MarketBriefCard>(
      texts, Gtk::make_managed<Gtk::Box>(), std::move(actions));
  window.add(*card);
  const auto draw = [&](bool viewChanged) {
    confirmation::ui::MarketBriefInputs inputs;
    inputs.view = &view;
    inputs.priceAlerts = monitor.alerts();
    inputs.now = kNow;
    inputs.viewChanged = viewChanged;
    card->update(inputs);
  };
  draw(true);
  window.show_all();
  settle();
  // The layout is known only after the window has been shown and settled. A narrow card would
  // measure different work, so the run is skipped.
  if (!card->wideBody()) {
    state.SkipWithError("not the two-column layout");
    return;
  }
  double price = 65000;
  for (auto _ : state) {
    // The price rises by one each time (65,001, then 65,002), so the monitor never receives the
    // same value twice.
    monitor.setLastPrice("BTC/USDT", price += 1);
    draw(false);
    // Settling inside the timed loop counts the pending layout work along with the update.
    settle();
  }
}
BENCHMARK(BM_MarketBriefRebuild)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
