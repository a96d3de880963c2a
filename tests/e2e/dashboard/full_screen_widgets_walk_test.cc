// A card over the whole window in a wide and a tall window, refreshed there and left by Escape
// and by its exit button; "Dashboard widgets" from the settings hub, a card switched by the
// keyboard and the sidebar following; the scanner and Market Pulse workspaces' tabs chosen by
// mouse and by keyboard; in each of the four languages, with the texts of the app's own tables.

#include <string>

#include "app/common/settings_hub/settings_hub_texts.h"
#include "app/dashboard/dashboard_data_texts.h"
#include "app/dashboard/home_texts.h"
#include "cards/card_frame_texts.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace ht = dashboard::home_texts;
namespace dt = dashboard::data_texts;
namespace st = common::settings_hub::settings_texts;

struct Language : HubLanguage {
  texts::Language texts;
};

// The hub's language row and the menu's next entry, as the other walks go through them.
const Language kLanguages[] = {
    {{"en", "Language", "Bahasa Malaysia", "Settings"}, texts::Language::English},
    {{"ms", "Bahasa", "Bahasa Cina Ringkas", "Tetapan"}, texts::Language::Malay},
    {{"zh", "语言", "繁体中文", "设置"}, texts::Language::SimplifiedChinese},
    {{"zh_Hant", "語言", "英文", "設定"}, texts::Language::TraditionalChinese},
};

class FullScreenWidgetsWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    service_->route("GET", "/dashboard-data",
                    FakeService::Response::json(200, R"({"is_admin":false})"));
    service_->route("GET", "/users/me/ui-preferences/dashboard.widget_settings",
                    FakeService::Response::json(200, R"({"value":{}})"));
    service_->route("PUT", "/users/me/ui-preferences/dashboard.widget_settings",
                    FakeService::Response::json(200, "{}"));
    service_->route("GET", "/generic/tables", FakeService::Response::json(200, "[]"));
  }

  std::size_t asked(const std::string& path) const {
    std::size_t n = 0;
    for (const auto& r : service_->requests()) n += r.path == path;
    return n;
  }

  std::string text(const texts::TextRow& row) const { return std::string(row.form(language_)); }

  int showingLabels(const std::string& name) {
    int n = 0;
    for (auto& element : user().showing())
      n += element.role() == ATSPI_ROLE_LABEL && element.name() == name;
    return n;
  }

  // The Trend Tracker over the whole window: refreshed, then left by Escape (wide) or by the
  // exit button (tall, under a title bar of its own).
  void fullScreenIn(int width, int height, bool byEscape) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    ASSERT_TRUE(run_->resizeWindow(width, height));
    const auto title = text(ht::kTrendTracker);
    openSidebarEntry(title);
    if (HasFatalFailure()) return;
    auto open =
        user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(cards::card_frame_texts::kOpenFullScreen), 10s);
    ASSERT_TRUE(open) << user().describeShowing();
    user().click(open);
    auto exit =
        user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(cards::card_frame_texts::kExitFullScreen), 10s);
    ASSERT_TRUE(exit) << user().describeShowing();
    user().settle(300ms);  // a wide page turns to its floating buttons
    // Tall: the page's title bar names the card above the card's own title.
    EXPECT_EQ(showingLabels(title), width > height ? 1 : 2) << user().describeShowing();
    auto refresh =
        user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(cards::card_frame_texts::kRefresh), 5s);
    ASSERT_TRUE(refresh) << user().describeShowing();
    user().click(refresh);
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(cards::card_frame_texts::kRefresh), 5s))
        << "Refresh does not come back; showing:\n"
        << user().describeShowing();
    seePage("full_screen_widgets_" + std::string(width > height ? "wide" : "tall") + "_" +
                current_->tag + ".png",
            ATSPI_ROLE_PUSH_BUTTON, text(cards::card_frame_texts::kExitFullScreen));
    if (byEscape) {
      user().press("Escape");
    } else {
      exit = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(cards::card_frame_texts::kExitFullScreen),
                            5s);
      ASSERT_TRUE(exit);
      user().click(exit);
    }
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON,
                                text(cards::card_frame_texts::kExitFullScreen), 10s))
        << user().describeShowing();
    EXPECT_TRUE(
        user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(cards::card_frame_texts::kOpenFullScreen), 10s))
        << "not back on the dashboard; showing:\n"
        << user().describeShowing();
  }

  // A workspace's tabs: the second by the mouse, then back to the first by the keyboard.
  void tabsOf(const texts::TextRow& section, const texts::TextRow& first,
              const texts::TextRow& second, const std::string& picture) {
    SCOPED_TRACE(text(section));
    openSidebarEntry(text(section));
    if (HasFatalFailure()) return;
    auto tab = user().waitFor(ATSPI_ROLE_RADIO_BUTTON, text(second), 10s);
    ASSERT_TRUE(tab) << user().describeShowing();
    user().click(tab);
    for (int i = 0; i < 50 && !tab.has(ATSPI_STATE_CHECKED); ++i) {
      user().settle(100ms);
      tab = user().find(ATSPI_ROLE_RADIO_BUTTON, text(second));
    }
    ASSERT_TRUE(tab && tab.has(ATSPI_STATE_CHECKED)) << user().describeShowing();
    seePage(picture, ATSPI_ROLE_RADIO_BUTTON, text(second));
    ASSERT_TRUE(tabTo(ATSPI_ROLE_RADIO_BUTTON, text(second))) << "Tab does not reach the tabs";
    // The arrow moves along the tabs; the space bar chooses the one reached.
    user().press("Left");
    user().settle(100ms);
    user().press("space");
    Element back;
    for (int i = 0; i < 50; ++i) {
      back = user().find(ATSPI_ROLE_RADIO_BUTTON, text(first));
      if (back && back.has(ATSPI_STATE_CHECKED)) break;
      user().settle(100ms);
    }
    EXPECT_TRUE(back && back.has(ATSPI_STATE_CHECKED))
        << "the keyboard does not choose " << text(first) << "; showing:\n"
        << user().describeShowing();
  }

  // "Dashboard widgets" from the hub: the Trend Tracker switched by the keyboard, and the
  // sidebar follows once the screen and the hub close.
  void switchTrendTracker() {
    const std::string settings = current_->settings;
    auto hub = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, settings, 10s);
    ASSERT_TRUE(hub) << user().describeShowing();
    user().click(hub);
    auto row = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, text(st::kDashboardWidgets), 10s);
    ASSERT_TRUE(row) << user().describeShowing();
    user().click(row);
    const auto title = text(ht::kTrendTracker);
    auto toggle = user().waitFor(ATSPI_ROLE_TOGGLE_BUTTON, title, 10s);
    ASSERT_TRUE(toggle) << user().describeShowing();
    const bool wasOn = toggle.has(ATSPI_STATE_CHECKED);
    seePage("full_screen_widgets_list_" + std::string(current_->tag) + ".png",
            ATSPI_ROLE_TOGGLE_BUTTON, title);
    ASSERT_TRUE(tabTo(ATSPI_ROLE_TOGGLE_BUTTON, title)) << "Tab does not reach the switch";
    user().press("space");
    for (int i = 0; i < 50; ++i) {
      toggle = user().find(ATSPI_ROLE_TOGGLE_BUTTON, title);
      if (toggle && toggle.has(ATSPI_STATE_CHECKED) != wasOn) break;
      user().settle(100ms);
    }
    ASSERT_TRUE(toggle && toggle.has(ATSPI_STATE_CHECKED) != wasOn) << user().describeShowing();
    user().press("Escape");
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_TOGGLE_BUTTON, title, 10s));
    const auto roleChecks = asked("/dashboard-data");
    user().press("Escape");
    // The dashboard takes the list up and refreshes; its header stands again after that.
    for (int i = 0; i < 100 && asked("/dashboard-data") == roleChecks; ++i) user().settle(100ms);
    EXPECT_GT(asked("/dashboard-data"), roleChecks) << "the dashboard does not refresh";
    user().settle(400ms);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(ht::kOverview), 10s))
        << "not back home; showing:\n"
        << user().describeShowing();
    if (wasOn)
      EXPECT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, title, 10s))
          << "the sidebar keeps a card switched off";
    else
      EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, title, 10s))
          << "the sidebar misses a card switched on";
  }

  texts::Language language_ = texts::Language::English;
  const Language* current_ = &kLanguages[0];
};

