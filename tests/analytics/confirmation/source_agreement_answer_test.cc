// The Source Agreement answer as the card reads it, its bounds, the coin cards' plans, the
// filter block's choices and the shared window labels.

#include "analytics/confirmation/source_agreement/source_agreement_answer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/confirmation/source_agreement/source_agreement_texts.h"
#include "analytics/confirmation/source_agreement/source_agreement_words.h"
#include "common/selector_options.h"

namespace {

using nlohmann::json;
using namespace confirmation;
using texts::Language;

// The order matters: this is the column list the reader falls back to when the answer has no
// "sources", and a card's cells follow it index by index.
const std::vector<std::string> kFour = {"trend_states", "scanner_signals", "macd_states",
                                        "reversal_states"};

// One answer mixes readable and odd values. The text "3" is read as 3, the fraction 1.9 is cut to
// 1, and the items 7 and "x" are dropped while the objects around them are kept.
TEST(SourceAgreementAnswer, DefaultsAndLenientReading) {
  const auto answer = readSourceAgreementAnswer(
      json{{"data", json::array({{{"symbol", "BTCUSDT"}, {"agree", "3"}, {"disagree", 1.9}},
                                 7,
                                 "x",
                                 {{"sources", {{"trend_states", "LONG"}}}}})},
           {"conflicts", "4"},
           {"aligned", 2},
           {"last_updated", 1700000000}});
  EXPECT_EQ(answer.sources, kFour);
  // This is an ASSERT because the lines below index rows[1].
  ASSERT_EQ(answer.rows.size(), 2u) << "items that are no objects are skipped";
  // The first row carries no consensus, so it gets the same "NO_DATA" word as a missing reading.
  EXPECT_EQ(answer.rows[0].consensus, "NO_DATA");
  EXPECT_EQ(answer.rows[0].agree, 3);
  EXPECT_EQ(answer.rows[0].disagree, 1);
  EXPECT_EQ(answer.rows[1].symbol, "");
  EXPECT_EQ(answer.rows[1].readingOf("trend_states"), "LONG");
  // The second row names only trend_states; asking for a source it does not name gives "NO_DATA"
  // and is no error.
  EXPECT_EQ(answer.rows[1].readingOf("macd_states"), "NO_DATA");
  EXPECT_EQ(answer.conflicts, 4);
  EXPECT_EQ(answer.aligned, 2);
  // "quiet" is not in the answer at all, so its count stays 0.
  EXPECT_EQ(answer.quiet, 0);
  EXPECT_EQ(answer.windowChoices, (std::vector<int>{1, 6, 24}));
  EXPECT_EQ(answer.sortChoices, (std::vector<std::string>{"conflicts", "agreement", "symbol"}));
  // The time is kept as text, so a number from the server turns into its digits.
  EXPECT_EQ(answer.lastUpdated, "1700000000");
}

// Each list is made longer than its bound. The reader must cut it to exactly the bound instead of
// refusing the whole answer.
TEST(SourceAgreementAnswer, EverythingFromTheServerIsBounded) {
  json rows = json::array();
  for (int i = 0; i < 2100; ++i) rows.push_back({{"symbol", "C" + std::to_string(i)}});
  json sources = json::array();
  for (int i = 0; i < 20; ++i) sources.push_back("s" + std::to_string(i));
  json windows = json::array();
  // The hours 1 to 30 are all in range and all different, so neither the range check nor the
  // removal of duplicates shortens the list; only the bound can.
  for (int i = 1; i <= 30; ++i) windows.push_back(i);
  json sorts = json::array();
  for (int i = 0; i < 30; ++i) sorts.push_back("sort" + std::to_string(i));
  const auto answer = readSourceAgreementAnswer(json{
      {"data", rows}, {"sources", sources}, {"window_choices", windows}, {"sort_choices", sorts}});
  EXPECT_EQ(answer.rows.size(), kMaxSourceRows);
  EXPECT_EQ(answer.sources.size(), kMaxSourceColumns);
  EXPECT_EQ(answer.windowChoices.size(), kMaxSourceChoices);
  EXPECT_EQ(answer.sortChoices.size(), kMaxSourceChoices);
}

TEST(SourceAgreementAnswer, WindowsAreWholeHoursFromOneToAYear) {
  // A window counts only as a whole number from 1 to 8760 (365 days of 24 hours), given as a
  // number or as digits in text. 6.0 is whole and passes, while 1.5 is refused instead of rounded.
  // true is not taken for 1, and 1e300, far beyond an int, gives no value.
  const std::pair<json, std::optional<int>> cases[] = {{1, 1},
                                                       {"12", 12},
                                                       {8760, 8760},
                                                       {8761, std::nullopt},
                                                       {0, std::nullopt},
                                                       {-6, std::nullopt},
                                                       {1.5, std::nullopt},
                                                       {6.0, 6},
                                                       {"1.5", std::nullopt},
                                                       {"six", std::nullopt},
                                                       {1e300, std::nullopt},
                                                       {nullptr, std::nullopt},
                                                       {true, std::nullopt}};
  for (const auto& [value, hours] : cases) EXPECT_EQ(sourceWindowHours(value), hours) << value;
  // Of the six items 0 and 1.5 are refused, the second 4 is a duplicate and "12" becomes a number,
  // which leaves 4, 12 and 72.
  const auto answer =
      readSourceAgreementAnswer(json{{"window_choices", json::array({4, 0, 4, 1.5, "12", 72})}});
  EXPECT_EQ(answer.windowChoices, (std::vector<int>{4, 12, 72})) << "once each, in order";
  // When no item survives, the default windows come back, so the control is not left without
  // choices.
  EXPECT_EQ(readSourceAgreementAnswer(json{{"window_choices", json::array({0})}}).windowChoices,
            (std::vector<int>{1, 6, 24}));
}

TEST(SourceAgreementAnswer, CoinCardsAsPlanned) {
  // Only three of the four default sources are named, so the fourth cell, reversal_states, has to
  // show "No data".
  const json longRow = {
      {"symbol", "BTCUSDT"},
      {"consensus", "LONG"},
      {"agree", 1},
      {"disagree", 1},
      {"sources",
       {{"trend_states", "LONG"}, {"scanner_signals", "SHORT"}, {"macd_states", "NEUTRAL"}}}};
  // The same row with another consensus. The "1 against" note stays because it comes from the
  // disagree count, but no cell gets a warning border, as a neutral consensus has no side a
  // reading could oppose.
  auto neutralRow = longRow;
  neutralRow["consensus"] = "NEUTRAL";
  // With a split the line counts the readings by side, two LONG and one SHORT. The disagree count
  // of 3 is given to show that it makes no note here.
  const json splitRow = {
      {"symbol", "ETHUSDT"},
      {"consensus", "SPLIT"},
      {"disagree", 3},
      {"sources",
       {{"trend_states", "LONG"}, {"scanner_signals", "LONG"}, {"macd_states", "SHORT"}}}};
  // A row without a symbol still gets its label and tone from the consensus, but there is no coin
  // to open, so the card must not be tappable.
  const json emptyRow = {{"consensus", "SHORT"}};
  struct Case {
    const char* name;
    json row;
    std::string consensus;
    SourceTone tone;
    std::string line;
    // No value means that the card has no note at all, which is different from an empty text.
    std::optional<std::string> against;
    // One entry per source column, in the order of answer.sources; the same holds for readings.
    std::vector<bool> warningBorders;
    std::vector<std::string> readings;
    bool tappable;
  };
  const Case cases[] = {
      {"long",
       longRow,
       "Bullish",
       SourceTone::Up,
       "1 of 4 agree",
       "1 against",
       {false, true, false, false},
       {"Bullish", "Bearish", "Neutral", "No data"},
       true},
      {"neutral",
       neutralRow,
       "Neutral",
       SourceTone::Muted,
       "1 of 4 agree",
       "1 against",
       {false, false, false, false},
       {"Bullish", "Bearish", "Neutral", "No data"},
       true},
      {"split",
       splitRow,
       "Split",
       SourceTone::Warning,
       "2 bullish · 1 bearish",
       std::nullopt,
       {false, false, false, false},
       {"Bullish", "Bullish", "Bearish", "No data"},
       true},
      {"no symbol",
       emptyRow,
       "Bearish",
       SourceTone::Down,
       "0 of 4 agree",
       std::nullopt,
       {false, false, false, false},
       {"No data", "No data", "No data", "No data"},
       false},
  };
  for (const auto& c : cases) {
    // Each row goes through the reader first, so the plan is built from what the card would hold.
    // With no "sources" list in the answer, the four default columns apply, hence four cells.
    const auto answer = readSourceAgreementAnswer(json{{"data", json::array({c.row})}});
    const auto plan = sourceCoinCardPlan(answer.rows[0], answer.sources, Language::English);
    EXPECT_EQ(plan.consensusLabel, c.consensus) << c.name;
    EXPECT_EQ(plan.consensusTone, c.tone) << c.name;
    EXPECT_EQ(plan.agreementLine, c.line) << c.name;
    EXPECT_EQ(plan.againstNote, c.against) << c.name;
    EXPECT_EQ(plan.tappable, c.tappable) << c.name;
    ASSERT_EQ(plan.cells.size(), 4u) << c.name;
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(plan.cells[i].against, c.warningBorders[i]) << c.name << " " << i;
      EXPECT_EQ(plan.cells[i].readingLabel, c.readings[i]) << c.name << " " << i;
      // The fill depends on whether there is a reading, not on its side: 0.05 without data, 0.12
      // for bullish, bearish and neutral alike.
      EXPECT_DOUBLE_EQ(plan.cells[i].fillOpacity, c.readings[i] == "No data" ? 0.05 : 0.12)
          << c.name << " " << i;
    }
  }
  const auto answer = readSourceAgreementAnswer(json{{"data", json::array({longRow})}});
  const auto plan = sourceCoinCardPlan(answer.rows[0], answer.sources, Language::English);
  EXPECT_EQ(plan.cells[1].tooltip, "Scanner: Bearish");
  EXPECT_EQ(plan.cells[3].tone, SourceTone::Outline);
  // The Chinese text puts the total before the count, so the two numbers must be filled in by
  // meaning and not by their English order.
  EXPECT_EQ(
      sourceCoinCardPlan(answer.rows[0], answer.sources, Language::SimplifiedChinese).agreementLine,
      "4 项中 1 项一致");
  EXPECT_EQ(sourceCoinCardPlan(answer.rows[0], answer.sources, Language::Malay).againstNote,
            "1 bertentangan");
}

