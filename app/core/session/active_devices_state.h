#pragma once
// What the Active Devices screen knows and does: the member's signed-in devices as the server
// lists them (/sessions), signing out one (/sessions/{id}) or every other device
// (/sessions/revoke-others). Answers that arrive after the state is gone are dropped; a newer
// load replaces an older one, but every revoke is sent and completes. Main-loop thread; no GTK
// here.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/observable.h"
#include "core/rest/api_client.h"
#include "core/session/session_state.h"
#include "platform/failure.h"

namespace core {

struct DeviceSession {
  std::optional<std::int64_t> id;
  bool current = false;
  std::vector<std::string> titleParts;  // device model, system, browser: the non-empty ones
  std::string system;                   // the operating system's name as sent, trimmed
  std::optional<std::string> ipAddress;
  std::string lastSeenAt;  // the server's text as sent

  static DeviceSession fromJson(const nlohmann::json& j);
  bool operator==(const DeviceSession&) const = default;
};

class ActiveDevicesState {
 public:
  struct View {
    bool loading = true;
    std::vector<DeviceSession> sessions;
    // Why the last load failed; none after a load that worked.
    std::optional<platform::Failure> loadFailure;
    bool operator==(const View&) const = default;
  };
  using FailureShown = std::function<void(const platform::Failure&)>;

  ActiveDevicesState(SessionState& session, ApiClient api, FailureShown showFailure);
  ActiveDevicesState(const ActiveDevicesState&) = delete;
  ActiveDevicesState& operator=(const ActiveDevicesState&) = delete;

  common::Observable<View>& view() { return view_; }
  // Whether any listed device is not this one.
  bool canRevokeOthers() const;

  void loadActiveSessions();
  void revokeSession(std::int64_t id);
  void revokeOtherSessions();

 private:
  void revoke(const ApiRequest& request);

  SessionState& session_;
  ApiClient api_;
  FailureShown showFailure_;
  common::Observable<View> view_;
  ApiCall load_;
  std::vector<ApiCall> actions_;  // every revoke is kept until it completes
};

}  // namespace core
