// The "Your coin" panel's levels of one coin as each candle answer arrives: BM_CoinLevels reads
// a 300-candle answer (a random walk with swings) and finds its zones and latest swings on the
// interface thread (goal: 0.3 ms).

#include <benchmark/benchmark.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "analytics/confirmation/brief/coin_levels.h"

namespace {

using nlohmann::json;

const json& candleAnswer() {
  static const json answer = [] {
    json data = json::array();
    double close = 65000;
    unsigned seed = 12345;
    for (int i = 0; i < 300; ++i) {
      seed = seed * 1103515245u + 12345u;
      const double step = (static_cast<double>(seed >> 16 & 0x7fff) / 32767.0 - 0.5) * 400;
      const double open = close;
      close = open + step + 300 * std::sin(i / 9.0);
      const double high = std::max(open, close) + 80 + (seed & 0xff);
      const double low = std::min(open, close) - 80 - (seed >> 8 & 0xff);
      data.push_back({{"open_time", 1700000000000 + i * 3600000LL},
                      {"open", open},
                      {"high", high},
                      {"low", low},
                      {"close", close},
                      {"volume", 1234.5 + i}});
    }
    return json{{"symbol", "BTC/USDT"}, {"data", data}};
  }();
  return answer;
}

void BM_CoinLevels(benchmark::State& state) {
  const auto& answer = candleAnswer();
  for (auto _ : state) {
    auto levels = confirmation::parseCoinLevels(answer, "BTC/USDT");
    benchmark::DoNotOptimize(levels);
  }
}
BENCHMARK(BM_CoinLevels)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
