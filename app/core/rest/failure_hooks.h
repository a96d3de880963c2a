#pragma once
// The process-wide slots that requests reach without knowing any screen: the unauthorised
// hook (status 401), the lost-company hook (403 "tenant_access_denied") and the slow-server
// hook (5xx, time-outs, network failures). Empty until start-up and the root fill them.
// Main-loop thread only.

#include <functional>

namespace core {

struct FailureHooks {
  std::function<void()> onUnauthorized;
  std::function<void()> onTenantAccessDenied;
  std::function<void()> onSlowServer;
};

FailureHooks& failureHooks();

}  // namespace core
