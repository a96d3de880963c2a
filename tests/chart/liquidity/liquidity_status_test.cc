// The liquidity read-outs in words: compact sizes, wall levels, imbalance texts and the legend's
// status lines in the four languages.

#include "chart/liquidity/liquidity_status.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using market_data::LiquidityLevel;
using market_data::OrderBookStatus;
using texts::Language;

// The cases sit on both sides of each change of form. 9,999 stays a whole number while 10,000
// becomes 10.0K, and 99.94 keeps one decimal while 100 has none. 12,345 / 1,000 = 12.345 is shown
// as 12.3K, and 0 is a plain "0", without decimals.
TEST(LiquidityStatus, CompactVolumes) {
  const std::pair<double, const char*> cases[] = {{1'500'000, "1.5M"},
                                                  {1'000'000, "1.0M"},
                                                  {12'345, "12.3K"},
                                                  {10'000, "10.0K"},
                                                  {9'999, "9999"},
                                                  {950, "950"},
                                                  {100, "100"},
                                                  {99.94, "99.9"},
                                                  {9.5, "9.5"},
                                                  {1, "1.0"},
                                                  {0.42, "0.42"},
                                                  {0.0123, "0.012"},
                                                  {0, "0"}};
  // The size is streamed into the message because all the cases share this one line.
  for (const auto& [size, text] : cases) EXPECT_EQ(chart::formatCompactVolume(size), text) << size;
}

TEST(LiquidityStatus, WallLevelsAndImbalance) {
  EXPECT_EQ(chart::formatWallLevel(std::nullopt, Language::English), "—");
  // The fields are price, size and signed distance in percent. A bid lies below the market, so its
  // distance is negative, and an ask's is positive.
  const LiquidityLevel bid{99.6, 1'500'000, -0.4};
  const LiquidityLevel ask{100.25, 950, 0.25};
  // The price is padded to two decimals, so 99.6 reads 99.60, and the size takes the compact form,
  // so 1,500,000 reads 1.5M.
  EXPECT_EQ(chart::formatWallLevel(bid, Language::English), "99.60 (-0.40%) 1.5M");
  EXPECT_EQ(chart::formatWallLevel(ask, Language::Malay), "100.25 (+0.25%) 950");
  // Both Chinese forms use full-width brackets with no spaces around them, so the layout belongs
  // to the language and not just the words.
  EXPECT_EQ(chart::formatWallLevel(ask, Language::SimplifiedChinese), "100.25（+0.25%）950");
  EXPECT_EQ(chart::formatWallLevel(ask, Language::TraditionalChinese), "100.25（+0.25%）950");

  // The share is the difference over the total: (300 - 100) / (300 + 100) = 0.5, shown as +50%.
  EXPECT_EQ(chart::imbalanceText(300, 100, Language::English), "+50% bids");
  // The word names the heavier side and the number is a magnitude, so -200 / 400 reads +50% asks
  // and not -50%.
  EXPECT_EQ(chart::imbalanceText(100, 300, Language::English), "+50% asks");
  // With nothing on either side the total is 0 and there is no share to divide out, so a dash
  // stands in its place.
  EXPECT_EQ(chart::imbalanceText(0, 0, Language::English), "—");
  // Equal sides do have a share, 0 / 200, and the tie is worded as bids.
  EXPECT_EQ(chart::imbalanceText(100, 100, Language::English), "+0% bids");
  EXPECT_EQ(chart::imbalanceText(100, 300, Language::SimplifiedChinese), "+50% 卖单");
}

// Each band is a distance in percent, then the bid and ask totals. The three bands cover heavier
// bids, heavier asks and an empty book. The value is returned by copy, so a test can change its
// own.
market_data::LiquiditySummary summary() {
  market_data::LiquiditySummary s;
  s.bands = {{0.5, 300, 100}, {1, 100, 300}, {2, 0, 0}};
  // The second bid wall, at 99.5, appears in none of the expected lines: only the first level of a
  // side is named.
  s.bidLevels = {{99.6, 1'500'000, -0.4}, {99.5, 20, -0.5}};
  s.askLevels = {{100.25, 950, 0.25}};
  s.spread = 0.1;
  return s;
}

TEST(LiquidityStatus, LinesInFourLanguages) {
  const auto s = summary();
  // The inputs hold a pointer to the summary, so s has to outlive them. The 3 is the pulled-wall
  // count that ends the second line.
  chart::LiquidityStatusInputs in{OrderBookStatus::live, &s, 3};
  chart::LiquiditySettings settings;
  const auto english = chart::liquidityStatusLines(Language::English, in, settings);
  ASSERT_EQ(english.size(), 2u);
  EXPECT_EQ(english[0],
            "±0.5% Bids 300 · Asks 100 (+50% bids)   ±1% Bids 100 · Asks 300 (+50% asks)   "
            "±2% Bids 0 · Asks 0 (—)   Spread 0.1");
  EXPECT_EQ(english[1],
            "Biggest walls: bid 99.60 (-0.40%) 1.5M · ask 100.25 (+0.25%) 950   Pulled walls: 3");
  EXPECT_EQ(chart::liquidityStatusLines(Language::Malay, in, settings)[1],
            "Dinding terbesar: bida 99.60 (-0.40%) 1.5M · tawaran 100.25 (+0.25%) 950   "
            "Dinding ditarik: 3");
  EXPECT_EQ(chart::liquidityStatusLines(Language::SimplifiedChinese, in, settings)[1],
            "最大挂单墙：买 99.60（-0.40%）1.5M · 卖 100.25（+0.25%）950   撤单墙：3");
  // Only the start is compared. The totals line keeps plain brackets and spaces in Chinese too,
  // unlike the wall levels.
  EXPECT_TRUE(
      chart::liquidityStatusLines(Language::TraditionalChinese, in, settings)[0].starts_with(
          "±0.5% 買單 300 · 賣單 100 (+50% 買單)   ±1% 買單"));

  // ±1% leaves out the 2 % totals; ±5% shows the same three as ±2%; pulled off drops the count.
  settings.range = 1;
  settings.pulled = false;
  const auto narrow = chart::liquidityStatusLines(Language::English, in, settings);
  EXPECT_EQ(narrow[0].find("±2%"), std::string::npos);
  EXPECT_EQ(narrow[1].find("Pulled"), std::string::npos);
  // No ±5% band exists in the summary, so the wider range adds nothing beyond the 2% one.
  settings.range = 5;
  EXPECT_NE(chart::liquidityStatusLines(Language::English, in, settings)[0].find("±2%"),
            std::string::npos);

  // No spread: no spread part; no walls: dashes.
  auto bare = summary();
  bare.spread.reset();
  bare.bidLevels.clear();
  // The same inputs now point at the changed copy. The settings carry over from above, with range
  // 5 and pulled walls off.
  in.summary = &bare;
  const auto lines = chart::liquidityStatusLines(Language::English, in, settings);
  EXPECT_EQ(lines[0].find("Spread"), std::string::npos);
  EXPECT_TRUE(lines[1].starts_with("Biggest walls: bid — · ask 100.25")) << lines[1];
}

TEST(LiquidityStatus, BeforeTheFirstSample) {
  const chart::LiquiditySettings settings;
  const std::pair<Language, const char*> connecting[] = {
      {Language::English, "Liquidity: connecting to the Binance order book…"},
      {Language::Malay, "Kecairan: menyambung ke buku pesanan Binance…"},
      {Language::SimplifiedChinese, "流动性：正在连接 Binance 订单簿…"},
      {Language::TraditionalChinese, "流動性：正在連接 Binance 訂單簿…"}};
  for (const auto& [language, text] : connecting) {
    // The whole vector is compared, so a second line before the first summary would fail here as
    // well.
    EXPECT_EQ(
        chart::liquidityStatusLines(language, {OrderBookStatus::connecting, nullptr, 0}, settings),
        std::vector<std::string>{text});
  }
  EXPECT_EQ(
      chart::liquidityStatusLines(Language::English, {OrderBookStatus::error, nullptr, 0},
                                  settings),
      std::vector<std::string>{"Liquidity: the Binance order book is unavailable, retrying…"});
  // The typed null selects the overload that takes a stream. With no stream at all the legend
  // still gets one line.
  EXPECT_EQ(chart::liquidityStatusLines(
                Language::English, static_cast<const market_data::OrderBookDepthStream*>(nullptr),
                settings)
                .size(),
            1u);
}

}  // namespace
