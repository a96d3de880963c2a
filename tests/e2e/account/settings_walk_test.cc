// Home and the settings hub as a signed-in member meets them: the hub shows its title, back
// button and rows; every row that opens a page shows a titled page that Escape, Alt+Left and
// its back button leave; the choices (language, theme, text size) apply; Active Devices lists,
// revokes and recovers from a failed load; two regions give the region selector; Logout ends
// on the sign-in page with nothing behind it.

#include <set>
#include <string>

#include "e2e/walk.h"

namespace e2e {
namespace {

class SettingsWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    listDevices();
  }

  // Two devices in the list's own shape: this one and a phone that can be signed out.
  void listDevices() {
    service_->route(
        "GET", "/sessions",
        FakeService::Response::json(200, json::array({{{"id", 41},
                                                       {"current", true},
                                                       {"device_model", "ThinkPad"},
                                                       {"os_name", "Debian GNU/Linux"},
                                                       {"last_seen_at", "2026-12-30T10:00:00Z"}},
                                                      {{"id", 42},
                                                       {"current", false},
                                                       {"device_model", "Pixel 8"},
                                                       {"os_name", "Android"},
                                                       {"browser_name", "Chrome"},
                                                       {"ip_address", "203.0.113.9"},
                                                       {"last_seen_at", "2026-12-29T08:00:00Z"}}})
                                             .dump()));
    service_->route("DELETE", "/sessions/42", FakeService::Response::json(204, ""));
  }

  // Signs in and opens the hub from home.
  bool reachHub() {
    if (!start()) return false;
    signInWithKeyboard();
    if (HasFatalFailure()) return false;
    auto settings = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Settings");
    EXPECT_TRUE(settings) << "home has no Settings entry; showing:\n" << user().describeShowing();
    if (!settings) return false;
    user().click(settings);
    seePage("settings_hub.png", ATSPI_ROLE_LABEL, "Settings");
    return !HasFailure();
  }

  // Back on the hub: its title and one of its rows show again.
  void backOnHub(const std::string& from) {
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Active Devices"))
        << "not back on the hub from " << from << "; showing:\n"
        << user().describeShowing();
  }
};

TEST_F(SettingsWalk, EveryRowOpensATitledPageThatTheKeysAndBackLeave) {
  if (!reachHub()) return;
  // One column: the titles start where the others' do (the rows that open a page are buttons,
  // whose inner labels the tree does not list).
  std::optional<int> column;
  for (const char* title : {"Language", "Region", "Themes", "Text size"}) {
    auto label = user().find(ATSPI_ROLE_LABEL, title);
    auto box = label ? label.box() : std::nullopt;
    EXPECT_TRUE(box) << title << "; showing:\n" << user().describeShowing();
    if (!box) continue;
    if (!column) column = box->x;
    EXPECT_EQ(box->x, *column) << title << " starts off the column";
  }
  struct Case {
    const char* row;
    const char* leaveWith;  // a key chord, or "button" for the page's back button
  };
  const Case cases[] = {{"Colour preferences", "Escape"},  {"Dashboard widgets", "alt+Left"},
                        {"Companies", "button"},           {"Profiles", "Escape"},
                        {"Authenticator App", "alt+Left"}, {"My Coins", "button"},
                        {"Telegram Trend Info", "Escape"}, {"Contact Us", "alt+Left"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    auto row = tabTo(ATSPI_ROLE_PUSH_BUTTON, c.row);
    ASSERT_TRUE(row) << "Tab never reaches the row; showing:\n" << user().describeShowing();
    user().click(row);
    std::string picture = std::string("page_") + c.row + ".png";
    for (char& ch : picture)
      if (ch == ' ') ch = '_';
    seePage(picture, ATSPI_ROLE_PUSH_BUTTON, "Back");
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, c.row, 2s) ||
                user().waitFor(ATSPI_ROLE_HEADING, c.row, 1s))
        << "the page has no title; showing:\n"
        << user().describeShowing();
    // The rows whose screens are not built yet say so.
    const std::set<std::string> builtScreens = {
        "Colour preferences", "Dashboard widgets", "Companies",           "Profiles",
        "Authenticator App",  "My Coins",          "Telegram Trend Info", "Contact Us"};
    if (!builtScreens.contains(c.row)) {
      EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, "This page is not available in this version yet."))
          << "a blank stand-in; showing:\n"
          << user().describeShowing();
    }
    if (std::string(c.leaveWith) == "button")
      user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, "Back"));
    else
      user().press(c.leaveWith);
    backOnHub(c.row);
  }
}

