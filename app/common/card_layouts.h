#pragma once
// The list or grid layout of each dashboard card, one observable value per card key for the
// whole run, stored under "dashboard_<card>_layout" joined with the member's layout scope.
// Main thread only.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/observable.h"
#include "common/shared_enums.h"

namespace platform {
class PreferenceStore;
}

namespace common {

class CardLayouts {
 public:
  explicit CardLayouts(platform::PreferenceStore& preferences) : preferences_(preferences) {}
  CardLayouts(const CardLayouts&) = delete;
  CardLayouts& operator=(const CardLayouts&) = delete;

  // The card's value; made on first use with list, then read from the store.
  Observable<CardLayout>& cardLayoutNotifier(std::string_view cardKey);
  // Sets the scope and reads every card's stored layout again.
  void reloadCardLayouts(std::optional<std::string_view> scope);
  // On screen at once, then stored.
  void setCardLayout(std::string_view cardKey, CardLayout layout);

  std::string storageKey(std::string_view cardKey) const;
  const std::optional<std::string>& scope() const { return scope_; }

 private:
  void loadCardLayout(const std::string& cardKey, Observable<CardLayout>& notifier);

  platform::PreferenceStore& preferences_;
  std::optional<std::string> scope_;
  // Values stay at one address for the whole run: toggles hold references.
  std::map<std::string, std::unique_ptr<Observable<CardLayout>>, std::less<>> notifiers_;
};

}  // namespace common
