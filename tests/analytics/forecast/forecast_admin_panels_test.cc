// The administrators' evidence panels of a coin's forecast block as plain values: trade-risk
// analogue rates, the shadow baseline against the live book, reliability, the closed
// higher-timeframe context and the historical research report. Records are shaped like the
// service's forecast answer.

#include "analytics/forecast/admin/forecast_admin_panels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "analytics/forecast/admin/admin_rows.h"
#include "analytics/forecast/coin_forecast_fixture.h"
#include "analytics/forecast/forecast_records.h"
#include "analytics/macd/direction_words.h"

namespace {

using nlohmann::json;
using texts::Language;
using namespace forecast;

// Milliseconds since the epoch, falling exactly on a UTC midnight. The baseline builder below
// reuses it as the calculation time, which is why a later check on the displayed day can cut the
// text to its first ten characters.
constexpr std::int64_t kSource = 1'740'787'200'000;

// Builds one forecast record for a horizon with status SHADOW. Other tests replace that status to
// see a record drop out of the panels, and the reference price of 100.0 is what a trade shows when
// it carries no price of its own.
json shadowRecord(std::int64_t horizon, json extra = json::object()) {
  json record{{"symbol", "BTCUSDT"},         {"horizon_minutes", horizon},
              {"status", "SHADOW"},          {"reference_price", 100.0},
              {"source_at_ms", kSource},     {"computed_at_ms", kSource + 1000},
              {"model_quality", "PROMISING"}};
  // The merge works on top-level keys: a key in extra replaces the default value whole, nested
  // objects included, and new keys are added.
  record.update(extra);
  return record;
}

// Builds one trade's entry for a record's trade_risks list. The id is taken as json so that tests
// can send whole numbers, fractions and texts. The three rates add up to 1, and the prices differ
// widely in size so that the number formatting shows.
json risk(json id, std::string book = "macd:cross", json extra = json::object()) {
  json entry{{"book_key", book},
             {"trade_id", id},
             {"timeframe", "4h"},
             {"direction", "LONG"},
             {"status", "UNCALIBRATED"},
             {"rates", {{"stop_first", 0.25}, {"target_first", 0.5}, {"unresolved", 0.25}}},
             {"n", 48},
             {"reference_price", 0.000123456},
             {"active_stop", 650},
             {"target", 1},
             {"stop_distance_pct", 1.5},
             {"target_distance_pct", 2.25}};
  // Replaces whole values, so passing rates as null wipes out the three default rates instead of
  // merging with them.
  entry.update(extra);
  return entry;
}

// Shared ground for the panel tests. Each test sets query_ and horizons_, serves its records, then
// hands inputs() to a section builder and looks panels and rows up by key and label. The helpers
// return references into what the builder returned, so the items must outlive them.
class ForecastAdminPanelsTest : public CoinForecastFixture {
 protected:
  // Pins the coin, which is why the panel, note and identity keys expected in these tests carry
  // BTCUSDT.
  ForecastAdminPanelsTest() : CoinForecastFixture("BTCUSDT") {}

  // The records as the service's answer, read back through the card's loader.
  void holds(std::vector<json> records) { serve(std::move(records)); }
  // Returns a reference into items. Where a test passes a temporary straight from a builder, it
  // copies the table within the same statement, before the temporary is destroyed.
  static const ForecastPanel& panel(const std::vector<ForecastBlockItem>& items,
                                    const std::string& key) {
    for (const auto& item : items)
      if (item.panel && item.panel->key == key) return *item.panel;
    // A missing key marks the test as failed without stopping it. The empty static panel gives the
    // caller a valid reference to return with.
    ADD_FAILURE() << "no panel " << key;
    static const ForecastPanel kNone;
    return kNone;
  }
  // Lists item keys in display order, so one comparison covers presence, order and count. An item
  // without a panel is named by its note.
  static std::vector<std::string> keys(const std::vector<ForecastBlockItem>& items) {
    std::vector<std::string> out;
    for (const auto& item : items) out.push_back(item.panel ? item.panel->key : item.note.key);
    return out;
  }
  // Finds the nth row with a label, counting from 0. Labels repeat inside a table, since each
  // trade brings its own set of rows and the book's rolling evidence reuses "Samples".
  static const ForecastMetricRow& row(const ForecastMetricTable& table, const std::string& label,
                                      int occurrence = 0) {
    // The countdown runs only when the label matches, because && stops early otherwise. With
    // occurrence 1, the first match tests 1 == 0 and lowers it to 0, and the second match is
    // returned.
    for (const auto& r : table.rows)
      if (r.label == label && occurrence-- == 0) return r;
    ADD_FAILURE() << "no row " << label;
    static const ForecastMetricRow kNone;
    return kNone;
  }
  // One text per column, in the order of the horizons passed to the builder, so a whole row can be
  // compared in one step.
  static std::vector<std::string> texts(const ForecastMetricRow& r) {
    std::vector<std::string> out;
    for (const auto& c : r.cells) out.push_back(c.text);
    return out;
  }

  // The same panels, notes and rows.
  static void expectSameItems(const std::vector<ForecastBlockItem>& a,
                              const std::vector<ForecastBlockItem>& b) {
    // Fatal on purpose: the loop indexes b by the size of a, and leaving here keeps it within
    // bounds. It leaves this helper, not the calling test.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
      // Both items must be of the same kind before b's panel is dereferenced below.
      ASSERT_EQ(bool(a[i].panel), bool(b[i].panel)) << i;
      EXPECT_EQ(a[i].note.text, b[i].note.text) << i;
      // For a note the text comparison above is enough. Panels are compared by title and rows, and
      // sections are not opened, so a caller with a section has to pass its body.
      if (!a[i].panel) continue;
      EXPECT_EQ(a[i].panel->title, b[i].panel->title);
      EXPECT_EQ(a[i].panel->table.rows, b[i].panel->table.rows) << a[i].panel->key;
    }
  }

  // Default columns. A test that serves other horizons assigns its own list, and the cell indexes
  // follow that list, not the order of the records.
  std::vector<std::int64_t> horizons_{60, 240};
};

// --- Trade risk -----------------------------------------------------------------------------

TEST_F(ForecastAdminPanelsTest, TradeRiskCellsOfOneTrade) {
  // The rate filter set here makes the three columns differ: horizon 60 has complete rates, 240
  // has an incomplete set and 1440 has no entry for the trade.
  query_.view = ForecastView::TradeRisk;
  query_.rateAvailability = "available";
  // Dropping one of the three rates is enough to make the whole set count as unavailable, so the
  // "available" filter takes this entry out at horizon 240.
  json unavailable = risk(7);
  unavailable["rates"].erase("unresolved");
  holds({shadowRecord(60, {{"trade_risks", {risk(7)}}}),
         shadowRecord(240, {{"trade_risks", {unavailable}}}), shadowRecord(1440)});
  horizons_ = {60, 240, 1440};
  const auto items = buildTradeRiskSections(inputs(), horizons_);
  // One panel for the single book plus two further items. The book cap test counts the same two on
  // top of its books.
  ASSERT_EQ(items.size(), 3u);
  const auto& table = panel(items, "BTCUSDT:book:macd:cross").table;
  // An entry removed by the filter and an entry that was not sent must read differently: 240 says
  // it was excluded, 1440 says it is unavailable.
  EXPECT_EQ(row(table, "Historical analogue rates").cells[1].text, "Excluded by filters");
  EXPECT_EQ(row(table, "Historical analogue rates").cells[2].text, "Unavailable");
  EXPECT_EQ(row(table, "Historical analogue rates").cells[0].text, "Uncalibrated analogues");
  EXPECT_EQ(row(table, "Historical analogue rates").cells[0].colour, forecastCautionColor(theme_));
  // Reaching the stop first carries the falling colour and reaching the target first the rising
  // one, whatever the size of the rate. 0.25 is shown as "25.0%".
  const auto& stop = row(table, "Historical stop-first rate");
  EXPECT_EQ(stop.cells[0].text, "25.0%");
  EXPECT_EQ(stop.cells[0].colour, forecastFallingColor(theme_));
  EXPECT_TRUE(stop.cells[0].bold);
  EXPECT_EQ(row(table, "Historical target-first rate").cells[0].text, "50.0%");
  EXPECT_EQ(row(table, "Historical target-first rate").cells[0].colour,
            forecastRisingColor(theme_));
  EXPECT_EQ(row(table, "Neither reached").cells[0].text, "25.0%");
  // A price far below 1 keeps four significant digits, so 0.000123456 rounds to 0.0001235. The
  // filtered column and the absent one both show a dash in the value rows.
  EXPECT_EQ(texts(row(table, "Reference price (source close)")),
            (std::vector<std::string>{"0.0001235", "—", "—"}));
  // Whole numbers are padded to three decimals here, 650 becoming "650.000", while the tiny
  // reference price above gets more places.
  EXPECT_EQ(row(table, "Frozen active stop price").cells[0].text, "650.000");
  EXPECT_EQ(row(table, "Frozen target price (TP1)").cells[0].text, "1.000");
  EXPECT_EQ(row(table, "Distance to stop (%)").cells[0].text, "1.500%");
  EXPECT_EQ(table.rows[0].label, "Forecast data readiness");
  // The first emphasised row is the trade's heading. Its label joins the symbol, a line break, the
  // id, the timeframe and the localised direction.
  const auto heading = std::find_if(table.rows.begin(), table.rows.end(),
                                    [](const auto& r) { return r.emphasised; });
  ASSERT_NE(heading, table.rows.end());
  EXPECT_EQ(heading->label, "BTCUSDT\n#7 · 4h · Long");
}

