#pragma once
// The company's SMC setup without its widgets: the document the server keeps (rule, alerts,
// audience, Telegram), the working copy an administrator edits and sends back, the standard
// rule, the choice lists and the backtest banner over the working copy. Every change returns a
// changed copy; the document itself is never changed.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/colors/chart_colors.h"
#include "common/texts/language.h"

namespace smc {

// The working copy's keys, in the order they are sent.
inline constexpr std::string_view kCompanySmcSettingsKeys[] = {
    "enabled",        "timeframe",    "ema_timeframe", "ema_period",         "swing_bars",
    "sweep_lookback", "min_stop_pct", "target_r",      "require_sweep",      "require_zone",
    "ema_filter",     "events",       "audience_all",  "audience_group_ids", "telegram"};

// A range list never grows past this, whatever span and step the server names.
inline constexpr std::size_t kCompanySmcRangeLimit = 1000;
// Member groups and choice lists are read up to this many entries.
inline constexpr std::size_t kCompanySmcListLimit = 200;

// The document as read or written; only the JSON value true switches a flag on.
struct CompanySmcSetup {
  nlohmann::json values = nlohmann::json::object();

  bool platformEnabled() const;
  bool telegramReady() const;
  // `choices`, an empty object when missing or not an object.
  const nlohmann::json& choices() const;
};

struct CompanySmcGroup {
  long long id = 0;
  std::string name;
};
// The groups to choose from, in their order: entries whose id is a finite whole number.
std::vector<CompanySmcGroup> companySmcGroups(const CompanySmcSetup& setup);

// The fifteen keys copied from the document, null where it lacks one.
nlohmann::json companySmcWorkingCopy(const CompanySmcSetup& setup);
// The request body: the fifteen keys in their order, then whatever else the copy holds.
nlohmann::ordered_json companySmcSettingsBody(const nlohmann::json& settings);

// The company's standard rule (also "Use standard settings").
const nlohmann::json& companySmcStandardSettings();

// Numbers closer than 1e-9 match, a number never matches a text, anything else plainly.
bool smcValuesMatch(const nlohmann::json& a, const nlohmann::json& b);
// 15, 30, 60 and 240 for the four known timeframes; 0 for any other text.
int smcTimeframeMinutes(std::string_view timeframe);

const nlohmann::json& companySmcValue(const nlohmann::json& settings, std::string_view key);

bool isCompanySmcStandard(const nlohmann::json& settings);
// The "mixed" backtest profile of the working copy's timeframe whose settings it holds.
std::optional<nlohmann::json> companySmcMixedProfile(const nlohmann::json& choices,
                                                     const nlohmann::json& settings);
std::vector<std::string> companySmcTimeframes(const nlohmann::json& choices);
std::vector<std::string> companySmcEmaTimeframes(const nlohmann::json& choices,
                                                 std::string_view timeframe);
std::vector<int> companySmcEmaPeriods(const nlohmann::json& choices);
// From the lowest to the highest number by `step`, each rounded to one decimal; one entry 0.0
// without a range; empty for bounds that are not finite or out of order.
std::vector<double> companySmcRangeChoices(const nlohmann::json& choices, std::string_view key,
                                           double step);
double companySmcRangeStep(std::string_view key);

// One setting written; a timeframe also takes its mixed profile's settings and keeps the trend
// timeframe among those offered for it.
nlohmann::json setCompanySmcSetting(nlohmann::json settings, const nlohmann::json& choices,
                                    std::string_view key, nlohmann::json value);
// The events after switching one: the six known ones in their order, anything else dropped.
nlohmann::json companySmcEventsAfter(const nlohmann::json& settings, std::string_view event,
                                     bool on);
bool companySmcEventOn(const nlohmann::json& settings, std::string_view event);
// The group ids after ticking one: in the order of the groups, vanished ids dropped.
nlohmann::json companySmcGroupsAfter(const nlohmann::json& settings,
                                     const std::vector<CompanySmcGroup>& groups, long long id,
                                     bool on);
bool companySmcGroupOn(const nlohmann::json& settings, long long id);
nlohmann::json withCompanySmcStandard(nlohmann::json settings);

// The EMA length the labels name: the working copy's as an integer, else 200.
int companySmcEmaPeriod(const nlohmann::json& settings);

enum class CompanySmcBannerCase { Standard, Lost, NotTested, Mixed };
struct CompanySmcBanner {
  CompanySmcBannerCase banner = CompanySmcBannerCase::NotTested;
  std::string title;
  std::string body;
  common::Argb colour = 0;
};
CompanySmcBanner companySmcBanner(const nlohmann::json& choices, const nlohmann::json& settings,
                                  ::texts::Language language, const common::ColorSet& colours);

// Labels of a selector's entries.
std::string companySmcCountLabel(double value);  // 4 for 4.0
std::string companySmcPercentLabel(double value);
std::string companySmcRLabel(double value);

}  // namespace smc
