#include "common/ui/shell/session_preference_scope.h"

#include "common/preference_scope.h"
#include "common/text_utilities.h"

namespace common::ui {

std::optional<std::string> preferenceScope(const core::SessionState& session) {
  const auto& fields = session.fields();
  return preferenceScopeOf(fields.email, fields.tenantType, fields.tenantId);
}

std::string scopedKeyForSession(const AppScope& scope, std::string_view key) {
  const auto session = preferenceScope(scope.states.session);
  return joinKeyScope(key, session ? std::optional<std::string_view>(*session) : std::nullopt);
}

}  // namespace common::ui
