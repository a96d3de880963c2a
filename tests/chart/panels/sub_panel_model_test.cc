// The rules every sub-panel is drawn by: histogram bars grouped by colour, the reading line at
// the focused candle, the dot of an isolated value, level labels, the value tag's box, the
// inner margins and the right-hand label values; and the builder table (StochRSI from the
// memo, an id without a builder).

#include "chart/panels/sub_panel_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "chart/model/my_chart_state.h"
#include "chart/panels/sub_panel_builders.h"
#include "common/values/number_formats.h"

namespace {

using chart::SubPanel;
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

TEST(SubPanelRules, HistogramBarsByColour) {
  const std::vector<double> values = {1, kNan, -2, INFINITY, 3, 4};
  const std::vector<common::Argb> colours = {0xFF00FF00, 0xFF00FF00, 0xFFFF0000,
                                             0xFF00FF00, 0xFFFF0000, 0xFF00FF00};
  const auto paths = chart::histogramBarsByColor(
      static_cast<int>(values.size()), [&](int i) { return colours[static_cast<std::size_t>(i)]; },
      [&](int i) { return values[static_cast<std::size_t>(i)]; }, 3, 0.5);
  ASSERT_EQ(paths.size(), 2u) << "one drawn series per colour";
  EXPECT_EQ(paths[0].colour, 0xFF00FF00u) << "in the order the colours first occur";
  EXPECT_EQ(paths[1].colour, 0xFFFF0000u);
  EXPECT_EQ(paths[0].width, 3);
  // green: bars at 0 and 5 with a break between; red: bars at 2 and 4.
  const auto& g = paths[0].points;
  ASSERT_EQ(g.size(), 5u);
  EXPECT_EQ(g[0].x, 0);
  EXPECT_EQ(g[0].y, 0.5) << "from the baseline";
  EXPECT_EQ(g[1].y, 1) << "to the value";
  EXPECT_TRUE(std::isnan(g[2].x)) << "each bar a stroke of its own";
  EXPECT_EQ(g[3].x, 5);
  EXPECT_EQ(paths[1].points.size(), 5u);
  EXPECT_FALSE(paths[0].dots);
}

TEST(SubPanelRules, ReadingLine) {
  const std::vector<double> k = {10, 20.456, kNan};
  const std::vector<double> d = {1, 2, 3};
  SubPanel panel;
  panel.title = "StochRSI(14,14,3,3)";
  panel.colours = {0xFF112233, 0xFF445566};
  panel.series = {k, d};
  const struct {
    const char* name;
    std::vector<std::string> names;
    bool compact;
    std::optional<std::string> suffix;
    int focused;
    std::vector<std::string> texts;
  } cases[] = {
      {"no series names: the title alone", {}, false, std::nullopt, 1, {"StochRSI(14,14,3,3)"}},
      {"two decimals in series order",
       {"K", "D"},
       false,
       std::nullopt,
       1,
       {"StochRSI(14,14,3,3)", "  K: 20.46", "  D: 2.00"}},
      {"a missing value reads as a dash",
       {"K", "D"},
       false,
       " x",
       2,
       {"StochRSI(14,14,3,3)", "  K: —", "  D: 3.00", " x"}},
      {"no focused candle", {"K"}, false, std::nullopt, -1, {"StochRSI(14,14,3,3)", "  K: —"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    panel.options.seriesNames = c.names;
    panel.options.compactValues = c.compact;
    panel.options.readingSuffix = c.suffix;
    const auto spans = chart::readingLine(panel, c.focused);
    std::vector<std::string> texts;
    for (const auto& s : spans) texts.push_back(s.text);
    EXPECT_EQ(texts, c.texts);
    if (c.names.size() >= 1) {
      EXPECT_EQ(spans[1].colour, 0xFF112233u) << "in the series' colour";
    }
  }
}

TEST(SubPanelRules, DotsLevelsTagAndMargins) {
  const std::vector<double> line = {kNan, 5, kNan, 1, 2, kNan, 7};
  const struct {
    std::size_t i;
    bool isolated;
  } dots[] = {{0, false}, {1, true}, {3, false}, {4, false}, {6, true}};
  for (const auto& d : dots) EXPECT_EQ(chart::isIsolatedValue(line, d.i), d.isolated) << d.i;
  EXPECT_EQ(chart::dotRadius(1.2), 2.5) << "at the default width";
  EXPECT_DOUBLE_EQ(chart::dotRadius(2), 3.2);

  EXPECT_TRUE(chart::levelLabelBelow(95, 100, 0));
  EXPECT_FALSE(chart::levelLabelBelow(50, 100, 0));
  EXPECT_FALSE(chart::levelLabelBelow(80, 100, 0)) << "exactly a fifth: above";
  chart::SubPanelOptions options;
  EXPECT_EQ(chart::levelLabelText(options, 20.9), "20") << "the integer part";
  options.levelLabel = [](double v) { return std::to_string(static_cast<int>(v)) + "%"; };
  EXPECT_EQ(chart::levelLabelText(options, 20), "20%");

  const struct {
    double y, height;
    double top;
  } tags[] = {{2, 100, 0}, {50, 100, 41}, {99, 100, 82}, {5, 10, 0}};
  for (const auto& t : tags) {
    const auto box = chart::pointerTagBox(t.y, t.height, 10);
    EXPECT_EQ(box.height, 18);
    EXPECT_EQ(box.top, t.top) << t.y;
  }
  EXPECT_EQ(chart::subPanelChartPadding(true), (chart::Insets{55, 4, 14, 6}));
  EXPECT_EQ(chart::subPanelChartPadding(false), (chart::Insets{8, 4, 14, 6}));
  EXPECT_EQ(chart::labelValues(0, 100, 50), (std::vector<double>{0, 50, 100}));
  EXPECT_EQ(chart::labelValues(-0.3, 0.7, 0.5), (std::vector<double>{0, 0.5}));
  EXPECT_TRUE(chart::labelValues(0, 100, std::nullopt).empty());
  EXPECT_TRUE(chart::labelValues(0, 100, 0).empty());
}

// The scales the open-interest panel and its neighbours meet: the empty panel's 0..1 by 0.2, ranges
// far below the values' magnitude, and ranges below zero. Labels are written with the panels'
// own formatters, which print a binary remainder such as 2.78e-14 in exponent form: the empty
// panel's 0.6 must be 0.6 itself, so its offset from 0.6 is 0.
TEST(SubPanelRules, LabelValuesAreOneSetOfExactMultiples) {
  const struct {
    double bottom, top, step;
    std::size_t count;
  } cases[] = {
      {0, 1, 0.2, 6},                // the empty open-interest panel
      {0, 1.1, 0.55, 3},             // a panel whose top is 1.1 times its maximum, step top / 2
      {-0.6, 0.6, 0.2, 7},           // around zero
      {-3.3, -0.1, 1.1, 3},          // wholly below zero
      {0.9999, 1.0001, 0.00005, 5},  // a tiny range
      {1e9, 1e9 + 4e-6, 1e-6, 5},    // a tiny range at a large value
      {0.1, 0.7, 0.1, 7},
      {0, 1, 1e-6, 0},  // more than 64 steps: no labels rather than a smear
  };
  for (const auto& c : cases) {
    const auto labels = chart::labelValues(c.bottom, c.top, c.step);
    EXPECT_EQ(labels.size(), c.count) << c.bottom << ".." << c.top << " by " << c.step;
    for (std::size_t i = 0; i < labels.size(); ++i) {
      const double v = labels[i];
      if (i > 0) {
        EXPECT_GT(v, labels[i - 1]) << "one label per multiple";
      }
      EXPECT_GE(v, c.bottom - c.step * 1e-6);
      EXPECT_LE(v, c.top + c.step * 1e-6);
      EXPECT_EQ(v, chart::roundedToStep(std::round(v / c.step) * c.step, c.step))
          << v << " is not a multiple of " << c.step;
      const auto text = values::formatQuantity(v);
      EXPECT_EQ(text.find('e'), std::string::npos) << text;
    }
  }
  const auto empty = chart::labelValues(0, 1, 0.2);
  EXPECT_EQ(empty, (std::vector<double>{0, 0.2, 0.4, 0.6, 0.8, 1}))
      << "each the double nearest its decimal";
  EXPECT_FALSE(std::signbit(chart::labelValues(-0.4, 0.4, 0.2)[2])) << "0, not -0";
}

TEST(SubPanelBuilders, StochRsiFromTheMemoAndIdsWithoutABuilder) {
  auto state = chart::MyChartState::create({});
  std::vector<market_data::Candle> rows;
  for (int i = 0; i < 80; ++i) {
    const double c = 100 + 10 * std::sin(i / 5.0);
    rows.push_back({i * 60'000LL, c, c + 1, c - 1, c, 1});
  }
  state->model().setCandles(rows);
  const auto* builder = chart::subPanelBuilderFor(indicators::ChartIndicatorId::StochRsi);
  ASSERT_TRUE(builder);
  const common::ColorSet colors{};
  chart::SubPanelContext context{*state, colors};
  const auto panel = (*builder)(context);
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->title, "StochRSI(14,14,3,3)");
  EXPECT_EQ(panel->top, 100);
  EXPECT_EQ(panel->bottom, 0);
  EXPECT_EQ(panel->options.levels, (std::vector<double>{20, 80}));
  EXPECT_EQ(panel->options.labelStep, 50);
  EXPECT_EQ(panel->options.seriesNames, (std::vector<std::string>{"K", "D"}));
  ASSERT_EQ(panel->series.size(), 2u);
  EXPECT_EQ(panel->series[0].size(), 80u);
  EXPECT_TRUE(std::isfinite(panel->series[0].back())) << "values after the warm-up";
  EXPECT_EQ(panel->colours.size(), 2u);

  EXPECT_FALSE(chart::subPanelBuilderFor(indicators::ChartIndicatorId::Ichimoku));
  EXPECT_FALSE(chart::subPanelBuilderFor(indicators::ChartIndicatorId::Sr));
  chart::registerSubPanelBuilder(indicators::ChartIndicatorId::Sr,
                                 [](chart::SubPanelContext&) { return std::optional<SubPanel>(); });
  EXPECT_TRUE(chart::subPanelBuilderFor(indicators::ChartIndicatorId::Sr))
      << "another subsystem's builder plugs in";
  // The table is the process's: an empty builder takes the test's out again for the next test.
  chart::registerSubPanelBuilder(indicators::ChartIndicatorId::Sr, {});
  EXPECT_FALSE(chart::subPanelBuilderFor(indicators::ChartIndicatorId::Sr));
}

}  // namespace
