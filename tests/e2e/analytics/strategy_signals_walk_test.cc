// Strategic Opportunity Insights on the home dashboard: a summary tile and a tab by mouse and by
// keyboard, the minimum strength and the sort, a signal opened and closed by keyboard, its symbol
// to the scanner signals and back, and full screen with the card's own buttons, in each of the
// four languages.

#include <string>

#include "analytics/strategy/signals/strategy_signals_texts.h"
#include "cards/card_frame_texts.h"
#include "cards/card_titles.h"
#include "common/ui/controls/shared_control_texts.h"
#include "dashboard/home_texts.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace st = strategy::signals_texts;
namespace ht = dashboard::home_texts;
namespace cf = cards::card_frame_texts;

// Feeds the home dashboard one fixed set of five signals and checks what the card makes of them by
// mouse and keyboard. The counts, tile number and sort order expected below follow from these
// values, so a changed score, timestamp or list length changes the steps too. The English round
// runs tileAndTab, filters, signalAndSymbol and sortNewest in that order; each starts on the Up
// Coming tab with no minimum strength and leaves it so. Later rounds check the opening view, the
// kept sort and full screen.
const json kSignals = {
    {"mega",
     {{{"symbol", "BTC"}, {"timeframe", "1h"}, {"confidence_score", 90}, {"direction", "LONG"}},
      {{"symbol", "ETH"}, {"timeframe", "4h"}, {"confidence_score", 60}, {"trend", "short"}}}},
    {"super",
     {{{"symbol", "SOL"}, {"timeframe", "1h"}, {"confidence_score", 80}, {"trade_ready", true}}}},
    {"upcoming",
     {{{"symbol", "ADA"},
       {"timeframe", "15m"},
       {"confidence_score", 55},
       {"scanner_timestamp", "2027-01-03T05:00:00Z"},
       {"rsi_value", 63.44},
       {"rsi_cross_candles_ago", 0}},
      {{"symbol", "XRP"},
       {"timeframe", "1h"},
       {"confidence_score", 45},
       {"scanner_timestamp", "2027-01-03T06:00:00Z"}}}},
    {"last_updated", "2027-01-03T06:00:00Z"}};

