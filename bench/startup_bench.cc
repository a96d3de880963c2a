// Process start to first painted frame of the bundled program (BM_FirstFrame), side by side with
// a minimal gtkmm window that shows one label (BM_FirstFrame_MinimalWindow). BM_FirstFrame starts
// the two alternately, so that both see the same machine, and reports the ratio of their medians
// as ratio_to_minimal_window. A start is timed from the spawn to the line the program prints on
// standard error at its first frame (VANTYR_STARTUP_REPORT=exit), after which it ends. The
// program talks to the build's own server address, which a test machine does not reach, so the
// start-up sequence takes its offline path; it uses whatever session bus the caller has (none
// makes D-Bus start one for each program). Run under a display, e.g.
//   xvfb-run -a build-rel/bench/startup_bench

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The home of every start of a run: its first start is a new user's, the later ones are a
// returning user's (preferences on disk), as most starts are.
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

 private:
  std::string path_;
};

const BenchHome& benchHome() {
  static const BenchHome home;
  return home;
}

// One start of `program`: the milliseconds from spawn to its report line, or a negative number
// when it reported none. Called with the timer paused; with `timed`, that span (and only that)
// is timed in `state`.
double startOnce(const std::string& program, benchmark::State& state, bool timed) {
  const char* home = benchHome().path().c_str();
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
    const std::string data = std::string(home) + "/.local/share";
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  FILE* err = fdopen(fds[0], "r");
  char line[512];
  double reported = 0, elapsed = -1;
  while (fgets(line, sizeof line, err)) {
    if (std::sscanf(line, "first frame after %lf ms", &reported) == 1) {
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

void BM_FirstFrame(benchmark::State& state) {
  if (!haveDisplay(state)) return;
  std::vector<double> ours, minimal;
  for (auto _ : state) {
    state.PauseTiming();
    const double peer = startOnce(kMinimal, state, false);
    const double own = startOnce(kProgram, state, true);
    state.ResumeTiming();
    if (own < 0 || peer < 0) {
      state.SkipWithError("a program reported no first frame");
      return;
    }
    ours.push_back(own);
    minimal.push_back(peer);
  }
  state.counters["median_ms"] = median(ours);
  state.counters["minimal_window_median_ms"] = median(minimal);
  state.counters["ratio_to_minimal_window"] = median(ours) / median(minimal);
}
BENCHMARK(BM_FirstFrame)->Unit(benchmark::kMillisecond);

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
