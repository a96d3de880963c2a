// The drawing records' JSON: writing and reading back, the reader's edge table (anchor and text
// limits, huge times, unknown tools, wrong types), the Fibonacci settings' read defaults, the
// duplicate ids of a list, and the anchor rules of every tool.

#include "drawings/drawing_records.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using drawings::DrawingPoint;
using drawings::DrawingRecord;
using drawings::DrawingTool;
using drawings::FibonacciSettings;
using nlohmann::json;

constexpr double kT = 1.7e12;

// Anchors one millisecond and one price unit apart, so no two share a time or a price and a case
// fails for its count alone.
json pointsJson(std::size_t count) {
  json points = json::array();
  for (std::size_t i = 0; i < count; ++i) points.push_back({kT + double(i), 100.0 + double(i)});
  return points;
}

// The three keys these tests start from; a case adds or replaces others to see how one field
// behaves.
json drawingJson(std::string tool, json points) {
  return {{"id", "a"}, {"tool", std::move(tool)}, {"points", std::move(points)}};
}

// Works on its own copy, so a base value can be reused; an existing key is overwritten.
json with(json v, const char* key, json value) {
  v[key] = std::move(value);
  return v;
}

// Repeats whole pieces, so a character of several bytes is not split.
std::string repeated(std::string_view piece, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

TEST(DrawingJson, WritesKeysInOrderAndReadsBackEqual) {
  DrawingRecord plain{
      "1",         DrawingTool::TrendLine, {{kT, 1}, {kT + 60000, 2}}, "", 0xff112233, std::nullopt,
      std::nullopt};
  // The key order is part of what is checked, so the names are collected by walking the written
  // object. To read it back, the text is parsed again, which also proves that the output is valid
  // JSON.
  const auto written = drawings::drawingToJson(plain);
  std::vector<std::string> keys;
  for (const auto& [key, _] : written.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"id", "tool", "points", "text", "color", "locked"}))
      << "no timeframe and no settings: both keys left out";
  EXPECT_EQ(drawings::readDrawingRecord(json::parse(written.dump())), plain);

  // The two anchors have different prices because a Fibonacci drawing on one price is refused, and
  // the record would then not come back.
  DrawingRecord full{
      "2",         DrawingTool::Fibonacci, {{kT, 1}, {kT + 1, 3}}, "note", 0x80FFFFFF, std::nullopt,
      std::nullopt};
  FibonacciSettings fib;
  fib.style = drawings::FibLineStyle::Dotted;
  fib.groups = {"h", "d"};
  // One level is enabled, as the reader swaps a list with none enabled for the defaults and the
  // round trip would fail. Ratio 10 is the largest one it keeps.
  fib.levels = {{0.5, true, 0xFF000001}, {10, false, 0xFF000002}};
  full.fib = fib;
  full.timeframe = "4h";
  full.locked = true;
  const auto text = drawings::drawingsToText(std::vector{plain, full});
  EXPECT_EQ(drawings::readDrawingListText(text), (std::vector{plain, full}));
  // Both sides are parsed before they are compared, so spacing and key order do not matter here,
  // only the content.
  EXPECT_EQ(json::parse(text),
            json::parse(drawings::drawingsToJson(std::vector{plain, full}).dump()))
      << "the document writer gives the objects' JSON";
  // Counts the keys and pins the first and last of them, so a setting added to the writer has to
  // be added here too.
  const auto settings = drawings::fibonacciSettingsToJson(fib);
  ASSERT_EQ(settings.size(), 17u);
  EXPECT_EQ(settings.begin().key(), "extendLeft");
  EXPECT_EQ((--settings.end()).key(), "levels");
}

