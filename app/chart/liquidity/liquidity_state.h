#pragma once
// The liquidity group's part of a chart's state: the overlay's settings (replaced whole), the
// ladder switch, and the depth stream the overlay reads with its attached flag. Changed by
// liquidity_settings.h (read, store, attach, sync) and released by the chart's teardown.

#include <memory>

#include "chart/liquidity/liquidity_settings.h"
#include "core/rest/api_client.h"

namespace market_data {
class OrderBookDepthStream;
}

namespace chart {

struct LiquidityState {
  LiquiditySettingsPtr liquiditySettings = defaultLiquiditySettings();
  bool liquiditySettingsRead = false;
  bool liquidityLadderShown = true;
  bool orderBookFeedAttached = false;
  std::shared_ptr<market_data::OrderBookDepthStream> depthStream;
  core::ApiCall liquidityHistoryCall;
};

}  // namespace chart