// The helpers assert fatally and return nothing, so the test has to check HasFatalFailure after
// each call.
class StrategySignalsWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The answer is the same whatever the query, so a changed tab, filter or order on screen is
    // the card's own work on the data it holds.
    service_->route("GET", "/dashboard/strategy-signals",
                    FakeService::Response::json(200, kSignals.dump()));
    service_->route("GET", "/generic/data/scanner_signals",
                    FakeService::Response::json(
                        200, json{{"data", {{{"id", 1}, {"symbol", "ADA/USDT"}, {"trend", "UP"}}}},
                                  {"total", 1},
                                  {"columns", {"id", "symbol", "trend"}}}
                                 .dump()));
  }

  // The 7 is the length of "{count}". Every language's text has to contain that placeholder:
  // without it find gives npos and replace throws std::out_of_range.
  std::string banner(const AppLanguage& language, int count) {
    auto text = language.text(st::kMegaBanner);
    return text.replace(text.find("{count}"), 7, std::to_string(count));
  }
  // The name has to match the tab's exactly, count included: the two upcoming signals give the
  // tab's text followed by " (2)".
  std::string tab(const AppLanguage& language, const texts::TextRow& row, int count) {
    return language.text(row) + " (" + std::to_string(count) + ")";
  }

  // SOL is the one signal with trade_ready set, hence the tile's 1. The helper ends on Up Coming,
  // where filters expects to find the banner.
  void tileAndTab(const AppLanguage& language) {
    // The Confirmed setup tile by mouse: Super holds the only one.
    auto tile = user().waitForContaining(ATSPI_ROLE_TOGGLE_BUTTON,
                                         language.text(st::kConfirmedSetup) + ": 1", 10s);
    ASSERT_TRUE(tile) << user().describeShowing();
    user().click(tile);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "SOL/USDT", 10s))
        << user().describeShowing();
    // Looked up without a wait, which is sound only because SOL/USDT already shows and the tab has
    // therefore changed.
    EXPECT_FALSE(user().find(ATSPI_ROLE_PUSH_BUTTON, banner(language, 2))) << "only on Up Coming";
    // Opportunities by keyboard, then the Up Coming tab.
    ASSERT_TRUE(tabTo(ATSPI_ROLE_TOGGLE_BUTTON, language.text(st::kOpportunities), 60, "shift+Tab"))
        << "focus on " << user().focused().describe();
    user().press("space");
    ASSERT_TRUE(tabTo(ATSPI_ROLE_TOGGLE_BUTTON, tab(language, st::kUpcoming, 2), 60))
        << "focus on " << user().focused().describe();
    user().press("space");
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, banner(language, 2), 10s))
        << user().describeShowing();
  }

  // The banner counts the mega signals, scored 90 and 60, so a minimum of 85 takes it from 2 to 1.
  // The upcoming ones, at 55 and 45, both fall below it, which brings up the no-match label.
  void filters(const AppLanguage& language) {
    auto strength =
        user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(st::kMinimumStrength), 10s);
    ASSERT_TRUE(strength) << user().describeShowing();
    user().click(strength);
    auto at85 = user().waitFor(ATSPI_ROLE_RADIO_MENU_ITEM,
                               language.text(st::kMinimumStrength) + " ≥ 85", 10s);
    ASSERT_TRUE(at85) << user().describeShowing();
    user().click(at85);
    // BTC alone stands at 85 or above.
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, banner(language, 1), 10s))
        << user().describeShowing();
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, language.text(st::kNoMatch), 10s));
    // Looked up afresh, since a redraw after the choice may have replaced the button found
    // earlier.
    strength = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(st::kMinimumStrength), 10s);
    ASSERT_TRUE(strength) << user().describeShowing();
    user().click(strength);
    // The entry that lifts the minimum bears the same text as the button; only the role tells them
    // apart.
    auto none =
        user().waitFor(ATSPI_ROLE_RADIO_MENU_ITEM, language.text(st::kMinimumStrength), 10s);
    ASSERT_TRUE(none) << user().describeShowing();
    user().click(none);
    // Back to 2: signalAndSymbol and the later rounds count on no minimum being set.
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, banner(language, 2), 10s));
  }

  // Whether the newer XRP stands above the stronger ADA.
  bool newestFirst() {
    // XRP is newer (06:00 against 05:00) but weaker (45 against 55), so it stands above ADA by
    // time and below it by strength. A smaller y is higher on the screen. A missing box counts as
    // not yet; a round takes 100 ms when both cards show and about 2.1 s when neither does.
    for (int i = 0; i < 50; ++i) {
      const auto ada = user().waitForContaining(ATSPI_ROLE_TOGGLE_BUTTON, "ADA/USDT · ", 1s).box();
      const auto xrp = user().waitForContaining(ATSPI_ROLE_TOGGLE_BUTTON, "XRP/USDT · ", 1s).box();
      if (ada && xrp && xrp->y < ada->y) return true;
      user().settle(100ms);
    }
    return false;
  }

  // The sort by keyboard: the drop-down opened with space, Newest taken with the arrows.
  void sortNewest(const AppLanguage& language) {
    ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, language.text(st::kSortBy), 80, "shift+Tab"))
        << "focus on " << user().focused().describe();
    user().press("space");
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_RADIO_MENU_ITEM, language.text(st::kNewest), 10s))
        << user().describeShowing();
    // Strongest, Newest, Symbol: the second from the top.
    user().settle(200ms);
    // Home puts the selection on the first entry whatever was marked before, so a single Down
    // lands on Newest.
    user().press("Home");
    user().press("Down");
    user().press("Return");
    EXPECT_TRUE(newestFirst()) << user().describeShowing();
  }

  // Needs the Up Coming tab, which holds ADA. The card is a toggle button whose name goes on after
  // "ADA/USDT · ", while the link to the scanner is a push button named exactly "ADA/USDT".
  void signalAndSymbol(const AppLanguage& language) {
    // ADA's card opened and closed by keyboard.
    ASSERT_TRUE(tabTo(ATSPI_ROLE_TOGGLE_BUTTON, "ADA/USDT · ", 80))
        << "focus on " << user().focused().describe();
    user().press("Return");
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, language.text(st::kEvidence), 10s))
        << user().describeShowing();
    // The served 63.44 is shown to one decimal, and a cross 0 candles ago reads as crossed now.
    EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, "RSI 63.4" + language.text(st::kCrossedNow)));
    seePage("strategy_signals_open_" + std::string(language.tag) + ".png", ATSPI_ROLE_LABEL,
            language.text(st::kEvidence));
    // No Tab in between: the focus has to stay on the card while it opens, or this Return would
    // press something else.
    user().press("Return");
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, language.text(st::kEvidence), 10s))
        << user().describeShowing();
    // The symbol to the server's scanner signals, and back.
    auto link = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "ADA/USDT", 10s);
    ASSERT_TRUE(link) << user().describeShowing();
    user().click(link);
    const auto back = language.text(common::ui::control_texts::kBack);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, back, 15s)) << user().describeShowing();
    // The table's answer is the same for any query, so only the request can show that the symbol
    // was passed on. Searching for "ADA" alone works whether or not the slash is percent-encoded.
    bool searched = false;
    for (int i = 0; i < 100 && !searched; ++i) {
      for (const auto& request : service_->requests())
        searched |= request.path == "/generic/data/scanner_signals" &&
                    request.rawQuery.find("ADA") != std::string::npos;
      if (!searched) user().settle(100ms);
    }
    EXPECT_TRUE(searched) << "the table asked for the symbol";
    seePage("strategy_signals_scanner_" + std::string(language.tag) + ".png",
            ATSPI_ROLE_PUSH_BUTTON, back);
    user().click(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, back, 5s));
    // The banner stands only on Up Coming, so seeing it with 2 shows that Back returned to the
    // same tab with no minimum set.
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, banner(language, 2), 15s))
        << user().describeShowing();
  }
};

