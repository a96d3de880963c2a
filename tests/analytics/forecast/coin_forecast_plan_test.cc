// The block of one coin as plain values: the leading direction, the price estimate's validity,
// the evidence cell, the summary, probability, readiness, price and timing rows, and which
// panels each view stacks; the records a block reads are served as the service's answer.

#include "analytics/forecast/coin_forecast_plan.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "analytics/forecast/coin_forecast_fixture.h"
#include "common/colors/chart_color_preferences.h"

namespace {

using nlohmann::json;
using texts::Language;
using namespace forecast;

// Midnight UTC on 1 March 2025, in milliseconds. A whole hour keeps the expected times easy to
// read: the 60-minute target falls at 01:00:00.
constexpr std::int64_t kSource = 1'740'787'200'000;

// Builds a record that passes the price checks: the target lies exactly the horizon after the
// source (60 minutes is 3,600,000 ms) and the median of 101.5 over a reference of 100 is a change
// of 1.5%. Tests then spoil one thing at a time through `extra`.
json shadowRecord(std::int64_t horizon, json extra = json::object()) {
  json record{{"symbol", "BTC/USDT"},
              {"horizon_minutes", horizon},
              {"status", "SHADOW"},
              {"probabilities", {{"UP", 0.55}, {"DOWN", 0.30}, {"SIDEWAYS", 0.15}}},
              {"price_range", {{"low", 99.0}, {"median", 101.5}, {"high", 104.0}}},
              {"reference_price", 100.0},
              {"source_at_ms", kSource},
              {"target_at_ms", kSource + horizon * 60'000},
              {"computed_at_ms", kSource + 1000},
              {"model_quality", "PROMISING"}};
  // The update works on top-level keys and replaces their values whole. A test that passes
  // "probabilities" or "price_range" must therefore give all the inner fields it needs, as none of
  // the defaults inside survive.
  record.update(extra);
  return record;
}

class CoinForecastPlanTest : public CoinForecastFixture {
 protected:
  CoinForecastPlanTest() : CoinForecastFixture("BTC/USDT") {}

  // The records as the service's answer, read back through the card's loader.
  void holds(const std::vector<std::pair<std::int64_t, const json*>>& records) {
    // The horizon in each pair is for the reader only; the loader takes it from the record's own
    // horizon_minutes. The records are copied into the answer, so afterwards the block reads what
    // was parsed from the served text and not the test's locals.
    std::vector<json> answer;
    for (const auto& [h, r] : records) answer.push_back(*r);
    serve(std::move(answer));
  }
  // Returns a reference into `rows`, so the vector must outlive it and must not be reassigned
  // while the reference is in use. The fallback is static because it too is returned by reference.
  const ForecastMetricRow& row(const std::vector<ForecastMetricRow>& rows,
                               const std::string& label) {
    const auto it =
        std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.label == label; });
    EXPECT_NE(it, rows.end()) << label;
    static const ForecastMetricRow kNone;
    return it == rows.end() ? kNone : *it;
  }
};

TEST_F(CoinForecastPlanTest, LeadingDirectionFromTheExamples) {
  struct Case {
    double up, down, sideways;
    const char* leading;
  };
  // The cases pin the lead needed over the runner-up. 0.50 against 0.45 is enough, 0.50 against
  // 0.46 is MIXED, and so is a tie at 0.45. In doubles, 0.50 - 0.45 comes out slightly under 0.05,
  // so a plain comparison with 0.05 would fail the boundary case. The shares 0.6, 0.3 and 0.2 add
  // up to 1.1 and still give UP, so the sum is not checked, but a single value outside 0 to 1
  // gives no direction.
  const Case cases[] = {
      {0.55, 0.30, 0.15, "UP"},    {0.40, 0.38, 0.22, "MIXED"}, {0.30, 0.25, 0.45, "SIDEWAYS"},
      {0.45, 0.10, 0.45, "MIXED"}, {0.6, 0.3, 0.2, "UP"},       {0.50, 0.45, 0.05, "UP"},
      {0.50, 0.46, 0.04, "MIXED"}, {0.2, 0.7, 0.1, "DOWN"},     {1.2, 0.1, 0.1, ""},
      {-0.1, 0.5, 0.5, ""},
  };
  for (const auto& c : cases) {
    const json record{
        {"status", "SHADOW"},
        {"probabilities", {{"UP", c.up}, {"DOWN", c.down}, {"SIDEWAYS", c.sideways}}}};
    EXPECT_EQ(leadingForecastDirection(record), c.leading) << c.up << " " << c.down;
  }
  EXPECT_TRUE(hasClearSide(0.50, 0.45));
  EXPECT_FALSE(hasClearSide(0.50, 0.46));
  // One missing side is enough to give no direction, even though UP alone would lead.
  EXPECT_EQ(leadingForecastDirection(json{{"status", "SHADOW"}, {"probabilities", {{"UP", 0.5}}}}),
            "");
  // The probabilities here are valid with a wide lead, so the status alone holds the direction
  // back.
  EXPECT_EQ(leadingForecastDirection(
                json{{"status", "DISABLED"},
                     {"probabilities", {{"UP", 0.6}, {"DOWN", 0.2}, {"SIDEWAYS", 0.2}}}}),
            "");
}

