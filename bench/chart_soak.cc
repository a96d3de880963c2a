// An hour of one live chart: the My Charts view (price panel with MA, EMA, BOLL and the liquidity
// overlay, RSI and MACD panels) in a realized 1920 x 1080 window, polling its candles every 3 s
// and reading a depth stream of 50 diffs a second from the loopback exchange. The exchange and
// the service run in a child process (this program again, with --serve), so what they record
// stays out of the chart's resident size, printed every minute; at the end the growth after
// minute 10. Needs a display; not run in CI:
//   xvfb-run -a chart_soak [minutes] [--speed N]   (default 60 minutes; VANTYR_SOAK_MINUTES too;
//                                                  --speed multiplies the depth stream's rate;
//                                                  VANTYR_SOAK_SHOT=file.png saves minute 1;
//                                                  VANTYR_SOAK_NO_TEARDOWN=1 ends without freeing)

#include <gtkmm.h>
#include <malloc.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/depth_messages.h"
#include "chart/model/my_chart_state.h"
#include "chart/ui/my_chart_view.h"
#include "common/places/time_zone_names.h"
#include "core/rest/server_base_url.h"
#include "core/session/session_state.h"
#include "market_data/book/depth_stream_manager.h"
#include "market_data/market_data_context.h"
#include "market_data/streams/app_lifecycle.h"
#include "platform/clock.h"
#include "support/desktop/child_process.h"
#include "support/fakes/fake_exchange.h"
#include "support/fakes/fake_service.h"
#include "support/fakes/test_network.h"
#include "support/main_loop.h"
#include "support/screens/widgets.h"

namespace {

using nlohmann::json;
using support::FakeService;

constexpr std::int64_t kMinuteMs = 60'000;
constexpr int kHistory = 1500;

// The resident size, and its anonymous part: the mapped files in the rest come and go as other
// programs press on memory.
struct Resident {
  long total = 0;
  long anonymous = 0;
};
Resident residentKiB() {
  std::ifstream status("/proc/self/status");
  Resident r;
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) r.total = std::atol(line.c_str() + 6);
    if (line.starts_with("RssAnon:")) r.anonymous = std::atol(line.c_str() + 8);
  }
  return r;
}

// What the heap holds in use (less noisy than the resident size, which follows the allocator's
// trimming).
long heapInUseKiB() {
  const auto info = mallinfo2();
  return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
}

std::int64_t nowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// A deterministic walk around 60,000 by minute, so the service's rows and the exchange's polls
// agree on every candle; the current minute's close moves with the seconds.
double closeAt(std::int64_t openMs, std::int64_t atMs) {
  const double minute = static_cast<double>(openMs / kMinuteMs);
  const double within = std::min(1.0, static_cast<double>(atMs - openMs) / kMinuteMs);
  return 60000 + 40 * std::sin(minute / 37.0) + 15 * std::sin(minute / 5.0 + within);
}

