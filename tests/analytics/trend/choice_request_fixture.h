#pragma once
// A test of a dialog state that keeps one request per choice, against the loopback service:
// waiting until the current choice's request has ended, and the queries the service received.

#include <chrono>
#include <string>
#include <vector>

#include "analytics/trend/choice_requests.h"
#include "support/main_loop.h"
#include "support/session_service_test.h"

namespace trend_test {

class ChoiceRequestTest : public support::SessionServiceTest {
 protected:
  // Until `state`'s current choice has finished or failed, at most 10 s.
  template <class State>
  bool settled(State& state) {
    return support::pumpUntil(
        [&] { return state.current().phase != trend::ChoiceRequests::Phase::Pending; },
        std::chrono::seconds(10));
  }
  std::vector<std::string> queries() const {
    std::vector<std::string> out;
    for (const auto& request : service_->requests()) out.push_back(request.rawQuery);
    return out;
  }
};

}  // namespace trend_test