TEST_F(CoinForecastPlanTest, APriceEstimateNeedsTheHorizonsExactSpan) {
  auto record = shadowRecord(60);
  EXPECT_TRUE(priceEstimateValid(record, 60));
  // One millisecond past the 3,600,000 ms of an hour is already invalid: the span is matched
  // exactly, without tolerance.
  record["target_at_ms"] = kSource + 3'600'001;
  EXPECT_FALSE(priceEstimateValid(record, 60));
  // The target is put back first, so that the zero reference price is the one remaining reason for
  // the refusal.
  record["target_at_ms"] = kSource + 3'600'000;
  record["reference_price"] = 0;
  EXPECT_FALSE(priceEstimateValid(record, 60));
  EXPECT_FALSE(priceEstimateValid(shadowRecord(60, {{"status", "STALE_DATA"}}), 60));
  // With the source at 0 the target still stands at the default source plus an hour, so this
  // record breaks the span as well as lacking a source time.
  EXPECT_FALSE(priceEstimateValid(shadowRecord(60, {{"source_at_ms", 0}}), 60));
}

TEST_F(CoinForecastPlanTest, TheEvidenceCellSaysWhyAndHowFarAForecastIsTrusted) {
  const json withheld = shadowRecord(240, {{"status", "DISABLED"}});
  const json invalid = shadowRecord(60, {{"target_at_ms", kSource + 3'600'001}});
  const json drifted = shadowRecord(60, {{"drift", {{"warning", true}}}});
  const json textDrift = shadowRecord(60, {{"drift", {{"warning", "true"}}}});
  const json paper =
      shadowRecord(60, {{"reliability", {{"status", "PAPER_MONITORING_SUPPORTED"}}}});
  const json noEdge = shadowRecord(60, {{"model_quality", "NO_EDGE"}});
  const json promising = shadowRecord(60);
  const json filteredAway = shadowRecord(30);
  // Set by hand, with records_ left empty: the 30-minute record exists but did not pass the
  // filters, while 1440 is in neither list. That difference separates "Excluded by filters" from
  // "No data for this horizon". The maps hold pointers to the locals above, which must stay alive
  // while inputs() is used.
  all_ = {{30, &filteredAway}};
  const Argb caution = forecastCautionColor(theme_);
  struct Case {
    bool fullView;
    const json* record;
    std::int64_t horizon;
    const char* text;
    Argb colour;
    bool bold;
  };
  // Each record differs from the valid one in a single field. A withheld status, a broken span and
  // a drift warning each replace the evidence text with a reason that is not bold. Only a boolean
  // true counts as a drift warning; the text "true" is passed over and the cell reads as for an
  // ordinary record. The same promising record reads "Collecting validation evidence" in the plain
  // view and "Promising research evidence" in the full view.
  const Case cases[] = {
      {false, nullptr, 30, "Excluded by filters", forecastMutedTextColor(theme_), false},
      {false, nullptr, 1440, "No data for this horizon", forecastMutedTextColor(theme_), false},
      {false, &withheld, 240, "Disabled — deployment and model review required", caution, false},
      {false, &invalid, 60, "Not ready / insufficient evidence", caution, false},
      {false, &drifted, 60, "Unfamiliar current conditions", caution, false},
      {false, &textDrift, 60, "Collecting validation evidence", caution, true},
      {false, &noEdge, 60, "Experimental — no proven advantage", caution, true},
      {false, &promising, 60, "Collecting validation evidence", caution, true},
      {true, &promising, 60, "Promising research evidence", caution, true},
      {true, &paper, 60, "Evidence supports paper monitoring", forecastRisingColor(theme_), true},
  };
  for (const auto& c : cases) {
    query_.fullView = c.fullView;
    const auto cell = forecastEvidenceCell(inputs(), c.record, c.horizon);
    EXPECT_EQ(cell.text, c.text);
    EXPECT_EQ(cell.colour, c.colour) << c.text;
    EXPECT_EQ(cell.bold, c.bold) << c.text;
  }
}

