/*
 * Decides when a shared depth stream starts, stops or changes speed, from its reference count and
 * the speeds its holders ask for. The registry does the caching and the background handling and
 * calls back here to resume, pause or evict.
 */
#include "market_data/book/depth_stream_manager.h"

#include "market_data/streams/stream_endpoints.h"

namespace market_data {

DepthStreamManager& DepthStreamManager::shared() {
  static DepthStreamManager manager(Options{});
  return manager;
}

// The defaults must be filled in while options_ is initialised, because registry_ is built from
// its lifecycle pointer; options_ therefore has to stay declared before registry_.
DepthStreamManager::DepthStreamManager(Options options)
    : options_([&] {
        if (!options.makeStream)
          options.makeStream = [](const std::string& symbol) {
            return OrderBookDepthStream::create(symbol);
          };
        if (!options.lifecycle) options.lifecycle = &AppLifecycleEvents::shared();
        return std::move(options);
      }()),
      registry_(kMaxRegistered, *options_.lifecycle,
                {.resume =
                     [this](OrderBookDepthStream& stream) {
                       // Restarts at the recorded speed, or slow if none is recorded.
                       auto speed = speed_.find(&stream);
                       stream.startDepthStream(speed != speed_.end() && speed->second);
                     },
                 .pause = [](OrderBookDepthStream& stream) { stream.stopDepthStream(); }}) {}

bool DepthStreamManager::isRegistered(std::string_view symbol) const {
  return registry_.contains(streamSymbol(symbol));
}

std::shared_ptr<OrderBookDepthStream> DepthStreamManager::acquireDepthStream(
    std::string_view symbol, bool fastUpdates) {
  auto& stream = registry_.acquire(streamSymbol(symbol),
                                   [&] { return options_.makeStream(std::string(symbol)); });
  ++stream->referenceCount;
  bool& fast = speed_[stream.get()];
  // A first holder sets the speed anew, even for a cached stream that was fast before. If a slow
  // holder is joined by a fast one, the stream restarts fast and stays so after the fast one
  // leaves, until the count has dropped to 0.
  if (stream->referenceCount == 1) {
    fast = fastUpdates;
    if (!registry_.paused()) stream->startDepthStream(fast);
  } else if (fastUpdates && !fast) {
    // Fast while any holder wants it: a slower holder only gets more than it reads.
    fast = true;
    // While paused the new speed is just recorded, and the resume callback applies it.
    if (!registry_.paused()) {
      stream->stopDepthStream();
      stream->startDepthStream(true);
    }
  }
  return stream;
}

void DepthStreamManager::releaseDepthStream(const std::shared_ptr<OrderBookDepthStream>& stream) {
  if (!stream || stream->referenceCount <= 0) return;
  if (--stream->referenceCount == 0) stream->stopDepthStream();
  registry_.trim([this](const std::shared_ptr<OrderBookDepthStream>& evicted) {
    // speed_ is keyed by address, so the entry must go with the stream.
    speed_.erase(evicted.get());
    evicted->stopDepthStream();
  });
}

}  // namespace market_data
