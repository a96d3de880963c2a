// The forecast block of each coin: a member reads the summary and the direction probabilities
// in each of the four languages; an administrator opens and closes "Details & evidence", reads
// the Validation view's readiness panel, whose six horizons scroll sideways by mouse and by
// keyboard.

#include <string>

#include "analytics/forecast/forecast_panel_texts.h"
#include "analytics/forecast/forecast_texts.h"
#include "analytics/forecast/ui/forecast_card_texts.h"
#include "dashboard/home_texts.h"
#include "e2e/forecast_walk_routes.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace ct = forecast::ui::card_texts;
namespace ft = forecast::texts;

using Language = AppLanguage;

const auto& kLanguages = kAppLanguages;

constexpr std::int64_t kSource = 1'740'787'200'000;

json evidence(double brier) {
  return {{"brier", brier},
          {"baseline_brier", 0.25},
          {"return_mae_pct", 0.9},
          {"no_change_mae_pct", 1.0},
          {"interval_coverage", 0.8},
          {"effective_test_n", 400},
          {"n", 120},
          {"calibration_status", "MEASURED"}};
}

// Two coins at six horizons (too many to fit: the tables scroll, and take the keys); the
// administrator's shortest and longest withheld.
json answer(bool admin) {
  const std::vector<int> horizons{30, 60, 240, 1440, 2880, 10080};
  json data = json::array();
  for (const char* symbol : {"COIN01USDT", "COIN02USDT"})
    for (std::size_t i = 0; i < horizons.size(); ++i) {
      const int h = horizons[i];
      json validation = evidence(0.21 + 0.01 * static_cast<double>(i));
      validation["walk_forward"] = {evidence(0.31), evidence(0.32)};
      data.push_back({{"symbol", symbol},
                      {"horizon_minutes", h},
                      {"status", !admin   ? "SHADOW"
                                 : i == 0 ? "MODEL_EXPIRED"
                                 : i == 5 ? "STALE_DATA"
                                          : "SHADOW"},
                      {"forecast_contract", "candle-forecast-v2"},
                      {"model_quality", "PROMISING"},
                      {"probabilities", {{"UP", 0.55}, {"DOWN", 0.25}, {"SIDEWAYS", 0.20}}},
                      {"price_range", {{"low", 99.0}, {"median", 101.5}, {"high", 104.0}}},
                      {"reference_price", 100.0},
                      {"source_at_ms", kSource},
                      {"target_at_ms", kSource + h * 60'000LL},
                      {"validation", validation},
                      {"forward_validation", evidence(0.22)}});
    }
  return {{"data", data}, {"horizons", horizons}, {"status", "SHADOW"}};
}

class ForecastBlocksWalk : public Walk {
 protected:
  void serve(bool admin) {
    serveForecastAnswer(*service_, answer(admin).dump());
    if (admin) serveAnAdministrator();
  }

  void openCard(const Language& language) {
    auto entry = leftmostButton(language.text(ct::kTitle), 10s);
    ASSERT_TRUE(entry) << "no sidebar entry; showing:\n" << user().describeShowing();
    user().click(entry);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "COIN01USDT", 20s)) << user().describeShowing();
  }
};

TEST_F(ForecastBlocksWalk, AMemberReadsEachCoinsForecastInFourLanguages) {
  serve(false);
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  for (std::size_t i = 0; i < std::size(kLanguages); ++i) {
    const auto& language = kLanguages[i];
    SCOPED_TRACE(language.tag);
    openCard(language);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, language.text(ft::kForecastSummary), 10s))
        << user().describeShowing();
    EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, language.text(ft::kRowEstimatedPrice) + ": 101.500"))
        << user().describeShowing();
    EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, language.text(ft::kRowForecastEvidence) + ": " +
                                                  language.text(ft::kCollectingEvidence)));
    // The keys bring the probabilities into view.
    ASSERT_TRUE(tabTo(ATSPI_ROLE_SCROLL_PANE, "COIN01USDT:probabilities", 80))
        << "Tab does not reach the probabilities; focus on " << user().focused().describe();
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, language.text(ft::kDirectionProbabilities), 10s))
        << user().describeShowing();
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, language.text(ft::kBullish) + ": 55.0%", 10s))
        << user().describeShowing();
    EXPECT_FALSE(user().find(ATSPI_ROLE_TOGGLE_BUTTON, language.text(ft::kDetailsEvidence)))
        << "a member has no evidence panels";
    seePage("forecast_blocks_member_" + std::string(language.tag) + ".png", ATSPI_ROLE_LABEL,
            language.text(ft::kDirectionProbabilities));
    if (i + 1 < std::size(kLanguages)) {
      const auto& to = kLanguages[i + 1];
      switchLanguage(language, to, to.text(dashboard::home_texts::kOverview), 10s);
      if (HasFatalFailure()) return;
    }
  }
}

