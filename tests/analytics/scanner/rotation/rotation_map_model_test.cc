/*
 * Checks how a flat JSON list of cells becomes a grid of symbols against times. buildRotationMap
 * takes its columns from the timestamps in the list and its rows from the symbols passed in, and
 * cellAt then gives the cell at a row and a column, or null for an empty slot. The labels, the
 * opacity and the tooltip are worked out from that model by separate functions. Most lists here
 * are built by the two helpers at the top.
 */
#include "analytics/scanner/rotation/rotation_map_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scanner {
namespace {

using nlohmann::json;

// Builds one list entry. The extra fields are merged last, so they would replace symbol or
// timestamp if they used the same key.
json cell(std::string symbol, std::string time, json extra = json::object()) {
  json c = {{"symbol", symbol}, {"timestamp", time}};
  c.update(extra);
  return c;
}

// The two-digit hour makes text order agree with time order. The result has 20 characters, which
// fits the buffer with its terminator.
std::string hour(int h) {
  char text[32];
  std::snprintf(text, sizeof text, "2026-03-01T%02d:15:00Z", h);
  return text;
}

TEST(RotationMap, LabelStepAndLabelsByColumnCount) {
  struct Case {
    int columns;
    int step;
    std::vector<std::size_t> labelled;  // the first labelled columns
  };
  // Up to seven columns each one is labelled. Thirteen give a step of 2, so the labels fall on
  // columns 0, 2, 4 and so on.
  const Case cases[] = {{5, 1, {0, 1, 2, 3, 4}}, {7, 1, {0, 1, 2, 3, 4, 5, 6}}, {13, 2, {0, 2, 4}}};
  for (const auto& c : cases) {
    json rotation = json::array();
    for (int i = 0; i < c.columns; ++i) rotation.push_back(cell("BTC", hour(i)));
    const std::vector<std::string> rows{"BTC"};
    const auto model = buildRotationMap(rotation, rows);
    ASSERT_EQ(model.columns.size(), static_cast<std::size_t>(c.columns));
    EXPECT_EQ(model.labelStep, c.step) << c.columns;
    // A column is labelled when its index is a multiple of the step, and this is the rule a
    // drawing loop has to apply.
    for (auto column : c.labelled) EXPECT_EQ(column % model.labelStep, 0u) << c.columns;
    // The label is characters 11 to 15 of the stamp, the hour and minute of 2026-03-01T00:15:00Z.
    EXPECT_EQ(rotationColumnLabel(model.columns[0]), "00:15");
  }
  EXPECT_EQ(rotationColumnLabel("2026-03-01"), "2026-03-01");  // shorter than 16: whole
  // Each of these characters takes several bytes in UTF-8. Slicing by bytes would pick other
  // characters or cut one in half.
  EXPECT_EQ(rotationColumnLabel("２０２６年三月一日の十時十五分です"),
            "時十五分で");  // by characters
}

// Choosing time or text for each pair separately could form a cycle: 10:00+02:00 is before 09:00Z
// by time, while a text such as 2026-03-01T09:30? sorts after the second and before the first.
// std::sort requires a strict weak ordering, so one rule has to hold for the entire set.
TEST(RotationMap, ColumnsTakeOneStrictOrder) {
  struct Case {
    const char* name;
    std::vector<std::string> times;
    std::vector<std::string> sorted;
  };
  const Case cases[] = {
      // By time: an offset makes the later text the earlier instant.
      {"all parse",
       {"2026-03-01T10:00:00+02:00", "2026-03-01T09:00:00Z"},
       {"2026-03-01T10:00:00+02:00", "2026-03-01T09:00:00Z"}},
      {"one does not parse", {"later", "2026-03-01T09:00:00Z"}, {"2026-03-01T09:00:00Z", "later"}},
      // With a text among them the whole set is ordered by text, the pair that parses too.
      {"mixed",
       {"zz", "2026-03-01T10:00:00+02:00", "2026-03-01T09:00:00Z"},
       {"2026-03-01T09:00:00Z", "2026-03-01T10:00:00+02:00", "zz"}},
  };
  for (const auto& c : cases) {
    json rotation = json::array();
    for (const auto& time : c.times) rotation.push_back(cell("BTC", time));
    const std::vector<std::string> rows{"BTC"};
    EXPECT_EQ(buildRotationMap(rotation, rows).columns, c.sorted) << c.name;
  }
  // Two stamps that both parse compare as instants: 10:00 at +02:00 is 08:00 UTC, earlier than
  // 09:00 UTC, although its text sorts later.
  EXPECT_LT(compareRotationTimes("2026-03-01T10:00:00+02:00", "2026-03-01T09:00:00Z"), 0);
  EXPECT_LT(compareRotationTimes("2026-03-01T09:00:00Z", "later"), 0);
}

TEST(RotationMap, SlotsFollowTheLeaderboardRows) {
  // Two entries that are not objects are to be skipped, and BTC appears twice at 01:15 so that two
  // cells compete for one slot.
  const json rotation =
      json::array({cell("BTC", hour(1), {{"confidence", 10}}), cell("ETH", hour(2)), 7, "text",
                   cell("BTC", hour(1), {{"confidence", 150}}), cell("SOL", hour(3))});
  // The order given here fixes the row indexes used below: ETH is 0, BTC is 1, and XRP at 2 has no
  // cells.
  const std::vector<std::string> rows{"ETH", "BTC", "XRP"};
  const auto model = buildRotationMap(rotation, rows);
  EXPECT_FALSE(model.noCells);
  EXPECT_EQ(model.rows, rows);
  // SOL has no row but its time is still a column.
  ASSERT_EQ(model.columns.size(), 3u);
  EXPECT_EQ(model.cellAt(0, 0), nullptr);  // ETH at 01:15: an empty slot
  ASSERT_NE(model.cellAt(0, 1), nullptr);
  ASSERT_NE(model.cellAt(1, 0), nullptr);
  EXPECT_EQ(model.cellAt(1, 0)->confidence, 100);  // the later of the pair, clamped
  for (std::size_t c = 0; c < 3; ++c) EXPECT_EQ(model.cellAt(2, c), nullptr);
  // Row 3 does not exist. The lookup answers null for it, the same as for an empty slot.
  EXPECT_EQ(model.cellAt(3, 0), nullptr);

  const std::vector<std::string> none;
  // noCells depends on the list and not on the rows: with every symbol filtered out, the times
  // still form the columns.
  const auto filtered = buildRotationMap(rotation, none);
  EXPECT_FALSE(filtered.noCells);  // the header row alone
  EXPECT_EQ(filtered.columns.size(), 3u);
  EXPECT_TRUE(filtered.rows.empty());

  EXPECT_TRUE(buildRotationMap(json::array(), rows).noCells);
  // A null JSON value is handled like an empty list.
  EXPECT_TRUE(buildRotationMap(json(), rows).noCells);
}

TEST(RotationMap, CellsReadLeniently) {
  struct Case {
    json extra;
    double confidence;
    double opacity;
    std::int64_t events;
    RotationTone tone;
  };
  // Opacity is confidence / 140 + 0.2 after clamping to 0..100: the text "70" gives 0.5 + 0.2 =
  // 0.7, and -5 becomes 0 and leaves the floor of 0.2. The direction is matched in either case,
  // null reads as neutral, and a missing event count is 0.
  const Case cases[] = {
      {{{"confidence", 150}, {"direction", "bullish"}},
       100,
       100 / 140.0 + 0.2,
       0,
       RotationTone::Bullish},
      {{{"confidence", -5}, {"direction", "BEARISH"}, {"event_count", "1"}},
       0,
       0.2,
       1,
       RotationTone::Bearish},
      {{{"confidence", "70"}, {"direction", nullptr}, {"event_count", 0}},
       70,
       0.7,
       0,
       RotationTone::Neutral},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> rows{"BTC"};
    // The list is a temporary that is gone after this statement, so the checks below read only the
    // values stored in the slot. The tooltip text could not be built from this model.
    const auto model = buildRotationMap(json::array({cell("BTC", hour(0), c.extra)}), rows);
    const auto* slot = model.cellAt(0, 0);
    ASSERT_NE(slot, nullptr) << c.extra;
    EXPECT_DOUBLE_EQ(slot->confidence, c.confidence) << c.extra;
    EXPECT_DOUBLE_EQ(rotationTileOpacity(slot->confidence), c.opacity) << c.extra;
    EXPECT_EQ(slot->events, c.events) << c.extra;
    EXPECT_EQ(slot->tone, c.tone) << c.extra;
  }
}

TEST(RotationMap, TooltipLines) {
  const std::vector<std::string> rows{"BTC"};
  // The tooltip reads the cell's object again: the list outlives the model here.
  const json rotation = json::array({cell("BTC", hour(4),
                                          {{"direction", "BULLISH"},
                                           {"confidence", 150},
                                           {"event_count", 2},
                                           {"last_price", nullptr},
                                           {"support_level", 61250.5},
                                           {"resistance_level", "63000"}})});
  const auto model = buildRotationMap(rotation, rows);
  // Confidence comes out clamped, 150 as 100.0, and the null price becomes a dash. The resistance
  // level arrives as text and is shown as it stands.
  EXPECT_EQ(
      rotationCellText(*model.cellAt(0, 0), "BTC", model.columns[0], ::texts::Language::English),
      "BTC  2026-03-01T04:15:00Z\n"
      "Bullish  100.0/100\n"
      "Price: \u2014\n"
      "Support Level / Resistance Level: 61250.5 / 63000\n"
      "Event: 2");
  // Given a name so that it is still alive when the tooltip text is made from the model.
  const json negativeList =
      json::array({cell("BTC", hour(4), {{"confidence", -5}, {"last_price", 0.1}})});
  const auto negative = buildRotationMap(negativeList, rows);
  // The symbol and time in the first line come from the caller, so any text will do here.
  const auto text =
      rotationCellText(*negative.cellAt(0, 0), "BTC", "t", ::texts::Language::English);
  EXPECT_NE(text.find("Neutral  0.0/100"), std::string::npos) << text;
  EXPECT_NE(text.find("Price: 0.1\n"), std::string::npos) << text;
  EXPECT_NE(text.find(": \u2014 / \u2014\n"), std::string::npos) << text;  // absent levels
}

TEST(RotationMap, OutsideInputIsBounded) {
  json rotation =
      json::array({cell("BTC", std::string(500, '7'), {{"last_price", std::string(90, '1')}})});
  // Starting from 100000 keeps the numbers equally long, so text order is also number order. With
  // the long stamp there are kMaxRotationColumns + 6 distinct times.
  for (std::size_t i = 0; i < kMaxRotationColumns + 5; ++i)
    rotation.push_back(cell("BTC", "t" + std::to_string(100000 + i)));
  // The same symbol repeated is enough, since only the number of rows matters here.
  std::vector<std::string> rows(kMaxRotationRows + 3, "BTC");
  const auto model = buildRotationMap(rotation, rows);
  EXPECT_EQ(model.columns.size(), kMaxRotationColumns);
  EXPECT_EQ(model.rows.size(), kMaxRotationRows);
  // Digits sort before the letter t, so the long stamp is the first column. It is still there
  // because the surplus is dropped from the end, and its text is cut to the limit.
  EXPECT_EQ(model.columns.front().size(), kMaxRotationText);
  const auto text = rotationCellText(model.cells.front(), "BTC", "t", ::texts::Language::English);
  // The line break straight after the last digit proves that the price was cut at the limit and
  // did not merely begin with that many digits.
  EXPECT_NE(text.find("Price: " + std::string(kMaxRotationText, '1') + "\n"), std::string::npos);
}

}  // namespace
}  // namespace scanner