TEST(SourceAgreementAnswer, TheFilterBlocksChoices) {
  // "ethusdt" and "ETH" are two spellings of one coin, and the last row has no symbol.
  const auto answer =
      readSourceAgreementAnswer(json{{"data", json::array({{{"symbol", "ethusdt"}},
                                                           {{"symbol", "BTC/USDT"}},
                                                           {{"symbol", "ETH"}},
                                                           {{"symbol", ""}}})},
                                     {"window_choices", json::array({4, 12, 72})},
                                     {"sort_choices", json::array({"agreement", "symbol"})}});
  // The choices are normalised, listed once and sorted: BTC/USDT comes first although the answer
  // starts with ethusdt. The empty symbol adds no choice.
  EXPECT_EQ(sourceCoinChoices(&answer, "ALL"), (std::vector<std::string>{"BTC/USDT", "ETH/USDT"}));
  // A selected coin that the answer lacks is added, so the current selection can still be shown in
  // the list.
  EXPECT_EQ(sourceCoinChoices(&answer, "SOL/USDT"),
            (std::vector<std::string>{"BTC/USDT", "ETH/USDT", "SOL/USDT"}));
  // The filter compares normalised coins, so both spellings of ETH match; "ALL" keeps even the row
  // without a symbol.
  EXPECT_EQ(shownSourceRows(answer, "ETH/USDT").size(), 2u);
  EXPECT_EQ(shownSourceRows(answer, "ALL").size(), 4u);

  // A stored window of 6 the answer does not offer: the control marks the first choice, the
  // summary keeps 6h and the compact selector offers the answer's windows.
  const auto windows = sourceWindowChoices(&answer);
  EXPECT_EQ(markedWindowChoice(windows, 6), 4);
  EXPECT_EQ(markedWindowChoice(windows, 12), 12);
  EXPECT_EQ(sourceFilterSummary("ALL", "conflicts", 6, Language::English),
            "All · Conflicts first · 6h");
  EXPECT_EQ(sourceFilterSummary("ETH/USDT", "agreement", 6, Language::TraditionalChinese),
            "ETH/USDT · 一致性最佳 · 6h");
  std::vector<std::string> labels;
  for (const auto& choice : common::windowChoiceLabel(windows)) labels.push_back(choice.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"4h", "12h", "3d"}));
  // "conflicts" is not among the two sorts offered here, so the first one offered is shown.
  EXPECT_EQ(shownSortChoice(sourceSortChoices(&answer), "conflicts"), "agreement");
  // A null answer is allowed and gives the default windows.
  EXPECT_EQ(sourceWindowChoices(nullptr), (std::vector<int>{1, 6, 24}));
}

