#pragma once
// Whether the member may see the smart-money overlay: GET /dashboard/smc/access, one request per
// session shared by every chart, its `available` kept for the run; a failure counts as no and is
// asked again next time. Main-loop thread only.

#include <functional>
#include <memory>
#include <string_view>

#include "core/session/session_api.h"

namespace chart {

class SmcAccessCall {
 public:
  SmcAccessCall() = default;
  explicit SmcAccessCall(std::shared_ptr<void> waiter) : waiter_(std::move(waiter)) {}

 private:
  std::shared_ptr<void> waiter_;
};

// `done` gets the answer's `available` (false on a failure); dropping the call silences it.
[[nodiscard]] SmcAccessCall fetchSmcAccess(const core::SessionApi& api,
                                           std::function<void(bool)> done);
// Forgets the kept answers (tests, and a new session).
void forgetSmcAccess();

}  // namespace chart
