// The Validation view's evidence rows, one small record per kind of panel (held-out, a fold the
// record lacks, the current and the rolling forward evidence), their code tables, the capped
// limitation lines and the rolling window's length.

#include "analytics/forecast/evidence_rows.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "analytics/forecast/coin_forecast_fixture.h"

namespace {

using nlohmann::json;
using texts::Language;
using namespace forecast;

// Each test gives the fields of one kind of evidence; rows() places them in a three-column table
// whose other two columns have to stay empty, one because its forecast is withheld and one because
// it has no record.
class EvidenceRowsTest : public CoinForecastFixture {
 protected:
  EvidenceRowsTest() : CoinForecastFixture("BTCUSDT") {}

  // The record at 60 minutes beside a withheld one at 240, served as the answer.
  std::vector<ForecastMetricRow> rows(json record, std::string_view key, bool forward,
                                      std::optional<std::size_t> fold = {}) {
    // The symbol and the horizon are filled in here, so a test's record states only its status and
    // evidence. The record is taken by value because it is changed and then moved into the answer.
    record["symbol"] = symbol_;
    record["horizon_minutes"] = 60;
    serve({std::move(record), withheld_});
    // Index 0 is the test's record at 60 minutes, 1 the withheld record at 240 and 2 the horizon
    // of 1440, which has no record. `key` names the part of the record to read, and `fold` picks
    // one entry of its walk_forward list.
    return buildEvidenceRows(records_, {60, 240, 1440}, key, inputs().context, forward, fold);
  }
  static const ForecastMetricRow& row(const std::vector<ForecastMetricRow>& rows,
                                      const std::string& label) {
    const auto it =
        std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.label == label; });
    EXPECT_NE(it, rows.end()) << label;
    // Three blank cells, one for each horizon, keep a test's cell lookups within bounds after a
    // label was not found. That failure is already reported and the test goes on.
    static const ForecastMetricRow kNone{"", {{}, {}, {}}, false};
    return it == rows.end() ? kNone : *it;
  }
  static std::vector<std::string> labels(const std::vector<ForecastMetricRow>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.label);
    return out;
  }

  // It carries a Brier value of its own, so a dash in the second column proves that the DISABLED
  // status hides it.
  json withheld_{{"symbol", "BTCUSDT"},
                 {"horizon_minutes", 240},
                 {"status", "DISABLED"},
                 {"validation", {{"brier", 0.1}}}};
};

TEST_F(EvidenceRowsTest, HeldOutRowsTextsColoursAndLabels) {
  // The model's Brier of 0.21 beats the baseline's 0.25, while its error of 1.2 loses to the
  // no-change error of 1.0, so one record shows both outcomes. The lower value wins in both
  // measures. mae_skill is text on purpose.
  const json record{{"status", "SHADOW"},
                    {"model_version", "v2-2025-03-01-abcdef"},
                    {"validation",
                     {{"brier", 0.21},
                      {"baseline_brier", 0.25},
                      {"brier_skill", 0.0456},
                      {"return_mae_pct", 1.2},
                      {"no_change_mae_pct", 1.0},
                      {"mae_skill", "0.1"},
                      {"interval_coverage", 0.8},
                      {"ood_fraction", 0.05},
                      {"effective_test_n", 412},
                      {"calibration_status", "MEASURED"},
                      {"classwise_calibration_error", {{"UP", 0.0123}}},
                      {"calibration_missing_n", 3},
                      {"selected_basis", "weekly_context_boost"}}}};
  const auto r = rows(record, "validation", false);
  EXPECT_EQ(labels(r).size(), 21u);
  const auto& brier = row(r, "Brier");
  EXPECT_EQ(brier.cells[0].text, "0.210");
  EXPECT_EQ(brier.cells[0].colour, forecastRisingColor(theme_));
  EXPECT_TRUE(brier.cells[0].bold);
  EXPECT_EQ(brier.cells[1].text, "—");  // not SHADOW
  EXPECT_EQ(brier.cells[2].text, "—");  // no record
  EXPECT_EQ(brier.cells[0].accessibleLabel, "Brier: 0.210");
  EXPECT_EQ(row(r, "Brier · Baseline").cells[0].text, "0.250");
  // A share of 0.0456 is 4.56%, rounded to one decimal.
  EXPECT_EQ(row(r, "Brier improvement over baseline (%)").cells[0].text, "4.6%");
  const auto& mae = row(r, "MAE (%)");
  EXPECT_EQ(mae.cells[0].text, "1.200%");
  EXPECT_EQ(mae.cells[0].colour, forecastFallingColor(theme_));
  // The spoken label leaves out the "(%)" of the row's label, because the value already carries
  // the sign.
  EXPECT_EQ(mae.cells[0].accessibleLabel, "MAE: 1.200%");
  // The text "0.1" is not read as a number.
  EXPECT_EQ(row(r, "MAE improvement over baseline (%)").cells[0].text, "—");
  EXPECT_EQ(row(r, "Held-out range coverage").cells[0].text, "80.0%");
  // The 80% target does not come from the record. It is shown for the shadow forecast and left out
  // for the withheld one.
  EXPECT_EQ(row(r, "Baseline / target").cells[0].text, "80%");
  EXPECT_EQ(row(r, "Baseline / target").cells[1].text, "—");
  EXPECT_EQ(row(r, "Held-out targets (non-overlapping, still dependent)").cells[0].text, "412");
  const auto& calibration = row(r, "Calibration evidence");
  EXPECT_EQ(calibration.cells[0].text, "Sufficient measurement — not trading approval");
  EXPECT_EQ(calibration.cells[0].colour, forecastMutedTextColor(theme_));
  EXPECT_EQ(row(r, "Bullish calibration error").cells[0].text, "0.012");
  // The record has a calibration error for UP alone; a side that is missing gives a dash and not a
  // zero.
  EXPECT_EQ(row(r, "Neutral calibration error").cells[0].text, "—");
  // Three missing targets call for caution; the forward test below has a count of 0 and expects
  // the muted colour.
  EXPECT_EQ(row(r, "Targets missing valid probabilities").cells[0].colour,
            forecastCautionColor(theme_));
  EXPECT_EQ(row(r, "Model version").cells[0].text, "v2-2025-03-01-abcdef");
  EXPECT_EQ(row(r, "Model type").cells[0].text, "Boosted challenger + closed context");
}

