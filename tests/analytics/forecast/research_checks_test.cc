// The research checks that did not pass, one line each, in both wordings.

#include "analytics/forecast/research_checks.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "analytics/forecast/forecast_format.h"

namespace {

using nlohmann::json;
using texts::Language;
using namespace forecast;

// Checks how research checks and forecast counts become text, by comparing exact strings for
// hand-built JSON. This helper wraps a list of checks in the record shape that the summary
// function reads, while the single-line tests pass a check directly. Expected lines cover both
// wordings, missing or mistyped fields, rounding and the cap on lines, so a change of punctuation
// or decimals shows up here.
json recordWith(json checks) { return {{"validation", {{"quality_checks", checks}}}}; }

TEST(ResearchChecks, LinesOfTheChecksThatDidNotPass) {
  struct Case {
    json check;
    // True selects the replay wording, which can change the label: the same code reads "Held-out
    // samples" or plain "Samples".
    bool replay;
    const char* line;
  };
  // The code picks the number format: coverage 0.62 becomes 62.0%, while a sample count of 39.6
  // rounds to 40. Interval bounds get five decimals when tiny, so 0.0004 shows as 0.00040, but
  // 0.02 and exact zero keep three. A strict minimum prints ">" for the boolean true; the string
  // "true" leaves "≥". An actual value sent as a string is shown as a dash, and an unknown code is
  // labelled Unavailable.
  const Case cases[] = {
      {{{"code", "HELDOUT_SAMPLES"}, {"actual", 212}, {"minimum", 300}},
       false,
       "Held-out samples: 212 (Required: ≥ 300)"},
      {{{"code", "HELDOUT_SAMPLES"}, {"actual", 212}, {"minimum", 300}},
       true,
       "Samples: 212 (Required: ≥ 300)"},
      {{{"code", "INTERVAL_COVERAGE"}, {"actual", 0.62}, {"minimum", 0.75}, {"maximum", 0.9}},
       false,
       "Held-out interval coverage: 62.0% (Required: ≥ 75.0%, ≤ 90.0%)"},
      {{{"code", "HELDOUT_BRIER_SKILL"}, {"actual", -0.004}, {"minimum", 0}, {"strict", true}},
       false,
       "Held-out Brier skill: -0.004 (Required: > 0.000)"},
      {{{"code", "HELDOUT_BRIER_SKILL"}, {"actual", -0.004}, {"minimum", 0}, {"strict", "true"}},
       true,
       "Replay Brier skill: -0.004 (Required: ≥ 0.000)"},
      {{{"code", "FOLD_SAMPLES"}, {"fold", 3}, {"actual", 39.6}},
       false,
       "Fold samples 3: 40 (Required: )"},
      {{{"code", "FOLD_SAMPLES"}, {"actual", 7}}, false, "Fold samples : 7 (Required: )"},
      {{{"code", "HELDOUT_BRIER_INTERVAL"}, {"actual", 0}},
       false,
       "Brier advantage · 99% lower bound: 0.000 (Required: )"},
      {{{"code", "HELDOUT_BRIER_INTERVAL"}, {"actual", 0.0004}},
       false,
       "Brier advantage · 99% lower bound: 0.00040 (Required: )"},
      {{{"code", "HELDOUT_MAE_INTERVAL"}, {"actual", 0.00012345}},
       false,
       "Price-error advantage · 99% lower bound: 0.00012 (Required: )"},
      {{{"code", "HELDOUT_MAE_INTERVAL"}, {"actual", 0.02}},
       false,
       "Price-error advantage · 99% lower bound: 0.020 (Required: )"},
      {{{"code", "CALIBRATION_ERROR"}, {"actual", "0.5"}, {"maximum", 0.1}},
       true,
       "Calibration error (class-average): — (Required: ≤ 0.100)"},
      {{{"code", "ADVANTAGE_INTERVAL"}, {"actual", 1}}, false, "Unavailable: 1.000 (Required: )"},
      {{{"code", "FOLD_COUNT"}, {"actual", 2}, {"minimum", 3}},
       true,
       "Chronological replay folds: 2 (Required: ≥ 3)"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(researchCheckLine(c.check, Language::English, c.replay), c.line) << c.check.dump();
}

TEST(ResearchChecks, SummaryOfACell) {
  struct Case {
    json record;
    const char* summary;
  };
  // Entries that are not objects are skipped, and a list with nothing usable reads as a dash, not
  // as a pass. The status must match "PASS" exactly: lowercase "pass" is still listed, as is a
  // check with no status.
  const Case cases[] = {
      {json::object(), "—"},
      {recordWith(json::array()), "—"},
      {recordWith({"HELDOUT_SAMPLES", 3}), "—"},
      {recordWith({{{"code", "HELDOUT_OOD"}, {"status", "PASS"}}}),
       "All research checks passed — not trading approval"},
      {recordWith({{{"code", "HELDOUT_OOD"}, {"status", "PASS"}},
                   {{"code", "HELDOUT_OOD"}, {"actual", 0.2}, {"maximum", 0.1}},
                   {{"code", "TRAINING_SAMPLES"}, {"status", "pass"}, {"actual", 10}}}),
       "Held-out unfamiliar-condition fraction: 20.0% (Required: ≤ 10.0%)\n"
       "Non-overlapping training samples: 10 (Required: )"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(researchChecksSummary(c.record, Language::English), c.summary) << c.record.dump();
  EXPECT_EQ(researchChecksSummary(
                recordWith({{{"code", "HELDOUT_SAMPLES"}, {"actual", 1}, {"minimum", 2}}}),
                Language::SimplifiedChinese),
            "留出样本: 1 (要求: ≥ 2)");
}

TEST(ResearchChecks, ACellHoldsAtMostTheCappedNumberOfLines) {
  json checks = json::array();
  // No status is given, so all 400 checks count as not passed and compete for the capped lines.
  for (int i = 0; i < 400; ++i) checks.push_back({{"code", "FOLD_COUNT"}, {"actual", i}});
  const auto text = researchChecksSummary(recordWith(checks), Language::English);
  // Twelve check lines are kept and the remainder line follows, 400 - 12 = 388, so there are as
  // many line breaks as kept lines.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<long>(kMaxCheckLines));
  EXPECT_TRUE(text.ends_with("+388 more")) << text;
}

TEST(ForecastCounts, WholeNumbersOfAnyFiniteValueAndSentValuesCut) {
  EXPECT_EQ(formatForecastCount(json(12)), "12");
  EXPECT_EQ(formatForecastCount(json(11.6)), "12");
  EXPECT_EQ(formatForecastCount(json(-3)), "-3");
  // 1e19 is above the signed 64-bit maximum of about 9.22e18, so formatting through such an
  // integer would break this.
  EXPECT_EQ(formatForecastCount(json(1e19)), "10000000000000000000");
  EXPECT_EQ(formatForecastCount(json(1e300)).size(), 301u);  // all its digits, no overflow
  EXPECT_EQ(formatForecastCount(json("12")), "—");
  EXPECT_EQ(formatForecastCount(json()), "—");
  EXPECT_EQ(formatAsSent(json()), "—");
  EXPECT_EQ(formatAsSent(json(288)), "288");
  // A whole floating-point value loses its ".0" and reads like the integer.
  EXPECT_EQ(formatAsSent(json(288.0)), "288");
  EXPECT_EQ(formatAsSent(json(true)), "true");
  // The ellipsis comes on top of the cap, so the cut text is one character longer than
  // kMaxSentValueCharacters.
  const auto cut = formatAsSent(json(std::string(500, 'x')));
  EXPECT_EQ(cut, std::string(kMaxSentValueCharacters, 'x') + "…");
}

}  // namespace
