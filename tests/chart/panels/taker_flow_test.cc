// The taker-flow panel: the series from the taker volumes, strict swings, the divergence rules
// at their edges, the scale without volume, the legend in four languages, and the panel with
// its "Div" switch and condition line.

#include "chart/panels/taker_flow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "chart/market/market_state_feed.h"
#include "chart/model/my_chart_state.h"

namespace {

using chart::TakerDivergence;
using texts::Language;
// Marks a candle without volume. NaN never equals itself, so gaps are checked with std::isnan and
// not with EXPECT_EQ.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// The cvd is the running sum of buy minus sell: 10 - 4 = 6, the gap adds nothing, 6 + (30 - 10) =
// 26, and 5 - 5 leaves it at 26.
TEST(TakerFlowSeries, FromTheVolumes) {
  const std::vector<double> buy = {10, kNan, 30, 5};
  const std::vector<double> sell = {4, 7, 10, 5};
  const auto s = chart::takerFlowData(buy, sell, 4);
  EXPECT_EQ(s.buy[0], 10);
  EXPECT_EQ(s.sell[0], -4) << "sell as a negative number";
  EXPECT_TRUE(std::isnan(s.buy[1]) && std::isnan(s.sell[1]) && std::isnan(s.cvd[1]))
      << "a candle without both has no entry";
  EXPECT_EQ(s.cvd[0], 6);
  EXPECT_EQ(s.cvd[2], 26) << "the sum goes on past a gap";
  EXPECT_EQ(s.cvd[3], 26);
  EXPECT_TRUE(s.anyCvd);
  // Four volumes against five candles cannot be matched by index. The result still has one entry
  // per candle, so it stays aligned with the chart.
  const auto other = chart::takerFlowData(buy, sell, 5);
  EXPECT_FALSE(other.anyCvd) << "volumes of another candle list are not read";
  EXPECT_EQ(other.buy.size(), 5u);
}

TEST(TakerFlowSwings, StrictSwings) {
  // Two equal lows five candles apart: the earlier is a swing low, the later is not.
  std::vector<double> lows(20, 100);
  // The window of 7 reaches to 12 and the window of 12 back to 7, so each sees its equal. A tie
  // with an earlier candle rules a swing out, a tie with a later one does not.
  lows[7] = lows[12] = 90;
  EXPECT_TRUE(chart::isStrictSwing(lows, 7, true));
  EXPECT_FALSE(chart::isStrictSwing(lows, 12, true));
  EXPECT_FALSE(chart::isStrictSwing(lows, 3, true)) << "five candles needed before";
  EXPECT_FALSE(chart::isStrictSwing(lows, 16, true)) << "and five after";
  std::vector<double> highs(20, 100);
  highs[10] = 110;
  EXPECT_TRUE(chart::isStrictSwing(highs, 10, false));
  EXPECT_FALSE(chart::isStrictSwing(highs, 10, true));
}

// 150 candles of flat lows with dips at p and j; the CVD steps up at j; ATR 10.
std::vector<TakerDivergence> bullish(std::size_t p, std::size_t j, double lowAtJ) {
  // Long enough that index 145 exists but has only four candles after it, one short of what a
  // swing needs.
  const std::size_t n = 150;
  // The highs stay flat and so never form a strict swing, which leaves the lows as the only source
  // of a divergence.
  std::vector<double> lows(n, 100), highs(n, 200), cvd(n, 0), atr(n, 10);
  lows[p] = 90;
  lows[j] = lowAtJ;
  // p lies before j, so the cvd is 0 at the first dip and 10 at the second: a lower price low
  // against a higher cvd.
  for (std::size_t k = j; k < n; ++k) cvd[k] = 10;
  return chart::detectTakerDivergences(highs, lows, cvd, atr);
}

TEST(TakerFlowDivergences, Edges) {
  // The first low is 90 and 0.3 ATR is 3, so a second low of 87 just qualifies while 87.5 is only
  // 2.5 lower. In the last case the distance of 45 is within the limit of 60, so only the end of
  // the list rules it out.
  const struct {
    const char* name;
    std::size_t p, j;
    double lowAtJ;
    bool found;
  } cases[] = {
      {"60 apart pair", 20, 80, 80, true},
      {"61 apart never", 20, 81, 80, false},
      {"exactly 0.3 ATR lower qualifies", 20, 50, 87, true},
      {"less than 0.3 ATR lower", 20, 50, 87.5, false},
      {"a higher low is no divergence", 20, 50, 95, false},
      {"the last five candles never end one", 100, 145, 80, false},
  };
  for (const auto& c : cases) {
    const auto found = bullish(c.p, c.j, c.lowAtJ);
    if (c.found) {
      // Comparing the whole vector also fails on a second, unexpected divergence.
      EXPECT_EQ(found, (std::vector<TakerDivergence>{{c.p, c.j, true}})) << c.name;
    } else {
      EXPECT_TRUE(found.empty()) << c.name;
    }
  }
}

TEST(TakerFlowScale, WithoutVolumeAndFlatCvd) {
  // Missing and zero volumes both fall back to a peak of 1, which the 10% margin turns into 1.1,
  // so the axis never has zero height.
  const std::vector<double> none(8, kNan), zeros(8, 0.0);
  EXPECT_DOUBLE_EQ(chart::takerFlowMaxY(none, none, 0, 7), 1.1) << "the axis runs ±1.1";
  EXPECT_DOUBLE_EQ(chart::takerFlowMaxY(zeros, zeros, 0, 7), 1.1);
  // Only index 0 is in range: the larger of 1 and |-3| is 3, times 1.1 gives 3.3. The 50 and -80
  // next to it must not count.
  const std::vector<double> buy = {1, 50, 2}, sell = {-3, -80, -1};
  EXPECT_DOUBLE_EQ(chart::takerFlowMaxY(buy, sell, 0, 0), 3.3) << "the visible candles only";
  const std::vector<double> flat(6, 42.0);
  EXPECT_EQ(chart::rescaledCvd(flat, 1, 3, 10), (std::vector<double>{0, 0, 0}))
      << "a flat cvd lies at 0";
  // The range 0 to 20 maps onto ±9, which is 90% of the given 10, so the middle value 10 lands on
  // 0. The NaN takes no part in finding the range.
  const std::vector<double> cvd = {0, 10, kNan, 20};
  const auto r = chart::rescaledCvd(cvd, 0, 3, 10);
  EXPECT_DOUBLE_EQ(r[0], -9);
  EXPECT_DOUBLE_EQ(r[1], 0);
  EXPECT_TRUE(std::isnan(r[2])) << "gaps stay gaps";
  EXPECT_DOUBLE_EQ(r[3], 9);
}

TEST(TakerFlowTexts, Legend) {
  const char* noData[] = {"Taker Flow: No data", "Aliran Taker: Tiada data", "主动成交: 无数据",
                          "主動成交: 無資料"};
  const char* withData[] = {"Taker Flow  Buy 1500 · Sell 800 · Net +700",
                            "Aliran Taker  Beli 1500 · Jual 800 · Bersih +700",
                            "主动成交  买入 1500 · 卖出 800 · 净额 +700",
                            "主動成交  買入 1500 · 賣出 800 · 淨額 +700"};
  // The order must match both text tables above, since one index reads all three.
  const Language languages[] = {Language::English, Language::Malay, Language::SimplifiedChinese,
                                Language::TraditionalChinese};
  for (int l = 0; l < 4; ++l) {
    // One missing side is enough for the text without data, even with a sell volume present.
    EXPECT_EQ(chart::takerFlowTitle(kNan, -3, languages[l]), noData[l]);
    EXPECT_EQ(chart::takerFlowTitle(1500, -800, languages[l]), withData[l]);
  }
  EXPECT_EQ(chart::takerFlowTitle(500, -800, Language::English),
            "Taker Flow  Buy 500 · Sell 800 · Net -300");
  // A net of zero takes the plus sign.
  EXPECT_EQ(chart::takerFlowTitle(0, 0, Language::English), "Taker Flow  Buy 0 · Sell 0 · Net +0");
}

TEST(TakerFlowPanel, NoDataThenVolumesAndTheSwitch) {
  auto state = chart::MyChartState::create({});
  std::vector<market_data::Candle> rows;
  for (int i = 0; i < 60; ++i) {
    // A sine wave with peaks and dips of nearly equal height, about 25 candles apart. They differ
    // by far less than 0.3 ATR, so the later check finds swings but no divergence.
    const double c = 100 + 5 * std::sin(i / 4.0);
    rows.push_back({i * 60'000LL, c, c + 1, c - 1, c, 10});
  }
  state->model().setCandles(rows);
  const common::ColorSet colors{};
  chart::SubPanelContext context{*state, colors};
  // The builder is looked up once and called again after each change, because a built panel does
  // not follow the state.
  const auto* builder = chart::subPanelBuilderFor(indicators::ChartIndicatorId::TakerFlow);
  ASSERT_TRUE(builder);
  auto panel = (*builder)(context);
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->title, "Taker Flow: No data");
  EXPECT_DOUBLE_EQ(panel->top, 1.1);
  EXPECT_DOUBLE_EQ(panel->bottom, -1.1);
  EXPECT_FALSE(panel->options.conditionText) << "no condition line while Div is off";
  ASSERT_TRUE(panel->options.chip);
  EXPECT_EQ(panel->options.chip->key, "price-takerFlow-divergences");
  EXPECT_EQ(panel->options.chip->label, "Div");
  EXPECT_FALSE(panel->options.chip->on);

  state->panels().showTakerDivergences = true;
  panel = (*builder)(context);
  // The line is present but blank here, unlike the missing line while the switch is off.
  EXPECT_EQ(panel->options.conditionText, " ") << "no cvd at all";

  chart::testing::answeredAs(*state, "BTCUSDT", "1m");
  market_data::TakerRows volumes;
  // The times repeat those of the candles. The last row has buy 159 and sell 120, which gives the
  // net +39.0 in the title and the peak 159 for the scale.
  for (int i = 0; i < 60; ++i) volumes.push_back({i * 60'000LL, 100.0 + i, 120, 0});
  chart::testing::feedTakerRows(*state, volumes);
  panel = (*builder)(context);
  EXPECT_EQ(panel->title, "Taker Flow  Buy 159 · Sell 120 · Net +39.0");
  EXPECT_NEAR(panel->top, 1.1 * 159, 1e-9);
  EXPECT_EQ(panel->series.size(), 2u);
  EXPECT_EQ(panel->options.histogramCount, 2);
  ASSERT_TRUE(panel->options.readingSuffix);
  // rfind from position 0 equal to 0 is a test for the prefix; the number after it is left open.
  EXPECT_EQ(panel->options.readingSuffix->rfind(" · CVD ", 0), 0u);
  EXPECT_EQ(panel->options.conditionText, "Div: no clear divergence in the loaded candles");
  EXPECT_TRUE(panel->options.chip->on);

  // The switch is still on, so only sketching can remove the line.
  state->indicators().sketchMode = true;
  panel = (*builder)(context);
  EXPECT_FALSE(panel->options.conditionText) << "not while sketching";
}

}  // namespace
