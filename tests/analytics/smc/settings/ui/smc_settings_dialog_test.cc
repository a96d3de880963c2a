// The SMC settings dialog in a real window against the loopback service: the form as loaded
// (what a drop-down shows is what a save sends, server texts as plain text), a save that answers
// true and a close that does not, the form without rule or alert controls, and the "All coins"
// view with both sides, its windows and its status chips.

#include "analytics/smc/ui/settings/smc_settings_dialog.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "support/main_loop.h"
#include "support/screens/screen_test.h"
#include "support/screens/widgets.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;

constexpr char kSettingsPath[] = "/dashboard/smc/settings";
constexpr char kHistoryPath[] = "/dashboard/smc/alert-history";
constexpr char kSetupsPath[] = "/dashboard/smc/setups";
// The tags are here to be seen: had a label parsed this as markup, gtk_label_get_text would return
// "BTCUSDT" and the comparison in the first test would fail.
const std::string kMarkup = "<b>BTC</b>USDT";

// The rule goes in twice, at the top level as the current settings and under tested_settings, so
// the two agree until a test changes a drop-down. That is why the form first offers no
// smc-use-tested button.
json settingsAnswer() {
  json rule = {{"timeframe", "15m"},   {"ema_timeframe", "1h"}, {"ema_period", 200},
               {"swing_bars", 3},      {"sweep_lookback", 5},   {"require_sweep", true},
               {"require_zone", true}, {"ema_filter", true},    {"min_stop_pct", 1},
               {"target_r", 2.1}};
  json s = rule;
  s["enabled"] = true;
  s["events"] = {"SETUP"};
  s["timeframe_choices"] = {"15m", "30m", "1h"};
  s["ema_timeframe_choices"] = {"1h", "4h"};
  // json::array() is needed for an empty list, because an empty pair of braces would become null.
  s["ema_period_choices"] = json::array();
  s["event_choices"] = {"SETUP", "FILLED", "TP"};
  s["tested_settings"] = rule;
  s["last_checked_at"] = "<i>10:00</i>";
  s["last_checked_age_seconds"] = 30;
  s["check_stale_seconds"] = 600;
  return s;
}

// One row without a "message", so the form has to build the sentence from symbol, timeframe,
// direction, event and price.
json historyAnswer() {
  return {{"data",
           {{{"event_timestamp", "09:15"},
             {"symbol", kMarkup},
             {"timeframe", "15m"},
             {"direction", "LONG"},
             {"event", "FILLED"},
             {"price", 64000}}}}};
}

// Six rows that differ in what they leave out: three LONG with every field, two SHORT without
// timeframe or r_multiple, and one with a lower-case direction and no status. The view has to draw
// with all of them in the answer.
json setupsAnswer() {
  json data = json::array();
  for (int i = 0; i < 3; ++i)
    data.push_back({{"id", i},
                    {"symbol", "L" + std::to_string(i) + "USDT"},
                    {"timeframe", "15m"},
                    {"direction", "LONG"},
                    {"status", "TP"},
                    {"r_multiple", 1.5}});
  for (int i = 3; i < 5; ++i)
    data.push_back({{"id", i},
                    {"symbol", "S" + std::to_string(i) + "USDT"},
                    {"direction", "SHORT"},
                    {"status", "PENDING"}});
  data.push_back({{"id", 9}, {"symbol", "XUSDT"}, {"direction", "long"}});
  return {{"data", data}};
}