TEST_F(EvidenceRowsTest, AFoldTheRecordLacksShowsDashesInCaution) {
  const json record{{"status", "SHADOW"},
                    {"validation", {{"walk_forward", {{{"brier", 0.3}}, {{"brier", 0.2}}}}}}};
  // Folds are counted from 0 here, so 2 asks for a third fold where the record has two. The rows
  // are still built, with dashes for the values.
  const auto r = rows(record, "validation", false, 2);
  EXPECT_EQ(row(r, "Brier").cells[0].text, "—");
  EXPECT_EQ(row(r, "Brier").cells[0].colour, forecastMutedTextColor(theme_));
  // The target still shows, since it depends on the forecast's status and not on the fold's
  // content.
  EXPECT_EQ(row(r, "Baseline / target").cells[0].text, "80%");
  EXPECT_EQ(row(r, "Fold evaluation limitation").cells[0].text, "—");
  EXPECT_EQ(row(r, "Fold evaluation limitation").cells[0].colour, forecastCautionColor(theme_));
  EXPECT_EQ(row(r, "Calibration evidence").cells[0].colour, forecastCautionColor(theme_));
  EXPECT_EQ(row(r, "Samples").cells[0].text, "—");
  // Index 1 is the second fold, whose Brier is 0.2.
  const auto second = rows(record, "validation", false, 1);
  EXPECT_EQ(row(second, "Brier").cells[0].text, "0.200");
  // A fold table has no model version row, unlike the held-out table.
  EXPECT_EQ(std::count_if(second.begin(), second.end(),
                          [](const auto& x) { return x.label == "Model version"; }),
            0);
}

TEST_F(EvidenceRowsTest, ForwardRowsSayHowTheEvidenceWasProcessed) {
  // The record is both pending and truncated, to show that the pending text wins. Its n of 44 must
  // stay hidden, because a count from before the refresh could be taken for the current one.
  const json record{{"status", "SHADOW"},
                    {"forward_validation",
                     {{"refresh_pending", true},
                      {"truncated", true},
                      {"n", 44},
                      {"status", "MEASURED"},
                      {"max_records", 5000},
                      {"calibration_missing_n", 0},
                      {"computed_at_ms", 43'200'000},
                      {"evidence_failures",
                       {{{"code", "FORWARD_SAMPLES"}, {"actual", 12}, {"minimum", 30}},
                        {{"code", "SOMETHING_NEW"}}}}}}};
  const auto r = rows(record, "forward_validation", true);
  EXPECT_EQ(labels(r).front(), "Evidence processing");
  const auto& processing = row(r, "Evidence processing");
  EXPECT_EQ(processing.cells[0].text, "Evidence refresh queued — not zero observations");
  EXPECT_EQ(processing.cells[0].colour, forecastCautionColor(theme_));
  EXPECT_EQ(row(r, "Forecast data readiness").cells[0].text,
            "Sufficient measurement — not trading approval");
  // There is one line for each failure. The known code gets its label with the actual and the
  // required count; the unknown code reads "Unavailable" instead of showing its raw name.
  EXPECT_EQ(row(r, "Forward evidence limitations").cells[0].text,
            "Samples: 12 (Required: ≥ 30)\nUnavailable");
  EXPECT_EQ(row(r, "Samples").cells[0].text, "—");  // hidden while the refresh is pending
  EXPECT_EQ(row(r, "Observed forward range coverage").cells[0].text, "—");
  EXPECT_EQ(row(r, "Evidence record limit").cells[0].text, "5000");
  EXPECT_EQ(row(r, "Targets missing valid probabilities").cells[0].colour,
            forecastMutedTextColor(theme_));
  // 43,200,000 ms is twelve hours after the epoch.
  EXPECT_EQ(row(r, "Evidence last calculated (UTC)").cells[0].text, "1970-01-01 12:00:00 +00:00");
  // No record here has a version_count, so the row is left out rather than filled with dashes.
  EXPECT_EQ(
      std::count_if(r.begin(), r.end(), [](const auto& x) { return x.label == "Model versions"; }),
      0);
}