TEST_F(ForecastAdminPanelsTest, TradeRiskLaterEntryOfATradeAtAHorizonWins) {
  query_.view = ForecastView::TradeRisk;
  // Same book and same id as the default entry, so both describe one trade. The null rates show
  // that the later entry replaces the earlier one whole: a merge would leave the old 25.0% in
  // place.
  const json later = risk(7, "macd:cross", {{"active_stop", 640}, {"n", 50}, {"rates", nullptr}});
  holds({shadowRecord(60, {{"trade_risks", {risk(7), later}}}),
         shadowRecord(240, {{"trade_risks", {risk(7)}}})});
  const auto table =
      panel(buildTradeRiskSections(inputs(), horizons_), "BTCUSDT:book:macd:cross").table;
  // Two entries at 60 and one at 240 share an id, so they must fold into one heading with one
  // column for each horizon.
  EXPECT_EQ(std::count_if(table.rows.begin(), table.rows.end(),
                          [](const auto& r) { return r.label.starts_with("BTCUSDT\n#"); }),
            1);
  // The replacement is made per horizon: 60 shows 640 from the later entry, while 240 keeps 650
  // from its own single entry.
  EXPECT_EQ(texts(row(table, "Frozen active stop price")),
            (std::vector<std::string>{"640.000", "650.000"}));
  // Occurrence 0 is the trade's own sample count. A table can hold a second "Samples" row further
  // down for the book's rolling evidence.
  EXPECT_EQ(texts(row(table, "Samples", 0)), (std::vector<std::string>{"50", "48"}));
  EXPECT_EQ(texts(row(table, "Historical stop-first rate")),
            (std::vector<std::string>{"—", "25.0%"}));
}

TEST_F(ForecastAdminPanelsTest, TradeRiskRatesWithoutUnresolvedAreMuted) {
  query_.view = ForecastView::TradeRisk;
  json entry = risk(7);
  // The remaining two rates are still valid numbers. They must be hidden all the same, because the
  // rates are shown as a complete set of three or not at all.
  entry["rates"].erase("unresolved");
  holds({shadowRecord(60, {{"trade_risks", {entry}}})});
  horizons_ = {60};
  const auto table =
      panel(buildTradeRiskSections(inputs(), horizons_), "BTCUSDT:book:macd:cross").table;
  // A hidden rate also loses its falling or rising colour, so a dash does not suggest a direction.
  for (const char* label : {"Historical stop-first rate", "Historical target-first rate"}) {
    EXPECT_EQ(row(table, label).cells[0].text, "—") << label;
    EXPECT_EQ(row(table, label).cells[0].colour, forecastMutedTextColor(theme_)) << label;
  }
  EXPECT_EQ(row(table, "Neither reached").cells[0].text, "—");
}

TEST_F(ForecastAdminPanelsTest, TradesOrderedByIdNumbersFirstThenTexts) {
  struct Case {
    std::vector<json> ids;
    std::vector<std::string> order;
  };
  // Numbers sort by value and come before texts, and texts sort by character. So 9 precedes 10 as
  // numbers, but "10" precedes "9" as texts because '1' is less than '9'. In the mixed case the
  // text "2" still follows the number 10.
  const Case cases[] = {
      {{10, 9}, {"#9", "#10"}},
      {{"9", "10"}, {"#10", "#9"}},
      {{"b", 10, "2", 9, "a"}, {"#9", "#10", "#2", "#a", "#b"}},
  };
  query_.view = ForecastView::TradeRisk;
  horizons_ = {60};
  for (const auto& c : cases) {
    json list = json::array();
    for (const auto& id : c.ids) list.push_back(risk(id));
    holds({shadowRecord(60, {{"trade_risks", list}})});
    const auto table =
        panel(buildTradeRiskSections(inputs(), horizons_), "BTCUSDT:book:macd:cross").table;
    std::vector<std::string> order;
    // Cuts the id out of each trade heading: from '#' up to the first separator, so "BTCUSDT\n#10
    // · 4h · Long" gives "#10". Testing for '#' as well skips emphasised rows that are not trade
    // headings.
    for (const auto& r : table.rows)
      if (r.emphasised && r.label.find('#') != std::string::npos)
        order.push_back(r.label.substr(r.label.find('#'), r.label.find(" · ") - r.label.find('#')));
    EXPECT_EQ(order, c.order);
  }
  // Type decides before value: the number 10 sorts ahead of the text "1", and swapping the
  // arguments flips the sign.
  EXPECT_LT(compareTradeIds(json(10), json("1")), 0);
  EXPECT_GT(compareTradeIds(json("1"), json(10)), 0);
  // A whole number and a fraction of equal value compare as equal, so 9 and 9.0 name the same
  // trade.
  EXPECT_EQ(compareTradeIds(json(9), json(9.0)), 0);
}

TEST_F(ForecastAdminPanelsTest, TradeRiskFromTheAnswersRowsAsFromTheRecords) {
  query_.view = ForecastView::TradeRisk;
  horizons_ = {60, 240, 1440};
  // An entry with a wrong type or a gap in nearly each field: a null price, numbers sent as text,
  // a text that is no number, a fractional count and an incomplete set of rates. Both ways of
  // decoding have to treat each of them alike.
  json odd = risk("b-2", "macd:cross",
                  {{"reference_price", nullptr},
                   {"active_stop", "12.5"},
                   {"stop_distance_pct", "x"},
                   {"n", 1.5},
                   {"timeframe", nullptr},
                   {"rates", {{"stop_first", 0.1}, {"target_first", "0.2"}}}});
  odd.erase("direction");
  // The extra's trade_id overrides the first argument, so the id travels as the fraction 3.0. A
  // separate book gives the tables a second panel to agree on.
  json other = risk(3, "book:b", {{"direction", "SHORT"}, {"trade_id", 3.0}});
  // The plain text in the list is not an entry and must not turn into a trade. The odd trade is
  // sent at 60 and 240 and missing at 1440, which sets up the dashes checked below.
  holds({shadowRecord(60, {{"trade_risks", {risk(7), odd, other, "no entry"}}}),
         shadowRecord(240, {{"trade_risks", {odd, risk(7, "macd:cross", {{"n", 9}})}}}),
         shadowRecord(1440, {{"trade_risks", {other}}})});

  // Every filter state: the same panels whether the rows come with the answer or not.
  for (const char* direction : {"", "LONG", "SHORT"})
    for (const char* rates : {"", "available", "unavailable"}) {
      // Three directions times three rate states give nine filter combinations, and both decoding
      // paths run under each.
      query_.tradeDirection = direction;
      query_.rateAvailability = rates;
      auto in = inputs();
      // Without rows kept beside the answer both calls would take the same path and the comparison
      // would prove nothing, so the test stops here.
      ASSERT_TRUE(in.answerRows);
      const auto decodedOnce = buildTradeRiskSections(in, horizons_);
      // Taking the kept rows away makes the builder decode the records itself. The query and
      // horizons stay the same, so a difference can come only from the decoding.
      in.answerRows = nullptr;
      expectSameItems(decodedOnce, buildTradeRiskSections(in, horizons_));
    }
  // The loop ends on SHORT and unavailable, which would hide the trades checked next.
  query_.tradeDirection.clear();
  query_.rateAvailability.clear();
  const auto table =
      panel(buildTradeRiskSections(inputs(), horizons_), "BTCUSDT:book:macd:cross").table;
  // The odd trade: its record's reference price, its texts as sent, rates not all there.
  const auto heading = std::find_if(table.rows.begin(), table.rows.end(), [](const auto& r) {
    return r.label.starts_with("BTCUSDT\n#b-2");
  });
  ASSERT_NE(heading, table.rows.end());
  // A null timeframe becomes a dash, while a missing direction gets the word localizeDirection has
  // for null. The expected text asks that function for the word instead of repeating it.
  EXPECT_EQ(heading->label,
            "BTCUSDT\n#b-2 · — · " + macd::localizeDirection(json(), Language::English));
  // Occurrence 1 is the odd trade, because the text id b-2 sorts after the number 7. Its own price
  // is null, so the record's 100.0 is shown where it was sent, and a dash at 1440.
  EXPECT_EQ(texts(row(table, "Reference price (source close)", 1)),
            (std::vector<std::string>{"100.000", "100.000", "—"}));
  EXPECT_EQ(texts(row(table, "Neither reached", 1)), (std::vector<std::string>{"—", "—", "—"}));
  // Occurrence 0 is trade 7, with 48 at horizon 60 and 9 at 240, where the entry overrides the
  // count. It is not sent at 1440.
  EXPECT_EQ(texts(row(table, "Samples", 0)), (std::vector<std::string>{"48", "9", "—"}));
}

