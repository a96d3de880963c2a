// The Market Brief's coin readings: which values count as a side, how each side is ranked and
// cut, the answer's top limit and reading bound, the breadth lean and sentence in the four
// languages, and that every text has its four forms.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/confirmation/brief/brief_breadth.h"
#include "analytics/confirmation/brief/brief_readings.h"
#include "analytics/confirmation/brief/brief_texts.h"
#include "common/texts/placeholder_format.h"

namespace {

using confirmation::BriefSide;
using confirmation::CoinReading;
using nlohmann::json;

// A reading with the first `longs` source cards LONG and the next `shorts` SHORT.
json reading(const std::string& symbol, int longs, int shorts) {
  // k runs on from the first loop into the second, so no card gets both sides. reading("X", 3, 2)
  // sets keys 0 to 2 to LONG and keys 3 and 4 to SHORT. The two counts together must not exceed
  // the number of source keys.
  json sides = json::object();
  int k = 0;
  for (; k < longs; ++k) sides[std::string(confirmation::kBriefSourceKeys[k])] = "LONG";
  for (; k < longs + shorts; ++k) sides[std::string(confirmation::kBriefSourceKeys[k])] = "SHORT";
  return {{"symbol", symbol}, {"sides", sides}};
}

// Wraps the elements under "data" as the service's answer does, so the tests go through the real
// parser, with its bound and its dropping of bad elements.
std::vector<CoinReading> readings(const std::vector<json>& elements) {
  return confirmation::parseCoinReadings(json{{"data", elements}});
}

TEST(BriefReadings, OnlyExactLongAndShortAreSides) {
  // `present` tells a missing "sides" from one sent as null. Both must count as no sides, as must
  // an array. In the last row the LONG of unknown_card is left out, which gives 1 and 1 and not 2
  // and 1.
  const struct {
    bool present;
    json sides;
    int longs, shorts;
  } cases[] = {
      {false, json(), 0, 0},
      {true, json(nullptr), 0, 0},
      {true, json::array({"LONG", "LONG"}), 0, 0},
      {true, {{"market_pulse", "long"}, {"trend_tracker", "Long"}, {"price_oi", "BULLISH"}}, 0, 0},
      {true, {{"market_pulse", " LONG"}, {"trend_tracker", "NEUTRAL"}, {"price_oi", 1}}, 0, 0},
      {true, {{"market_pulse", "LONG"}, {"price_oi", "SHORT"}, {"unknown_card", "LONG"}}, 1, 1},
  };
  for (const auto& c : cases) {
    json element = {{"symbol", "BTC/USDT"}};
    if (c.present) element["sides"] = c.sides;
    const auto read = confirmation::coinReadingFrom(element);
    EXPECT_EQ(confirmation::countBriefSides(read),
              (confirmation::BriefSideCounts{c.longs, c.shorts}))
        << element.dump();
  }
  // One LONG goes to the first source key, so this also requires market_confirmation to be that
  // key. The check after it asks for a key that is no source and expects no side, however many
  // cards are LONG.
  EXPECT_EQ(confirmation::sourceSideOf(reading("X", 1, 0), "market_confirmation"), BriefSide::Long);
  EXPECT_FALSE(
      confirmation::sourceSideOf(confirmation::coinReadingFrom(reading("X", 6, 0)), "other"));
}

TEST(BriefReadings, SymbolsAsSentAndTheAnswerBounded) {
  // Four elements go in and three come out: the bare string is dropped, while an object without a
  // symbol stays with an empty one. The number 42 becomes the text "42".
  auto read = readings({json{{"symbol", 42}}, json("not an object"), json{{"sides", {}}},
                        json{{"symbol", "<b>BTC</b>"}}});
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[0].symbol, "42");
  EXPECT_EQ(read[1].symbol, "");
  EXPECT_EQ(read[2].symbol, "<b>BTC</b>");  // a text, shown as such

  // 2005 has to stay above kBriefReadingLimit, or the size check would no longer show that the
  // answer is cut.
  std::vector<json> many(2005, reading("ETH/USDT", 2, 0));
  EXPECT_EQ(readings(many).size(), confirmation::kBriefReadingLimit);
  // No answer at all, and "data" that is not an array, both read as an empty list and not as an
  // error.
  EXPECT_TRUE(confirmation::parseCoinReadings(std::nullopt).empty());
  EXPECT_TRUE(confirmation::parseCoinReadings(json{{"data", "x"}}).empty());
}

