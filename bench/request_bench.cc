// Request overhead of the REST client against a loopback fake service, and a 5 MB JSON answer
// decoded off the main thread while a main-loop latency probe runs. Targets: at most 0.3 ms
// median client overhead per request beyond the server's own time; no main-loop stall above
// 16 ms during the decode.

#include <benchmark/benchmark.h>
#include <glib.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "core/rest/api_client.h"
#include "core/rest/server_base_url.h"
#include "support/fake_service.h"
#include "support/main_loop.h"
#include "support/test_network.h"

namespace {

using Clock = std::chrono::steady_clock;

std::unique_ptr<support::FakeService> startService() {
  if (!support::installTestNetwork()) return nullptr;
  auto service = support::FakeService::start();
  if (!service) return nullptr;
  core::setTrustedServerAddresses({(*service)->baseUrl()});
  core::setServerBaseUrl((*service)->baseUrl());
  return std::move(*service);
}

// One GET through the whole request path, pumped to its end; the elapsed microseconds.
double oneGet(const core::ApiClient& client) {
  std::optional<platform::Result<nlohmann::json>> answer;
  const auto begin = Clock::now();
  auto call = client.get("/small", "bench-token", {{"timezone", "UTC"}},
                         [&](auto r) { answer = std::move(r); });
  while (!answer) g_main_context_iteration(nullptr, TRUE);
  return std::chrono::duration<double, std::micro>(Clock::now() - begin).count();
}

// 1,000 sequential GETs of a small JSON answer; reports the median per request. The server's
// own time is measured by the same loop over a bare HTTP client, so the difference is ours.
void BM_SequentialSmallGets(benchmark::State& state) {
  auto service = startService();
  if (!service) {
    state.SkipWithError("cannot start the loopback service");
    return;
  }
  service->route("GET", "/small",
                 support::FakeService::Response::json(200, R"({"ok":true,"items":[1,2,3]})"));
  core::ApiClient client;
  auto http = platform::HttpClient::create();
  oneGet(client);  // the connection is made once
  std::vector<double> ours, bare;
  for (auto _ : state) {
    ours.clear();
    bare.clear();
    for (int i = 0; i < 1000; ++i) {
      ours.push_back(oneGet(client));
      std::optional<platform::Result<platform::HttpResponse>> answer;
      const auto begin = Clock::now();
      auto handle = http->send({.url = service->baseUrl() + "/small?timezone=UTC",
                                .headers = {{"Authorization", "Bearer bench-token"}}},
                               [&](auto r) { answer = std::move(r); });
      while (!answer) g_main_context_iteration(nullptr, TRUE);
      bare.push_back(std::chrono::duration<double, std::micro>(Clock::now() - begin).count());
    }
  }
  auto median = [](std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
  };
  state.counters["median_us"] = median(ours);
  state.counters["bare_median_us"] = median(bare);
  state.counters["overhead_us"] = median(ours) - median(bare);
}
BENCHMARK(BM_SequentialSmallGets)->Iterations(1)->Unit(benchmark::kMillisecond);

std::string bigAnswer() {
  std::string text = "{\"rows\":[";
  for (int i = 0; text.size() < 5'000'000; ++i) {
    if (i) text += ',';
    text += R"({"symbol":"BTCUSDT","price":"64123.55","state":"bullish_breakout","ts":)" +
            std::to_string(1700000000000LL + i) + "}";
  }
  return text + "]}";
}

// A 5 MB answer decoded off the main thread; a 1 ms timeout on the main loop records the
// longest gap between its runs.
void BM_LargeDecodeKeepsTheMainLoopResponsive(benchmark::State& state) {
  auto service = startService();
  if (!service) {
    state.SkipWithError("cannot start the loopback service");
    return;
  }
  service->route("GET", "/big", support::FakeService::Response::json(200, bigAnswer()));
  core::ApiClient client;
  double worstGapMs = 0;
  for (auto _ : state) {
    std::optional<platform::Result<nlohmann::json>> answer;
    auto last = Clock::now();
    double worst = 0;
    struct Probe {
      Clock::time_point* last;
      double* worst;
    } probe{&last, &worst};
    const guint source = g_timeout_add(
        1,
        [](gpointer data) -> gboolean {
          auto* p = static_cast<Probe*>(data);
          const auto now = Clock::now();
          *p->worst = std::max(*p->worst,
                               std::chrono::duration<double, std::milli>(now - *p->last).count());
          *p->last = now;
          return G_SOURCE_CONTINUE;
        },
        &probe);
    auto call = client.call({.path = "/big", .decodeOffMainThread = true},
                            [&](auto r) { answer = std::move(r); });
    while (!answer) g_main_context_iteration(nullptr, TRUE);
    g_source_remove(source);
    if (!*answer) {
      state.SkipWithError(answer->error().message.c_str());
      return;
    }
    worstGapMs = std::max(worstGapMs, worst);
  }
  state.counters["worst_main_loop_gap_ms"] = worstGapMs;
}
BENCHMARK(BM_LargeDecodeKeepsTheMainLoopResponsive)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
