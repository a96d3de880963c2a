#pragma once
// What the chart's watch panel holds of the market streams: live prices of its list, its extra
// symbols and its selected symbol from the price hub, and the depth stream and trade feed of the
// selected symbol from their managers. Released when the panel goes.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "market_data/book/depth_stream_manager.h"
#include "market_data/streams/agg_trade_stream_manager.h"
#include "market_data/streams/live_price_stream_hub.h"

namespace market_data {

struct WatchPanelConfig {
  std::vector<std::string> watchList;
  std::set<std::string> extraSymbols;
  std::optional<std::string> selectedSymbol;
};

class WatchPanelStreams {
 public:
  WatchPanelStreams(LivePriceStreamHub& hub, DepthStreamManager& depth,
                    AggTradeStreamManager& trades, WatchPanelConfig config);
  ~WatchPanelStreams();
  WatchPanelStreams(const WatchPanelStreams&) = delete;
  WatchPanelStreams& operator=(const WatchPanelStreams&) = delete;

  // On every change of the panel's configuration.
  void syncWatchPanelStreams(WatchPanelConfig config);

  const std::shared_ptr<OrderBookDepthStream>& heldDepthStream() const { return depthStream_; }
  const std::shared_ptr<AggTradeFeed>& heldTradeFeed() const { return tradeFeed_; }

 private:
  void attachSymbolStreams(const std::optional<std::string>& symbol);
  void detachSymbolStreams();
  void refreshLiveTickerSymbols();

  LivePriceStreamHub& hub_;
  DepthStreamManager& depth_;
  AggTradeStreamManager& trades_;
  WatchPanelConfig config_;
  std::shared_ptr<OrderBookDepthStream> depthStream_;
  std::shared_ptr<AggTradeFeed> tradeFeed_;
};

// The coin-tab strip's symbols for the hub: each tab key up to its first "~", duplicates
// dropped, in order ("BTCUSDT", "BTCUSDT~2" and "ETHUSDT" give BTCUSDT, ETHUSDT).
std::vector<std::string> watchedSymbols(const std::vector<std::string>& tabKeys);

// What the coin-tab strip holds of the price hub: the symbols of its open tabs, under the strip
// as subscriber. Removed when the strip goes.
class CoinTabStripStreams {
 public:
  CoinTabStripStreams(std::shared_ptr<LivePriceStreamHub> hub,
                      const std::vector<std::string>& tabKeys);
  ~CoinTabStripStreams();
  CoinTabStripStreams(const CoinTabStripStreams&) = delete;
  CoinTabStripStreams& operator=(const CoinTabStripStreams&) = delete;

  // On every change of the strip's tabs; a hub other than the one subscribed to takes over.
  void syncCoinTabStreams(std::shared_ptr<LivePriceStreamHub> hub,
                          const std::vector<std::string>& tabKeys);

 private:
  std::shared_ptr<LivePriceStreamHub> hub_;
};

}  // namespace market_data
