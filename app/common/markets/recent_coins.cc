/*
 * Loads the stored list once at construction, then keeps the list in memory and the preference
 * store in step on each pick that changes it.
 */
#include "common/markets/recent_coins.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "common/markets/dashboard_symbols.h"
#include "platform/storage/preference_store.h"

namespace common {
namespace {

constexpr char kRecentKey[] = "quick_pick_recent_symbols_v1";

}  // namespace

RecentCoins::RecentCoins(platform::PreferenceStore& preferences) : preferences_(preferences) {
  const auto stored = preferences_.get(kRecentKey);
  if (!stored || !stored->is_array()) return;
  // Entries that are not strings are skipped without using up a place.
  for (const auto& entry : *stored) {
    if (entry.is_string() && coins_.size() < kLimit) coins_.push_back(entry.get<std::string>());
  }
}

std::optional<std::string> RecentCoins::pick(std::string_view coin) {
  auto symbol = symbolFilterOrNull(coin);
  if (!symbol) return std::nullopt;
  // Already newest, so the order stands and nothing is written.
  if (!coins_.empty() && coins_.front() == *symbol) return symbol;
  std::vector<std::string> next = {*symbol};
  for (const auto& old : coins_) {
    // Leaving out the old copy moves a repeated coin to the front: picking C from A, B, C gives C,
    // A, B. With five others stored, the oldest drops out.
    if (old != *symbol && next.size() < kLimit) next.push_back(old);
  }
  coins_ = std::move(next);
  preferences_.set(kRecentKey, coins_);
  return symbol;
}

}  // namespace common
