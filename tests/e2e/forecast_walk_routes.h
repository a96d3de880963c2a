#pragma once
// The Market Forecast card's answer as the service gives it: the members' summary and the
// administrators' list carry the same records.

#include <string>

#include "support/fakes/fake_service.h"

namespace e2e {

inline void serveForecastAnswer(support::FakeService& service, const std::string& body) {
  service.route("GET", "/dashboard/market-forecast/summary",
                support::FakeService::Response::json(200, body));
  service.route("GET", "/dashboard/market-forecast",
                support::FakeService::Response::json(200, body));
}

}  // namespace e2e
