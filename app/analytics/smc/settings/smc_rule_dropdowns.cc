/*
 * Builds the rule's drop-downs from the working copy. smcRuleDropdownKeys gives the form order,
 * and smcRuleDropdown then makes one drop-down per key: choicesOf supplies the values,
 * smcChoiceLabel their wording, and the stored value is looked up among them. Choices for the
 * timeframe and the EMA come from the settings, the rest from the fixed lists here.
 */
#include "analytics/smc/settings/smc_rule_dropdowns.h"

#include "analytics/smc/settings/smc_rule_labels.h"
#include "analytics/smc/settings/smc_settings_edit.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/values/value_text.h"

namespace smc {
namespace {

using nlohmann::json;

constexpr int kSwingBars[] = {2, 3, 4, 5, 6, 7, 8};
constexpr int kSweepLookbacks[] = {3, 5, 7, 10, 14, 15, 20};
constexpr double kMinStops[] = {0.3, 0.4, 0.5, 0.75, 0.8, 1.0, 1.2, 1.5, 2.0, 3.0};
constexpr double kTargets[] = {1.5, 1.75, 2.0, 2.25, 2.5, 2.75, 3.0};

// An unknown key yields no choices, which leaves smcRuleDropdown with the stored value as the sole
// entry, if there is one.
std::vector<json> choicesOf(const SmcSettings& settings, std::string_view key) {
  std::vector<json> out;
  if (key == "timeframe") {
    for (auto& choice : smcTimeframeChoices(settings)) out.emplace_back(std::move(choice));
  } else if (key == "ema_timeframe") {
    // The EMA timeframes on offer depend on the rule's current timeframe, so this list has to be
    // built again after that changes.
    const auto timeframe = smcTextForm(smcValue(settings, "timeframe"));
    for (auto& choice : emaTimeframeChoices(settings, timeframe))
      out.emplace_back(std::move(choice));
  } else if (key == "ema_period") {
    for (int length : smcEmaPeriodChoices(settings)) out.emplace_back(length);
  } else if (key == "swing_bars") {
    for (int bars : kSwingBars) out.emplace_back(bars);
  } else if (key == "sweep_lookback") {
    for (int bars : kSweepLookbacks) out.emplace_back(bars);
  } else if (key == "min_stop_pct") {
    for (double pct : kMinStops) out.emplace_back(pct);
  } else if (key == "target_r") {
    for (double r : kTargets) out.emplace_back(r);
  }
  return out;
}

// A real number with at least one decimal.
std::string realText(const json& value) {
  return values::doubleText(common::asDoubleOrZero(value));
}

}  // namespace

std::vector<std::string_view> smcRuleDropdownKeys(const SmcSettings& settings) {
  std::vector<std::string_view> keys = {"timeframe", "ema_timeframe"};
  if (!smcEmaPeriodChoices(settings).empty()) keys.push_back("ema_period");
  for (auto key : {"swing_bars", "sweep_lookback", "min_stop_pct", "target_r"}) keys.push_back(key);
  return keys;
}

// The unit is added to numbers only; a stored value of another type is shown as its plain text, so
// it does not pass for a valid figure.
std::string smcChoiceLabel(std::string_view key, const json& value) {
  std::string text;
  if (key == "ema_period")
    text = value.is_number() ? "EMA " + smcTextForm(value) : smcTextForm(value);
  else if (key == "min_stop_pct")
    text = value.is_number() ? realText(value) + "%" : smcTextForm(value);
  else if (key == "target_r")
    text = value.is_number() ? realText(value) + "R" : smcTextForm(value);
  else
    text = smcTextForm(value);
  return common::cutToCodePoints(text, kSmcShownTextLimit);
}

SmcRuleDropdown smcRuleDropdown(const SmcSettings& settings, std::string_view key,
                                ::texts::Language language) {
  SmcRuleDropdown dropdown;
  dropdown.key = std::string(key);
  dropdown.label =
      smcRuleSettingLabel(language, key, smcEmaPeriodOf(smcValue(settings, "ema_period")));
  const auto& stored = smcValue(settings, key);
  for (auto& choice : choicesOf(settings, key)) {
    // The size before the push is the index this entry will get, and the first match wins among
    // duplicates. A stored target_r of 2 equals the choice 2.0 and selects index 2.
    if (!dropdown.selected && sameSmcValue(choice, stored))
      dropdown.selected = dropdown.entries.size();
    // The label is made before the value is moved into the entry; the other way round it would
    // describe a moved-from value.
    auto label = smcChoiceLabel(key, choice);
    dropdown.entries.push_back({std::move(choice), std::move(label)});
  }
  // A stored target_r of 2.1 matches none of the seven targets, so it becomes an eighth entry at
  // index 7. A null means nothing is stored and leaves the selection empty.
  if (!dropdown.selected && !stored.is_null()) {
    dropdown.selected = dropdown.entries.size();
    dropdown.storedEntry = true;
    dropdown.entries.push_back({stored, smcChoiceLabel(key, stored)});
  }
  return dropdown;
}

}  // namespace smc
