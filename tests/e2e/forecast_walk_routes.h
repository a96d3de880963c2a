#pragma once
// The Market Forecast card's answer as the service gives it: the members' summary and the
// administrators' list carry the same records; a walk may serve it from its start.

#include <string>
#include <utility>

#include "e2e/walk.h"
#include "support/fakes/fake_service.h"

namespace e2e {

inline void serveForecastAnswer(support::FakeService& service, const std::string& body) {
  service.route("GET", "/dashboard/market-forecast/summary",
                support::FakeService::Response::json(200, body));
  service.route("GET", "/dashboard/market-forecast",
                support::FakeService::Response::json(200, body));
}

// A walk whose service gives `answer` as the forecast from the start.
class ForecastAnswerWalk : public Walk {
 protected:
  explicit ForecastAnswerWalk(json answer) : answer_(std::move(answer)) {}
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    serveForecastAnswer(*service_, answer_.dump());
  }

 private:
  json answer_;
};

}  // namespace e2e
