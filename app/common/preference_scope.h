#pragma once
// The scope that keeps one member's preferences apart from another's on a shared device: the
// e-mail, and in a company workspace also the workspace.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace common {

// The e-mail trimmed and lower-cased, + ".workspace." + the tenant id in a company workspace;
// none without an e-mail. ui/session_preference_scope gives it for a session.
std::optional<std::string> preferenceScopeOf(std::optional<std::string_view> email,
                                             std::string_view tenantType,
                                             std::optional<std::int64_t> tenantId);

// key + "_" + scope, or the key alone without a scope (an empty one too).
std::string scopedPreferenceKey(std::string_view key, const std::optional<std::string>& scope);

}  // namespace common
