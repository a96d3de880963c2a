// An hour of order-book diffs at 50 messages a second from the loopback exchange into one depth
// stream (with its 5 s liquidity sampling), printing resident memory every minute. Not run in CI:
//   stream_soak [minutes]   (default 60)

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>

#include "bench/depth_messages.h"
#include "market_data/book/order_book_depth_stream.h"
#include "market_data/rest/exchange_host_pause.h"
#include "support/fakes/fake_exchange.h"
#include "support/fakes/test_network.h"
#include "support/main_loop.h"

namespace {

constexpr const char* kPath = "/public/ws/btcusdt@depth@100ms";

long residentKiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

int main(int argc, char** argv) {
  const int minutes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
  if (!support::installTestNetwork()) return 1;
  auto started = support::FakeExchange::start();
  if (!started) return 1;
  auto exchange = std::move(*started);
  exchange->addStream(kPath);
  // The snapshot falls inside the newest diff sent (U <= lastUpdateId <= u), as the exchange's
  // does, so it joins the stream without a gap.
  std::atomic<int64_t> lastId = 1000;
  exchange->rest().route("GET", "/fapi/v1/depth", [&](const support::FakeService::Request&) {
    return support::FakeService::Response::json(200, bench::depthSnapshotText(lastId - 1));
  });

  market_data::OrderBookDepthStream::Options options;
  options.client.restBase = exchange->urlFor("fapi.binance.com");
  options.client.webSocketBase = exchange->streamUrl();
  options.client.hostPause =
      std::make_shared<market_data::ExchangeHostPause>(platform::glibClock());
  auto stream = market_data::OrderBookDepthStream::create("BTCUSDT", std::move(options));
  stream->startDepthStream(true);

  // 50 diffs a second: 20 levels near the top, a random walk of quantities, some levels emptied.
  std::mt19937 random(7);
  auto tick = [&] {
    if (exchange->openConnections(kPath) == 0) return;
    const int64_t previous = lastId;
    exchange->sendFrame(kPath,
                        bench::depthDiffText(random, previous + 1, previous + 3, previous, 200));
    lastId = previous + 3;
  };
  auto timer = platform::glibClock()->every(std::chrono::milliseconds(20), tick);

  std::printf("minute,rss_kib,status,bid_levels,ask_levels,grids,markers\n");
  for (int minute = 0; minute <= minutes; ++minute) {
    if (minute > 0) support::pumpFor(std::chrono::minutes(1));
    std::printf("%d,%ld,%d,%zu,%zu,%zu,%zu\n", minute, residentKiB(),
                static_cast<int>(stream->status()), stream->book().bids().size(),
                stream->book().asks().size(), stream->liquidity().grids().size(),
                stream->liquidity().markers().size());
    std::fflush(stdout);
  }
  timer.cancel();
  stream->stopDepthStream();
  return 0;
}