TEST(ForecastAnswerRowsTest, KeptWithTheAnswerAndOnlyForItsOwnRecords) {
  ForecastQuery query;
  // The list mixes an object with the number 5. Only the object can become a row, so the size
  // checked below is 1, not 2.
  json entry{{"symbol", "A"}, {"trade_risks", {{{"book_key", "b"}, {"trade_id", 1}}, 5}}};
  const auto answer = std::make_shared<const json>(json{{"data", json::array({entry})}});
  applyForecastAnswer(query, answer);
  ASSERT_TRUE(query.answerRows);
  // The rows remember which answer they were decoded from by its address, which is how rows of a
  // replaced answer can be told apart.
  EXPECT_EQ(query.answerRows->answer(), answer.get());
  const json& record = (*answer)["data"][0];
  // Lookup goes by the record's address inside the answer, not by its content, so the test has to
  // take a reference into the shared answer.
  const auto* rows = query.answerRows->of(&record);
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->tradeRisks.size(), 1u);
  // The decoded row stores the same key tradeRiskKey computes from the raw entry, so grouping by
  // either gives the same trades.
  EXPECT_EQ(rows->tradeRisks[0].key, tradeRiskKey(record["trade_risks"][0]));
  // The row points into the answer and holds no copy of the entry, so it is usable only as long as
  // the answer lives.
  EXPECT_EQ(rows->tradeRisks[0].entry, &record["trade_risks"][0]);
  // A copy the drawing made is no record of the answer: its rows are decoded where it is shown.
  const json copy = record;
  // Equal content at another address finds nothing.
  EXPECT_FALSE(query.answerRows->of(&copy));
  const auto next = std::make_shared<const json>(json{{"data", json::array()}});
  // A new answer replaces the rows together with the payload. The test still holds the first
  // answer, so the old record's address stays valid and the failed lookup below is due to the
  // replacement.
  applyForecastAnswer(query, next);
  EXPECT_EQ(query.answerRows->answer(), next.get());
  EXPECT_FALSE(query.answerRows->of(&record));
}

TEST_F(ForecastAdminPanelsTest, TradeRiskRollingCountsAndEmptyBookKey) {
  query_.view = ForecastView::TradeRisk;
  horizons_ = {60, 240};
  // Without a book key the trade falls into the book named by the empty text. Its panel key then
  // ends right after "book:", and the evidence filed under "" belongs to it.
  json nobook = risk(1);
  nobook.erase("book_key");
  struct Case {
    json counts;
    const char* text;
  };
  // A count that is missing beside others reads as 0, giving "4 / 7 / 0". An empty object, or
  // something that is no object, gives one dash. Three zeros that were really sent stay "0 / 0 /
  // 0", so no data and nothing observed remain distinct.
  const Case cases[] = {{{{"stop_first", 4}, {"target_first", 7}}, "4 / 7 / 0"},
                        {json::object(), "—"},
                        {"4", "—"},
                        {{{"stop_first", 0}, {"target_first", 0}, {"unresolved", 0}}, "0 / 0 / 0"}};
  for (const auto& c : cases) {
    // The evidence is nested by book key and carries its own sample count of 11, which differs
    // from the trade's 48 so that the two "Samples" rows cannot be confused.
    json evidence{
        {"risk_by_book",
         {{"",
           {{"brier", 0.2}, {"neither_baseline_brier", 0.25}, {"counts", c.counts}, {"n", 11}}}}}};
    holds({shadowRecord(60, {{"trade_risks", {nobook}}, {"forward_policy_validation", evidence}}),
           shadowRecord(240)});
    // Kept in a named variable because the table below is a reference into it.
    const auto items = buildTradeRiskSections(inputs(), horizons_);
    const auto& table = panel(items, "BTCUSDT:book:").table;
    EXPECT_EQ(texts(row(table, "Observed stop / target / neither counts")),
              (std::vector<std::string>{c.text, "—"}));
    // A Brier score is an error, so lower is better: 0.2 against the baseline's 0.25 is an
    // improvement and takes the rising colour.
    EXPECT_EQ(row(table, "Brier").cells[0].colour, forecastRisingColor(theme_));
    // The second "Samples" row belongs to the book's evidence. The first is the trade's own.
    EXPECT_EQ(row(table, "Samples", 1).cells[0].text, "11");
  }
}

TEST_F(ForecastAdminPanelsTest, TradeRiskWithNothingPassingShowsReadinessAndNote) {
  query_.view = ForecastView::TradeRisk;
  // The one trade served is LONG, so this direction filter leaves no trade to show although the
  // record has data.
  query_.tradeDirection = "SHORT";
  holds({shadowRecord(60, {{"trade_risks", {risk(1)}}})});
  horizons_ = {60};
  const auto items = buildTradeRiskSections(inputs(), horizons_);
  // With no trade left the readiness panel stays, followed by a note in place of the book panels,
  // so the reader can tell an empty selection from missing data.
  EXPECT_EQ(keys(items),
            (std::vector<std::string>{"BTCUSDT:readiness", "forecast-trade-risk-empty:BTCUSDT"}));
  EXPECT_EQ(items[0].panel->title, "BTCUSDT · Forecast data readiness");
  EXPECT_EQ(items[1].note.text, "No open MACD shadow trades for this selection.");
}

TEST_F(ForecastAdminPanelsTest, TradeRiskBooksAreCapped) {
  query_.view = ForecastView::TradeRisk;
  json list = json::array();
  // Five books more than the cap, with three trades each, to show that the surplus books are
  // dropped.
  for (std::size_t b = 0; b < kMaxTradeRiskBooks + 5; ++b)
    for (std::size_t t = 0; t < 3; ++t)
      list.push_back(risk(static_cast<int>(t), "book" + std::to_string(b)));
  // Ids start at 100 to stay clear of ids 0 to 2 already in book0. An overlap would merge entries
  // and lower the count. In all, book0 receives eight trades more than its cap.
  for (std::size_t t = 0; t < kMaxTradesPerBook + 5; ++t)
    list.push_back(risk(static_cast<int>(t + 100), "book0"));
  holds({shadowRecord(60, {{"trade_risks", list}})});
  horizons_ = {60};
  const auto items = buildTradeRiskSections(inputs(), horizons_);
  // The cap applies to book panels alone. The other two items come on top of it.
  EXPECT_EQ(items.size(), 2 + kMaxTradeRiskBooks);
  const auto& table = panel(items, "BTCUSDT:book:book0").table;
  // Each trade contributes one row with this label, so counting the rows counts the trades that
  // were kept.
  EXPECT_EQ(std::count_if(table.rows.begin(), table.rows.end(),
                          [](const auto& r) { return r.label == "Frozen active stop price"; }),
            static_cast<long>(kMaxTradesPerBook));
}

// --- Shadow baseline ------------------------------------------------------------------------

json baseline(json books, json live = json::object(), json extra = json::object()) {
  // Builds a record's shadow_baseline. An empty live book object stands for no live book
  // information, and extra can add flags such as refresh_pending or truncated beside the books.
  json value{{"books", books}, {"live_book", live}, {"computed_at_ms", kSource}};
  value.update(extra);
  return value;
}

json book(int trades, json comparison = json::object()) {
  // The same number fills trades and closed, so book(0) is a book without paper trades. The mean
  // is a whole-number zero, which must still be formatted and coloured as a measured value.
  return {{"groups", {{"all", {{"trades", trades}, {"closed", trades}, {"mean_r", 0}}}}},
          {"comparison", comparison}};
}

