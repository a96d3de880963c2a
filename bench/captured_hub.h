#pragma once
// A live price hub on its own message path with the socket stood in for: what the hub's stream
// would deliver is handed to `deliver`, on a manual clock, with no exchange behind it.

#include <functional>
#include <memory>
#include <string>

#include "market_data/streams/live_price_stream_hub.h"
#include "support/manual_clock.h"

namespace bench {

struct CapturedHub {
  CapturedHub() {
    market_data::LivePriceStreamHub::Options options;
    options.context = market_data::MarketDataContext::make(clock, {"https://fapi.vantyr.invalid"});
    options.channels = [this](std::string, platform::WebSocketHandlers handlers) {
      deliver = handlers.onText;
      return std::unique_ptr<platform::WebSocketClient>();
    };
    options.lifecycle = &lifecycle;
    hub = market_data::LivePriceStreamHub::create(std::move(options));
  }

  std::shared_ptr<support::ManualClock> clock = std::make_shared<support::ManualClock>();
  market_data::AppLifecycleEvents lifecycle;
  std::function<void(std::string)> deliver;
  std::shared_ptr<market_data::LivePriceStreamHub> hub;
};

}  // namespace bench
