// Start-up to first frame: starts the bundled program repeatedly on the current display and
// measures from the spawn to the first painted frame, which the program reports on standard
// error when VANTYR_STARTUP_REPORT is set. Run under a display, e.g.
//   xvfb-run -a build/bench/startup_bench --benchmark_repetitions=10

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// One start: the measured seconds from spawn to the report line, and the program's own figure.
bool startOnce(double& spawnToFrame, double& reported) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  const auto begin = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], STDERR_FILENO);
    close(fds[0]);
    setenv("VANTYR_STARTUP_REPORT", "exit", 1);
    const std::string program = std::string(VANTYR_BUNDLE_DIR) + "/desktop_host";
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  FILE* err = fdopen(fds[0], "r");
  char line[512];
  bool found = false;
  while (fgets(line, sizeof line, err)) {
    if (std::sscanf(line, "first frame after %lf ms", &reported) == 1) {
      spawnToFrame =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
      found = true;
      break;
    }
  }
  fclose(err);
  int status = 0;
  waitpid(pid, &status, 0);
  return found;
}

void BM_StartToFirstFrame(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("needs a display (run under xvfb-run)");
    return;
  }
  double reportedTotal = 0;
  for (auto _ : state) {
    double seconds = 0, reported = 0;
    if (!startOnce(seconds, reported)) {
      state.SkipWithError("the program reported no first frame");
      return;
    }
    state.SetIterationTime(seconds);
    reportedTotal += reported;
  }
  state.counters["reported_ms"] =
      benchmark::Counter(reportedTotal / static_cast<double>(state.iterations()));
}

BENCHMARK(BM_StartToFirstFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