// --serve: the loopback service and exchange until the parent ends it.
int serve(double speed) {
  if (!support::installTestNetwork()) return 1;
  auto service = FakeService::start();
  auto exchange = support::FakeExchange::start();
  if (!service || !exchange) return 1;
  (*service)->route("GET", "/dashboard/price-candles", [](const FakeService::Request&) {
    const std::int64_t now = nowMs();
    const std::int64_t last = now / kMinuteMs * kMinuteMs;
    json rows = json::array();
    for (int i = kHistory - 1; i >= 0; --i) {
      const std::int64_t open = last - i * kMinuteMs;
      const double close = closeAt(open, i == 0 ? now : open + kMinuteMs);
      const double previous = closeAt(open - kMinuteMs, open);
      rows.push_back({{"open_time_ms", open},
                      {"timestamp", ""},
                      {"open", previous},
                      {"high", std::max(previous, close) + 6},
                      {"low", std::min(previous, close) - 6},
                      {"close", close},
                      {"volume", 10 + (open / kMinuteMs) % 17}});
    }
    return FakeService::Response::json(200, json{{"symbol", "BTC/USDT"},
                                                 {"timeframe", "1m"},
                                                 {"data", rows},
                                                 {"available_symbols", {"BTC/USDT"}},
                                                 {"available_timeframes", {"1m", "15m", "1h"}},
                                                 {"has_more_history", false},
                                                 {"liquidity_heatmap", true}}
                                                .dump());
  });
  (*service)->route("GET", "/dashboard/liquidity-history",
                    FakeService::Response::json(200, R"({"samples":[]})"));
  // The live poll: the last `limit` minutes, the current one still moving.
  (*exchange)->rest().route("GET", "/fapi/v1/klines", [](const FakeService::Request& r) {
    const auto asked = r.query.find("limit");
    const int limit =
        asked == r.query.end() ? 2 : std::clamp(std::atoi(asked->second.c_str()), 1, 1500);
    const std::int64_t now = nowMs();
    const std::int64_t last = now / kMinuteMs * kMinuteMs;
    json rows = json::array();
    for (int i = limit - 1; i >= 0; --i) {
      const std::int64_t open = last - i * kMinuteMs;
      const double close = closeAt(open, i == 0 ? now : open + kMinuteMs);
      const double previous = closeAt(open - kMinuteMs, open);
      rows.push_back({open, std::to_string(previous), std::to_string(std::max(previous, close) + 6),
                      std::to_string(std::min(previous, close) - 6), std::to_string(close), "12",
                      open + kMinuteMs - 1, "0", 1, "0", "0", "0"});
    }
    return FakeService::Response::json(200, rows.dump());
  });
  auto& ex = **exchange;
  const std::vector<std::string> paths = {"/public/ws/btcusdt@depth@100ms",
                                          "/public/ws/btcusdt@depth@500ms"};
  for (const auto& path : paths) ex.addStream(path);
  std::atomic<std::int64_t> lastId = 1000;
  ex.rest().route("GET", "/fapi/v1/depth", [&](const FakeService::Request&) {
    return FakeService::Response::json(200, bench::depthSnapshotText(lastId - 1));
  });
  std::mt19937 random(7);
  const auto period = std::chrono::microseconds(static_cast<long>(20'000 / std::max(0.1, speed)));
  auto timer = platform::glibClock()->every(
      std::chrono::duration_cast<std::chrono::milliseconds>(
          std::max(period, std::chrono::microseconds(1000))),
      [&] {
        const std::int64_t previous = lastId;
        bool sent = false;
        for (const auto& path : paths) {
          if (ex.openConnections(path) == 0) continue;
          ex.sendFrame(path, bench::depthDiffText(random, previous + 1, previous + 3, previous));
          sent = true;
        }
        if (sent) lastId = previous + 3;
      });
  std::printf("%s %u\n", (*service)->baseUrl().c_str(), ex.rest().port());
  std::fflush(stdout);
  // The parent reads that one line: nothing else may fill the pipe and block this process.
  if (FILE* quiet = std::freopen("/dev/null", "w", stdout); !quiet) return 1;
  auto loop = Glib::MainLoop::create();
  loop->run();
  return 0;
}

struct Arguments {
  int minutes = 60;
  double speed = 1;
  bool serve = false;
};

Arguments parse(int argc, char** argv) {
  Arguments a;
  if (const char* env = std::getenv("VANTYR_SOAK_MINUTES")) a.minutes = std::max(1, std::atoi(env));
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--serve") == 0) {
      a.serve = true;
    } else if (std::strcmp(argv[i], "--speed") == 0 && i + 1 < argc) {
      a.speed = std::atof(argv[++i]);
    } else {
      a.minutes = std::max(1, std::atoi(argv[i]));
    }
  }
  return a;
}

}  // namespace

