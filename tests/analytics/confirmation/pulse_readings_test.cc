// Market Pulse's reading vocabulary: classification, the alignment filter, uniform profiles,
// the timeframe list, short timestamps and the words in four languages.

#include "analytics/confirmation/pulse/pulse_readings.h"

#include <gtest/gtest.h>

#include <string>

#include "analytics/confirmation/pulse/pulse_texts.h"
#include "analytics/macd/direction_words.h"

namespace {

using nlohmann::json;
using namespace confirmation;
using ::texts::Language;

// Source status is looked at before alignment, so reordering the checks would show a stale or
// incomplete reading as bullish or bearish.
TEST(PulseReadings, ClassificationTakesTheFirstCaseThatApplies) {
  struct Case {
    const char* name;
    json reading;  // null: no reading
    PulseClass kind;
    PulseTone tone;
    std::string label;
  };
  // Status and alignment ignore case, as "stale" and "bearish_aligned" show. A mixed reading keeps
  // its neutral tone and takes only an arrow from macd_direction, and only for the full words:
  // "BULL" adds none. An absent status does not block the alignment, as the bare CONFLICT case
  // shows, and an alignment that is no known word, such as the number 3, ends as Neutral.
  const Case cases[] = {
      {"no reading", nullptr, PulseClass::Missing, PulseTone::Neutral, "Missing"},
      {"missing scanner beats bullish",
       {{"source_status", "MISSING_SCANNER"}, {"alignment", "BULLISH_ALIGNED"}},
       PulseClass::Missing,
       PulseTone::Neutral,
       "Missing"},
      {"MISSING is outside the vocabulary: read by its alignment",
       {{"source_status", "MISSING"}, {"alignment", "BULLISH_ALIGNED"}},
       PulseClass::Bullish,
       PulseTone::Up,
       "Bullish"},
      {"stale",
       {{"source_status", "stale"}, {"alignment", "BEARISH_ALIGNED"}},
       PulseClass::Stale,
       PulseTone::Stale,
       "Stale"},
      {"scanner only",
       {{"source_status", "SCANNER_ONLY"}},
       PulseClass::Incomplete,
       PulseTone::Incomplete,
       "Incomplete"},
      {"incomplete",
       {{"source_status", "INCOMPLETE"}, {"alignment", "BULL"}},
       PulseClass::Incomplete,
       PulseTone::Incomplete,
       "Incomplete"},
      {"bearish",
       {{"source_status", "COMPLETE"}, {"alignment", "bearish_aligned"}},
       PulseClass::Bearish,
       PulseTone::Down,
       "Bearish"},
      {"divergence is a conflict",
       {{"source_status", "COMPLETE"}, {"alignment", "DIVERGENCE"}},
       PulseClass::Conflict,
       PulseTone::Warning,
       "Conflict"},
      {"conflict",
       {{"alignment", "CONFLICT"}},
       PulseClass::Conflict,
       PulseTone::Warning,
       "Conflict"},
      {"mixed rising",
       {{"source_status", "COMPLETE"}, {"alignment", "MIXED"}, {"macd_direction", "bullish"}},
       PulseClass::Mixed,
       PulseTone::Neutral,
       "Mixed ▲"},
      {"mixed falling",
       {{"alignment", "MIXED"}, {"macd_direction", "BEARISH"}},
       PulseClass::Mixed,
       PulseTone::Neutral,
       "Mixed ▼"},
      {"mixed without a direction word",
       {{"alignment", "MIXED"}, {"macd_direction", "BULL"}},
       PulseClass::Mixed,
       PulseTone::Neutral,
       "Mixed"},
      {"neutral",
       {{"source_status", "COMPLETE"}, {"alignment", "NEUTRAL"}},
       PulseClass::Neutral,
       PulseTone::NeutralGrey,
       "Neutral"},
      {"alignment as a number",
       {{"alignment", 3}},
       PulseClass::Neutral,
       PulseTone::NeutralGrey,
       "Neutral"},
  };
  for (const auto& c : cases) {
    // Translates the table's null into a null pointer, which is how the classifier is told that
    // there is no reading.
    const auto style =
        classifyPulseReading(c.reading.is_null() ? nullptr : &c.reading, Language::English);
    EXPECT_EQ(style.kind, c.kind) << c.name;
    EXPECT_EQ(style.tone, c.tone) << c.name;
    EXPECT_EQ(style.label, c.label) << c.name;
  }
  const json mixed = {{"alignment", "MIXED"}, {"macd_direction", "BEARISH"}};
  // Only the word is translated; the arrow is the same in each language and follows after a space.
  EXPECT_EQ(classifyPulseReading(&mixed, Language::TraditionalChinese).label, "混合 ▼");
  EXPECT_EQ(classifyPulseReading(nullptr, Language::Malay).icon, PulseIcon::Missing);
}

TEST(PulseReadings, TheAlignmentFilterPassesOnlyCompleteReadings) {
  // These readings must outlive the table below, which stores pointers to them.
  const json bull = {{"source_status", "COMPLETE"}, {"alignment", "BULLISH_ALIGNED"}};
  const json staleBull = {{"source_status", "STALE"}, {"alignment", "BULLISH_ALIGNED"}};
  const json divergence = {{"source_status", "complete"}, {"alignment", "DIVERGENCE"}};
  // An alignment that merely begins with a known word must not match the filter of that name.
  const json neutralish = {{"source_status", "COMPLETE"}, {"alignment", "NEUTRAL_X"}};
  struct Case {
    const json* reading;
    const char* filter;
    bool passes;
  };
  // ALL passes even an absent reading. For other filters completeness comes first, so a stale
  // bullish reading fails BULLISH. An unknown filter lets a complete reading through but still
  // rejects the stale and the absent one. DIVERGENCE is matched by the CONFLICT filter.
  const Case cases[] = {
      {nullptr, "ALL", true},          {nullptr, "BULLISH", false},
      {nullptr, "SOMETHING", false},   {&bull, "BULLISH", true},
      {&bull, "BEARISH", false},       {&staleBull, "ALL", true},
      {&staleBull, "BULLISH", false},  {&staleBull, "SOMETHING", false},
      {&divergence, "CONFLICT", true}, {&neutralish, "NEUTRAL", false},
      {&bull, "SOMETHING", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(matchesPulseAlignment(c.reading, c.filter), c.passes)
        << c.filter << " " << (c.reading ? c.reading->dump() : "none");
}

TEST(PulseReadings, UniformProfilesCountTheConfiguredOnes) {
  // The STALE status plays no part here: profile agreement is judged from the counts alone.
  const json three = {{"bullish_profiles", 3}, {"source_status", "STALE"}};
  EXPECT_EQ(uniformMacdDirection(three, 3), PulseSide::Bullish);
  // With no configured profiles there is nothing to agree, whatever count the reading claims.
  EXPECT_EQ(uniformMacdDirection(three, 0), std::nullopt);
  // A count sent as text is accepted, so "2" matches two configured profiles.
  EXPECT_EQ(uniformMacdDirection(json{{"bearish_profiles", "2"}}, 2), PulseSide::Bearish);
  // One profile on each side reaches neither full count of two, so there is no direction.
  EXPECT_EQ(uniformMacdDirection(json{{"bullish_profiles", 1}, {"bearish_profiles", 1}}, 2),
            std::nullopt);
  // The scanner counts as aligned only with the full word: BULLISH is not enough, while
  // BEARISH_ALIGNED below is.
  EXPECT_EQ(scannerAlignedDirection(json{{"source_status", "COMPLETE"}, {"alignment", "BULLISH"}}),
            std::nullopt);
  EXPECT_EQ(scannerAlignedDirection(
                json{{"source_status", "COMPLETE"}, {"alignment", "BEARISH_ALIGNED"}}),
            PulseSide::Bearish);
}

TEST(PulseReadings, SymbolsProfilesAndTimeframes) {
  EXPECT_EQ(coinOfSymbol("BTC/USDT"), "BTC");
  EXPECT_EQ(coinOfSymbol("BTCUSDT"), "BTCUSDT");
  EXPECT_EQ(coinOfSymbol(""), "");
  // Mixes usable and unusable entries: a null and an empty profile name, a number among the
  // readings, and readings lacking a symbol or a timeframe.
  const json answer = {
      {"macd_profiles", {"fast", nullptr, "", 7, "slow"}},
      {"timeframes", {"4h", "1w"}},
      {"combined_heatmap",
       {1,
        {{"symbol", "ETH/USDT"}, {"timeframe", "15m"}},
        {{"symbol", "BTCUSDT"}},
        {{"symbol", "ETH/BUSD"}, {"timeframe", "1d"}},
        {{"timeframe", "4h"}}}},
  };
  // Null and empty names are dropped, while the number 7 is kept in its text form and in its
  // place.
  EXPECT_EQ(configuredMacdProfilesOf(&answer), (std::vector<std::string>{"fast", "7", "slow"}));
  EXPECT_TRUE(configuredMacdProfiles(json("fast")).empty());
  // Of the five entries only the bare number is left out; an object counts as a reading even
  // without a symbol.
  EXPECT_EQ(pulseReadings(&answer).size(), 4u);
  EXPECT_EQ(pulseSymbolForCoin(&answer, "ETH"), "ETH/USDT");
  // A coin without a reading stands in for its own symbol.
  EXPECT_EQ(pulseSymbolForCoin(&answer, "SOL"), "SOL");
  // Joins the listed timeframes (4h, 1w) with those found in readings (15m, 1d, 4h), drops the
  // repeated 4h and sorts by length. Sorting as text would put 1d before 4h.
  EXPECT_EQ(pulseTimeframes(&answer, pulseReadings(&answer)),
            (std::vector<std::string>{"15m", "4h", "1d", "1w"}));
  EXPECT_TRUE(pulseReadings(nullptr).empty());
}

TEST(PulseReadings, ReadingsStopAtTenThousand) {
  json answer = {{"combined_heatmap", json::array()}};
  // An unusable entry in front shows that the cap counts accepted readings, not positions in the
  // list.
  answer["combined_heatmap"].push_back("not an object");
  // The inclusive bound adds one reading too many, C10000, which the cap has to cut.
  for (std::size_t i = 0; i <= kMaxPulseReadings; ++i)
    answer["combined_heatmap"].push_back({{"symbol", "C" + std::to_string(i)}});
  const auto readings = pulseReadings(&answer);
  ASSERT_EQ(readings.size(), kMaxPulseReadings);
  // Numbering starts at C0, so the last of ten thousand is C9999. If the leading text used up a
  // place, this would be C9998.
  EXPECT_EQ((*readings.back())["symbol"], "C9999");
}

// From sixteen characters on, the first five are dropped and the next eleven kept, which removes
// the year and the seconds. Shorter input comes back whole. The Chinese example takes three bytes
// a character, so offsets counted in bytes would cut through one.
TEST(PulseReadings, ShortTimestampsCountCharacters) {
  EXPECT_EQ(shortPulseTimestamp("2025-03-04T05:06:07Z"), "03-04T05:06");
  EXPECT_EQ(shortPulseTimestamp("2025-03-04T05:06"), "03-04T05:06");
  EXPECT_EQ(shortPulseTimestamp("2025-03-04T05:0"), "2025-03-04T05:0");  // 15 characters
  EXPECT_EQ(shortPulseTimestamp(""), "");
  // Sixteen characters, most of them wider than a byte: cut between characters.
  EXPECT_EQ(shortPulseTimestamp("二〇二五年三月四日五時六分七秒零零"), "三月四日五時六分七秒零");
}

TEST(PulseReadings, DirectionAndTechnicalWords) {
  // The direction is recognised inside a longer word and in lower case.
  EXPECT_EQ(pulseDirectionWord(json("strong_bull"), Language::Malay), "Menaik");
  EXPECT_EQ(pulseDirectionWord(json("Bearish"), Language::TraditionalChinese), "看跌");
  // Null and, below, a number carry no direction and fall back to the neutral word instead of
  // showing their raw text.
  EXPECT_EQ(pulseDirectionWord(json(nullptr), Language::SimplifiedChinese), "中性");
  EXPECT_EQ(pulseDirectionWord(json(5), Language::English), "Neutral");
  EXPECT_EQ(pulseTechnicalWord("ALIGNED", Language::Malay), "Selaras");
  EXPECT_EQ(pulseTechnicalWord("WATCH", Language::TraditionalChinese), "僅供觀察");
  EXPECT_EQ(pulseTechnicalWord("CONFLICT", Language::SimplifiedChinese), "冲突");
  // An empty status still needs a visible word, so it reads as Neutral.
  EXPECT_EQ(pulseTechnicalWord("", Language::English), "Neutral");
}

// The MACD subsystem's word for a direction, which the filter block's subtitle uses.
TEST(PulseReadings, LocalizeDirectionFollowsTheMacdWords) {
  struct Case {
    json value;
    Language language;
    std::string word;
  };
  // Blanks around the value and its case do not matter, and a longer word such as VERY_BULLISH
  // counts by the direction inside it. Trading words keep a wording of their own: long is "Beli"
  // in Malay, not the "Menaik" used for bullish. A word without a translation, such as MIXED, is
  // handed back as it is.
  const Case cases[] = {
      {" long ", Language::Malay, "Beli"},
      {"SHORT", Language::SimplifiedChinese, "做空"},
      {"bull", Language::English, "Bullish"},
      {"VERY_BULLISH", Language::TraditionalChinese, "看漲"},
      {"BEAR", Language::Malay, "Menurun"},
      {"neutral", Language::SimplifiedChinese, "中性"},
      {"", Language::English, "Neutral"},
      {"MIXED", Language::Malay, "MIXED"},
      {" Conflict ", Language::English, "Conflict"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(macd::localizeDirection(c.value, c.language), c.word) << c.value.dump();
  // The third argument replaces the neutral word when the value is empty.
  EXPECT_EQ(macd::localizeDirection(json(""), Language::English, "All"), "All");
}

TEST(PulseReadings, EveryTextHasFourForms) {
  // Walks the table itself, so a row listed there with a language left blank fails, and its key
  // names it.
  for (const auto* row : confirmation::texts::kPulseTexts)
    for (auto language : ::texts::kLanguages) EXPECT_FALSE(row->form(language).empty()) << row->key;
  // The Malay unit includes its leading space and the English one does not, so code that joins
  // number and unit must not add one.
  EXPECT_EQ(confirmation::texts::kPulseMinutesUnit.form(Language::English), "m");
  EXPECT_EQ(confirmation::texts::kPulseMinutesUnit.form(Language::Malay), " min");
}

TEST(PulseReadings, TonesResolveThroughThePalette) {
  // The default set paints rising green; choosing red for rising gives Up the colour that Down has
  // here.
  const common::ColorSet green;
  EXPECT_EQ(pulseToneColour(green, PulseTone::Up), 0xFF4CAF50u);
  EXPECT_EQ(pulseToneColour(green, PulseTone::Down), 0xFFF44336u);
  EXPECT_EQ(pulseToneColour({common::RisingColor::Red}, PulseTone::Up), 0xFFF44336u);
  // Muted has no colour in the set, so callers must be ready for an empty result.
  EXPECT_EQ(pulseToneColour(green, PulseTone::Muted), std::nullopt);
  EXPECT_TRUE(pulseToneColour(green, PulseTone::Warning).has_value());
}

}  // namespace
