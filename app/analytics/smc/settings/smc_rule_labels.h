#pragma once
// The labels of an SMC rule's settings and of the events a member or a company is alerted
// about, in the member's language. Shared by the member's SMC settings and the company's setup.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/texts/language.h"

namespace smc {

// The EMA length a label names: a finite number in the integer range, cut to an integer; 200 for
// anything else.
int smcEmaPeriodOf(const nlohmann::json& emaPeriod);

// The event's label; any value that is none of the first five reads as the expiry's.
std::string smcEventLabel(::texts::Language language, const nlohmann::json& event);

// The label of one rule setting (`emaPeriod` fills the two labels that name the EMA length);
// an unknown key is returned as it is.
std::string smcRuleSettingLabel(::texts::Language language, std::string_view key, int emaPeriod);

}  // namespace smc