TEST_F(CoinForecastPlanTest, SummaryRowsKeepTheRangeInOrderAndArrowTheChange) {
  const json up = shadowRecord(60);
  // The low end of 98 lies above the high end of 97, and the median of 99 lies above both. The
  // range cannot be drawn, but the median against the reference of 100 still gives a price and a
  // change of -1%.
  const json down =
      shadowRecord(240, {{"price_range", {{"low", 98.0}, {"median", 99.0}, {"high", 97.0}}}});
  const json flat =
      shadowRecord(30, {{"price_range", {{"low", 99.0}, {"median", 100.0}, {"high", 101.0}}}});
  holds({{30, &flat}, {60, &up}, {240, &down}});
  // The cells follow the horizons passed here: index 0 is 30 minutes, 1 is 60 and 2 is 240.
  const auto rows = forecastSummaryRows(inputs(), {30, 60, 240});
  const auto& range = row(rows, "Nominal 80% price range");
  EXPECT_EQ(range.cells[1].text, "99.000 – 104.000");
  EXPECT_TRUE(range.cells[1].bold);
  EXPECT_EQ(range.cells[2].text, "—");  // the median above the high end
  EXPECT_EQ(row(rows, "Estimated price (middle of range)").cells[2].text, "99.000");
  const auto& change = row(rows, "Median change from reference (%)");
  // A median equal to the reference is shown without an arrow. The other two come from 101.5 and
  // 99 over 100, and the sign is carried by the arrow alone, so the fall reads 1.000% with no
  // minus.
  EXPECT_EQ(change.cells[0].text, "0.000%");
  EXPECT_EQ(change.cells[1].text, "▲1.500%");
  EXPECT_EQ(change.cells[2].text, "▼1.000%");
  // The summary leaves even a rising change in the muted colour; the arrow shows the direction,
  // not the colour.
  EXPECT_EQ(change.cells[1].colour, forecastMutedTextColor(theme_));
  EXPECT_EQ(row(rows, "Forecast evidence").cells[1].text, "Collecting validation evidence");
  EXPECT_EQ(row(rows, "Forecast target time (UTC)").cells[1].text, "2025-03-01 01:00:00 +00:00");
  EXPECT_EQ(row(rows, "Source candle close (UTC)").cells[1].text, "2025-03-01 00:00:00 +00:00");
  EXPECT_EQ(rows.size(), 9u);
  // inputs() points at query_, so changing the view here is enough and the answer need not be
  // loaded again. The full view has fewer summary rows, 6 instead of 9.
  query_.fullView = true;
  const auto full = forecastSummaryRows(inputs(), {30, 60, 240});
  EXPECT_EQ(full.size(), 6u);
  EXPECT_EQ(row(full, "Reliability status").cells[1].text, "Promising research evidence");

  auto plan = planCoinForecastBlock(inputs());
  ASSERT_TRUE(plan.head.front().panel);
  // The part of the symbol after the slash becomes the unit in the title.
  EXPECT_EQ(plan.head.front().panel->title, "Forecast summary · USDT");
  EXPECT_EQ(plan.head.front().panel->key, "BTC/USDT:summary");
}

