// My Charts with the drawing tools plugged, the exchange streaming: the volume panel's plot
// stands under the price plot on the same edges, at 1920 and 1280 px. Measured where it shows:
// the first and the last candle stand centred over the first and the last volume bar, which
// they do only when both plots begin and end at the same place.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "e2e/walk.h"

namespace e2e {
namespace {

// The value labels right of a plot.
constexpr int kValueAxis = 90;

class PlotEdgesWalk : public ChartWalk {
 protected:
  // The price chart and the panel under it: the two drawings of the page's left column, the
  // panel the one right below the price chart.
  std::optional<std::pair<ScreenBox, ScreenBox>> plots() {
    auto chart = user().waitFor(ATSPI_ROLE_DRAWING_AREA, "Price chart", 10s);
    if (!chart || !chart.box()) return std::nullopt;
    const auto price = *chart.box();
    std::optional<ScreenBox> below;
    for (auto& element : user().showing()) {
      if (element.role() != ATSPI_ROLE_DRAWING_AREA) continue;
      const auto box = element.box();
      if (!box || box->y < price.y + price.height || box->x + box->width < price.x ||
          box->x > price.x + price.width)
        continue;
      if (!below || box->y < below->y) below = box;
    }
    if (!below) return std::nullopt;
    return std::pair(price, *below);
  }

  // The middles of the first and the last thing drawn in `band` (left of its value labels):
  // runs of columns that stand out from the band's background.
  std::optional<std::pair<double, double>> drawnEnds(const ScreenBox& band) {
    std::vector<double> light;
    for (int x = band.x; x < band.x + band.width - kValueAxis; ++x) {
      const auto value = user().brightnessOf({x, band.y, 1, band.height});
      if (!value) return std::nullopt;
      light.push_back(*value);
    }
    // Between the background (the darkest tenth) and the brightest column.
    auto sorted = light;
    std::sort(sorted.begin(), sorted.end());
    const double dark = sorted[sorted.size() / 10];
    const double drawn = dark + 0.3 * (sorted.back() - dark);
    if (sorted.back() - dark < 0.05) return std::nullopt;
    std::vector<std::pair<int, int>> runs;
    for (int i = 0; i < static_cast<int>(light.size()); ++i) {
      if (light[i] <= drawn) continue;
      if (!runs.empty() && runs.back().second == i - 1)
        runs.back().second = i;
      else
        runs.emplace_back(i, i);
    }
    if (runs.empty()) return std::nullopt;
    const auto middle = [&](const std::pair<int, int>& run) {
      return band.x + (run.first + run.second) / 2.0;
    };
    return std::pair(middle(runs.front()), middle(runs.back()));
  }
};

TEST_F(PlotEdgesWalk, TheVolumePlotStandsUnderThePricePlot) {
  openMyChartsPastTheTour();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Open full screen", 10s))
      << "no sub-panel shows; showing:\n"
      << user().describeShowing();
  for (const int width : {1920, 1280}) {
    SCOPED_TRACE(width);
    // The whole window on the screen, its frame's title bar too.
    ASSERT_TRUE(run_->resizeWindow(width, width == 1920 ? 1000 : 720));
    user().settle(800ms);
    const auto both = plots();
    ASSERT_TRUE(both) << "no panel under the price chart; showing:\n" << user().describeShowing();
    const auto& [price, panel] = *both;
    EXPECT_EQ(panel.x, price.x) << "the panel's drawing begins elsewhere";
    EXPECT_EQ(panel.width, price.width) << "the panel's drawing ends elsewhere";
    // The candles between the legend and the time axis; the bars at the panel's foot, where
    // even the lowest stands.
    const auto candles =
        drawnEnds({price.x, price.y + 70, price.width, std::max(10, price.height - 100)});
    const auto bars = drawnEnds({panel.x, panel.y + panel.height - 8, panel.width, 5});
    ASSERT_TRUE(candles) << "no candles drawn; showing:\n" << user().describeShowing();
    ASSERT_TRUE(bars) << "no bars drawn; showing:\n" << user().describeShowing();
    EXPECT_NEAR(bars->first, candles->first, 1.5) << "the plots' left edges differ";
    EXPECT_NEAR(bars->second, candles->second, 1.5) << "the plots' right edges differ";
    seePage("plot_edges_" + std::to_string(width) + ".png", ATSPI_ROLE_DRAWING_AREA, "Price chart");
  }
}

}  // namespace
}  // namespace e2e
