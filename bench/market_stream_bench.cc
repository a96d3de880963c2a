// The market streams' hot paths: one 20-level diff decoded and applied to a 1,000-level book
// (target: under 3 us at the median), a 2 x 1,000-level snapshot (under 3 ms), one liquidity
// sample with its summary and pulled-liquidity detection (under 0.5 ms), and one combined
// mini-ticker message through the price hub (under 10 us).

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "bench/captured_hub.h"
#include "bench/depth_messages.h"
#include "market_data/book/liquidity_history.h"
#include "market_data/book/order_book.h"
#include "market_data/rest/exchange_request.h"
#include "market_data/streams/live_price_stream_hub.h"
#include "support/manual_clock.h"

namespace {

market_data::OrderBook loadedBook() {
  market_data::OrderBook book;
  book.applyDepthSnapshot(*market_data::parseExchangeJson(bench::depthSnapshotText()));
  return book;
}

// Diffs in the combined stream's envelope, as the exchange sends them.
std::vector<std::string> diffTexts() {
  std::mt19937 random(3);
  std::vector<std::string> texts;
  for (int k = 0; k < 64; ++k)
    texts.push_back(R"({"stream":"btcusdt@depth@100ms","data":)" +
                    bench::depthDiffText(random, 1, 2, 0) + "}");
  return texts;
}

void BM_DepthDiff(benchmark::State& state) {
  auto book = loadedBook();
  const auto texts = diffTexts();
  size_t k = 0;
  for (auto _ : state) {
    auto event = market_data::readDepthUpdate(texts[k++ % texts.size()]);
    // Chained onto the book's last id, so every diff is applied.
    const int64_t last = *book.lastUpdateId();
    event->firstUpdateId = last + 1;
    event->finalUpdateId = last + 1;
    event->previousFinalUpdateId = last;
    benchmark::DoNotOptimize(book.applyDepthUpdate(*event));
  }
}
BENCHMARK(BM_DepthDiff);

void BM_DepthSnapshot(benchmark::State& state) {
  const std::string text = bench::depthSnapshotText();
  market_data::OrderBook book;
  for (auto _ : state) {
    book.applyDepthSnapshot(*market_data::parseExchangeJson(text));
    benchmark::DoNotOptimize(book.bids().size());
  }
}
BENCHMARK(BM_DepthSnapshot)->Unit(benchmark::kMicrosecond);

void BM_LiquiditySample(benchmark::State& state) {
  auto book = loadedBook();
  const auto texts = diffTexts();
  auto event = market_data::readDepthUpdate(texts[0]);
  event->firstUpdateId = 1000;
  event->finalUpdateId = 1001;
  book.applyDepthUpdate(*event);
  market_data::LiquidityHistory history;
  int64_t time = 0;
  for (int i = 0; i < 10; ++i) history.sampleLiquidity(book, time++);
  for (auto _ : state) benchmark::DoNotOptimize(history.sampleLiquidity(book, time++));
}
BENCHMARK(BM_LiquiditySample)->Unit(benchmark::kMicrosecond);

void BM_MiniTicker(benchmark::State& state) {
  bench::CapturedHub captured;
  auto& hub = captured.hub;
  int subscriber = 0;
  hub->updateSymbolSubscription(&subscriber, {"BTCUSDT", "ETHUSDT", "SOLUSDT"});
  auto listener = hub->observe([] {});
  const std::string message =
      R"({"stream":"btcusdt@miniTicker","data":{"e":"24hrMiniTicker","E":1700000000000,)"
      R"("s":"BTCUSDT","c":"60012.40","o":"59000.10","h":"60500.00","l":"58800.00",)"
      R"("v":"123456.789","q":"7401234567.89"}})";
  for (auto _ : state) captured.deliver(message);
  benchmark::DoNotOptimize(hub->quotes().size());
}
BENCHMARK(BM_MiniTicker);

}  // namespace

BENCHMARK_MAIN();