TEST_F(CoinForecastPlanTest, ACoinWithEveryForecastWithheldShowsWhyAndNoPrices) {
  const json stale = shadowRecord(60, {{"status", "STALE_DATA"}});
  const json disabled = shadowRecord(240, {{"status", "DISABLED"}});
  holds({{60, &stale}, {240, &disabled}});
  const auto rows = forecastSummaryRows(inputs(), {60, 240});
  // Both records still carry complete prices and probabilities, so a dash in each of these cells
  // shows that the status withholds them, not that data is lacking.
  for (const auto& r : rows) {
    if (r.label == "Forecast evidence") continue;
    for (const auto& cell : r.cells) EXPECT_EQ(cell.text, "—") << r.label;
  }
  const auto& evidence = row(rows, "Forecast evidence");
  EXPECT_EQ(evidence.cells[0].text, "Stale data — forecast withheld");
  EXPECT_EQ(evidence.cells[1].text, "Disabled — deployment and model review required");
  EXPECT_EQ(evidence.cells[0].colour, forecastCautionColor(theme_));
  const auto plan = planCoinForecastBlock(inputs());
  EXPECT_EQ(plan.border, ForecastBlockBorder::Caution);
  // A head item can be a note without a panel, so the panel is tested before its key is read.
  for (const auto& item : plan.head)
    EXPECT_FALSE(item.panel && item.panel->key == "BTC/USDT:probabilities");
}

TEST_F(CoinForecastPlanTest, ASymbolWithoutASlashHasThePlainSummaryTitle) {
  // The symbol has to change before the answer is served, because the fixture looks up the coin's
  // records by symbol_ and the record below must carry the same name.
  symbol_ = "BTCUSDT";
  const json plain = shadowRecord(60, {{"symbol", "BTCUSDT"}});
  holds({{60, &plain}});
  const auto plan = planCoinForecastBlock(inputs());
  // A fatal check, since calling front() on an empty vector is undefined.
  ASSERT_FALSE(plan.head.empty());
  ASSERT_TRUE(plan.head.front().panel);
  EXPECT_EQ(plan.head.front().panel->title, "Forecast summary");
  // The single record is at 60 minutes yet sits at index 1: a horizon without a record keeps its
  // column.
  EXPECT_EQ(
      row(plan.head.front().panel->table.rows, "Estimated price (middle of range)").cells[1].text,
      "101.500");  // the 60-minute column
}

TEST_F(CoinForecastPlanTest, ProbabilityRowsBoldTheLeaderAndNameTheSide) {
  // The three records cover a clear lead (0.62 over 0.20), a lead too small to name (0.50 over
  // 0.46) and a value above 1 that makes the set unusable.
  const json clear =
      shadowRecord(60, {{"probabilities", {{"UP", 0.62}, {"DOWN", 0.20}, {"SIDEWAYS", 0.18}}}});
  const json close =
      shadowRecord(240, {{"probabilities", {{"UP", 0.50}, {"DOWN", 0.46}, {"SIDEWAYS", 0.04}}}});
  const json broken =
      shadowRecord(30, {{"probabilities", {{"UP", 1.2}, {"DOWN", 0.1}, {"SIDEWAYS", 0.1}}}});
  holds({{30, &broken}, {60, &clear}, {240, &close}});
  const auto rows = directionProbabilityRows(inputs(), {30, 60, 240});
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].label, "Bullish");
  EXPECT_EQ(rows[0].cells[1].text, "62.0%");
  EXPECT_TRUE(rows[0].cells[1].bold);
  // The 1.2 in the broken record is the largest number there, but an invalid set has no leader and
  // so nothing is set in bold.
  EXPECT_FALSE(rows[0].cells[0].bold);
  EXPECT_EQ(rows[0].cells[1].colour, forecastRisingColor(theme_));
  // The middle row is the muted, sideways one and the falling side comes last, which is not the
  // order of the keys in the record.
  EXPECT_EQ(rows[1].cells[1].colour, forecastMutedTextColor(theme_));
  EXPECT_EQ(rows[2].cells[1].colour, forecastFallingColor(theme_));
  EXPECT_EQ(rows[0].cells[1].key, "forecast-probability:BTC/USDT:60:UP");
  EXPECT_EQ(rows[3].cells[0].text, "—");
  // The lead is given in percentage points over the runner-up: 62 - 20 = 42. At 240 minutes the
  // gap is 4 points, so no side is named.
  EXPECT_EQ(rows[3].cells[1].text, "Bullish +42");
  EXPECT_EQ(rows[3].cells[2].text, "No clear side");
}

