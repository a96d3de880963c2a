/*
 * Keeps liquidation events per symbol in a bounded store and turns live trades and liquidations
 * into one value per candle. switchLiquidationSymbol must make an entry before
 * appendLiquidationEvent accepts events for it. Both series builders work alike: candles start as
 * NaN, those the feed saw at least in part become zero, live data is added to these alone, and the
 * history is merged in last. So a live zero means watched and quiet, while NaN means unknown.
 */
#include "chart/market/order_flow.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace chart::market {
namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// Index of the candle holding time t, or -1. openTimes must ascend, since the search is binary.
// The end check matters where candles are missing: with opens 0, 60000 and 180000 and step 60000,
// t = 70000 gives 1, but t = 130000 gives -1 because candle 1 ended at 120000.
long candleAt(std::span<const std::int64_t> openTimes, std::int64_t step, std::int64_t t) {
  if (openTimes.empty() || t < openTimes.front()) return -1;
  const auto it = std::upper_bound(openTimes.begin(), openTimes.end(), t) - 1;
  if (t >= *it + step) return -1;
  return it - openTimes.begin();
}

// True when a single gap spans the whole candle; one the feed saw even in part is not covered and
// keeps its live figures.
bool gapCovers(const std::vector<std::pair<std::int64_t, std::int64_t>>& gaps, std::int64_t open,
               std::int64_t step) {
  return std::ranges::any_of(
      gaps, [&](const auto& g) { return g.first <= open && g.second >= open + step; });
}

}  // namespace

LiquidationHistory* LiquidationStore::find(const std::string& symbol) {
  for (auto& [s, h] : entries)
    if (s == symbol) return &h;
  return nullptr;
}

const LiquidationHistory* LiquidationStore::find(const std::string& symbol) const {
  for (const auto& [s, h] : entries)
    if (s == symbol) return &h;
  return nullptr;
}

void switchLiquidationSymbol(LiquidationStore& store, const std::optional<std::string>& current,
                             const std::optional<std::string>& wanted, std::int64_t now) {
  if (current == wanted) return;
  if (current) {
    if (auto* h = store.find(*current)) h->stoppedAt = now;
  }
  if (!wanted) return;
  LiquidationHistory history;
  history.startedAt = now;
  const auto at =
      std::ranges::find(store.entries, *wanted, &std::pair<std::string, LiquidationHistory>::first);
  if (at != store.entries.end()) {
    // A symbol seen before keeps its events and its first startedAt; the time away becomes a gap
    // instead, so liquidationsSeries gives candles wholly inside it no live values.
    history = std::move(at->second);
    if (history.stoppedAt) history.gaps.emplace_back(*history.stoppedAt, now);
    history.stoppedAt.reset();
    if (history.gaps.size() > kMaxLiquidationGaps) {
      history.gaps.erase(history.gaps.begin(),
                         history.gaps.end() - static_cast<long>(kMaxLiquidationGaps));
    }
    store.entries.erase(at);
  }
  // Erasing and re-adding moves the symbol to the back, so the cap below drops the one selected
  // longest ago.
  store.entries.emplace_back(*wanted, std::move(history));
  while (store.entries.size() > kMaxLiquidationSymbols) store.entries.erase(store.entries.begin());
}

bool appendLiquidationEvent(LiquidationStore& store, const std::string& symbol,
                            const market_data::LiquidationEvent& event, std::int64_t now) {
  auto* h = store.find(symbol);
  if (!h) return false;
  h->events.push_back(event);
  // Trimming looks at the front alone, so an old event that arrived behind a newer one stays until
  // it reaches the front.
  while (!h->events.empty() && (h->events.front().time < now - kLiquidationWindowMs ||
                                h->events.size() > kMaxLiquidationEvents)) {
    h->events.pop_front();
  }
  return true;
}

std::vector<LargeTradeMinute> largeTradeMinuteSums(const market_data::TradeFlowStats& stats,
                                                   int minimumClass) {
  std::vector<LargeTradeMinute> out;
  out.reserve(stats.buckets().size());
  for (const auto& [minute, cells] : stats.buckets()) {
    LargeTradeMinute m;
    m.minuteStart = minute;
    for (auto it = cells.lower_bound(minimumClass); it != cells.end(); ++it) {
      m.buyNotional += it->second.buyNotional;
      m.sellNotional += it->second.sellNotional;
      m.tradeCount += it->second.tradeCount;
    }
    out.push_back(m);
  }
  return out;
}

