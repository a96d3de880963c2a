#pragma once
// The member's smart-money requests: the setups of all coins, the member's rule and alert
// settings (read and write), the recent alerts and the access question, with their answers read
// into plain records. Every request goes through the session-bound client (the session's token,
// its time zone when it has one); only an exact 200 with a JSON object counts as an answer.
// Main-loop thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/rest/api_client.h"
#include "core/session/session_api.h"
#include "platform/failure.h"

namespace smc {

// The events a member can be alerted about, in their server spelling.
enum class SmcEventKind { Setup, Filled, Tp, Sl, TimeLimit, Expired };
inline constexpr std::array<SmcEventKind, 6> kSmcEventKinds = {
    SmcEventKind::Setup, SmcEventKind::Filled,    SmcEventKind::Tp,
    SmcEventKind::Sl,    SmcEventKind::TimeLimit, SmcEventKind::Expired};
std::string_view smcEventCode(SmcEventKind kind);
// Trimmed and upper-cased first; none for an unknown code.
std::optional<SmcEventKind> smcEventOfCode(std::string_view code);

// The ten keys of one rule, in the order the snapshots list them.
inline constexpr std::array<std::string_view, 10> kSmcRuleKeys = {
    "timeframe",     "ema_timeframe", "ema_period", "swing_bars",   "sweep_lookback",
    "require_sweep", "require_zone",  "ema_filter", "min_stop_pct", "target_r"};

// One rule read leniently: a value of the wrong type is the default.
struct SmcRuleSettings {
  std::string timeframe;
  std::string emaTimeframe;
  int emaPeriod = 200;
  int swingBars = 0;
  int sweepLookback = 0;
  bool requireSweep = false;
  bool requireZone = false;
  bool emaFilter = false;
  double minStopPct = 0;
  double targetR = 0;
  bool operator==(const SmcRuleSettings&) const = default;
};
SmcRuleSettings readSmcRuleSettings(const nlohmann::json& object);

// The settings answer. `values` is the whole object as it came, the working copy a dialog
// changes and sends part of back; the readers below look into it.
struct SmcSettings {
  nlohmann::json values = nlohmann::json::object();

  SmcRuleSettings rule() const { return readSmcRuleSettings(values); }
  // Only the JSON value true is on.
  bool enabled() const;
  std::vector<std::string> events() const;
  std::vector<std::string> timeframeChoices() const;
  // Non-numbers left out, numbers taken as integers.
  std::vector<int> emaPeriodChoices() const;
  // The per-timeframe list, else the general one.
  std::vector<std::string> emaTimeframeChoices(std::string_view timeframe) const;
  std::vector<std::string> eventChoices() const;
  // False only when the JSON value false was sent.
  bool customSettings() const;
  bool personalAlerts() const;
  // The member's remembered values of one timeframe; none when not kept.
  std::optional<nlohmann::json> timeframeSettings(std::string_view timeframe) const;
  // The tested (standard) values, some or all rule keys; an empty object when missing.
  nlohmann::json testedSettings() const;
  // The backtest facts of one timeframe; none when missing or not an object.
  std::optional<nlohmann::json> timeframeProfile(std::string_view timeframe) const;
  // The text form of last_checked_at; empty when missing or null.
  std::string lastCheckedAt() const;
  std::optional<double> lastCheckedAgeSeconds() const;
  std::optional<double> checkStaleSeconds() const;
};

// The thirteen keys of the settings write, in the order they are sent.
inline constexpr std::array<std::string_view, 13> kSmcSettingsBodyKeys = {
    "enabled",        "timeframe",     "ema_timeframe",     "ema_period", "swing_bars",
    "sweep_lookback", "require_sweep", "require_zone",      "ema_filter", "min_stop_pct",
    "target_r",       "events",        "timeframe_settings"};
// Exactly those keys, each copied from the settings, null where the settings lack it.
nlohmann::ordered_json smcSettingsBody(const SmcSettings& settings);

// One setup of the all-coins list.
struct SmcSetupRow {
  nlohmann::json id;  // only for the key of its status chip
  std::string symbol;
  std::optional<std::string> timeframe;
  std::string direction;  // as sent; the list shows only "LONG" and "SHORT"
  std::string status;     // as sent; anything but the five known codes still waits
  std::string setupTime;  // "—" when missing
  std::optional<double> limitPrice;
  std::optional<double> stopPrice;
  std::optional<double> targetPrice;
  std::optional<double> rMultiple;
};

struct SmcSetupsAnswer {
  bool companyScope = false;  // "company": only the company rule's setups
  std::string timeframe = "15m";
  std::vector<SmcSetupRow> data;  // newest first, as sent
};
SmcSetupsAnswer readSmcSetupsAnswer(const nlohmann::json& object);

// One entry of the alert history.
struct SmcAlertRecord {
  std::string eventTimestamp;
  std::string message;
  std::string symbol;
  std::string timeframe;
  std::string direction;
  std::string event;
  std::string price;  // its text form; empty when missing
};
std::vector<SmcAlertRecord> readSmcAlertHistory(const nlohmann::json& object);

// The text form of a value: texts as they are, numbers and flags printed, null or missing empty.
std::string smcTextForm(const nlohmann::json& value);

// The setups list answer looks at this many days by default.
inline constexpr int kSmcAlertHistoryDays = 7;

template <typename T>
using SmcDone = std::function<void(platform::Result<T>)>;

// GET /dashboard/smc/setups?window_days=N[&timezone=zone].
[[nodiscard]] core::ApiCall fetchSmcSetups(const core::SessionApi& api, int windowDays,
                                           SmcDone<SmcSetupsAnswer> done);
// GET /dashboard/smc/settings[?timezone=zone].
[[nodiscard]] core::ApiCall fetchSmcSettings(const core::SessionApi& api,
                                             SmcDone<SmcSettings> done);
// PUT /dashboard/smc/settings with `smcSettingsBody`; the answer object is not read.
[[nodiscard]] core::ApiCall saveSmcSettings(const core::SessionApi& api,
                                            const SmcSettings& settings, SmcDone<void> done);
// GET /dashboard/smc/alert-history?window_days=7[&timezone=zone].
[[nodiscard]] core::ApiCall fetchSmcAlertHistory(const core::SessionApi& api,
                                                 SmcDone<std::vector<SmcAlertRecord>> done);
// GET /dashboard/smc/overlay?symbol=..&timeframe=..&start_ms=..&end_ms=.., symbol and
// timeframe encoded; the answer object as it came.
[[nodiscard]] core::ApiCall fetchSmcOverlay(const core::SessionApi& api, std::string_view symbol,
                                            std::string_view timeframe, std::int64_t startMs,
                                            std::int64_t endMs, SmcDone<nlohmann::json> done);

}  // namespace smc
