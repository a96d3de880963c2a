/*
 * Counts the users of each feed and starts or pauses it as the count leaves or returns to zero,
 * while the registry holds the feeds and passes on background changes.
 */
#include "market_data/streams/agg_trade_stream_manager.h"

#include "market_data/streams/stream_endpoints.h"

namespace market_data {

AggTradeStreamManager& AggTradeStreamManager::shared() {
  static AggTradeStreamManager manager(Options{});
  return manager;
}

AggTradeStreamManager::AggTradeStreamManager(Options options)
    : options_([&] {
        if (!options.makeFeed)
          options.makeFeed = [](const std::string& symbol) {
            return AggTradeFeed::create(symbol, AggTradeStream::create(), {});
          };
        if (!options.lifecycle) options.lifecycle = &AppLifecycleEvents::shared();
        return std::move(options);
      }()),
      registry_(kMaxRegistered, *options_.lifecycle,
                {.resume = [](AggTradeFeed& feed) { feed.startAggTradeFeed(); },
                 .pause = [](AggTradeFeed& feed) { feed.pauseAggTradeFeed(); }}) {}

bool AggTradeStreamManager::isRegistered(std::string_view symbol) const {
  // The key is the normalized symbol, so "BTC/USDT" and "btcusdt" share a feed.
  return registry_.contains(streamSymbol(symbol));
}

std::shared_ptr<AggTradeFeed> AggTradeStreamManager::acquireAggTradeStream(
    std::string_view symbol) {
  auto& feed = registry_.acquire(streamSymbol(symbol),
                                 [&] { return options_.makeFeed(std::string(symbol)); });
  // In the background the feed is counted but not started; the resume callback given to the
  // registry starts it later.
  if (feed->referenceCount++ == 0 && !registry_.paused()) feed->startAggTradeFeed();
  return feed;
}

void AggTradeStreamManager::releaseAggTradeStream(const std::shared_ptr<AggTradeFeed>& feed) {
  // A surplus release is ignored, so the count never drops below zero here.
  if (!feed || feed->referenceCount <= 0) return;
  if (feed->referenceCount-- == 1) feed->pauseAggTradeFeed();
  registry_.trim([](const std::shared_ptr<AggTradeFeed>& evicted) {
    // An evicted feed has its stream closed too, which ends its websocket and listeners.
    evicted->stream().dispose();
    evicted->dispose();
  });
}

}  // namespace market_data
