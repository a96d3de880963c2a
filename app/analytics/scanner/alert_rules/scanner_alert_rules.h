#pragma once
// Scanner Intelligence's personal alert rules without widgets: the three requests on the card's
// session-bound client, the rows of the rules dialog, the new rule's form and its body. The
// server keeps and evaluates the rules; the client lists, adds and deletes them.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/scanner/intelligence/scanner_intelligence_state.h"
#include "common/texts/app_localizations.h"
#include "core/session/session_api.h"
#include "platform/failure.h"

namespace scanner {

inline constexpr std::string_view kScannerAlertRulesPath =
    "/dashboard/scanner-intelligence/alert-rules";
// A longer list is cut here: the dialog is no place for thousands of rows.
inline constexpr std::size_t kScannerAlertRuleLimit = 500;

inline constexpr std::string_view kScannerAlertConditions[] = {
    "early_warning", "breakout", "confirmed_breakout", "failed_breakout", "confidence"};

// The condition's label; any other value as its own text.
std::string scannerAlertConditionLabel(::texts::Language language, std::string_view value);

// The rule's id when it is a whole number above 0 (a number or a numeric text); none otherwise,
// and such a rule offers no delete.
std::optional<std::int64_t> scannerAlertRuleId(const nlohmann::json& rule);

// The answer's `data` rules: none or null is no rule, elements that are not objects are
// skipped, at most kScannerAlertRuleLimit; a `data` that is no list fails.
platform::Result<std::vector<nlohmann::json>> scannerAlertRulesOf(const nlohmann::json& answer);

// One row of the rules dialog.
struct ScannerAlertRuleRow {
  std::string first;   // "BTC/USDT 1h · Confirmed breakout"
  std::string second;  // "Bullish · Minimum confidence ≥ 70 · Cooldown 30m"
  std::optional<std::int64_t> id;
};
ScannerAlertRuleRow scannerAlertRuleRow(const ::texts::AppLocalizations& texts,
                                        const nlohmann::json& rule);

// The form of a new rule.
struct ScannerAlertRuleForm {
  std::vector<std::string> symbols;
  std::vector<std::string> timeframes;
  std::string symbol;
  std::optional<std::string> timeframe;  // none: any eligible timeframe
  std::string condition = "confirmed_breakout";
  std::optional<std::string> direction;  // "LONG", "SHORT"; none: any
  double minimumConfidence = 70;         // 0..100 in steps of 5
  double cooldownMinutes = 30;           // 5..240 in steps of 5
};
inline constexpr double kConfidenceStep = 5;
inline constexpr double kCooldownMinimum = 5;
inline constexpr double kCooldownMaximum = 240;

// The form over the card's answer; none when the answer offers no coin (no form opens).
std::optional<ScannerAlertRuleForm> newScannerAlertRuleForm(
    const ScannerIntelligenceCardState& state);
// A slider's value on its step within its bounds.
double snapToStep(double value, double minimum, double maximum, double step);
// symbol, timeframe, condition_type, direction, min_confidence (a real), cooldown_minutes (an
// integer), enabled true, in that order.
nlohmann::ordered_json scannerAlertRuleBody(const ScannerAlertRuleForm& form);

// The requests, each with the session's token; `timezone` from the session when it has one.
class ScannerAlertRules {
 public:
  explicit ScannerAlertRules(core::SessionApi api) : api_(std::move(api)) {}

  using RulesDone = std::function<void(platform::Result<std::vector<nlohmann::json>>)>;
  using Done = std::function<void(platform::Result<void>)>;
  // Without a session nothing is sent and `done` is not called (the dialog does not open).
  void fetch(RulesDone done);
  void create(const nlohmann::ordered_json& body, Done done);
  void remove(std::int64_t id, Done done);

 private:
  core::SessionApi api_;
  std::vector<core::ApiCall> calls_;
};

}  // namespace scanner