TEST_F(ForecastAdminPanelsTest, BaselineBooksLiveFirstThenByCodeUnits) {
  // Book z is the live one, although it has no trades and would sort last. Book a is named as a
  // reference and b is neither, so one record yields the three kinds of title.
  holds({shadowRecord(60, {{"shadow_baseline",
                            baseline({{"b", book(3)}, {"a", book(2)}, {"z", book(0)}},
                                     {{"available", true}, {"book_key", "z"}, {"source", "admin"}},
                                     {{"reference_books", {"a"}}})}})});
  horizons_ = {60};
  const auto items = buildShadowBaselineSections(inputs(), horizons_);
  // The live book leads and the remaining books follow in the order of their names. Both notes
  // come before the first book panel.
  EXPECT_EQ(keys(items),
            (std::vector<std::string>{"forecast-baseline-live-note:BTCUSDT",
                                      "forecast-baseline-note:BTCUSDT", "BTCUSDT:baseline:z",
                                      "BTCUSDT:baseline:a", "BTCUSDT:baseline:b"}));
  EXPECT_NE(items[0].note.text.find("Set by Administrator"), std::string::npos);
  EXPECT_FALSE(items[0].note.caution);
  // The accent sets the live book apart. The others leave it unset instead of carrying a neutral
  // colour.
  EXPECT_EQ(items[2].panel->accent, theme_.primary);
  EXPECT_FALSE(items[3].panel->accent);
  // The suffix comes from the book's role: live, then listed among the reference books, then just
  // observed earlier.
  EXPECT_TRUE(items[2].panel->title.ends_with(" · Live books"));
  EXPECT_TRUE(items[3].panel->title.ends_with(" · System Baseline reference"));
  EXPECT_TRUE(items[4].panel->title.ends_with(" · Previously observed book"));
  // Coin and book are both part of the stored key, so the folded state of one book's panel is kept
  // apart from another's.
  EXPECT_EQ(items[2].panel->fold->storageKey, "forecast-baseline:BTCUSDT:z:expanded");
  EXPECT_EQ(*items[2].panel->table.identity, "forecast-comparison:BTCUSDT:baseline:z");
  const auto& mean = row(items[2].panel->table, "All book paper trades · Mean stored paper R");
  // A mean of 0 is a value, not a gap, so it reads "0.000". Being neither gain nor loss, it takes
  // the muted colour.
  EXPECT_EQ(mean.cells[0].text, "0.000");
  EXPECT_EQ(mean.cells[0].colour, forecastMutedTextColor(theme_));
}

TEST_F(ForecastAdminPanelsTest, BaselineNotesByLiveBookObject) {
  struct Case {
    json live;
    std::vector<std::string> notes;
    bool caution;
    const char* suffix;
  };
  // Three states of the live book. With an empty object there is no live note at all. With
  // available false the note appears as a caution, and the named book is treated as merely
  // observed. With available true it is the live book and the note is plain.
  const Case cases[] = {
      {json::object(), {"forecast-baseline-note:BTCUSDT"}, false, ""},
      {{{"available", false}, {"book_key", "a"}},
       {"forecast-baseline-live-note:BTCUSDT", "forecast-baseline-note:BTCUSDT"},
       true,
       " · Previously observed book"},
      {{{"available", true}, {"book_key", "a"}, {"source", "env"}},
       {"forecast-baseline-live-note:BTCUSDT", "forecast-baseline-note:BTCUSDT"},
       false,
       " · Live books"},
  };
  horizons_ = {60};
  for (const auto& c : cases) {
    holds({shadowRecord(60, {{"shadow_baseline", baseline({{"a", book(2)}}, c.live)}})});
    const auto items = buildShadowBaselineSections(inputs(), horizons_);
    // Collects the notes alone, in display order, so that the panels between or after them do not
    // affect the comparison.
    std::vector<std::string> notes;
    for (const auto& item : items)
      if (!item.panel) notes.push_back(item.note.key);
    EXPECT_EQ(notes, c.notes);
    EXPECT_EQ(items.front().note.caution, c.caution);
    const std::string title = panel(items, "BTCUSDT:baseline:a").title;
    // An empty suffix means the title must not claim a live book: it either ends with the book's
    // name or has no " · Live" in it. Otherwise the exact suffix is required.
    EXPECT_TRUE(std::string(c.suffix).empty()
                    ? title.ends_with("BTCUSDT · a") || title.find(" · Live") == std::string::npos
                    : title.ends_with(c.suffix))
        << title;
  }
  // The record of the last case is still being served, so this reads the note for a live book
  // whose source is env. An admin source reads "Set by Administrator" in the ordering test.
  EXPECT_NE(buildShadowBaselineSections(inputs(), horizons_)[0].note.text.find("Default"),
            std::string::npos);
}

TEST_F(ForecastAdminPanelsTest, BaselineShowsNothingWithoutBooks) {
  horizons_ = {60};
  holds({shadowRecord(60)});
  EXPECT_TRUE(buildShadowBaselineSections(inputs(), horizons_).empty());
  // A book without trades is dropped, and with no book left the notes disappear too.
  holds({shadowRecord(60, {{"shadow_baseline", baseline({{"a", book(0)}})}})});
  EXPECT_TRUE(buildShadowBaselineSections(inputs(), horizons_).empty());
  // A zero-trade book stays when it is the verified live book.
  holds({shadowRecord(60, {{"shadow_baseline", baseline({{"a", book(0)}}, {{"available", true},
                                                                           {"book_key", "a"}})}})});
  // Three items are the two notes and the panel of the live book.
  EXPECT_EQ(buildShadowBaselineSections(inputs(), horizons_).size(), 3u);
  // The trade-risk book filter on a book the coin lacks.
  query_.view = ForecastView::TradeRisk;
  // A book filter that matches none of the coin's books empties the whole section, notes included.
  query_.book = "missing";
  EXPECT_TRUE(buildShadowBaselineSections(inputs(), horizons_).empty());
  // Naming the live book brings back all three items, so the filter does not remove the notes when
  // its book is there.
  query_.book = "a";
  EXPECT_EQ(buildShadowBaselineSections(inputs(), horizons_).size(), 3u);
}

TEST_F(ForecastAdminPanelsTest, IntervalDeltaTextAndColour) {
  struct Case {
    json value;
    const char* text;
    Argb colour;
  };
  // The colour asks whether the interval excludes zero: both ends above it is rising, both below
  // is falling. An end exactly at 0, as in 0 to 0.00012345, is not clear of zero and stays muted.
  // Values under the three-decimal range get five places, so -0.0004 reads "-0.00040". Anything
  // but a list of exactly two numbers gives a dash.
  const Case cases[] = {
      {{0.12, 0.56}, "0.120 – 0.560", forecastRisingColor(theme_)},
      {{-0.3, 0.2}, "-0.300 – 0.200", forecastMutedTextColor(theme_)},
      {{-0.5, -0.0004}, "-0.500 – -0.00040", forecastFallingColor(theme_)},
      {{0, 0.00012345}, "0.000 – 0.00012", forecastMutedTextColor(theme_)},
      {{0.1, 0.2, 0.3}, "—", forecastMutedTextColor(theme_)},
      {{0.1, "0.2"}, "—", forecastMutedTextColor(theme_)},
      {0.1, "—", forecastMutedTextColor(theme_)},
  };
  for (const auto& c : cases) {
    // Text and colour come from separate functions, so both are run on the same malformed values
    // and have to reject them alike.
    EXPECT_EQ(intervalDeltaText(c.value), c.text) << c.value;
    EXPECT_EQ(intervalDeltaColour(c.value, theme_), c.colour) << c.value;
  }
}

TEST_F(ForecastAdminPanelsTest, BaselineRowsReadinessWinRatesAndInterval) {
  json b = book(3, {{"status", "OBSERVATIONAL_PAPER_IMPROVEMENT"},
                    {"intervals", {{"aligned_delta", {0.12, 0.56}}}}});
  // This group has no trades count, only closed ones. The group below has trades but no results,
  // which is all its own row needs.
  b["groups"]["aligned"] = {{"closed", 2}, {"mean_r", -0.5}, {"win_rate", 0.5}};
  b["groups"]["unavailable"] = {{"trades", 4}};
  // The same book is sent at both horizons and only the first is marked as refreshing, so a
  // difference between the two readiness cells comes from that flag.
  holds({shadowRecord(60, {{"shadow_baseline",
                            baseline({{"a", b}}, json::object(), {{"refresh_pending", true}})}}),
         shadowRecord(240, {{"shadow_baseline", baseline({{"a", b}})}})});
  query_.view = ForecastView::Validation;
  // Copies the table out of the temporary items, which are gone after this statement.
  auto table = panel(buildShadowBaselineSections(inputs(), horizons_), "BTCUSDT:baseline:a").table;
  const auto& readiness = row(table, "Forecast data readiness");
  EXPECT_EQ(readiness.cells[0].colour, forecastCautionColor(theme_));
  EXPECT_EQ(readiness.cells[1].colour, forecastRisingColor(theme_));
  EXPECT_NE(readiness.cells[0].text, readiness.cells[1].text);
  EXPECT_EQ(row(table, "Forecast-aligned · Paper win rate").cells[0].text, "50.0%");
  // A mean of -0.5 is a loss and takes the falling colour, against the muted zero in the test
  // above.
  EXPECT_EQ(row(table, "Forecast-aligned · Mean stored paper R").cells[0].colour,
            forecastFallingColor(theme_));
  EXPECT_EQ(row(table, "No verified pre-entry forecast").cells[0].text, "4");
  EXPECT_EQ(row(table, "Aligned keep/skip vs matched baseline · 95% R interval").cells[0].text,
            "0.120 – 0.560");
  EXPECT_EQ(row(table, "Evidence last calculated (UTC)").cells[0].text.substr(0, 10), "2025-03-01");
  query_.view = ForecastView::Forecast;
  table = panel(buildShadowBaselineSections(inputs(), horizons_), "BTCUSDT:baseline:a").table;
  // The win rate rows belong to the validation view. The same record in the forecast view must
  // leave them out for each of the groups.
  EXPECT_TRUE(std::none_of(table.rows.begin(), table.rows.end(),
                           [](const auto& r) { return r.label.ends_with("Paper win rate"); }));
}