TEST_F(ForecastBlocksWalk, AnAdministratorOpensTheDetailsAndReadsTheValidationView) {
  serve(true);
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  const auto& language = kLanguages[0];
  openCard(language);
  if (HasFatalFailure()) return;

  // "Details & evidence", reached by keyboard, opened and closed through its action.
  const auto detailsTitle = language.text(ft::kDetailsEvidence);
  auto toggle = tabTo(ATSPI_ROLE_TOGGLE_BUTTON, detailsTitle, 80);
  ASSERT_TRUE(toggle) << "Tab does not reach the details; focus on " << user().focused().describe();
  const auto expanded = [&](bool open) {
    for (int i = 0; i < 50; ++i) {
      auto found = user().find(ATSPI_ROLE_TOGGLE_BUTTON, detailsTitle);
      if (found && found.has(ATSPI_STATE_EXPANDED) == open) return true;
      user().settle(100ms);
    }
    return false;
  };
  EXPECT_TRUE(expanded(false)) << "the details start closed";
  ASSERT_TRUE(user().activate(toggle));
  ASSERT_TRUE(expanded(true)) << user().describeShowing();
  seePage("forecast_blocks_details_en.png", ATSPI_ROLE_TOGGLE_BUTTON, detailsTitle);
  toggle = user().find(ATSPI_ROLE_TOGGLE_BUTTON, detailsTitle);
  ASSERT_TRUE(toggle);
  ASSERT_TRUE(user().activate(toggle));
  EXPECT_TRUE(expanded(false)) << user().describeShowing();

  // The Validation view with its fold panels, by keyboard.
  ASSERT_TRUE(tabTo(ATSPI_ROLE_TOGGLE_BUTTON, language.text(ct::kViewValidation), 160))
      << "Tab does not reach the views; focus on " << user().focused().describe();
  user().press("space");
  ASSERT_TRUE(user().waitFor(
      ATSPI_ROLE_LABEL,
      language.text(ft::kReadinessTitle) + ": " + language.text(ft::kStatusShadow), 10s))
      << user().describeShowing();
  EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, language.text(ft::kRowModelResearchQuality) +
                                                ": Promising research evidence"));
  seePage("forecast_blocks_validation_en.png", ATSPI_ROLE_LABEL,
          language.text(ft::kReadinessTitle));

  // Six horizons do not fit: the table's values scroll, with their own scrollbar.
  const std::string barName = "forecast-table:COIN01USDT:readiness:horizontal-scroll";
  auto bar = user().waitFor(ATSPI_ROLE_SCROLL_BAR, barName, 10s);
  ASSERT_TRUE(bar) << user().describeShowing();
  const auto position = [&] { return bar.value().value_or(-1); };
  const std::string shadowCell =
      language.text(ft::kReadinessTitle) + ": " + language.text(ft::kStatusShadow);
  const auto cellLeft = [&] {
    const auto cell = user().find(ATSPI_ROLE_LABEL, shadowCell);
    const auto box = cell ? cell.box() : std::nullopt;
    return box ? box->x : -1;
  };
  const auto movesTo = [&](const auto& holds) {
    for (int i = 0; i < 50; ++i) {
      if (holds(position())) return true;
      user().settle(100ms);
    }
    return false;
  };
  EXPECT_EQ(position(), 0);
  const int left = cellLeft();
  ASSERT_GE(left, 0) << user().describeShowing();

  // By mouse: a click near the right end of the scrollbar moves the values along.
  ASSERT_TRUE(user().clickAt(bar, 0.97, 0.5));
  ASSERT_TRUE(movesTo([](double at) { return at > 0; })) << "the click did not scroll";
  const double clicked = position();
  EXPECT_NEAR(cellLeft(), left - clicked, 2) << "the cells did not move with the values";

  // By keyboard: the values take the focus and move a column at a time.
  ASSERT_TRUE(tabTo(ATSPI_ROLE_SCROLL_PANE, "COIN01USDT:readiness", 80))
      << "Tab does not reach the readiness values; focus on " << user().focused().describe();
  user().press("Home");
  ASSERT_TRUE(movesTo([](double at) { return at == 0; })) << "Home did not scroll back";
  EXPECT_NEAR(cellLeft(), left, 2);
  user().press("Right");
  ASSERT_TRUE(movesTo([](double at) { return at > 0; })) << "Right did not scroll";
  const double step = position();
  user().press("End");
  ASSERT_TRUE(movesTo([&](double at) { return at > step; })) << "End did not scroll further";
  EXPECT_GE(position() + 2, clicked) << "the click went past the end";
  user().press("Left");
  ASSERT_TRUE(movesTo([&](double at) { return at < clicked; })) << "Left did not scroll";
  seePage("forecast_blocks_scrolled_en.png", ATSPI_ROLE_SCROLL_BAR, barName);

  // Further down, the second walk-forward fold's panel, its values reached by keyboard (the
  // focus counts wherever the scrolled list has put it: GTK 3 reports the rows of a list
  // scrolled past its own height as not showing).
  bool reached = false;
  for (int i = 0; i < 120 && !reached; ++i) {
    const auto focus = user().focusedAnywhere();
    reached =
        focus && focus.role() == ATSPI_ROLE_SCROLL_PANE && focus.name() == "COIN01USDT:fold:2";
    if (!reached) {
      user().press("Tab");
      user().settle(60ms);
    }
  }
  ASSERT_TRUE(reached) << "Tab does not reach the second fold; focus on "
                       << user().focusedAnywhere().describe();
  // Its cells read their row and value, the second fold's Brier among them, in view.
  const auto window = user().windowBox();
  bool brier = false;
  for (int i = 0; i < 50 && !brier; ++i) {
    for (const auto& cell : user().focusedAnywhere().children()) {
      const auto box = cell.box();
      if (cell.role() == ATSPI_ROLE_LABEL && cell.name() == "Brier: 0.320" && cell.showing() &&
          box && window && window->contains(*box))
        brier = true;
    }
    if (!brier) user().settle(100ms);
  }
  EXPECT_TRUE(brier) << "the second fold's cells are not in view";
}

}  // namespace
}  // namespace e2e
