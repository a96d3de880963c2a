// The chart header after one live merge, as every streamed candle brings about once a second:
// the new last candle and refresh time shown, 20 indicator chips pinned in the full one-row
// form. Target: at most 0.2 ms, and no control replaced (counter `replaced`, must be 0: a
// replaced control loses the keyboard focus and any pick it opened). It needs a display.

#include <benchmark/benchmark.h>
#include <gtkmm.h>

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "chart/header/indicator_orders.h"
#include "chart/model/my_chart_state.h"
#include "chart/ui/header/chart_header.h"
#include "support/screens/widgets.h"

namespace {

constexpr std::int64_t kHour = 3'600'000;
constexpr std::int64_t kStart = 1'709'251'200'000;

market_data::Candle candleAt(std::int64_t open, double close) {
  return {open, close - 20, close + 40, close - 60, close, 10};
}

void collect(GtkWidget* widget, std::set<GtkWidget*>& into) {
  into.insert(widget);
  if (GTK_IS_CONTAINER(widget))
    gtk_container_forall(
        GTK_CONTAINER(widget),
        [](GtkWidget* child, gpointer set) {
          collect(child, *static_cast<std::set<GtkWidget*>*>(set));
        },
        &into);
}

void BM_LiveHeaderUpdate(benchmark::State& state) {
  if (!support::ensureGtk()) {
    state.SkipWithError("no display");
    return;
  }
  Gtk::Main::init_gtkmm_internals();
  auto chart = chart::MyChartState::create({});
  chart->setScreen({1700, 900, 1.0});
  chart->setChartWidth(1700);
  chart::PriceCandlesAnswer answer;
  answer.symbol = "BTC/USDT";
  answer.timeframe = "1h";
  answer.availableSymbols = {"BTC/USDT", "ETH/USDT", "SOL/USDT"};
  answer.availableTimeframes = {"15m", "1h", "4h", "1d", "1w"};
  answer.lastUpdated = "2024-03-05 10:00:00";
  for (int i = 0; i < 500; ++i) answer.data.push_back(candleAt(kStart + i * kHour, 64000 + i));
  chart->applyCandleResponse(std::move(answer), std::nullopt);
  chart->candles().chartSymbol = "BTC/USDT";
  chart->candles().chartTimeframe = "1h";
  // 20 chips, the most a member can pin.
  std::vector<indicators::ChartIndicatorId> pins;
  for (auto id : chart::overlayIndicatorIds)
    if (pins.size() < 12) pins.push_back(id);
  for (auto id : chart::subPanelIndicatorIds)
    if (pins.size() < 20) pins.push_back(id);
  chart->indicators().shortcutSet = pins;
  chart->notifyChanged();

  Gtk::Window window;
  window.set_default_size(1700, 200);
  auto* header = Gtk::make_managed<chart::ui::ChartHeader>(chart, texts::Language::English,
                                                           chart::ui::ChartHeaderSeams{});
  header->setWidth(1700);
  window.add(*header);
  window.show_all();
  auto context = Glib::MainContext::get_default();
  const auto drain = [&] {
    while (context->pending()) context->iteration(false);
  };
  for (int i = 0; i < 20; ++i) drain(), g_usleep(2000);

  std::set<GtkWidget*> before;
  collect(GTK_WIDGET(header->gobj()), before);
  // Held, so that a replaced widget cannot come back at its address.
  for (auto* widget : before) g_object_ref(widget);
  const auto lastOpen = chart->model().store().openTimes().back();
  int second = 0;
  for (auto _ : state) {
    ++second;
    const auto row = candleAt(lastOpen, 64500 + second % 7);
    chart->applyLiveRows(std::span(&row, 1),
                         fmt::format("2024-03-05 10:{:02}:{:02}", second / 60 % 60, second % 60));
    drain();
  }
  std::set<GtkWidget*> after;
  collect(GTK_WIDGET(header->gobj()), after);
  state.counters["replaced"] = static_cast<double>(
      std::count_if(before.begin(), before.end(), [&](auto* w) { return !after.contains(w); }));
  state.counters["widgets"] = static_cast<double>(after.size());
  for (auto* widget : before) g_object_unref(widget);
}
BENCHMARK(BM_LiveHeaderUpdate)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