TEST_F(FullScreenWidgetsWalk, FullScreenCardsWidgetsAndWorkspaceTabsInFourLanguages) {
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(ht::kOverview), 20s))
      << user().describeShowing();
  for (std::size_t i = 0; i < std::size(kLanguages); ++i) {
    current_ = &kLanguages[i];
    language_ = current_->texts;
    SCOPED_TRACE(current_->tag);
    fullScreenIn(1280, 720, true);
    if (HasFatalFailure()) return;
    fullScreenIn(900, 1000, false);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(run_->resizeWindow(1280, 720));
    tabsOf(ht::kScannerIntelligence, ht::kScannerIntelligence, ht::kScannerSignals,
           "full_screen_widgets_scanner_" + std::string(current_->tag) + ".png");
    if (HasFatalFailure()) return;
    tabsOf(ht::kMarketPulse, ht::kMarketPulse, ht::kMacdSignalInsights,
           "full_screen_widgets_pulse_" + std::string(current_->tag) + ".png");
    if (HasFatalFailure()) return;
    // Off, and on again for the next round.
    switchTrendTracker();
    if (HasFatalFailure()) return;
    switchTrendTracker();
    if (HasFatalFailure()) return;
    if (i + 1 < std::size(kLanguages)) {
      const auto& next = kLanguages[i + 1];
      switchLanguage(current_->settings, current_->languageRow, current_->entry, next.settings,
                     std::string(ht::kOverview.form(next.texts)), 10s);
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace e2e
