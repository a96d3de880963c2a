/*
 * Reads, edits and describes a company's SMC settings, held as loose JSON because the values come
 * from a server and may be missing or of the wrong type. A working copy is taken from the setup,
 * changed by functions that return new JSON, and turned into an ordered body for sending. The
 * permitted choices come from the setup's "choices" object, and changing the timeframe can pull
 * other settings along. The banner compares the settings with the standard rule and with the mixed
 * profile of their timeframe.
 */
#include "analytics/smc/company/company_smc_setup.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include <fmt/format.h>

#include "analytics/smc/company/company_smc_texts.h"
#include "analytics/smc/settings/smc_backtest_banner.h"
#include "analytics/smc/settings/smc_settings_edit.h"
#include "analytics/smc/settings/smc_settings_texts.h"
#include "analytics/smc/smc_requests.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/texts/placeholder_format.h"
#include "platform/json_worker.h"

namespace smc {
namespace {

using nlohmann::json;

// A finite whole number within the integer range; none otherwise.
std::optional<long long> wholeOf(const json& value) {
  if (value.is_number_integer()) return value.get<long long>();
  if (value.is_number_unsigned()) {
    const auto u = value.get<unsigned long long>();
    if (u > static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
      return std::nullopt;
    return static_cast<long long>(u);
  }
  if (!value.is_number_float()) return std::nullopt;
  const double d = value.get<double>();
  // A float passes only if it is whole: 5.0 gives 5, 5.5 gives none. The bound of 9.0e15 lies just
  // below 2^53, up to which a double holds each whole number exactly, and it keeps the cast within
  // range.
  if (!std::isfinite(d) || d != std::floor(d) || std::abs(d) > 9.0e15) return std::nullopt;
  return static_cast<long long>(d);
}

// As an integer, cut toward zero; none for what is no finite number in range.
std::optional<long long> integerOf(const json& value) {
  if (!value.is_number()) return std::nullopt;
  if (!value.is_number_float()) return wholeOf(value);
  const double d = value.get<double>();
  if (!std::isfinite(d) || std::abs(d) > 9.0e15) return std::nullopt;
  // Unlike wholeOf, a fraction is dropped here and not refused: 14.9 gives 14 and -2.7 gives -2.
  // The range check above must come first, as casting an oversized double is undefined.
  return static_cast<long long>(std::trunc(d));
}

// Clears the drift of repeated adding: 0.30000000000000004 becomes 0.3.
double oneDecimal(double value) { return std::round(value * 10.0) / 10.0; }

std::vector<std::string> textForms(const json& list) {
  std::vector<std::string> out;
  if (!list.is_array()) return out;
  for (const auto& entry : list) {
    if (out.size() >= kCompanySmcListLimit) break;
    out.push_back(smcTextForm(entry));
  }
  return out;
}

std::string shown(const json& value) {
  return common::cutToCodePoints(smcTextForm(value), kSmcShownTextLimit);
}

// Returns a reference into choices or to a static null, so the caller must keep choices alive
// while using it.
const json& profileFor(const json& choices, const json& timeframe) {
  static const json kNull;
  const auto& profiles = smcMember(choices, "timeframe_profiles");
  if (!profiles.is_object()) return kNull;
  return smcMember(profiles, smcTextForm(timeframe));
}

// Checks only the keys of wanted; further keys in settings do not matter. A wanted that is no
// object matches nothing, while an empty object matches everything.
bool holdsAll(const json& settings, const json& wanted) {
  if (!wanted.is_object()) return false;
  for (auto it = wanted.begin(); it != wanted.end(); ++it)
    if (!smcValuesMatch(companySmcValue(settings, it.key()), it.value())) return false;
  return true;
}

}  // namespace

// Only the JSON boolean true counts; the number 1 or the text "true" does not.
bool CompanySmcSetup::platformEnabled() const {
  return smcMember(values, "platform_enabled") == true;
}
bool CompanySmcSetup::telegramReady() const { return smcMember(values, "telegram_ready") == true; }
// Falls back to a static empty object, so callers can look up members without checking the type
// and the reference stays valid.
const json& CompanySmcSetup::choices() const {
  static const json kEmpty = json::object();
  const auto& c = smcMember(values, "choices");
  return c.is_object() ? c : kEmpty;
}

std::vector<CompanySmcGroup> companySmcGroups(const CompanySmcSetup& setup) {
  std::vector<CompanySmcGroup> out;
  const auto& groups = smcMember(setup.values, "member_groups");
  if (!groups.is_array()) return out;
  for (const auto& g : groups) {
    if (out.size() >= kCompanySmcListLimit) break;
    const auto id = wholeOf(smcMember(g, "id"));
    // A group without a whole-number id is skipped, as it could not be selected by id. Skipped
    // entries do not count towards the limit.
    if (!id) continue;
    out.push_back({*id, common::displayText(shown(smcMember(g, "name")))});
  }
  return out;
}

json companySmcWorkingCopy(const CompanySmcSetup& setup) {
  json copy = json::object();
  for (const auto key : kCompanySmcSettingsKeys)
    copy[std::string(key)] = smcMember(setup.values, key);
  return copy;
}

// The known keys go first, in the order of kCompanySmcSettingsKeys, and then the settings'
// remaining keys, so fields this code does not know are still sent. Each value passes through text
// to reach the ordered type; one that fails to parse becomes null.
nlohmann::ordered_json companySmcSettingsBody(const json& settings) {
  nlohmann::ordered_json body = nlohmann::ordered_json::object();
  for (const auto key : kCompanySmcSettingsKeys)
    body[std::string(key)] = platform::parseOrderedJson(smcMember(settings, key).dump())
                                 .value_or(nlohmann::ordered_json());
  if (settings.is_object())
    for (auto it = settings.begin(); it != settings.end(); ++it)
      if (!body.contains(it.key()))
        body[it.key()] =
            platform::parseOrderedJson(it.value().dump()).value_or(nlohmann::ordered_json());
  return body;
}

const json& companySmcStandardSettings() {
  static const json kStandard = {
      {"timeframe", "15m"},   {"ema_timeframe", "1h"}, {"ema_period", 200}, {"swing_bars", 4},
      {"sweep_lookback", 7},  {"min_stop_pct", 0.5},   {"target_r", 2.0},   {"require_sweep", true},
      {"require_zone", true}, {"ema_filter", true}};
  return kStandard;
}

// Numbers match within 1e-9, so 200 equals 200.0 and 0.3 equals 0.30000000000000004. A number
// never matches a text: 1 and "1" differ.
bool smcValuesMatch(const json& a, const json& b) {
  if (a.is_number() && b.is_number()) return std::abs(a.get<double>() - b.get<double>()) < 1e-9;
  if (a.is_number() != b.is_number()) return false;
  return a == b;
}

// The 0 for an unknown timeframe matters to companySmcEmaTimeframes: an unknown candidate is never
// longer than the rule's timeframe and drops out.
int smcTimeframeMinutes(std::string_view timeframe) {
  if (timeframe == "15m") return 15;
  if (timeframe == "30m") return 30;
  if (timeframe == "1h") return 60;
  if (timeframe == "4h") return 240;
  return 0;
}

const json& companySmcValue(const json& settings, std::string_view key) {
  return smcMember(settings, key);
}

bool isCompanySmcStandard(const json& settings) {
  return holdsAll(settings, companySmcStandardSettings());
}

// The profile applies only while the settings still hold each value it names; changing one of them
// by hand gives none. The result is a copy, independent of choices.
std::optional<json> companySmcMixedProfile(const json& choices, const json& settings) {
  const auto at = settings.find("timeframe");
  const auto& profile = profileFor(choices, at == settings.end() ? json() : *at);
  if (!profile.is_object() || smcMember(profile, "status") != "mixed") return std::nullopt;
  if (!holdsAll(settings, smcMember(profile, "settings"))) return std::nullopt;
  return profile;
}

std::vector<std::string> companySmcTimeframes(const json& choices) {
  return textForms(smcMember(choices, "timeframes"));
}

std::vector<std::string> companySmcEmaTimeframes(const json& choices, std::string_view timeframe) {
  const auto& byTimeframe = smcMember(choices, "ema_timeframes_by_timeframe");
  const auto& own = smcMember(byTimeframe, timeframe);
  // A list given for this very timeframe wins, even when it is empty. Otherwise the general list
  // is cut to timeframes longer than the rule's: for "1h" (60 minutes), "1h" is dropped and "4h"
  // (240) stays.
  if (byTimeframe.is_object() && own.is_array()) return textForms(own);
  const int ruleMinutes = smcTimeframeMinutes(timeframe);
  std::vector<std::string> out;
  for (auto& tf : textForms(smcMember(choices, "ema_timeframes")))
    if (smcTimeframeMinutes(tf) > ruleMinutes) out.push_back(std::move(tf));
  return out;
}

std::vector<int> companySmcEmaPeriods(const json& choices) {
  std::vector<int> out;
  const auto& list = smcMember(choices, "ema_period_choices");
  if (!list.is_array()) return out;
  for (const auto& entry : list) {
    if (out.size() >= kCompanySmcListLimit) break;
    const auto n = integerOf(entry);
    // Checked before the cast, so a number too large for int is left out instead of wrapping
    // round.
    if (n && *n >= std::numeric_limits<int>::min() && *n <= std::numeric_limits<int>::max())
      out.push_back(static_cast<int>(*n));
  }
  return out;
}

// Lists the values from the low to the high bound. A null range keeps both bounds at 0 and gives
// the single choice 0; a malformed range, or a low bound above the high one, gives none.
std::vector<double> companySmcRangeChoices(const json& choices, std::string_view key, double step) {
  double low = 0;
  double high = 0;
  const auto& range = smcMember(smcMember(choices, "ranges"), key);
  if (!range.is_null()) {
    if (!range.is_array() || range.size() < 2 || !range[0].is_number() || !range[1].is_number())
      return {};
    low = range[0].get<double>();
    high = range[1].get<double>();
  }
  std::vector<double> out;
  // Finite bounds and a positive step only, and never more than the limit: a span such as
  // [0, 1e9] would otherwise never end.
  if (!std::isfinite(low) || !std::isfinite(high) || !(step > 0)) return out;
  // The sum drifts as the step is added, so the 1e-9 keeps the upper bound from being missed, and
  // each value is rounded on its way out: [0.1, 0.5] with step 0.1 gives 0.1, 0.2, 0.3, 0.4, 0.5.
  for (double v = low; v <= high + 1e-9 && out.size() < kCompanySmcRangeLimit; v += step)
    out.push_back(oneDecimal(v));
  return out;
}

double companySmcRangeStep(std::string_view key) {
  return key == "min_stop_pct" || key == "target_r" ? 0.1 : 1.0;
}

// Any key but "timeframe" is simply stored. A new timeframe also brings in the settings of its
// mixed profile, if it has one, and then makes sure that the EMA timeframe is allowed.
json setCompanySmcSetting(json settings, const json& choices, std::string_view key, json value) {
  const bool timeframe = key == "timeframe";
  const std::string tf = timeframe ? smcTextForm(value) : std::string();
  settings[std::string(key)] = value;
  if (!timeframe) return settings;
  const auto& profile = profileFor(choices, value);
  const auto& profileSettings = smcMember(profile, "settings");
  if (profile.is_object() && smcMember(profile, "status") == "mixed" &&
      profileSettings.is_object()) {
    for (auto it = profileSettings.begin(); it != profileSettings.end(); ++it)
      settings[it.key()] = it.value();
  }
  const auto ema = companySmcEmaTimeframes(choices, tf);
  // Looked up after the profile is merged, because the profile may have set the EMA timeframe
  // itself.
  const auto current = settings.find("ema_timeframe");
  const bool held =
      current != settings.end() && std::any_of(ema.begin(), ema.end(), [&](const std::string& t) {
        return current->is_string() && current->get<std::string>() == t;
      });
  // Takes the first allowed entry when the current one is not in the list. Going from 15m to 1h
  // with an EMA timeframe of 1h and only 4h allowed changes it to 4h. With an empty list the old
  // value stays.
  if (!ema.empty() && !held) settings["ema_timeframe"] = ema.front();
  return settings;
}

bool companySmcEventOn(const json& settings, std::string_view event) {
  const auto at = settings.find("events");
  if (at == settings.end() || !at->is_array()) return false;
  return std::any_of(at->begin(), at->end(),
                     [&](const json& e) { return e.is_string() && e.get<std::string>() == event; });
}

// Rebuilds the list in the order of kSmcEventKinds, whatever order the events were switched on in.
// Duplicates and codes outside that list drop out.
json companySmcEventsAfter(const json& settings, std::string_view event, bool on) {
  std::set<std::string> chosen;
  const auto at = settings.find("events");
  if (at != settings.end() && at->is_array())
    for (const auto& e : *at)
      if (e.is_string()) chosen.insert(e.get<std::string>());
  if (on) {
    chosen.insert(std::string(event));
  } else {
    chosen.erase(std::string(event));
  }
  json out = json::array();
  for (const auto kind : kSmcEventKinds)
    if (chosen.contains(std::string(smcEventCode(kind)))) out.push_back(smcEventCode(kind));
  return out;
}

bool companySmcGroupOn(const json& settings, long long id) {
  const auto at = settings.find("audience_group_ids");
  if (at == settings.end() || !at->is_array()) return false;
  return std::any_of(at->begin(), at->end(), [&](const json& e) {
    const auto n = integerOf(e);
    return n && *n == id;
  });
}

// The result follows the order of groups and holds only ids found there, so an id whose group is
// no longer listed goes away with the next change.
json companySmcGroupsAfter(const json& settings, const std::vector<CompanySmcGroup>& groups,
                           long long id, bool on) {
  std::set<long long> chosen;
  const auto at = settings.find("audience_group_ids");
  if (at != settings.end() && at->is_array())
    for (const auto& e : *at)
      if (const auto n = integerOf(e)) chosen.insert(*n);
  if (on) {
    chosen.insert(id);
  } else {
    chosen.erase(id);
  }
  json out = json::array();
  for (const auto& g : groups)
    if (chosen.contains(g.id)) out.push_back(g.id);
  return out;
}

// Overwrites just the rule's own keys; others, such as the events and the audience groups, stay as
// they were.
json withCompanySmcStandard(json settings) {
  const auto& standard = companySmcStandardSettings();
  for (auto it = standard.begin(); it != standard.end(); ++it) settings[it.key()] = it.value();
  return settings;
}

// A missing, non-numeric or out-of-range period falls back to 200, the period of the standard
// rule.
int companySmcEmaPeriod(const json& settings) {
  const auto at = settings.find("ema_period");
  if (at == settings.end() || !at->is_number()) return 200;
  const auto n = integerOf(*at);
  if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max())
    return 200;
  return static_cast<int>(*n);
}

CompanySmcBanner companySmcBanner(const json& choices, const json& settings,
                                  ::texts::Language language, const common::ColorSet& colours) {
  CompanySmcBanner banner;
  const auto at = settings.find("timeframe");
  const std::string tf = at == settings.end() ? std::string() : shown(*at);
  const bool standard = isCompanySmcStandard(settings);
  const auto mixed = standard ? std::nullopt : companySmcMixedProfile(choices, settings);
  // The order decides: the standard rule comes first, then 30m and 1h count as lost even if a
  // mixed profile matches, and only then does the mixed profile apply. What is left is shown as
  // not tested.
  if (standard) {
    banner.banner = CompanySmcBannerCase::Standard;
  } else if (tf == "30m" || tf == "1h") {
    banner.banner = CompanySmcBannerCase::Lost;
  } else if (mixed) {
    banner.banner = CompanySmcBannerCase::Mixed;
  } else {
    banner.banner = CompanySmcBannerCase::NotTested;
  }
  // Null unless a mixed profile matched; the filled texts receive it in either case.
  const json profile = mixed ? *mixed : json();
  const auto fill = [&](const ::texts::TextRow& row) {
    return fillSmcBacktestText(row, language, tf, profile);
  };
  switch (banner.banner) {
    case CompanySmcBannerCase::Standard:
      banner.title = std::string(texts::kBannerTested.form(language));
      banner.body = std::string(company_texts::kBannerStandardBody.form(language));
      banner.colour = 0xFFFFA000u;
      break;
    case CompanySmcBannerCase::Lost:
      banner.title = std::string(texts::kBannerLost.form(language));
      banner.body = fill(company_texts::kBannerLostBody);
      banner.colour = common::resolveTokenColour(colours, common::ChartColor::Down);
      break;
    case CompanySmcBannerCase::NotTested:
      banner.title = std::string(texts::kBannerNotTested.form(language));
      banner.body = std::string(company_texts::kBannerNotTestedBody.form(language));
      banner.colour = 0xFFFF9800u;
      break;
    case CompanySmcBannerCase::Mixed:
      banner.title = std::string(texts::kBannerMixed.form(language));
      banner.body = fill(texts::kBannerMixedBody);
      banner.colour = 0xFFFF9800u;
      break;
  }
  return banner;
}

// Cuts the fraction instead of rounding: 7.9 is shown as "7".
std::string companySmcCountLabel(double value) {
  return fmt::format("{}", static_cast<long long>(std::trunc(value)));
}
// One decimal is kept even for whole values, in step with the 0.1 choices: 2.0 gives "2.0%", and
// "2.0R" below.
std::string companySmcPercentLabel(double value) { return fmt::format("{:.1f}%", value); }
std::string companySmcRLabel(double value) { return fmt::format("{:.1f}R", value); }

}  // namespace smc
