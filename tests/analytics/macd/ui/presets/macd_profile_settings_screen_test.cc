// The MACD Profile Settings page and the MACD Settings hub in a real window against the loopback
// service: the preparation card's progress, the chooser and Save by status, the role cards of
// the shown preset, a save that starts the poll and one that fails, and the administrators'
// hub reached from the Systems menu with its two entries.

#include "analytics/macd/ui/presets/macd_profile_settings_screen.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "admin/ui/systems_menu_screen.h"
#include "analytics/macd/presets/macd_presets.h"
#include "analytics/macd/ui/plug_macd.h"
#include "analytics/macd/ui/presets/macd_presets_screen.h"
#include "analytics/macd/ui/presets/macd_settings_hub.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"
#include "support/screens/widgets.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;

// Answers the member's profile route with a chosen preparation status and checks what the page
// makes of it: its texts, its role cards, and whether the chooser and Save can be used. serve()
// sets the answer, open() shows the page and waits for the request to end, pick() chooses a preset
// and asked() counts requests. Serving a method again replaces its answer, so a test does this
// before the step that sends the request. The last test walks from the Systems menu through the
// hub to the presets page.
constexpr char kPath[] = "/profile/macd-profiles";

// The first preset has four roles and the second just confirm and trend, so changing between them
// has to hide two cards. Their confirm periods differ, 12-26-9 against 6-13-4, which makes an
// entry left over from the other preset visible.
json presets() {
  return json::array(
      {{{"preset_key", "balanced_intraday"},
        {"profiles",
         {{{"role", "early"}, {"fast_period", 8}, {"slow_period", 21}, {"signal_period", 5}},
          {{"role", "setup"}, {"fast_period", 10}, {"slow_period", 30}, {"signal_period", 7}},
          {{"role", "confirm"}, {"fast_period", 12}, {"slow_period", 26}, {"signal_period", 9}},
          {{"role", "trend"}, {"fast_period", 50}, {"slow_period", 100}, {"signal_period", 9}}}}},
       {{"preset_key", "aggressive"},
        {"profiles",
         {{{"role", "confirm"}, {"fast_period", 6}, {"slow_period", 13}, {"signal_period", 4}},
          {{"role", "trend"}, {"fast_period", 20}, {"slow_period", 50}, {"signal_period", 9}}}}}});
}

// The selected and the active preset are the same, so the page opens on the member's own choice.
// Tests of other states change their copy of this object; PENDING and FAILED leave the progress at
// 0.
json answer(const std::string& status, double progress = 0) {
  return {{"presets", presets()},
          {"selected_preset_key", "balanced_intraday"},
          {"active_preset_key", "balanced_intraday"},
          {"status", status},
          {"progress_pct", progress},
          {"retention_days", 30}};
}