TEST_F(ForecastAdminPanelsTest, BaselineFromTheAnswersRowsAsFromTheRecords) {
  // Mixes usable and unusable values: a count sent as the text "7", a win rate that is no number,
  // and an interval whose lower end is just below zero.
  json a = book(3, {{"status", "OBSERVATIONAL_PAPER_IMPROVEMENT"},
                    {"intervals", {{"aligned_delta", {-0.0004, 0.56}}}}});
  a["groups"]["opposed"] = {{"closed", "7"}, {"mean_r", 0.25}, {"win_rate", "x"}};
  a["groups"]["unavailable"] = {{"trades", 4}};
  // Book c is a plain text, not a book object. Books a and b overlap only at 240, so the panels
  // have columns where their book is missing.
  holds({shadowRecord(60, {{"shadow_baseline", baseline({{"a", a}, {"c", "no book"}},
                                                        json::object(), {{"truncated", true}})}}),
         shadowRecord(240, {{"shadow_baseline", baseline({{"b", book(1)}, {"a", a}})}}),
         shadowRecord(1440, {{"shadow_baseline", baseline({{"b", book(2)}})}})});
  // No record is served for 30. A requested horizon still gets its column.
  horizons_ = {60, 240, 1440, 30};
  // The view decides which rows exist, so the two decoding paths are compared under both row sets.
  for (const auto view : {ForecastView::Validation, ForecastView::Forecast}) {
    query_.view = view;
    auto in = inputs();
    // Stops the test if the kept rows are absent, since the comparison would then set one path
    // against itself.
    ASSERT_TRUE(in.answerRows);
    const auto decodedOnce = buildShadowBaselineSections(in, horizons_);
    in.answerRows = nullptr;
    expectSameItems(decodedOnce, buildShadowBaselineSections(in, horizons_));
  }
  query_.view = ForecastView::Validation;
  const auto table =
      panel(buildShadowBaselineSections(inputs(), horizons_), "BTCUSDT:baseline:a").table;
  // Book a is not sent at 1440, and there is no record at 30.
  EXPECT_EQ(texts(row(table, "Forecast-opposed · Closed paper trades")),
            (std::vector<std::string>{"7", "7", "—", "—"}));
  EXPECT_EQ(texts(row(table, "No verified pre-entry forecast")),
            (std::vector<std::string>{"4", "4", "—", "—"}));
  const auto& readiness = row(table, "Forecast data readiness");
  // Data cut short is marked like data still refreshing, even though the book itself is complete
  // in this column.
  EXPECT_EQ(readiness.cells[0].colour, forecastCautionColor(theme_));  // truncated
  EXPECT_EQ(readiness.cells[1].colour, forecastRisingColor(theme_));
}

// --- Reliability ----------------------------------------------------------------------------

json reliable(std::int64_t horizon, json reliability, json extra = json::object()) {
  // The grade sits under reliability and the measurements beside it under reliability_metrics, so
  // a test can change one and leave the other.
  json record = shadowRecord(horizon, {{"reliability", reliability}});
  // The 64 samples and 12 day blocks lie below the limits of 100 and 20 that the reason texts
  // quote. Only one probability class and one recent window are filled, which leaves gaps for the
  // dash checks.
  record["reliability_metrics"] = {
      {"n", 64},
      {"uncertainty", {{"day_blocks", 12}, {"intervals", {{"brier_advantage", {0.01, 0.02}}}}}},
      {"by_class", {{"UP", {{"precision", 0.6}, {"actual_n", 30}, {"predicted_n", 25}}}}},
      {"recent_windows", {{"7", {{"accuracy", 0.5}}}}}};
  // Applied last, so extra can override anything set above, including the record's status.
  record.update(extra);
  return record;
}

TEST_F(ForecastAdminPanelsTest, ReliabilityReasonsText) {
  struct Case {
    json reasons;
    std::string text;
  };
  // Each reason code becomes one line, in the order sent, and a repeated code is written once. A
  // code without a text of its own reads "Insufficient evidence". An empty list yields the
  // supporting sentence. CALIBRATION_ERROR refers to a measurement this record lacks, so its value
  // is a dash while the limit is still given.
  const Case cases[] = {
      {{"FORWARD_SAMPLES", "DAY_BLOCKS", "FORWARD_SAMPLES"},
       "Samples: 64 (Required: ≥ 100)\nObserved UTC days: 12 (Required: ≥ 20)"},
      {json::array(), "Evidence supports paper monitoring"},
      {{"CURRENT_VERSION_BASELINE_NOT_BEATEN", "SOMETHING_NEW"},
       "Recent underperformance\nInsufficient evidence"},
      {{"CALIBRATION_ERROR"}, "Largest class calibration error: — (Required: ≤ 0.100)"},
  };
  for (const auto& c : cases) {
    const json record =
        reliable(60, {{"status", "PAPER_MONITORING_SUPPORTED"}, {"reasons", c.reasons}});
    EXPECT_EQ(reliabilityReasonsText(record, Language::English), c.text) << c.reasons;
  }
}

TEST_F(ForecastAdminPanelsTest, ReliabilityPanelColumnsAndViewRows) {
  // The extra of the second record replaces its SHADOW status, so its good grade must not be
  // shown. The third is a shadow record without any reliability data.
  holds({reliable(60, {{"status", "PAPER_MONITORING_SUPPORTED"}, {"reasons", json::array()}}),
         reliable(240, {{"status", "MEASURED_IMPROVEMENT"}}, {{"status", "INSUFFICIENT_HISTORY"}}),
         shadowRecord(1440)});
  horizons_ = {60, 240, 1440};
  auto items = buildReliabilityPanel(inputs(), horizons_);
  ASSERT_EQ(items.size(), 3u);
  auto table = items[0].panel->table;
  // A record that is not a shadow record leaves a dash, while a shadow record without a grade says
  // the evidence is insufficient.
  const auto& grade = row(table, "Forecast data readiness");
  EXPECT_EQ(texts(grade), (std::vector<std::string>{"Evidence supports paper monitoring", "—",
                                                    "Insufficient evidence"}));
  EXPECT_EQ(grade.cells[0].colour, forecastRisingColor(theme_));
  EXPECT_TRUE(grade.cells[0].bold);
  // The row about failed checks keeps the caution colour even for a record whose reasons list is
  // empty.
  EXPECT_EQ(row(table, "Reliability checks not passed").cells[0].colour,
            forecastCautionColor(theme_));
  // The row joins two values, so a gap shows one dash on each side of the separator.
  EXPECT_EQ(row(table, "Current probability band · observed frequency / samples").cells[2].text,
            "— / —");
  // Both ends of the interval, 0.01 and 0.02, lie above zero.
  EXPECT_EQ(row(table, "Brier improvement · paired 95% interval").cells[0].colour,
            forecastRisingColor(theme_));
  // Captures the table by reference, so after the table is reassigned for the validation view the
  // same lambda searches the new rows.
  const auto has = [&](const std::string& label) {
    return std::any_of(table.rows.begin(), table.rows.end(),
                       [&](const auto& r) { return r.label == label; });
  };
  // None of the three records names a price prediction method, so the row is left out instead of
  // being filled with dashes.
  EXPECT_FALSE(has("Price estimate basis"));
  EXPECT_FALSE(has("Bullish · Observed / predicted targets"));
  EXPECT_FALSE(has("Excluded: late or invalid publication"));
  EXPECT_FALSE(has("Recent published outcomes · 7d"));
  query_.view = ForecastView::Validation;
  table = buildReliabilityPanel(inputs(), horizons_)[0].panel->table;
  EXPECT_EQ(row(table, "Bullish · Observed / predicted targets").cells[0].text, "30 / 25");
  // The accuracy of 0.5 is there and its partner is not, so the pair is half filled.
  EXPECT_EQ(row(table, "Recent published outcomes · 7d").cells[0].text, "50.0% / —");
  EXPECT_TRUE(has("Excluded: late or invalid publication"));
}

TEST_F(ForecastAdminPanelsTest, ReliabilityPriceBasisAndAbsence) {
  horizons_ = {60, 240};
  holds({shadowRecord(60), shadowRecord(240)});
  // Two shadow records without a reliability object produce no panel at all, not one made of
  // dashes.
  EXPECT_TRUE(buildReliabilityPanel(inputs(), horizons_).empty());
  // The reliability object may be empty and the panel still appears. The method names are turned
  // into readable labels, with "benchmark" meaning the reference price is carried forward
  // unchanged.
  holds({reliable(60, json::object(), {{"validation", {{"price_prediction_method", "benchmark"}}}}),
         reliable(240, json::object(), {{"validation", {{"price_prediction_method", "linear"}}}})});
  const auto table = buildReliabilityPanel(inputs(), horizons_)[0].panel->table;
  EXPECT_EQ(texts(row(table, "Price estimate basis")),
            (std::vector<std::string>{"No-change baseline (reference price)", "Linear baseline"}));
}

