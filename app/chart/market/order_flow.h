#pragma once
// The chart's live order flow behind the "largeTrades" and "liquidations" panels: the rolling
// store of liquidation events per symbol (at most 5 symbols, 48 hours and 20,000 events each,
// with the spans the feed did not run), the per-minute sums of large trades, and both series
// per candle merged over the service's market history (the live recording first).

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "chart/market/market_series.h"
#include "market_data/streams/liquidation_stream.h"
#include "market_data/trade_flow_stats.h"

namespace chart::market {

inline constexpr std::size_t kMaxLiquidationSymbols = 5;
inline constexpr std::size_t kMaxLiquidationEvents = 20'000;
inline constexpr std::int64_t kLiquidationWindowMs = 172'800'000;  // 48 hours
// Stop-and-restart gaps kept per symbol; older ones go first (a toggling burst stays bounded).
inline constexpr std::size_t kMaxLiquidationGaps = 256;

struct LiquidationHistory {
  std::optional<std::int64_t> stoppedAt;
  std::deque<market_data::LiquidationEvent> events;  // arrival order
  std::vector<std::pair<std::int64_t, std::int64_t>> gaps;
  std::int64_t startedAt = 0;
};

// Stream symbol -> history, oldest entry first.
struct LiquidationStore {
  std::vector<std::pair<std::string, LiquidationHistory>> entries;
  LiquidationHistory* find(const std::string& symbol);
  const LiquidationHistory* find(const std::string& symbol) const;
};

// The feed of `current` stopped and `wanted` (none: nothing) starts at `now`: the old history
// records its stop, the new one is made or gains the gap since its stop, and becomes newest.
void switchLiquidationSymbol(LiquidationStore& store, const std::optional<std::string>& current,
                             const std::optional<std::string>& wanted, std::int64_t now);
// Appends to the symbol's history and trims its front; false when it has none.
bool appendLiquidationEvent(LiquidationStore& store, const std::string& symbol,
                            const market_data::LiquidationEvent& event, std::int64_t now);

// Per minute: (buy notional, trade count, minute start, sell notional) over the classes at or
// above `minimumClass`, ascending by minute.
struct LargeTradeMinute {
  double buyNotional = 0;
  std::int64_t tradeCount = 0;
  std::int64_t minuteStart = 0;
  double sellNotional = 0;
};
std::vector<LargeTradeMinute> largeTradeMinuteSums(const market_data::TradeFlowStats& stats,
                                                   int minimumClass);
// The class at which the cumulative count first reaches 95 % of all trades; none without any.
std::optional<int> largeTradeThresholdClass(const market_data::TradeFlowStats& stats);

struct LargeTradesSeries {
  Series buy, count, sell;  // sell negative
  std::optional<int> thresholdClass;
};
LargeTradesSeries largeTradesSeries(const market_data::TradeFlowStats* live,
                                    std::span<const std::int64_t> openTimes, std::int64_t step,
                                    const MarketHistorySeries& history);

struct LiquidationsSeries {
  Series count, longs, shorts;  // longs negative
  std::optional<int> sinceIndex;
};
LiquidationsSeries liquidationsSeries(const LiquidationHistory* live,
                                      std::span<const std::int64_t> openTimes, std::int64_t step,
                                      const MarketHistorySeries& history);

}  // namespace chart::market
