/*
 * Builds a per-account suffix from the email and, for a company tenant, its id, then joins it to
 * preference keys.
 */
#include "common/preference_scope.h"

#include "common/text_utilities.h"

namespace common {

std::optional<std::string> preferenceScopeOf(std::optional<std::string_view> email,
                                             std::string_view tenantType,
                                             std::optional<std::int64_t> tenantId) {
  if (!email) return std::nullopt;
  std::string scope = lowerCaseText(trimText(*email));
  if (scope.empty()) return std::nullopt;
  // Company tenant 7 adds ".workspace.7"; any other type, or a missing id, leaves the email alone
  // as the scope.
  if (tenantType == "COMPANY" && tenantId) scope += ".workspace." + std::to_string(*tenantId);
  return scope;
}

std::string scopedPreferenceKey(std::string_view key, const std::optional<std::string>& scope) {
  if (!scope || scope->empty()) return std::string(key);
  return std::string(key) + "_" + *scope;
}

}  // namespace common
