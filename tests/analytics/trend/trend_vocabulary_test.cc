// The lifecycle and status vocabulary: exact words, the rising-colour choice, the token
// fallbacks and the macro and side labels.

#include "analytics/trend/trend_vocabulary.h"

#include <gtest/gtest.h>

namespace {

using namespace trend;
using ::texts::Language;

// Both sets leave the second member null, so the colours expected below hold for a set that
// carries nothing but its rising colour.
const common::ColorSet kGreen{common::RisingColor::Green, nullptr};
const common::ColorSet kRed{common::RisingColor::Red, nullptr};

// Words are matched with their case: "Accelerating" is as unknown as the empty string, while
// "accelerating" has its own label. Icon and colour are compared with those of "dormant" itself,
// so the test holds whatever they are.
TEST(TrendVocabularyTest, UnknownWordsReadAsDormantAndQuiet) {
  for (auto word : {"Accelerating", "", "ACCELERATING"}) {
    EXPECT_EQ(lifecycleLabel(word, Language::English), "Dormant") << word;
    EXPECT_EQ(lifecycleIcon(word), lifecycleIcon("dormant")) << word;
    EXPECT_EQ(lifecycleColor(word, kGreen), lifecycleColor("dormant", kGreen)) << word;
  }
  EXPECT_EQ(lifecycleLabel("accelerating", Language::Malay), "Memecut");
  EXPECT_EQ(statusLabel("Strong", Language::English), "Quiet");
  EXPECT_EQ(statusDescription("nope", Language::English), "No clear intraday direction.");
  EXPECT_EQ(statusLabel("counter_trend", Language::TraditionalChinese), "逆大趨勢");
}

// The swap is not an exchange of two fixed values. Confirmed goes from 009688 to F44336 and failed
// from FF5252 to 4CAF50, so all four shades are spelled out.
TEST(TrendVocabularyTest, RisingRedSwapsConfirmedAndFailed) {
  EXPECT_EQ(lifecycleColor("confirmed", kGreen), common::Argb{0xFF009688});
  EXPECT_EQ(lifecycleColor("failed", kGreen), common::Argb{0xFFFF5252});
  EXPECT_EQ(lifecycleColor("confirmed", kRed), common::Argb{0xFFF44336});
  EXPECT_EQ(lifecycleColor("failed", kRed), common::Argb{0xFF4CAF50});
  EXPECT_EQ(scoreSignColor(5, kRed), common::Argb{0xFFFF5252});
  EXPECT_EQ(scoreSignColor(-5, kRed), common::Argb{0xFF4CAF50});
  // A score of zero has no sign and yields no colour at all.
  EXPECT_FALSE(scoreSignColor(0, kRed));
}

TEST(TrendVocabularyTest, SharedTokenFallsBackToEachWordsColour) {
  EXPECT_EQ(statusColor("counter_trend", kGreen), common::Argb{0xFFE040FB});
  EXPECT_EQ(statusColor("strong", kGreen), common::Argb{0xFF536DFE});
  EXPECT_FALSE(statusColor("steady", kGreen));
}

TEST(TrendVocabularyTest, MacroAndSideLabels) {
  const auto& english = ::texts::localizationsFor(Language::English);
  // The trend table's own label wins; a word it does not know keeps its letters.
  EXPECT_EQ(macroTrendLabel("STRONG_UP", english), "Strong Up");
  // Only the underscores turn into spaces; the capitals stay.
  EXPECT_EQ(macroTrendLabel("SLOW_DRIFT_UP", english), "SLOW DRIFT UP");
  // Sides are matched with their case too, so lower-case "long" falls to the neutral label.
  EXPECT_EQ(directionLabel("long", Language::English), "Neutral");
  EXPECT_EQ(directionLabel("SHORT", Language::Malay), "Jual");
}

}  // namespace