// Each row is a single drawing that is either read or refused as a whole. Text length is counted
// in UTF-16 units and not in bytes: an emoji takes two, so 100 of them just fit into 200, while
// 200 CJK characters fit despite their 600 bytes. Times must be above 0 and at most 1e15; 1e15 + 1
// is still exact as a double, so that row does test the bound. The huge integer is the largest
// unsigned 64-bit value, which does not fit a signed one.
TEST(DrawingJson, ReaderEdgeTable) {
  const auto withText = [](std::string text) {
    auto v = drawingJson("text", pointsJson(1));
    v["text"] = std::move(text);
    return v;
  };
  const struct {
    const char* name;
    json value;
    bool read;
  } cases[] = {
      {"pen of 1000 anchors", drawingJson("pen", pointsJson(1000)), true},
      {"pen of 1001 anchors", drawingJson("pen", pointsJson(1001)), false},
      {"pen of 5000 anchors", drawingJson("pen", pointsJson(5000)), false},
      {"200 characters", withText(repeated("a", 200)), true},
      {"201 characters", withText(repeated("a", 201)), false},
      {"100 characters outside the basic plane are 200 units", withText(repeated("😀", 100)), true},
      {"101 of them are 202 units", withText(repeated("😀", 101)), false},
      {"200 CJK characters (600 bytes)", withText(repeated("中", 200)), true},
      {"time 0", drawingJson("horizontal", json::array({{0, 100}})), false},
      {"time 1e15", drawingJson("horizontal", json::array({{1e15, 100}})), true},
      {"time 1e15 + 1", drawingJson("horizontal", json::array({{1e15 + 1, 100}})), false},
      {"a huge time", drawingJson("horizontal", json::array({{1e300, 100}})), false},
      {"a huge integer time",
       json::parse(R"({"id":"a","tool":"horizontal","points":[[18446744073709551615,1]]})"), false},
      {"a negative time", drawingJson("horizontal", json::array({{-5, 100}})), false},
      {"a price as text", drawingJson("horizontal", json::array({{kT, "100"}})), false},
      {"an anchor of one element", drawingJson("horizontal", json::array({{kT}})), false},
      {"an anchor of three elements", drawingJson("horizontal", json::array({{kT, 1, 2}})), false},
      {"an anchor that is an object", drawingJson("horizontal", json::array({json{{"t", kT}}})),
       false},
      {"tool cross", drawingJson("cross", pointsJson(2)), false},
      {"tool Cursor", drawingJson("Cursor", pointsJson(2)), false},
      {"an unknown tool", drawingJson("spiral", pointsJson(2)), false},
      {"tool as a number", with(drawingJson("", pointsJson(2)), "tool", 4), false},
      {"id as a number", with(drawingJson("trendLine", pointsJson(2)), "id", 7), false},
      {"points as an object", drawingJson("trendLine", json::object()), false},
      {"not an object", json::array({1, 2}), false},
      {"null", json(), false},
      {"a wrong anchor count", drawingJson("trendLine", pointsJson(3)), false},
      {"text as a number is empty", with(drawingJson("trendLine", pointsJson(2)), "text", 5), true},
  };
  // Every row goes through both readers, the one for a parsed value and the one for a document's
  // text, so a rule changed in one of them shows up here.
  for (const auto& c : cases) {
    EXPECT_EQ(drawings::readDrawingRecord(c.value).has_value(), c.read) << c.name;
    EXPECT_EQ(drawings::readDrawingListText(json::array({c.value}).dump()).size(), c.read ? 1u : 0u)
        << "the document reader: " << c.name;
  }
}

// A wrong type in one of these fields does not cost the drawing; the field falls back as if it had
// not been written. The string "true" is not a boolean and leaves the drawing unlocked.
TEST(DrawingJson, FieldDefaultsOnRead) {
  auto v = drawingJson("trendLine", pointsJson(2));
  v["color"] = 1.5;
  v["fib"] = json::object();
  v["locked"] = "true";
  v["timeframe"] = 15;
  const auto d = drawings::readDrawingRecord(v);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->colour, 0xff26a69a) << "a fractional colour counts as missing";
  EXPECT_FALSE(d->fib) << "a stored fib on another tool is ignored";
  EXPECT_FALSE(d->locked);
  EXPECT_FALSE(d->timeframe);
}

