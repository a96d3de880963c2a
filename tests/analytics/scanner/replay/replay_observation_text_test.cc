// What the Signal Replay view writes about an observation, as tables: the floating card's lines
// and the compact line, the status line's forms, the evidence chips, the record identifier;
// and every one of its words in the four languages.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "analytics/scanner/replay/replay_observation_text.h"
#include "analytics/scanner/replay/replay_texts.h"
#include "common/texts/app_localizations.h"

namespace {

using nlohmann::json;
using namespace scanner::replay;
using ::texts::Language;

const ::texts::AppLocalizations& english() { return ::texts::localizationsFor(Language::English); }

TEST(ReplayObservationText, CardLinesAndCompactLine) {
  // Mixes the forms a field can arrive in: price as text, confidence as a number to be rounded, a
  // null level and a status in lower case.
  const json full{{"timestamp", "2027-01-01 10:00"}, {"price", "65000.5"},
                  {"confidence_score", 72.46},       {"support_level", 64000},
                  {"resistance_level", nullptr},     {"breakout_status", "failed"},
                  {"breakout_direction", "SHORT"}};
  const auto lines = replayCardLines(english(), full);
  EXPECT_EQ(lines[0], "2027-01-01 10:00");
  // The price text appears unchanged, while 72.46 is rounded to one decimal, 72.5.
  EXPECT_EQ(lines[1], "Price 65000.5 · Confidence 72.5");
  EXPECT_EQ(lines[2], "Support Level 64000 · Resistance Level —");
  EXPECT_EQ(lines[3], "Failed Short");
  // Uses the same pieces as the card, but with two spaces on each side of the dots, so the result
  // is not simply the card lines joined.
  EXPECT_EQ(replayCompactLine(english(), full),
            "2027-01-01 10:00  ·  Price 65000.5  ·  Confidence 72.5  ·  Support Level 64000  ·  "
            "Resistance Level —  ·  Failed Short");
  const auto bare = replayCardLines(english(), json::object());
  EXPECT_EQ(bare[0], "—");
  EXPECT_EQ(bare[1], "Price — · Confidence 0.0") << "a missing confidence shows 0.0";
  EXPECT_EQ(bare[3], "No breakout");
}

TEST(ReplayObservationText, StatusLines) {
  // The flag chooses the full form. A missing and an empty status both read as no breakout, the
  // short form leaves the reason out, and a confidence of 1e300 adds nothing even to the full
  // form.
  const struct {
    json observation;
    bool full;
    std::string line;
  } cases[] = {
      {json::object(), true, "No breakout"},
      {{{"breakout_status", ""}}, false, "No breakout"},
      {{{"breakout_status", "CONFIRMED"}, {"breakout_direction", "long"}}, false, "Confirmed Long"},
      {{{"breakout_status", "WATCH"}, {"breakout_reason", "x"}}, false, "Watch"},
      {{{"breakout_status", "BREAKOUT"}, {"confidence_score", 1e300}}, true, "Breakout"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(replayStatusLine(english(), c.observation, c.full), c.line) << c.observation;
  // Only the difference from the plain wording is tested here, so the exact text of the reason may
  // change without failing this line.
  EXPECT_NE(replayStatusLine(english(), {{"breakout_reason", "volume_spike"}}, true), "No breakout")
      << "the full form adds the reason";
}

TEST(ReplayObservationText, EvidenceChipsAndRecord) {
  // Leaves four of the chip fields out and has one empty tag, so the list below shows that such
  // chips stay in place with a dash.
  const json o{{"breakout_status", "CONFIRMED"},
               {"breakout_level", 101.5},
               {"ema_tag", ""},
               {"macd_tag", "EMA_BULL_CROSS"},
               {"contributing_timeframes", {"15m", "1h"}},
               {"breakout_volume_ratio", "1.8"},
               {"id", 42}};
  const auto chips = replayEvidenceChips(english(), o);
  // An assertion that ends the test, because the loop runs to chips.size() while indexing
  // expected, which has exactly ten entries.
  ASSERT_EQ(chips.size(), 10u);
  const std::pair<std::string, std::string> expected[] = {
      {"breakout_status", "Breakout Status: Confirmed"},
      {"breakout_level", "Breakout Level: 101.5"},
      {"ema_tag", "EMA Tag: —"},
      {"macd_tag", "MACD Tag: EMA Bullish Cross"},
      {"rsi_tag", "RSI Tag: —"},
      {"kdj_tag", "KDJ Signal: —"},
      {"bbi_tag", "BBI Signal: —"},
      {"contributing_timeframes", "Contributing Timeframes: 15m, 1h"},
      {"breakout_volume_ratio", "Volume Ratio: 1.8"},
      {"breakout_atr_ratio", "ATR Ratio: —"},
  };
  for (std::size_t i = 0; i < chips.size(); ++i) {
    EXPECT_EQ(chips[i].key, expected[i].first);
    EXPECT_EQ(chips[i].text, expected[i].second);
  }
  // Index 7 is the timeframes chip in the order above. A single text is accepted in place of an
  // array.
  EXPECT_EQ(replayEvidenceChips(english(), {{"contributing_timeframes", "4h"}})[7].text,
            "Contributing Timeframes: 4h");
  // A numeric id is returned as text, and a missing one as no value, which differs from an empty
  // text.
  EXPECT_EQ(replayRecordId(o), "42");
  EXPECT_EQ(replayRecordId(json::object()), std::nullopt);
}

// Walks each row in each language and goes on after a failure, so one run reports the key of every
// gap.
TEST(ReplayObservationText, EveryWordHasFourForms) {
  for (const auto* row : scanner::replay::texts::kReplayTexts)
    for (auto language : ::texts::kLanguages) EXPECT_FALSE(row->form(language).empty()) << row->key;
  // Confirms that the chosen language reaches a composed card line as well as the table itself.
  EXPECT_EQ(
      replayCardLines(::texts::localizationsFor(Language::TraditionalChinese), json::object())[3],
      "無突破");
}

}  // namespace
