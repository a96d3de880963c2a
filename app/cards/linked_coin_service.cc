/*
 * Holds the linked coin, the switch and the recent picks in memory, and writes changes through to
 * the preference store when there is one. A scope change empties the memory, and the next restore
 * fills it from the keys of that scope. Texts from outside pass through symbolFilterOrNull before
 * they are kept, and observers hear of changes through one shared notifier.
 */
#include "cards/linked_coin_service.h"

#include <algorithm>

#include "common/markets/dashboard_symbols.h"
#include "common/preference_scope.h"
#include "platform/storage/preference_store.h"

namespace cards {

LinkedCoinService::LinkedCoinService(platform::PreferenceStore* preferences)
    : preferences_(preferences) {}

std::string LinkedCoinService::key(std::string_view name) const {
  return common::scopedPreferenceKey(name, scope_);
}

void LinkedCoinService::useScope(std::optional<std::string> scope) {
  if (scope == scope_) return;
  scope_ = std::move(scope);
  // Lets the next restoreLinkedCoin read again, this time under the new scope's keys.
  loaded_ = false;
  linkingOn_ = true;
  linkedCoin_.reset();
  recent_.clear();
  notifier_.notify();
}

void LinkedCoinService::restoreLinkedCoin() {
  if (loaded_) return;
  loaded_ = true;
  if (!preferences_) return;
  // A stored value of another type is ignored, so the switch keeps its current state.
  if (auto on = preferences_->get(key(kLinkedCoinEnabledKey)); on && on->is_boolean())
    linkingOn_ = on->get<bool>();
  if (auto list = preferences_->get(key(kRecentSymbolsKey)); list && list->is_array()) {
    recent_.clear();
    for (const auto& item : *list) {
      if (!item.is_string()) continue;
      // Stored lists from elsewhere are bounded and normalised like picks.
      auto coin = common::symbolFilterOrNull(item.get<std::string>());
      if (coin && std::find(recent_.begin(), recent_.end(), *coin) == recent_.end())
        recent_.push_back(*coin);
      if (recent_.size() == kRecentCoinLimit) break;
    }
  }
  // A coin picked before the restore wins over the stored one.
  if (!linkedCoin_) {
    if (auto stored = preferences_->get(key(kLinkedCoinSymbolKey)); stored && stored->is_string())
      linkedCoin_ = common::symbolFilterOrNull(stored->get<std::string>());
  }
  notifier_.notify();
}

void LinkedCoinService::saveLinkedCoinSymbol(const std::string& symbol) {
  if (preferences_) preferences_->set(key(kLinkedCoinSymbolKey), symbol);
}

void LinkedCoinService::selectLinkedCoin(std::string_view symbol) {
  auto coin = common::symbolFilterOrNull(symbol);
  if (!coin) return;
  if (recent_.empty() || recent_.front() != *coin) {
    // Moves the pick to the front without a duplicate: A, B, C with C picked becomes C, A, B. A
    // sixth coin pushes out the oldest.
    std::vector<std::string> next{*coin};
    for (const auto& old : recent_)
      if (old != *coin && next.size() < kRecentCoinLimit) next.push_back(old);
    recent_ = std::move(next);
    if (preferences_) preferences_->set(key(kRecentSymbolsKey), recent_);
  }
  // With linking off, a pick is still remembered as recent, but the linked coin stays as it was.
  if (!linkingOn_) {
    notifier_.notify();
    return;
  }
  if (linkedCoin_ == coin) return;
  linkedCoin_ = *coin;
  saveLinkedCoinSymbol(*coin);
  notifier_.notify();
}

void LinkedCoinService::setLinkedCoinEnabled(bool on,
                                             std::optional<std::string_view> currentSymbol) {
  if (on == linkingOn_) return;
  linkingOn_ = on;
  if (on) {
    // Turning the switch on adopts the asking card's coin; without a valid one the earlier linked
    // coin stays.
    if (auto coin = common::symbolFilterOrNull(currentSymbol)) {
      linkedCoin_ = *coin;
      saveLinkedCoinSymbol(*coin);
    }
  }
  notifier_.notify();
  if (preferences_) preferences_->set(key(kLinkedCoinEnabledKey), on);
}

}  // namespace cards
