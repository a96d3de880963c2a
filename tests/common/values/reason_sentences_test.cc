// The server's English reason sentences re-assembled in the user's language around the parts
// they carry, or refused whole.

#include <gtest/gtest.h>

#include <chrono>
#include <span>
#include <string>

#include "common/values/words/reason_sentences.h"

namespace values {
namespace {

using L = texts::Language;

const texts::AppLocalizations& in(L language) { return texts::localizationsFor(language); }

using Translate = std::optional<std::string> (*)(const texts::AppLocalizations&, std::string_view);

// One sentence given to one translator in one language. An empty expectation means the sentence
// must be refused, not returned half translated or unchanged.
struct SentenceCase {
  const char* name;
  Translate translate;
  L language;
  std::string_view sentence;
  std::optional<std::string_view> expected;
};

void check(std::span<const SentenceCase> cases) {
  for (const auto& c : cases) {
    const auto got = c.translate(in(c.language), c.sentence);
    if (c.expected) {
      // Fatal, because the next line dereferences the result. It leaves only this helper, so the
      // remaining rows of the table are not checked after such a failure.
      ASSERT_TRUE(got.has_value()) << c.name;
      EXPECT_EQ(*got, *c.expected) << c.name;
    } else {
      // The streamed text is evaluated only when the check fails, that is when there is a value,
      // so an empty result is never dereferenced.
      EXPECT_FALSE(got.has_value()) << c.name << ": " << *got;
    }
  }
}

// Two kinds of sentence: fixed ones looked up whole, ignoring case but not the number of blanks,
// and the history list, which is taken apart item by item.
TEST(ReasonSentences, TrendReasons) {
  // In the history list the timeframe and the counts are carried over as they came, and only the
  // words around them are replaced. So "4H CANDLES 1/2" gives "4H candles 1/2", with the timeframe
  // still in upper case. The fixed Malay row is different: there "4h" is part of the sentence and
  // becomes "4j".
  const SentenceCase cases[] = {
      {"fixed row, any case", translateTrendReason, L::SimplifiedChinese,
       "DAILY UPTREND with positive 4h adx/di", "日线上涨趋势，4h ADX/DI 为正"},
      {"fixed row, Malay", translateTrendReason, L::Malay, "Low 4h ADX or ATR",
       "ADX atau ATR 4j rendah"},
      {"two blanks are another sentence", translateTrendReason, L::English,
       "Daily uptrend  with positive 4h ADX/DI", std::nullopt},
      {"history list", translateTrendReason, L::SimplifiedChinese,
       "Insufficient pro-grade trend history: 4h candles 120/200, 1d candles 30/60",
       "专业级趋势历史不足：4h K线 120/200, 1d K线 30/60"},
      {"history list zh-Hant", translateTrendReason, L::TraditionalChinese,
       "Insufficient pro-grade trend history: 4h candles 120/200",
       "專業級趨勢歷史不足：4h K線 120/200"},
      {"one foreign item spoils all", translateTrendReason, L::SimplifiedChinese,
       "Insufficient pro-grade trend history: 4h candles 120/200, 1d candles 30/60, 1w weeks 3/5",
       std::nullopt},
      {"nothing after the colon", translateTrendReason, L::English,
       "Insufficient pro-grade trend history:", std::nullopt},
      {"upper case is recognised", translateTrendReason, L::English,
       "INSUFFICIENT PRO-GRADE TREND HISTORY: 4H CANDLES 1/2",
       "Insufficient pro-grade trend history: 4H candles 1/2"},
      {"Malay joiner", translateTrendReason, L::Malay,
       "Insufficient pro-grade trend history: 15m candles 5/100",
       "Sejarah trend gred profesional tidak mencukupi: 15m lilin 5/100"},
  };
  check(cases);
}

// Three shapes are covered: an alignment with a direction, whether preset or of a named profile,
// "No preset" and "No fast". Numbers are copied as text, so -0.1 is not reformatted.
TEST(ReasonSentences, MacdAlignments) {
  // Blanks after a semicolon may be missing in the input, but the output has one. The words before
  // the direction stay untranslated for a named profile, so "Fast 5m SHORT" becomes "Fast 5m 做空".
  // A direction other than long or short, or a number such as "1." with no digit after its point,
  // refuses the sentence.
  const SentenceCase cases[] = {
      {"preset, English", translateMacdAlignmentReason, L::English,
       "Preset MACD long; confirmations=3; bull=0.42 bear=-0.1",
       "Preset MACD Long; Confirmations=3; Bullish=0.42 Bearish=-0.1"},
      {"preset, Malay", translateMacdAlignmentReason, L::Malay,
       "Preset MACD long; confirmations=3; bull=0.42 bear=-0.1",
       "MACD Pratetap Beli; Pengesahan=3; Menaik=0.42 Menurun=-0.1"},
      {"lower-case short", translateMacdAlignmentReason, L::SimplifiedChinese,
       "Preset MACD short;confirmations=1;bull=2 bear=3",
       "预设 MACD 做空; 确认项=1; 看涨=2 看跌=3"},
      {"direction must be long or short", translateMacdAlignmentReason, L::English,
       "Preset MACD FLAT; confirmations=3; bull=0.42 bear=-0.1", std::nullopt},
      {"no preset", translateMacdAlignmentReason, L::SimplifiedChinese,
       "No preset MACD alignment: bull=0.5 bear=-0.25", "没有预设 MACD 对齐: 看涨=0.5 看跌=-0.25"},
      {"named profile keeps its words", translateMacdAlignmentReason, L::TraditionalChinese,
       "Fast 5m SHORT; confirmations=2; bull=-1.5 bear=2",
       "Fast 5m 做空; 確認項=2; 看漲=-1.5 看跌=2"},
      {"no fast", translateMacdAlignmentReason, L::Malay,
       "No fast MACD alignment: fast 15m=LONG; bull=1 bear=0",
       "Tiada penjajaran MACD pantas: fast 15m=Beli; Menaik=1 Menurun=0"},
      {"a number with a bare point", translateMacdAlignmentReason, L::English,
       "No preset MACD alignment: bull=1. bear=2", std::nullopt},
  };
  check(cases);
}

// These reasons are fixed sentences only. "NULL" is refused here, although translateMacdSetup
// gives that same text a label of its own.
TEST(ReasonSentences, MacdReasons) {
  const SentenceCase cases[] = {
      {"fixed row", translateMacdReason, L::TraditionalChinese, "no short-term MACD setup",
       "暫無短期 MACD 佈局"},
      {"any case", translateMacdReason, L::Malay,
       "PRICE CLOSED BELOW THE SHORT MA WHILE MACD WEAKENED",
       "Harga ditutup di bawah MA pendek sementara MACD melemah"},
      {"NULL is not a sentence", translateMacdReason, L::English, "NULL", std::nullopt},
  };
  check(cases);
}

// The comparison sign goes with the shape of the sentence: ">=" with the drop form and its
// optional tails, "<" with the recovery form, which may end in a holding clause.
TEST(ReasonSentences, CollapseReasons) {
  // Symbols, timeframes and numbers pass through unchanged, while runs of blanks shrink to one,
  // even in English. The tail "below activation threshold" follows the breadth after a blank, the
  // other tails after a semicolon. In Chinese the price of the holding clause stands in the middle
  // of the words, as in "回到 3000 上方", so the clause has to be filled in as a whole and cannot be a
  // translated prefix with the price behind it.
  const SentenceCase cases[] = {
      {"drop form with alert-only tail", translateCollapseReason, L::SimplifiedChinese,
       "BTCUSDT 1h drop=4.2%>=3.0%; fast breadth=31/40 (77.5%); alert-only fast watch",
       "BTCUSDT 1h 跌幅=4.2%>=3.0%; 快速广度=31/40 (77.5%); 仅提醒快速观察"},
      {"English repeats with single blanks", translateCollapseReason, L::English,
       "BTCUSDT   1h drop=4.2%>=3.0%;fast breadth=31/40   (77.5%);  alert-only fast watch",
       "BTCUSDT 1h drop=4.2%>=3.0%; fast breadth=31/40 (77.5%); alert-only fast watch"},
      {"below activation takes a blank", translateCollapseReason, L::Malay,
       "ETHUSDT 4h drop=2.5%>=3%; breadth=10/40 (25%) below activation threshold",
       "ETHUSDT 4h Penurunan=2.5%>=3%; Keluasan=10/40 (25%) di bawah ambang pengaktifan"},
      {"drop form without tail", translateCollapseReason, L::TraditionalChinese,
       "ETHUSDT 4h drop=-2.5%>=3%; breadth=10/40 (25%)",
       "ETHUSDT 4h 跌幅=-2.5%>=3%; 廣度=10/40 (25%)"},
      {"recovery form", translateCollapseReason, L::SimplifiedChinese,
       "BTCUSDT 15m drop=1.2%<3.0%; breadth=5/40 (12.5%); monitoring recovery",
       "BTCUSDT 15m 跌幅=1.2%<3.0%; 广度=5/40 (12.5%); 监测恢复中"},
      {"recovery form holding", translateCollapseReason, L::Malay,
       "BTCUSDT 15m drop=1.2%<3.0%; breadth=5/40 (12.5%); monitoring recovery; holding until "
       "BTCUSDT is back above 64250.5",
       "BTCUSDT 15m Penurunan=1.2%<3.0%; Keluasan=5/40 (12.5%); memantau pemulihan; ditahan "
       "sehingga BTCUSDT kembali melebihi 64250.5"},
      {"holding clause, Chinese", translateCollapseReason, L::TraditionalChinese,
       "BTCUSDT 15m drop=1.2%<3.0%; breadth=5/40 (12.5%); monitoring recovery; holding until "
       "ETHUSDT is back above 3000",
       "BTCUSDT 15m 跌幅=1.2%<3.0%; 廣度=5/40 (12.5%); 監測恢復中; 保持至 ETHUSDT 回到 3000 上方"},
      {"a percentage without its sign", translateCollapseReason, L::English,
       "BTCUSDT 1h drop=4.2>=3.0%; breadth=31/40 (77.5%)", std::nullopt},
  };
  check(cases);
}

// Each item is a timeframe, a direction and an optional check mark. Missing blanks around the
// comma and the mark are put in, so "1h Bearish,4h bearish✓" comes out evenly spaced. An item
// without a direction refuses the whole sentence.
TEST(ReasonSentences, HtfAlignments) {
  const SentenceCase cases[] = {
      {"zh-Hant", translateHtfAlignment, L::TraditionalChinese,
       "HTF alignment: 4h bullish ✓, 1d bullish ✓", "HTF 對齊: 4h 看漲 ✓, 1d 看漲 ✓"},
      {"English", translateHtfAlignment, L::English, "HTF alignment: 4h bullish ✓, 1d bullish ✓",
       "HTF Alignment: 4h Bullish ✓, 1d Bullish ✓"},
      {"no check mark, no blank", translateHtfAlignment, L::Malay,
       "htf ALIGNMENT: 1h Bearish,4h bearish✓", "Penjajaran HTF: 1h Menurun, 4h Menurun ✓"},
      {"an item without a direction", translateHtfAlignment, L::English,
       "HTF alignment: 4h bullish ✓, 1d ✓", std::nullopt},
  };
  check(cases);
}

// The two words are removed only together, ignoring case, along with the blanks behind them. If
// the first word differs, or if nothing would be left, the text comes back whole, so a caller
// never gets an empty remainder from "BTCUSDT 1h".
TEST(ReasonSentences, StripLeadingWords) {
  EXPECT_EQ(stripLeadingWords("btcusdt 1h   drop=4%", "BTCUSDT", "1h"), "drop=4%");
  EXPECT_EQ(stripLeadingWords("ETHUSDT 1h drop=4%", "BTCUSDT", "1h"), "ETHUSDT 1h drop=4%");
  EXPECT_EQ(stripLeadingWords("BTCUSDT 1h", "BTCUSDT", "1h"), "BTCUSDT 1h");
}

TEST(ReasonSentences, HostileTextEndsQuicklyWithoutALabel) {
  // Long runs that the lazy and optional groups could backtrack over.
  const std::string blanks =
      "BTCUSDT 1h drop=" + std::string(50000, '1') + "%" + std::string(50000, ' ') + "x";
  // 20,000 empty items stand before the one timeframe, and that one has no direction.
  const std::string items = "HTF alignment: " + std::string(20000, ',') + "4h";
  // The digits run to the end of the text and " bear=" never comes, so a matcher that gives digits
  // back one by one would try each shorter number in vain.
  const std::string numbers = "Preset MACD LONG; confirmations=1; bull=" + std::string(100000, '9');
  // Each text goes through all three translators, since a caller may hand any reason to any of
  // them.
  for (const auto* text : {&blanks, &items, &numbers}) {
    // A steady clock cannot jump when the system time is set. The limit below covers the three
    // calls together.
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_FALSE(translateCollapseReason(in(L::English), *text));
    EXPECT_FALSE(translateHtfAlignment(in(L::English), *text));
    EXPECT_FALSE(translateMacdAlignmentReason(in(L::English), *text));
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(5));
  }
}

}  // namespace
}  // namespace values