TEST(BriefReadings, SummaryTopLimit) {
  // A number is cut to a whole one, so 7.9 gives 3 fewer than the default, 7, and the text "4"
  // gives 4. 0.5 is above zero but cuts to 0, so it falls back to 10 like 0 and -3.
  const std::pair<json, int> cases[] = {
      {json(), 10}, {0, 10},  {-3, 10}, {"x", 10}, {json::array(), 10},
      {3, 3},       {7.9, 7}, {"4", 4}, {0.5, 10}};
  for (const auto& [value, limit] : cases) {
    json answer = json::object();
    // The null row leaves the key out altogether, so it covers an answer that has no limit.
    if (!value.is_null()) answer["summary_top_limit"] = value;
    EXPECT_EQ(confirmation::briefSummaryTopLimit(answer), limit) << value.dump();
  }
  EXPECT_EQ(confirmation::briefSummaryTopLimit(std::nullopt), 10);
}

TEST(BriefReadings, RankingASide) {
  struct Ranked {
    std::string symbol;
    int agree, against;
  };
  const auto ranked = [](const std::vector<json>& elements, BriefSide side, int limit) {
    std::vector<Ranked> out;
    // Held in a named local so that the readings live through the loop below. As a temporary
    // inside the range expression they could be gone before the first pass.
    const auto read = readings(elements);
    for (const auto& e : confirmation::rankBriefSide(read, side, limit))
      out.push_back({e.symbol, e.agree, e.against});
    return out;
  };
  const auto symbols = [](const std::vector<Ranked>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(e.symbol);
    return out;
  };

  // 2 against 2 stands on neither side; a single LONG never stands; 3 against 2 is bullish.
  const std::vector<json> mixed = {reading("TIE/USDT", 2, 2), reading("ONE/USDT", 1, 0),
                                   reading("SOL/USDT", 3, 2), reading("", 4, 0)};
  // The coin with an empty symbol has four LONG and none against, yet it is left out too: without
  // a symbol there is nothing to list.
  auto bullish = ranked(mixed, BriefSide::Long, 10);
  ASSERT_EQ(bullish.size(), 1u);
  EXPECT_EQ(bullish[0].symbol, "SOL/USDT");
  EXPECT_EQ(bullish[0].agree, 3);
  EXPECT_EQ(bullish[0].against, 2);
  // TIE has two SHORT, enough in number, but as many LONG against them, so the bearish side stays
  // empty.
  EXPECT_TRUE(ranked(mixed, BriefSide::Short, 10).empty());

  // "long" is no side, so two lower-case values and one LONG do not qualify.
  json lower = reading("LOW/USDT", 1, 0);
  // These two add to the one real LONG. If lower case counted, the coin would stand 3 to 0 and be
  // listed.
  lower["sides"]["market_pulse"] = "long";
  lower["sides"]["trend_tracker"] = "long";
  EXPECT_TRUE(ranked({lower}, BriefSide::Long, 10).empty());

  // Agree descending, then against ascending, then symbol; same symbols are not merged.
  const std::vector<json> order = {reading("ETH/USDT", 3, 0), reading("BTC/USDT", 3, 0),
                                   reading("ADA/USDT", 3, 1), reading("XRP/USDT", 5, 0),
                                   reading("BTC/USDT", 3, 0)};
  // XRP leads with 5. BTC, BTC and ETH tie at 3 to 0 and go by symbol. ADA comes last for its one
  // against, although its symbol sorts first.
  EXPECT_EQ(symbols(ranked(order, BriefSide::Long, 10)),
            (std::vector<std::string>{"XRP/USDT", "BTC/USDT", "BTC/USDT", "ETH/USDT", "ADA/USDT"}));

  // Seven qualifying coins: a limit of 3 keeps three, the default keeps all seven.
  std::vector<json> seven;
  // Two SHORT and none against is the least that qualifies, so all seven are listed until the
  // limit cuts them.
  for (int i = 0; i < 7; ++i) seven.push_back(reading("C" + std::to_string(i) + "/USDT", 0, 2));
  EXPECT_EQ(ranked(seven, BriefSide::Short, 3).size(), 3u);
  EXPECT_EQ(ranked(seven, BriefSide::Short, 10).size(), 7u);
}

TEST(BriefReadings, SourceLabels) {
  EXPECT_EQ(confirmation::briefSourceLabel(texts::Language::English, "price_oi"), "Price / OI");
  EXPECT_EQ(confirmation::briefSourceShortLabel(texts::Language::Malay, "scanner_breakout"),
            "Tembus");
  // An unknown key is shown as it is, so a new card from the service still gets a label.
  EXPECT_EQ(confirmation::briefSourceLabel(texts::Language::SimplifiedChinese, "what_card"),
            "what_card");
}

