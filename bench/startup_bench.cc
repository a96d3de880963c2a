// Process start to first painted frame of the bundled program (BM_FirstFrame), side by side with
// a minimal gtkmm window that shows one label (BM_FirstFrame_MinimalWindow). BM_FirstFrame starts
// the two alternately, so that both see the same machine, and reports the ratio of their medians
// as ratio_to_minimal_window. A start is timed from the spawn to the line the program prints on
// standard error at its first frame (VANTYR_STARTUP_REPORT=exit), after which it ends; that line
// also gives the processor time spent by then (processor_ms, minimal_window_processor_ms), which
// is what the ratio follows on a loaded machine. BM_IdleMemory compares the two programs'
// resident sets 10 s after their first frames. The
// program talks to the build's own server address, which a test machine does not reach, so the
// start-up sequence takes its offline path; it uses whatever session bus the caller has (none
// makes D-Bus start one for each program). BM_FirstFrame_LoopbackService is the start against a
// loopback service that answers, on a session bus of the run's own. Run under a display, e.g.
//   xvfb-run -a build-rel/bench/startup_bench

#include <benchmark/benchmark.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#ifdef VANTYR_E2E_PRELOAD
#include <nlohmann/json.hpp>

#include "core/server/region_registry.h"
#include "platform/storage/preference_store.h"
#include "support/desktop/private_session_bus.h"
#include "support/fakes/fake_service.h"
#endif

namespace {

// The home of every start of a benchmark: its first start is a new user's, the later ones are a
// returning user's (preferences and the first frame's fonts on disk), as most starts are.
class BenchHome {
 public:
  BenchHome() {
    char pattern[] = "/tmp/startup-bench-home-XXXXXX";
    if (const char* made = mkdtemp(pattern)) path_ = made;
  }
  ~BenchHome() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }
  std::string dataDir() const { return path_ + "/.local/share"; }

 private:
  std::string path_;
};

const BenchHome& benchHome() {
  static const BenchHome home;
  return home;
}

using Environment = std::vector<std::pair<std::string, std::string>>;

// One start of `program` in `home` with `extra` in its environment: the milliseconds from spawn
// to its report line, or a negative number when it reported none; `processor` takes the
// processor time the program reports it had spent by then. Called with the timer paused; with
// `timed`, that span (and only that) is timed in `state`.
double startOnce(const std::string& program, benchmark::State& state, bool timed,
                 const BenchHome& bench = benchHome(), const Environment& extra = {},
                 double* processor = nullptr) {
  const char* home = bench.path().c_str();
  int fds[2];
  if (!*home || pipe(fds) != 0) return -1;
  if (timed) state.ResumeTiming();
  const auto begin = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], STDERR_FILENO);
    close(fds[0]);
    setenv("VANTYR_STARTUP_REPORT", "exit", 1);
    setenv("HOME", home, 1);
    setenv("XDG_DATA_HOME", bench.dataDir().c_str(), 1);
    for (const auto& [name, value] : extra) setenv(name.c_str(), value.c_str(), 1);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  FILE* err = fdopen(fds[0], "r");
  char line[512];
  double reported = 0, used = 0, elapsed = -1;
  while (fgets(line, sizeof line, err)) {
    if (std::sscanf(line, "first frame after %lf ms, %lf ms of processor time", &reported, &used) >=
        1) {
      if (processor) *processor = used;
      elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
                    .count();
      break;
    }
  }
  if (timed) state.PauseTiming();
  fclose(err);
  int status = 0;
  waitpid(pid, &status, 0);
  return elapsed;
}

double median(std::vector<double> v) {
  std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
  return v[v.size() / 2];
}

const std::string kProgram = std::string(VANTYR_BUNDLE_DIR) + "/desktop_host";
const std::string kMinimal = VANTYR_MINIMAL_WINDOW;

bool haveDisplay(benchmark::State& state) {
  if (std::getenv("DISPLAY")) return true;
  state.SkipWithError("needs a display (run under xvfb-run)");
  return false;
}

