#pragma once
// The signed-in session: the current workspace's token, the member and the workspace. One per
// run, provided to every screen. Sign-in, restore and storage of the session fill it through
// update(); a screen subscribes and rebuilds on every change.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "common/observable.h"

namespace core {

class SessionState {
 public:
  struct Fields {
    std::optional<std::string> token;  // none: signed out
    std::optional<std::string> email;
    std::optional<std::string> name;
    bool rememberMe = false;
    std::string timeZone = "UTC";
    std::optional<std::int64_t> tenantId;
    std::optional<std::string> tenantName;
    std::string tenantType = "PERSONAL";  // "PERSONAL" or "COMPANY"
    std::optional<std::string> tenantRole;
    std::optional<std::string> corpId;
    std::int64_t workspaceGeneration = 0;
  };

  SessionState() = default;
  SessionState(const SessionState&) = delete;
  SessionState& operator=(const SessionState&) = delete;

  const Fields& fields() const { return fields_; }
  const std::optional<std::string>& token() const { return fields_.token; }
  bool hasToken() const { return fields_.token && !fields_.token->empty(); }
  bool isCompanySession() const { return hasToken() && fields_.tenantType == "COMPANY"; }

  // Applies a change and notifies the listeners.
  void update(const std::function<void(Fields&)>& change);

  // Ends a session that is no longer valid (no server call), then runs onSessionExpired.
  void expireSession();

  // Set once by start-up: the root returns to the sign-in page with a message.
  std::function<void()> onSessionExpired;

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return notifier_.observe(std::move(listener));
  }

 private:
  // Keeps the remember-me choice; everything else back to signed out.
  void clearSession();

  Fields fields_;
  bool signingOut_ = false;
  common::ChangeNotifier notifier_;
};

}  // namespace core
