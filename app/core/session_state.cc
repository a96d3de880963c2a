#include "core/session_state.h"

namespace core {

void SessionState::update(const std::function<void(Fields&)>& change) {
  change(fields_);
  notifier_.notify();
}

void SessionState::expireSession() {
  if (!fields_.token || signingOut_) return;
  signingOut_ = true;
  clearSession();
  signingOut_ = false;
  if (onSessionExpired) onSessionExpired();
}

void SessionState::clearSession() {
  const bool rememberMe = fields_.rememberMe;
  fields_ = Fields{};
  fields_.rememberMe = rememberMe;
  notifier_.notify();
}

}  // namespace core