// The keyboard alone: Shift+Tab goes back a field, Tab reaches the hub's rows in reading order,
// and the arrows move between neighbouring rows.
TEST_F(SettingsWalk, ShiftTabAndArrowsMoveTheFocus) {
  if (!start()) return;
  ASSERT_TRUE(user().waitForFocus(ATSPI_ROLE_TEXT, "", 15s)) << user().describeShowing();
  user().press("Tab");
  ASSERT_TRUE(user().waitForFocus(ATSPI_ROLE_PASSWORD_TEXT, "")) << user().describeShowing();
  user().press("shift+Tab");
  ASSERT_TRUE(user().waitForFocus(ATSPI_ROLE_TEXT, ""))
      << "Shift+Tab does not go back to the e-mail field; focus on " << user().focused().describe();
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  auto settings = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Settings");
  ASSERT_TRUE(settings) << user().describeShowing();
  user().click(settings);
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Active Devices")) << user().describeShowing();

  // Tab goes down the page: no step jumps back above the control before it.
  Element reached;
  int lastY = -1;
  for (int i = 0; i < 40 && !reached; ++i) {
    user().press("Tab");
    user().settle(60ms);
    auto focus = user().focused();
    if (!focus) continue;
    if (auto box = focus.box()) {
      EXPECT_GE(box->y, lastY) << "Tab went up to " << focus.describe();
      lastY = box->y;
    }
    if (focus.role() == ATSPI_ROLE_PUSH_BUTTON && focus.name() == "Colour preferences")
      reached = focus;
  }
  ASSERT_TRUE(reached) << "Tab never reaches the colour row; showing:\n"
                       << user().describeShowing();
  EXPECT_TRUE(user().screenshot(screenshotPath("hub_keyboard_focus.png")));
  user().press("Down");
  user().settle(100ms);
  auto below = user().focused();
  ASSERT_TRUE(below) << user().describeShowing();
  EXPECT_NE(below.name(), "Colour preferences") << "Down does not move";
  EXPECT_GT(below.box().value_or(ScreenBox{}).y, reached.box().value_or(ScreenBox{}).y)
      << below.describe();
  user().press("Up");
  EXPECT_TRUE(user().waitForFocus(ATSPI_ROLE_PUSH_BUTTON, "Colour preferences", 2s))
      << "Up does not come back; focus on " << user().focused().describe();
}

// The colour page is longer than the window: Tab walks down it to its last control, and every
// control it reaches is scrolled into view.
TEST_F(SettingsWalk, TabKeepsTheColourRowsInView) {
  if (!reachHub()) return;
  auto row = tabTo(ATSPI_ROLE_PUSH_BUTTON, "Colour preferences");
  ASSERT_TRUE(row) << "Tab never reaches the row; showing:\n" << user().describeShowing();
  user().click(row);
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Back")) << user().describeShowing();
  const auto window = user().windowBox();
  ASSERT_TRUE(window);
  bool reached = false;
  for (int i = 0; i < 120 && !reached; ++i) {
    user().press("Tab");
    user().settle(80ms);
    auto focus = user().focusedAnywhere();
    if (!focus) continue;
    reached = focus.name() == "Reset all colours";
    // Looked for anywhere: the tree's showing state of rows that scroll lags behind.
    const auto box = focus.box();
    ASSERT_TRUE(box) << focus.describe();
    EXPECT_GE(box->y, window->y) << focus.describe() << " above the window";
    EXPECT_LE(box->y + box->height, window->y + window->height)
        << focus.describe() << " below the window";
  }
  EXPECT_TRUE(reached) << "Tab never reaches Reset all colours; focus on "
                       << user().focused().describe();
  EXPECT_TRUE(user().screenshot(screenshotPath("colour_preferences_last_row.png")));
  user().press("Escape");
  backOnHub("Colour preferences");
}

