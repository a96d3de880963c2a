/*
 * Keeps the price hub's subscriptions and the selected symbol's depth and trade streams in step
 * with what the panel and the tab strip show. Each holder subscribes under its own address, passes
 * its full symbol list on every sync and withdraws in its destructor. The panel swaps its two
 * streams only when the selection changes, releasing the old pair before acquiring the new one.
 */
#include "market_data/streams/watch_panel_streams.h"

#include <algorithm>

namespace market_data {

WatchPanelStreams::WatchPanelStreams(LivePriceStreamHub& hub, DepthStreamManager& depth,
                                     AggTradeStreamManager& trades, WatchPanelConfig config)
    : hub_(hub), depth_(depth), trades_(trades), config_(std::move(config)) {
  refreshLiveTickerSymbols();
  attachSymbolStreams(config_.selectedSymbol);
}

// The hub and both managers are held by reference and called here, so they must outlive the panel.
WatchPanelStreams::~WatchPanelStreams() {
  detachSymbolStreams();
  hub_.removeSymbolSubscriber(this);
}

void WatchPanelStreams::syncWatchPanelStreams(WatchPanelConfig config) {
  // Compared before the move below overwrites the old selection.
  const bool switched = config.selectedSymbol != config_.selectedSymbol;
  config_ = std::move(config);
  refreshLiveTickerSymbols();
  if (!switched) return;
  detachSymbolStreams();
  attachSymbolStreams(config_.selectedSymbol);
}

void WatchPanelStreams::attachSymbolStreams(const std::optional<std::string>& symbol) {
  // Without a symbol both pointers stay null, which detachSymbolStreams takes as nothing to
  // release.
  if (!symbol || symbol->empty()) return;
  depthStream_ = depth_.acquireDepthStream(*symbol, false);
  tradeFeed_ = trades_.acquireAggTradeStream(*symbol);
}

void WatchPanelStreams::detachSymbolStreams() {
  // The exchange empties the member as the stream is handed back, so detaching again, as the
  // destructor may, releases nothing twice.
  if (depthStream_) depth_.releaseDepthStream(std::exchange(depthStream_, nullptr));
  if (tradeFeed_) trades_.releaseAggTradeStream(std::exchange(tradeFeed_, nullptr));
}

void WatchPanelStreams::refreshLiveTickerSymbols() {
  // The set merges overlaps: a selected symbol that is also on the watch list is sent once.
  std::set<std::string> symbols(config_.watchList.begin(), config_.watchList.end());
  symbols.insert(config_.extraSymbols.begin(), config_.extraSymbols.end());
  if (config_.selectedSymbol) symbols.insert(*config_.selectedSymbol);
  hub_.updateSymbolSubscription(this, {symbols.begin(), symbols.end()});
}

std::vector<std::string> watchedSymbols(const std::vector<std::string>& tabKeys) {
  std::vector<std::string> out;
  for (const auto& key : tabKeys) {
    // Without a "~", find gives npos and substr keeps the whole key.
    std::string symbol = key.substr(0, key.find('~'));
    if (std::ranges::find(out, symbol) == out.end()) out.push_back(std::move(symbol));
  }
  return out;
}

CoinTabStripStreams::CoinTabStripStreams(std::shared_ptr<LivePriceStreamHub> hub,
                                         const std::vector<std::string>& tabKeys)
    : hub_(std::move(hub)) {
  hub_->updateSymbolSubscription(this, watchedSymbols(tabKeys));
}

CoinTabStripStreams::~CoinTabStripStreams() { hub_->removeSymbolSubscriber(this); }

void CoinTabStripStreams::syncCoinTabStreams(std::shared_ptr<LivePriceStreamHub> hub,
                                             const std::vector<std::string>& tabKeys) {
  if (hub != hub_) {
    // The old hub has to be left while hub_ still points to it; after the move it could no longer
    // be reached.
    hub_->removeSymbolSubscriber(this);
    hub_ = std::move(hub);
  }
  hub_->updateSymbolSubscription(this, watchedSymbols(tabKeys));
}

}  // namespace market_data