class SmcSettingsDialogTest : public support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // A skip or fatal failure in the base SetUp returns here as if nothing had happened, so it is
    // checked before session_ and service_ are used.
    if (IsSkipped() || HasFatalFailure()) return;
    session_->update([](core::SessionState::Fields& f) {
      f.token = "tok-1";
      f.email = "ann@vantyr.test";
      f.timeZone = "UTC";
    });
    service_->route("GET", kHistoryPath, FakeService::Response::json(200, historyAnswer().dump()));
    service_->route("GET", kSetupsPath, FakeService::Response::json(200, setupsAnswer().dump()));
  }
  // The window has modals_ as its child, so it goes first, while what the base class tears down
  // still stands.
  void TearDown() override {
    window_.reset();
    ScreenTest::TearDown();
  }
  // Routes the settings answer, shows a fresh window and waits for the form. It can be called
  // again within a test: the old window is gone before modals_ is added to the new one, as a
  // widget has only one parent. An ASSERT leaves only this function, so each caller checks
  // HasFatalFailure() before going on.
  void open(json settings = settingsAnswer()) {
    service_->route("GET", kSettingsPath, FakeService::Response::json(200, settings.dump()));
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(1000, 900);
    window_->add(*modals_);
    window_->show_all();
    smc::ui::openSmcSettingsDialog(*modals_, core::SessionApi(*session_), texts::Language::English,
                                   "BTCUSDT", "15m", [this] { ++saved_; });
    ASSERT_TRUE(support::pumpUntil([&] { return find("smc-settings-form") != nullptr; }));
    // The form being there does not prove that the history has been answered too, so the loop runs
    // a little longer.
    support::pumpFor(50ms);
  }
  // A missing or wrong widget gives a text with its name instead of a crash, so the failed
  // comparison says which one it was. No active row gives an empty string.
  std::string comboText(const std::string& name) const {
    auto* combo = find(name);
    if (!combo || !GTK_IS_COMBO_BOX_TEXT(combo)) return "<none: " + name + ">";
    // GTK hands over a newly allocated string, or null when no row is active; the caller frees it.
    gchar* text = gtk_combo_box_text_get_active_text(GTK_COMBO_BOX_TEXT(combo));
    std::string out = text ? text : "";
    g_free(text);
    return out;
  }
  // Joins the text of all labels under the widget, depth first and with no separator. The text
  // comes without markup, so tags found in the result were shown literally.
  std::string labelIn(const std::string& name) const {
    auto* box = find(name);
    if (!box) return "<none: " + name + ">";
    std::string out;
    // A std::function rather than auto, because the lambda calls itself by name.
    std::function<void(GtkWidget*)> walk = [&](GtkWidget* w) {
      if (GTK_IS_LABEL(w)) out += gtk_label_get_text(GTK_LABEL(w));
      if (GTK_IS_CONTAINER(w)) {
        GList* children = gtk_container_get_children(GTK_CONTAINER(w));
        for (GList* c = children; c; c = c->next) walk(GTK_WIDGET(c->data));
        // Frees the list nodes only; the widgets still belong to their container.
        g_list_free(children);
      }
    };
    walk(box);
    return out;
  }
  // Counts calls of the saved callback over the whole test; open() does not reset it.
  int saved_ = 0;
};

TEST_F(SmcSettingsDialogTest, TheFormShowsWhatASaveSends) {
  open();
  if (HasFatalFailure()) return;
  // The answer holds the integer 1, and the drop-down shows it with one decimal.
  EXPECT_EQ(comboText("smc-setting-min_stop_pct"), "1.0%");
  EXPECT_EQ(comboText("smc-setting-target_r"), "2.1R") << "a value no choice holds, as itself";
  EXPECT_EQ(comboText("smc-setting-timeframe"), "15m");
  EXPECT_FALSE(find("smc-setting-ema_period")) << "no lengths allowed, no length drop-down";
  EXPECT_TRUE(find("smc-tested-banner"));
  EXPECT_FALSE(find("smc-use-tested"));
  EXPECT_EQ(labelIn("smc-check-status"), "Server last checked: <i>10:00</i>");
  EXPECT_EQ(labelIn("smc-history-line:0"),
            "09:15  My SMC: " + kMarkup + " 15m Long filled at 64000");
  EXPECT_TRUE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(find("smc-event-SETUP"))));
  EXPECT_FALSE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(find("smc-event-FILLED"))));
  EXPECT_FALSE(find("smc-alerts-in-personal"));
  gtk_expander_set_expanded(GTK_EXPANDER(find("smc-guide")), TRUE);
  support::pumpFor(50ms);
  EXPECT_TRUE(find("smc-guide-item:Sweep"));
  EXPECT_TRUE(support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                                     support::screenshotPath("smc_settings_dialog.png")));
}

