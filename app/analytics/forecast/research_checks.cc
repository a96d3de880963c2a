/*
 * Turns a model record's quality checks into the text of one table cell. researchChecksSummary()
 * walks the list, drops what passed and has researchCheckLine() write the rest, and
 * joinCappedLines() cuts the result to the cap. A check's "code" drives both its label and its
 * number format, so a new code needs a place in checkLabel() and, unless the plain number format
 * suits it, in researchCheckValueText(). The functions keep no state, and odd input ends in a
 * placeholder text.
 */
#include "analytics/forecast/research_checks.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "analytics/forecast/forecast_format.h"
#include "analytics/forecast/forecast_panel_texts.h"
#include "analytics/forecast/forecast_payload.h"
#include "analytics/forecast/forecast_texts.h"
#include "common/json_fields.h"
#include "common/texts/placeholder_format.h"

namespace forecast {
namespace {

namespace ft = forecast::texts;
using ::texts::Language;

// A missing or non-string code becomes an empty string, which matches no known code and so ends in
// the unavailable label.
std::string codeOf(const nlohmann::json& check) {
  const auto& code = common::memberOrNull(check, "code");
  return code.is_string() ? code.get<std::string>() : std::string();
}

std::string checkLabel(const nlohmann::json& check, Language language, bool replay) {
  const std::string code = codeOf(check);
  const auto form = [&](const ft::TextRow& row) { return std::string(row.form(language)); };
  if (code == "HELDOUT_SAMPLES") return form(replay ? ft::kRowSamples : ft::kCheckHeldoutSamples);
  if (code == "FOLD_SAMPLES") {
    const auto& fold = common::memberOrNull(check, "fold");
    // The fold comes from the data and may be a number or text, so it is cut to 16 characters to
    // keep the line short.
    return form(ft::kCheckFoldSamples) + " " +
           (fold.is_null() ? std::string() : cutToCharacters(common::textOrJson(fold), 16));
  }
  if (code == "WALK_FORWARD_SKILL") return form(ft::kCheckWalkForward);
  if (code == "HELDOUT_BRIER_SKILL")
    return form(replay ? ft::kCheckReplayBrierSkill : ft::kCheckBrierSkill);
  if (code == "HELDOUT_MAE_SKILL")
    return form(replay ? ft::kCheckReplayMaeSkill : ft::kCheckMaeSkill);
  if (code == "FOLD_STABILITY") return form(ft::kCheckFoldStability);
  if (code == "INTERVAL_COVERAGE")
    return form(replay ? ft::kRowObservedCoverage : ft::kCheckIntervalCoverage);
  if (code == "HELDOUT_OOD") return form(ft::kCheckHeldoutOod);
  if (code == "CALIBRATION_ERROR")
    return form(replay ? ft::kRowCalibrationError : ft::kCheckCalibrationError);
  if (code == "FOLD_COUNT") return form(ft::kCheckFoldCount);
  if (code == "OOD_ABSTENTION") return form(ft::kCheckOodAbstention);
  // These codes read the same in the held-out and the replay wording, so their labels come from
  // evidenceCheckLabel(), which takes the code as JSON.
  static constexpr std::array<std::string_view, 5> kShared{
      "TRAINING_SAMPLES", "CALIBRATION_SAMPLES", "HELDOUT_INTERVAL_CONFIDENCE",
      "HELDOUT_BRIER_INTERVAL", "HELDOUT_MAE_INTERVAL"};
  for (const auto shared : kShared)
    if (code == shared) return evidenceCheckLabel(nlohmann::json(code), language);
  return form(ft::kUnavailable);
}

}  // namespace

std::string researchCheckValueText(std::string_view code, const nlohmann::json& value) {
  const auto number = finiteNumber(value);
  if (!number) return std::string(kMissingValue);
  if (code == "INTERVAL_COVERAGE" || code == "HELDOUT_OOD" || code == "HELDOUT_INTERVAL_CONFIDENCE")
    return formatForecastPercent(value);
  if (code == "HELDOUT_BRIER_INTERVAL" || code == "HELDOUT_MAE_INTERVAL") {
    // Tiny interval bounds switch to two significant digits, since fixed decimals could hide them:
    // 0.0004 and -0.0004 take this path. Exactly 0, and 0.001 itself, go to the plain format.
    if (*number != 0 && std::abs(*number) < 0.001) return formatSignificant(*number, 2);
    return formatForecastNumber(value);
  }
  static constexpr std::array<std::string_view, 7> kCounts{
      "HELDOUT_SAMPLES", "TRAINING_SAMPLES", "CALIBRATION_SAMPLES", "FOLD_SAMPLES",
      "FOLD_STABILITY",  "FOLD_COUNT",       "OOD_ABSTENTION"};
  for (const auto count : kCounts)
    if (code == count) return formatForecastCount(value);
  // The skill checks, the calibration error and unknown codes end here.
  return formatForecastNumber(value);
}

std::string researchCheckLine(const nlohmann::json& check, Language language, bool replay) {
  const std::string code = codeOf(check);
  std::string requirement;
  // contains() has to come first, because reading a missing key through a const JSON object is
  // undefined. A limit that is present but not a finite number still shows, as the missing-value
  // mark.
  if (check.contains("minimum")) {
    // "strict" affects the lower limit only. A minimum of 5 reads "> 5" when it is the boolean
    // true and "≥ 5" otherwise; with a maximum of 9 as well, the text is "≥ 5, ≤ 9".
    const auto& strict = common::memberOrNull(check, "strict");
    requirement = std::string(strict.is_boolean() && strict.get<bool>() ? ">" : "≥") + " " +
                  researchCheckValueText(code, check["minimum"]);
  }
  if (check.contains("maximum")) {
    if (!requirement.empty()) requirement += ", ";
    requirement += "≤ " + researchCheckValueText(code, check["maximum"]);
  }
  return checkLabel(check, language, replay) + ": " +
         researchCheckValueText(code, common::memberOrNull(check, "actual")) + " (" +
         std::string(ft::kRequired.form(language)) + ": " + requirement + ")";
}

std::string joinCappedLines(const std::vector<std::string>& lines, std::size_t limit,
                            Language language) {
  std::string text;
  const std::size_t shown = std::min(lines.size(), limit);
  for (std::size_t i = 0; i < shown; ++i) {
    if (i) text += "\n";
    text += lines[i];
  }
  // With 15 lines and a limit of 12, twelve are written and the last line counts 3.
  if (lines.size() > shown) {
    const ::texts::TextParam params[] = {
        {"count", static_cast<std::int64_t>(lines.size() - shown)}};
    text += "\n" + ::texts::fillPlaceholders(ft::kMoreLines.form(language), params);
  }
  return text;
}

std::string researchChecksSummary(const nlohmann::json& record, Language language, bool replay) {
  const auto& checks = common::memberOrNull(jsonChildMap(record, "validation"), "quality_checks");
  if (!checks.is_array()) return std::string(kMissingValue);
  // Tells a list without a usable check from one where everything passed: an empty list, or one
  // holding only non-objects, gives the missing-value mark and not the all-passed text.
  bool any = false;
  std::vector<std::string> lines;
  for (const auto& check : checks) {
    if (!check.is_object()) continue;
    any = true;
    const auto& status = common::memberOrNull(check, "status");
    // The type test guards get_ref(), which throws on a non-string. The match is exact, so "pass"
    // or a missing status is listed as not passed.
    if (status.is_string() && status.get_ref<const std::string&>() == "PASS") continue;
    // Lines past the cap are only counted.
    lines.push_back(lines.size() < kMaxCheckLines ? researchCheckLine(check, language, replay)
                                                  : std::string());
  }
  if (!any) return std::string(kMissingValue);
  if (lines.empty()) return std::string(ft::kAllChecksPassed.form(language));
  return joinCappedLines(lines, kMaxCheckLines, language);
}

}  // namespace forecast
