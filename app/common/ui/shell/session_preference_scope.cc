/*
 * Takes email, tenant type and tenant id from the session anew on each call, keeps nothing, and
 * leaves joining them to the common preference functions.
 */
#include "common/ui/shell/session_preference_scope.h"

#include "common/preference_scope.h"

namespace common::ui {

std::optional<std::string> preferenceScope(const core::SessionState& session) {
  const auto& fields = session.fields();
  return preferenceScopeOf(fields.email, fields.tenantType, fields.tenantId);
}

std::string scopedPreferenceKey(const AppScope& scope, std::string_view key) {
  return common::scopedPreferenceKey(key, preferenceScope(scope.states.session));
}

}  // namespace common::ui
