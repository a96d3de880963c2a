// The Trend Tracker's forward validation, lifecycle alerts and alert history dialogs in a real
// window against the loopback service: the header's two buttons, a save that moves the bell,
// a failed save's message for 4 s on the manual clock, and the history over the alerts dialog.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "analytics/trend/ui/trend_tracker_widget.h"
#include "common/ui/shell/session_preference_scope.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"
#include "support/screens/widgets.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using trend::TrendTrackerCard;
using trend::ui::TrendTrackerWidget;

// The tracker path serves the card itself; the three below it serve the dialogs: settings are
// saved by PUT, history and performance are read by GET.
constexpr char kTrackerPath[] = "/dashboard/trend-tracker";
constexpr char kSettingsPath[] = "/dashboard/trend-tracker/alert-settings";
constexpr char kHistoryPath[] = "/dashboard/trend-tracker/alert-history";
constexpr char kPerformancePath[] = "/dashboard/trend-tracker/performance";

// Puts the tracker card in a window with the modal layer above it. A test sets its routes, calls
// showCard(), then presses the card's header buttons through find() and everything inside a dialog
// through inDialog() or click().
class TrendAlertDialogsTest : public support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // A skip or fatal failure in the base SetUp does not stop this one by itself, so it is checked
    // before the session and the service are used.
    if (IsSkipped() || HasFatalFailure()) return;
    // The time zone set here comes back in the history dialog's query as timezone=UTC.
    session_->update([](core::SessionState::Fields& f) {
      f.token = "tok-1";
      f.email = "ann@vantyr.test";
      f.timeZone = "UTC";
    });
    // Alerts start switched off, and the stored cooldown of 45 is one the dialog shows as another
    // choice.
    json answer = {{"data", json::array()},
                   {"alert_settings", {{"enabled", false}, {"cooldown_minutes", 45}}}};
    service_->route("GET", kTrackerPath, FakeService::Response::json(200, answer.dump()));
  }
  void TearDown() override {
    // The window owns the widget, so the pointer is dropped before the window destroys it.
    widget_ = nullptr;
    window_.reset();
    ScreenTest::TearDown();
  }

  // Must run after the tracker's route is set, because the card loads at once. A failed wait
  // returns only from this helper, so each test checks HasFatalFailure() after calling it.
  void showCard() {
    TrendTrackerCard::Services services{.api = core::SessionApi(*session_),
                                        .clock = *clock_,
                                        .foreground = *foreground_,
                                        .preferences = preferences_.get(),
                                        .scope = common::ui::preferenceScope(*session_)};
    auto card = std::make_shared<TrendTrackerCard>(std::move(services), TrendTrackerCard::Host{});
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(1200, 900);
    // The dialogs live in modals_, which is laid over the card in the same window; without this
    // layer they would have no place to appear.
    auto* overlay = Gtk::make_managed<Gtk::Overlay>();
    auto widget = std::make_unique<TrendTrackerWidget>(*scope_, TrendTrackerWidget::Hosting{},
                                                       std::move(card));
    // The plain pointer is taken before the unique_ptr gives up the widget, which from then on
    // belongs to its container.
    widget_ = widget.get();
    overlay->add(*Gtk::manage(widget.release()));
    overlay->add_overlay(*modals_);
    window_->add(*overlay);
    window_->show_all();
    ASSERT_TRUE(support::pumpUntil([&] { return widget_->card().answer() != nullptr; }));
    support::pumpFor(120ms);
  }
  // Searches only the modal layer, so a result also proves that the dialog is open. It returns
  // null while the widget is not there, which lets it serve as a wait condition.
  GtkWidget* inDialog(const std::string& name) const {
    return support::findWidget(GTK_WIDGET(modals_->gobj()), name);
  }
  // Takes the place of the base class's click() and looks in the dialogs only, so the card's own
  // buttons are pressed through find() instead.
  void click(const std::string& name) {
    auto* button = inDialog(name);
    ASSERT_NE(button, nullptr) << name;
    gtk_button_clicked(GTK_BUTTON(button));
  }
  std::string bellIcon() {
    auto* button = find("trend-tracker-alert-settings");
    if (!button) return "<none>";
    auto* image = gtk_button_get_image(GTK_BUTTON(button));
    const gchar* icon = nullptr;
    gtk_image_get_icon_name(GTK_IMAGE(image), &icon, nullptr);
    return icon ? icon : "";
  }

  // Not owned: valid from showCard() until TearDown() clears it ahead of the window.
  TrendTrackerWidget* widget_ = nullptr;
};

