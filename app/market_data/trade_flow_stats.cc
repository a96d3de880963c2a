/*
 * Sums trades into minute and size-class cells and tracks the covered span; both paths raise the
 * version when they record something.
 */
#include "market_data/trade_flow_stats.h"

#include <cmath>

namespace market_data {

int tradeSizeClass(double notional) {
  // Written as a negation so that NaN also lands in class 0.
  if (!(notional > 1)) return 0;
  // Dividing by ln 10 gives log10: 5000 has 3.699, times 16 is 59.18, so class 59.
  return static_cast<int>(std::floor(std::log(notional) / 2.302585092994046 * 16));
}

void TradeFlowStats::addTradeFlow(const AggTrade& trade) {
  const double notional = trade.price * trade.quantity;
  if (!std::isfinite(notional) || notional <= 0) return;
  int64_t minute = trade.time - trade.time % 60000;
  // The remainder is negative before the epoch: time -1 first gives minute 0, then -60000.
  if (trade.time % 60000 < 0) minute -= 60000;
  auto& cell = buckets_[minute][tradeSizeClass(notional)];
  (trade.takerBuy ? cell.buyNotional : cell.sellNotional) += notional;
  ++cell.tradeCount;
  ++version_;
}

void TradeFlowStats::recordCoverage(int64_t covered, bool firstLoad) {
  if (firstLoad) {
    if (!coverageStart_ || *coverageStart_ > covered) coverageStart_ = covered;
  } else if (!gaps_.empty()) {
    // A later load fills the newest gap from its end backwards: gap (100, 500) with covered 300
    // leaves (100, 300), and covered 100 or less closes it.
    auto [from, to] = gaps_.back();
    gaps_.pop_back();
    if (covered > from) gaps_.emplace_back(from, std::min(to, covered));
  }
  ++version_;
}

}  // namespace market_data