class MacdProfileSettingsScreenTest : public support::ScreenTest {
 protected:
  MacdProfileSettingsScreenTest() : ScreenTest({"en", "zh_Hant"}) {}
  // The member starts without administrator or sub-administrator rights; the last test grants them
  // step by step.
  void SetUp() override {
    ScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    session_->update([](core::SessionState::Fields& f) {
      f.token = "tok-1";
      f.email = "ann@vantyr.test";
    });
  }
  // The body is turned into text at this call, so changing the object later does not change the
  // answer.
  void serve(const json& body, const char* method = "GET") {
    service_->route(method, kPath, FakeService::Response::json(200, body.dump()));
  }
  // Takes a page of whatever kind, since the Systems menu is shown in the same frame as the
  // settings page. The modal layer lies above the navigator, so dialogs opened from pages further
  // in appear too.
  void show(std::unique_ptr<Gtk::Widget> page) {
    navigator_->replaceAll(std::move(page));
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(900, 900);
    auto* overlay = Gtk::make_managed<Gtk::Overlay>();
    overlay->add(*navigator_);
    overlay->add_overlay(*modals_);
    window_->add(*overlay);
    window_->show_all();
  }
  // The navigator owns the page after show(), and the returned reference lasts as long as the page
  // stays there. This waits the first request out, so a test that wants to see the loading itself
  // has to build the page by hand.
  macd::ui::MacdProfileSettingsScreen& open() {
    auto screen = std::make_unique<macd::ui::MacdProfileSettingsScreen>(*scope_, [] {});
    auto& held = *screen;
    show(std::move(screen));
    EXPECT_TRUE(support::pumpUntil([&] { return !held.state().requestOut(); }, 10s));
    support::pumpFor(30ms);
    return held;
  }
  // GTK counts the parents too, so a widget in a disabled container is not sensitive. A missing
  // widget also reads as false.
  bool sensitive(std::string_view name) const {
    auto* widget = find(name);
    return widget && gtk_widget_is_sensitive(widget);
  }
  // A missing entry reads as a dash, so that an empty string means an entry that is there and
  // blank.
  std::string entryText(std::string_view name) const {
    auto* widget = find(name);
    return widget && GTK_IS_ENTRY(widget) ? gtk_entry_get_text(GTK_ENTRY(widget)) : "-";
  }
  // The chooser's menu entry of `key`, as a click on it.
  void pick(const std::string& key) {
    // The menu stands in a popover of its own, outside the page's tree.
    auto* chooser = find("macd-profile-chooser");
    ASSERT_TRUE(chooser && GTK_IS_MENU_BUTTON(chooser));
    auto* menu = gtk_menu_button_get_popover(GTK_MENU_BUTTON(chooser));
    ASSERT_NE(menu, nullptr);
    // Rows are named by a prefix and the preset's key, for example "macd-preset:aggressive".
    auto* row = support::findWidget(GTK_WIDGET(menu), "macd-preset:" + key);
    ASSERT_TRUE(row && GTK_IS_LIST_BOX_ROW(row)) << key;
    // The row's own activation signal, the one the keyboard uses, makes the list box activate the
    // row, so no pointer event is needed.
    g_signal_emit_by_name(row, "activate");
    support::pumpFor(30ms);
  }
  std::size_t asked(const char* method) const {
    std::size_t n = 0;
    // Each comparison adds 0 or 1. The path is checked as well, so requests to the administrators'
    // routes do not count.
    for (const auto& r : service_->requests()) n += r.path == kPath && r.method == method;
    return n;
  }
};

TEST_F(MacdProfileSettingsScreenTest, APreparationShowsItsWholePercentAndLocksTheChoice) {
  serve(answer("PROCESSING", 37.6));
  open();
  EXPECT_EQ(labelText("macd-preparation-status"), "Preparing personal MACD history");
  // The label rounds 37.6 to a whole percent while the bar below keeps the exact share, 37.6 / 100
  // = 0.376.
  EXPECT_EQ(labelText("macd-preparation-percent"), "38%");
  auto* bar = find("macd-preparation-bar");
  ASSERT_TRUE(bar && GTK_IS_PROGRESS_BAR(bar));
  EXPECT_TRUE(mapped("macd-preparation-bar"));
  EXPECT_DOUBLE_EQ(gtk_progress_bar_get_fraction(GTK_PROGRESS_BAR(bar)), 0.376);
  EXPECT_EQ(labelText("macd-preparation-results"), "Results: 30 days · Warm-up: 200 candles");
  // While a preparation runs neither a new choice nor a save is possible, yet the role cards stay
  // readable.
  EXPECT_FALSE(sensitive("macd-profile-chooser"));
  EXPECT_FALSE(sensitive("macd-profile-save"));
  EXPECT_FALSE(mapped("macd-profile-settings-progress")) << "a poll shows no indicator";
  for (const char* role : {"early", "setup", "confirm", "trend"})
    EXPECT_TRUE(mapped(std::string("macd-role-card:") + role)) << role;
}

