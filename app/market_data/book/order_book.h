#pragma once
// The local copy of one symbol's order book: a snapshot plus the diffs applied under the
// exchange's sequencing rules (first update id, final update id, previous final update id).

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace market_data {

struct PriceLevel {
  double price = 0;
  double quantity = 0;
};

// One "depthUpdate" message.
struct DepthUpdateEvent {
  int64_t firstUpdateId = 0;           // "U"
  int64_t finalUpdateId = 0;           // "u"
  int64_t previousFinalUpdateId = -1;  // "pu"
  std::vector<PriceLevel> bids;        // "b"
  std::vector<PriceLevel> asks;        // "a"
};

enum class ApplyResult { applied, gap, stale, waitingForSnapshot };

// Levels a side may carry in one message or snapshot; more is refused as malformed.
inline constexpr size_t kMaxLevelsPerSide = 5000;

// Reads a websocket text message (bare or in the combined envelope); none unless it is a
// well-formed "depthUpdate". Hand-written because a diff arrives up to ten times a second per
// book and a general JSON tree costs several times the apply.
std::optional<DepthUpdateEvent> readDepthUpdate(std::string_view text);

class OrderBook {
 public:
  using Bids = std::map<double, double, std::greater<>>;  // highest first
  using Asks = std::map<double, double>;                  // lowest first

  const Bids& bids() const { return bids_; }
  const Asks& asks() const { return asks_; }
  std::optional<int64_t> lastUpdateId() const { return lastUpdateId_; }
  bool appliedSinceSnapshot() const { return appliedSinceSnapshot_; }
  int64_t snapshotVersion() const { return snapshotVersion_; }

  std::optional<double> bestBid() const;
  std::optional<double> bestAsk() const;
  std::optional<double> midPrice() const;

  // Replaces both sides by a REST snapshot ("lastUpdateId", "bids", "asks").
  void applyDepthSnapshot(const nlohmann::json& snapshot);
  // A crossed book is never left behind: the diff's own levels win over older crossing ones, and a
  // cross they cannot settle is a gap (the caller clears the book and resynchronises).
  ApplyResult applyDepthUpdate(const DepthUpdateEvent& event);
  // Both sides, the last update id and the applied flag; the snapshot version stays.
  void clear();

 private:
  Bids bids_;
  Asks asks_;
  std::optional<int64_t> lastUpdateId_;
  bool appliedSinceSnapshot_ = false;
  int64_t snapshotVersion_ = 0;
};

}  // namespace market_data
