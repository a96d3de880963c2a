// The Price / OI Insights card's Line chart and Historical Outcomes as a member meets them
// under Analyze with the exchange streaming: the chart dragged to its left end for older bars,
// read under the pointer, taken back to its newest end by keyboard and opened full screen; the
// outcomes scrolled by keyboard; in each of the four languages, pictures saved.

#include <string>

#include "e2e/analytics/price_oi_walk.h"

namespace e2e {
namespace {

using namespace price_oi_walk;

class PriceOiChartWalk : public PriceOiWalkBase {
 protected:
  // The Line chart at its newest end; a drag to its left end asks for the bars before; the
  // pointer reads another bar; the keyboard takes it back to the newest; full screen and back.
  void lineChart(const Language& language) {
    ASSERT_TRUE(clickControl(language.text(pt::kChartView), 10s)) << user().describeShowing();
    const auto name = language.text(pt::kChartView);
    auto area = user().waitFor(ATSPI_ROLE_DRAWING_AREA, name, 10s);
    ASSERT_TRUE(area) << user().describeShowing();
    ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "▲2.50%", 10s))
        << "the box reads the newest bar; showing:\n"
        << user().describeShowing();
    const auto before = older();
    // Sixty bars are at most some 300 px wider than the view: 600 px reach its left end.
    // A card made again (an answer landing) between finding the chart and the drag is found
    // again and dragged again.
    user().settle(500ms);
    for (int tries = 0; tries < 3 && older() == before; ++tries) {
      area = user().waitFor(ATSPI_ROLE_DRAWING_AREA, name, 5s);
      if (!area || !user().pan(area, 600)) continue;
      for (int i = 0; i < 30 && older() == before; ++i) user().settle(100ms);
    }
    EXPECT_GT(older(), before) << "the left end asks for older bars";
    user().settle(500ms);
    seePage("price_oi_chart_older_" + std::string(language.tag) + ".png", ATSPI_ROLE_DRAWING_AREA,
            name);
    bool pointed = false;
    for (int tries = 0; tries < 3 && !pointed; ++tries) {
      area = user().waitFor(ATSPI_ROLE_DRAWING_AREA, name, 5s);
      pointed = area && user().pointAt(area);
    }
    ASSERT_TRUE(pointed) << user().describeShowing();
    user().settle(300ms);
    EXPECT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, newestLine(language), 5s))
        << "the box follows the pointer; showing:\n"
        << user().describeShowing();
    ASSERT_TRUE(tabTo(ATSPI_ROLE_DRAWING_AREA, name, 80) ||
                tabTo(ATSPI_ROLE_DRAWING_AREA, name, 80, "shift+Tab"))
        << "Tab does not reach the chart; focus on " << user().focused().describe();
    user().press("Left");
    user().press("End");
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, newestLine(language), 5s))
        << "End picks the newest bar; showing:\n"
        << user().describeShowing();
    seePage("price_oi_chart_" + std::string(language.tag) + ".png", ATSPI_ROLE_DRAWING_AREA, name);
    ASSERT_TRUE(clickControl(language.text(ft::kOpenFullScreen), 10s)) << user().describeShowing();
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_DRAWING_AREA, name, 10s)) << user().describeShowing();
    user().press("Escape");
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, language.text(ft::kExitFullScreen), 10s));
  }

  // The outcomes, the current action marked, scrolled by keyboard; back on the Summary.
  void historicalOutcomes(const Language& language) {
    ASSERT_TRUE(clickControl(language.text(pt::kOutcomesView), 10s)) << user().describeShowing();
    const auto name = language.text(pt::kOutcomesView);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_SCROLL_PANE, name, 10s)) << user().describeShowing();
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, language.text(pt::kLegendNewLongs), 5s))
        << "the first action's description; showing:\n"
        << user().describeShowing();
    const double top = scrolled(name);
    seePage("price_oi_outcomes_" + std::string(language.tag) + ".png", ATSPI_ROLE_SCROLL_PANE,
            name);
    ASSERT_TRUE(tabTo(ATSPI_ROLE_SCROLL_PANE, name, 80) ||
                tabTo(ATSPI_ROLE_SCROLL_PANE, name, 80, "shift+Tab"))
        << "Tab does not reach the outcomes; focus on " << user().focused().describe();
    user().press("Page_Down");
    user().press("Page_Down");
    user().settle(300ms);
    EXPECT_GT(scrolled(name), top) << "Page Down scrolls the outcomes";
    seePage("price_oi_outcomes_scrolled_" + std::string(language.tag) + ".png",
            ATSPI_ROLE_SCROLL_PANE, name);
    ASSERT_TRUE(clickControl(language.text(pt::kSummaryView), 10s)) << user().describeShowing();
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "SOLUSDT", 10s)) << user().describeShowing();
  }

  // How far the scroll pane named `name` stands scrolled.
  double scrolled(const std::string& name) {
    double at = 0;
    if (auto pane = user().find(ATSPI_ROLE_SCROLL_PANE, name))
      for (const auto& child : pane.children())
        if (child.role() == ATSPI_ROLE_SCROLL_BAR) at += child.value().value_or(0);
    return at;
  }

  std::size_t older() const {
    std::size_t n = 0;
    for (const auto& r : service_->requests())
      n += r.path == kPath && r.query.count("before_time_ms");
    return n;
  }
  // The box's first line for the newest bar.
  static std::string newestLine(const Language& language) {
    return language.text(pt::kLegendPrice) + ": ▲2.50%  " + language.text(pt::kLegendOi) +
           ": ▲0.40%";
  }
};

TEST_F(PriceOiChartWalk, AMemberReadsTheLineChartAndTheOutcomesInFourLanguages) {
  if (!start()) return;
  ASSERT_TRUE(run_->resizeWindow(1280, 900));
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  inEveryLanguage(kPriceOi, [&](const AppLanguage& language) {
    openCard(language);
    if (HasFatalFailure()) return;
    lineChart(language);
    if (HasFatalFailure()) return;
    historicalOutcomes(language);
  });
}

}  // namespace
}  // namespace e2e
