// Market Pulse's summary rows: which side a symbol is listed on, the ranking, the top limit
// and the row texts.

#include "analytics/confirmation/pulse/pulse_summary_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nlohmann::json;
using namespace confirmation;
using ::texts::Language;

// A reading of two configured profiles: `bull` and `bear` of them on each side.
json reading(const std::string& symbol, const std::string& timeframe, int bull, int bear,
             const std::string& alignment = "NEUTRAL", json extra = json::object()) {
  // Defaults to a COMPLETE status and a NEUTRAL alignment, so a test has to ask for scanner
  // agreement explicitly.
  json r = {{"symbol", symbol},         {"timeframe", timeframe},      {"bullish_profiles", bull},
            {"bearish_profiles", bear}, {"source_status", "COMPLETE"}, {"alignment", alignment}};
  // Applied last so that extra members can override the defaults, as the STALE reading further
  // down does.
  r.update(extra);
  return r;
}

json answerOf(std::vector<json> readings, json extra = json::object()) {
  // Two configured profiles mean that a side needs a count of 2 to be uniform. Extra members are
  // merged afterwards and may replace this list.
  json a = {{"macd_profiles", {"fast", "slow"}}, {"combined_heatmap", readings}};
  a.update(extra);
  return a;
}

// Keeps the order of the summaries, so comparisons also cover the ranking.
std::vector<std::string> symbols(const json& answer, PulseSide side) {
  std::vector<std::string> out;
  for (const auto& s : pulseSymbolSummaries(&answer, side)) out.push_back(s.symbol);
  return out;
}

