// A fixed workload that says how fast this machine is right now: every benchmark program runs
// it beside its own figures, so a figure taken on one machine can be read against a goal set on
// another (figure × reference / yardstick).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

std::vector<double> yardstickSeries() {
  std::vector<double> x(100'000);
  x[0] = 100.0;
  for (std::uint64_t i = 0; i + 1 < x.size(); ++i) {
    const auto step =
        static_cast<double>(static_cast<std::int64_t>((i * 2654435761ULL) % 1000) - 500);
    x[i + 1] = x[i] + step / 10'000.0;
  }
  return x;
}

void BM_Yardstick(benchmark::State& state) {
  const auto x = yardstickSeries();
  std::vector<double> average(x.size());
  constexpr std::size_t kPeriod = 20;
  for (auto _ : state) {
    for (int round = 0; round < 50; ++round) {
      double sum = 0.0;
      for (std::size_t i = 0; i < x.size(); ++i) {
        sum += x[i];
        if (i >= kPeriod) sum -= x[i - kPeriod];
        average[i] = i + 1 >= kPeriod ? sum / static_cast<double>(kPeriod) : 0.0;
      }
      benchmark::DoNotOptimize(average.data());
      benchmark::ClobberMemory();
    }
  }
}
BENCHMARK(BM_Yardstick)->Unit(benchmark::kMillisecond);

}  // namespace
