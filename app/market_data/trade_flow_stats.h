#pragma once
// Per-minute traded notional of one symbol by size class (sixteen classes per power of ten),
// with the span the trades cover and the holes in it.

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "market_data/agg_trade.h"

namespace market_data {

struct TradeFlowCell {
  double buyNotional = 0;
  double sellNotional = 0;
  int64_t tradeCount = 0;
};

// floor(log10(notional) * 16) for notionals above 1, else 0.
int tradeSizeClass(double notional);

class TradeFlowStats {
 public:
  using Minute = std::map<int, TradeFlowCell>;

  void addTradeFlow(const AggTrade& trade);
  // After a history load that reached back to `covered`; `firstLoad` on the feed's first one.
  void recordCoverage(int64_t covered, bool firstLoad);

  std::map<int64_t, Minute>& buckets() { return buckets_; }
  const std::map<int64_t, Minute>& buckets() const { return buckets_; }
  std::optional<int64_t>& coverageStart() { return coverageStart_; }
  std::optional<int64_t> coverageStart() const { return coverageStart_; }
  std::vector<std::pair<int64_t, int64_t>>& gaps() { return gaps_; }
  const std::vector<std::pair<int64_t, int64_t>>& gaps() const { return gaps_; }
  uint64_t version() const { return version_; }
  void bumpVersion() { ++version_; }

 private:
  std::map<int64_t, Minute> buckets_;  // minute start (ms) -> size class -> cell
  uint64_t version_ = 0;
  std::optional<int64_t> coverageStart_;
  std::vector<std::pair<int64_t, int64_t>> gaps_;  // (from, to) ms without trades collected
};

}  // namespace market_data
