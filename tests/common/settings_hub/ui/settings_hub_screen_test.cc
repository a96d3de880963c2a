// The settings hub under Xvfb against the loopback service: the language choice and its
// /profile/locale request, sign-out to a lone sign-in page, the server's links opened only as web
// addresses, the copy fallbacks, the width rows, and pictures of the hub in English and in
// Traditional Chinese.

#include "common/settings_hub/ui/settings_hub_screen.h"
#include "dashboard/ui/home_dashboard_screen.h"

#include <gtest/gtest.h>
#include <gtkmm.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/settings_hub/settings_hub_texts.h"
#include "common/states/locale_state.h"
#include "common/states/text_size_state.h"
#include "common/states/theme_mode_state.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/anchored_menu.h"
#include "common/ui/shell/app_style.h"
#include "common/ui/shell/message_bar.h"
#include "core/rest/server_base_url.h"
#include "core/server/server_choice.h"
#include "core/server/site_info_state.h"
#include "core/session/session_state.h"
#include "support/desktop/private_display.h"
#include "support/fakes/fake_service.h"
#include "support/fakes/test_network.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/screens/screen_test.h"
#include "support/screens/widgets.h"

namespace {

using namespace std::chrono_literals;
using common::settings_hub::SettingsHubRow;
using nlohmann::json;
using support::FakeService;
namespace st = common::settings_hub::settings_texts;

// A test sets services_ and the session first and then calls show(), because show() moves
// services_ into the screen and a later change to the member would not reach it. The tests find
// widgets by name, such as "settings-tap:logout", and read the outcome from the navigator, the
// message bar or the fake service.
class SettingsHub : public support::ScreenTest {
 protected:
  SettingsHub() : ScreenTest({"en", "zh", "zh_Hant", "ms"}) {}
  // The copies go through the clipboard, which tests sharing a display would share too.
  static void SetUpTestSuite() { support::useOwnDisplay(); }
  void SetUp() override {
    ScreenTest::SetUp();
    // A return or a fatal failure inside the base SetUp does not stop this one, so its outcome is
    // asked for before session_ is touched.
    if (IsSkipped() || HasFatalFailure()) return;
    afterClick_ = 20ms;
    // The hub starts signed in. The locale and logout tests expect this token back as "Bearer
    // member-token".
    session_->update([](core::SessionState::Fields& f) {
      f.token = "member-token";
      f.email = "ana@vantyr.test";
    });
  }

  // The hub pushed above a dashboard stand-in, as the dashboard's menu opens it.
  common::settings_hub::ui::SettingsHubScreen& show(int width = 800, int height = 1100) {
    auto dashboard = std::make_unique<Gtk::Label>("dashboard");
    dashboard->set_name("home-dashboard");
    navigator_->replaceAll(std::move(dashboard));
    auto hub = std::make_unique<common::settings_hub::ui::SettingsHubScreen>(
        *scope_, std::move(services_), [this] { navigator_->pop(); });
    // The pointer is taken before the move, as `hub` is empty afterwards. From the push on the
    // navigator owns the page and hub_ merely points to it.
    hub_ = hub.get();
    navigator_->push(std::move(hub));
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(width, height);
    auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
    // The navigator takes the spare height and the bar just what it needs, so a message makes the
    // page above it shorter. The keyboard focus test depends on this.
    box->pack_start(*navigator_, Gtk::PACK_EXPAND_WIDGET);
    box->pack_start(*bar_, Gtk::PACK_SHRINK);
    window_->add(*box);
    // The frame only, as the root shows it: the navigator shows its pages itself.
    box->show();
    navigator_->show();
    window_->show();
    // GTK maps and lays out widgets from the main loop, so sizes and positions mean something once
    // it has run for a while.
    support::pumpFor(80ms);
    return *hub_;
  }
  // Opens a drop-down row and picks an entry as a user would.
  void choose(SettingsHubRow row, const std::string& value) {
    // One key names both the button and its entries: for Language and "ms" the names are
    // "settings-choice:language" and "settings-option:language:ms".
    const std::string key(common::settings_hub::settingsHubRowKey(row));
    click("settings-choice:" + key);
    auto* menu = common::ui::openAnchoredMenu();
    // A fatal assertion leaves just this helper. The failure is recorded, but the calling test
    // goes on with its next line.
    ASSERT_NE(menu, nullptr);
    // A GTK menu sits in a toplevel of its own, outside window_, so the search starts from the
    // menu.
    auto* item =
        support::findWidget(GTK_WIDGET(menu->gobj()), "settings-option:" + key + ":" + value);
    ASSERT_NE(item, nullptr) << value;
    // This activates the entry without pointer events. TRUE also closes the menu, so that it does
    // not stay open for the next choice.
    gtk_menu_shell_activate_item(GTK_MENU_SHELL(menu->gobj()), item, TRUE);
    support::pumpFor(30ms);
  }
  // An empty string stands for a bar without a message, which lets a test expect silence with a
  // plain comparison.
  std::string message() { return bar_->currentText().value_or(""); }
  // The information goes through core::parseSiteInfo, so tests write JSON keys such as
  // "company_name" and cover the parsing as well.
  void setSite(json info) { siteInfo_.replaceSiteInfo(core::parseSiteInfo(info)); }