TEST_F(StrategySignalsWalk, TilesTabsFiltersASignalItsSymbolAndFullScreenInFourLanguages) {
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  for (std::size_t i = 0; i < std::size(kAppLanguages); ++i) {
    const auto& language = kAppLanguages[i];
    SCOPED_TRACE(language.tag);
    openSidebarEntry(language.text(cards::card_titles::kStrategySignals));
    if (HasFatalFailure()) return;
    // The banner also tells that the card opens on Up Coming, in the first round and after each
    // language switch.
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, banner(language, 2), 20s))
        << "no banner; showing:\n"
        << user().describeShowing();
    seePage("strategy_signals_" + std::string(language.tag) + ".png", ATSPI_ROLE_PUSH_BUTTON,
            banner(language, 2));
    // The dashboard hands each card it makes the settings the last one reported.
    if (i > 0) {
      EXPECT_TRUE(newestFirst()) << "the sort chosen before is gone";
    }
    if (i == 0) {
      tileAndTab(language);
      if (HasFatalFailure()) return;
      filters(language);
      if (HasFatalFailure()) return;
      signalAndSymbol(language);
      if (HasFatalFailure()) return;
      // Last of the four, and never undone: the later rounds check that Newest is still in force.
      sortNewest(language);
      if (HasFatalFailure()) return;
    }
    // Full screen: the page's own buttons and the card's own legend button.
    auto open = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(cf::kOpenFullScreen), 10s);
    ASSERT_TRUE(open) << user().describeShowing();
    user().click(open);
    const auto exitText = language.text(cf::kExitFullScreen);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, exitText, 10s)) << user().describeShowing();
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(cf::kHideLegends), 10s))
        << "no legend button of the card's own; showing:\n"
        << user().describeShowing();
    // The count has to be 2 here too, which shows that the full-screen card holds the data and not
    // just its frame.
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, banner(language, 2), 10s))
        << user().describeShowing();
    seePage("strategy_signals_full_screen_" + std::string(language.tag) + ".png",
            ATSPI_ROLE_PUSH_BUTTON, exitText);
    user().press("Escape");
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, exitText, 10s)) << user().describeShowing();
    // No switch after the last language, where i + 1 would run past the array.
    if (i + 1 < std::size(kAppLanguages)) {
      switchLanguage(language, kAppLanguages[i + 1], kAppLanguages[i + 1].text(ht::kOverview), 10s);
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace e2e