TEST(BriefBreadth, LeanAndSentence) {
  using dashboard::BriefLean;
  using texts::Language;
  // Lean and sentence are decided apart. In the 2, 1, 7 row the sentence says more bullish than
  // bearish, because 2 is above 1, while the lean is MostlyNeutral for the seven neutral coins. In
  // the bearish row the sentence puts the bearish count first.
  const struct {
    int b, s, n;
    BriefLean lean;
    const char* sentence;
  } cases[] = {
      {6, 2, 2, BriefLean::MostlyBullish,
       "More coins are bullish than bearish on 1h: 6 bullish, 2 bearish, 2 neutral."},
      {4, 3, 3, BriefLean::LeaningBullish,
       "More coins are bullish than bearish on 1h: 4 bullish, 3 bearish, 3 neutral."},
      {3, 3, 4, BriefLean::Mixed,
       "Bullish and bearish coins are about even on 1h: 3 bullish, 3 bearish, 4 neutral."},
      {2, 1, 7, BriefLean::MostlyNeutral,  // |2 − 1| · 10 is not below 10
       "More coins are bullish than bearish on 1h: 2 bullish, 1 bearish, 7 neutral."},
      {2, 6, 2, BriefLean::MostlyBearish,
       "More coins are bearish than bullish on 1h: 6 bearish, 2 bullish, 2 neutral."},
      {0, 0, 0, BriefLean::None, "No 1h readings for your coins yet."},
  };
  for (const auto& c : cases) {
    const dashboard::MarketBreadth breadth{c.b, c.s, c.n};
    SCOPED_TRACE(c.sentence);
    EXPECT_EQ(dashboard::classifyBriefLean(breadth), c.lean);
    EXPECT_EQ(confirmation::briefSentencePlainText(Language::English, breadth, "1h"), c.sentence);
    // Holds both ways: None has no lean text, and every other lean in the table has one.
    EXPECT_EQ(confirmation::briefLeanText(c.lean) == nullptr, c.lean == BriefLean::None);

    // Every language keeps the counts in the English order, each a span of its own.
    std::vector<std::string> englishCounts;
    for (const auto language : texts::kLanguages) {
      std::vector<std::string> counts;
      std::vector<confirmation::BriefCount> kinds;
      for (const auto& span : confirmation::buildBriefSentenceSpans(language, breadth, "1h")) {
        // A brace left in a span would mean a placeholder that was not filled in.
        EXPECT_EQ(span.text.find('{'), std::string::npos) << span.text;
        // The comma keeps both pushes under the one `if`, so counts[i] and kinds[i] belong to the
        // same span.
        if (span.count) counts.push_back(span.text), kinds.push_back(*span.count);
      }
      // English has to come first in kLanguages. A language visited before it would be compared
      // with a list that is still empty.
      if (language == Language::English) englishCounts = counts;
      EXPECT_EQ(counts, englishCounts) << texts::languageTag(language);
      EXPECT_EQ(counts.size(), c.lean == BriefLean::None ? 0u : 3u);
      for (std::size_t i = 0; i < kinds.size(); ++i) {
        // The number is looked up by the span's kind and not by its place, as the order changes
        // with the sentence. For 2, 6, 2 the spans run 6, 2, 2, and the first must be the bearish
        // count.
        const int value = kinds[i] == confirmation::BriefCount::Bullish   ? c.b
                          : kinds[i] == confirmation::BriefCount::Bearish ? c.s
                                                                          : c.n;
        EXPECT_EQ(counts[i], std::to_string(value));
      }
    }
  }
  EXPECT_EQ(confirmation::briefLeanTone(BriefLean::LeaningBearish), confirmation::BriefTone::Down);
  EXPECT_EQ(confirmation::briefLeanTone(BriefLean::MostlyNeutral), confirmation::BriefTone::Muted);
}

TEST(BriefTexts, EveryRowHasItsFourFormsAndTheSamePlaceholders) {
  for (const auto* row : confirmation::brief_texts::kBriefTexts) {
    // The English form sets the placeholders for the row. A translation that lacked one would drop
    // its value, and one with an extra name would have nothing to fill it.
    const auto names = texts::placeholderNames(row->en);
    for (const auto language : texts::kLanguages) {
      EXPECT_FALSE(row->form(language).empty()) << row->key;
      // English alone writes "1" for the one-alert form.
      if (row != &confirmation::brief_texts::kAlertsOne) {
        EXPECT_EQ(texts::placeholderNames(row->form(language)), names) << row->key;
      }
    }
  }
}

}  // namespace