TEST_F(SmcSettingsDialogTest, ASaveAnswersTrueAndTheCloseButtonDoesNot) {
  service_->route("PUT", kSettingsPath, FakeService::Response::json(200, "{}"));
  open();
  if (HasFatalFailure()) return;
  // Index 1 of 15m, 30m, 1h is 30m; the wait below confirms the text before anything else is
  // changed.
  gtk_combo_box_set_active(GTK_COMBO_BOX(find("smc-setting-timeframe")), 1);
  ASSERT_TRUE(support::pumpUntil([&] { return comboText("smc-setting-timeframe") == "30m"; }));
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(find("smc-event-FILLED")), TRUE);
  support::pumpFor(50ms);
  EXPECT_TRUE(find("smc-use-tested")) << "30m is not the tested rule";
  click("smc-save");
  ASSERT_TRUE(support::pumpUntil([&] { return saved_ == 1 && modals_->openCount() == 0; }));
  // Kept in a local so that begin() and end() below belong to the same container.
  const auto requests = service_->requests();
  const auto put = std::find_if(requests.begin(), requests.end(),
                                [](const auto& r) { return r.method == "PUT"; });
  ASSERT_NE(put, requests.end());
  const auto body = json::parse(put->body);
  EXPECT_EQ(body["timeframe"], "30m");
  // JSON arrays compare in order, so SETUP has to come before FILLED, as in event_choices.
  EXPECT_EQ(body["events"], json({"SETUP", "FILLED"}));

  open();
  if (HasFatalFailure()) return;
  click("smc-close");
  ASSERT_TRUE(support::pumpUntil([&] { return modals_->openCount() == 0; }));
  // Still 1 from the save above: closing the second dialog added nothing.
  EXPECT_EQ(saved_, 1);
}

TEST_F(SmcSettingsDialogTest, TheHistoryListsItsFirstTwentyAndAFailedOneReadsEmpty) {
  json many = json::array();
  for (int i = 0; i < 25; ++i)
    many.push_back({{"event_timestamp", std::to_string(i)}, {"message", "m"}});
  service_->route("GET", kHistoryPath,
                  FakeService::Response::json(200, json{{"data", many}}.dump()));
  open();
  if (HasFatalFailure()) return;
  EXPECT_EQ(labelIn("smc-history-line:19"), "19  m");
  EXPECT_FALSE(find("smc-history-line:20"));
  click("smc-close");
  ASSERT_TRUE(support::pumpUntil([&] { return modals_->openCount() == 0; }));

  service_->route("GET", kHistoryPath, FakeService::Response::apiError(500, "boom"));
  open();
  if (HasFatalFailure()) return;
  EXPECT_EQ(labelIn("smc-history-empty"), "No SMC alerts in the last 7 days.");
  EXPECT_TRUE(find("smc-setting-timeframe")) << "the form loads all the same";
}

TEST_F(SmcSettingsDialogTest, NoRuleAndNoAlertsLeaveTheGuideTheBannerAndTheNote) {
  // settingsAnswer() has neither flag and its form shows both parts, so a missing flag counts as
  // allowed; only an explicit false hides them.
  auto s = settingsAnswer();
  s["personal_alerts"] = false;
  s["custom_settings"] = false;
  open(s);
  if (HasFatalFailure()) return;
  EXPECT_TRUE(find("smc-guide"));
  EXPECT_TRUE(find("smc-tested-banner"));
  EXPECT_TRUE(find("smc-alerts-in-personal"));
  for (auto name : {"smc-setting-enabled", "smc-check-status", "smc-setting-timeframe",
                    "smc-setting-require_sweep", "smc-event-SETUP", "smc-history-line:0"})
    EXPECT_FALSE(find(name)) << name;
}

TEST_F(SmcSettingsDialogTest, AllCoinsShowsBothSidesAndItsWindows) {
  open();
  if (HasFatalFailure()) return;
  click("smc-view-all");
  ASSERT_TRUE(support::pumpUntil([&] { return find("smc-setup-status:0") != nullptr; }));
  // Asks whether the button is showing, not whether it exists, since a hidden widget may still be
  // in the tree.
  EXPECT_FALSE(showing("smc-save"));
  EXPECT_EQ(labelIn("smc-setup-status:0"), "Take profit");
  EXPECT_TRUE(find("smc-all-coins-window-1"));
  EXPECT_TRUE(find("smc-all-coins-window-30"));
  EXPECT_TRUE(support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                                     support::screenshotPath("smc_all_coins.png")));
  click("smc-all-coins-window-30");
  // The log also holds earlier requests, so it is searched for one to the setups path with
  // window_days=30. count() comes before at(), which throws on a missing key.
  ASSERT_TRUE(support::pumpUntil([&] {
    for (const auto& r : service_->requests())
      if (r.path == kSetupsPath && r.query.count("window_days") &&
          r.query.at("window_days") == "30")
        return true;
    return false;
  }));
  click("smc-view-settings");
  ASSERT_TRUE(support::pumpUntil([&] { return showing("smc-save"); }));
  EXPECT_FALSE(find("smc-all-coins"));
}

}  // namespace