// There are two sets of defaults. Without the key the drawing gets the settings of a new one, with
// percent on and opacity 1.0. With an object present, each missing field takes a read default
// instead: percent off, decimal on, opacity 0.75. Merging the two sets would change how stored
// drawings look. A value that is not an object counts as no settings.
TEST(FibonacciJson, MissingAndEmptySettingsDiffer) {
  const auto fibJson = [](std::optional<json> fib) {
    auto v = drawingJson("fibonacci", json::array({{kT, 1}, {kT + 1, 2}}));
    if (fib) v["fib"] = *fib;
    return drawings::readDrawingRecord(v);
  };
  const auto missing = fibJson(std::nullopt);
  ASSERT_TRUE(missing && missing->fib);
  EXPECT_TRUE(missing->fib->percent);
  EXPECT_FALSE(missing->fib->decimal);
  EXPECT_DOUBLE_EQ(missing->fib->opacity, 1.0);
  const auto empty = fibJson(json::object());
  ASSERT_TRUE(empty && empty->fib);
  EXPECT_FALSE(empty->fib->percent);
  EXPECT_TRUE(empty->fib->decimal);
  EXPECT_DOUBLE_EQ(empty->fib->opacity, 0.75);
  EXPECT_EQ(empty->fib->levels.size(), 10u);
  EXPECT_EQ(fibJson(json::array())->fib, FibonacciSettings{}) << "not an object: new defaults";
}

TEST(FibonacciJson, ReaderTable) {
  const auto read = [](json v) { return drawings::readFibonacciSettings(v); };
  // A number outside the range is moved to the nearest bound, 9 to 5.0 and 0.1 to 0.5, while a
  // value of the wrong type gives the default, 1.0 for the text "2".
  EXPECT_DOUBLE_EQ(read({{"width", 9}}).width, 5.0);
  EXPECT_DOUBLE_EQ(read({{"width", "2"}}).width, 1.0);
  EXPECT_DOUBLE_EQ(read({{"width", 0.1}}).width, 0.5);
  EXPECT_DOUBLE_EQ(read({{"opacity", 0}}).opacity, 0.1);
  EXPECT_DOUBLE_EQ(read({{"backgroundOpacity", 3}}).backgroundOpacity, 1.0);
  EXPECT_EQ(read({{"style", "dashed"}}).style, drawings::FibLineStyle::Dashed);
  // Names are matched with their case, so "Dashed" is unknown and gives the solid default; the
  // same goes for "H" among the groups.
  EXPECT_EQ(read({{"style", "Dashed"}}).style, drawings::FibLineStyle::Solid);
  EXPECT_EQ(read({{"backgroundColor", "red"}}).backgroundColor, 0xff42a5f5);
  EXPECT_EQ(read({{"groups", {"h", "x", "H"}}}).groups, std::vector<std::string>{"h"});
  // An empty list is a valid choice and stays empty, but a value that is not a list gives all six
  // groups.
  EXPECT_TRUE(read({{"groups", json::array()}}).groups.empty());
  EXPECT_EQ(read({{"groups", "h"}}).groups.size(), 6u);
  EXPECT_EQ(read({{"groups", {"d", "d", 3}}}).groups, std::vector<std::string>{"d"});

  // Unlike the groups, an empty level list is replaced by the defaults, and so is one in which no
  // level is enabled.
  const auto levels = [&](json list) { return read({{"levels", list}}).levels; };
  const auto defaults = FibonacciSettings{}.levels;
  EXPECT_EQ(levels(json::array()), defaults);
  EXPECT_EQ(levels({{{"ratio", 0.5}, {"enabled", false}}}), defaults) << "none enabled";
  // Two of the five entries survive. 10.5 is out of range, "1" is text and 7 is not an object, so
  // those are skipped without harming their neighbours. In the kept ones a missing or wrong
  // enabled flag reads as true, and a missing colour takes the default.
  const auto kept = levels({{{"ratio", 10}},
                            {{"ratio", 10.5}},
                            {{"ratio", "1"}},
                            7,
                            {{"ratio", -0.5}, {"color", 5}, {"enabled", "no"}}});
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0], (drawings::FibonacciLevel{10, true, 0xff42a5f5}));
  EXPECT_EQ(kept[1], (drawings::FibonacciLevel{-0.5, true, 5}));
  json many = json::array();
  // Thirty usable levels are cut to 24 rather than refused.
  for (int i = 0; i < 30; ++i) many.push_back({{"ratio", i * 0.1}});
  EXPECT_EQ(levels(many).size(), 24u);
}