TEST_F(MacdProfileSettingsScreenTest, SaveIsOfferedForAnotherPresetWhoseTwoRolesShow) {
  serve(answer("READY", 100));
  open();
  EXPECT_EQ(labelText("macd-preparation-status"), "Personal MACD history is ready");
  EXPECT_FALSE(mapped("macd-preparation-percent"));
  EXPECT_FALSE(mapped("macd-preparation-bar"));
  EXPECT_TRUE(sensitive("macd-profile-chooser"));
  EXPECT_FALSE(sensitive("macd-profile-save")) << "the shown preset is the member's";
  EXPECT_EQ(entryText("macd-role-early-fast"), "8");

  // This preset has no early and no setup role, so those cards go and the others take its numbers:
  // confirm fast from 12 to 6, trend slow from 100 to 50. The trend signal is 9 in both.
  pick("aggressive");
  EXPECT_TRUE(sensitive("macd-profile-save"));
  EXPECT_FALSE(mapped("macd-role-card:early"));
  EXPECT_FALSE(mapped("macd-role-card:setup"));
  EXPECT_TRUE(mapped("macd-role-card:confirm"));
  EXPECT_TRUE(mapped("macd-role-card:trend"));
  EXPECT_EQ(entryText("macd-role-confirm-fast"), "6");
  EXPECT_EQ(entryText("macd-role-trend-slow"), "50");
  EXPECT_EQ(entryText("macd-role-trend-signal"), "9");
}

TEST_F(MacdProfileSettingsScreenTest, AFailedPreparationOffersSaveAndSaysWhy) {
  json failed = answer("FAILED");
  failed["error_code"] = "invalid_token";
  serve(failed);
  open();
  EXPECT_EQ(labelText("macd-preparation-status"),
            "MACD history preparation failed. Save again to retry.");
  EXPECT_TRUE(mapped("macd-preparation-error"));
  // Asks just for some explanation, without holding the page to its wording.
  EXPECT_FALSE(labelText("macd-preparation-error").empty());
  // The shown preset is the member's own, which would disable Save when READY; after a failure the
  // same preset can be saved again.
  EXPECT_TRUE(sensitive("macd-profile-save"));
}

TEST_F(MacdProfileSettingsScreenTest, ASaveAnsweredPendingSaysSoAndPolls) {
  serve(answer("READY", 100));
  auto& screen = open();
  pick("aggressive");
  json pending = answer("PENDING");
  pending["selected_preset_key"] = "aggressive";
  pending["pending_preset_key"] = "aggressive";
  // Both answers are set before the click: the PUT gets the first, and the polls that follow must
  // find the preparation still pending instead of the READY that open() was given.
  serve(pending, "PUT");
  serve(pending);
  click("macd-profile-save");
  // The service counts a request when it comes in, before the page has handled the answer, so the
  // wait also needs saving() to be over.
  ASSERT_TRUE(support::pumpUntil([&] { return asked("PUT") == 1 && !screen.state().saving(); }));
  support::pumpFor(30ms);
  EXPECT_EQ(bar_->currentText(), "MACD recommendation saved. Historical preparation has started.");
  EXPECT_FALSE(sensitive("macd-profile-chooser"));
  EXPECT_FALSE(sensitive("macd-profile-save"));
  EXPECT_EQ(labelText("macd-preparation-percent"), "0%");
  // Loads have been counted already, at least the one from open(), so the poll is measured as one
  // more than before.
  const auto before = asked("GET");
  // The fixture's clock is moved by hand, so one poll interval passes without waiting for it.
  clock_->advance(macd::kMacdPreparationPoll);
  ASSERT_TRUE(support::pumpUntil([&] { return asked("GET") == before + 1; }));
}

TEST_F(MacdProfileSettingsScreenTest, ASaveAnsweredWithNoContentReportsAnError) {
  serve(answer("READY", 100));
  auto& screen = open();
  pick("aggressive");
  // A 204 is a success without a body, so it brings no status to show, and the page has to report
  // it as an error.
  service_->route("PUT", kPath, FakeService::Response{.status = 204});
  click("macd-profile-save");
  ASSERT_TRUE(support::pumpUntil([&] { return asked("PUT") == 1 && !screen.state().saving(); }));
  support::pumpFor(30ms);
  EXPECT_EQ(bar_->currentText().value_or("").rfind("Error: ", 0), 0u) << *bar_->currentText();
  EXPECT_TRUE(sensitive("macd-profile-save")) << "the member's choice stays to try again";
}

