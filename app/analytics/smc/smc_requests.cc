/*
 * Builds the smart-money requests and turns their JSON answers into plain records. Every fetch and
 * the save start from getRequest, add their query or body, and pass through callReading, which
 * hands the caller either a failure or the result of a reader. The readers look fields up through
 * member and convert them with small typed helpers, so a missing or mistyped field becomes a
 * default or an absent value and the rest of the answer is still used. SmcSettings keeps its
 * answer as raw JSON and interprets it at each call, and smcSettingsBody picks the keys to send
 * back out of that same object.
 */
#include "analytics/smc/smc_requests.h"
#include "platform/json_worker.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "core/session/session_state.h"

namespace smc {
namespace {

using nlohmann::json;

// Indexed by the numeric value of SmcEventKind in both directions, so the order here must match
// the enum: "TP" at index 2 is SmcEventKind::Tp. A new event needs its place in both.
constexpr std::string_view kEventCodes[] = {"SETUP", "FILLED", "TP", "SL", "TIME_LIMIT", "EXPIRED"};

// Returns a shared null when the object is not an object or lacks the key, so lookups can be
// nested without checks: a missing outer key gives null, and looking into null gives null again.
// The result refers into the given object and must not outlive it.
const json& member(const json& object, std::string_view key) {
  static const json kNull;
  if (!object.is_object()) return kNull;
  const auto at = object.find(key);
  return at == object.end() ? kNull : *at;
}

std::optional<std::string> textOf(const json& value) {
  if (value.is_string()) return value.get<std::string>();
  return std::nullopt;
}

// Entries that are not texts are dropped and the others keep their order: ["15m", 5, "1h"] gives
// "15m" and "1h".
std::vector<std::string> textList(const json& value) {
  std::vector<std::string> out;
  if (!value.is_array()) return out;
  for (const auto& v : value)
    if (v.is_string()) out.push_back(v.get<std::string>());
  return out;
}

// Only real JSON numbers count; the text "1.5" is absent here. The finite check keeps NaN and
// infinity out of the records.
std::optional<double> numberOf(const json& value) {
  if (!value.is_number()) return std::nullopt;
  const double d = value.get<double>();
  return std::isfinite(d) ? std::optional(d) : std::nullopt;
}

int integerOr(const json& value, int fallback) {
  if (value.is_number_integer()) return static_cast<int>(value.get<std::int64_t>());
  // Fractions are cut toward zero, so 200.7 becomes 200 and -3.9 becomes -3. The bound keeps the
  // double within the range of int, since converting one outside it is undefined; 1e9 itself
  // already takes the fallback.
  if (const auto d = numberOf(value); d && std::abs(*d) < 1e9) return static_cast<int>(*d);
  return fallback;
}

// The time zone goes along only when the session has one.
void addZone(core::ApiRequest& request, const core::SessionApi& api) {
  const auto& zone = api.session().fields().timeZone;
  if (!zone.empty()) request.repeatedQuery.emplace_back("timezone", zone);
}

// The method stays at the request's default; saveSmcSettings is the one caller that replaces it.
core::ApiRequest getRequest(std::string path) {
  core::ApiRequest request;
  request.path = std::move(path);
  request.statusRule = core::StatusRule::Only200;
  request.shape = core::BodyShape::Object;
  return request;
}

// Each answer leads to one call of done: with the request's own failure, with a plain failure for
// a non-object, or with what read makes of the object. Read therefore never sees a failed or
// non-object answer. Both callables are moved into the handler because it may run after this
// function has returned.
template <typename T, typename Read>
core::ApiCall callReading(const core::SessionApi& api, core::ApiRequest request, SmcDone<T> done,
                          Read read) {
  return api.call(std::move(request),
                  [done = std::move(done), read = std::move(read)](platform::Result<json> answer) {
                    if (!answer) return done(std::unexpected(std::move(answer.error())));
                    if (!answer->is_object())
                      return done(std::unexpected(platform::Failure::plain("not an object")));
                    done(read(*answer));
                  });
}

}  // namespace

std::string_view smcEventCode(SmcEventKind kind) { return kEventCodes[static_cast<int>(kind)]; }

std::optional<SmcEventKind> smcEventOfCode(std::string_view code) {
  // The cast to unsigned char is required: isspace is undefined for negative values, which bytes
  // of non-ASCII text can be where char is signed.
  while (!code.empty() && std::isspace(static_cast<unsigned char>(code.front())))
    code.remove_prefix(1);
  while (!code.empty() && std::isspace(static_cast<unsigned char>(code.back())))
    code.remove_suffix(1);
  // The view cannot be changed in place, so the upper-casing works on a copy: " tp " is trimmed to
  // "tp", becomes "TP" and matches index 2.
  std::string upper(code);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  for (std::size_t i = 0; i < std::size(kEventCodes); ++i)
    if (kEventCodes[i] == upper) return static_cast<SmcEventKind>(i);
  return std::nullopt;
}

// Also accepts the whole settings object, as SmcSettings::rule does, because the rule keys lie at
// its top level and other keys are ignored. For example, ema_period 50.0 reads as 50, while the
// text "50" falls back to 200.
SmcRuleSettings readSmcRuleSettings(const json& object) {
  SmcRuleSettings rule;
  rule.timeframe = textOf(member(object, "timeframe")).value_or("");
  rule.emaTimeframe = textOf(member(object, "ema_timeframe")).value_or("");
  rule.emaPeriod = integerOr(member(object, "ema_period"), 200);
  rule.swingBars = integerOr(member(object, "swing_bars"), 0);
  rule.sweepLookback = integerOr(member(object, "sweep_lookback"), 0);
  // Comparing with the JSON value true is strict: the number 1 and the text "true" both leave the
  // flag off.
  rule.requireSweep = member(object, "require_sweep") == true;
  rule.requireZone = member(object, "require_zone") == true;
  rule.emaFilter = member(object, "ema_filter") == true;
  rule.minStopPct = numberOf(member(object, "min_stop_pct")).value_or(0);
  rule.targetR = numberOf(member(object, "target_r")).value_or(0);
  return rule;
}

bool SmcSettings::enabled() const { return member(values, "enabled") == true; }
std::vector<std::string> SmcSettings::events() const { return textList(member(values, "events")); }
std::vector<std::string> SmcSettings::timeframeChoices() const {
  return textList(member(values, "timeframe_choices"));
}
std::vector<int> SmcSettings::emaPeriodChoices() const {
  std::vector<int> out;
  const auto& list = member(values, "ema_period_choices");
  if (!list.is_array()) return out;
  for (const auto& v : list)
    if (numberOf(v)) out.push_back(integerOr(v, 0));
  return out;
}
std::vector<std::string> SmcSettings::emaTimeframeChoices(std::string_view timeframe) const {
  // A list for the timeframe wins even when it is empty; the general list is used only when there
  // is no array under that timeframe.
  const auto& byTimeframe = member(member(values, "ema_timeframes_by_timeframe"), timeframe);
  if (byTimeframe.is_array()) return textList(byTimeframe);
  return textList(member(values, "ema_timeframe_choices"));
}
std::vector<std::string> SmcSettings::eventChoices() const {
  return textList(member(values, "event_choices"));
}
// The opposite default to enabled(): a missing key reads as null, which differs from false, so the
// feature counts as on unless it is switched off explicitly.
bool SmcSettings::customSettings() const { return member(values, "custom_settings") != false; }
bool SmcSettings::personalAlerts() const { return member(values, "personal_alerts") != false; }
// Hands out a copy, so changing the result does not change the settings; an edit has to be written
// back into values.
std::optional<json> SmcSettings::timeframeSettings(std::string_view timeframe) const {
  const auto& v = member(member(values, "timeframe_settings"), timeframe);
  return v.is_object() ? std::optional(v) : std::nullopt;
}
json SmcSettings::testedSettings() const {
  const auto& v = member(values, "tested_settings");
  return v.is_object() ? v : json::object();
}
std::optional<json> SmcSettings::timeframeProfile(std::string_view timeframe) const {
  const auto& v = member(member(values, "timeframe_profiles"), timeframe);
  return v.is_object() ? std::optional(v) : std::nullopt;
}
std::string SmcSettings::lastCheckedAt() const {
  return smcTextForm(member(values, "last_checked_at"));
}
std::optional<double> SmcSettings::lastCheckedAgeSeconds() const {
  return numberOf(member(values, "last_checked_age_seconds"));
}
std::optional<double> SmcSettings::checkStaleSeconds() const {
  return numberOf(member(values, "check_stale_seconds"));
}

// The ordered type keeps insertion order, so the fields go out in the order of the key list.
nlohmann::ordered_json smcSettingsBody(const SmcSettings& settings) {
  nlohmann::ordered_json body = nlohmann::ordered_json::object();
  for (const auto key : kSmcSettingsBodyKeys) {
    const auto& v = member(settings.values, key);
    // Each value crosses from the sorted to the ordered JSON type as text. If that text does not
    // parse, null is sent for the key, so the key itself is still present.
    body[std::string(key)] =
        platform::parseOrderedJson(v.dump()).value_or(nlohmann::ordered_json());
  }
  return body;
}

std::string smcTextForm(const json& value) {
  if (value.is_null()) return "";
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_integer()) return std::to_string(value.get<std::int64_t>());
  if (value.is_number_unsigned()) return std::to_string(value.get<std::uint64_t>());
  if (value.is_number_float()) {
    const double d = value.get<double>();
    // Whole floats keep one decimal so that they still read as floats: 5.0 gives "5.0" while the
    // integer 5 gives "5". Other values, such as 0.25, take the shortest form that reads back the
    // same.
    if (std::isfinite(d) && d == std::floor(d) && std::abs(d) < 1e15)
      return fmt::format("{:.1f}", d);
    return fmt::format("{}", d);
  }
  return value.dump();
}

