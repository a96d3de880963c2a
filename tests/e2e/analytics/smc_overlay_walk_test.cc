// The chart's smart-money overlay as members meet it on My Charts: an administrator switches
// "SMC" on in the Indicators dialog by keyboard, the chart asks for the setups of its window and
// the badge tells the backtest's verdict, in each of the four languages; a member the server
// allows gets the same; a member it refuses is never offered "SMC" and nothing is asked.

#include <string>

#include "analytics/smc/settings/smc_settings_texts.h"
#include "analytics/smc/smc_texts.h"
#include "chart/header/header_texts.h"
#include "chart/model/chart_paint_texts.h"
#include "dashboard/home_texts.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace ht = chart::header_texts;
namespace st = smc::texts;

class SmcOverlayWalk : public ChartWalk {
 protected:
  void SetUp() override {
    ChartWalk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Two setups on the served hours: a long one that reached its target and a short one still
    // open.
    const long long t0 = 1'709'251'200'000LL, hour = 3'600'000LL;
    const json overlay = {{"supported", true},
                          {"tested", true},
                          {"setups",
                           {{{"signal_time_ms", t0 + 20 * hour},
                             {"limit", 63900},
                             {"stop", 63750},
                             {"target", 64350},
                             {"direction", "LONG"},
                             {"status", "TP"},
                             {"exit_time_ms", t0 + 34 * hour},
                             {"order_block_time_ms", t0 + 16 * hour},
                             {"break_swing_time_ms", t0 + 12 * hour},
                             {"break_level", 64200},
                             {"sweep_time_ms", t0 + 14 * hour},
                             {"sweep_price", 63600}},
                            {{"signal_time_ms", t0 + 60 * hour},
                             {"limit", "64300"},
                             {"stop", 64480},
                             {"target", 63800},
                             {"direction", "SHORT"},
                             {"status", "OPEN"},
                             {"order_block_time_ms", t0 + 57 * hour}}}}};
    service_->route("GET", "/dashboard/smc/overlay",
                    FakeService::Response::json(200, overlay.dump()));
  }

  // The overlay requests the chart has made so far.
  int overlayRequests() const {
    int count = 0;
    for (const auto& r : service_->requests()) count += r.path == "/dashboard/smc/overlay";
    return count;
  }

  // Opens the Indicators dialog and ticks "SMC" by keyboard (a choice kept from an earlier visit
  // stays ticked); false when it is not offered.
  bool switchSmcOnByKeyboard(const AppLanguage& language) {
    auto indicators = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(ht::kIndicators));
    EXPECT_TRUE(indicators) << user().describeShowing();
    if (!indicators) return false;
    user().click(indicators);
    const std::string done = language.text(ht::kDone);
    if (!user().waitFor(ATSPI_ROLE_PUSH_BUTTON, done, 5s)) {
      // The first click can land while the page still settles.
      user().click(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(ht::kIndicators)));
    }
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, done)) << user().describeShowing();
    auto box = tabTo(ATSPI_ROLE_CHECK_BOX, "SMC", 150);
    if (!box) {
      user().press("Escape");
      user().waitGone(ATSPI_ROLE_PUSH_BUTTON, done);
      return false;
    }
    if (!box.has(ATSPI_STATE_CHECKED)) user().press("space");
    bool ticked = false;
    for (int i = 0; i < 50 && !ticked; ++i) {
      user().settle(100ms);
      const auto focus = user().focusedAnywhere();
      ticked = focus && focus.name() == "SMC" && focus.has(ATSPI_STATE_CHECKED);
    }
    EXPECT_TRUE(ticked) << user().focusedAnywhere().describe();
    user().press("Escape");
    EXPECT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, done)) << user().describeShowing();
    return true;
  }

  // The badge with its verdict, waiting for the overlay's answer.
  Element badge(const std::string& verdict) {
    return user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, verdict, 15s);
  }

  void openChartsIn(const AppLanguage& language) {
    auto charts =
        user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(chart::chart_texts::kMyCharts), 20s);
    ASSERT_TRUE(charts) << user().describeShowing();
    user().click(charts);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(ht::kIndicators), 20s))
        << user().describeShowing();
    skipTourIfShown(2s);
    waitForTheStreams();
  }
};

