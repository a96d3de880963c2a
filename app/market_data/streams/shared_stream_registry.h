#pragma once
// What both per-symbol stream managers keep: objects by stream symbol with their reference counts
// (the object's `referenceCount`), the order in which they were last acquired, trimming of idle
// ones, and the background: everything in use stops there and starts again on return.

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "market_data/streams/app_lifecycle.h"

namespace market_data {

template <typename T>
class SharedStreamRegistry {
 public:
  struct Hooks {
    std::function<void(T&)> resume;  // an object in use, back from the background
    std::function<void(T&)> pause;   // an object in use, going to the background
  };

  SharedStreamRegistry(size_t limit, AppLifecycleEvents& lifecycle, Hooks hooks)
      : limit_(limit), lifecycle_(lifecycle), hooks_(std::move(hooks)) {}

  // The object of `key`, made when missing, now the most recently acquired. Starts observing the
  // lifecycle on the first call.
  std::shared_ptr<T>& acquire(const std::string& key,
                              const std::function<std::shared_ptr<T>()>& make) {
    if (!observing_)
      observing_ = lifecycle_.observe([this](AppLifecycleEvent event) { onLifecycle(event); });
    auto& object = registry_[key];
    if (!object) object = make();
    std::erase(recency_, key);
    recency_.push_back(key);
    return object;
  }

  // While more than the limit are registered: the least recently acquired idle object (count 0)
  // leaves and goes to `evict`. Objects in use never leave.
  void trim(const std::function<void(const std::shared_ptr<T>&)>& evict) {
    while (recency_.size() > limit_) {
      auto idle = std::ranges::find_if(recency_, [&](const std::string& key) {
        auto it = registry_.find(key);
        return it == registry_.end() || it->second->referenceCount <= 0;
      });
      if (idle == recency_.end()) return;
      auto it = registry_.find(*idle);
      recency_.erase(idle);
      if (it == registry_.end()) continue;
      auto evicted = std::move(it->second);
      registry_.erase(it);
      evict(evicted);
    }
  }

  bool paused() const { return paused_; }
  size_t size() const { return registry_.size(); }
  bool contains(const std::string& key) const { return registry_.contains(key); }

 private:
  void onLifecycle(AppLifecycleEvent event) {
    if (event == AppLifecycleEvent::inactive) return;
    const bool pausing = event != AppLifecycleEvent::resumed;
    if (pausing == paused_) return;
    paused_ = pausing;
    for (auto& [key, object] : registry_)
      if (object->referenceCount > 0) (pausing ? hooks_.pause : hooks_.resume)(*object);
  }

  size_t limit_;
  AppLifecycleEvents& lifecycle_;
  Hooks hooks_;
  std::map<std::string, std::shared_ptr<T>> registry_;  // by stream symbol
  std::deque<std::string> recency_;                     // least recently acquired first
  common::Subscription observing_;
  bool paused_ = false;
};

}  // namespace market_data