TEST_F(CoinForecastPlanTest, ReadinessRowsByRecordAndTheFiltersThatRemovedOne) {
  // The extra pair of braces makes quality_checks an array holding one check. It fails with 212
  // samples where at least 300 are needed.
  const json shadow = shadowRecord(60, {{"validation",
                                         {{"quality_checks",
                                           {{{"code", "HELDOUT_SAMPLES"},
                                             {"status", "FAIL"},
                                             {"actual", 212},
                                             {"minimum", 300}}}}}}});
  const json stale = shadowRecord(240, {{"status", "STALE_DATA"}, {"model_quality", "NO_EDGE"}});
  const json removed = shadowRecord(30);
  // 30 minutes is only in the unfiltered map and 1440 is in neither, so the four columns give one
  // excluded, one shadow, one withheld and one missing record. Both maps point at the locals
  // above.
  records_ = {{60, &shadow}, {240, &stale}};
  all_ = {{30, &removed}, {60, &shadow}, {240, &stale}};
  const Argb caution = forecastCautionColor(theme_);
  auto rows = buildReadinessRows(inputs(), {30, 60, 240, 1440});
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].cells[0].text, "Excluded by filters");
  EXPECT_EQ(rows[0].cells[0].colour, caution);
  EXPECT_EQ(rows[0].cells[1].text, "Shadow only");
  EXPECT_EQ(rows[0].cells[1].colour, forecastMutedTextColor(theme_));
  EXPECT_EQ(rows[0].cells[2].text, "Stale data — forecast withheld");
  EXPECT_EQ(rows[0].cells[3].text, "No data for this horizon");
  EXPECT_EQ(rows[1].cells[1].text, "Promising research evidence");
  EXPECT_EQ(rows[1].cells[1].colour, theme_.primary);
  // The stale record does have a model quality, NO_EDGE, but a withheld forecast shows no evidence
  // text.
  EXPECT_EQ(rows[1].cells[2].text, "—");
  EXPECT_EQ(rows[2].cells[1].text, "Held-out samples: 212 (Required: ≥ 300)");
  // With the shadow record gone, the evidence and failed-check rows would have nothing to show and
  // are dropped, which leaves the readiness row alone.
  records_ = {{240, &stale}};
  rows = buildReadinessRows(inputs(), {240});
  EXPECT_EQ(rows.size(), 1u);
}

TEST_F(CoinForecastPlanTest, PriceAndTimingRowsWithAndWithoutDataQuality) {
  // 86,400,000 ms is one day, so the training time is midnight on 28 February.
  const json plain = shadowRecord(60, {{"model_trained_at_ms", kSource - 86'400'000}});
  holds({{60, &plain}});
  auto prices = priceEstimateRows(inputs(), {60});
  ASSERT_EQ(prices.size(), 5u);
  EXPECT_EQ(prices[0].cells[0].text, "100.000");
  EXPECT_TRUE(prices[0].cells[0].bold);
  EXPECT_EQ(prices[2].cells[0].text, "101.500");
  EXPECT_EQ(prices[4].cells[0].text, "1.500%");
  // Unlike the summary's change row, this one has no arrow and takes the rising colour.
  EXPECT_EQ(prices[4].cells[0].colour, forecastRisingColor(theme_));
  auto timing = dataTimingRows(inputs(), {60});
  ASSERT_EQ(timing.size(), 4u);
  EXPECT_EQ(timing[1].label, "Model trained at (UTC)");
  EXPECT_EQ(timing[1].cells[0].text, "2025-02-28 00:00:00 +00:00");
  EXPECT_EQ(timing[3].cells[0].colour, theme_.primary);

  // The reference price of 0 tests the division in the change row. The data quality and drift
  // fields bring in three further timing rows, 7 instead of 4.
  const json quality =
      shadowRecord(60, {{"reference_price", 0},
                        {"data_quality", {{"closed_candles", 288}, {"source_age_seconds", 12.5}}},
                        {"drift", {{"max_abs_z", 4.25}, {"warning", true}}}});
  const json quiet = shadowRecord(240, {{"drift", {{"max_abs_z", 1}, {"warning", "true"}}}});
  holds({{60, &quality}, {240, &quiet}});
  prices = priceEstimateRows(inputs(), {60});
  // A change from a reference of 0 cannot be worked out, so the cell shows a dash.
  EXPECT_EQ(prices[4].cells[0].text, "—");
  timing = dataTimingRows(inputs(), {60, 240});
  ASSERT_EQ(timing.size(), 7u);
  EXPECT_EQ(timing[4].cells[0].text, "288");
  // The rows appear because the 60-minute record has the data; the 240-minute one lacks it and
  // gets a dash in the same row.
  EXPECT_EQ(timing[4].cells[1].text, "—");
  EXPECT_EQ(timing[5].cells[0].text, "12.500");
  EXPECT_EQ(timing[6].cells[0].colour, forecastCautionColor(theme_));
  // The text "true" is not a warning, so the cell is given no colour of its own, which differs
  // from being given the muted one.
  EXPECT_EQ(timing[6].cells[1].colour, std::nullopt);
}