int main(int argc, char** argv) {
  const auto args = parse(argc, argv);
  if (args.serve) return serve(args.speed);

  int pipeFds[2];
  if (pipe(pipeFds) != 0) return 1;
  const pid_t server = support::spawnProcess(
      {"/proc/self/exe", "--serve", "--speed", std::to_string(args.speed)},
      {"LD_PRELOAD="},  // a heap profiler started on the chart follows the chart only
      pipeFds[1]);
  close(pipeFds[1]);
  if (server < 0) return 1;
  char line[256] = {};
  FILE* fromServer = fdopen(pipeFds[0], "r");
  if (!fromServer || !std::fgets(line, sizeof line, fromServer)) {
    support::stopProcess(server);
    return 1;
  }
  char serviceBase[200] = {};
  unsigned port = 0;
  if (std::sscanf(line, "%199s %u", serviceBase, &port) != 2) {
    support::stopProcess(server);
    return 1;
  }
  const std::string exchangePort = std::to_string(port);
  const auto exchangeUrl = [&](const std::string& host) {
    return "https://" + host + ":" + exchangePort;
  };
  const std::string streamUrl = "wss://fstream.binance.com:" + exchangePort;

  if (!support::installTestNetwork() || !support::ensureGtk() || !common::loadTimeZoneDatabase()) {
    support::stopProcess(server);
    return 1;
  }
  Gtk::Main::init_gtkmm_internals();
  core::setTrustedServerAddresses({serviceBase});
  if (!core::setServerBaseUrl(serviceBase)) {
    support::stopProcess(server);
    return 1;
  }
  core::SessionState session;
  session.update([](auto& f) {
    f.token = "token-1";
    f.timeZone = "UTC";
  });
  const auto clock = platform::glibClock();
  const auto context = market_data::MarketDataContext::make(
      clock, {.binanceFutures = exchangeUrl("fapi.binance.com"),
              .okx = exchangeUrl("www.okx.com"),
              .bybit = exchangeUrl("api.bybit.com"),
              .binanceSpot = exchangeUrl("fapi.binance.com")});
  market_data::AppLifecycleEvents lifecycle;
  market_data::DepthStreamManager depthStreams(
      {.makeStream =
           [&](const std::string& symbol) {
             market_data::OrderBookDepthStream::Options o;
             o.client.restBase = exchangeUrl("fapi.binance.com");
             o.client.webSocketBase = streamUrl;
             return market_data::OrderBookDepthStream::create(symbol, std::move(o));
           },
       .lifecycle = &lifecycle});

  chart::MyChartState::Services services;
  services.session = &session;
  services.clock = clock;
  services.api = core::ApiClient(platform::HttpClient::create(clock));
  services.priceCandles = std::make_shared<chart::PriceCandlesRequests>(clock);
  services.marketData = [&] { return context; };
  services.depthStreams = &depthStreams;
  auto state = chart::MyChartState::create(std::move(services));
  state->candles().chartSymbol = "BTC/USDT";
  state->candles().chartTimeframe = "1m";
  using indicators::ChartIndicatorId;
  state->indicators().enabledIndicators = {ChartIndicatorId::Ma,   ChartIndicatorId::Ema,
                                           ChartIndicatorId::Boll, ChartIndicatorId::Rsi,
                                           ChartIndicatorId::Macd, ChartIndicatorId::Liquidity};

  auto window = std::make_unique<Gtk::Window>();
  window->set_default_size(1920, 1080);
  auto* view = Gtk::make_managed<chart::ui::MyChartView>(state, texts::Language::English,
                                                         chart::ui::ChartForm::Section);
  window->add(*view);
  window->show_all();
  state->start();

  std::printf("minute,rss_kib,rss_anon_kib,heap_kib,candles,depth_stream,live_poll_busy,paused\n");
  Resident atTen, last;
  long heapAtTen = 0, heap = 0;
  for (int minute = 0; minute <= args.minutes; ++minute) {
    if (minute > 0) support::pumpFor(std::chrono::minutes(1));
    last = residentKiB();
    heap = heapInUseKiB();
    if (minute == std::min(10, args.minutes)) {
      atTen = last;
      heapAtTen = heap;
    }
    if (minute == 1 && std::getenv("VANTYR_SOAK_SHOT"))
      support::saveWidgetPng(GTK_WIDGET(window->gobj()), std::getenv("VANTYR_SOAK_SHOT"));
    std::printf(
        "%d,%ld,%ld,%ld,%d,%d,%d,%d\n", minute, last.total, last.anonymous, heap,
        state->candleCount(),
        state->liquidity().depthStream ? static_cast<int>(state->liquidity().depthStream->status())
                                       : -1,
        state->candles().liveUpdateBusy ? 1 : 0, state->candles().exchangePauseUntil ? 1 : 0);
    std::fflush(stdout);
  }
  std::printf("growth after minute %d: %.2f MB resident (%.2f MB anonymous), %.2f MB heap in use\n",
              std::min(10, args.minutes), static_cast<double>(last.total - atTen.total) / 1024.0,
              static_cast<double>(last.anonymous - atTen.anonymous) / 1024.0,
              static_cast<double>(heap - heapAtTen) / 1024.0);
  std::fflush(stdout);
  // Left as it stands, a heap profiler counts everything the chart still holds as not freed.
  if (std::getenv("VANTYR_SOAK_NO_TEARDOWN")) {
    support::stopProcess(server);
    std::_Exit(0);
  }
  window.reset();
  state->dispose();
  state.reset();
  support::stopProcess(server);
  return 0;
}
