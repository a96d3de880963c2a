// Request overhead of the REST client against a loopback fake service, and a 5 MB JSON answer
// decoded off the main thread while a main-loop latency probe runs. Targets: at most 0.3 ms
// median client overhead per request beyond the server's own time; no main-loop gap above 16 ms
// from the request to the answer's freeing, new connection or not, and a latency of at most 1.3
// times the bare parse.

#include <benchmark/benchmark.h>
#include <glib.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/rest/api_client.h"
#include "core/rest/server_base_url.h"
#include "platform/json_worker.h"
#include "support/fakes/fake_service.h"
#include "support/fakes/test_network.h"
#include "support/main_loop.h"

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

double millisecondsSince(Clock::time_point begin) {
  return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
}

// Records the longest gap between runs of a 1 ms main-loop timeout while it is installed.
class GapProbe {
 public:
  GapProbe() : last_(Clock::now()) { source_ = g_timeout_add(1, &GapProbe::tick, this); }
  ~GapProbe() { g_source_remove(source_); }
  double worstMs() const { return std::max(worst_, millisecondsSince(last_)); }

 private:
  static gboolean tick(gpointer data) {
    auto* self = static_cast<GapProbe*>(data);
    self->worst_ = std::max(self->worst_, millisecondsSince(self->last_));
    self->last_ = Clock::now();
    return G_SOURCE_CONTINUE;
  }
  Clock::time_point last_;
  double worst_ = 0;
  guint source_ = 0;
};

// A 5 MB answer through the whole request path with its JSON decoded off the main thread, and
// then handed back to be freed as a loader does once it has read it. Measured from the request
// to the end of that hand-back: the worst main-loop gap (a 1 ms timeout's longest wait) and the
// latency against a bare parse of the same text. "cold" makes a new connection for every call
// (TLS handshake, first request of a client); "warm" reuses one.
void BM_LargeDecode(benchmark::State& state, bool cold) {
  auto service = startService();
  if (!service) {
    state.SkipWithError("cannot start the loopback service");
    return;
  }
  const auto text = bigAnswer();
  service->route("GET", "/big", support::FakeService::Response::json(200, text));
  auto warmHttp = platform::HttpClient::create();
  if (!cold) {
    core::ApiClient warm(warmHttp);
    std::optional<platform::Result<nlohmann::json>> answer;
    auto call = warm.call({.path = "/big", .decodeOffMainThread = true},
                          [&](auto r) { answer = std::move(r); });
    while (!answer) g_main_context_iteration(nullptr, TRUE);
    if (*answer) platform::releaseOffMainThread(std::move(**answer));
  }
  std::vector<double> parses, latencies;
  double worstGapMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The bare parse, on a thread of its own so that its tree never touches the main thread's
    // heap (freeing it there would bill the main loop for it later).
    std::thread([&] {
      const auto parseBegin = Clock::now();
      const auto parsed = platform::parseJson(text);
      parses.push_back(millisecondsSince(parseBegin));
    }).join();

    core::ApiClient client(cold ? platform::HttpClient::create() : warmHttp);
    std::optional<platform::Result<nlohmann::json>> answer;
    state.ResumeTiming();
    const auto begin = Clock::now();
    double worst = 0;
    {
      GapProbe probe;
      auto call = client.call({.path = "/big", .decodeOffMainThread = true},
                              [&](auto r) { answer = std::move(r); });
      while (!answer) g_main_context_iteration(nullptr, TRUE);
      if (!*answer) {
        state.SkipWithError(answer->error().message.c_str());
        return;
      }
      platform::releaseOffMainThread(std::move(**answer));
      answer.reset();
      latencies.push_back(millisecondsSince(begin));
      worst = probe.worstMs();
    }
    state.PauseTiming();
    worstGapMs = std::max(worstGapMs, worst);
    support::pumpFor(std::chrono::milliseconds(50));  // the worker's freeing ends before the next
    state.ResumeTiming();
  }
  auto median = [](std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
  };
  state.counters["worst_gap_ms"] = worstGapMs;
  state.counters["bare_parse_ms"] = median(parses);
  state.counters["latency_to_parse"] = median(latencies) / median(parses);
}
BENCHMARK_CAPTURE(BM_LargeDecode, cold, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LargeDecode, warm, false)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
