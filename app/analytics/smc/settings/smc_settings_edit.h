#pragma once
// How the SMC settings dialog changes its working copy: one setting at a time (a timeframe
// switch remembers the old timeframe's rule and loads the new one's), the event chips, the
// standard settings, and the limits an answer is cut to before it is kept. Every change returns
// a changed copy; the answer the server sent is never changed in place.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/smc/smc_requests.h"

namespace smc {

// What is kept of an answer: every choice list, the remembered timeframes, the backtest
// profiles and the per-timeframe trend lists.
inline constexpr std::size_t kSmcChoiceLimit = 32;
// A server text the dialog shows (check times), in characters.
inline constexpr std::size_t kSmcShownTextLimit = 200;

// The working copy and the count of its wholesale replacements (a timeframe switch, the
// standard settings), which tells every drop-down to show its new value.
struct SmcSettingsDraft {
  SmcSettings settings;
  int revision = 0;
};

// Numbers by numeric value (2 equals 2.0, a text never equals a number), anything else plainly.
bool sameSmcValue(const nlohmann::json& a, const nlohmann::json& b);

// The value under `key` of an object; null when missing or when `object` is no object.
const nlohmann::json& smcMember(const nlohmann::json& object, std::string_view key);

// The member's value of a key; null when missing.
const nlohmann::json& smcValue(const SmcSettings& settings, std::string_view key);

// The settings answer within the limits above: longer lists and maps are cut to their first
// entries; anything else is kept as it came (it is sent back as it came).
SmcSettings boundSmcSettings(SmcSettings settings);

// The timeframes the member may choose and the moving-average timeframes allowed for one rule
// timeframe (its own list, else the general list; on 1h without 1h), each in its text form.
std::vector<std::string> smcTimeframeChoices(const SmcSettings& settings);
std::vector<std::string> emaTimeframeChoices(const SmcSettings& settings,
                                             std::string_view timeframe);
// The allowed EMA lengths: the entries that are numbers, as integers.
std::vector<int> smcEmaPeriodChoices(const SmcSettings& settings);
// The events offered as chips, in display order, in their text form.
std::vector<std::string> smcEventChoices(const SmcSettings& settings);

// One setting changed. A changed timeframe first remembers the current rule under the old
// timeframe in "timeframe_settings" and loads the new timeframe's remembered values, else its
// backtest profile's; either timeframe key then keeps the trend timeframe among the allowed.
SmcSettingsDraft setSmcSetting(SmcSettingsDraft draft, std::string_view key, nlohmann::json value);

// Whether the member's events hold `event`.
bool smcEventChosen(const SmcSettings& settings, std::string_view event);
// The events after choosing or clearing `event`: in the order of the offered events, an event
// that is not offered is dropped.
nlohmann::json toggledSmcEvents(const SmcSettings& settings, std::string_view event, bool chosen);

// The tested settings over the working copy, after a switch to their timeframe when it differs;
// nothing changes when there are no tested settings.
SmcSettingsDraft applyStandardSettings(SmcSettingsDraft draft);

}  // namespace smc