TEST_F(ForecastAdminPanelsTest, ReliabilityFromTheAnswersRowsAsFromTheRecords) {
  // The status is a number, and the reasons contain a number and a repeated code. Both are passed
  // over, so two lines are expected from four entries.
  json odd = reliable(60, {{"status", 3},
                           {"reasons", {"DAY_BLOCKS", 7, "DAY_BLOCKS", "CALIBRATION_ERROR"}},
                           {"probability_band", {0.5, 1}}});
  // Precision comes as text, the observed count is a fraction and the predicted count is missing,
  // which gives "2.5 / —" below.
  odd["reliability_metrics"]["by_class"]["DOWN"] = {{"precision", "0.7"}, {"actual_n", 2.5}};
  // Assigning replaces the whole intervals object, so the valid brier_advantage from the builder
  // is gone and a malformed interval is left.
  odd["reliability_metrics"]["uncertainty"]["intervals"] = {{"mae_advantage", {-0.2, "x"}}};
  odd["reliability_metrics"]["recent_windows"]["30"] = "soon";
  odd["validation"] = "linear";
  json unpublished = reliable(240, {{"status", "MEASURED_IMPROVEMENT"}, {"reasons", "DAY_BLOCKS"}},
                              {{"validation", {{"price_prediction_method", "linear"}}}});
  unpublished["status"] = "LIVE";  // not a shadow record: its column reads "—"
  // The third record carries a reliability that is a plain text. It is still a shadow record, so
  // its column is treated as ungraded and not as absent.
  holds({odd, unpublished, shadowRecord(1440, {{"reliability", "graded"}})});
  horizons_ = {60, 240, 1440, 30};
  for (const auto view : {ForecastView::Validation, ForecastView::Forecast}) {
    query_.view = view;
    auto in = inputs();
    ASSERT_TRUE(in.answerRows);
    const auto decodedOnce = buildReliabilityPanel(in, horizons_);
    in.answerRows = nullptr;
    expectSameItems(decodedOnce, buildReliabilityPanel(in, horizons_));
  }
  query_.view = ForecastView::Validation;
  const auto table = buildReliabilityPanel(inputs(), horizons_)[0].panel->table;
  // Four kinds of column: a graded record with its reasons, a record that is not a shadow record,
  // a shadow record with an unusable grade, and a horizon without a record. Only the third reads
  // "Insufficient evidence".
  EXPECT_EQ(texts(row(table, "Reliability checks not passed")),
            (std::vector<std::string>{"Observed UTC days: 12 (Required: ≥ 20)\nLargest class "
                                      "calibration error: — (Required: ≤ 0.100)",
                                      "—", "Insufficient evidence", "—"}));
  // Two dashes mark a shadow record that lacks the measurement, and a single dash marks a column
  // without a shadow record behind it.
  EXPECT_EQ(texts(row(table, "Bearish · Observed / predicted targets")),
            (std::vector<std::string>{"2.5 / —", "—", "— / —", "—"}));
  EXPECT_EQ(texts(row(table, "Recent published outcomes · 30d")),
            (std::vector<std::string>{"— / —", "—", "— / —", "—"}));
}

// --- Closed higher-timeframe context --------------------------------------------------------

TEST_F(ForecastAdminPanelsTest, ContextFirstRecordAndMissingColumn) {
  // This first record has no 12h entry. The second has one marked READY, so the expected gap in
  // the 12h column shows that the panel does not fill holes from later records.
  const json first{{"1w",
                    {{"status", "READY"},
                     {"close", 650},
                     {"candle_change_pct", 1.25},
                     {"direction", "MIXED"},
                     {"collection_status", "COLLECTED"}}},
                   {"1d", {{"status", "READY"}, {"candle_change_pct", -1}}}};
  const json second{
      {"1w", {{"status", "READY"}}}, {"1d", {{"status", "READY"}}}, {"12h", {{"status", "READY"}}}};
  holds({shadowRecord(60, {{"higher_timeframe_context", first}}),
         shadowRecord(240, {{"higher_timeframe_context", second},
                            {"data_quality", {{"inputs", "CANDLES_WITH_ASOF_CONTEXT"}}}})});
  // Takes no horizons: the columns are timeframes, not forecast horizons.
  const auto items = buildHigherTimeframeContextPanel(inputs());
  ASSERT_EQ(items.size(), 1u);
  const auto& p = *items[0].panel;
  EXPECT_EQ(p.table.columnHeaders, (std::vector<std::string>{"1w", "1d", "12h"}));
  EXPECT_EQ(texts(row(p.table, "Price")), (std::vector<std::string>{"650.000", "—", "—"}));
  const auto& change = row(p.table, "Closed candle change (%)");
  // The colour does not follow the sign: +1.25 is shown as caution with a MIXED direction, and -1
  // is muted where no direction was sent. The 12h cell has no data and carries no colour at all.
  EXPECT_EQ(change.cells[0].colour, forecastCautionColor(theme_));
  EXPECT_EQ(change.cells[1].colour, forecastMutedTextColor(theme_));
  EXPECT_FALSE(change.cells[2].colour);
  std::vector<std::string> twelve;
  for (const auto& r : p.table.rows) twelve.push_back(r.cells[2].text);
  // The missing timeframe states its condition in the first and last rows and has dashes between
  // them.
  EXPECT_EQ(twelve, (std::vector<std::string>{"Insufficient contiguous candle history", "—", "—",
                                              "—", "—", "—", "Collection pending"}));
  EXPECT_EQ(p.table.rows[0].cells[2].colour, forecastCautionColor(theme_));
  ASSERT_TRUE(p.footnote);
  // The values come from the first record, but the footnote also takes the second one into
  // account, whose data_quality says its inputs included the context. With that record gone, the
  // next check gets the other wording.
  EXPECT_TRUE(p.footnote->text.starts_with("Some selected models"));
  holds({shadowRecord(60, {{"higher_timeframe_context", first}})});
  EXPECT_TRUE(
      buildHigherTimeframeContextPanel(inputs())[0].panel->footnote->text.starts_with("Collected"));
  // An empty context object counts as no context, so there is no panel.
  holds({shadowRecord(60, {{"higher_timeframe_context", json::object()}})});
  EXPECT_TRUE(buildHigherTimeframeContextPanel(inputs()).empty());
}

// --- Historical research --------------------------------------------------------------------

class ResearchTest : public ForecastAdminPanelsTest {
 protected:
  // Serves two plain records with the given research, and returns the section's content so that
  // tests can look up panels as usual. An empty result means no section was built, and subtitle_
  // then keeps its earlier value.
  std::vector<ForecastBlockItem> body(json research) {
    serve({shadowRecord(60), shadowRecord(240)},
          {{"historical_research", {{"BTCUSDT", research}}}});
    auto items = buildHistoricalResearchSection(inputs(), horizons_);
    if (items.empty()) return {};
    EXPECT_TRUE(items[0].section);
    // Stored on the fixture because the function already returns the body. Some tests call it just
    // for this.
    subtitle_ = items[0].section->subtitle;
    return items[0].section->body;
  }
  std::string subtitle_;
};

