/*
 * Reads the settings' JSON tolerantly and makes the edits to it. smcMember and smcValue underlie
 * the lookups and answer null for whatever is absent, so callers can chain them. Edits take a
 * draft by value and return the changed one. applyStandardSettings goes through setSmcSetting when
 * the timeframe changes, so that the old timeframe's rule is remembered. The draft's revision
 * rises when a whole set of values may have been replaced, not on a single edit.
 */
#include "analytics/smc/settings/smc_settings_edit.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace smc {
namespace {

using nlohmann::json;

// The first entries of a list, or of a map in its key order.
void cut(json& value, std::size_t limit) {
  if (value.is_array() && value.size() > limit) {
    value.erase(value.begin() + static_cast<std::ptrdiff_t>(limit), value.end());
  } else if (value.is_object() && value.size() > limit) {
    json kept = json::object();
    for (auto it = value.begin(); it != value.end() && kept.size() < limit; ++it)
      kept[it.key()] = std::move(it.value());
    value = std::move(kept);
  }
}

std::vector<std::string> textForms(const json& list) {
  std::vector<std::string> out;
  if (!list.is_array()) return out;
  for (const auto& entry : list) out.push_back(smcTextForm(entry));
  return out;
}

}  // namespace

// The result refers into `object` or to the static null, so it is valid only while `object` lives
// and the entry stays in place.
const json& smcMember(const json& object, std::string_view key) {
  static const json kNull;
  if (!object.is_object()) return kNull;
  const auto at = object.find(key);
  return at == object.end() ? kNull : *at;
}

bool sameSmcValue(const json& a, const json& b) {
  // Numbers compare as doubles, so an integer 2 equals 2.0. A number never equals a text such as
  // "2".
  if (a.is_number() && b.is_number()) return a.get<double>() == b.get<double>();
  if (a.is_number() != b.is_number()) return false;
  return a == b;
}

const json& smcValue(const SmcSettings& settings, std::string_view key) {
  return smcMember(settings.values, key);
}

SmcSettings boundSmcSettings(SmcSettings settings) {
  auto& values = settings.values;
  if (!values.is_object()) return settings;
  for (const auto key : {"timeframe_choices", "ema_period_choices", "ema_timeframe_choices",
                         "event_choices", "events", "timeframe_settings", "timeframe_profiles"}) {
    if (const auto at = values.find(key); at != values.end()) cut(*at, kSmcChoiceLimit);
  }
  // Bounded at two levels: the map of timeframes, then each timeframe's own list.
  if (const auto at = values.find("ema_timeframes_by_timeframe"); at != values.end()) {
    cut(*at, kSmcChoiceLimit);
    if (at->is_object())
      for (auto& list : *at) cut(list, kSmcChoiceLimit);
  }
  return settings;
}

std::vector<std::string> smcTimeframeChoices(const SmcSettings& settings) {
  return textForms(smcValue(settings, "timeframe_choices"));
}

std::vector<std::string> emaTimeframeChoices(const SmcSettings& settings,
                                             std::string_view timeframe) {
  const auto& byTimeframe = smcValue(settings, "ema_timeframes_by_timeframe");
  const auto& own = smcMember(byTimeframe, timeframe);
  // An own list wins even when it is empty; the general choices serve only where the timeframe has
  // no list.
  if (byTimeframe.is_object() && own.is_array()) return textForms(own);
  auto general = textForms(smcValue(settings, "ema_timeframe_choices"));
  // A 1h rule never filters by its own timeframe.
  if (timeframe == "1h") std::erase(general, "1h");
  return general;
}

std::vector<int> smcEmaPeriodChoices(const SmcSettings& settings) {
  std::vector<int> out;
  const auto& list = smcValue(settings, "ema_period_choices");
  if (!list.is_array()) return out;
  for (const auto& entry : list) {
    if (!entry.is_number()) continue;
    const double value = entry.get<double>();
    // The bound keeps the cast within int and drops infinities, NaN and values from 1e9 up.
    // Fractions are cut, so 50.9 becomes 50.
    if (std::isfinite(value) && std::abs(value) < 1e9) out.push_back(static_cast<int>(value));
  }
  return out;
}

std::vector<std::string> smcEventChoices(const SmcSettings& settings) {
  return textForms(smcValue(settings, "event_choices"));
}