TEST_F(CoinForecastPlanTest, EachViewStacksItsPanels) {
  // Each field here calls up a piece of the Validation or full view: two empty folds give two fold
  // panels, the scope gives the pre-refit note, the 30 days go into the rolling title and the
  // drift warning gives the drift note. Empty folds are enough, as their number decides the
  // panels.
  const json a = shadowRecord(60, {{"validation",
                                    {{"walk_forward", {json::object(), json::object()}},
                                     {"validation_scope", "PRE_REFIT_RESEARCH"}}},
                                   {"forward_policy_validation", {{"window_days", 30}}},
                                   {"drift", {{"warning", true}}}});
  const json b = shadowRecord(240);
  holds({{60, &a}, {240, &b}});
  query_.horizons = {60, 240};
  // Reduces each item to the key of its panel or, without one, of its note, so that one comparison
  // covers which items there are and the order in which panels and notes alternate.
  const auto keys = [](const std::vector<ForecastBlockItem>& items) {
    std::vector<std::string> out;
    for (const auto& item : items) out.push_back(item.panel ? item.panel->key : item.note.key);
    return out;
  };
  auto plan = planCoinForecastBlock(inputs());
  EXPECT_EQ(
      keys(plan.head),
      (std::vector<std::string>{"BTC/USDT:summary", "forecast-summary-note:BTC/USDT",
                                "BTC/USDT:probabilities", "forecast-probability-remark:BTC/USDT"}));
  EXPECT_TRUE(plan.evidence.empty());

  // The same loaded records serve the following views: the plan is made afresh from query_ on each
  // call.
  query_.fullView = true;
  plan = planCoinForecastBlock(inputs());
  EXPECT_TRUE(plan.detailsSection);
  EXPECT_EQ(keys(plan.evidence),
            (std::vector<std::string>{"BTC/USDT:readiness", "BTC/USDT:prices", "BTC/USDT:timing",
                                      "forecast-drift-note:BTC/USDT"}));
  // The last item is the drift note listed just above, so its `note` is the part that is filled
  // in.
  EXPECT_TRUE(plan.evidence.back().note.caution);

  query_.view = ForecastView::Validation;
  plan = planCoinForecastBlock(inputs());
  EXPECT_FALSE(plan.detailsSection);
  EXPECT_TRUE(plan.head.empty());
  EXPECT_EQ(
      keys(plan.evidence),
      (std::vector<std::string>{"BTC/USDT:readiness", "forecast-calibration-note:BTC/USDT",
                                "forecast-pre-refit-note:BTC/USDT", "BTC/USDT:held-out",
                                "BTC/USDT:fold:1", "BTC/USDT:fold:2", "BTC/USDT:current",
                                "BTC/USDT:rolling", "forecast-non-overlapping-note:BTC/USDT"}));
  // Fold numbers in titles and keys start at 1. Index 4 is the first fold, after readiness, two
  // notes and the held-out panel; index 7 is the rolling panel.
  EXPECT_EQ(plan.evidence[4].panel->title, "Walk-forward folds · Fold 1");
  EXPECT_EQ(plan.evidence[7].panel->title,
            "Rolling V2 forward performance — 30 days, multiple model versions");
  EXPECT_EQ(plan.evidence[3].panel->table.identity, "forecast-comparison:BTC/USDT:held-out");
  // The drift warning on the 60-minute record does not turn the border to caution, since the
  // forecasts themselves are not withheld.
  EXPECT_EQ(plan.border, ForecastBlockBorder::Outline);

  query_.view = ForecastView::TradeRisk;
  plan = planCoinForecastBlock(inputs());
  EXPECT_EQ(plan.border, ForecastBlockBorder::Primary);
  // Readiness stands with the trade risks there; without open trades, readiness and the note.
  EXPECT_EQ(keys(plan.evidence),
            (std::vector<std::string>{"BTC/USDT:readiness", "forecast-trade-risk-empty:BTC/USDT"}));

  // The view is still TradeRisk. With its one forecast withheld, the block's caution border takes
  // the place of the primary one, and the readiness panel stands alone without the note about open
  // trades.
  const json withheld = shadowRecord(60, {{"status", "DISABLED"}});
  holds({{60, &withheld}});
  plan = planCoinForecastBlock(inputs());
  EXPECT_EQ(plan.border, ForecastBlockBorder::Caution);
  ASSERT_EQ(plan.evidence.size(), 1u);
  EXPECT_EQ(plan.evidence[0].panel->title, "BTC/USDT · Forecast data readiness");
}