TEST(SourceAgreementWords, LabelsInFourLanguages) {
  // Days are used from 48 hours on, and only for whole days. 24 stays "24h", 47 stays "47h", 48
  // becomes "2d", and 180, which is seven and a half days, stays in hours.
  const std::pair<std::vector<int>, std::vector<std::string>> windows[] = {
      {{1, 24, 36, 47, 48, 72, 168, 180}, {"1h", "24h", "36h", "47h", "2d", "3d", "7d", "180h"}}};
  for (const auto& [hours, expected] : windows) {
    std::vector<std::string> labels, values;
    for (const auto& choice : common::windowChoiceLabel(hours)) labels.push_back(choice.label);
    EXPECT_EQ(labels, expected);
  }
  // Only the label turns to days; the value behind the choice stays the number of hours.
  EXPECT_EQ(common::windowChoiceLabel(std::vector<int>{48})[0].value, "48");

  EXPECT_EQ(sourceLabel("macd_states", Language::SimplifiedChinese), "MACD 已确认");
  // An unknown source shows its raw key, while an unknown sort, on the next line, takes the label
  // of "conflicts first".
  EXPECT_EQ(sourceLabel("funding_states", Language::Malay), "funding_states");
  EXPECT_EQ(sourceSortLabel("anything", Language::Malay), "Percanggahan dahulu");
  EXPECT_EQ(sourceReadingLabel("long", Language::English), "No data") << "exact words only";
  EXPECT_EQ(sourceReadingLabel("SHORT", Language::TraditionalChinese), "看跌");
  // A text added to the table without one of its four languages fails here, with its key in the
  // message.
  for (const auto* row : source_texts::kAllTexts)
    EXPECT_FALSE(row->en.empty() || row->ms.empty() || row->zhHans.empty() || row->zhHant.empty())
        << row->key;

  const common::ColorSet green;
  EXPECT_EQ(sourceToneColour(SourceTone::Up, green), 0xFF4CAF50u);
  EXPECT_EQ(sourceToneColour(SourceTone::Down, green), 0xFFFF5252u);
  // With red as the rising colour, Up takes the colour that Down has in the default set.
  const common::ColorSet red{common::RisingColor::Red, nullptr};
  EXPECT_EQ(sourceToneColour(SourceTone::Up, red), 0xFFFF5252u);
}

}  // namespace
