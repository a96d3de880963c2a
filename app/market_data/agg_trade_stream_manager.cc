/*
 * Shares one AggTradeFeed per stream symbol among its holders by a reference count: the first
 * acquire starts it, and the last release pauses it but leaves it registered for reuse. Feeds in
 * use also pause and resume with the app, and idle ones are disposed of when too many are
 * registered.
 */
#include "market_data/agg_trade_stream_manager.h"

#include <algorithm>

#include "market_data/stream_endpoints.h"

namespace market_data {

AggTradeStreamManager& AggTradeStreamManager::shared() {
  static AggTradeStreamManager manager(Options{});
  return manager;
}

AggTradeStreamManager::AggTradeStreamManager(Options options) : options_(std::move(options)) {
  if (!options_.makeFeed)
    options_.makeFeed = [](const std::string& symbol) {
      return AggTradeFeed::create(symbol, AggTradeStream::create(), {});
    };
  if (!options_.lifecycle) options_.lifecycle = &AppLifecycleEvents::shared();
}

bool AggTradeStreamManager::isRegistered(std::string_view symbol) const {
  return registry_.contains(streamSymbol(symbol));
}

std::shared_ptr<AggTradeFeed> AggTradeStreamManager::acquireAggTradeStream(
    std::string_view symbol) {
  if (!observing_)
    observing_ =
        options_.lifecycle->observe([this](AppLifecycleEvent event) { onLifecycle(event); });
  const std::string key = streamSymbol(symbol);
  auto& feed = registry_[key];
  if (!feed) feed = options_.makeFeed(std::string(symbol));
  // Moves the key to the back, so recency_ holds it once and runs from the oldest acquire to the
  // latest.
  std::erase(recency_, key);
  recency_.push_back(key);
  // While paused the count still rises, and the resume event starts the feed.
  if (feed->referenceCount++ == 0 && !paused_) feed->startAggTradeFeed();
  return feed;
}

void AggTradeStreamManager::releaseAggTradeStream(const std::shared_ptr<AggTradeFeed>& feed) {
  if (!feed || feed->referenceCount <= 0) return;
  if (feed->referenceCount-- == 1) feed->pauseAggTradeFeed();
  trim();
}

void AggTradeStreamManager::trim() {
  while (recency_.size() > kMaxRegistered) {
    // Takes the idle feed acquired longest ago. If all are in use, the registry stays above its
    // limit.
    auto idle = std::ranges::find_if(recency_, [&](const std::string& key) {
      auto it = registry_.find(key);
      return it == registry_.end() || it->second->referenceCount <= 0;
    });
    if (idle == recency_.end()) return;
    // Looked up before the erase below, which destroys the key.
    auto it = registry_.find(*idle);
    recency_.erase(idle);
    if (it == registry_.end()) continue;
    // Keeps the feed alive for the dispose calls after its entry is gone.
    auto evicted = std::move(it->second);
    registry_.erase(it);
    evicted->stream().dispose();
    evicted->dispose();
  }
}

void AggTradeStreamManager::onLifecycle(AppLifecycleEvent event) {
  // An inactive event changes nothing, and repeated events stop at the paused_ check.
  if (event == AppLifecycleEvent::resumed) {
    if (!paused_) return;
    paused_ = false;
    for (auto& [key, feed] : registry_)
      if (feed->referenceCount > 0) feed->startAggTradeFeed();
  } else if (event != AppLifecycleEvent::inactive) {
    if (paused_) return;
    paused_ = true;
    for (auto& [key, feed] : registry_)
      if (feed->referenceCount > 0) feed->pauseAggTradeFeed();
  }
}

}  // namespace market_data