TEST_F(EvidenceRowsTest, RollingRowsNameTheModelVersionsWhenAnyRecordHasThem) {
  const json record{{"status", "SHADOW"},
                    {"forward_policy_validation",
                     {{"truncated", false}, {"version_count", 3}, {"window_days", 30}}}};
  // The record has no status, which reads as insufficient evidence, and an explicit `truncated` of
  // false reads as calculated within the limit.
  const auto r = rows(record, "forward_policy_validation", true);
  EXPECT_EQ(row(r, "Evidence processing").cells[0].text, "Calculated within the configured limit");
  EXPECT_EQ(row(r, "Evidence processing").cells[0].colour, forecastMutedTextColor(theme_));
  EXPECT_EQ(row(r, "Forecast data readiness").cells[0].text, "Insufficient evidence");
  EXPECT_EQ(row(r, "Model versions").cells[0].text, "3");
  // One record with a version count brings in the row for all the columns; the withheld one shows
  // a dash in it.
  EXPECT_EQ(row(r, "Model versions").cells[1].text, "—");
  EXPECT_EQ(row(r, "Model versions").cells[0].accessibleLabel, "Model versions: 3");
}

TEST_F(EvidenceRowsTest, WindowDaysFromTheRecordsThenTheAnswer) {
  const json zero{{"forward_policy_validation", {{"window_days", 0}}}};
  const json text{{"forward_policy_validation", {{"window_days", "7"}}}};
  const json seven{{"forward_policy_validation", {{"window_days", 7.4}}}};
  const json answer{{"validation_window_days", 30}};
  struct Case {
    std::vector<const json*> records;
    const json* payload;
    std::int64_t days;
  };
  // A usable number in a record wins over the answer, and 14 days is the last resort. A zero and
  // the text "7" do not count as usable, so they fall through to the answer's 30, or to 14 without
  // an answer. 7.4 becomes 7 whole days.
  const Case cases[] = {
      {{&zero, &zero}, &answer, 30}, {{}, nullptr, 14},
      {{&text}, &answer, 30},        {{&text}, nullptr, 14},
      {{&seven, &zero}, &answer, 7},
  };
  for (const auto& c : cases) EXPECT_EQ(forecastWindowDays(c.records, c.payload), c.days);
}

TEST_F(EvidenceRowsTest, CodeTablesAndCappedLimitationLines) {
  EXPECT_EQ(calibrationStatusLabel(json("PARTIAL_INPUTS"), Language::English),
            "Partial original-probability coverage");
  // Codes are matched exactly, so a lower-case one counts as unknown.
  EXPECT_EQ(calibrationStatusLabel(json("measured"), Language::English), "—");
  EXPECT_EQ(foldFailureLabel(json("FOLD_INVALID_DATA"), Language::Malay),
            "Input lipatan tidak sah");
  EXPECT_EQ(evidenceFailuresText(json::object(), Language::English), "—");
  // A failure without an actual value keeps its label and shows a dash for the number.
  EXPECT_EQ(evidenceFailuresText(
                json{{"evidence_failures", {{{"code", "ORIGINAL_PROBABILITIES_MISSING"}}}}},
                Language::English),
            "Targets missing valid probabilities: —");
  json many = json::array();
  for (int i = 0; i < 1000; ++i) many.push_back({{"code", "REFRESH_PENDING"}});
  const auto text = evidenceFailuresText(json{{"evidence_failures", many}}, Language::English);
  // The capped lines and the closing "+988 more" are joined by line breaks, so there are as many
  // breaks as capped lines: 1000 - 988 = 12.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'),
            static_cast<long>(kMaxEvidenceFailureLines));
  EXPECT_TRUE(text.ends_with("+988 more")) << text;
  // Neither a tie nor a missing baseline counts as better or worse, so no side's colour is used.
  EXPECT_EQ(compareToBaselineColour(0.25, 0.25, theme_), forecastMutedTextColor(theme_));
  EXPECT_EQ(compareToBaselineColour(0.25, json(), theme_), forecastMutedTextColor(theme_));
}

}  // namespace
