// Moving around the home dashboard as a member does: the sidebar folds to icons and unfolds, by
// mouse and by keyboard, and a section still opens from its icon; the search finds a setting
// and one of the member's coins; a member without coins is sent to My Coins by a notice; on a
// narrow window the Me menu reaches each of its pages and comes back, in each of the four
// languages, and Logout ends at the sign-in page. The expected texts are the program's own.

#include <string>

#include "common/search/app_search_texts.h"
#include "common/settings_hub/settings_hub_texts.h"
#include "common/ui/controls/shared_control_texts.h"
#include "dashboard/home_texts.h"
#include "dashboard/navigation/navigation_texts.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace ht = dashboard::home_texts;
namespace nt = dashboard::navigation_texts;
namespace sx = common::search::search_texts;
namespace st = common::settings_hub::settings_texts;
using texts::Language;

std::string form(const texts::TextRow& row, Language language) {
  return std::string(row.form(language));
}

// The entry of the next language in the hub's language menu, as it reads in `language`.
std::string nextLanguageEntry(Language language) {
  switch (language) {
    case Language::English:
      return form(st::kLanguageMalay, language);
    case Language::Malay:
      return form(st::kLanguageSimplified, language);
    case Language::SimplifiedChinese:
      return form(st::kLanguageTraditional, language);
    case Language::TraditionalChinese:
      break;
  }
  return form(st::kLanguageEnglish, language);
}

class DashboardNavigationWalk : public Walk {
 protected:
  // Starts and signs in; true once the dashboard's sidebar shows.
  bool startSignedIn() {
    if (!start()) return false;
    signInWithKeyboard();
    if (HasFatalFailure()) return false;
    auto home = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, form(ht::kOverview, Language::English), 20s);
    EXPECT_TRUE(home) << user().describeShowing();
    return static_cast<bool>(home);
  }

  void serveCoins(const json& coins) {
    service_->route("GET", "/user-coins", FakeService::Response::json(200, coins.dump()));
  }

  // The sidebar is folded: the toggle unfolds, no label stands above the icons.
  void expectFolded(const std::string& picture) {
    EXPECT_TRUE(
        user().waitFor(ATSPI_ROLE_PUSH_BUTTON, form(nt::kExpandSidebar, Language::English), 5s))
        << user().describeShowing();
    EXPECT_TRUE(
        user().waitGone(ATSPI_ROLE_LABEL, form(nt::kInsightsWorkspace, Language::English), 5s))
        << user().describeShowing();
    seePage(picture, ATSPI_ROLE_PUSH_BUTTON, form(nt::kExpandSidebar, Language::English));
  }
  void expectUnfolded(const std::string& picture) {
    EXPECT_TRUE(
        user().waitFor(ATSPI_ROLE_LABEL, form(nt::kInsightsWorkspace, Language::English), 5s))
        << user().describeShowing();
    seePage(picture, ATSPI_ROLE_PUSH_BUTTON, form(nt::kCollapseSidebar, Language::English));
  }

  // Opens the search, types `text` and waits for a result named `title`.
  Element searchFor(const std::string& text, const std::string& title) {
    auto search = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, form(ht::kSearch, Language::English), 10s);
    EXPECT_TRUE(search) << user().describeShowing();
    if (!search) return {};
    user().click(search);
    auto field = user().waitFor(ATSPI_ROLE_TEXT, "", 10s);
    EXPECT_TRUE(field) << user().describeShowing();
    if (!field) return {};
    user().click(field);
    user().type(text);
    auto found = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, title, 10s);
    EXPECT_TRUE(found) << "search for " << text << " shows:\n" << user().describeShowing();
    return found;
  }

  // From the Me menu in `language`: the entry `title` opens its page (its Back button shows),
  // the page is pictured, and Back leads to the menu again.
  void reachAndLeave(Language language, const std::string& title, const std::string& picture) {
    SCOPED_TRACE(title);
    auto entry = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, title, 10s);
    ASSERT_TRUE(entry) << user().describeShowing();
    user().click(entry);
    const auto back = form(common::ui::control_texts::kBack, language);
    auto leave = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, back, 10s);
    ASSERT_TRUE(leave) << "no page with a way back; showing:\n" << user().describeShowing();
    user().settle(300ms);
    EXPECT_TRUE(user().screenshot(screenshotPath(picture))) << picture;
    user().click(leave);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, form(sx::kProfilesTitle, language), 10s))
        << "not back on the Me menu; showing:\n"
        << user().describeShowing();
  }
};

