#pragma once
// Whether the member may see the smart-money overlay: GET /dashboard/smc/access, one request per
// session shared by every chart. Only the newest session's answer is kept (a new sign-in or
// workspace replaces it, a sign-out drops it); a failure counts as no and is asked again next
// time. Main-loop thread only.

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

// `done` gets the answer's `available`, true only for the JSON value true (false on a failure);
// dropping the call silences it.
[[nodiscard]] SmcAccessCall cachedSmcAccess(const core::SessionApi& api,
                                            std::function<void(bool)> done);
// Forgets the kept answer (tests).
void forgetSmcAccess();

}  // namespace chart
