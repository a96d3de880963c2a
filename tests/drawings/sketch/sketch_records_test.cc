// Reading sketches: each limit of a record, the lists' bounds, and dropping one bad sketch or
// drawing alone.

#include "drawings/sketch/sketch_records.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using nlohmann::json;

// Built through drawingToJson rather than by hand, so the entry has the shape the program writes
// itself; its two points lie 60000 apart in x.
json drawing(std::string id) {
  drawings::DrawingRecord d;
  d.id = std::move(id);
  d.points = {{1.7e12, 1}, {1.7e12 + 6e4, 2}};
  return json(drawings::drawingToJson(d));
}

// Holds a value within the limits for each field, so a test can spoil one key and know that key
// decided the result.
json sketch(std::string id = "k1") {
  return json{{"id", id},
              {"label", "Breakout"},
              {"timeframe", "4h"},
              {"saved_at", 1000},
              {"drawings", json::array({drawing("a")})},
              {"indicators", {"ma", "rsi"}},
              {"panel_order", {"rsi"}}};
}

// The limits are probed from both sides: an id of 64 is kept, one of 65 dropped. The 60-letter
// label is 63 characters before trimming, so its length counts after it.
TEST(SketchRecords, EachFieldLimitDropsTheSketch) {
  const struct {
    const char* name;
    const char* key;
    json value;
    bool kept;
  } cases[] = {
      {"an id of 64", "id", std::string(64, 'k'), true},
      {"an id of 65", "id", std::string(65, 'k'), false},
      {"an empty id", "id", "", false},
      {"a blank label", "label", "   ", false},
      {"a label of 60 after trimming", "label", "  " + std::string(60, 'x') + " ", true},
      {"a label of 61", "label", std::string(61, 'x'), false},
      {"a timeframe of 9", "timeframe", "123456789", false},
      {"a timeframe that is no text", "timeframe", 5, true},
      {"saved_at 1.5", "saved_at", 1.5, false},
      {"drawings no array", "drawings", json::object(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh sketch for each case, or one case's bad field would carry into the next.
    auto v = sketch();
    v[c.key] = c.value;
    EXPECT_EQ(drawings::readSketchRecord(v).has_value(), c.kept);
  }
  const auto read = drawings::readSketchRecord(sketch());
  ASSERT_TRUE(read);
  EXPECT_EQ(read->label, "Breakout");
  // Written back with the keys in their order.
  EXPECT_EQ(drawings::sketchToJson(*read).dump().substr(0, 40),
            R"({"id":"k1","label":"Breakout","timeframe)");
}

TEST(SketchRecords, ListsAreReadOnlyToTheirLimits) {
  auto v = sketch();
  v["drawings"] = json::array();
  for (int i = 0; i < 300; ++i) v["drawings"].push_back(drawing("d" + std::to_string(i)));
  // The bad entry still uses up one of the 250 places read: 250 less this one leaves 249, and no
  // later drawing fills the gap.
  v["drawings"][3] = json{{"id", "bad"}};
  EXPECT_EQ(drawings::readSketchRecord(v)->drawings.size(), 249u);

  // Of these 64 entries the first 60 are read: three are dropped, leaving "ok" and t0 to t55, 57
  // in all.
  json texts = json::array({std::string(21, 'x'), "", 5, "ok"});
  for (int i = 0; i < 60; ++i) texts.push_back("t" + std::to_string(i));
  const auto list = drawings::readShortTextList(texts);
  // Must stop the test on failure, since front() on an empty list is undefined.
  ASSERT_EQ(list.size(), 57u);  // the 61st entry and those after it are never read
  EXPECT_EQ(list.front(), "ok");

  json many = json::array();
  for (int i = 0; i < 25; ++i) many.push_back(sketch("k" + std::to_string(i)));
  // Index 1 lies within the 20 read, so its loss shows in the count.
  many[1]["saved_at"] = "soon";
  EXPECT_EQ(drawings::readSketchList(many).size(), 19u);  // 20 read, one dropped
}

TEST(SketchRecords, ADocumentNeedsAnIntegerRevision) {
  // A fractional revision refuses the whole document, even with a valid empty list beside it.
  EXPECT_FALSE(drawings::readSketchDocument(json{{"t", 1.5}, {"sketches", json::array()}}));
  EXPECT_FALSE(drawings::readSketchDocument(json::array()));
  const auto d = drawings::readSketchDocument(json{{"t", 7}, {"sketches", {sketch()}}});
  ASSERT_TRUE(d);
  EXPECT_EQ(d->t, 7);
  EXPECT_EQ(d->sketches.size(), 1u);
}

}  // namespace
