/*
 * Turns the server's alert rule JSON into ids and display rows, and a filled form into the JSON
 * body of a new rule. Reading is tolerant: odd elements are skipped and an unusable id becomes
 * none, while a rule list of the wrong type is a failure. The path runs from fetch through
 * scannerAlertRulesOf to scannerAlertRuleRow, whose id is what remove needs; on the other side
 * newScannerAlertRuleForm leads to scannerAlertRuleBody and create. The three requests share one
 * list of calls, cleared of finished ones before each new request.
 */
#include "analytics/scanner/alert_rules/scanner_alert_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analytics/scanner/alert_rules/alert_rules_texts.h"
#include "analytics/scanner/intelligence/intelligence_rows.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/values/table_value_format.h"
#include "core/rest/api_error.h"
#include "core/session/session_state.h"

namespace scanner {
namespace {

using nlohmann::json;
namespace at = alert_texts;

std::string text(::texts::Language language, const ::texts::TextRow& row) {
  return std::string(row.form(language));
}

// The figure as the server sent it: a text as it stands, a number in its JSON form.
std::string asSent(const json& value) {
  if (value.is_null()) return {};
  return common::textOrJson(value);
}

// Takes 12.0 as 12 and refuses 12.5, 0, NaN and infinity. The upper bound of about half the 64-bit
// range keeps the cast defined, since a double near the full limit can round up past it.
std::optional<std::int64_t> wholeAbove(double value) {
  if (!std::isfinite(value) || value != std::floor(value) || value < 1 ||
      value > static_cast<double>(std::numeric_limits<std::int64_t>::max() / 2))
    return std::nullopt;
  return static_cast<std::int64_t>(value);
}

}  // namespace

std::string scannerAlertConditionLabel(::texts::Language language, std::string_view value) {
  if (value == "early_warning") return text(language, at::kEarlyWarning);
  if (value == "breakout") return text(language, at::kBreakout);
  if (value == "confirmed_breakout") return text(language, at::kConfirmedBreakout);
  if (value == "failed_breakout") return text(language, at::kFailedBreakout);
  if (value == "confidence") return text(language, at::kConfidence);
  return std::string(value);
}

// Accepts an integer, a whole real or a text of digits, each by its own path, since the JSON
// library keeps these as different types.
std::optional<std::int64_t> scannerAlertRuleId(const json& rule) {
  const auto& id = common::memberOrNull(rule, "id");
  if (id.is_number_integer()) {
    // The library counts unsigned values as integers too, so they are told apart first. Read as
    // signed, an id above the signed maximum could turn negative.
    if (id.is_number_unsigned())
      return id.get<std::uint64_t>() > 0 &&
                     id.get<std::uint64_t>() <=
                         static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                 ? std::optional<std::int64_t>(static_cast<std::int64_t>(id.get<std::uint64_t>()))
                 : std::nullopt;
    const auto value = id.get<std::int64_t>();
    return value > 0 ? std::optional<std::int64_t>(value) : std::nullopt;
  }
  if (id.is_number_float()) return wholeAbove(id.get<double>());
  if (!id.is_string()) return std::nullopt;
  // Blanks around the digits are allowed, but a sign, a point or an exponent is not: " 42 " gives
  // 42, while "+42" and "4.2" give none.
  const auto trimmed = common::trimAscii(id.get_ref<const std::string&>());
  if (trimmed.empty() ||
      !std::all_of(trimmed.begin(), trimmed.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  const auto value = common::jsonInt(json(std::string(trimmed)));
  // Refuses "0" here, as it passes the digit check.
  return value && *value > 0 ? value : std::nullopt;
}

platform::Result<std::vector<json>> scannerAlertRulesOf(const json& answer) {
  const auto& data = common::memberOrNull(answer, "data");
  std::vector<json> rules;
  if (data.is_null()) return rules;
  if (!data.is_array())
    return std::unexpected(platform::Failure::plain("alert rules: data is not a list"));
  for (const auto& rule : data) {
    // Skipped before the limit is tested, so such elements do not use up places in the list.
    if (!rule.is_object()) continue;
    if (rules.size() == kScannerAlertRuleLimit) break;
    rules.push_back(rule);
  }
  return rules;
}

ScannerAlertRuleRow scannerAlertRuleRow(const ::texts::AppLocalizations& texts, const json& rule) {
  const auto language = texts.language();
  ScannerAlertRuleRow row;
  const auto& timeframe = common::memberOrNull(rule, "timeframe");
  const auto& condition = common::memberOrNull(rule, "condition_type");
  // A null timeframe means the rule covers any of them and gets words of its own; asSent alone
  // would leave a gap there.
  row.first = common::displayText(asSent(common::memberOrNull(rule, "symbol"))) + " " +
              (timeframe.is_null() ? text(language, at::kAnyTimeframe) : asSent(timeframe)) +
              " · " + scannerAlertConditionLabel(language, asSent(condition));
  const auto& direction = common::memberOrNull(rule, "direction");
  row.second = (direction.is_null() ? text(language, at::kAnyDirection)
                                    : values::formatTableValue(texts, "direction", direction)) +
               " · " + text(language, at::kMinimumConfidence) + " ≥ " +
               asSent(common::memberOrNull(rule, "min_confidence")) + " · " +
               text(language, at::kCooldown) + " " +
               asSent(common::memberOrNull(rule, "cooldown_minutes")) + "m";
  // May be none while both text lines are still filled, so the rule stays visible.
  row.id = scannerAlertRuleId(rule);
  return row;
}

std::optional<ScannerAlertRuleForm> newScannerAlertRuleForm(
    const ScannerIntelligenceCardState& state) {
  ScannerAlertRuleForm form;
  form.symbols = common::textList(answerMember(state, "available_symbols"));
  form.timeframes = common::textList(answerMember(state, "available_timeframes"));
  if (form.symbols.empty()) return std::nullopt;
  // The card's chosen coin wins; with none or an empty one, the first offered coin is preselected.
  // The check above makes front() valid.
  form.symbol = state.symbol && !state.symbol->empty() ? *state.symbol : form.symbols.front();
  form.timeframe = state.timeframe;
  return form;
}

// Steps are counted from the minimum, not from 0. With bounds 5 to 240 and step 5, 33 is 5.6 steps
// up, rounds to 6 and gives 35. The step must not be 0, or the result is NaN, which the clamp lets
// through.
double snapToStep(double value, double minimum, double maximum, double step) {
  // Covers NaN and both infinities, so even plus infinity lands on the minimum.
  if (!std::isfinite(value)) return minimum;
  const double snapped = minimum + std::round((value - minimum) / step) * step;
  // Needed after rounding too: with bounds 0 to 12 and step 5, 13 rounds to 15 and is brought back
  // to 12.
  return std::clamp(snapped, minimum, maximum);
}

// The ordered JSON type keeps the keys in the order they are set here; the plain type would sort
// them.
nlohmann::ordered_json scannerAlertRuleBody(const ScannerAlertRuleForm& form) {
  nlohmann::ordered_json body;
  body["symbol"] = form.symbol;
  // No choice is sent as an explicit null, the same form scannerAlertRuleRow reads back as any
  // timeframe.
  body["timeframe"] = form.timeframe ? nlohmann::ordered_json(*form.timeframe) : nullptr;
  body["condition_type"] = form.condition;
  body["direction"] = form.direction ? nlohmann::ordered_json(*form.direction) : nullptr;
  body["min_confidence"] = static_cast<double>(form.minimumConfidence);
  // Rounded to an integer type so that 30 is written as 30, not 30.0.
  body["cooldown_minutes"] = static_cast<std::int64_t>(std::llround(form.cooldownMinutes));
  body["enabled"] = true;
  return body;
}

void ScannerAlertRules::fetch(RulesDone done) {
  if (!api_.signedIn()) return;
  // Without this the list would grow with every request. Calls still pending are kept, so a new
  // request does not displace an earlier one.
  std::erase_if(calls_, [](const core::ApiCall& call) { return !call.pending(); });
  core::ApiRequest request;
  request.path = std::string(kScannerAlertRulesPath);
  if (const auto& zone = api_.session().fields().timeZone; !zone.empty())
    request.query["timezone"] = zone;
  request.statusRule = core::StatusRule::Only200;
  // The callback holds only `done`, not this object. A failed request and a malformed list both
  // reach the caller as the error of the same result.
  calls_.push_back(api_.call(std::move(request), [done = std::move(done)](auto answer) {
    if (!answer) {
      done(std::unexpected(std::move(answer.error())));
      return;
    }
    done(scannerAlertRulesOf(*answer));
  }));
}

void ScannerAlertRules::create(const nlohmann::ordered_json& body, Done done) {
  std::erase_if(calls_, [](const core::ApiCall& call) { return !call.pending(); });
  core::ApiRequest request;
  request.method = "POST";
  request.path = std::string(kScannerAlertRulesPath);
  request.body = body;
  request.statusRule = core::StatusRule::Only200;
  // The answer's content is dropped, so a caller that wants the stored rule with its id has to
  // fetch the list again.
  calls_.push_back(api_.call(std::move(request), [done = std::move(done)](auto answer) {
    if (!answer)
      done(std::unexpected(std::move(answer.error())));
    else
      done({});
  }));
}

void ScannerAlertRules::remove(std::int64_t id, Done done) {
  std::erase_if(calls_, [](const core::ApiCall& call) { return !call.pending(); });
  core::ApiRequest request;
  request.method = "DELETE";
  request.path = std::string(kScannerAlertRulesPath) + "/" + std::to_string(id);
  // Uses send rather than call and checks the status itself: the body is not read on success, and
  // any status but 200 becomes an API error built from the response.
  calls_.push_back(api_.send(std::move(request), [done = std::move(done)](auto response) {
    if (!response)
      done(std::unexpected(std::move(response.error())));
    else if (response->status != 200)
      done(std::unexpected(core::raiseApiError(*response)));
    else
      done({});
  }));
}

}  // namespace scanner
