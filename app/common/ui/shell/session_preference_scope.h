#pragma once
// The preference scope of the signed-in member, for keys that keep one member's settings apart
// from another's on a shared device.

#include <optional>
#include <string>
#include <string_view>

#include "common/ui/shell/app_scope.h"
#include "core/session/session_state.h"

namespace common::ui {

std::optional<std::string> preferenceScope(const core::SessionState& session);
// The key joined with the scope of the session the screen stands under, read at each call: a
// workspace switch or another member's sign-in changes the key from the next read on.
std::string scopedPreferenceKey(const AppScope& scope, std::string_view key);

}  // namespace common::ui
