#pragma once
// The readable reasons of the codes with which the server says why a shadow book did not open a
// trigger, a blocker's line and the guard split line. A code is compared whole after it is
// trimmed, upper-cased and cut at its first colon, blank or "(" (details such as a measured
// value follow there); the reasons stand in shadow_reason_table.h.

#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "analytics/macd/shadow/shadow_reason_table.h"
#include "common/texts/language.h"

namespace macd {

// A code no rule knows is shown as it comes, up to this many characters.
inline constexpr std::size_t kShadowReasonHeadLimit = 64;

std::span<const ShadowReasonRule> shadowReasonRules();
// The part of a code that is looked up (null or missing: empty).
std::string shadowReasonHead(const nlohmann::json& code);
std::string shadowReasonText(const nlohmann::json& code, ::texts::Language language);
// The reason of "code", a space and "count" as an integer ("7.5" reads 0).
std::string blockerText(const nlohmann::json& blocker, ::texts::Language language);
// "Guard would block: 4 · Avg R -0.35R  |  Guard would allow: 11 · Avg R +0.42R"; a side that is
// no object counts as an empty one.
std::string guardSplitText(const nlohmann::json& split, ::texts::Language language);

}  // namespace macd
