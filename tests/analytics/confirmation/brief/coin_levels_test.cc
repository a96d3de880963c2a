// One coin's levels from a candle answer: the answer must name the coin, candles without three
// numbers are skipped and only the newest 1,000 are read; the tested zones need 30 candles,
// join levels exactly half an ATR apart within 1.5 ATR of the first, are never broken by the
// latest close; the swings count only beyond the last close.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/confirmation/brief/coin_levels.h"
#include "indicators/support_resistance.h"

namespace {

using nlohmann::json;

// Candles whose true range is always exactly 8 (each range holds the previous close), so the
// ATR is exactly 8: half an ATR is 4, 1.5 ATR is 12. Highs and lows fall slowly, so only the
// planted peaks are pivots, each the middle of eleven candles; later peaks stand lower, so no
// close breaks an earlier one.
struct Staircase {
  std::vector<double> highs, lows, closes;

  void add(double high, double close) {
    highs.push_back(high);
    lows.push_back(high - 8);
    closes.push_back(close);
  }
  void peak(double level) {
    for (int k = 0; k < 11; ++k) {
      const double base = level - 1 - 0.001 * static_cast<double>(highs.size());
      if (k == 5)
        add(level, level - 4);
      else
        add(base, k == 10 ? base - 7 : base - 4);  // the last close leads to the next peak
    }
  }
  void tail(double level, int count) {
    for (int k = 0; k < count; ++k) {
      const double base = level - 1 - 0.001 * static_cast<double>(highs.size());
      add(base, base - 4);
    }
  }
  json answer(const std::string& symbol = "BTC/USDT") const {
    json data = json::array();
    for (std::size_t i = 0; i < highs.size(); ++i)
      data.push_back({{"high", highs[i]}, {"low", lows[i]}, {"close", closes[i]}});
    return {{"symbol", symbol}, {"data", data}};
  }
};

TEST(CoinLevels, HalfAndOneAndAHalfAtrStepsStayInOneCluster) {
  Staircase s;
  for (double level : {1012.6, 1012.4, 1012.0, 1008.0, 1004.0, 1000.0}) s.peak(level);
  s.tail(1000, 2);
  const auto zones = indicators::supportResistanceZones(s.highs, s.lows, s.closes);
  // 1000 … 1012 in steps of exactly half an ATR, spanning exactly 1.5 ATR: one zone; 1012.4
  // lies more than 1.5 ATR above 1000 and starts the next one.
  ASSERT_EQ(zones.size(), 2u);
  EXPECT_EQ(zones[0].touches, 4);
  EXPECT_DOUBLE_EQ(zones[0].lower, 1000 - 0.8);
  EXPECT_DOUBLE_EQ(zones[0].upper, 1012 + 0.8);
  EXPECT_EQ(zones[1].touches, 2);
  EXPECT_DOUBLE_EQ(zones[1].lower, 1012.4 - 0.8);
  EXPECT_TRUE(zones[0].resistance && zones[1].resistance);
  EXPECT_EQ(zones[1].rank, 2);

  const auto levels = confirmation::parseCoinLevels(s.answer(), "BTC/USDT");
  ASSERT_TRUE(levels);
  EXPECT_EQ(levels->r1, zones[0]);
  EXPECT_FALSE(levels->s1);
  EXPECT_DOUBLE_EQ(levels->lastClose, s.closes.back());
  EXPECT_EQ(levels->swingHigh, 1000.0);  // the latest peak, above the close
  EXPECT_FALSE(levels->swingLow);        // the lows only fall
}

TEST(CoinLevels, ThirtyCandlesAndTheLatestCloseNeverBreaks) {
  Staircase s;
  s.tail(1005, 6);
  for (double level : {1004.0, 1000.0}) s.peak(level);
  s.tail(1000, 2);
  ASSERT_EQ(s.highs.size(), 30u);
  auto levels = confirmation::parseCoinLevels(s.answer(), "BTC/USDT");
  ASSERT_TRUE(levels && levels->r1);
  EXPECT_EQ(levels->r1->touches, 2);

  // 29 candles: no zone, but the close and the swings are still read.
  auto shorter = s;
  for (auto* list : {&shorter.highs, &shorter.lows, &shorter.closes}) list->erase(list->begin());
  levels = confirmation::parseCoinLevels(shorter.answer(), "BTC/USDT");
  ASSERT_TRUE(levels);
  EXPECT_FALSE(levels->r1 || levels->s1);
  EXPECT_EQ(levels->swingHigh, 1000.0);

  // A close far above both peaks in the latest candle breaks nothing: the zone is now below
  // the price, a support; the same close one candle earlier breaks both levels.
  auto latest = s;
  latest.closes.back() = 1020;
  levels = confirmation::parseCoinLevels(latest.answer(), "BTC/USDT");
  ASSERT_TRUE(levels && levels->s1);
  EXPECT_FALSE(levels->r1);
  EXPECT_EQ(levels->s1->touches, 2);
  auto earlier = s;
  earlier.closes[earlier.closes.size() - 2] = 1020;
  levels = confirmation::parseCoinLevels(earlier.answer(), "BTC/USDT");
  ASSERT_TRUE(levels);
  EXPECT_FALSE(levels->r1 || levels->s1);
}

TEST(CoinLevels, TheAnswerMustNameTheCoinAndCarryNumbers) {
  Staircase s;
  s.tail(1000, 40);
  EXPECT_TRUE(confirmation::parseCoinLevels(s.answer(), "BTC/USDT"));
  EXPECT_FALSE(confirmation::parseCoinLevels(s.answer("ETH/USDT"), "BTC/USDT"));
  EXPECT_FALSE(confirmation::parseCoinLevels(json::object(), "BTC/USDT"));  // signed out
  EXPECT_FALSE(confirmation::parseCoinLevels(json::array(), "BTC/USDT"));

  json noClose = s.answer();
  for (auto& candle : noClose["data"]) candle.erase("close");
  EXPECT_FALSE(confirmation::parseCoinLevels(noClose, "BTC/USDT"));
  json textClose = s.answer();
  for (auto& candle : textClose["data"]) candle["close"] = "1000";
  EXPECT_FALSE(confirmation::parseCoinLevels(textClose, "BTC/USDT"));

  // Mixed in: non-objects and incomplete candles are skipped, the rest read.
  json mixed = {
      {"symbol", "BTC/USDT"},
      {"data", {7, {{"high", 2}, {"low", 1}}, {{"high", 3}, {"low", 1}, {"close", 2.5}}}}};
  const auto levels = confirmation::parseCoinLevels(mixed, "BTC/USDT");
  ASSERT_TRUE(levels);
  EXPECT_EQ(levels->lastClose, 2.5);

  // Only the newest 1,000 candles are read: here none of them has a close.
  json long_ = {{"symbol", "BTC/USDT"}, {"data", json::array()}};
  for (int i = 0; i < 200; ++i) long_["data"].push_back({{"high", 2}, {"low", 1}, {"close", 1.5}});
  for (int i = 0; i < 1000; ++i) long_["data"].push_back({{"high", 2}, {"low", 1}});
  EXPECT_FALSE(confirmation::parseCoinLevels(long_, "BTC/USDT"));
}

TEST(CoinLevels, SwingsOnlyBeyondTheLastClose) {
  // Eight candles: the swing high 10 and the swing low 1 both at index 3.
  const double highs[] = {5, 6, 7, 10, 7, 6, 5, 4}, lows[] = {4, 3, 2, 1, 2, 3, 4, 5};
  const struct {
    double close;
    std::optional<double> high, low;
  } cases[] = {{5, 10, 1}, {11, std::nullopt, 1}, {10, std::nullopt, 1}, {1, 10, std::nullopt}};
  for (const auto& c : cases) {
    json data = json::array();
    for (int i = 0; i < 8; ++i)
      data.push_back({{"high", highs[i]}, {"low", lows[i]}, {"close", 3}});
    data.back()["close"] = c.close;
    const auto levels =
        confirmation::parseCoinLevels({{"symbol", "SOL/USDT"}, {"data", data}}, "SOL/USDT");
    ASSERT_TRUE(levels);
    EXPECT_EQ(levels->swingHigh, c.high) << c.close;
    EXPECT_EQ(levels->swingLow, c.low) << c.close;
  }
}

}  // namespace
