/*
 * Keeps each card's layout in step between an observable value and the preference store. The first
 * request for a key creates the value and loads it, a set changes the value and then writes it,
 * and a change of scope reloads the values made so far. Reads and writes both build their key with
 * storageKey, so they follow the scope in force at that moment.
 */
#include "common/card_layouts.h"

#include "common/text_utilities.h"
#include "platform/storage/preference_store.h"

namespace common {

Observable<CardLayout>& CardLayouts::cardLayoutNotifier(std::string_view cardKey) {
  if (auto at = notifiers_.find(cardKey); at != notifiers_.end()) return *at->second;
  auto& notifier = *notifiers_
                        .emplace(std::string(cardKey),
                                 std::make_unique<Observable<CardLayout>>(CardLayout::List))
                        .first->second;
  loadCardLayout(std::string(cardKey), notifier);
  return notifier;
}

void CardLayouts::reloadCardLayouts(std::optional<std::string_view> scope) {
  // Has to change before the loop, because loadCardLayout builds its keys from scope_.
  scope_ = scope ? std::optional<std::string>(*scope) : std::nullopt;
  for (auto& [key, notifier] : notifiers_) loadCardLayout(key, *notifier);
}

void CardLayouts::setCardLayout(std::string_view cardKey, CardLayout layout) {
  cardLayoutNotifier(cardKey).set(layout);
  preferences_.set(storageKey(cardKey), std::string(memberName(layout)));
}

std::string CardLayouts::storageKey(std::string_view cardKey) const {
  return joinKeyScope("dashboard_" + std::string(cardKey) + "_layout",
                      scope_ ? std::optional<std::string_view>(*scope_) : std::nullopt);
}

void CardLayouts::loadCardLayout(const std::string& cardKey, Observable<CardLayout>& notifier) {
  const auto stored = preferences_.get(storageKey(cardKey));
  // A value of the wrong type leaves the notifier as it was, while a missing or null one still
  // goes on to cardLayoutFromStored as nullopt.
  if (stored && !stored->is_string() && !stored->is_null()) return;  // unreadable: keep
  notifier.set(cardLayoutFromStored(
      stored && stored->is_string()
          ? std::optional<std::string_view>(stored->get_ref<const std::string&>())
          : std::nullopt));
}

}  // namespace common
