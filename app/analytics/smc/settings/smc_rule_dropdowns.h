#pragma once
// The drop-downs of the SMC rule: their choices and labels, and which entry shows as chosen. A
// stored value that is none of the choices is shown as one more entry, chosen, so the form shows
// what a save would send.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/smc/smc_requests.h"
#include "common/texts/language.h"

namespace smc {

struct SmcDropdownEntry {
  nlohmann::json value;  // what picking it stores
  std::string label;
};

struct SmcRuleDropdown {
  std::string key;  // the setting
  std::string label;
  std::vector<SmcDropdownEntry> entries;
  std::optional<std::size_t> selected;  // none: no value stored
  bool storedEntry = false;             // the last entry is the stored value, not a choice
};

// The keys of the rule's drop-downs in form order; ema_period only when lengths are allowed.
std::vector<std::string_view> smcRuleDropdownKeys(const SmcSettings& settings);

// One drop-down; the label names the stored EMA length where it has one.
SmcRuleDropdown smcRuleDropdown(const SmcSettings& settings, std::string_view key,
                                ::texts::Language language);

// How a value of a setting reads in its drop-down: "EMA 50", "1.0%", "2.25R", "3", "15m".
std::string smcChoiceLabel(std::string_view key, const nlohmann::json& value);

}  // namespace smc
