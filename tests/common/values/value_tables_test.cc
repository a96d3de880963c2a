// The label tables are complete in four languages: no empty form, the same placeholders in
// every form, codes once per table, real Traditional Chinese where the script differs, joined
// labels equal to their words, and the column labels' Malay time suffixes.

// A GCC 12 false positive inside <regex> under the sanitizers: -Wmaybe-uninitialized on the
// automaton's temporary states.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include <gtest/gtest.h>
#include <unicode/translit.h>

#include <memory>
#include <regex>
#include <set>
#include <string>

#include "common/texts/placeholder_format.h"
#include "common/values/column_label_table.h"
#include "common/values/indicator_tag_table.h"
#include "common/values/value_words.h"
#include "common/values/words/reason_sentence_tables.h"
#include "common/values/words/state_word_tables.h"
#include "common/values/words/status_word_table.h"

namespace values {
namespace {

using texts::Language;
using texts::TextRow;

// Pairs a label table with a name for failure messages. The span does not own the rows, and it
// lets tables of different lengths stand in one array.
struct Table {
  std::string_view name;
  std::span<const TextRow> rows;
};

// The completeness and Traditional Chinese tests walk this list, so a new label table is covered
// by them once it is added here. The tests of joined labels and column labels name their tables
// directly.
const Table kTables[] = {
    {"words", kValueWords},
    {"expansion", kExpansionLabels},
    {"breakout reasons", kBreakoutReasonLabels},
    {"entry types", kEntryTypeLabels},
    {"market regimes", kMarketRegimeLabels},
    {"directions", kDirectionLabels},
    {"evidence sources", kEvidenceSourceLabels},
    {"risk contexts", kRiskContextLabels},
    {"td contexts", kTdContextLabels},
    {"trend statuses", kTrendStatusLabels},
    {"trend words", kTrendWordLabels},
    {"intraday trends", kIntradayTrendLabels},
    {"macd setups", kMacdSetupLabels},
    {"macd sources", kMacdSourceLabels},
    {"macd actions", kMacdActionLabels},
    {"macd stages", kMacdStageLabels},
    {"macd state words", kMacdStateWordLabels},
    {"factors", kFactorLabels},
    {"collapse statuses", kCollapseStatusLabels},
    {"exit reasons", kExitReasonLabels},
    {"signal words", kSignalWordLabels},
    {"lifecycle words", kTrendLifecycleLabels},
    {"macd presets", kMacdPresetLabels},
    {"macd roles", kMacdRoleLabels},
    {"trend reasons", kTrendReasonSentences},
    {"macd reasons", kMacdReasonSentences},
    {"status words", kStatusWordLabels},
    {"indicator tags", kIndicatorTagLabels},
    {"column labels", kColumnLabels},
};

// Converts UTF-8 text by way of ICU's UTF-16 string, which the transliterator changes in place.
std::string toTraditional(std::string_view simplified) {
  // A function-local static is built on the first call and then reused, so the converter is not
  // created again for each of the many rows.
  static const std::unique_ptr<icu::Transliterator> convert = [] {
    // ICU functions do nothing when the status they receive already holds an error, so it must
    // start as U_ZERO_ERROR.
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> made(
        icu::Transliterator::createInstance("Hans-Hant", UTRANS_FORWARD, status));
    EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    return made;
  }();
  // The size is passed along because a string_view need not end in a null character.
  auto text = icu::UnicodeString::fromUTF8(icu::StringPiece(simplified.data(), simplified.size()));
  convert->transliterate(text);
  std::string out;
  text.toUTF8String(out);
  return out;
}

TEST(ValueTables, EveryRowIsCompleteInFourLanguages) {
  for (const auto& table : kTables) {
    // A fresh set for each table: the same code may stand in several tables, as NEUTRAL does in
    // the trend words and the MACD state words.
    std::set<std::string_view> codes;
    for (const auto& row : table.rows) {
      SCOPED_TRACE(std::string(table.name) + " / " + std::string(row.key));
      EXPECT_TRUE(codes.insert(row.key).second) << "code twice in one table";
      // The English form sets the placeholders that the other forms must repeat. A translation
      // that drops or renames one would lose the value meant for it.
      const auto names = texts::placeholderNames(row.en);
      for (auto language : texts::kLanguages) {
        EXPECT_FALSE(row.form(language).empty()) << texts::languageTag(language);
        EXPECT_EQ(texts::placeholderNames(row.form(language)), names);
      }
      // The flag states that both Chinese forms are one text, so a row that carries it must not
      // have two different ones.
      if (row.sharedChinese) {
        EXPECT_EQ(row.zhHans, row.zhHant);
      }
    }
  }
}

// A Traditional form copied from the Simplified one shows wherever the scripts differ.
TEST(ValueTables, TraditionalChineseIsNotACopyOfSimplified) {
  // 看跌交叉 is written alike in both scripts; the converter takes 跌交 for the word 跌跤.
  const std::set<std::string_view> alike = {"EMA_BEAR_CROSS", "EMA_BEARISH_CROSS",
                                            "MACD_BEAR_CROSS", "MACD_BEARISH_CROSS"};
  // Counts the rows really compared, since the loop below may skip any row.
  std::size_t checked = 0;
  for (const auto& table : kTables) {
    for (const auto& row : table.rows) {
      // A row that the converter leaves unchanged cannot show a copy, so it is skipped. A row with
      // sharedChinese set is not exempt: its text must convert to itself or its key must stand in
      // the set above.
      if (toTraditional(row.zhHans) == row.zhHans || alike.contains(row.key)) continue;
      ++checked;
      // The Traditional form is held against the Simplified one, not against the converter's
      // output, so a different but proper wording passes. For example, 已过期 converts to 已過期, and a
      // row that has 已过期 in both forms fails.
      EXPECT_NE(row.zhHant, row.zhHans) << table.name << " / " << row.key;
    }
  }
  // If the converter returned its input unchanged, every row would be skipped and the test would
  // pass without a comparison. This lower bound prevents that.
  EXPECT_GT(checked, 300u);
}

// Labels joined from shared words are written out in the tables; they must stay equal.
TEST(ValueTables, JoinedLabelsEqualTheirWords) {
  // Describes a label as first word, joiner and optional second word, built anew in each language.
  struct Joined {
    std::span<const TextRow> table;
    std::string_view code;
    WordId first;
    // Holds the separator and may also carry fixed text: " · TD9" ends a label that has no second
    // word.
    std::string_view joiner;
    std::optional<WordId> second;
  };
  // Worked case in Malay: REVERSAL_STRONG_BUY is "Pembalikan", then ": ", then "Beli Kukuh", which
  // must equal the "Pembalikan: Beli Kukuh" written in the table. Whoever rewords a shared word
  // must change these labels too.
  const Joined joined[] = {
      {kTrendWordLabels, "BULLISH_DIVERGENCE", "bullish", " · ", WordId("divergence")},
      {kTrendWordLabels, "BEARISH_DIVERGENCE", "bearish", " · ", WordId("divergence")},
      {kTrendWordLabels, "UP", "up", "", std::nullopt},
      {kTrendWordLabels, "NEUTRAL", "neutral", "", std::nullopt},
      {kSignalWordLabels, "REVERSAL_BUY", "reversal", ": ", WordId("buy")},
      {kSignalWordLabels, "REVERSAL_SELL", "reversal", ": ", WordId("sell")},
      {kSignalWordLabels, "REVERSAL_STRONG_BUY", "reversal", ": ", WordId("strongBuy")},
      {kSignalWordLabels, "REVERSAL_STRONG_SELL", "reversal", ": ", WordId("strongSell")},
      {kSignalWordLabels, "STRONG_BUY_TD9", "strongBuy", " · TD9", std::nullopt},
      {kSignalWordLabels, "STRONG_BUY_TD13", "strongBuy", " · TD13", std::nullopt},
      {kSignalWordLabels, "STRONG_SELL_TD9", "strongSell", " · TD9", std::nullopt},
      {kSignalWordLabels, "STRONG_SELL_TD13", "strongSell", " · TD13", std::nullopt},
      {kSignalWordLabels, "BUY_DIVERGENCE", "buy", " · ", WordId("divergence")},
      {kSignalWordLabels, "SELL_DIVERGENCE", "sell", " · ", WordId("divergence")},
      {kSignalWordLabels, "LONG", "long", "", std::nullopt},
      {kSignalWordLabels, "NONE", "none", "", std::nullopt},
      {kEntryTypeLabels, "DIVERGENCE", "divergence", "", std::nullopt},
      {kEntryTypeLabels, "REVERSAL", "reversal", "", std::nullopt},
      {kDirectionLabels, "SHORT", "short", "", std::nullopt},
      {kTdContextLabels, "NONE", "none", "", std::nullopt},
      {kMacdActionLabels, "NONE", "none", "", std::nullopt},
      {kMacdStateWordLabels, "NEUTRAL", "neutral", "", std::nullopt},
      {kIntradayTrendLabels, "NEUTRAL", "neutral", "", std::nullopt},
      {kMacdSetupLabels, "NULL", "notSet", "", std::nullopt},
      {kTrendStatusLabels, "WAIT", "wait", "", std::nullopt},
  };
  for (const auto& j : joined) {
    const auto row = std::find_if(j.table.begin(), j.table.end(),
                                  [&](const TextRow& r) { return r.key == j.code; });
    // ASSERT ends the test here, because the row is dereferenced below and end() must not be.
    ASSERT_NE(row, j.table.end()) << j.code;
    for (auto language : texts::kLanguages) {
      std::string expected(j.first.form(language));
      expected += j.joiner;
      if (j.second) expected += j.second->form(language);
      EXPECT_EQ(row->form(language), expected) << j.code << " " << texts::languageTag(language);
    }
  }
  // The KDJ and BBI labels keep their Latin prefix before the direction word.
  for (const auto& row : kIndicatorTagLabels) {
    if (!row.key.starts_with("KDJ_") && !row.key.starts_with("BBI_")) continue;
    const auto prefix = row.key.substr(0, 4);
    for (auto language : texts::kLanguages) {
      const auto form = row.form(language);
      // Compares three characters, not four: the key has an underscore after the prefix where the
      // label has a blank.
      EXPECT_EQ(form.substr(0, 3), prefix.substr(0, 3)) << row.key;
      // Skips the prefix and its blank, so "KDJ Neutral" leaves "Neutral". A form shorter than
      // four bytes would make substr throw.
      const auto word = form.substr(4);
      EXPECT_TRUE(word == WordId("bullish").form(language) ||
                  word == WordId("bearish").form(language) ||
                  word == WordId("neutral").form(language))
          << row.key;
    }
  }
}

TEST(ValueTables, ColumnLabelsHoldTheirKeysAndMalayTimeSuffixes) {
  // An exact count, so adding or removing a column label means changing this number as well.
  EXPECT_EQ(std::size(kColumnLabels), 256u);
  const std::regex snakeCase("[a-z][a-z0-9_]*");
  // The unit must be a capital and stand in brackets right after the digits: "(4H)" matches and
  // captures 4.
  const std::regex hours(R"(\((\d+)H\))"), days(R"(\((\d+)D\))");
  for (const auto& row : kColumnLabels) {
    EXPECT_TRUE(std::regex_match(std::string(row.key), snakeCase)) << row.key;
    // Malay writes J (jam) for hours and H (hari) for days; minutes keep M.
    const std::string en(row.en), ms(row.ms);
    // Rebuilds the bracketed suffix from the captured digits with another unit: 4 and J give
    // "(4J)".
    const auto suffix = [](const std::smatch& m, char unit) {
      return std::string(1, '(').append(m[1].str()).append(1, unit).append(1, ')');
    };
    std::smatch m;
    // The match refers into en, so en must stay alive and unchanged while m is read. The search
    // stops at the first suffix in the label.
    if (std::regex_search(en, m, hours)) {
      EXPECT_NE(ms.find(suffix(m, 'J')), std::string::npos) << row.key;
    }
    // The same letter changes its meaning between the languages: an English "(1D)" must appear as
    // "(1H)" in Malay, which in English would be one hour.
    if (std::regex_search(en, m, days)) {
      EXPECT_NE(ms.find(suffix(m, 'H')), std::string::npos) << row.key;
    }
  }
}

}  // namespace
}  // namespace values
