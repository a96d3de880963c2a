#pragma once
// Change notification for the state objects that screens are rebuilt from. A listener holds the
// Subscription it was given; dropping it, or the notifier going away first, ends the delivery.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace common {

class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
  Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      reset();
      cancel_ = std::exchange(other.cancel_, nullptr);
    }
    return *this;
  }
  ~Subscription() { reset(); }

  void reset() {
    if (auto cancel = std::exchange(cancel_, nullptr)) cancel();
  }
  explicit operator bool() const { return static_cast<bool>(cancel_); }

 private:
  std::function<void()> cancel_;
};

// Tells its listeners that something changed. A listener added or removed while a notification
// runs is respected at once: a removed one is not called, an added one waits for the next.
class ChangeNotifier {
 public:
  ChangeNotifier();
  ChangeNotifier(const ChangeNotifier&) = delete;
  ChangeNotifier& operator=(const ChangeNotifier&) = delete;

  [[nodiscard]] Subscription observe(std::function<void()> listener);
  void notify() const;
  size_t listenerCount() const;

 private:
  struct Listeners {
    std::map<std::uint64_t, std::shared_ptr<std::function<void()>>> entries;
    std::uint64_t nextId = 1;
  };
  std::shared_ptr<Listeners> listeners_;
};

// One value with change notification; set() tells the listeners only when the value changed.
template <typename T>
class Observable {
 public:
  explicit Observable(T initial = T{}) : value_(std::move(initial)) {}

  const T& value() const { return value_; }
  void set(T value) {
    if (value == value_) return;
    value_ = std::move(value);
    notifier_.notify();
  }
  [[nodiscard]] Subscription observe(std::function<void(const T&)> listener) {
    return notifier_.observe([this, listener = std::move(listener)] { listener(value_); });
  }
  size_t listenerCount() const { return notifier_.listenerCount(); }

 private:
  T value_;
  ChangeNotifier notifier_;
};

}  // namespace common
