// The lenient field readers every record shares.

#include "common/json_fields.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace {

using nlohmann::json;

TEST(JsonFields, LenientReaders) {
  // Numeric text is parsed and fractions are cut towards zero, so -7.5 gives -7 and not -8. A
  // boolean is no number here, a blank between digits spoils the text, and UINT64_MAX gives
  // nothing because it does not fit a signed 64-bit value.
  const std::pair<json, std::optional<std::int64_t>> ints[] = {{"42", 42},
                                                               {42.9, 42},
                                                               {-7.5, -7},
                                                               {"abc", std::nullopt},
                                                               {nullptr, std::nullopt},
                                                               {true, std::nullopt},
                                                               {"4 2", std::nullopt},
                                                               {json(INT64_MAX), INT64_MAX},
                                                               {json(UINT64_MAX), std::nullopt}};
  for (const auto& [value, expected] : ints) EXPECT_EQ(common::jsonInt(value), expected) << value;

  // Runs of blanks and tabs shrink to one blank, and a number is accepted as its text. Text with
  // nothing left becomes no value, not an empty string.
  const std::pair<json, std::optional<std::string>> names[] = {
      {"  Ann   \t Lee ", "Ann Lee"}, {"   ", std::nullopt}, {nullptr, std::nullopt}, {7, "7"}};
  for (const auto& [value, expected] : names)
    EXPECT_EQ(common::normalizeWhitespace(value), expected) << value;
  EXPECT_EQ(common::trimmedTextOrNone(" help@x.test  "), "help@x.test");
  EXPECT_EQ(common::trimmedTextOrNone(" "), std::nullopt);
}

TEST(JsonFields, DisplayTextShowsANameAsItIsMeant) {
  // Line breaks and tabs, with U+0085, U+2028 and U+2029 among them, turn into blanks that then
  // collapse, so \r\n leaves one. Other control characters, direction marks and bytes that are not
  // UTF-8 vanish without a blank. Of an escape sequence just the ESC byte goes, which is why [31m
  // stays. The NUL case needs its explicit length 8, or the string would end at "Acme".
  const std::pair<std::string, std::string> cases[] = {
      {"BTC\r\nUSDT", "BTC USDT"},
      {"Ann\tLee", "Ann Lee"},
      {std::string("Acme\0Ltd", 8), "AcmeLtd"},
      {"Line\u0085Next", "Line Next"},
      {"Para\u2028graph\u2029", "Para graph"},
      {"\u202Egnp.exe", "gnp.exe"},
      {"\u2066Kestrel\u2069 Books", "Kestrel Books"},
      {"\u202A\u202B\u202C\u202D\u2067\u2068", ""},
      {"\x1B[31mred\x7F\u009B", "[31mred"},
      {"  <b>Bold</b> &amp; 比特币  ", "<b>Bold</b> &amp; 比特币"},  // no markup is read
      {"bad\xFF\xC0"
       "byte",
       "badbyte"},
  };
  for (const auto& [raw, shown] : cases) EXPECT_EQ(common::displayText(raw), shown) << raw;

  // Only what a label cannot show goes: a padded name keeps its blanks as they are.
  const std::pair<std::string, std::string> untrimmed[] = {
      {" \u202Eslow\r\n ", " slow "},
      {"\tfast  \u2066lane\u2069\u0085", "fast  lane"},
      {"\x1B[31m\x7F"
       "bad\xFF ",
       "[31mbad "},
  };
  // Unlike displayText, this drops tabs and line breaks without putting a blank in their place,
  // and double blanks survive.
  for (const auto& [raw, shown] : untrimmed) EXPECT_EQ(common::controlFreeText(raw), shown) << raw;

  const json record = {{"name", "\u202Ename\n"}, {"blank", "\u2066\u2069"}, {"number", 7}};
  EXPECT_EQ(common::displayTextOrNone(record, "name"), "name");
  // The text holds nothing but direction marks, so it is empty after filtering and counts as
  // missing.
  EXPECT_EQ(common::displayTextOrNone(record, "blank"), std::nullopt);
  // A number is not turned into text here, although normalizeWhitespace does so for 7.
  EXPECT_EQ(common::displayTextOrNone(record, "number"), std::nullopt);
  EXPECT_EQ(common::displayTextOrNone(json::array(), "name"), std::nullopt);
}

TEST(JsonFields, KeepObjectsBoundsAListMemberToItsObjects) {
  // The limit of two counts the objects kept, not the entries read: the 2 and the "x" between the
  // first two objects use up none of it, and the third object is cut.
  const struct {
    json list;
    json kept;  // null: the member is gone
  } cases[] = {
      {json::array({{{"a", 1}}, 2, "x", {{"b", 2}}, nullptr, {{"c", 3}}}),
       json::array({{{"a", 1}}, {{"b", 2}}})},  // cut at two objects, the rest skipped
      {json::array(), json::array()},
      {json{{"a", 1}}, nullptr},  // an object where a list belongs
      {"text", nullptr},
  };
  for (const auto& c : cases) {
    // keepObjects edits the record in place, so each case builds a new one; "other" is there to
    // show that neighbouring members are left alone.
    json record = {{"rows", c.list}, {"other", 1}};
    common::keepObjects(record, "rows", 2);
    // A null in the table stands for a removed member. Presence is asked with contains, since
    // operator[] on a non-const record would insert the missing key.
    if (c.kept.is_null())
      EXPECT_FALSE(record.contains("rows")) << c.list.dump();
    else
      EXPECT_EQ(record["rows"], c.kept) << c.list.dump();
    EXPECT_EQ(record["other"], 1);
  }
  // A missing member stays missing; no empty list is created for it.
  json absent = {{"other", 1}};
  common::keepObjects(absent, "rows", 2);
  EXPECT_EQ(absent, (json{{"other", 1}}));
  json notObject = json::array({1});
  common::keepObjects(notObject, "rows", 2);  // no throw on a value that is no object
  EXPECT_EQ(notObject, json::array({1}));
}

}  // namespace