TEST_F(DashboardNavigationWalk,
       TheSidebarFoldsByMouseAndKeyboardAndTheSearchFindsASettingAndACoin) {
  serveCoins(
      json::array({{{"symbol", "BTCUSDT"}}, {{"symbol", "ethusdt"}}, {{"symbol", "ETH/USDT"}}}));
  if (!startSignedIn()) return;
  const auto en = Language::English;
  expectFolded("dashboard_navigation_folded.png");
  // Folded, a section still opens from its icon, named by its title.
  auto tracker = leftmostButton(form(ht::kPriceOi, en), 10s);
  ASSERT_TRUE(tracker) << user().describeShowing();
  user().click(tracker);
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, form(ht::kPriceOi, en), 10s))
      << "the card's title; showing:\n"
      << user().describeShowing();

  // The mouse unfolds it.
  user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, form(nt::kExpandSidebar, en)));
  expectUnfolded("dashboard_navigation_unfolded.png");
  // The keyboard folds and unfolds it: the focus stays on the toggle.
  ASSERT_TRUE(user().waitForFocus(ATSPI_ROLE_PUSH_BUTTON, form(nt::kCollapseSidebar, en), 5s))
      << "focus on " << user().focused().describe();
  user().press("space");
  expectFolded("dashboard_navigation_folded_by_keyboard.png");
  ASSERT_TRUE(user().waitForFocus(ATSPI_ROLE_PUSH_BUTTON, form(nt::kExpandSidebar, en), 5s))
      << "focus on " << user().focused().describe();
  user().press("Return");
  expectUnfolded("dashboard_navigation_unfolded_by_keyboard.png");
  // And the mouse folds it again.
  user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, form(nt::kCollapseSidebar, en)));
  expectFolded("dashboard_navigation_folded_again.png");

  // A setting: "Dashboard widgets" opens its page, and Back returns to the dashboard.
  auto widgets = searchFor("widgets", form(sx::kWidgetSettingsTitle, en));
  ASSERT_TRUE(widgets);
  EXPECT_TRUE(user().screenshot(screenshotPath("dashboard_navigation_search_setting.png")));
  user().click(widgets);
  auto back =
      user().waitFor(ATSPI_ROLE_PUSH_BUTTON, form(common::ui::control_texts::kBack, en), 10s);
  ASSERT_TRUE(back) << user().describeShowing();
  user().click(back);
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, form(ht::kOverview, en), 10s))
      << user().describeShowing();

  // A coin: the member's ETH, listed three ways, is one result with its price alerts.
  auto coin = searchFor("eth", "ETH/USDT");
  ASSERT_TRUE(coin);
  EXPECT_TRUE(user().find(ATSPI_ROLE_PUSH_BUTTON, form(sx::kPriceAlerts, en) + ": ETH/USDT"))
      << user().describeShowing();
  int ethResults = 0;
  for (const auto& e : user().showing())
    ethResults += e.role() == ATSPI_ROLE_PUSH_BUTTON && e.name() == "ETH/USDT";
  EXPECT_EQ(ethResults, 1);
  seePage("dashboard_navigation_search_coin.png", ATSPI_ROLE_PUSH_BUTTON, "ETH/USDT");
  user().press("Escape");
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, form(ht::kOverview, en), 10s))
      << user().describeShowing();
}

TEST_F(DashboardNavigationWalk, TheCoinNoticeAndTheMeMenuOnANarrowWindowInFourLanguages) {
  serveCoins(json::array());
  if (!startSignedIn()) return;
  const auto en = Language::English;
  // A member without coins is told once, and its action opens My Coins.
  auto notice = user().waitFor(ATSPI_ROLE_LABEL, form(nt::kNoCoinsNotice, en), 20s);
  ASSERT_TRUE(notice) << user().describeShowing();
  seePage("dashboard_navigation_coin_notice.png", ATSPI_ROLE_LABEL, form(nt::kNoCoinsNotice, en));
  auto action = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, form(sx::kMyCoinsTitle, en), 5s);
  ASSERT_TRUE(action) << user().describeShowing();
  user().click(action);
  auto back =
      user().waitFor(ATSPI_ROLE_PUSH_BUTTON, form(common::ui::control_texts::kBack, en), 10s);
  ASSERT_TRUE(back) << "My Coins does not open; showing:\n" << user().describeShowing();
  EXPECT_TRUE(user().screenshot(screenshotPath("dashboard_navigation_my_coins.png")));
  user().click(back);
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, form(ht::kOverview, en), 10s))
      << user().describeShowing();
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, form(nt::kNoCoinsNotice, en), 10s))
      << "the refresh after My Coins tells no more";

  ASSERT_TRUE(run_->resizeWindow(600, 900));
  for (std::size_t i = 0; i < texts::kLanguages.size(); ++i) {
    const auto language = texts::kLanguages[i];
    const std::string tag(texts::languageTag(language));
    SCOPED_TRACE(tag);
    auto me = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, form(ht::kNavMe, language), 10s);
    ASSERT_TRUE(me) << "no Me in the bottom bar; showing:\n" << user().describeShowing();
    user().click(me);
    seePage("dashboard_navigation_me_" + tag + ".png", ATSPI_ROLE_PUSH_BUTTON,
            form(sx::kProfilesTitle, language));
    EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, "ann@acme.test")) << user().describeShowing();
    const texts::TextRow* entries[] = {&sx::kProfilesTitle, &sx::kMyCoinsTitle, &st::kTelegram,
                                       &ht::kContactUs, &sx::kSettingsTitle};
    for (std::size_t e = 0; e < std::size(entries); ++e) {
      reachAndLeave(language, form(*entries[e], language),
                    "dashboard_navigation_me_" + tag + "_" + std::to_string(e) + ".png");
      if (HasFatalFailure()) return;
    }
    EXPECT_TRUE(user().find(ATSPI_ROLE_PUSH_BUTTON, form(ht::kLogout, language)))
        << user().describeShowing();
    if (i + 1 == texts::kLanguages.size()) break;
    const auto next = texts::kLanguages[i + 1];
    // The language changes in the settings hub the Me menu opens.
    switchLanguage(form(sx::kSettingsTitle, language), form(st::kLanguage, language),
                   nextLanguageEntry(language), form(st::kTitle, next),
                   form(sx::kProfilesTitle, next), 10s);
    if (HasFatalFailure()) return;
  }
  // Logout ends at the sign-in page.
  const auto last = texts::kLanguages.back();
  user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, form(ht::kLogout, last)));
  EXPECT_TRUE(user().waitForFocus(ATSPI_ROLE_TEXT, "", 15s))
      << "not on the sign-in page; showing:\n"
      << user().describeShowing();
  EXPECT_TRUE(user().screenshot(screenshotPath("dashboard_navigation_signed_out.png")));
}

}  // namespace
}  // namespace e2e
