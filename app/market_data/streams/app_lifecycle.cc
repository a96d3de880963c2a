/*
 * Passes app lifecycle events to listeners, which stay registered as long as their subscription
 * lives.
 */
#include "market_data/streams/app_lifecycle.h"

namespace market_data {

AppLifecycleEvents& AppLifecycleEvents::shared() {
  static AppLifecycleEvents events;
  return events;
}

common::Subscription AppLifecycleEvents::observe(Listener listener) {
  const uint64_t id = nextId_++;
  (*listeners_)[id] = std::move(listener);
  return common::Subscription([weak = std::weak_ptr(listeners_), id] {
    if (auto listeners = weak.lock()) listeners->erase(id);
  });
}

void AppLifecycleEvents::report(AppLifecycleEvent event) {
  auto listeners = listeners_;
  // Walks a copy, so listeners may come or go during the report; one removed meanwhile is not
  // called.
  for (auto& [id, listener] : std::map(*listeners))
    if (listeners->contains(id)) listener(event);
}

}  // namespace market_data
