#pragma once
// Hands out one AggTradeFeed per symbol with a reference count: the first acquirer starts it,
// the last release pauses it but keeps it cached (at most 5 registered once idle ones can go),
// and every feed in use pauses in the background and starts again on return. Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "market_data/streams/agg_trade_feed.h"
#include "market_data/streams/app_lifecycle.h"
#include "market_data/streams/shared_stream_registry.h"

namespace market_data {

class AggTradeStreamManager {
 public:
  static constexpr size_t kMaxRegistered = 5;

  struct Options {
    std::function<std::shared_ptr<AggTradeFeed>(const std::string& symbol)> makeFeed{};
    AppLifecycleEvents* lifecycle = nullptr;  // the shared one when empty
  };

  static AggTradeStreamManager& shared();
  explicit AggTradeStreamManager(Options options);
  AggTradeStreamManager(const AggTradeStreamManager&) = delete;
  AggTradeStreamManager& operator=(const AggTradeStreamManager&) = delete;

  std::shared_ptr<AggTradeFeed> acquireAggTradeStream(std::string_view symbol);
  void releaseAggTradeStream(const std::shared_ptr<AggTradeFeed>& feed);

  bool paused() const { return registry_.paused(); }
  size_t registered() const { return registry_.size(); }
  bool isRegistered(std::string_view symbol) const;

 private:
  Options options_;
  SharedStreamRegistry<AggTradeFeed> registry_;
};

}  // namespace market_data