TEST_F(TrendAlertDialogsTest, ASaveMovesTheBellAndSaysSo) {
  // The bell follows the stored "enabled" the service answers with.
  service_->route("PUT", kSettingsPath,
                  FakeService::Response::json(200, R"({"ok":true,"enabled":true})"));
  showCard();
  if (HasFatalFailure()) return;
  EXPECT_EQ(bellIcon(), "notifications-disabled-symbolic");
  gtk_button_clicked(GTK_BUTTON(find("trend-tracker-alert-settings")));
  ASSERT_TRUE(support::pumpUntil([&] { return inDialog("trend-tracker-alerts-dialog"); }));
  // A stored 45 is shown as 15 minutes.
  EXPECT_STREQ(gtk_combo_box_get_active_id(GTK_COMBO_BOX(inDialog("trend-tracker-alert-cooldown"))),
               "15");
  auto* save = inDialog("trend-tracker-alert-save");
  // Alerts that are off can be saved without a stage; only switching them on makes one necessary.
  EXPECT_TRUE(gtk_widget_get_sensitive(save));
  gtk_switch_set_active(GTK_SWITCH(inDialog("trend-tracker-alert-enabled")), TRUE);
  EXPECT_FALSE(gtk_widget_get_sensitive(save));  // on without a stage
  // "failed" is chosen before "accelerating", yet the body below lists them the other way round:
  // the order sent does not follow the order of the clicks.
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(inDialog("trend-tracker-alert-lifecycle:failed")),
                               TRUE);
  gtk_toggle_button_set_active(
      GTK_TOGGLE_BUTTON(inDialog("trend-tracker-alert-lifecycle:accelerating")), TRUE);
  EXPECT_TRUE(gtk_widget_get_sensitive(save));
  gtk_button_clicked(GTK_BUTTON(save));
  // The dialog closes by itself once the save has succeeded, so the PUT is on record by then.
  ASSERT_TRUE(support::pumpUntil([&] { return modals_->openCount() == 0; }));
  const auto put = service_->requests().back();
  // The whole text is compared, which fixes the order of the fields too. The cooldown goes out as
  // the 15 that was shown, not as the stored 45.
  EXPECT_EQ(put.body,
            R"({"enabled":true,"lifecycles":["accelerating","failed"],"cooldown_minutes":15})");
  ASSERT_TRUE(support::pumpUntil(
      [&] { return bellIcon() == "preferences-system-notifications-symbolic"; }));
  EXPECT_EQ(bar_->currentText(), "Trend Tracker alerts saved");
}

// The service's own message carries markup and must not reach the member; the bar shows a fixed
// sentence instead.
TEST_F(TrendAlertDialogsTest, AFailedSaveKeepsTheDialogAndItsMessageForFourSeconds) {
  service_->route("PUT", kSettingsPath,
                  FakeService::Response::apiError(500, "internal", "<b>db</b> down"));
  showCard();
  if (HasFatalFailure()) return;
  gtk_button_clicked(GTK_BUTTON(find("trend-tracker-alert-settings")));
  ASSERT_TRUE(support::pumpUntil([&] { return inDialog("trend-tracker-alerts-dialog"); }));
  // A choice made before the failed save, so that the test can see it is still there afterwards.
  // The switch stays off, which leaves the save available.
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(inDialog("trend-tracker-alert-lifecycle:dormant")),
                               TRUE);
  click("trend-tracker-alert-save");
  ASSERT_TRUE(support::pumpUntil([&] { return bar_->currentText().has_value(); }));
  EXPECT_EQ(bar_->currentText(), "Could not save Trend Tracker alerts. Please try again.");
  EXPECT_EQ(modals_->openCount(), 1u);
  EXPECT_TRUE(gtk_toggle_button_get_active(
      GTK_TOGGLE_BUTTON(inDialog("trend-tracker-alert-lifecycle:dormant"))));
  EXPECT_TRUE(gtk_widget_get_sensitive(inDialog("trend-tracker-alert-cancel")));
  // 3900 ms and then 100 ms make exactly the four seconds: the message is still there just before
  // the limit and gone on it. The clock is moved by hand, so nothing really waits.
  clock_->advance(3900ms);
  EXPECT_TRUE(bar_->currentText().has_value());
  clock_->advance(100ms);
  EXPECT_FALSE(bar_->currentText().has_value());
  EXPECT_EQ(bellIcon(), "notifications-disabled-symbolic");
  click("trend-tracker-alert-cancel");
  ASSERT_TRUE(support::pumpUntil([&] { return modals_->openCount() == 0; }));
}