// Scope and timeframe are read before the list is checked, so they survive an answer whose data is
// not an array. Without a timeframe text the record's default stays.
SmcSetupsAnswer readSmcSetupsAnswer(const json& object) {
  SmcSetupsAnswer answer;
  answer.companyScope = member(object, "scope") == "company";
  if (const auto tf = textOf(member(object, "timeframe"))) answer.timeframe = *tf;
  const auto& data = member(object, "data");
  if (!data.is_array()) return answer;
  for (const auto& row : data) {
    // Only rows that are not objects are skipped. A row with missing fields stays in the list,
    // with empty texts and absent prices.
    if (!row.is_object()) continue;
    SmcSetupRow r;
    r.id = member(row, "id");
    r.symbol = textOf(member(row, "symbol")).value_or("");
    r.timeframe = textOf(member(row, "timeframe"));
    r.direction = textOf(member(row, "direction")).value_or("");
    r.status = textOf(member(row, "status")).value_or("");
    r.setupTime = textOf(member(row, "setup_time")).value_or("\u2014");
    r.limitPrice = numberOf(member(row, "limit_price"));
    r.stopPrice = numberOf(member(row, "stop_price"));
    r.targetPrice = numberOf(member(row, "target_price"));
    r.rMultiple = numberOf(member(row, "r_multiple"));
    answer.data.push_back(std::move(r));
  }
  return answer;
}