TEST(PulseSummaryRows, ASymbolIsListedOnItsDominantSide) {
  using V = std::vector<std::string>;
  struct Case {
    const char* name;
    json answer;
    V bullish;
    V bearish;
  };
  // Uniform timeframes decide first: three bullish against one bearish lists BTC as bullish only.
  // In the first tie, two against two, one BULLISH_ALIGNED reading settles it, because plain
  // BEARISH is not an agreement. With one agreement on each side nothing settles it, and ETH
  // appears on both. SOL, split one to one, is uniform nowhere and so is listed nowhere.
  const Case cases[] = {
      {"three against one",
       answerOf({reading("BTC", "15m", 2, 0), reading("BTC", "1h", 2, 0),
                 reading("BTC", "4h", 2, 0), reading("BTC", "1d", 0, 2)}),
       V{"BTC"}, V{}},
      {"a tie, the scanner agreeing only on a bullish one",
       answerOf({reading("ETH", "15m", 2, 0, "BULLISH_ALIGNED"), reading("ETH", "1h", 2, 0),
                 reading("ETH", "4h", 0, 2), reading("ETH", "1d", 0, 2, "BEARISH")}),
       V{"ETH"}, V{}},
      {"a tie with one agreement each",
       answerOf({reading("ETH", "15m", 2, 0, "BULLISH_ALIGNED"), reading("ETH", "1h", 2, 0),
                 reading("ETH", "4h", 0, 2, "BEARISH_ALIGNED"), reading("ETH", "1d", 0, 2)}),
       V{"ETH"}, V{"ETH"}},
      {"split profiles are uniform nowhere",
       answerOf({reading("SOL", "1h", 1, 1), reading("XRP", "1h", 0, 2)}), V{}, V{"XRP"}},
      {"no configured profiles", answerOf({reading("BTC", "1h", 0, 0)}, {{"macd_profiles", {}}}),
       V{}, V{}},
      {"an empty symbol is left out", answerOf({reading("", "1h", 2, 0)}), V{}, V{}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(symbols(c.answer, PulseSide::Bullish), c.bullish) << c.name;
    EXPECT_EQ(symbols(c.answer, PulseSide::Bearish), c.bearish) << c.name;
  }
  EXPECT_TRUE(pulseSymbolSummaries(nullptr, PulseSide::Bullish).empty());
}

TEST(PulseSummaryRows, TheRecordCountsItsTimeframes) {
  // The 1h timeframe occurs twice, the second time stale, and must be listed once. The readings
  // come out of order to show that the record sorts them.
  const json answer = answerOf({
      reading("BTC/USDT", "1h", 2, 0, "BULLISH_ALIGNED",
              {{"macd_histogram_delta", 0.5}, {"alignment_score", -4}}),
      reading("BTC/USDT", "15m", 2, 0, "NEUTRAL", {{"macd_histogram_delta", "0.5"}}),
      reading("BTC/USDT", "1w", 2, 0, "BULLISH_ALIGNED",
              {{"macd_histogram_delta", -1}, {"alignment_score", "71.5"}}),
      reading("BTC/USDT", "1h", 2, 0, "BULLISH_ALIGNED", {{"source_status", "STALE"}}),
      reading("BTC/USDT", "4h", 0, 2),
  });
  const auto summaries = pulseSymbolSummaries(&answer, PulseSide::Bullish);
  ASSERT_EQ(summaries.size(), 1u);
  const auto& s = summaries[0];
  EXPECT_EQ(s.timeframes, (std::vector<std::string>{"15m", "1h", "1w"}));
  // 15m is missing here because its alignment is NEUTRAL, although its profiles are uniformly
  // bullish.
  EXPECT_EQ(s.scannerTimeframes, (std::vector<std::string>{"1h", "1w"}));
  // Only the 1h delta of 0.5 counts; the -1 of 1w points against the bullish side.
  EXPECT_EQ(s.strengtheningCount, 1);  // a text delta never counts
  // The uniformly bearish 4h reading is the one that opposes.
  EXPECT_EQ(s.opposingCount, 1);
  // The higher of the two scores the scanner backs, -4 and 71.5, with the latter read from text.
  EXPECT_DOUBLE_EQ(s.topAlignmentScore, 71.5);

  const auto row = pulseSummaryRow(s, PulseSide::Bullish, Language::English);
  EXPECT_EQ(row.title, "BTC/USDT");
  EXPECT_EQ(row.coin, "BTC");
  ASSERT_EQ(row.metrics.size(), 3u);
  // The first number counts scanner timeframes and the second all uniform ones, here two of three.
  EXPECT_EQ(row.metrics[0], (PulseMetric{"Scanner agrees", "2/3", PulseTone::Up}));
  EXPECT_EQ(row.metrics[1], (PulseMetric{"Strengthening", "1/3", PulseTone::Up}));
  EXPECT_EQ(row.metrics[2], (PulseMetric{"Opposing", "1", PulseTone::Warning}));
  EXPECT_EQ(row.timeframes, (PulseMetric{"Timeframes", "15m · 1h ✓ · 1w ✓", PulseTone::Text}));
  // The chart opens on the first timeframe the scanner backs, so 1h is chosen although 15m comes
  // earlier.
  EXPECT_EQ(row.chartTimeframe, "1h");

  // The fields in order are symbol, timeframes, scanner timeframes, strengthening count, opposing
  // count and top score.
  const auto bearish = pulseSummaryRow({"ETH", {"4h"}, {}, 0, 0, 0}, PulseSide::Bearish,
                                       Language::SimplifiedChinese);
  // A count of zero is muted, so only metrics with something to report take a side's colour.
  EXPECT_EQ(bearish.metrics[0], (PulseMetric{"扫描器一致", "0/1", PulseTone::Muted}));
  EXPECT_EQ(bearish.metrics[1].tone, PulseTone::Muted);
  EXPECT_EQ(bearish.metrics[2], (PulseMetric{"反向", "0", PulseTone::Muted}));
  EXPECT_EQ(bearish.timeframes.label, "周期");
  // Without a scanner timeframe the chart falls back to the first uniform one.
  EXPECT_EQ(bearish.chartTimeframe, "4h");
}

TEST(PulseSummaryRows, TheScoreOfASymbolTheScannerNeverBacksIsZero) {
  // BTC scores 90 without scanner agreement, so that score is ignored. ETH has the agreement but a
  // score of -8, which does not go below the floor of zero.
  const json answer =
      answerOf({reading("BTC", "1h", 2, 0, "NEUTRAL", {{"alignment_score", 90}}),
                reading("ETH", "1h", 2, 0, "BULLISH_ALIGNED", {{"alignment_score", -8}})});
  const auto summaries = pulseSymbolSummaries(&answer, PulseSide::Bullish);
  ASSERT_EQ(summaries.size(), 2u);
  EXPECT_EQ(summaries[0].symbol, "ETH");  // the scanner agreeing ranks first
  EXPECT_DOUBLE_EQ(summaries[0].topAlignmentScore, 0);
  EXPECT_DOUBLE_EQ(summaries[1].topAlignmentScore, 0);
}

TEST(PulseSummaryRows, RankingRulesInOrder) {
  // Only the number of timeframes matters to the ranking, so the names generated here are
  // placeholders.
  const auto s = [](std::string symbol, int timeframes, int scanner, int strengthening,
                    double score) {
    PulseSymbolSummary r{std::move(symbol), {}, {}, strengthening, 0, score};
    for (int i = 0; i < timeframes; ++i) r.timeframes.push_back(std::to_string(i) + "h");
    for (int i = 0; i < scanner; ++i) r.scannerTimeframes.push_back(std::to_string(i) + "h");
    return r;
  };
  struct Case {
    const char* rule;
    PulseSymbolSummary before;
    PulseSymbolSummary after;
  };
  // Each pair ties on the rules before the one named and is weighted the other way on later ones:
  // the loser often has the earlier name and a score of 99. The pair 50 and 49.5 also shows that
  // scores are compared unrounded, since rounding would make them equal and let A win.
  const Case cases[] = {
      {"scanner timeframes", s("Z", 1, 1, 0, 0), s("A", 5, 0, 5, 99)},
      {"timeframes", s("Z", 3, 1, 0, 0), s("A", 2, 1, 5, 99)},
      {"strengthening", s("Z", 2, 1, 2, 0), s("A", 2, 1, 1, 99)},
      {"top score", s("Z", 2, 1, 1, 50), s("A", 2, 1, 1, 49.5)},
      {"code units", s("ADAUSDT", 1, 0, 0, 0), s("BTCUSDT", 1, 0, 0, 0)},
      {"upper case first", s("BTCUSDT", 1, 0, 0, 0), s("btcusdt", 1, 0, 0, 0)},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(comparePulseSummaries(c.before, c.after)) << c.rule;
    // The reverse must be false as well, because sorting needs a strict order.
    EXPECT_FALSE(comparePulseSummaries(c.after, c.before)) << c.rule;
  }
}

TEST(PulseSummaryRows, TheTopLimitCutsEachSide) {
  std::vector<json> readings;
  // Makes 25 symbols for each side, from AUSDT to YUSDT, with an X added for the bearish ones so
  // that no symbol has readings on both sides.
  for (int i = 0; i < 25; ++i) {
    const std::string symbol = std::string(1, char('A' + i)) + "USDT";
    readings.push_back(reading(symbol, "1h", 2, 0));
    readings.push_back(reading(symbol + "X", "1h", 0, 2));
  }
  struct Case {
    json value;  // null: absent
    std::size_t limit;
    std::size_t rows;
  };
  // Absent, zero, negative and text values give the default of 10. A fraction is cut, not rounded,
  // so 7.9 allows 7. A limit of 40 still yields only the 25 rows there are, and 1e300 is held at
  // the largest 32-bit signed integer instead of overflowing.
  const Case cases[] = {{nullptr, 10, 10}, {0, 10, 10}, {-1, 10, 10}, {"3", 10, 10},
                        {7.9, 7, 7},       {3, 3, 3},   {40, 40, 25}, {1e300, 2147483647, 25}};
  for (const auto& c : cases) {
    json answer = answerOf(readings);
    if (!c.value.is_null()) answer["summary_top_limit"] = c.value;
    EXPECT_EQ(pulseSummaryTopLimit(&answer), c.limit) << c.value;
    EXPECT_EQ(buildPulseSummaryRows(&answer, PulseSide::Bullish, Language::English).size(), c.rows)
        << c.value;
    EXPECT_EQ(buildPulseSummaryRows(&answer, PulseSide::Bearish, Language::Malay).size(), c.rows)
        << c.value;
  }
  const json answer = answerOf(readings);
  // All bullish symbols tie on the earlier rules, so the name decides and AUSDT leads.
  EXPECT_EQ(buildPulseSummaryRows(&answer, PulseSide::Bullish, Language::English).front().title,
            "AUSDT");
}

}  // namespace