// Starts the program and the minimal window alternately; false when one reported no frame.
bool startSideBySide(benchmark::State& state, const BenchHome& home, const Environment& own,
                     const Environment& peerEnvironment) {
  std::vector<double> ours, minimal, oursProcessor, minimalProcessor;
  for (auto _ : state) {
    state.PauseTiming();
    double peerUsed = 0, programUsed = 0;
    const double peer = startOnce(kMinimal, state, false, home, peerEnvironment, &peerUsed);
    const double program = startOnce(kProgram, state, true, home, own, &programUsed);
    state.ResumeTiming();
    if (program < 0 || peer < 0) {
      state.SkipWithError("a program reported no first frame");
      return false;
    }
    ours.push_back(program);
    minimal.push_back(peer);
    oursProcessor.push_back(programUsed);
    minimalProcessor.push_back(peerUsed);
  }
  state.counters["median_ms"] = median(ours);
  state.counters["minimal_window_median_ms"] = median(minimal);
  state.counters["ratio_to_minimal_window"] = median(ours) / median(minimal);
  // What a loaded machine's ratio follows: processor time spent before the first frame.
  state.counters["processor_ms"] = median(oursProcessor);
  state.counters["minimal_window_processor_ms"] = median(minimalProcessor);
  return true;
}

// The resident set in kB of `program` started in `home` with `extra`, `idle` after its first
// frame, the program left running until then (VANTYR_STARTUP_REPORT=stay) and ended after; a
// negative number when it reported no frame.
double residentAfterFirstFrame(const std::string& program, const BenchHome& home,
                               const Environment& extra, std::chrono::seconds idle) {
  int fds[2];
  if (home.path().empty() || pipe(fds) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], STDERR_FILENO);
    close(fds[0]);
    setenv("VANTYR_STARTUP_REPORT", "stay", 1);
    setenv("HOME", home.path().c_str(), 1);
    setenv("XDG_DATA_HOME", home.dataDir().c_str(), 1);
    for (const auto& [name, value] : extra) setenv(name.c_str(), value.c_str(), 1);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  // Standard error is read to the end of the idle span, so the program never waits on it.
  std::string pending;
  bool framed = false;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          deadline - std::chrono::steady_clock::now())
                          .count();
    if (left <= 0) break;
    pollfd watched{fds[0], POLLIN, 0};
    if (poll(&watched, 1, static_cast<int>(left)) <= 0) continue;
    char chunk[4096];
    const ssize_t n = read(fds[0], chunk, sizeof chunk);
    if (n <= 0) break;
    if (framed) continue;
    pending.append(chunk, static_cast<std::size_t>(n));
    if (pending.find("first frame after") != std::string::npos) {
      framed = true;
      deadline = std::chrono::steady_clock::now() + idle;
    }
  }
  double kilobytes = -1;
  if (framed) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
      if (line.rfind("VmRSS:", 0) == 0) kilobytes = std::strtod(line.c_str() + 6, nullptr);
  }
  kill(pid, SIGTERM);
  close(fds[0]);
  int exitStatus = 0;
  waitpid(pid, &exitStatus, 0);
  return kilobytes;
}

// Idle memory: the resident sets of the program and of the minimal window 10 s after their
// first frames, the minimal window with the toolkit's GL setting the program gives itself
// (GDK_GL=disable unless the caller set GDK_GL). ratio_to_minimal_window is the ratio of their
// medians.
void BM_IdleMemory(benchmark::State& state) {
  if (!haveDisplay(state)) return;
  Environment peer;
  if (!std::getenv("GDK_GL")) peer.emplace_back("GDK_GL", "disable");
  std::vector<double> ours, minimal;
  for (auto _ : state) {
    const double program =
        residentAfterFirstFrame(kProgram, benchHome(), {}, std::chrono::seconds(10));
    const double window =
        residentAfterFirstFrame(kMinimal, benchHome(), peer, std::chrono::seconds(10));
    if (program < 0 || window < 0) {
      state.SkipWithError("a program reported no first frame");
      return;
    }
    ours.push_back(program);
    minimal.push_back(window);
  }
  state.counters["resident_kb"] = median(ours);
  state.counters["minimal_window_resident_kb"] = median(minimal);
  state.counters["ratio_to_minimal_window"] = median(ours) / median(minimal);
}
BENCHMARK(BM_IdleMemory)->Iterations(3)->Unit(benchmark::kSecond);

