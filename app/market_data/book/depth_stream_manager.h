#pragma once
// Hands out one OrderBookDepthStream per symbol with a reference count: the first acquirer starts
// it, the last release stops it but keeps it cached (at most 3 registered once idle ones can go),
// and every stream in use stops in the background and starts again on return. Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "market_data/book/order_book_depth_stream.h"
#include "market_data/streams/app_lifecycle.h"
#include "market_data/streams/shared_stream_registry.h"

namespace market_data {

class DepthStreamManager {
 public:
  static constexpr size_t kMaxRegistered = 3;

  struct Options {
    std::function<std::shared_ptr<OrderBookDepthStream>(const std::string& symbol)> makeStream{};
    AppLifecycleEvents* lifecycle = nullptr;  // the shared one when empty
  };

  static DepthStreamManager& shared();
  explicit DepthStreamManager(Options options);
  DepthStreamManager(const DepthStreamManager&) = delete;
  DepthStreamManager& operator=(const DepthStreamManager&) = delete;

  std::shared_ptr<OrderBookDepthStream> acquireDepthStream(std::string_view symbol,
                                                           bool fastUpdates);
  void releaseDepthStream(const std::shared_ptr<OrderBookDepthStream>& stream);

  bool paused() const { return registry_.paused(); }
  size_t registered() const { return registry_.size(); }
  bool isRegistered(std::string_view symbol) const;

 private:
  Options options_;
  // Fast updates: the first holder's choice, raised (never lowered) by a later fast holder.
  std::map<const OrderBookDepthStream*, bool> speed_;
  SharedStreamRegistry<OrderBookDepthStream> registry_;
};

}  // namespace market_data
