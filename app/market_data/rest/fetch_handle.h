#pragma once
// Owns one exchange fetch in flight, which may be several requests one after another: dropping
// the handle or calling cancel() calls the fetch off, and its callback never runs. Every
// callback of a fetch runs on the main loop, never inside the call that started it.

#include <memory>
#include <utility>

namespace market_data {

class FetchHandle {
 public:
  FetchHandle() = default;
  explicit FetchHandle(std::shared_ptr<void> operation) : operation_(std::move(operation)) {}

  void cancel() { operation_.reset(); }
  explicit operator bool() const { return static_cast<bool>(operation_); }

 private:
  std::shared_ptr<void> operation_;
};

}  // namespace market_data