TEST_F(ResearchTest, FromTheAnswersRowsAsFromTheRecords) {
  // Numbers sent as text, a text where a list belongs, a numeric failure code, and a text among
  // the fold failures.
  json variant{{"n", "40"},
               {"brier", "0.2"},
               {"quality_failures", "none"},
               {"fold_failures", {{{"fold", 2}, {"failure_code", 5}}, "fold 3"}}};
  // The first entry is no book and must not use up a place under the cap. The second has a numeric
  // key and no samples, so its gross result of 1.5 must not be shown.
  json books = json::array({"no book", {{"book_key", 7}, {"n", 0}, {"gross_r", 1.5}}});
  // Adds 22 books, whose sample counts alternate between number and text.
  for (int b = 0; b < 22; ++b)
    books.push_back({{"book_key", "macd:" + std::to_string(b)},
                     {"n", b % 2 ? json(8) : json("8")},
                     {"stop_first_n", 2},
                     {"exclusions", {{"MISSING_PRICE_PATH", "1"}}}});
  const json research{
      {"status", 4},
      {"coverage_stale", "true"},
      {"report_inputs_outdated", true},
      {"coverage", {{"5m", "complete"}, {"1d", {{"status", "GAPPED"}, {"valid_bars", "9"}}}}},
      {"training_readiness",
       {{"horizons",
         {{"60", "ready"},
          {"240",
           {{"sample_capacity_sufficient", "true"}, {"fold_targets_upper_bound", {3, "4"}}}}}}}},
      {"report",
       {{"trade_rows_truncated", true},
        {"horizons",
         {{"60",
           {{"comparison", {{"status", "HTF_IMPROVEMENT"}, {"brier_delta_ci95", {0.1}}}},
            {"folds", "3"},
            {"variants", {{"candles", variant}, {"candles_htf", "later"}}}}},
          {"240", 9}}},
        {"trade_cost_replay", {{"costs", {{"fee_bps_per_side", "4"}}}, {"books", books}}}}}};
  horizons_ = {60, 240, 1440};
  // Served directly instead of through body(), because the comparison needs the inputs with and
  // without the kept rows.
  serve({shadowRecord(60), shadowRecord(240)}, {{"historical_research", {{"BTCUSDT", research}}}});
  auto in = inputs();
  // Both the rows and the research decoded for this coin must be there, or the two builds below
  // would not differ in path.
  ASSERT_TRUE(in.answerRows && in.answerRows->research("BTCUSDT"));
  const auto decodedOnce = buildHistoricalResearchSection(in, horizons_);
  in.answerRows = nullptr;
  const auto here = buildHistoricalResearchSection(in, horizons_);
  // Everything sits in one section item. expectSameItems does not open sections, so the subtitle
  // and the body are compared one by one.
  ASSERT_EQ(decodedOnce.size(), 1u);
  ASSERT_EQ(here.size(), 1u);
  EXPECT_EQ(decodedOnce[0].section->subtitle, here[0].section->subtitle);
  expectSameItems(decodedOnce[0].section->body, here[0].section->body);
  const auto& items = decodedOnce[0].section->body;
  // The book with key 7 takes one place under the cap, which leaves one less than the limit for
  // the books named macd:. The plain text entry takes none.
  EXPECT_EQ(std::count_if(items.begin(), items.end(),
                          [](const auto& item) {
                            return item.panel &&
                                   item.panel->key.starts_with("BTCUSDT:research-cost:macd:");
                          }),
            std::ptrdiff_t(kMaxResearchBooks - 1));
  // The numeric key 7 becomes the text "7" in the panel key, and zero samples turn the gross
  // result into a dash.
  EXPECT_EQ(texts(row(panel(items, "BTCUSDT:research-cost:7").table,
                      "Simulated gross R (including window-close marks)")),
            (std::vector<std::string>{"—"}));
  // Folds are counted from a list. A text "3", a horizon that is just a number and a horizon that
  // was not sent each count as 0.
  EXPECT_EQ(
      texts(row(panel(items, "BTCUSDT:research-comparison").table, "Chronological replay folds")),
      (std::vector<std::string>{"0", "0", "0"}));
}

TEST_F(ResearchTest, AbsentEmptyAndStatusAlone) {
  holds({shadowRecord(60)});
  EXPECT_TRUE(buildHistoricalResearchSection(inputs(), horizons_).empty());
  // With no payload at all the builder must return nothing, not read through an empty pointer.
  query_.payload.reset();
  EXPECT_TRUE(buildHistoricalResearchSection(inputs(), horizons_).empty());
  // An empty object or a text under the coin's name counts as no research.
  EXPECT_TRUE(body(json::object()).empty());
  EXPECT_TRUE(body("text").empty());
  // A status alone is enough for a section with its note and the timing panel, where the times not
  // sent read as dashes.
  const auto items = body({{"status", "COMPLETE"}});
  EXPECT_EQ(keys(items), (std::vector<std::string>{"forecast-research-note:BTCUSDT",
                                                   "BTCUSDT:research-timing"}));
  EXPECT_EQ(texts(row(items[1].panel->table, "Coverage audited at")),
            (std::vector<std::string>{"—"}));
  EXPECT_EQ(subtitle_, "Last completed research run · Coverage audited at: —");
  // Called for the subtitle it leaves behind. A failed run is announced as unavailable.
  body({{"status", "FAILED"}});
  EXPECT_TRUE(subtitle_.starts_with("Unavailable"));
}

TEST_F(ResearchTest, StaleOnlyWhenTrue) {
  // The text "true" is not the boolean, so the body stays at its two basic items.
  EXPECT_EQ(body({{"coverage_stale", "true"}}).size(), 2u);
  // The stale note is placed second, right after the general research note.
  EXPECT_EQ(keys(body({{"coverage_stale", true}}))[1], "forecast-research-stale:BTCUSDT");
}

TEST_F(ResearchTest, CoverageWithoutFiveMinutes) {
  // Coverage for another timeframe exists, so the audit table is built, with nothing in it for
  // five minutes.
  const auto items = body({{"coverage", {{"1w", {{"status", "COMPLETE"}}}}}});
  const auto& table = panel(items, "BTCUSDT:history-audit").table;
  std::vector<std::string> five;
  for (const auto& r : table.rows) five.push_back(r.cells[0].text);
  // Rows that join several values keep their separators, so the number of dashes tells how many
  // values the row would hold. The first row states the gap in words.
  EXPECT_EQ(five, (std::vector<std::string>{"Unavailable", "—", "—", "— / —", "— / — / —", "— / —",
                                            "—", "—"}));
  EXPECT_EQ(table.rows[0].cells[0].colour, forecastCautionColor(theme_));
  EXPECT_EQ(table.rows[0].cells[1].colour, forecastMutedTextColor(theme_));
}

TEST_F(ResearchTest, FoldTargetsAndIntervals) {
  // The targets of each fold are joined in the order sent, followed by the number required. With
  // nothing sent both parts become dashes and the frame stays.
  EXPECT_EQ(foldTargetsText({{"fold_targets_upper_bound", {12, 10, 9}}, {"fold_required", 8}}),
            "12 / 10 / 9 · ≥ 8");
  EXPECT_EQ(foldTargetsText(json::object()), "— · ≥ —");
  // The training capacity is sent for 60 alone, and the comparisons differ: 60 has a valid
  // interval, 240 has three numbers and a status.
  const auto items = body(
      {{"training_readiness", {{"horizons", {{"60", {{"sample_capacity_sufficient", true}}}}}}},
       {"report",
        {{"horizons",
          {{"60", {{"comparison", {{"brier_delta_ci95", {-0.0123, 0.004}}}}}},
           {"240",
            {{"comparison",
              {{"brier_delta_ci95", {1, 2, 3}}, {"status", "HTF_IMPROVEMENT"}}}}}}}}}});
  const auto& capacity = panel(items, "BTCUSDT:training-capacity").table;
  // Silence counts as not sufficient: 240 sent nothing and is told that more history is needed.
  EXPECT_EQ(texts(row(capacity, "Evidence processing")),
            (std::vector<std::string>{"Sample capacity available", "More valid history needed"}));
  const auto& comparison = panel(items, "BTCUSDT:research-comparison").table;
  // -0.0123 rounds to "-0.012". Three numbers are no interval, so 240 shows a dash.
  EXPECT_EQ(texts(row(comparison, "Brier change · day-block 95% interval")),
            (std::vector<std::string>{"-0.012 – 0.004", "—"}));
  // The malformed interval does not affect the status cell, which takes its colour from the
  // reported improvement.
  EXPECT_EQ(row(comparison, "Evidence processing").cells[1].colour, forecastRisingColor(theme_));
  EXPECT_EQ(texts(row(comparison, "Chronological replay folds")),
            (std::vector<std::string>{"0", "0"}));
}

TEST_F(ResearchTest, VariantChecksAtThirtyNineAndFortySamples) {
  struct Case {
    json variant;
    std::string text;
    bool muted;
  };
  // The passing sentence needs two things together: at least 40 samples and a list of failures
  // that was sent and is empty. With 39 samples, or with 40 and no list, the cell is a dash in the
  // caution colour, since nothing has been shown to pass.
  const Case cases[] = {
      {{{"n", 39}, {"quality_failures", json::array()}}, "—", false},
      {{{"n", 40}, {"quality_failures", json::array()}},
       "All research checks passed — not trading approval",
       true},
      {{{"n", 40}}, "—", false},
  };
  for (const auto& c : cases) {
    // The table of cases is const, so the fold failures are added to a copy.
    json v = c.variant;
    // Two objects and a stray number, where the second object lacks a code. Each object gives a
    // line and the number gives none, hence exactly one line break below.
    v["fold_failures"] = {{{"fold", 1}, {"failure_code", "X"}}, 3, {{"fold", 2}}};
    const auto items =
        body({{"report", {{"horizons", {{"60", {{"variants", {{"candles", v}}}}}}}}}});
    const auto& table = panel(items, "BTCUSDT:research:candles").table;
    const auto& checks = row(table, "Research checks not passed").cells[0];
    EXPECT_EQ(checks.text, c.text);
    EXPECT_EQ(checks.colour,
              c.muted ? forecastMutedTextColor(theme_) : forecastCautionColor(theme_));
    const auto folds = row(table, "Fold evaluation limitation").cells[0].text;
    EXPECT_EQ(std::count(folds.begin(), folds.end(), '\n'), 1) << folds;
    // The variant was sent for 60 alone. In this row the other column is left blank instead of
    // showing a dash.
    EXPECT_EQ(row(table, "Fold evaluation limitation").cells[1].text, "");
  }
}