void BM_FirstFrame(benchmark::State& state) {
  if (!haveDisplay(state)) return;
  startSideBySide(state, benchHome(), {}, {});
}
BENCHMARK(BM_FirstFrame)->Unit(benchmark::kMillisecond);

#ifdef VANTYR_E2E_PRELOAD
// The online path: the program's cached region list names a loopback service, so the sequence
// probes its health over TLS and loads the site information (the build's server stays out of
// reach), on a session bus of the run's own, as a member's desktop has one. The test network
// (trust in the test authority, the test domain on the loopback) is preloaded as the end-to-end
// walks put it in; that library brings the application library with it, so here the library
// loads before the program's main instead of beside the theme parse.
// One session bus for the run; null without dbus-daemon. Starting and stopping the test bus
// clears DISPLAY (against buses launched through the display), which the programs need.
support::PrivateSessionBus* runBus() {
  static const std::unique_ptr<support::PrivateSessionBus> bus = [] {
    const std::string display = std::getenv("DISPLAY");
    auto started = support::PrivateSessionBus::start();
    setenv("DISPLAY", display.c_str(), 1);
    return started;
  }();
  return bus.get();
}

void BM_FirstFrame_LoopbackService(benchmark::State& state) {
  if (!haveDisplay(state)) return;
  auto* bus = runBus();
  if (!bus) {
    state.SkipWithError("no dbus-daemon here");
    return;
  }
  auto started = support::FakeService::start();
  if (!started) {
    state.SkipWithError("the loopback service did not start");
    return;
  }
  auto service = std::move(*started);
  service->route("GET", "/health", support::FakeService::Response::json(200, R"({"status":"ok"})"));
  service->route("GET", "/app-site-info",
                 support::FakeService::Response::json(200, R"({"company_name":"Bench Co"})"));
  const BenchHome home;
  const auto regions = nlohmann::json::array({{{"region_code", "main"},
                                               {"display_name", "Main"},
                                               {"base_url", service->baseUrl()},
                                               {"sort_order", 1}}});
  platform::PreferenceStore::open(std::filesystem::path(home.dataDir()) / "vantyr" /
                                  "preferences.sqlite3")
      ->set(std::string(core::kRegionRegistryKey), regions.dump());
  const Environment onTheBus = {{"DBUS_SESSION_BUS_ADDRESS", bus->address()}};
  Environment program = onTheBus;
  program.emplace_back("LD_PRELOAD", VANTYR_E2E_PRELOAD);
  if (!startSideBySide(state, home, program, onTheBus)) return;
  // Shows that each start really asked the service (its health, the site information).
  state.counters["requests_per_start"] =
      static_cast<double>(service->requestCount()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FirstFrame_LoopbackService)->Unit(benchmark::kMillisecond);
#endif

void BM_FirstFrame_MinimalWindow(benchmark::State& state) {
  if (!haveDisplay(state)) return;
  std::vector<double> times;
  for (auto _ : state) {
    state.PauseTiming();
    const double elapsed = startOnce(kMinimal, state, true);
    state.ResumeTiming();
    if (elapsed < 0) {
      state.SkipWithError("the minimal window reported no first frame");
      return;
    }
    times.push_back(elapsed);
  }
  state.counters["median_ms"] = median(times);
}
BENCHMARK(BM_FirstFrame_MinimalWindow)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