TEST_F(CoinForecastPlanTest, FoldPanelsFromAnAnswerAreCapped) {
  json folds = json::array();
  // The service decides how many folds an answer holds, so the number of panels built from it
  // needs a ceiling. 500 folds must come out as the cap.
  for (int i = 0; i < 500; ++i) folds.push_back(json::object());
  const json many = shadowRecord(60, {{"validation", {{"walk_forward", folds}}}});
  holds({{60, &many}});
  EXPECT_EQ(foldPanelCount(records_, {60}), kMaxFoldPanels);
  // Folds are counted for the horizons passed in, and there is no record at 240 minutes.
  EXPECT_EQ(foldPanelCount(records_, {240}), 0u);
}

TEST_F(CoinForecastPlanTest, TheHorizonFilterNarrowsTheColumns) {
  query_.horizons = {30, 60, 240};
  EXPECT_EQ(blockHorizons(query_), (std::vector<std::int64_t>{30, 60, 240}));
  // The filter is text while the columns are numbers. A chosen horizon replaces the whole list
  // with that one column.
  query_.horizon = "240";
  EXPECT_EQ(blockHorizons(query_), (std::vector<std::int64_t>{240}));
}

TEST_F(CoinForecastPlanTest, ColoursFollowTheMembersRisingColour) {
  // Choosing red for rising swaps the pair: rising prices turn red and falling ones green. The
  // dark theme is still on here, and the light theme further down uses darker shades of the same
  // hues.
  theme_.colors.rising = common::RisingColor::Red;
  EXPECT_EQ(forecastRisingColor(theme_), 0xFFE57373u);
  EXPECT_EQ(forecastFallingColor(theme_), 0xFF66BB6Au);
  theme_.dark = false;
  EXPECT_EQ(forecastRisingColor(theme_), 0xFFC62828u);
  theme_.colors.rising = common::RisingColor::Green;
  EXPECT_EQ(forecastRisingColor(theme_), 0xFF2E7D32u);
  EXPECT_EQ(forecastDirectionColor(json("LONG"), theme_), forecastRisingColor(theme_));
  EXPECT_EQ(forecastDirectionColor(json("SHORT"), theme_), forecastFallingColor(theme_));
  EXPECT_EQ(forecastDirectionColor(json("MIXED"), theme_), forecastCautionColor(theme_));
  EXPECT_EQ(forecastDirectionColor(json("SIDEWAYS"), theme_), forecastMutedTextColor(theme_));
  // A null direction is treated like the sideways one and is not an error.
  EXPECT_EQ(forecastDirectionColor(json(), theme_), forecastMutedTextColor(theme_));
  EXPECT_EQ(forecastCautionColor(theme_), 0xFFFF6F00u);
  EXPECT_EQ(driftStatusColor(json("INPUT_DRIFT"), theme_), 0xFFFF5252u);
  EXPECT_EQ(driftStatusColor(json("INPUT_SHIFT"), theme_), 0xFFFF9800u);
  EXPECT_EQ(driftStatusColor(json("OK"), theme_), forecastMutedTextColor(theme_));
  theme_.colors.rising = common::RisingColor::Red;
  // Drift takes the falling side's hue. With green for rising INPUT_DRIFT was red above, and with
  // red for rising this code is green.
  EXPECT_EQ(driftStatusColor(json("PERFORMANCE_DRIFT"), theme_), 0xFF4CAF50u);
}

}  // namespace