// A change of timeframe swaps the whole rule. Going from 15m to 1h stores the current rule values
// under "15m", then loads those remembered for "1h", else the settings of the "1h" profile, else
// keeps the values as they are. Choosing the timeframe already held skips the swap and leaves the
// revision alone.
SmcSettingsDraft setSmcSetting(SmcSettingsDraft draft, std::string_view key, json value) {
  auto& copy = draft.settings.values;
  if (!copy.is_object()) copy = json::object();
  const std::string name(key);
  if (key == "timeframe" && !sameSmcValue(value, smcMember(copy, "timeframe"))) {
    json remembered = smcMember(copy, "timeframe_settings");
    if (!remembered.is_object()) remembered = json::object();
    // A rule without a timeframe has nothing to be remembered under.
    if (const auto old = smcTextForm(smcMember(copy, "timeframe")); !old.empty()) {
      json snapshot = json::object();
      // Has to happen before the loaded values overwrite the copy. A rule key that is absent is
      // remembered as null.
      for (const auto rule : kSmcRuleKeys) snapshot[std::string(rule)] = smcMember(copy, rule);
      remembered[old] = std::move(snapshot);
    }
    copy["timeframe_settings"] = std::move(remembered);

    const std::string target = smcTextForm(value);
    json loaded = smcMember(smcMember(copy, "timeframe_settings"), target);
    // Only a missing or null memory falls back to the profile, so the member's own earlier values
    // take precedence.
    if (loaded.is_null()) {
      const auto& profiles = smcMember(copy, "timeframe_profiles");
      const auto& profile = smcMember(profiles, target);
      if (profiles.is_object() && profile.is_object()) loaded = smcMember(profile, "settings");
    }
    if (loaded.is_object())
      for (auto it = loaded.begin(); it != loaded.end(); ++it) copy[it.key()] = it.value();
    ++draft.revision;
  }
  // Written after the loaded values, so a timeframe among them cannot replace the one just picked.
  copy[name] = value;
  if (key == "timeframe") {
    // Runs last because the loaded rule may bring an EMA timeframe that is not allowed here. With
    // general choices of 1h and 4h, a rule on 1h that filters by 1h moves to 4h. An empty list of
    // choices leaves the value untouched.
    const auto allowed = emaTimeframeChoices(draft.settings, smcTextForm(value));
    const auto& current = smcMember(copy, "ema_timeframe");
    const bool held = current.is_string() && std::find(allowed.begin(), allowed.end(),
                                                       current.get<std::string>()) != allowed.end();
    if (!allowed.empty() && !held) copy["ema_timeframe"] = allowed.front();
  }
  return draft;
}

bool smcEventChosen(const SmcSettings& settings, std::string_view event) {
  const auto& events = smcValue(settings, "events");
  if (!events.is_array()) return false;
  for (const auto& entry : events)
    if (smcTextForm(entry) == event) return true;
  return false;
}

// Rebuilds the list from the choices, in their order. With choices A, B, C and C, A held, turning
// B on gives A, B, C. Held events that are not among the choices drop out, and so do duplicates in
// the held list.
json toggledSmcEvents(const SmcSettings& settings, std::string_view event, bool chosen) {
  json out = json::array();
  for (const auto& choice : smcEventChoices(settings)) {
    const bool keep = choice == event ? chosen : smcEventChosen(settings, choice);
    if (keep) out.push_back(choice);
  }
  return out;
}

SmcSettingsDraft applyStandardSettings(SmcSettingsDraft draft) {
  const auto& tested = smcValue(draft.settings, "tested_settings");
  if (!tested.is_object()) return draft;
  // A copy, because the draft is moved and replaced below, while `target` and the loop still read
  // these values.
  const json standard = tested;
  const auto& target = smcMember(standard, "timeframe");
  // Tested settings without a timeframe keep the member's.
  if (!target.is_null() && !sameSmcValue(target, smcValue(draft.settings, "timeframe")))
    draft = setSmcSetting(std::move(draft), "timeframe", target);
  // Overwrites whatever the timeframe switch loaded or adjusted, so the tested values have the
  // last word.
  for (auto it = standard.begin(); it != standard.end(); ++it)
    draft.settings.values[it.key()] = it.value();
  // Comes on top of the rise in setSmcSetting: from revision 4 the result is 6 with a timeframe
  // change and 5 without.
  ++draft.revision;
  return draft;
}

}  // namespace smc