TEST_F(SmcOverlayWalk, AnAdministratorSwitchesSmcOnInEveryLanguage) {
  serveAnAdministrator();
  ASSERT_TRUE(start());
  signInWithKeyboard();
  ASSERT_FALSE(HasFatalFailure());
  for (std::size_t i = 0; i < std::size(kAppLanguages); ++i) {
    const auto& language = kAppLanguages[i];
    openChartsIn(language);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(switchSmcOnByKeyboard(language)) << "an administrator is offered SMC";
    const std::string verdict =
        language.text(st::kBadgeSmc) + " \u00B7 " + language.text(st::kExperimental);
    auto shown = badge(verdict);
    EXPECT_TRUE(shown) << verdict << "; showing:\n" << user().describeShowing();
    EXPECT_GT(overlayRequests(), 0);
    // The window of the loaded candles, the symbol encoded.
    bool windowAsked = false;
    for (const auto& r : service_->requests())
      windowAsked =
          windowAsked || (r.path == "/dashboard/smc/overlay" &&
                          r.rawQuery.starts_with("symbol=BTC%2FUSDT&timeframe=1h&start_ms="
                                                 "1709251200000&end_ms=1709539200000"));
    EXPECT_TRUE(windowAsked) << service_->requests().back().rawQuery;
    seePage("smc_overlay_admin_" + std::string(language.tag) + ".png", ATSPI_ROLE_PUSH_BUTTON,
            language.text(ht::kIndicators));
    // The badge opens the settings by mouse; Escape leaves them and the chart stays.
    if (shown) {
      user().click(shown);
      EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, language.text(st::kDialogTitle), 10s))
          << "the settings did not open; showing:\n"
          << user().describeShowing();
      user().press("Escape");
      EXPECT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, language.text(st::kDialogTitle), 10s));
    }
    EXPECT_TRUE(user().find(ATSPI_ROLE_PUSH_BUTTON, language.text(ht::kIndicators)));
    user().press("Escape");
    ASSERT_TRUE(
        user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(chart::chart_texts::kMyCharts), 20s))
        << "not back home; showing:\n"
        << user().describeShowing();
    if (i + 1 < std::size(kAppLanguages)) {
      const auto& to = kAppLanguages[i + 1];
      switchLanguage(language, to, to.text(dashboard::home_texts::kOverview), 10s);
      ASSERT_FALSE(HasFatalFailure());
    }
  }
}

TEST_F(SmcOverlayWalk, AMemberTheServerAllows) {
  service_->route("GET", "/dashboard/smc/access",
                  FakeService::Response::json(200, R"({"available": true})"));
  ASSERT_TRUE(start());
  signInWithKeyboard();
  ASSERT_FALSE(HasFatalFailure());
  openChartsIn(kAppLanguages[0]);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(switchSmcOnByKeyboard(kAppLanguages[0])) << "the server allowed SMC";
  EXPECT_TRUE(badge("SMC \u00B7 Experimental")) << user().describeShowing();
  EXPECT_GT(overlayRequests(), 0);
  seePage("smc_overlay_member.png", ATSPI_ROLE_PUSH_BUTTON, "Indicators");
}

TEST_F(SmcOverlayWalk, AMemberTheServerRefusesIsNotOffered) {
  service_->route("GET", "/dashboard/smc/access",
                  FakeService::Response::json(200, R"({"available": "true"})"));
  ASSERT_TRUE(start());
  signInWithKeyboard();
  ASSERT_FALSE(HasFatalFailure());
  openChartsIn(kAppLanguages[0]);
  ASSERT_FALSE(HasFatalFailure());
  bool asked = false;
  for (int i = 0; i < 50 && !asked; ++i) {
    for (const auto& r : service_->requests()) asked = asked || r.path == "/dashboard/smc/access";
    if (!asked) user().settle(100ms);
  }
  EXPECT_TRUE(asked) << "the chart asks the server";
  EXPECT_FALSE(switchSmcOnByKeyboard(kAppLanguages[0])) << "only the JSON true allows";
  for (const auto& shown : user().showing())
    EXPECT_FALSE(shown.role() == ATSPI_ROLE_PUSH_BUTTON && shown.name().starts_with("SMC"))
        << "no badge: " << shown.describe();
  EXPECT_EQ(overlayRequests(), 0);
  seePage("smc_overlay_refused.png", ATSPI_ROLE_PUSH_BUTTON, "Indicators");
}

}  // namespace
}  // namespace e2e
