// RSI divergences on hand-made RSI lines (pivot distances, zones, the midline, the last candles),
// the checks on closes, the live and forming detections, and the tooltip's story in two
// languages.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "common/texts/app_localizations.h"
#include "indicators/oscillators.h"
#include "indicators/rsi_divergence.h"
#include "indicators/rsi_divergence_story.h"
#include "indicators/rsi_divergence_texts.h"
#include "indicators/rsi_divergence_tooltip.h"

namespace {

using indicators::RsiDivergenceKind;

// A bearish setup: RSI 60 everywhere, pivots of `first` at p and 65 at p + distance, the second
// high above the first.
struct Bearish {
  std::vector<double> rsi, highs, lows;
  Bearish(std::size_t n, std::size_t p, std::size_t distance, double first = 75)
      : rsi(n, 60), highs(n, 100), lows(n, 90) {
    rsi[p] = first;
    rsi[p + distance] = 65;
    highs[p] = 105;
    highs[p + distance] = 106;
  }
};

// At 5 candles the second pivot's window reaches the first, which is higher, so a strict pivot
// cannot form there: 6 is the nearest pair that can.
TEST(RsiDivergences, PivotDistancesZonesAndTheMidline) {
  const struct {
    std::size_t distance;
    double first;
    bool forms;
  } cases[] = {{6, 75, true},   {22, 75, true}, {5, 75, false},   {4, 75, false},
               {23, 75, false}, {10, 70, true}, {10, 69.9, false}};
  for (const auto& c : cases) {
    const Bearish b(60, 10, c.distance, c.first);
    const auto signals = indicators::detectRsiDivergencesOf(b.rsi, b.highs, b.lows);
    ASSERT_EQ(signals.size(), c.forms ? 1u : 0u) << c.distance << " " << c.first;
    if (!c.forms) continue;
    EXPECT_EQ(signals[0].kind, RsiDivergenceKind::Down);
    EXPECT_EQ(signals[0].firstIndex, 10u);
    EXPECT_EQ(signals[0].secondIndex, 10 + c.distance);
    EXPECT_EQ(signals[0].firstPrice, 105);
    EXPECT_FALSE(signals[0].forming);
  }

  Bearish midline(60, 10, 12);
  midline.rsi[15] = 50;  // exactly 50 between the pivots fails
  EXPECT_TRUE(indicators::detectRsiDivergencesOf(midline.rsi, midline.highs, midline.lows).empty());

  // Bullish mirror: RSI 40, first low pivot at 30, lower price low at the second.
  std::vector<double> rsi(60, 40), highs(60, 110), lows(60, 100);
  rsi[10] = 30;
  rsi[20] = 35;
  lows[10] = 95;
  lows[20] = 94;
  const auto up = indicators::detectRsiDivergencesOf(rsi, highs, lows);
  ASSERT_EQ(up.size(), 1u);
  EXPECT_EQ(up[0].kind, RsiDivergenceKind::Up);
  EXPECT_EQ(indicators::rsiDivergenceKindText(up[0].kind), "UP");
}

TEST(RsiDivergences, TheLastCandlesAndUnequalLists) {
  const Bearish endsAtSecondLast(40, 20, 18);  // second pivot at n − 2
  EXPECT_EQ(indicators::detectRsiDivergencesOf(endsAtSecondLast.rsi, endsAtSecondLast.highs,
                                               endsAtSecondLast.lows)
                .size(),
            1u);
  const Bearish endsAtLast(40, 20, 19);  // candle n − 1 is never a confirmed pivot
  EXPECT_TRUE(indicators::detectRsiDivergencesOf(endsAtLast.rsi, endsAtLast.highs, endsAtLast.lows)
                  .empty());
  // A pivot that closed a pair opens the next one; a pivot with three candles on its right
  // (candle 36) can still close one.
  Bearish chain(40, 10, 20, 80);
  chain.rsi[30] = 75;
  chain.rsi[36] = 70;
  chain.highs[36] = 107;
  EXPECT_EQ(indicators::detectRsiDivergencesOf(chain.rsi, chain.highs, chain.lows).size(), 2u);

  EXPECT_TRUE(indicators::detectRsiDivergences(std::vector<double>(40, 1),
                                               std::vector<double>(40, 1),
                                               std::vector<double>(39, 1))
                  .empty());
}

TEST(RsiDivergences, FormingOneOnTheLastCandles) {
  Bearish b(40, 20, 19);
  auto forming = indicators::detectFormingRsiDivergenceOf(b.rsi, b.highs, b.lows);
  ASSERT_TRUE(forming);
  EXPECT_TRUE(forming->forming);
  EXPECT_EQ(forming->secondIndex, 39u);
  const auto series = indicators::rsiDivergenceSeriesOf(b.rsi, b.highs, b.lows);
  ASSERT_EQ(series.size(), 1u);
  EXPECT_TRUE(series.back().forming);

  const std::vector<double> closes(29, 1);
  EXPECT_FALSE(indicators::detectFormingRsiDivergence(closes, closes, closes));
}

TEST(RsiDivergences, LatestExtremeAndTheLiveCheck) {
  EXPECT_FALSE(indicators::isLatestRsiExtreme(std::vector<double>{1, 2, 3, 4, 5}));
  EXPECT_FALSE(indicators::isLatestRsiExtreme(std::vector<double>(30, 5)));  // 50 every time
  std::vector<double> closes;
  for (int i = 0; i < 30; ++i) closes.push_back(100 + (i % 2 ? 1 : -1));
  closes.push_back(110);
  EXPECT_TRUE(indicators::isLatestRsiExtreme(closes));

  // On random walks the live check finds exactly the divergences that end on the last closed
  // candle once the live price is appended.
  std::mt19937_64 random(3);
  int found = 0;
  for (int walk = 0; walk < 400 && found < 3; ++walk) {
    std::vector<double> c = {100}, h, l;
    for (int i = 1; i < 120; ++i) c.push_back(c.back() + std::normal_distribution<>(0, 1)(random));
    for (const double v : c) {
      h.push_back(v + 0.3);
      l.push_back(v - 0.3);
    }
    const double live = c.back() + (walk % 2 ? -3 : 3);
    const auto signal = indicators::detectLiveRsiDivergence(c, h, l, live);
    auto withLive = [live](std::vector<double> v) {
      v.push_back(live);
      return v;
    };
    std::optional<indicators::RsiDivergenceSignal> expected;
    for (const auto& s : indicators::detectRsiDivergences(withLive(c), withLive(h), withLive(l)))
      if (s.secondIndex == c.size() - 1) expected = s;
    ASSERT_EQ(signal, expected) << walk;
    found += signal ? 1 : 0;
  }
  EXPECT_GT(found, 0);
}

// 40 flat candles with a bearish pair at 10 and 20, a higher high at 23, a low at 30.
struct TooltipCandles {
  std::vector<std::int64_t> times;
  std::vector<double> highs = std::vector<double>(40, 101), lows = std::vector<double>(40, 99),
                      closes = std::vector<double>(40, 100);
  TooltipCandles() {
    for (int i = 0; i < 40; ++i) times.push_back(i);
    highs[10] = 110;
    highs[20] = 112;
    highs[23] = 113;
    lows[30] = 95;
    closes[21] = 104;
    closes[39] = 98;
  }
  indicators::CandleColumns view() const {
    return {.openTimeMs = times, .high = highs, .low = lows, .close = closes};
  }
};

TEST(RsiDivergenceTooltip, TellsTheStoryFromTheLatestCandle) {
  const TooltipCandles candles;
  const indicators::DivergenceTooltipContext context{
      "BTCUSDT", "1h", [](std::int64_t t) { return "T" + std::to_string(t); }};
  indicators::RsiDivergenceSignal signal{RsiDivergenceKind::Down, 10, 20, 75, 65, 110, 112};
  const auto english = indicators::describeRsiDivergence(
      context, signal, candles.view(), texts::localizationsFor(texts::Language::English));
  EXPECT_EQ(english,
            "BTCUSDT 1h · Down-type RSI divergence\n"
            "T39   Now   98.00 (\u22125.77% from the confirmation)\n"
            "T30   Lowest point of the drop   95.00 (\u22128.65% from the confirmation)\n"
            "T23   Highest point   113.00\n"
            "T21   Confirmed at the candle close   104.00\n"
            "T20   Second peak: RSI 65.0   112.00\n"
            "T10   First peak: RSI 75.0   110.00\n"
            "Times are candle opens. A pattern, not a forecast.");
  const auto chinese = indicators::describeRsiDivergence(
      context, signal, candles.view(), texts::localizationsFor(texts::Language::SimplifiedChinese));
  EXPECT_TRUE(chinese.starts_with("BTCUSDT 1h · 向下型 RSI 背离\n"));
  EXPECT_NE(chinese.find("(较确认时 \u22128.65%)"), std::string::npos);

  signal.forming = true;
  const auto forming = indicators::describeRsiDivergence(
      context, signal, candles.view(), texts::localizationsFor(texts::Language::Malay));
  EXPECT_TRUE(forming.starts_with(
      "BTCUSDT 1h · divergens RSI Jenis turun\nMasih terbentuk: belum disahkan\nT23   "));
  EXPECT_EQ(forming.find("pengesahan"), std::string::npos);
  EXPECT_EQ(forming.find("pantauan"), std::string::npos);

  auto shorter = candles.view();
  shorter.openTimeMs = shorter.openTimeMs.first(39);
  EXPECT_EQ(indicators::describeRsiDivergence(context, signal, shorter,
                                              texts::localizationsFor(texts::Language::English)),
            "");
  for (const auto* row : indicators::divergence_texts::kAll)
    EXPECT_FALSE(row->en.empty() || row->ms.empty() || row->zhHans.empty() || row->zhHant.empty())
        << row->key;
}

// A falling saw (+1, −4): RSI(14) swings about 19 to 22, and every low after candle 20 is below
// its low, so the watch opens on the first candle it may (first pivot + 6) and its notes follow.
TEST(RsiDivergenceTooltip, AnEarlyWatchAddsItsLineAndNotes) {
  std::vector<std::int64_t> times;
  std::vector<double> closes = {200}, highs, lows;
  for (int i = 1; i < 60; ++i) closes.push_back(closes.back() + (i % 2 ? 1 : -4));
  for (int i = 0; i < 60; ++i) {
    times.push_back(i);
    highs.push_back(closes[i] + 0.5);
    lows.push_back(closes[i] - 0.5);
  }
  const indicators::RsiDivergenceSignal signal{
      RsiDivergenceKind::Up, 20, 40, 10, 15, lows[20], lows[40]};
  const auto story = indicators::buildRsiDivergenceStory(signal, closes, highs, lows);
  ASSERT_TRUE(story.earlyWatch);
  EXPECT_EQ(story.earlyWatch->index, 26u);
  EXPECT_EQ(story.confirmation->index, 41u);
  EXPECT_EQ(story.extreme.index, 46u);   // lowest low up to five candles after the confirmation
  EXPECT_EQ(story.rebound->index, 47u);  // highest high after the extreme
  EXPECT_EQ(story.later.index, 59u);
  EXPECT_TRUE(story.laterIsLast);

  const indicators::DivergenceTooltipContext context{
      "ETHUSDT", "4h", [](std::int64_t t) { return "T" + std::to_string(t); }};
  const auto text = indicators::describeRsiDivergence(
      context, signal, {.openTimeMs = times, .high = highs, .low = lows, .close = closes},
      texts::localizationsFor(texts::Language::English));
  EXPECT_EQ(text,
            "ETHUSDT 4h · Up-type RSI divergence\n"
            "T59   Now   114.00 (\u221219.15% from the confirmation)\n"
            "T47   Highest point of the rebound   132.50 (\u221217.70% from the watch, "
            "\u22126.03% from the confirmation)\n"
            "T46   Lowest point   130.50 (\u221218.94% from the watch)\n"
            "T41   Confirmed at the candle close   141.00\n"
            "T40   Second low: RSI 15.0   139.50\n"
            "T26   Early watch: price below the first low, RSI 19.3 (higher than 10.0)   161.00\n"
            "T20   First low: RSI 10.0   169.50\n"
            "Times are candle opens. A pattern, not a forecast.");
}

}  // namespace
