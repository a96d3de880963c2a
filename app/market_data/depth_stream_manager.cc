/*
 * Shares one live order book stream per symbol among its users by counting references. The first
 * acquire starts a stream and the last release stops it, but a stopped stream stays registered
 * until trim evicts it, so a quick return finds the same object. `recency_` orders the keys from
 * least to most recently acquired. Lifecycle events stop and restart the streams in use without
 * changing their counts.
 */
#include "market_data/depth_stream_manager.h"

#include <algorithm>

#include "market_data/stream_endpoints.h"

namespace market_data {

DepthStreamManager& DepthStreamManager::shared() {
  static DepthStreamManager manager(Options{});
  return manager;
}

DepthStreamManager::DepthStreamManager(Options options) : options_(std::move(options)) {
  if (!options_.makeStream)
    options_.makeStream = [](const std::string& symbol) {
      return OrderBookDepthStream::create(symbol);
    };
  if (!options_.lifecycle) options_.lifecycle = &AppLifecycleEvents::shared();
}

bool DepthStreamManager::isRegistered(std::string_view symbol) const {
  return registry_.contains(streamSymbol(symbol));
}

std::shared_ptr<OrderBookDepthStream> DepthStreamManager::acquireDepthStream(
    std::string_view symbol, bool fastUpdates) {
  if (!observing_)
    observing_ =
        options_.lifecycle->observe([this](AppLifecycleEvent event) { onLifecycle(event); });
  const std::string key = streamSymbol(symbol);
  // A new key gets an empty pointer here, filled on the next line.
  auto& stream = registry_[key];
  if (!stream) stream = options_.makeStream(std::string(symbol));
  std::erase(recency_, key);
  recency_.push_back(key);
  ++stream->referenceCount;
  // Remembered for a resume, which restarts the stream at the speed last asked for.
  speed_[stream.get()] = fastUpdates;
  // While paused only the count rises; the resume then starts the stream.
  if (stream->referenceCount == 1 && !paused_) stream->startDepthStream(fastUpdates);
  return stream;
}

void DepthStreamManager::releaseDepthStream(const std::shared_ptr<OrderBookDepthStream>& stream) {
  if (!stream || stream->referenceCount <= 0) return;
  if (--stream->referenceCount == 0) stream->stopDepthStream();
  trim();
}

void DepthStreamManager::trim() {
  while (recency_.size() > kMaxRegistered) {
    auto idle = std::ranges::find_if(recency_, [&](const std::string& key) {
      auto it = registry_.find(key);
      return it == registry_.end() || it->second->referenceCount <= 0;
    });
    // With every stream in use nothing is evicted, and the registry stays over its limit.
    if (idle == recency_.end()) return;
    // Looked up before the key leaves `recency_`, since `idle` points into that list.
    auto it = registry_.find(*idle);
    recency_.erase(idle);
    if (it == registry_.end()) continue;
    auto evicted = std::move(it->second);
    registry_.erase(it);
    // Keyed by raw pointer, so the entry must go while `evicted` still holds the stream, or it
    // would outlive it.
    speed_.erase(evicted.get());
    evicted->stopDepthStream();
  }
}

void DepthStreamManager::onLifecycle(AppLifecycleEvent event) {
  if (event == AppLifecycleEvent::resumed) {
    if (!paused_) return;
    paused_ = false;
    for (auto& [key, stream] : registry_) {
      if (stream->referenceCount <= 0) continue;
      auto speed = speed_.find(stream.get());
      stream->startDepthStream(speed != speed_.end() && speed->second);
    }
  } else if (event != AppLifecycleEvent::inactive) {
    if (paused_) return;
    paused_ = true;
    for (auto& [key, stream] : registry_)
      if (stream->referenceCount > 0) stream->stopDepthStream();
  }
}

}  // namespace market_data
