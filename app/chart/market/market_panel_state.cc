/*
 * Stops the timers and loads of one chart's market panels and lets go of its live streams,
 * dropping each subscription before the stream behind it.
 */
#include "chart/market/market_panel_state.h"

#include "market_data/streams/agg_trade_feed.h"
#include "market_data/streams/agg_trade_stream_manager.h"

namespace chart::market {

void MarketPanelState::dispose() {
  retryTimer.cancel();
  takerPauseTimer.cancel();
  takerSpotFetch.cancel();
  takerFuturesFetch.cancel();
  marketHistoryCall = {};
  // The dropped answer never comes to clear its flag.
  priceDerivativesCall = {};
  priceDerivativesLoading = false;
  ratiosFetch.cancel();
  basisFetch.cancel();
  premiumIndexFetch.cancel();
  liquidationRepaint.cancel();
  largeTradeTick.cancel();
  largeTradeFeedChanges = {};
  // The manager needs the feed to release it, so this comes before the pointer is reset.
  if (largeTradeFeed && largeTradeManager) largeTradeManager->releaseAggTradeStream(largeTradeFeed);
  largeTradeFeed.reset();
  liquidationEvents = {};
  if (liquidationStream) liquidationStream->disposeLiquidationStream();
  liquidationStream.reset();
}

}  // namespace chart::market