std::vector<SmcAlertRecord> readSmcAlertHistory(const json& object) {
  std::vector<SmcAlertRecord> out;
  const auto& data = member(object, "data");
  if (!data.is_array()) return out;
  for (const auto& row : data) {
    if (!row.is_object()) continue;
    // The values fill SmcAlertRecord by position and all of its fields are strings, so a swapped
    // pair would still compile; keep this order equal to the field order.
    out.push_back({smcTextForm(member(row, "event_timestamp")), smcTextForm(member(row, "message")),
                   smcTextForm(member(row, "symbol")), smcTextForm(member(row, "timeframe")),
                   smcTextForm(member(row, "direction")), smcTextForm(member(row, "event")),
                   smcTextForm(member(row, "price"))});
  }
  return out;
}

core::ApiCall fetchSmcSetups(const core::SessionApi& api, int windowDays,
                             SmcDone<SmcSetupsAnswer> done) {
  auto request = getRequest("/dashboard/smc/setups");
  request.repeatedQuery.emplace_back("window_days", std::to_string(windowDays));
  addZone(request, api);
  // Asks for the answer to be decoded off the main thread, as the overlay request does; the
  // settings and history requests keep the default.
  request.decodeOffMainThread = true;
  return callReading<SmcSetupsAnswer>(api, std::move(request), std::move(done),
                                      [](const json& a) { return readSmcSetupsAnswer(a); });
}

core::ApiCall fetchSmcSettings(const core::SessionApi& api, SmcDone<SmcSettings> done) {
  auto request = getRequest("/dashboard/smc/settings");
  addZone(request, api);
  // The whole object is kept, including keys that no reader here knows.
  return callReading<SmcSettings>(api, std::move(request), std::move(done),
                                  [](const json& a) { return SmcSettings{a}; });
}

core::ApiCall saveSmcSettings(const core::SessionApi& api, const SmcSettings& settings,
                              SmcDone<void> done) {
  auto request = getRequest("/dashboard/smc/settings");
  request.method = "PUT";
  request.body = smcSettingsBody(settings);
  // The reader ignores the object and reports plain success; callReading has already turned a
  // failure or a non-object into an error.
  return callReading<void>(api, std::move(request), std::move(done),
                           [](const json&) { return platform::Result<void>(); });
}

core::ApiCall fetchSmcAlertHistory(const core::SessionApi& api,
                                   SmcDone<std::vector<SmcAlertRecord>> done) {
  auto request = getRequest("/dashboard/smc/alert-history");
  request.repeatedQuery.emplace_back("window_days", std::to_string(kSmcAlertHistoryDays));
  addZone(request, api);
  return callReading<std::vector<SmcAlertRecord>>(
      api, std::move(request), std::move(done),
      [](const json& a) { return readSmcAlertHistory(a); });
}

core::ApiCall fetchSmcOverlay(const core::SessionApi& api, std::string_view symbol,
                              std::string_view timeframe, std::int64_t startMs, std::int64_t endMs,
                              SmcDone<json> done) {
  auto request = getRequest("/dashboard/smc/overlay");
  // Unlike the other reads, this one sends no time zone; its window is given in absolute
  // milliseconds.
  request.repeatedQuery = {{"symbol", std::string(symbol)},
                           {"timeframe", std::string(timeframe)},
                           {"start_ms", std::to_string(startMs)},
                           {"end_ms", std::to_string(endMs)}};
  request.decodeOffMainThread = true;
  return callReading<json>(api, std::move(request), std::move(done),
                           [](const json& a) { return a; });
}

}  // namespace smc
