#pragma once
// The coin every dashboard card can follow, the switch that turns following on or off, and the
// five coins picked most recently (newest first). Kept per member: the keys are scoped like the
// other personal preferences, so the next member on the device starts from the defaults, not
// from the previous member's coin. Main-loop thread only; the store reads from memory, so a load
// completes inside the call.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/observable.h"

namespace platform {
class PreferenceStore;
}

namespace cards {

inline constexpr std::string_view kLinkedCoinEnabledKey = "linked_coin_enabled_v1";
inline constexpr std::string_view kLinkedCoinSymbolKey = "linked_coin_symbol_v1";
inline constexpr std::string_view kRecentSymbolsKey = "quick_pick_recent_symbols_v1";
inline constexpr std::size_t kRecentCoinLimit = 5;

class LinkedCoinService {
 public:
  // `preferences` may be null: values live in memory only.
  explicit LinkedCoinService(platform::PreferenceStore* preferences);
  LinkedCoinService(const LinkedCoinService&) = delete;
  LinkedCoinService& operator=(const LinkedCoinService&) = delete;

  // The member whose values are shown from now on; another member starts from the defaults and
  // reads their own stored values on the next restoreLinkedCoin.
  void useScope(std::optional<std::string> scope);
  // Reads the stored values once per scope; a coin chosen before that is kept.
  void restoreLinkedCoin();

  // "ALL" and empty texts are no coin and change nothing.
  void selectLinkedCoin(std::string_view symbol);
  void setLinkedCoinEnabled(bool on, std::optional<std::string_view> currentSymbol);

  // Until `until`, cards that follow the linked coin keep an "all coins" choice; none: no hold.
  void setHold(std::optional<std::chrono::system_clock::time_point> until) { holdUntil_ = until; }
  // A hold is set and `now` is before it.
  bool linkedCoinHoldCheck(std::chrono::system_clock::time_point now) const {
    return holdUntil_ && now < *holdUntil_;
  }

  bool linkingOn() const { return linkingOn_; }
  const std::optional<std::string>& linkedCoin() const { return linkedCoin_; }
  const std::vector<std::string>& recentCoins() const { return recent_; }
  const std::optional<std::string>& scope() const { return scope_; }

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return notifier_.observe(std::move(listener));
  }

 private:
  std::string key(std::string_view name) const;
  void saveLinkedCoinSymbol(const std::string& symbol);

  platform::PreferenceStore* preferences_;
  std::optional<std::string> scope_;
  bool loaded_ = false;
  bool linkingOn_ = true;
  std::optional<std::string> linkedCoin_;
  std::vector<std::string> recent_;
  std::optional<std::chrono::system_clock::time_point> holdUntil_;
  common::ChangeNotifier notifier_;
};

}  // namespace cards
