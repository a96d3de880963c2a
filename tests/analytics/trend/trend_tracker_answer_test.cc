// The answer as it is kept: bounded rows, lines and texts, and the macro age of a row.

#include "analytics/trend/trend_tracker_answer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;
using namespace trend;

// The three entries that are not objects must go, which makes the long row data[0]. The plain rows
// after it push the list over the coin limit, so the tail is cut.
TEST(TrendTrackerAnswerTest, TheAnswerIsCutToSize) {
  json rows = json::array({1, "row", nullptr});
  json series = json::array();
  for (std::size_t i = 0; i < kTrendSeriesPointLimit + 5; ++i) series.push_back({{"value", i}});
  // A text one byte over the limit whose last character is two bytes long.
  std::string longText(kTrendTextLimit - 1, 'a');
  // The text is now one byte over the limit, and a cut exactly at the limit would leave half of
  // this character, which is invalid UTF-8. The whole character has to go, so the kept text is one
  // byte under the limit.
  longText += "\xC3\xA9";
  rows.push_back({{"symbol", longText}, {"series", series}, {"status", {{"nested", 1}}}});
  for (std::size_t i = 0; i < kTrendCoinLimit + 3; ++i) rows.push_back({{"symbol", "C"}});
  json answer{{"data", rows}, {"summary_top_limit", 3}, {"last_updated", longText}};
  boundTrendTrackerAnswer(answer);
  const auto& data = answer["data"];
  ASSERT_EQ(data.size(), kTrendCoinLimit);
  const auto& first = data[0];
  EXPECT_EQ(first["symbol"].get<std::string>(), std::string(kTrendTextLimit - 1, 'a'));
  ASSERT_EQ(first["series"].size(), kTrendSeriesPointLimit);
  // Five points too many were added with values counting from 0, so 0 to 4 are dropped from the
  // front.
  EXPECT_EQ(first["series"][0]["value"], 5) << "the newest points stay";
  EXPECT_TRUE(first["status"].is_null());
  EXPECT_EQ(answer["summary_top_limit"], 3);
  EXPECT_EQ(answer["last_updated"].get<std::string>().size(), kTrendTextLimit - 1);

  // Here data is an object, not a list, and is replaced by an empty list.
  json notAList{{"data", {{"symbol", "X"}}}};
  boundTrendTrackerAnswer(notAList);
  EXPECT_EQ(notAList["data"], json::array());
}

// Minutes are cut down to the largest whole unit: 90 gives "1h", and the text "150" is read as a
// number and gives "2h". Text that is no number counts as 0, while an absent hold shows the window
// of 6 hours with a plus.
TEST(TrendTrackerAnswerTest, MacroAge) {
  struct Case {
    json hold;  // null: absent
    std::string expected;
  };
  const Case cases[] = {{nullptr, "6h+"}, {90, "1h"},    {59, "59m"},
                        {1440, "1d"},     {"150", "2h"}, {"x", "0m"}};
  for (const auto& c : cases) {
    json row = json::object();
    if (!c.hold.is_null()) row["hold_minutes"] = c.hold;
    EXPECT_EQ(formatMacroAge(row, 6), c.expected) << c.hold.dump();
  }
}

}  // namespace