TEST_F(MacdProfileSettingsScreenTest, TheFirstLoadShowsOnlyTheIndicator) {
  auto response = FakeService::Response::json(200, answer("READY").dump());
  // Held back long enough to look at the page in the middle of its first load: the checks come
  // after about 50 ms, and the answer at 300 ms.
  response.delay = 300ms;
  service_->route("GET", kPath, response);
  auto screen = std::make_unique<macd::ui::MacdProfileSettingsScreen>(*scope_, [] {});
  auto& held = *screen;
  show(std::move(screen));
  support::pumpFor(50ms);
  EXPECT_TRUE(mapped("macd-profile-settings-progress"));
  EXPECT_FALSE(mapped("macd-profile-chooser"));
  ASSERT_TRUE(support::pumpUntil([&] { return !held.state().loading(); }));
  support::pumpFor(30ms);
  EXPECT_FALSE(mapped("macd-profile-settings-progress"));
  EXPECT_TRUE(mapped("macd-profile-chooser"));
}

TEST_F(MacdProfileSettingsScreenTest, OnlyAdministratorsHaveMacdSettingsInTheSystemsMenu) {
  // Needed at the end of the walk, when the presets page loads its list; that page asks another
  // path than the settings page.
  service_->route("GET", "/admin/macd-profile-presets",
                  FakeService::Response::json(200, presets().dump()));
  session_->update([](core::SessionState::Fields& f) { f.isSubadmin = true; });
  show(std::make_unique<admin::ui::SystemsMenuScreen>(
      *scope_, std::vector{macd::ui::macdSettingsMenuEntry()}, [] {}));
  support::pumpFor(30ms);
  EXPECT_EQ(find("systems-macd-settings"), nullptr) << "a sub-administrator sees no MACD Settings";

  // The right changes while the menu is open, so the entry has to appear on the standing page.
  session_->update([](core::SessionState::Fields& f) { f.isAdmin = true; });
  support::pumpFor(30ms);
  ASSERT_TRUE(mapped("systems-macd-settings"));
  click("systems-macd-settings");
  // The menu is depth 1, the hub 2 and a page opened from the hub 3. The pop() below therefore
  // returns to the hub, from which the second entry is pressed.
  ASSERT_EQ(navigator_->depth(), 2u);
  EXPECT_EQ(labelText("macd-settings-title"), "MACD Settings");
  EXPECT_TRUE(mapped("macd-settings-alert-controls"));
  click("macd-settings-alert-controls");
  ASSERT_EQ(navigator_->depth(), 3u);
  navigator_->pop();
  support::pumpFor(30ms);
  click("macd-settings-profile-presets");
  ASSERT_EQ(navigator_->depth(), 3u);
  // The list arrives after the page is up, so the row has to be waited for before its edit button
  // can be pressed.
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("macd_preset_aggressive"); }));
  click("macd_preset_edit_aggressive");
  ASSERT_EQ(modals_->openCount(), 1u);
  EXPECT_EQ(entryText("macd-preset-field-confirm-fast"), "6");
  EXPECT_EQ(find("macd-preset-field-preset_key"), nullptr) << "an edit shows no key";
  EXPECT_EQ(find("macd-preset-field-early-fast"), nullptr);
  click("macd-preset-dialog-cancel");
  support::pumpFor(30ms);
  EXPECT_EQ(modals_->openCount(), 0u);
  click("macd-presets-add");
  ASSERT_EQ(modals_->openCount(), 1u);
  // Blank rather than "-" proves that the entry exists. The dialog for a new preset has the key
  // field which the edit left out, and takes nothing over from the preset edited before.
  EXPECT_EQ(entryText("macd-preset-field-preset_key"), "");
  EXPECT_EQ(entryText("macd-preset-field-trend-fast"), "");
  EXPECT_NE(find("macd-preset-field-confirm-fast"), nullptr);
  // This fixture has no TearDown of its own that closes dialogs, so the test must not leave one
  // open.
  modals_->close();
  support::pumpFor(30ms);
}

}  // namespace
