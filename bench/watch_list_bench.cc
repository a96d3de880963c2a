// The watch panel's hot path. BM_WatchListRefresh: one coalesced refresh of 200 coins (sorted
// by change, every row's price and change formatted and compared with what is drawn), as a frame
// runs it after a burst of quotes; target at most 2 ms. BM_WatchListBusyShare: the real panel in
// a window fed 200 quotes a second for two seconds; its counter busy_share is the process's CPU
// time over the wall time (target under 0.05, a twentieth of a core). It needs a display.

#include <benchmark/benchmark.h>
#include <gtkmm.h>
#include <sys/resource.h>

#include <fmt/format.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/captured_hub.h"
#include "chart/ui/watch_list_panel.h"
#include "chart/watch/watch_list.h"
#include "market_data/streams/live_price_stream_hub.h"
#include "platform/clock.h"
#include "support/fakes/market_frames.h"
#include "support/screens/widgets.h"

namespace {

constexpr int kCoins = 200;

std::vector<std::string> coins() {
  std::vector<std::string> out;
  for (int i = 0; i < kCoins; ++i) out.push_back(fmt::format("C{}/USDT", i));
  return out;
}

void BM_WatchListRefresh(benchmark::State& state) {
  const auto list = coins();
  std::map<std::string, market_data::TickerQuote> quotes;
  for (int i = 0; i < kCoins; ++i)
    quotes[market_data::LivePriceStreamHub::hubSymbol(list[static_cast<size_t>(i)])] = {
        100.0 + i * 0.37, 100, 200, 50, 123456};
  const chart::WatchQuotes source{
      [&quotes](size_t, const std::string& s) -> std::optional<market_data::TickerQuote> {
        const auto it = quotes.find(market_data::LivePriceStreamHub::hubSymbol(s));
        if (it == quotes.end()) return std::nullopt;
        return it->second;
      },
      [](size_t, const std::string&) { return false; }};
  const chart::WatchListSort sort{chart::WatchListSortKey::change, true};
  auto shown = chart::watchListRows(list, sort, source, "C0/USDT", "Unavailable");
  int tick = 0;
  for (auto _ : state) {
    // Every coin moved since the last frame.
    ++tick;
    for (auto& [symbol, quote] : quotes) quote.last += (tick % 2 ? 0.01 : -0.01);
    auto rows = chart::watchListRows(list, sort, source, "C0/USDT", "Unavailable");
    int changed = 0;
    for (size_t i = 0; i < rows.size(); ++i) changed += rows[i] == shown[i] ? 0 : 1;
    shown = std::move(rows);
    benchmark::DoNotOptimize(changed);
  }
}
BENCHMARK(BM_WatchListRefresh)->Unit(benchmark::kMicrosecond);

double processCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void BM_WatchListBusyShare(benchmark::State& state) {
  if (!support::ensureGtk()) {
    state.SkipWithError("no display");
    return;
  }
  Gtk::Main::init_gtkmm_internals();
  bench::CapturedHub captured;
  auto& hub = captured.hub;
  auto& deliver = captured.deliver;
  auto& lifecycle = captured.lifecycle;
  market_data::DepthStreamManager depth({.makeStream = {}, .lifecycle = &lifecycle});
  market_data::AggTradeStreamManager trades({.makeFeed = {}, .lifecycle = &lifecycle});
  chart::ui::WatchListSources sources;
  sources.hub = hub;
  sources.depth = &depth;
  sources.trades = &trades;
  sources.clock = platform::glibClock();  // the panel on real time, the hub on the manual one
  Gtk::Window window;
  window.set_default_size(280, 1000);
  // No chart coin: no depth or trade stream, only the prices.
  auto* panel = Gtk::make_managed<chart::ui::WatchListPanel>(
      chart::ui::WatchListSettings{coins(), std::nullopt, {}, {}, {}}, texts::Language::English,
      sources);
  panel->toggleWatchListSort(chart::WatchListSortKey::change);
  window.add(*panel);
  window.show_all();
  auto context = Glib::MainContext::get_default();
  const auto settle = [&](std::chrono::milliseconds span) {
    const auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) context->iteration(false), g_usleep(500);
  };
  settle(std::chrono::milliseconds(300));
  if (!deliver) {
    state.SkipWithError("the hub opened no stream");
    return;
  }
  for (auto _ : state) {
    int sent = 0;
    const int refreshes = panel->watchRefreshes();
    const double cpu = processCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    auto feed = Glib::signal_timeout().connect(
        [&] {
          deliver(support::miniTickerFrame(fmt::format("C{}USDT", sent % kCoins),
                                           100 + (sent % 37) * 0.5, 100));
          return ++sent < 400;
        },
        5);
    while (sent < 400) context->iteration(true);
    settle(std::chrono::milliseconds(50));
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["busy_share"] = (processCpuSeconds() - cpu) / wall;
    state.counters["quotes_per_s"] = sent / wall;
    state.counters["refreshes_per_s"] = (panel->watchRefreshes() - refreshes) / wall;
  }
}
BENCHMARK(BM_WatchListBusyShare)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