TEST_F(SettingsWalk, ChoicesApplyInEveryLanguageAndTheme) {
  if (!reachHub()) return;
  struct Case {
    const char* theme;
    const char* language;  // the entry's text in the language shown before the choice
    const char* title;     // the hub's title afterwards
    const char* picture;
  };
  const Case cases[] = {{"Light Theme", "Bahasa Malaysia", "Tetapan", "hub_light_ms.png"},
                        {"Tema Gelap", "Bahasa Cina Ringkas", "设置", "hub_dark_zh.png"},
                        {"浅色主题", "繁体中文", "設定", "hub_light_zh_hant.png"},
                        {"深色主題", "英文", "Settings", "hub_dark_en.png"}};
  const char* themeRows[] = {"Themes", "Tema", "主题", "主題"};
  const char* languageRows[] = {"Language", "Bahasa", "语言", "語言"};
  int shown = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    auto theme = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, themeRows[shown], 3s);
    ASSERT_TRUE(theme) << user().describeShowing();
    user().click(theme);
    auto entry = user().waitFor(ATSPI_ROLE_RADIO_MENU_ITEM, c.theme, 3s);
    ASSERT_TRUE(entry) << user().describeShowing();
    user().activate(entry);
    auto language = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON,
                                             std::string(languageRows[shown]) + ":", 3s);
    ASSERT_TRUE(language) << user().describeShowing();
    user().click(language);
    auto choice = user().waitFor(ATSPI_ROLE_RADIO_MENU_ITEM, c.language, 3s);
    ASSERT_TRUE(choice) << user().describeShowing();
    user().activate(choice);
    shown = (shown + 1) % 4;
    seePage(c.picture, ATSPI_ROLE_LABEL, c.title);
  }
  // Text size, by keyboard: arrows move through the open menu (from its top) and Enter takes
  // the entry.
  auto size = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, "Text size", 3s);
  ASSERT_TRUE(size) << user().describeShowing();
  user().click(size);
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_RADIO_MENU_ITEM, "Large", 3s)) << user().describeShowing();
  for (int i = 0; i < 3; ++i) user().press("Down");  // Small, Medium, Large
  user().press("Return");
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Text size: Large", 3s))
      << user().describeShowing();
  seePage("hub_large_text.png", ATSPI_ROLE_LABEL, "Settings");
}

TEST_F(SettingsWalk, ActiveDevicesListsRevokesAndRecovers) {
  service_->route("GET", "/sessions", FakeService::Response::json(500, R"({"detail":"boom"})"));
  if (!reachHub()) return;
  user().click(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Active Devices"));
  auto retry = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Retry");
  EXPECT_TRUE(retry) << "a failed load offers no retry; showing:\n" << user().describeShowing();
  // The page itself says so, beside the title bar's reload.
  int retries = 0;
  for (auto& element : user().showing())
    if (element.role() == ATSPI_ROLE_PUSH_BUTTON && element.name() == "Retry") ++retries;
  EXPECT_EQ(retries, 2) << "no retry in the page; showing:\n" << user().describeShowing();
  seePage("active_devices_failed.png", ATSPI_ROLE_PUSH_BUTTON, "Back");

  listDevices();
  if (retry) user().click(retry);
  auto revoke = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Sign out device");
  ASSERT_TRUE(revoke) << user().describeShowing();
  EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, "Current device")) << user().describeShowing();
  // The rows name the devices from the fields the list carries.
  EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "Pixel 8", 2s))
      << user().describeShowing();
  EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "Debian GNU/Linux", 1s))
      << user().describeShowing();
  seePage("active_devices.png", ATSPI_ROLE_PUSH_BUTTON, "Sign out device");
  service_->route("GET", "/sessions",
                  FakeService::Response::json(200, R"([{"id":41,"current":true}])"));
  user().click(revoke);
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, "Sign out device"))
      << user().describeShowing();
  user().press("Escape");
  backOnHub("Active Devices");
}

