// The Market Forecast card as a member and as an administrator: each filter chosen by mouse and
// by keyboard, the pages of coins, the administrator's views, full screen with the same choices
// and back by Escape, in each of the four languages.

#include <string>

#include "analytics/forecast/ui/forecast_card_texts.h"
#include "cards/card_frame_texts.h"
#include "common/texts/placeholder_format.h"
#include "dashboard/dashboard_data_texts.h"
#include "dashboard/home_texts.h"
#include "e2e/forecast_walk_routes.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace ct = forecast::ui::card_texts;

// The settings hub's words as typed; the card's are its own text tables'.
struct Language : AppLanguage {
  std::string brief() const { return text(dashboard::home_texts::kOverview); }
  std::string title() const { return text(ct::kTitle); }
  std::string direction() const { return text(ct::kFilterDirection); }
  std::string bearish() const { return text(ct::kBearish); }
  std::string horizon() const { return text(ct::kFilterHorizon); }
  std::string nextPage() const { return text(ct::kNextPage); }
  std::string previousPage() const { return text(ct::kPreviousPage); }
  std::string openFullScreen() const { return text(cards::card_frame_texts::kOpenFullScreen); }
  std::string exitFullScreen() const { return text(cards::card_frame_texts::kExitFullScreen); }
  std::string tradeRisk() const { return text(ct::kViewTradeRisk); }
  std::string validation() const { return text(ct::kViewValidation); }
  std::string tradeDirection() const { return text(ct::kFilterTradeDirection); }
  std::string validationMetric() const { return text(ct::kFilterValidation); }
};

const Language kLanguages[] = {
    {kAppLanguages[0]}, {kAppLanguages[1]}, {kAppLanguages[2]}, {kAppLanguages[3]}};

// Twelve coins at three horizons; the last two lean bearish.
json forecastAnswer() {
  // Twelve coins at three horizons make 36 rows, while the card's pages count the 12 coins. The
  // zero before numbers below ten keeps the names equally long: i = 8 gives COIN09USDT and i = 9
  // gives COIN10USDT.
  json data = json::array();
  for (int i = 0; i < 12; ++i) {
    const std::string symbol =
        "COIN" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1) + "USDT";
    // True for i = 10 and 11, so COIN11USDT and COIN12USDT have DOWN at 0.65 against UP at 0.15.
    // They are also the two coins of the second page, so the bearish filter must drop COIN01USDT
    // and bring COIN11USDT forward.
    const bool bearish = i >= 10;
    for (int horizon : {30, 60, 240})
      data.push_back(
          {{"symbol", symbol},
           {"horizon_minutes", horizon},
           {"status", "SHADOW"},
           {"forecast_contract", "candle-forecast-v2"},
           {"probabilities",
            {{"UP", bearish ? 0.15 : 0.55}, {"DOWN", bearish ? 0.65 : 0.2}, {"SIDEWAYS", 0.2}}},
           {"trade_risks", {{{"book_key", "live"}, {"timeframe", "15m"}, {"direction", "LONG"}}}}});
  }
  // Two things here carry the administrator's test: each row's trade risk is LONG, and no row has
  // validation figures.
  return {{"data", data}, {"horizons", {30, 60, 240}}, {"status", "SHADOW"}};
}

class MarketForecastWalk : public ForecastAnswerWalk {
 protected:
  // The answer is handed to the base class at construction, so both tests run over the same twelve
  // coins.
  MarketForecastWalk() : ForecastAnswerWalk(forecastAnswer()) {}

  void signInAs(bool admin) {
    // The administrator's answers are put in place before signing in, so that the app meets them
    // from the start of the session.
    if (admin) serveAnAdministrator();
    signInWithKeyboard();
  }

  // Counts the requests to exactly this path. The summary's path begins with the administrator's
  // path, so a match by prefix would mix up the two that the tests keep apart. With a name given,
  // the parameter must also have that value.
  std::size_t asked(const std::string& path, const std::string& name = {},
                    const std::string& value = {}) const {
    std::size_t n = 0;
    // The query is tested with count() before at(), so a request without the parameter is passed
    // over instead of throwing.
    for (const auto& r : service_->requests())
      n += r.path == path && (name.empty() || (r.query.count(name) && r.query.at(name) == value));
    return n;
  }

  // Fills the app's own pattern for the language, so the order of the words follows the
  // translation. For the second page the numbers are 11, 12 and 12.
  static std::string pageRange(const Language& language, int first, int last, int total) {
    const texts::TextParam params[] = {{"first", first}, {"last", last}, {"total", total}};
    return texts::fillPlaceholders(language.text(ct::kPageRange), params);
  }