  common::settings_hub::ui::SettingsHubServices services_;
  // Null until show() has run.
  common::settings_hub::ui::SettingsHubScreen* hub_ = nullptr;
};

// Titles of the rows a wide personal member sees, in Malay.
const std::pair<const char*, const texts::TextRow*> kMalayTitles[] = {
    {"language", &st::kLanguage},
    {"themes", &st::kThemes},
    {"text-size", &st::kTextSize},
    {"colour-preferences", &st::kColourPreferences},
    {"dashboard-widgets", &st::kDashboardWidgets},
    {"profiles", &st::kProfiles},
    {"authenticator", &st::kAuthenticator},
    {"active-devices", &st::kActiveDevices},
    {"my-coins", &st::kMyCoins},
    {"contact-us", &st::kContactUs},
    {"check-for-updates", &st::kCheckForUpdates},
    {"logout", &st::kLogout},
};

TEST_F(SettingsHub, ChoosingMalaySendsTheLocaleAndSwitchesEveryText) {
  // The answer is in place before the click that causes the request.
  service_->route("PUT", "/profile/locale", FakeService::Response::json(200, R"({"ok":true})"));
  show();
  EXPECT_EQ(labelText("settings-hub-title"), "Settings");
  ASSERT_NE(find("settings-choice:language"), nullptr);

  choose(SettingsHubRow::Language, "ms");
  // front() on an empty list is undefined, so the test stops here if no request came.
  ASSERT_TRUE(service_->waitForRequests(1));
  const auto request = service_->requests().front();
  EXPECT_EQ(request.method, "PUT");
  EXPECT_EQ(request.path, "/profile/locale");
  // Comparing parsed JSON ignores spacing but still fails on an extra field in the body.
  EXPECT_EQ(json::parse(request.body), json({{"locale", "ms"}}));
  EXPECT_EQ(request.header("Authorization"), "Bearer member-token");
  // A prefix is enough, since a charset may follow the media type.
  EXPECT_TRUE(request.header("Content-Type").value_or("").starts_with("application/json"));

  // The service having the request does not mean the answer was handled here. The loop runs on, so
  // that an error would have had time to reach the bar before the check for an empty message.
  support::pumpFor(50ms);
  EXPECT_EQ(locale_->currentLocaleTag(), "ms");
  EXPECT_EQ(labelText("settings-hub-title"), "Tetapan");
  // The expected titles are read from the Malay column of the text table, so a reworded title
  // needs no change here. A wrong column or a label that was not refreshed still fails.
  for (auto [key, row] : kMalayTitles)
    EXPECT_EQ(labelText(std::string("settings-row-title:") + key), row->ms) << key;
  // GTK returns null when the button was given no label text of its own, as with a button that
  // holds a child widget instead.
  EXPECT_EQ(gtk_button_get_label(GTK_BUTTON(find("settings-choice:language"))), nullptr);
  EXPECT_EQ(message(), "") << "a good answer says nothing";

  // The language already chosen runs the same steps again.
  choose(SettingsHubRow::Language, "ms");
  // The count includes the first request, so reaching 2 proves that choosing the current language
  // sent another one.
  ASSERT_TRUE(service_->waitForRequests(2));
}

TEST_F(SettingsHub, AFailedLocaleRequestShowsTheErrorInTheNewLanguageAndKeepsIt) {
  service_->route(
      "PUT", "/profile/locale",
      FakeService::Response::json(
          422, R"({"error":{"code":"validation_failed","message":"bad","params":{}}})"));
  show();
  choose(SettingsHubRow::Language, "ms");
  ASSERT_TRUE(service_->waitForRequests(1));
  ASSERT_TRUE(support::pumpUntil([&] { return !message().empty(); }));
  // The sentence comes from the error code, not from the service's own "bad". It is in Malay
  // because the language had already changed when the answer was shown.
  EXPECT_EQ(message(), "Ralat: Pengesahan gagal");
  EXPECT_EQ(locale_->currentLocaleTag(), "ms") << "nothing is rolled back";

  // Signed out, the choice stays local.
  session_->update([](core::SessionState::Fields& f) { f.token.reset(); });
  choose(SettingsHubRow::Language, "zh");
  // A request that must not come cannot be waited for. The loop gets 100 ms to send one, then the
  // count must still be 1 from the first choice.
  support::pumpFor(100ms);
  EXPECT_EQ(service_->requestCount(), 1u);
  EXPECT_EQ(locale_->currentLocaleTag(), "zh");
}

TEST_F(SettingsHub, LogoutPostsAndLeavesOnlyTheSignInPage) {
  service_->route("POST", "/logout", FakeService::Response::json(200, R"({"message":"ok"})"));
  show();
  EXPECT_EQ(navigator_->depth(), 2u);
  click("settings-tap:logout");
  ASSERT_TRUE(service_->waitForRequests(1));
  EXPECT_EQ(service_->requests().front().method, "POST");
  EXPECT_EQ(service_->requests().front().path, "/logout");
  EXPECT_EQ(service_->requests().front().header("Authorization"), "Bearer member-token");
  // Depth 1 would also fit a plain return to the dashboard, so the name of the remaining page is
  // checked below as well.
  ASSERT_TRUE(support::pumpUntil([&] { return navigator_->depth() == 1; }));
  support::pumpFor(30ms);
  // GTK returns a C string. Making one side a std::string compares the characters and not two
  // pointers.
  EXPECT_EQ(gtk_widget_get_name(navigator_->currentPage()->gobj()), std::string("sign-in-page"));
  EXPECT_FALSE(session_->hasToken());
  // With a single page left, pop() has nothing to go back to and returns false.
  EXPECT_FALSE(navigator_->pop()) << "back does not return to the dashboard";
}

TEST_F(SettingsHub, ServerLinksOpenOnlyAsWebAddresses) {
  std::vector<std::string> launched;
  bool browserWorks = true;
  // The launcher must be set before show(). It refers to the two locals above, so the loop can
  // change the browser's answer while the same hub stays open. It calls `done` at once, so the
  // result is known when click() returns.
  services_.launchUrl = [&](const std::string& url, std::function<void(bool)> done) {
    launched.push_back(url);
    done(browserWorks);
  };
  // `browser` is what the launcher reports back. `opened` is whether the member should see the
  // link open without a message.
  struct Case {
    const char* key;
    const char* row;
    const char* url;
    bool browser;
    bool opened;
  };
  const Case cases[] = {
      {"privacy_url", "privacy-policy", "https://vantyr.test/privacy", true, true},
      {"terms_url", "terms-of-service", "javascript:alert(document.cookie)", true, false},
      {"account_deletion_url", "account-deletion-help", "file:///etc/passwd", true, false},
      {"privacy_url", "privacy-policy", "https://vantyr.test/privacy", false, false},
  };
  show();
  for (const auto& c : cases) {
    setSite({{c.key, c.url}});
    // The hub rebuilds on a later turn; a loaded machine may take longer than a few frames.
    ASSERT_TRUE(support::pumpUntil(
        [&] { return find(std::string("settings-tap:") + c.row) != nullptr; }, 3s))
        << c.row;
    // Two neighbouring cases expect the same sentence, so a message left from the one before would
    // let the next pass without showing anything.
    bar_->hideCurrent();
    launched.clear();
    browserWorks = c.browser;
    click(std::string("settings-tap:") + c.row);
    // The launcher is called when the link opens or when the browser itself fails. The https case
    // with a working browser gives 1 and with a failing one also 1, while the javascript: and
    // file: addresses give 0, as they are turned down before the launcher.
    EXPECT_EQ(launched.size(), c.opened || !c.browser ? 1u : 0u) << c.url;
    // A refused address and a failed browser end in the same sentence, so the count above is what
    // tells them apart.
    EXPECT_EQ(message(), c.opened ? "" : "Unable to open this link.") << c.url;
  }
}

// A change of the site information while the hub is open shows at once.
TEST_F(SettingsHub, FollowsTheSiteInformationWhileOpen) {
  setSite({{"company_name", "Acme"}, {"site_url", "https://acme.vantyr.test"}});
  show();
  EXPECT_EQ(labelText("settings-row-subtitle:share"), "Share the Acme app.");
  setSite({{"company_name", "Zenith"}, {"site_url", "https://zenith.vantyr.test"}});
  support::pumpFor(150ms);
  // The label is looked up by name again, so the check also holds when the rows were rebuilt in
  // between.
  EXPECT_EQ(labelText("settings-row-subtitle:share"), "Share the Zenith app.");
}

TEST_F(SettingsHub, CopiesTheSupportAddressAndTheSiteWhenSharingIsUnavailable) {
  setSite({{"company_name", "Acme"},
           {"site_url", "https://acme.vantyr.test"},
           {"support_email", "help@acme.test"}});
  show();
  EXPECT_EQ(labelText("settings-row-subtitle:share"), "Share the Acme app.");
  EXPECT_EQ(labelText("settings-row-subtitle:contact-us"), "help@acme.test");

  click("settings-copy-support-email");
  EXPECT_EQ(message(), "Support email copied: help@acme.test");
  // wait_for_text() runs the main loop until the clipboard answers, so no pumping is needed before
  // it.
  EXPECT_EQ(Gtk::Clipboard::get()->wait_for_text(), "help@acme.test");
  EXPECT_EQ(navigator_->depth(), 2u) << "the copy button does not open the contact form";

  click("settings-tap:share");
  EXPECT_EQ(message(), "Website link copied.");
  // The clipboard held the support address until now, so finding the site address proves that this
  // click made a new copy.
  EXPECT_EQ(Gtk::Clipboard::get()->wait_for_text(), "https://acme.vantyr.test");
}

TEST_F(SettingsHub, RowsOpenTheirScreensAboveTheHub) {
  services_.pages[SettingsHubRow::Users] = [](common::ui::AppScope&, std::function<void()> back) {
    auto page = std::make_unique<Gtk::Button>("users");
    page->set_name("users-admin-screen");
    page->signal_clicked().connect(std::move(back));
    return page;
  };
  session_->update([](core::SessionState::Fields& f) { f.isAdmin = true; });
  show();
  const std::pair<const char*, const char*> cases[] = {
      {"users", "users-admin-screen"},
      {"active-devices", "active-devices-screen"},
      {"dashboard-widgets", "settings-stand-in:dashboard-widgets"},
      {"systems", "settings-stand-in:systems"},
  };
  for (auto [row, page] : cases) {
    click(std::string("settings-tap:") + row);
    // This must end the test: if no page was opened, the pop() below would take away the hub
    // itself and the remaining rows would fail for the wrong reason.
    ASSERT_EQ(navigator_->depth(), 3u) << row;
    EXPECT_EQ(gtk_widget_get_name(navigator_->currentPage()->gobj()), std::string(page));
    navigator_->pop();
    support::pumpFor(20ms);
    // The pointers are compared, so it must be the same hub object and not a new one of the same
    // kind.
    EXPECT_EQ(navigator_->currentPage(), hub_) << "back shows the hub again";
  }
}

// A row whose screen has not landed yet opens a page a member can read, not a blank one: its
// title, a back button and the sentence, all drawn (the navigator shows them, not the test).
TEST_F(SettingsHub, AStandInPageShowsItsTitleBackAndSentence) {
  show();
  // The language changes while the hub is open and before the page is made, so the sentence has to
  // come out in Malay.
  locale_->selectLanguageTag("ms");
  support::pumpFor(100ms);
  click("settings-tap:dashboard-widgets");
  const std::string page = "settings-stand-in:dashboard-widgets";
  for (const auto* part : {"-title", "-back", "-sentence"}) {
    auto* widget = find(page + part);
    ASSERT_NE(widget, nullptr) << part;
    // find() succeeding says that the widget exists. Drawable means that it is also visible and
    // mapped, which fails for a page nobody has shown.
    EXPECT_TRUE(gtk_widget_is_drawable(widget)) << part << " is not on screen";
  }
  EXPECT_EQ(labelText(page + "-sentence"), "Halaman ini belum tersedia dalam versi ini.");
  click(page + "-back");
  EXPECT_EQ(navigator_->currentPage(), hub_);
}

TEST_F(SettingsHub, FollowsTheWindowWidth) {
  auto& hub = show(500, 900);
  // rows() is read at each call, so the same lambda sees the list before and after the resize.
  const auto has = [&](SettingsHubRow row) {
    return std::find(hub.rows().begin(), hub.rows().end(), row) != hub.rows().end();
  };
  EXPECT_TRUE(has(SettingsHubRow::MyChartFullScreen));
  EXPECT_FALSE(has(SettingsHubRow::MyCoins));
  window_->resize(900, 900);
  // A resize is a request to the window system and takes effect on a later turn, so the new row is
  // waited for. Once it is there the full-screen row must be gone, since both are read from the
  // same list.
  ASSERT_TRUE(support::pumpUntil([&] { return has(SettingsHubRow::MyCoins); }, 3s));
  EXPECT_FALSE(has(SettingsHubRow::MyChartFullScreen));
}

// The hub's sample shows the colours the colour preferences screen shows for the same choice.
TEST_F(SettingsHub, TheColourSampleMatchesTheColourScreen) {
  show();
  const struct {
    const char* swatch;
    common::Argb colour;
  } cases[] = {{"settings_colour_up_sample_swatch", common::kStandardGreen},
               {"settings_colour_down_sample_swatch", common::kStandardRed}};
  for (const auto& c : cases) {
    auto* widget = find(c.swatch);
    ASSERT_NE(widget, nullptr) << c.swatch;
    // Glib::wrap returns the C++ object already tied to the widget, so the cast finds a
    // ColourSquare. It gives null for another kind of widget.
    auto* square = dynamic_cast<common::ui::ColourSquare*>(Glib::wrap(widget));
    ASSERT_NE(square, nullptr) << c.swatch;
    EXPECT_EQ(square->fill(), c.colour) << c.swatch;
  }
}

// The first image inside `root`, depth first.
GtkImage* firstImage(GtkWidget* root) {
  // GTK's type checks are false for null, so a null root simply gives null. The polling below
  // relies on this while a row is not there.
  if (GTK_IS_IMAGE(root)) return GTK_IMAGE(root);
  if (!GTK_IS_CONTAINER(root)) return nullptr;
  GList* children = gtk_container_get_children(GTK_CONTAINER(root));
  GtkImage* found = nullptr;
  for (GList* l = children; l && !found; l = l->next) found = firstImage(GTK_WIDGET(l->data));
  // The list is a copy that the caller must free; the widgets in it stay with their container.
  g_list_free(children);
  return found;
}

// The height a row takes on screen: a container's allocation leaves out its border.
int outerHeight(GtkWidget* widget) {
  // With an allocated height of 44 and a border of 2 the result is 48.
  const int border =
      GTK_IS_CONTAINER(widget) ? gtk_container_get_border_width(GTK_CONTAINER(widget)) : 0;
  return gtk_widget_get_allocated_height(widget) + 2 * border;
}

// Drop-down rows and rows that open something stand equally high, their icons and the column
// grow with the text, and on a wide window the list keeps a readable width in the middle.
TEST_F(SettingsHub, OneRowHeightAndIconsAndColumnFollowTheText) {
  common::ui::AppStyle style;
  style.apply(common::ThemeMode::Dark, 1.0);
  show(1600, 1400);
  window_->get_style_context()->add_class("vantyr-root");
  const char* keys[] = {"language", "themes", "text-size", "profiles", "active-devices", "logout"};
  // The expected sizes at scale 1.0 are 24 for icons, 720 for the column and at least 48 for rows;
  // at 1.5 they are 36, 1080 and 72. The 1600 wide window leaves free space beside the column both
  // times.
  for (const double scale : {1.0, 1.5}) {
    SCOPED_TRACE(scale);
    style.apply(common::ThemeMode::Dark, scale);
    // The rows are made again once the new text size reached the screen; a loaded machine takes
    // longer than a quiet one.
    const int wanted = static_cast<int>(24 * scale + 0.5);
    // The result is not checked here. If the wait runs out, the icon checks below fail and name
    // the row.
    support::pumpUntil(
        [&] {
          auto* icon = firstImage(find("settings-row:language"));
          return icon && gtk_image_get_pixel_size(icon) == wanted;
        },
        5s);
    support::pumpFor(100ms);
    std::optional<int> height;
    for (const char* key : keys) {
      auto* row = find(std::string("settings-row:") + key);
      ASSERT_NE(row, nullptr) << key;
      const int drawn = outerHeight(row);
      // The first row sets the height that the others are held to, so no exact height is written
      // down.
      if (!height) height = drawn;
      EXPECT_EQ(drawn, *height) << key;
      auto* icon = firstImage(row);
      ASSERT_NE(icon, nullptr) << key;
      EXPECT_EQ(gtk_image_get_pixel_size(icon), static_cast<int>(24 * scale + 0.5)) << key;
    }
    EXPECT_GE(*height, static_cast<int>(48 * scale));
    auto* list = find("settings-hub-list");
    ASSERT_NE(list, nullptr);
    GtkAllocation box;
    gtk_widget_get_allocation(list, &box);
    const int border = static_cast<int>(gtk_container_get_border_width(GTK_CONTAINER(list)));
    // The allocation leaves out the border, so it is added on both sides to get the full column
    // width.
    EXPECT_EQ(box.width + 2 * border, static_cast<int>(720 * scale + 0.5));
    int x = 0, y = 0;
    gtk_widget_translate_coordinates(list, GTK_WIDGET(window_->gobj()), 0, 0, &x, &y);
    // x is where the list's allocation starts, so x - border is the outer left edge. In a window
    // 1600 wide it should be near (1600 - 720) / 2 = 440 at scale 1.0 and 260 at 1.5, give or take
    // 12 pixels.
    EXPECT_NEAR(x - border, (window_->get_allocated_width() - box.width - 2 * border) / 2, 12)
        << "not centred";
  }
}

// A row the keyboard reaches below the fold scrolls into view, and stays in view when the
// message bar below the page takes part of its height.
TEST_F(SettingsHub, TheKeyboardFocusScrollsIntoView) {
  // The window is low enough to leave the logout row below the visible part, while the adjustment
  // still stands at 0.
  show(800, 420);
  auto* logout = find("settings-tap:logout");
  ASSERT_NE(logout, nullptr);
  auto* scroll = gtk_widget_get_ancestor(logout, GTK_TYPE_SCROLLED_WINDOW);
  ASSERT_NE(scroll, nullptr);
  auto* adjustment = gtk_scrolled_window_get_vadjustment(GTK_SCROLLED_WINDOW(scroll));
  EXPECT_EQ(gtk_adjustment_get_value(adjustment), 0);
  const auto expectInView = [&](const char* when) {
    int x = 0, y = 0;
    // The position is relative to the scrolled window and moves with the scrolling. The row is in
    // view when its top is at least 0 and its bottom is no lower than the window's height.
    ASSERT_TRUE(gtk_widget_translate_coordinates(logout, scroll, 0, 0, &x, &y)) << when;
    EXPECT_GE(y, 0) << when;
    EXPECT_LE(y + gtk_widget_get_allocated_height(logout), gtk_widget_get_allocated_height(scroll))
        << when << ": the focused row is below the visible part";
  };
  gtk_widget_grab_focus(logout);
  support::pumpFor(100ms);
  expectInView("focused");
  // Kept to prove below that the bar really made the page shorter; otherwise the second check
  // would repeat the first.
  const int before = gtk_widget_get_allocated_height(scroll);
  common::ui::MessageBarMessage message;
  message.text = "Website link copied.\nA second line makes the bar taller.";
  bar_->show(std::move(message));
  support::pumpFor(400ms);
  ASSERT_LT(gtk_widget_get_allocated_height(scroll), before) << "the bar takes no height";
  expectInView("with the message bar");
  bar_->hideCurrent();
  support::pumpFor(300ms);
  expectInView("after the message bar");
}

TEST_F(SettingsHub, PicturesInEnglishAndTraditionalChinese) {
  session_->update([](core::SessionState::Fields& f) {
    f.isAdmin = true;
    f.tenantType = "COMPANY";
    f.tenantRole = "OWNER";
  });
  setSite({{"company_name", "Acme"},
           {"site_url", "https://acme.vantyr.test"},
           {"support_email", "help@acme.test"},
           {"privacy_url", "https://acme.vantyr.test/privacy"},
           {"terms_url", "https://acme.vantyr.test/terms"}});
  // A fixed version, set before show(), keeps the text and the pictures the same for any build:
  // "2.3.0" and "41" become "2.3.0 (41)".
  services_.readVersion = [](auto done) {
    done(common::settings_hub::ui::SettingsHubServices::VersionInfo{"2.3.0", "41"});
  };
  show(820, 1250);
  support::pumpFor(100ms);
  EXPECT_EQ(labelText("settings-row-subtitle:check-for-updates"), "Installed version: 2.3.0 (41)");
  // The check is that the picture was saved. It is not compared with a stored one; the label
  // checks cover the texts.
  EXPECT_TRUE(support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                                     support::screenshotPath("settings_hub_en.png")));
  locale_->selectLanguageTag("zh_Hant");
  support::pumpFor(150ms);
  EXPECT_EQ(labelText("settings-hub-title"), "設定");
  EXPECT_EQ(labelText("settings-row-subtitle:share"), "分享 Acme 應用程式。");
  EXPECT_TRUE(support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                                     support::screenshotPath("settings_hub_zh_hant.png")));
}

}  // namespace

namespace {

// This test builds its own window, because show() puts a label in the dashboard's place and pushes
// the hub itself. Here the real dashboard has to open it.
TEST_F(SettingsHub, TheHomeDashboardOpensTheHubAndBackReturnsToIt) {
  dashboard::ui::DashboardRun run;
  run.attach(*preferences_);
  auto home = std::make_unique<dashboard::ui::HomeDashboardScreen>(*scope_, run);
  home->set_name("home-dashboard");
  navigator_->replaceAll(std::move(home));
  window_ = std::make_unique<Gtk::Window>();
  window_->set_default_size(800, 1100);
  // The navigator is added without the box and the message bar, which this test does not need.
  window_->add(*navigator_);
  navigator_->show();
  window_->show();
  support::pumpFor(50ms);
  click("open-settings-hub");
  ASSERT_NE(find("settings-hub"), nullptr);
  EXPECT_EQ(navigator_->depth(), 2u);
  click("settings-hub-back");
  // After going back the hub must be gone from the widget tree, not merely covered by the
  // dashboard.
  EXPECT_EQ(find("settings-hub"), nullptr);
  EXPECT_NE(find("home-dashboard"), nullptr);
}

}  // namespace
