// The study sub-panels: legends and state words in the four languages, value ranges, and the
// panels the builder table hands the chart for each study id.

#include "chart/panels/study_panels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "chart/market/market_state_feed.h"
#include "chart/model/my_chart_state.h"
#include "chart/panels/study_panel_texts.h"

namespace {

using chart::PanelRange;
using indicators::ChartIndicatorId;
using texts::Language;
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
// The order is fixed: the tables below list their texts in it and are read with the same index.
constexpr Language kLanguages[] = {Language::English, Language::Malay, Language::SimplifiedChinese,
                                   Language::TraditionalChinese};

// Closes follow a sine between 90 and 110. The open differs from the close by at most 0.5 and the
// high and low by 1, so each candle is well formed and both rising and falling ones occur. The
// volume is constant, which makes any full moving average of it equal to the volume itself.
// Candles go straight into the model, with no services behind the state.
std::shared_ptr<chart::MyChartState> stateWith(int n, double volume = 1) {
  auto state = chart::MyChartState::create({});
  std::vector<market_data::Candle> rows;
  for (int i = 0; i < n; ++i) {
    const double c = 100 + 10 * std::sin(i / 5.0);
    rows.push_back({i * 60'000LL, c - 0.5 * std::cos(i), c + 1, c - 1, c, volume});
  }
  state->model().setCandles(rows);
  return state;
}

// Joins the text of the spans and drops their colours, which the tests check separately.
std::string textOf(const std::vector<chart::ReadingSpan>& spans) {
  std::string all;
  for (const auto& s : spans) all += s.text;
  return all;
}

TEST(StudyPanelTexts, EveryRowHasFourForms) {
  for (const auto* row : chart::study_panel_texts::kAll) {
    for (auto language : kLanguages) EXPECT_FALSE(row->form(language).empty()) << row->key;
  }
}

// Both zone edges belong to their zones: 70 is already overbought and 30 already oversold, while
// 30.01 is neutral. NaN stands for a value not yet available and yields the requirement instead of
// a state.
TEST(StudyPanelTexts, RsiStateWordsAtTheZoneEdges) {
  const struct {
    double rsi;
    const char* forms[4];
  } cases[] = {
      {70, {"RSI Overbought", "RSI Terlebih Beli", "RSI 超买", "RSI 超買"}},
      {30.01, {"RSI Neutral", "RSI Neutral", "RSI 中性", "RSI 中性"}},
      {30, {"RSI Oversold", "RSI Terlebih Jual", "RSI 超卖", "RSI 超賣"}},
      {kNan,
       {"Needs 13 consecutive closes", "Perlu 13 harga penutupan berturutan", "需要13个连续收盘价",
        "需要13個連續收盤價"}},
  };
  for (const auto& c : cases) {
    for (int l = 0; l < 4; ++l) {
      EXPECT_EQ(chart::rsiStateWord(c.rsi, kLanguages[l]), c.forms[l]) << c.rsi << " " << l;
    }
  }
}

TEST(StudyPanelTexts, BasisTitleAndCondition) {
  // Negative zero has to read as plain zero, with a plus sign and the at-spot wording. Without a
  // value there is no condition at all, which is an empty optional and not an empty string.
  const struct {
    double percent;
    const char* title;
    std::optional<std::string> condition;
  } cases[] = {
      {0, "BASIS: +0.0000%", "━ Perpetual at spot index"},
      {-0.0, "BASIS: +0.0000%", "━ Perpetual at spot index"},
      {0.0125, "BASIS: +0.0125%", "━ Premium · Perpetual above spot"},
      {-0.05, "BASIS: -0.0500%", "━ Discount · Perpetual below spot"},
      {kNan, "BASIS: No data", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(chart::basisTitle(c.percent, Language::English), c.title);
    EXPECT_EQ(chart::basisCondition(c.percent, Language::English), c.condition);
  }
  const char* atSpot[] = {"━ Perpetual at spot index", "━ Kontrak kekal pada indeks spot",
                          "━ 永续合约与现货指数持平", "━ 永續合約與現貨指數持平"};
  const char* noData[] = {"BASIS: No data", "BASIS: Tiada data", "BASIS: 无数据", "BASIS: 無資料"};
  for (int l = 0; l < 4; ++l) {
    EXPECT_EQ(chart::basisCondition(0, kLanguages[l]), atSpot[l]);
    EXPECT_EQ(chart::basisTitle(kNan, kLanguages[l]), noData[l]);
  }
}

TEST(StudyPanelTexts, WvfAoAndKdjTitles) {
  const char* needs22[] = {"WVF(22): Needs 22 candles", "WVF(22): Perlu 22 lilin",
                           "WVF(22): 需要 22 根K线", "WVF(22): 需要 22 根K線"};
  // The candle count decides what a missing value says. With 21 candles the title names the
  // requirement, and with 22 the same NaN reads as no data.
  for (int l = 0; l < 4; ++l) {
    EXPECT_EQ(chart::wvfTitle(kNan, false, 21, kLanguages[l]), needs22[l])
        << "before enough candles";
  }
  EXPECT_EQ(chart::wvfTitle(kNan, false, 22, Language::English), "WVF(22): No data");
  EXPECT_EQ(chart::wvfTitle(3.5, true, 40, Language::English), "WVF(22): 3.50 · High fear");
  EXPECT_EQ(chart::wvfTitle(3.5, false, 40, Language::Malay), "WVF(22): 3.50 · Biasa");
  EXPECT_EQ(chart::aoTitle(kNan, Language::TraditionalChinese), "AO: 無資料");
  EXPECT_EQ(chart::aoTitle(-1.25, Language::English), "AO: -1.25");
  // Having exactly the needed number is enough, so no text is returned.
  EXPECT_EQ(chart::needsCandlesText(9, 9, Language::English), std::nullopt);

  // Eight candles are one short of the nine that KDJ needs, so the panel is still built but its
  // title carries the requirement.
  auto eight = stateWith(8);
  const common::ColorSet colors{};
  chart::SubPanelContext context{*eight, colors, Language::SimplifiedChinese};
  const auto kdj = chart::buildKdjPanel(context);
  ASSERT_TRUE(kdj);
  EXPECT_EQ(kdj->title, "KDJ(9,3,3): 需要 9 根K线");
  // The range 0 to 100 is padded by 8 on both sides. Inequalities are used because values outside
  // 0 to 100 may widen it further.
  EXPECT_LE(kdj->bottom, -8);
  EXPECT_GE(kdj->top, 108) << "the 0-100 option widens rather than fixes";
}

TEST(StudyPanelTexts, PercentLabels) {
  // Small values keep more decimals than large ones, and trailing zeros are dropped. A value as
  // tiny as 5e-8 and a missing one both read as 0%, so no label shows an exponent or nan.
  const struct {
    double value;
    const char* text;
  } cases[] = {{0, "0%"},           {5e-8, "0%"},    {1.5, "1.5%"},
               {-2.456, "-2.46%"},  {0.25, "0.25%"}, {0.1234, "0.123%"},
               {0.0125, "0.0125%"}, {0.01, "0.01%"}, {kNan, "0%"}};
  for (const auto& c : cases) EXPECT_EQ(chart::formatPercentLabel(c.value), c.text) << c.value;
}

TEST(StudyPanelRanges, Table) {
  const std::vector<double> empty(10, kNan);
  const std::vector<double> zeros(10, 0.0);
  const std::vector<double> dmi = {kNan, 12, 20, 30};
  // The spans only view the vectors above, which therefore have to outlive the table.
  const std::vector<double> kdj = {50, -20, 120, 60};
  using Spans = std::vector<std::span<const double>>;
  // Padding is 8 percent of the span, added at both ends. For -20 to 120 that is 140 * 0.08 =
  // 11.2, giving -31.2 and 131.2. With zero included, 0 to 30 is padded by 2.4. With the extra
  // value 100, 12 to 100 is padded by 7.04. A flat range has no span to take a share of, so it
  // gets 1 instead.
  const struct {
    const char* name;
    Spans series;
    chart::ValueRangeOptions options;
    PanelRange range;
  } cases[] = {
      {"no values: 0 to 100", {empty}, {}, {0, 100}},
      {"KDJ bounds when J stays inside",
       {Spans{dmi}},
       chart::ValueRangeOptions::hundred(),
       {-8, 108}},
      {"KDJ grows when J leaves",
       {Spans{kdj}},
       chart::ValueRangeOptions::hundred(),
       {-31.2, 131.2}},
      {"flat at zero: padded by 1", {zeros}, {}, {-1, 1}},
      {"include zero", {Spans{dmi}}, chart::ValueRangeOptions::withZero(), {-2.4, 32.4}},
      {"an extra value", {Spans{dmi}}, chart::ValueRangeOptions::with({100}), {12 - 7.04, 107.04}},
  };
  for (const auto& c : cases) {
    const auto r = chart::visibleValueRange(c.series, 0, 3, c.options);
    EXPECT_NEAR(r.low, c.range.low, 1e-9) << c.name;
    EXPECT_NEAR(r.high, c.range.high, 1e-9) << c.name;
  }
  // Both ends of the window are inclusive, so 2 to 2 sees the single value 20, which is flat and
  // becomes 19 to 21.
  EXPECT_EQ(chart::visibleValueRange(Spans{dmi}, 2, 2), (PanelRange{19, 21}))
      << "only the visible candles";

  // The range has a least half-height of 0.01, otherwise an all-zero series would leave nothing to
  // scale by.
  EXPECT_EQ(chart::symmetricVisibleRange(zeros, 0, 9), (PanelRange{-0.01, 0.01}))
      << "a basis of 0 everywhere";
  const std::vector<double> basis = {0.5, -1, kNan};
  // The largest magnitude counts, whatever its sign: the -1 gives 1 * 1.16 on both sides, and the
  // NaN is skipped.
  EXPECT_NEAR(chart::symmetricVisibleRange(basis, 0, 2).high, 1.16, 1e-12);

  EXPECT_EQ(chart::volumeRange(zeros, empty, empty, 0, 9), (PanelRange{0, 1}))
      << "no volume: 0 to 1";
  const std::vector<double> ma10 = {kNan, 50};
  const std::vector<double> vol = {10, 20};
  // Only index 1 is visible. The average of 50 exceeds the volume of 20, and 10 percent of
  // headroom makes it 55.
  EXPECT_NEAR(chart::volumeRange(vol, empty, ma10, 1, 1).high, 55, 1e-9)
      << "an average raises the high";
}

TEST(StudyPanelLegends, MacdMissingValuesReadAsNoValue) {
  const common::ColorSet green{};
  const common::ColorSet red{common::RisingColor::Red};
  // The fourth argument is the index of the last candle, so -1 means there are none and the legend
  // stays empty even though values are passed.
  EXPECT_TRUE(chart::macdLegend(1, 2, 3, -1, green).empty()) << "no candles";
  const auto early = chart::macdLegend(kNan, kNan, kNan, 5, green);
  EXPECT_EQ(textOf(early), "MACD(10,22,8)  DIF: —  DEA: —  MACD: —");
  EXPECT_EQ(early.back().colour, std::nullopt) << "the normal text colour without a value";
  const auto zero = chart::macdLegend(2.5, 2.5, 0, 30, green);
  EXPECT_EQ(textOf(zero), "MACD(10,22,8)  DIF: 2.50  DEA: 2.50  MACD: 0");
  EXPECT_EQ(zero.back().colour, 0xFF4CAF50u) << "0 is rising";
  // The histogram value takes the falling colour below zero. The default colour set has green
  // rising, and the red setting exchanges the two.
  EXPECT_EQ(chart::macdLegend(0, 0, -1, 30, green).back().colour, 0xFFEF5350u);
  EXPECT_EQ(chart::macdLegend(0, 0, -1, 30, red).back().colour, 0xFF4CAF50u)
      << "a red rising colour swaps them";
}

TEST(StudyPanelLegends, Volume) {
  const common::ColorSet colors{};
  EXPECT_TRUE(chart::volumeLegend(1, 1, 1, -1, colors).empty());
  EXPECT_EQ(textOf(chart::volumeLegend(2'500'000, kNan, kNan, 3, colors)),
            "VOLUME  Vol: 2500000  MA(5): -  MA(10): -");

  const struct {
    // Five candles are the first to fill MA(5). As the volume is constant, the average shows the
    // same number, while MA(10) is still a dash.
    int candles;
    const char* text;
  } cases[] = {
      {4, "VOLUME  Vol: 2500000  MA(5): -  MA(10): -"},
      {5, "VOLUME  Vol: 2500000  MA(5): 2500000  MA(10): -"},
  };
  for (const auto& c : cases) {
    auto state = stateWith(c.candles, 2'500'000);
    chart::SubPanelContext context{*state, colors};
    const auto panel = chart::buildVolumePanel(context);
    ASSERT_TRUE(panel);
    EXPECT_EQ(textOf(chart::readingLine(*panel, c.candles - 1)), c.text);
    // The legend writes the quantity in full, only the pointer's tag shortens it.
    EXPECT_EQ(panel->options.pointerFormatter(2'500'000), "2.5M") << "the tag's short form";
    EXPECT_EQ(panel->bottom, 0);
    // The largest volume plus 10 percent: 2,500,000 * 1.1.
    EXPECT_NEAR(panel->top, 2'750'000, 1e-6);
  }
}

TEST(StudyPanelBuilders, EveryStudyIdFromTheTable) {
  auto state = stateWith(80);
  const common::ColorSet colors{};
  chart::SubPanelContext context{*state, colors};
  // Eighty candles are more than the periods in these titles need. Basis is the exception: it
  // comes from a separate feed that this test never fills, so it has a title and a level but no
  // series.
  const struct {
    ChartIndicatorId id;
    const char* titleStart;
    std::vector<double> levels;
    std::size_t series;
    int bars;
  } cases[] = {
      {ChartIndicatorId::Macd, "MACD(10,22,8)", {}, 3, 1},
      {ChartIndicatorId::Volume, "VOLUME", {}, 3, 1},
      {ChartIndicatorId::Rsi, "RSI(6,12,24)", {30, 70}, 3, 0},
      {ChartIndicatorId::Kdj, "KDJ(9,3,3)", {20, 80}, 3, 0},
      {ChartIndicatorId::Dmi, "DMI(14,14)", {25}, 3, 0},
      {ChartIndicatorId::Obv, "OBV(30)", {}, 2, 0},
      {ChartIndicatorId::Wvf, "WVF(22): ", {}, 1, 1},
      {ChartIndicatorId::Brar, "BRAR(26)", {100}, 2, 0},
      {ChartIndicatorId::Ao, "AO: ", {0}, 1, 1},
      {ChartIndicatorId::Basis, "BASIS: No data", {0}, 0, 0},
  };
  for (const auto& c : cases) {
    const auto* builder = chart::subPanelBuilderFor(c.id);
    ASSERT_TRUE(builder) << static_cast<int>(c.id);
    const auto panel = (*builder)(context);
    ASSERT_TRUE(panel) << c.titleStart;
    EXPECT_EQ(panel->id, c.id);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. The rest of the title may hold a current value.
    EXPECT_EQ(panel->title.rfind(c.titleStart, 0), 0u) << panel->title;
    EXPECT_EQ(panel->options.levels, c.levels) << c.titleStart;
    EXPECT_EQ(panel->series.size(), c.series) << c.titleStart;
    EXPECT_EQ(panel->options.histogramCount, c.bars) << c.titleStart;
    // Holds for the Basis row too: a panel without series still needs a range that can be drawn.
    EXPECT_LT(panel->bottom, panel->top) << c.titleStart;
  }

  const auto rsi = chart::buildRsiPanel(context);
  const auto reading = textOf(chart::readingLine(*rsi, 79));
  EXPECT_NE(reading.find("  RSI2: "), std::string::npos);
  EXPECT_NE(reading.find(" · RSI "), std::string::npos) << reading;
  const auto dmi = chart::buildDmiPanel(context);
  EXPECT_LE(dmi->bottom, 0) << "the DMI range reaches down to 0";
}

TEST(StudyPanelBuilders, MacdRangeWhenEmptyAndTheBasisInput) {
  // Ten candles are too few for the 22-candle average in MACD(10,22,8), so all three series are
  // empty and the fallback range of -1.2 to 1.2 is used.
  auto state = stateWith(10);
  const common::ColorSet colors{};
  chart::SubPanelContext context{*state, colors};
  const auto macd = chart::buildMacdPanel(context);
  ASSERT_TRUE(macd);
  EXPECT_NEAR(macd->bottom, -1.2, 1e-12) << "no value in the window";
  EXPECT_NEAR(macd->top, 1.2, 1e-12);
  EXPECT_EQ(textOf(chart::readingLine(*macd, 9)), "MACD(10,22,8)  DIF: —  DEA: —  MACD: —");

  // A basis of 0 at every candle's close, as the exchange answers it.
  chart::testing::answeredAs(*state, "BTCUSDT", "1m");
  // Candle i opens at i minutes and closes a minute later, so stamps from 1 to 10 minutes match
  // the closes of candles 0 to 9.
  market_data::StatSeries zero;
  for (int i = 1; i <= 10; ++i) zero.push_back({i * 60'000LL, 0.0});
  chart::testing::feedBasis(*state, zero);
  auto basis = chart::buildBasisPanel(context);
  EXPECT_EQ(basis->title, "BASIS: +0.0000%");
  EXPECT_EQ(basis->options.conditionText, "━ Perpetual at spot index");
  EXPECT_EQ(basis->top, 0.01);
  // The label step is half of the top, which places labels at -0.01, -0.005, 0, 0.005 and 0.01.
  EXPECT_EQ(basis->options.labelStep, 0.005);
  EXPECT_EQ(basis->options.levelLabel(0), "0%");
  // The answer is keyed by pair and interval. The chart is still on BTCUSDT at 1m, so this one
  // must be ignored, even though its values are the same.
  chart::testing::feedBasis(*state, zero, "ETHUSDT|1m");
  // Built again because a panel holds the values from the time it was built.
  basis = chart::buildBasisPanel(context);
  EXPECT_EQ(basis->title, "BASIS: No data") << "an answer for another pair is not read";
  EXPECT_TRUE(basis->series.empty());
}

}  // namespace