  void openCard(const Language& language) {
    // The title may stand on more than one button, so the sidebar's entry is picked by its place
    // on the left.
    auto entry = leftmostButton(language.title(), 10s);
    ASSERT_TRUE(entry) << "no sidebar entry; showing:\n" << user().describeShowing();
    user().click(entry);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "COIN01USDT", 20s)) << user().describeShowing();
    // A page holds ten coins, so twelve coins start at 1 to 10 of 12. This range also shows that
    // no filter is left from the round before.
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, pageRange(language, 1, 10, 12), 10s))
        << user().describeShowing();
  }

  // Opens the drop-down named `filter` by mouse and takes `choice`.
  void chooseByMouse(const std::string& filter, const std::string& choice) {
    SCOPED_TRACE(filter);
    auto control = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, filter, 10s);
    ASSERT_TRUE(control) << user().describeShowing();
    user().click(control);
    auto entry = user().waitFor(ATSPI_ROLE_RADIO_MENU_ITEM, choice, 10s);
    ASSERT_TRUE(entry) << user().describeShowing();
    user().click(entry);
    // The menu has to be closed before the next step, which would otherwise act while it is still
    // open.
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_RADIO_MENU_ITEM, choice, 10s));
  }

  // Tabs (past every table of the page, each a stop) to the drop-down named `filter`, or back to
  // it with shift+Tab when it stands left of the focus, opens it with Return and takes the entry
  // `downs` below the first with the arrow keys.
  void chooseByKeyboard(const std::string& filter, int downs, bool back = false) {
    SCOPED_TRACE(filter);
    ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, filter, 80, back ? "shift+Tab" : "Tab"))
        << "Tab does not reach the filter; focus on " << user().focused().describe();
    user().press("Return");
    // Empty text is contained in each name, so this waits for whichever entry shows first, that
    // is, for the menu to open.
    ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_RADIO_MENU_ITEM, "", 10s))
        << user().describeShowing();
    user().settle(200ms);
    // Home makes the start known, whichever entry was chosen before: downs = 0 takes the first
    // entry and downs = 3 the fourth.
    user().press("Home");
    for (int i = 0; i < downs; ++i) user().press("Down");
    user().press("Return");
    // Lets the choice take effect and the menu close before the caller looks at the list.
    user().settle(300ms);
  }

  void pagesAndFullScreen(const Language& language, bool firstLanguage) {
    // The second page by mouse, the first again by keyboard.
    auto next = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.nextPage(), 10s);
    // The card stands on page 1 here, since openCard() has waited for that range.
    ASSERT_TRUE(next) << user().describeShowing();
    user().click(next);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, pageRange(language, 11, 12, 12), 10s))
        << user().describeShowing();
    // Its first coin heads the list; the second stands below its block.
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "COIN11USDT", 10s)) << user().describeShowing();
    EXPECT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, "COIN01USDT", 10s)) << user().describeShowing();
    seePage("market_forecast_page_2_" + std::string(language.tag) + ".png", ATSPI_ROLE_LABEL,
            "COIN11USDT");
    // The keyboard takes the way back, so both page buttons are tried with a different device
    // each.
    ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, language.previousPage(), 120))
        << "Tab does not reach the previous page; focus on " << user().focused().describe();
    user().press("Return");
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "COIN01USDT", 10s)) << user().describeShowing();

    // A filter chosen by mouse: the bearish coins alone.
    chooseByMouse(language.direction(), language.bearish());
    if (HasFatalFailure()) return;
    EXPECT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, "COIN01USDT", 10s)) << user().describeShowing();
    // COIN01USDT going could also mean an empty list; COIN11USDT shows that the bearish coins are
    // still there.
    EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, "COIN11USDT"));

    // Full screen keeps the choice; Escape leaves it.
    auto open = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.openFullScreen(), 10s);
    ASSERT_TRUE(open) << user().describeShowing();
    user().click(open);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.exitFullScreen(), 10s))
        << user().describeShowing();
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "COIN11USDT", 10s)) << user().describeShowing();
    // Looked for only after COIN11USDT is on the screen, so the list is drawn and the absence
    // means something.
    EXPECT_FALSE(user().find(ATSPI_ROLE_LABEL, "COIN01USDT")) << "the full screen lost the filter";
    seePage("market_forecast_full_screen_" + std::string(language.tag) + ".png",
            ATSPI_ROLE_PUSH_BUTTON, language.exitFullScreen());
    user().press("Escape");
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, language.exitFullScreen(), 10s))
        << user().describeShowing();

    // The direction back to all by keyboard.
    chooseByKeyboard(language.direction(), 0);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "COIN01USDT", 10s)) << user().describeShowing();
    if (firstLanguage) {
      // The horizon by keyboard: the second entry, 30m, asks nothing of a client-paged answer.
      const auto before = service_->requests().size();
      // The focus was last on the direction's drop-down and the horizon stands to its left, so the
      // walk goes backwards with shift+Tab.
      chooseByKeyboard(language.horizon(), 1, true);
      if (HasFatalFailure()) return;
      EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "COIN01USDT", 10s));
      EXPECT_LE(service_->requests().size(), before + 1);
      // Puts the horizon back to its first entry, so the later languages start without this
      // filter.
      chooseByKeyboard(language.horizon(), 0, true);
      if (HasFatalFailure()) return;
    }
  }

  void nextLanguage(const Language& from, const Language& to) {
    switchLanguage(from, to, to.brief(), 10s);
  }
};

