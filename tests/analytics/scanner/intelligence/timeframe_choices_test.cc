// The scanner pickers' timeframe entries against the history window.

#include "analytics/scanner/intelligence/timeframe_choices.h"

#include <gtest/gtest.h>

namespace scanner {
namespace {

using ::texts::Language;

TEST(TimeframeChoicesTest, ATimeframeTheWindowCannotHoldIsDisabledWithTheWindowItNeeds) {
  const std::vector<std::string> timeframes = {"30m", "1h", "4h", "1d", "2w"};
  struct Case {
    std::optional<int> window;
    Language language;
    std::vector<common::DropdownChoice> choices;
  };
  // A timeframe needs 12 bars. 4h takes 48 hours, so the next window up, 7d, is named; 1h takes 12
  // and names 24h. 1d would take 12 days, more than the longest window, so it is disabled without
  // a hint. With no window everything is enabled.
  const Case cases[] = {
      {24,
       Language::English,
       {{"30m", "30m", true},
        {"1h", "1h", true},
        {"4h", "4h  needs 7d", false},
        {"1d", "1d", false},
        {"2w", "2w", false}}},
      {6,
       Language::Malay,
       {{"30m", "30m", true},
        {"1h", "1h  perlu 24h", false},
        {"4h", "4h  perlu 7d", false},
        {"1d", "1d", false},
        {"2w", "2w", false}}},
      {6, Language::SimplifiedChinese, {{"30m", "30m", true}, {"1h", "1h  需 24h", false}}},
      {{},
       Language::English,
       {{"30m", "30m", true},
        {"1h", "1h", true},
        {"4h", "4h", true},
        {"1d", "1d", true},
        {"2w", "2w", true}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window.value_or(0));
    auto choices = timeframeChoicesFor(c.language, timeframes, c.window);
    // Cuts the result to the entries the case lists, so the Chinese case compares just its first
    // two.
    choices.resize(c.choices.size());
    EXPECT_EQ(choices, c.choices);
  }
  // 12 bars rounded up to a window: 15m takes 3 hours and gives 6, 2h exactly 24, 12h 144 and
  // gives 168, and 1d 288, which none holds.
  EXPECT_EQ(minimumReplayWindow("15m"), 6);
  EXPECT_EQ(minimumReplayWindow("2h"), 24);
  EXPECT_EQ(minimumReplayWindow("12h"), 168);
  EXPECT_EQ(minimumReplayWindow("1d"), std::nullopt);
}

}  // namespace
}  // namespace scanner
