#pragma once
// A token whose watchers learn that its owner is gone: a callback that may outlive its owner
// captures watch() and returns early once the watch has expired.

#include <memory>

namespace common {

class LifetimeToken {
 public:
  LifetimeToken() = default;
  LifetimeToken(const LifetimeToken&) = delete;
  LifetimeToken& operator=(const LifetimeToken&) = delete;

  std::weak_ptr<void> watch() const { return alive_; }

 private:
  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace common