TEST_F(MarketForecastWalk, AMemberFiltersPagesAndOpensFullScreenInFourLanguages) {
  if (!start()) return;
  signInAs(false);
  if (HasFatalFailure()) return;
  for (std::size_t i = 0; i < std::size(kLanguages); ++i) {
    const auto& language = kLanguages[i];
    SCOPED_TRACE(language.tag);
    openCard(language);
    if (HasFatalFailure()) return;
    // openCard() has already waited for the rows, so the card is drawn and a missing button means
    // that the view is not offered.
    EXPECT_FALSE(user().find(ATSPI_ROLE_TOGGLE_BUTTON, language.tradeRisk()))
        << "a member has no views";
    seePage("market_forecast_member_" + std::string(language.tag) + ".png", ATSPI_ROLE_LABEL,
            "COIN01USDT");
    // Only the first round passes true, so the horizon is walked in one language.
    pagesAndFullScreen(language, i == 0);
    if (HasFatalFailure()) return;
    if (i + 1 < std::size(kLanguages)) {
      nextLanguage(language, kLanguages[i + 1]);
      if (HasFatalFailure()) return;
    }
  }
  // A member's card reads the summary path and never the administrator's; the administrator's test
  // ends with the opposite pair.
  EXPECT_GT(asked("/dashboard/market-forecast/summary"), 0u);
  EXPECT_EQ(asked("/dashboard/market-forecast"), 0u);
}

TEST_F(MarketForecastWalk, AnAdministratorHasTheTradeRiskAndValidationViews) {
  if (!start()) return;
  signInAs(true);
  if (HasFatalFailure()) return;
  // No language is switched in this test, so the first entry, the one the app starts in, is used
  // throughout.
  const auto& language = kLanguages[0];
  openCard(language);
  if (HasFatalFailure()) return;
  auto tradeRisk = user().waitFor(ATSPI_ROLE_TOGGLE_BUTTON, language.tradeRisk(), 10s);
  ASSERT_TRUE(tradeRisk) << user().describeShowing();
  user().click(tradeRisk);
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.tradeDirection(), 10s))
      << user().describeShowing();
  // Each view brings its own filters. The trade direction is awaited first, so the view has
  // changed by the time the forecast's direction filter is looked for.
  EXPECT_FALSE(user().find(ATSPI_ROLE_PUSH_BUTTON, language.direction()));
  chooseByMouse(language.tradeDirection(), "Long");
  if (HasFatalFailure()) return;
  // Each trade risk in the answer is LONG, so this filter must keep COIN01USDT.
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "COIN01USDT", 10s)) << user().describeShowing();
  seePage("market_forecast_trade_risk_en.png", ATSPI_ROLE_PUSH_BUTTON, language.tradeDirection());
  // The validation view by keyboard.
  ASSERT_TRUE(tabTo(ATSPI_ROLE_TOGGLE_BUTTON, language.validation(), 80))
      << "Tab does not reach the views; focus on " << user().focused().describe();
  // The toggle already has the focus from tabTo(), so Space presses it.
  user().press("space");
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.validationMetric(), 10s))
      << user().describeShowing();
  // Three steps below the first is the fourth entry, so a new entry placed above it in the menu
  // would change what is chosen here.
  chooseByKeyboard(language.validationMetric(), 3);  // coverage ≥ 80%: none has validation
  if (HasFatalFailure()) return;
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, "COIN01USDT", 10s)) << user().describeShowing();
  seePage("market_forecast_validation_en.png", ATSPI_ROLE_PUSH_BUTTON, language.validationMetric());
  // Full screen opens on the same view and filter.
  auto open = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.openFullScreen(), 10s);
  ASSERT_TRUE(open) << user().describeShowing();
  user().click(open);
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.exitFullScreen(), 10s))
      << user().describeShowing();
  // The validation filter exists only in its own view, so finding it shows that full screen opened
  // on that view and not on the forecasts.
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.validationMetric(), 10s))
      << user().describeShowing();
  // With the filter lost, COIN01USDT would be listed again.
  EXPECT_FALSE(user().find(ATSPI_ROLE_LABEL, "COIN01USDT"));
  user().press("Escape");
  ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, language.exitFullScreen(), 10s))
      << user().describeShowing();
  EXPECT_EQ(asked("/dashboard/market-forecast/summary"), 0u);
  // The view is sent as a parameter, so this shows that the administrator's card asked for the
  // forecast view by name.
  EXPECT_GT(asked("/dashboard/market-forecast", "view", "forecast"), 0u);
}

}  // namespace
}  // namespace e2e