TEST(DrawingJson, ListDropsDuplicateIdsAndStopsAtTheLimit) {
  const auto line = [](std::string id, double price) {
    return json{{"id", std::move(id)}, {"tool", "horizontal"}, {"points", {{kT, price}}}};
  };
  // The second "a" and the bare number 5 are dropped one by one; the rest of the list stays in its
  // order.
  const auto list =
      drawings::readDrawingList(json::array({line("a", 1), line("b", 2), line("a", 3), 5}));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].points[0].price, 1) << "the first of an id is kept";
  EXPECT_EQ(list[1].id, "b");

  // All the ids differ, so it is the limit and not the duplicate rule that shortens this list.
  json big = json::array();
  for (int i = 0; i < 10005; ++i) big.push_back(line(std::to_string(i), 1));
  EXPECT_EQ(drawings::readDrawingList(big).size(), drawings::kMaxStoredDrawings);
  EXPECT_TRUE(drawings::readDrawingList(json::object()).empty());
  EXPECT_TRUE(drawings::readDrawingListText("[{").empty()) << "text that does not parse";
}

TEST(DrawingRules, AnchorTable) {
  // Each anchor comes a minute after the one before, which keeps the times valid and leaves the
  // prices to decide the case.
  const auto points = [](std::initializer_list<double> prices) {
    std::vector<DrawingPoint> out;
    double t = kT;
    for (double p : prices) out.push_back({t += 60000, p});
    return out;
  };
  // The first two anchors share a time. A channel cannot be built on that, a triangle can.
  std::vector<DrawingPoint> sameTime{{kT, 1}, {kT, 2}, {kT + 5, 3}};
  // One point repeated 1000 times is fine for a pen, so its rule is about the count and not about
  // distinct anchors.
  std::vector<DrawingPoint> pen1000(1000, {kT, 1}), pen1001(1001, {kT, 1});
  // Position prices are listed as entry, target, stop. A long needs stop < entry < target and a
  // short the reverse, with strict signs: a stop at the entry is refused, and so is a price of 0.
  const struct {
    const char* name;
    DrawingTool tool;
    std::vector<DrawingPoint> anchors;
    bool valid;
  } cases[] = {
      {"long 100 / 105 / 95", DrawingTool::LongPosition, points({100, 105, 95}), true},
      {"long stop 0", DrawingTool::LongPosition, points({100, 105, 0}), false},
      {"long stop at entry", DrawingTool::LongPosition, points({100, 105, 100}), false},
      {"short 100 / 95 / 105", DrawingTool::ShortPosition, points({100, 95, 105}), true},
      {"short target 0", DrawingTool::ShortPosition, points({100, 0, 105}), false},
      {"fibonacci on one price", DrawingTool::Fibonacci, points({5, 5}), false},
      {"channel on one time", DrawingTool::Channel, sameTime, false},
      {"triangle on one time", DrawingTool::Triangle, sameTime, true},
      {"pen of one anchor", DrawingTool::Pen, points({1}), false},
      {"pen of 1000", DrawingTool::Pen, pen1000, true},
      {"pen of 1001", DrawingTool::Pen, pen1001, false},
      {"a NaN price", DrawingTool::Horizontal, {{kT, std::nan("")}}, false},
      {"cursor", DrawingTool::Cursor, points({1, 2}), false},
      {"text of two anchors", DrawingTool::Text, points({1, 2}), false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(drawings::isValidDrawing(c.tool, c.anchors), c.valid) << c.name;
}

// The id carries a quote, a backslash, a newline and a control byte and must come back unchanged.
// The text holds 0xFF, which cannot occur in UTF-8. Writing must not fail on it; the one byte
// turns into the three bytes of U+FFFD, so the fields are compared one by one and not the whole
// record.
TEST(DrawingJson, DocumentTextEscapesAndReplacesBadBytes) {
  DrawingRecord d{"q\"\\\n\x01", DrawingTool::Text, {{kT, 0.1}}, "ok \xFF end", 1,
                  std::nullopt,  std::nullopt};
  const auto text = drawings::drawingsToText(std::vector{d});
  const auto back = drawings::readDrawingListText(text);
  ASSERT_EQ(back.size(), 1u) << text;
  EXPECT_EQ(back[0].id, d.id);
  EXPECT_EQ(back[0].text, "ok \xEF\xBF\xBD end") << "a bad byte becomes U+FFFD";
}

// The limit counts UTF-16 units but the cut falls between whole characters. In "ab😀c" the emoji
// takes units 3 and 4, so a limit of 3 stops before it and 4 includes it.
TEST(DrawingTexts, CutOnCharacterBoundaries) {
  EXPECT_EQ(drawings::utf16Length("a中😀"), 4u);
  EXPECT_EQ(drawings::cutToUtf16Units("ab😀c", 3), "ab") << "never half a surrogate pair";
  EXPECT_EQ(drawings::cutToUtf16Units("ab😀c", 4), "ab😀");
  EXPECT_EQ(drawings::cutToUtf16Units("中文字", 2), "中文");
  // The limit of 10 is not reached in the last two cases; the malformed bytes alone end the text.
  // E4 B8 are the first two bytes of a three-byte character, and C0 AF is a two-byte spelling of a
  // slash.
  EXPECT_EQ(drawings::cutToUtf16Units("ok\xE4\xB8", 10), "ok") << "a cut sequence stops the text";
  EXPECT_EQ(drawings::cutToUtf16Units("a\xC0\xAF", 10), "a") << "an overlong form";
}

// Ids are decimal numbers in text form and are compared as numbers, since as text "9" would sort
// after "10". The tight loop asks for ids faster than a clock need advance, so uniqueness cannot
// rest on the time alone.
TEST(DrawingIds, UniqueAndRising) {
  std::string last = drawings::newDrawingId();
  for (int i = 0; i < 1000; ++i) {
    const std::string next = drawings::newDrawingId();
    ASSERT_GT(std::stoll(next), std::stoll(last)) << "many in one microsecond still differ";
    last = next;
  }
}

}  // namespace

namespace {

using nlohmann::json;

// The document reader parses and checks in one pass; it must keep every drawing the tree
// reader keeps, and no other. Random documents mix right and wrong types in every field.
json randomValue(std::mt19937& random, int depth);

// Mixes the types a field may meet: null, booleans, negative integers past the 32-bit range,
// unsigned values, small fractions around the ratio limit of 10, plausible times, words that some
// fields accept, and a number far too large.
json randomScalar(std::mt19937& random) {
  switch (random() % 9) {
    case 0:
      return nullptr;
    case 1:
      return random() % 2 == 0;
    case 2:
      return -static_cast<std::int64_t>(random() % 5000000000ll);
    case 3:
      return static_cast<std::uint64_t>(random());
    case 4:
      return (random() % 2000) / 100.0 - 10;
    case 5:
      return 1.7e12 + random() % 100000;
    case 6:
      return std::string(random() % 2 ? "h" : "dashed");
    case 7:
      return 1e300;
    default:
      return std::string("x");
  }
}

// Two times out of three this ends in a scalar, and depth shrinks with each nested container, so
// the recursion stops. The keys k0 to k2 match no field name, so such an object is read as one
// with all its fields missing.
json randomValue(std::mt19937& random, int depth) {
  if (depth <= 0 || random() % 3) return randomScalar(random);
  json v = random() % 2 ? json::array() : json::object();
  for (int i = 0, n = int(random() % 4); i < n; ++i) {
    if (v.is_array())
      v.push_back(randomValue(random, depth - 1));
    else
      v["k" + std::to_string(i)] = randomValue(random, depth - 1);
  }
  return v;
}

// Builds a drawing that is mostly right, so that many get past the early checks and the later ones
// are reached too. The last two tool names are not readable as drawings.
json randomDrawing(std::mt19937& random, int index) {
  static const char* kTools[] = {"trendLine", "fibonacci", "pen",   "horizontal",
                                 "text",      "channel",   "cross", "spiral"};
  json d = json::object();
  // Out of ten rolls, seven write the good value, two a random one and one leaves the key out.
  const auto maybe = [&](const char* key, json good) {
    const auto roll = random() % 10;
    if (roll < 7)
      d[key] = std::move(good);
    else if (roll < 9)
      d[key] = randomValue(random, 2);
  };
  maybe("id", std::to_string(index % 40));
  maybe("tool", kTools[random() % std::size(kTools)]);
  json points = json::array();
  // Zero to three anchors, so the count is sometimes right and sometimes wrong for the tool.
  // Prices come from just five values, which makes a Fibonacci drawing on one price a regular
  // case.
  for (int i = 0, n = int(random() % 4); i < n; ++i) {
    if (random() % 8 == 0)
      points.push_back(randomValue(random, 2));
    else
      points.push_back({1.7e12 + i * 60000.0 + random() % 7, 100.0 + random() % 5});
  }
  maybe("points", points);
  maybe("text", std::string(random() % 3, 'a'));
  maybe("color", static_cast<std::uint64_t>(random()));
  json fib = json::object();
  const char* keys[] = {"extendLeft", "width",  "style",  "percent",        "opacity",
                        "groups",     "levels", "shared", "backgroundColor"};
  for (const char* key : keys)
    if (random() % 2) fib[key] = randomValue(random, 2);
  // Up to 29 levels, beyond the 24 that are kept, with ratios from -2 to 12.5 that cross the limit
  // of 10. One in three is enabled, so short lists with none enabled turn up and exercise the
  // fallback to the defaults.
  if (random() % 2) {
    json levels = json::array();
    for (int i = 0, n = int(random() % 30); i < n; ++i)
      levels.push_back(random() % 5 ? json{{"ratio", (random() % 30) / 2.0 - 2},
                                           {"enabled", random() % 3 == 0},
                                           {"color", randomScalar(random)}}
                                    : randomValue(random, 2));
    fib["levels"] = levels;
  }
  if (random() % 2) fib["groups"] = {"h", "d", random() % 2 ? "M" : "x", 3};
  maybe("fib", fib);
  maybe("timeframe", "15m");
  maybe("locked", random() % 2 == 0);
  if (random() % 10 == 0) d["points"] = points;  // a repeated key: the later one counts
  return d;
}

TEST(DrawingDocumentReader, KeepsExactlyWhatTheTreeReaderKeeps) {
  // The seed is fixed, so a failing round comes back on the next run. A new random() call anywhere
  // in the helpers shifts all the documents after it.
  std::mt19937 random(43);
  for (int round = 0; round < 400; ++round) {
    json document = json::array();
    // About one entry in ten is not a drawing at all, to check that both readers skip it and go on
    // with the next.
    for (int i = 0, n = int(random() % 12); i < n; ++i)
      document.push_back(random() % 10 ? randomDrawing(random, i) : randomValue(random, 3));
    const std::string text = document.dump();
    // The tree reader is the reference. The text is dumped from the same tree and doubles are
    // written so that they parse back to the same value, so a difference comes from the readers.
    // The document is printed on failure because it is the input needed to repeat the case.
    ASSERT_EQ(drawings::readDrawingListText(text), drawings::readDrawingList(document)) << text;
  }
  // Distinct ids again, this time through the text reader, which has to stop at the limit on its
  // own while parsing.
  const std::string tooMany = [] {
    json list = json::array();
    for (int i = 0; i < 10003; ++i)
      list.push_back(
          {{"id", std::to_string(i)}, {"tool", "horizontal"}, {"points", {{1.7e12, 1}}}});
    return list.dump();
  }();
  EXPECT_EQ(drawings::readDrawingListText(tooMany).size(), drawings::kMaxStoredDrawings);
  EXPECT_TRUE(drawings::readDrawingListText(R"({"id":"a"})").empty());
  // The first drawing here is complete and valid, yet the missing end of the list makes the result
  // empty: drawings already read must be given up when the document turns out to be broken.
  EXPECT_TRUE(
      drawings::readDrawingListText(R"([{"id":"a","tool":"text","points":[[1,2]]},)").empty())
      << "a document cut short reads as none";
}

}  // namespace
