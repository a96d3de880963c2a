/*
 * Keeps listeners in a shared list keyed by rising ids, so they are called in the order they were
 * added.
 */
#include "common/observable.h"

#include <vector>

namespace common {

ChangeNotifier::ChangeNotifier() : listeners_(std::make_shared<Listeners>()) {}

Subscription ChangeNotifier::observe(std::function<void()> listener) {
  const auto id = listeners_->nextId++;
  listeners_->entries.emplace(id, std::make_shared<std::function<void()>>(std::move(listener)));
  // The weak pointer lets a Subscription outlive its notifier; cancelling then does nothing.
  return Subscription([weak = std::weak_ptr<Listeners>(listeners_), id] {
    if (auto listeners = weak.lock()) listeners->entries.erase(id);
  });
}

void ChangeNotifier::notify() const {
  // Keep the list alive: a listener may destroy the object that owns this notifier.
  const auto listeners = listeners_;
  // Iterating over a copy lets listeners add or remove entries, and its shared pointers keep a
  // listener alive while it removes itself.
  std::vector<std::pair<std::uint64_t, std::shared_ptr<std::function<void()>>>> snapshot(
      listeners->entries.begin(), listeners->entries.end());
  for (const auto& [id, listener] : snapshot) {
    if (listeners->entries.contains(id)) (*listener)();
  }
}

size_t ChangeNotifier::listenerCount() const { return listeners_->entries.size(); }

}  // namespace common