std::optional<int> largeTradeThresholdClass(const market_data::TradeFlowStats& stats) {
  std::map<int, std::int64_t> counts;
  std::int64_t total = 0;
  for (const auto& [minute, cells] : stats.buckets()) {
    for (const auto& [cls, cell] : cells) {
      counts[cls] += cell.tradeCount;
      total += cell.tradeCount;
    }
  }
  if (total == 0) return std::nullopt;
  std::int64_t cumulative = 0;
  for (const auto& [cls, count] : counts) {
    cumulative += count;
    // With 90 trades in class 3, 6 in class 7 and 4 in class 9, the count goes 90, then 96, which
    // passes 95, so the result is 7.
    if (static_cast<double>(cumulative) >= 0.95 * static_cast<double>(total)) return cls;
  }
  return counts.rbegin()->first;
}

LargeTradesSeries largeTradesSeries(const market_data::TradeFlowStats* live,
                                    std::span<const std::int64_t> openTimes, std::int64_t step,
                                    const MarketHistorySeries& history) {
  const auto n = openTimes.size();
  LargeTradesSeries s{Series(n, kNone), Series(n, kNone), Series(n, kNone), std::nullopt};
  if (live && step > 0) s.thresholdClass = largeTradeThresholdClass(*live);
  if (s.thresholdClass) {
    for (std::size_t i = 0; i < n; ++i) {
      const auto open = openTimes[i];
      // With coverage from 90000 and step 60000, candle 60000 ends at 120000 and is set to zero,
      // while candle 0 ended before coverage and stays NaN.
      if (live->coverageStart() && *live->coverageStart() < open + step &&
          !gapCovers(live->gaps(), open, step)) {
        s.buy[i] = s.count[i] = s.sell[i] = 0;
      }
    }
    for (const auto& m : largeTradeMinuteSums(*live, *s.thresholdClass)) {
      const auto c = candleAt(openTimes, step, m.minuteStart);
      if (c < 0 || !hasValue(s.count[static_cast<std::size_t>(c)])) continue;
      const auto u = static_cast<std::size_t>(c);
      s.buy[u] += m.buyNotional;
      s.sell[u] -= m.sellNotional;
      s.count[u] += static_cast<double>(m.tradeCount);
    }
  }
  s.buy = mergeSeries(s.buy, history.largeBuy);
  s.count = mergeSeries(s.count, history.largeCount);
  s.sell = mergeSeries(s.sell, history.largeSell);
  if (!s.thresholdClass && history.largeThreshold) {
    const double v = *history.largeThreshold;
    // Turns the history's threshold value into a class, 16 classes to each factor of ten: 5000 has
    // a log10 of about 3.699, times 16 is 59.2, so class 59. Values up to 1 give class 0.
    s.thresholdClass =
        v > 1 ? static_cast<int>(std::floor(std::log(v) / 2.302585092994046 * 16)) : 0;
  }
  return s;
}

LiquidationsSeries liquidationsSeries(const LiquidationHistory* live,
                                      std::span<const std::int64_t> openTimes, std::int64_t step,
                                      const MarketHistorySeries& history) {
  const auto n = openTimes.size();
  LiquidationsSeries s{Series(n, kNone), Series(n, kNone), Series(n, kNone), std::nullopt};
  if (live && step >= 1) {
    for (std::size_t i = 0; i < n; ++i) {
      if (openTimes[i] + step > live->startedAt && !gapCovers(live->gaps, openTimes[i], step)) {
        s.count[i] = s.longs[i] = s.shorts[i] = 0;
      }
    }
    for (const auto& e : live->events) {
      const auto c = candleAt(openTimes, step, e.time);
      if (c < 0 || !hasValue(s.count[static_cast<std::size_t>(c)])) continue;
      const auto u = static_cast<std::size_t>(c);
      s.count[u] += 1;
      const double notional = e.price * e.quantity;
      // A forced sell closes a long position, so it counts as a long liquidation.
      if (e.isSell) {
        s.longs[u] -= notional;
      } else {
        s.shorts[u] += notional;
      }
    }
  }
  s.count = mergeSeries(s.count, history.liquidationCount);
  s.longs = mergeSeries(s.longs, history.longLiquidations);
  s.shorts = mergeSeries(s.shorts, history.shortLiquidations);
  // Runs after the merge, so the first known candle may come from the history as well as from the
  // live feed.
  for (std::size_t i = 0; i < n; ++i) {
    if (hasValue(s.count[i])) {
      s.sinceIndex = static_cast<int>(i);
      break;
    }
  }
  return s;
}

}  // namespace chart::market
