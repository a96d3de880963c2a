/*
 * Connects the chart to its two live feeds and serves the series the panels read. fetchLargeTrades
 * and startLiquidationFeed compare what the chart wants with what is running, then start, swap or
 * stop the feed, so repeat calls leave a matching feed alone. Incoming data changes the feed or
 * the liquidation store; a repaint then drops the memo key and notifies, and the next
 * largeTradesSeriesOf or liquidationsSeriesOf call computes afresh.
 */
#include "chart/market/order_flow_feeds.h"

#include "chart/market/market_requests.h"
#include "chart/model/my_chart_state.h"
#include "chart/panels/sub_panel_actions.h"
#include "chart/viewport/candle_focus.h"
#include "market_data/streams/agg_trade_feed.h"
#include "market_data/streams/agg_trade_stream_manager.h"
#include "market_data/streams/stream_endpoints.h"

namespace chart::market {
namespace {

using indicators::ChartIndicatorId;

constexpr std::int64_t kStatsWindowMs = 86'400'000;  // 24 hours of minute buckets
constexpr std::int64_t kRecentTradesMs = 900'000;    // 15 minutes of recent trades
constexpr std::chrono::milliseconds kRepaintDelay{500};

bool feedWanted(const MyChartState& state, ChartIndicatorId id) {
  return !state.reducedMode() && state.candles().loadedAnswer &&
         state.candles().loadedAnswer->symbol && !state.candles().loadedAnswer->symbol->empty() &&
         activeIndicators(state.indicators()).contains(id) && !state.isIndicatorLocked(id);
}

bool foreground(const MyChartState& state) {
  return !state.services().chartActive || state.services().chartActive();
}

// Records the version being painted, so the one-second tick does not repaint for it again. The
// memo key goes before the notification, or readers could get the old series back.
void feedChanged(MyChartState& state) {
  if (!state.mounted()) return;
  auto& m = state.marketPanels();
  m.lastSeenStatsVersion =
      m.largeTradeFeed ? static_cast<std::int64_t>(m.largeTradeFeed->statistics().version()) : -1;
  state.model().memo().erase(kMemoLargeTrades);
  state.notifyChanged();
}

void pruneFeed(market_data::AggTradeFeed& feed, std::int64_t now) {
  auto& stats = feed.statistics();
  auto& buckets = stats.buckets();
  while (!buckets.empty() && buckets.begin()->first < now - kStatsWindowMs) {
    buckets.erase(buckets.begin());
    // Bumping the version lets the tick see that old minutes left, even when no trade arrived.
    stats.bumpVersion();
  }
  std::erase_if(stats.gaps(), [&](const auto& g) { return g.second < now - kStatsWindowMs; });
  auto& trades = feed.trades();
  while (!trades.empty() && trades.front().time < now - kRecentTradesMs) {
    // The id set shrinks with the trade list, otherwise ids would outlive their trades and pile
    // up.
    if (trades.front().id) feed.tradeIds().erase(*trades.front().id);
    trades.pop_front();
  }
}

}  // namespace

void fetchLargeTrades(MyChartState& state) {
  auto& m = state.marketPanels();
  const bool wanted = feedWanted(state, ChartIndicatorId::LargeTrades);
  const auto symbol =
      wanted ? market_data::streamSymbol(*state.candles().loadedAnswer->symbol) : "";
  if (wanted && m.largeTradeFeed && market_data::streamSymbol(m.largeTradeFeed->symbol()) == symbol)
    return;
  if (m.largeTradeFeed) {
    // The observer goes first, then the feed returns to the manager that handed it out, before the
    // pointer is cleared, since the release needs it.
    m.largeTradeFeedChanges = {};
    m.largeTradeManager->releaseAggTradeStream(m.largeTradeFeed);
    m.largeTradeFeed.reset();
    m.largeTradeTick.cancel();
  }
  if (!wanted) return;
  m.largeTradeManager = state.services().aggTrades ? state.services().aggTrades
                                                   : &market_data::AggTradeStreamManager::shared();
  m.largeTradeFeed = m.largeTradeManager->acquireAggTradeStream(symbol);
  if (!m.largeTradeFeed) return;
  // The state holds the subscription and the timer, so their callbacks take a weak pointer; a
  // shared one would keep the state alive through its own members.
  std::weak_ptr<MyChartState> weak = state.weak_from_this();
  m.largeTradeFeedChanges = m.largeTradeFeed->observe([weak] {
    if (auto self = weak.lock()) feedChanged(*self);
  });
  // The shared feed may already hold trades; -1 lets the first active tick repaint for them.
  m.lastSeenStatsVersion = -1;
  m.largeTradeTick = state.services().clock->every(std::chrono::seconds(1), [weak] {
    auto self = weak.lock();
    if (!self || !self->mounted()) return;
    auto& m = self->marketPanels();
    if (!m.largeTradeFeed) return;
    pruneFeed(*m.largeTradeFeed, nowMsOf(*self));
    const auto version = static_cast<std::int64_t>(m.largeTradeFeed->statistics().version());
    // Pruning above goes on while the chart is inactive. A version skipped here is not recorded,
    // so a later active tick can still repaint for it.
    if (version == m.lastSeenStatsVersion || !self->chartActive()) return;
    if (foreground(*self)) feedChanged(*self);
  });
}

void startLiquidationFeed(MyChartState& state) {
  auto& m = state.marketPanels();
  // Leaving the foreground counts as wanting no symbol: the stream disconnects, and the store
  // notes a stop that becomes a gap on return.
  const bool wanted = feedWanted(state, ChartIndicatorId::Liquidations) && foreground(state);
  const std::optional<std::string> symbol =
      wanted ? std::optional(market_data::streamSymbol(*state.candles().loadedAnswer->symbol))
             : std::nullopt;
  if (symbol == m.liquidationSymbol) return;
  const auto now = nowMsOf(state);
  // Must run before liquidationSymbol is overwritten, as the old value names the history that gets
  // the stop time.
  switchLiquidationSymbol(m.liquidations, m.liquidationSymbol, symbol, now);
  m.liquidationSymbol = symbol;
  if (!symbol) {
    if (m.liquidationStream) m.liquidationStream->disconnectLiquidationStream();
    return;
  }
  if (!m.liquidationStream) {
    m.liquidationStream = state.services().liquidationStream
                              ? state.services().liquidationStream()
                              : market_data::LiquidationStream::create({});
  }
  // Subscribed once and kept across symbol changes, so the callback reads liquidationSymbol when
  // an event arrives instead of capturing a symbol.
  if (!m.liquidationEvents) {
    std::weak_ptr<MyChartState> weak = state.weak_from_this();
    m.liquidationEvents = m.liquidationStream->subscribe(
        [weak](const market_data::LiquidationEvent& event) {
          auto self = weak.lock();
          if (!self || !self->mounted()) return;
          auto& m = self->marketPanels();
          if (!m.liquidationSymbol) return;
          m.liquidationError = false;
          if (!appendLiquidationEvent(m.liquidations, *m.liquidationSymbol, event, nowMsOf(*self)))
            return;
          // A pending timer already covers this event: events at 0, 100 and 400 ms share one
          // repaint at about 500 ms.
          if (m.liquidationRepaint) return;
          m.liquidationRepaint = self->services().clock->after(kRepaintDelay, [weak] {
            auto self = weak.lock();
            if (!self) return;
            // Cleared ahead of the mounted check, as a handle left set would block later repaints.
            self->marketPanels().liquidationRepaint = {};
            if (!self->mounted()) return;
            self->model().memo().erase(kMemoLiquidations);
            self->notifyChanged();
          });
        },
        [weak](const platform::Failure&) {
          auto self = weak.lock();
          if (!self || !self->mounted()) return;
          self->marketPanels().liquidationError = true;
          self->notifyChanged();
        });
  }
  m.liquidationError = false;
  m.liquidationStream->connectLiquidationStream(*state.candles().loadedAnswer->symbol);
}

const LargeTradesSeries& largeTradesSeriesOf(MyChartState& state) {
  const auto& history = marketHistorySeriesOf(state);
  const auto& store = state.model().store();
  return state.model().memo().memoized<LargeTradesSeries>(
      kMemoLargeTrades, store, [&state, &store, &history] {
        const auto& feed = state.marketPanels().largeTradeFeed;
        return largeTradesSeries(feed ? &feed->statistics() : nullptr, store.openTimes(),
                                 candleIntervalMs(store.openTimes()), history);
      });
}

const LiquidationsSeries& liquidationsSeriesOf(MyChartState& state) {
  const auto& history = marketHistorySeriesOf(state);
  const auto& store = state.model().store();
  return state.model().memo().memoized<LiquidationsSeries>(
      kMemoLiquidations, store, [&state, &store, &history] {
        const auto& m = state.marketPanels();
        // Looked up anew for each computation: entries is a vector, so adding or erasing a symbol
        // can invalidate a kept pointer.
        const auto* live =
            m.liquidationSymbol ? m.liquidations.find(*m.liquidationSymbol) : nullptr;
        return liquidationsSeries(live, store.openTimes(), candleIntervalMs(store.openTimes()),
                                  history);
      });
}

}  // namespace chart::market