TEST_F(ResearchTest, CostBooks) {
  // Book a has a usable sample, the text between the books is to be passed over, and book b has no
  // samples although it reports a gross result.
  const auto items =
      body({{"report",
             {{"trade_cost_replay",
               {{"costs", {{"fee_bps_per_side", 4}}},
                {"books",
                 {{{"book_key", "a"},
                   {"n", 40},
                   {"stop_first_n", 12},
                   {"gross_r", 3.5},
                   {"exclusions", {{"INTRABAR_ENTRY_UNRESOLVED", 2}}}},
                  "skip",
                  {{"book_key", "b"}, {"n", 0}, {"stop_first_n", 0}, {"gross_r", 1}}}}}},
              {"trade_rows_truncated", true}}}});
  EXPECT_EQ(
      texts(row(panel(items, "BTCUSDT:research-cost-options").table, "Assumed fee per side (bps)")),
      (std::vector<std::string>{"4.000"}));
  const auto& a = panel(items, "BTCUSDT:research-cost:a").table;
  // Plain numbers in these tables go through the three-decimal format, counts included.
  EXPECT_EQ(row(a, "Samples").cells[0].text, "40.000");
  // The share is taken from the sample count: 12 of 40 is 30.0%.
  EXPECT_EQ(row(a, "Historical stop-first rate").cells[0].text, "12 (30.0%)");
  EXPECT_EQ(row(a, "Simulated gross R (including window-close marks)").cells[0].text, "3.500");
  EXPECT_EQ(row(a, "Excluded: entry timing within a candle is unresolved").cells[0].text, "2");
  // An exclusion reason that was not sent counts as 0, while the one sent keeps its 2 without
  // decimals.
  EXPECT_EQ(row(a, "Excluded: missing price-path candles").cells[0].text, "0");
  const auto& b = panel(items, "BTCUSDT:research-cost:b").table;
  // With n at 0 there is nothing to average or divide by. The gross result is withheld even though
  // 1 was sent, and the stop count appears without a percentage.
  EXPECT_EQ(row(b, "Simulated gross R (including window-close marks)").cells[0].text, "—");
  EXPECT_EQ(row(b, "Historical stop-first rate").cells[0].text, "0.000");
  // The note on shortened trade rows closes the section, after the cost books.
  EXPECT_EQ(keys(items).back(), "forecast-research-truncated:BTCUSDT");
}

// --- Languages ------------------------------------------------------------------------------

TEST_F(ForecastAdminPanelsTest, TitlesInEveryLanguage) {
  // A running status and one graded record are enough for both titles to be built, so the answer
  // is served once and only the language changes.
  const json research{{"status", "RUNNING"}};
  serve({reliable(60, {{"status", "X"}})}, {{"historical_research", {{"BTCUSDT", research}}}});
  horizons_ = {60};
  struct Case {
    Language language;
    const char* reliability;
    const char* research;
    const char* longWord;
  };
  const Case cases[] = {
      {Language::English, "Forecast reliability — published outcomes",
       "Historical research — separate from live evidence", "Long"},
      {Language::Malay, "Kebolehpercayaan ramalan — hasil diterbitkan",
       "Penyelidikan sejarah — berasingan daripada bukti langsung", "Beli"},
      {Language::SimplifiedChinese, "预测可靠性 — 已发布预测的结果", "历史研究 — 与实时证据分开",
       "做多"},
      {Language::TraditionalChinese, "預測可靠性 — 已發布預測的結果", "歷史研究 — 與即時證據分開",
       "做多"},
  };
  for (const auto& c : cases) {
    // inputs() is called again after this, so the new language reaches the builders without
    // serving the answer anew.
    language_ = c.language;
    EXPECT_EQ(buildReliabilityPanel(inputs(), horizons_)[0].panel->title, c.reliability);
    EXPECT_EQ(buildHistoricalResearchSection(inputs(), horizons_)[0].section->fold.title,
              c.research);
    // Surrounding blanks and lower case do not matter for recognising the direction.
    EXPECT_EQ(macd::localizeDirection(json(" long "), c.language), c.longWord);
  }
}

TEST(LocalizeDirection, Words) {
  // The strength prefix is dropped, so a strong and a plain bearish signal share one word.
  EXPECT_EQ(macd::localizeDirection(json("STRONG_BEARISH"), Language::English), "Bearish");
  // For a change of direction the word names where it is heading, not where it came from.
  EXPECT_EQ(macd::localizeDirection(json("BEARISH_TO_BULLISH"), Language::English), "Bullish");
  // An unknown word is passed through as sent, not turned into neutral.
  EXPECT_EQ(macd::localizeDirection(json("Sideways"), Language::English), "Sideways");
  // Null takes the caller's fallback if there is one, and the neutral word of the language
  // otherwise.
  EXPECT_EQ(macd::localizeDirection(json(), Language::English, "-"), "-");
  EXPECT_EQ(macd::localizeDirection(json(), Language::Malay), "Neutral");
}

}  // namespace

namespace {

// The answer as the service sends it, through the card's own page and plan.
TEST(ForecastAdminPlan, TheValidationViewStacksTheResearchOfItsCoin) {
  // Three records of one coin for the three horizons, each with a grade, so the plan has both
  // reliability and research to stack.
  json data = json::array();
  for (int horizon : {30, 60, 240})
    data.push_back({{"symbol", "COIN01USDT"},
                    {"horizon_minutes", horizon},
                    {"status", "SHADOW"},
                    {"forecast_contract", "candle-forecast-v2"},
                    {"reliability", {{"status", "MEASURED_IMPROVEMENT"}}}});
  ForecastQuery query;
  query.fullView = true;
  query.view = ForecastView::Validation;
  // The answer is applied after the view is set and goes through the loader, the page and the plan
  // in turn. The inputs are filled by hand here instead of by the fixture.
  applyForecastAnswer(
      query, std::make_shared<const json>(
                 json{{"data", data},
                      {"horizons", {30, 60, 240}},
                      {"historical_research", {{"COIN01USDT", {{"status", "COMPLETE"}}}}}}));
  // The page owns the record lists the inputs refer to, so it has to stay alive until the plan is
  // built. The same goes for the theme and the time zone, whose addresses are handed over below.
  const auto page = prepareForecastPage(query);
  ASSERT_EQ(page.pageSymbols, (std::vector<std::string>{"COIN01USDT"}));
  ForecastTheme theme;
  const auto zone = common::TimeZoneLocation::utc();
  // Records matching the query and all records of the coin are passed separately, together with
  // the page's full record list.
  CoinForecastInputs in;
  in.query = &query;
  in.symbol = page.pageSymbols[0];
  in.records = page.matchingOf(in.symbol);
  in.allRecords = page.allOf(in.symbol);
  in.context = {Language::English, &theme, &zone, "UTC"};
  in.answerRecords = &page.records;
  const auto plan = planCoinForecastBlock(in);
  std::vector<std::string> keys;
  // A plan mixes sections, panels and notes. The section is tested first, and its key is the one
  // of its fold.
  for (const auto& item : plan.evidence)
    keys.push_back(item.section ? item.section->fold.key
                   : item.panel ? item.panel->key
                                : item.note.key);
  // The lookup fails the test if the research section is missing, so the colour check in the loop
  // below cannot pass by finding nothing to check.
  EXPECT_NE(std::find(keys.begin(), keys.end(), "COIN01USDT:research-expand"), keys.end());
  EXPECT_NE(std::find(keys.begin(), keys.end(), "COIN01USDT:reliability"), keys.end());
  for (const auto& item : plan.evidence) {
    if (item.section && item.section->fold.key == "COIN01USDT:research-expand") {
      // Even a completed run has the caution colour on its icon.
      EXPECT_EQ(item.section->iconColour, forecastCautionColor(theme));
    }
  }
}

TEST(ForecastAdminRows, WholeNumbersShowAsTheJsonWriterWritesThem) {
  // The smallest signed and the largest unsigned 64-bit numbers are each 20 characters long, which
  // tests the sign, the full width and the range beyond signed values.
  const json values[] = {0,
                         -7,
                         std::numeric_limits<std::int64_t>::min(),
                         std::numeric_limits<std::uint64_t>::max(),
                         12.0,
                         -0.5,
                         1e300,
                         "text",
                         nullptr,
                         true,
                         json::array({1, 2}),
                         std::string(100, 'x')};
  for (const auto& value : values) {
    // is_number_integer holds for signed and unsigned values and not for fractions, so 12.0 is
    // left to its own check below.
    if (!value.is_number_integer()) continue;
    EXPECT_EQ(formatAsSent(value), value.dump()) << value.dump();
  }
  // A fraction without a fractional part loses it, where the json writer would give "12.0". That
  // is why fractions are not compared with dump().
  EXPECT_EQ(formatAsSent(json(12.0)), "12");
  EXPECT_EQ(formatAsSent(json(-0.5)), "-0.5");
  // Texts come out without the quotes that dump() would add.
  EXPECT_EQ(formatAsSent(json("text")), "text");
  // Long texts are shortened. The exact limit is left open, as long as 100 characters do not come
  // through whole.
  EXPECT_LT(formatAsSent(json(std::string(100, 'x'))).size(), 100u) << "cut";
}

}  // namespace