// The rows that act instead of opening a page: the legal pages open in the browser, Share
// copies the site's address, and "Check for updates" names the installed version and says why
// it cannot check (the release service fails).
TEST_F(SettingsWalk, LinkShareAndUpdateRowsAnswer) {
  run_->useNotingBrowser();
  service_->route("GET", "/app-releases/latest", FakeService::Response::json(503, "{}"));
  if (!reachHub()) return;
  const struct {
    const char* row;
    const char* opens;
  } links[] = {{"Terms of Service", "https://acme.test/terms"},
               {"Privacy Policy", "https://acme.test/privacy"}};
  for (const auto& link : links) {
    SCOPED_TRACE(link.row);
    auto row = tabTo(ATSPI_ROLE_PUSH_BUTTON, link.row);
    ASSERT_TRUE(row) << user().describeShowing();
    user().press("Return");
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (run_->openedAddresses().empty() && std::chrono::steady_clock::now() < deadline)
      user().settle(100ms);
    const auto opened = run_->openedAddresses();
    ASSERT_FALSE(opened.empty()) << "nothing was opened; showing:\n" << user().describeShowing();
    EXPECT_EQ(opened.back(), link.opens);
    std::filesystem::remove(home_ / "opened.txt");
    EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, "Settings")) << "the hub was left";
  }

  auto share = tabTo(ATSPI_ROLE_PUSH_BUTTON, "Share");
  ASSERT_TRUE(share) << user().describeShowing();
  user().press("Return");
  EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "Website link copied.", 5s))
      << user().describeShowing();
  EXPECT_TRUE(user().screenshot(screenshotPath("hub_share.png")));

  auto updates = tabTo(ATSPI_ROLE_PUSH_BUTTON, "Check for updates");
  ASSERT_TRUE(updates) << user().describeShowing();
  EXPECT_NE(updates.description().find("Installed version: "), std::string::npos)
      << "the installed version is not shown; showing:\n"
      << user().describeShowing();
  user().press("Return");
  EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "Unable to check for updates.", 5s))
      << user().describeShowing();
  seePage("hub_check_for_updates.png", ATSPI_ROLE_LABEL, "Settings");
}

TEST_F(SettingsWalk, TwoRegionsGiveTheSelectorAndLogoutLeavesNothingBehind) {
  auto second = startService("eu.vantyr.test");
  ASSERT_TRUE(second);
  run_->cacheRegions({{"test", "Test", service_->baseUrl()}, {"eu", "Europe", second->baseUrl()}});
  if (!reachHub()) return;
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Region", 3s)) << user().describeShowing();
  auto region = user().waitFor(ATSPI_ROLE_COMBO_BOX, "Region", 3s);
  EXPECT_TRUE(region) << user().describeShowing();
  if (region) {
    user().click(region);
    EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_MENU_ITEM, "Europe", 3s))
        << user().describeShowing();
    EXPECT_TRUE(user().screenshot(screenshotPath("region_menu.png")));
    user().press("Escape");
  }
  auto logout = tabTo(ATSPI_ROLE_PUSH_BUTTON, "Logout");
  ASSERT_TRUE(logout) << user().describeShowing();
  user().click(logout);
  seePage("signed_out.png", ATSPI_ROLE_PUSH_BUTTON, "Login");
  user().press("Escape");
  user().press("alt+Left");
  EXPECT_TRUE(user().find(ATSPI_ROLE_PUSH_BUTTON, "Login")) << user().describeShowing();
  EXPECT_FALSE(user().find(ATSPI_ROLE_LABEL, "Settings")) << "the hub came back";
}

}  // namespace
}  // namespace e2e