// The first entry names a stage but no previous one, and the second has nothing but a symbol, so
// the rows must cope with missing fields. Two entries are returned out of five that match, with
// truncated set, which brings up the notice.
TEST_F(TrendAlertDialogsTest, TheHistoryOpensOverTheAlertsDialogWhichStaysBeneath) {
  json history = {
      {"total", 2},
      {"status_counts", {{"DELIVERED", 1}}},
      {"truncated", true},
      {"returned", 2},
      {"filtered_total", 5},
      {"data",
       {{{"symbol", "<i>BTC</i>"}, {"lifecycle", "emerging"}, {"delivery_status", "DELIVERED"}},
        {{"symbol", "ETHUSDT"}}}}};
  service_->route("GET", kHistoryPath, FakeService::Response::json(200, history.dump()));
  showCard();
  if (HasFatalFailure()) return;
  gtk_button_clicked(GTK_BUTTON(find("trend-tracker-alert-settings")));
  ASSERT_TRUE(support::pumpUntil([&] { return inDialog("trend-tracker-alerts-dialog"); }));
  click("trend-tracker-alert-history");
  // Waits for the second row, so that both are there when the first is read.
  ASSERT_TRUE(support::pumpUntil([&] { return inDialog("trend-tracker-alert-history-row:1"); }));
  EXPECT_EQ(modals_->openCount(), 2u);
  EXPECT_TRUE(inDialog("trend-tracker-alert-history-truncated"));
  auto* first = support::findWidget(inDialog("trend-tracker-alert-history-row:0"), "row-title");
  ASSERT_NE(first, nullptr);
  // The missing previous stage reads as Dormant, and the markup in the symbol stays as plain
  // letters.
  EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(first)), "<i>BTC</i> · Dormant → Emerging");
  EXPECT_EQ(service_->requests().back().rawQuery, "window_days=30&status=ALL&timezone=UTC");
  gtk_toggle_button_set_active(
      GTK_TOGGLE_BUTTON(inDialog("trend-tracker-alert-history-status:DELIVERED")), TRUE);
  // Choosing a status asks the service again with the same 30 days; the wait goes by the query, as
  // the rows could look the same before and after.
  ASSERT_TRUE(support::pumpUntil([&] {
    return service_->requests().back().rawQuery == "window_days=30&status=DELIVERED&timezone=UTC";
  }));
  // Closes only the upper dialog, so the count goes from two to one.
  click("trend-tracker-alert-history-close");
  ASSERT_TRUE(support::pumpUntil([&] { return modals_->openCount() == 1; }));
  EXPECT_TRUE(inDialog("trend-tracker-alerts-dialog"));
}

TEST_F(TrendAlertDialogsTest, ForwardValidationShowsItsFiguresAndRetries) {
  // The first load fails on purpose; the refresh button still has to be there to try again.
  service_->route("GET", kPerformancePath, FakeService::Response::apiError(500, "internal"));
  showCard();
  if (HasFatalFailure()) return;
  gtk_button_clicked(GTK_BUTTON(find("trend-tracker-forward-validation")));
  ASSERT_TRUE(support::pumpUntil([&] { return inDialog("trend-tracker-validation-refresh"); }));
  json answer = {{"summary", {{"sample_count", 42}, {"hit_rate_pct", 58.27}}},
                 {"by_lifecycle", {{{"lifecycle", "emerging"}, {"sample_count", 42}}}}};
  // Routing the same path again replaces the failing answer, so the next request succeeds.
  service_->route("GET", kPerformancePath, FakeService::Response::json(200, answer.dump()));
  click("trend-tracker-validation-refresh");
  ASSERT_TRUE(support::pumpUntil([&] { return inDialog("trend-tracker-validation-row:0"); }));
  // The rate is rounded to one decimal: 58.27 becomes 58.3%.
  EXPECT_STREQ(
      gtk_label_get_text(GTK_LABEL(inDialog("trend-tracker-validation-tile-value:favorable"))),
      "58.3%");
  EXPECT_EQ(service_->requests().back().rawQuery, "window_days=30&horizon_hours=4");
  click("trend-tracker-validation-close");
  ASSERT_TRUE(support::pumpUntil([&] { return modals_->openCount() == 0; }));
}

}  // namespace
