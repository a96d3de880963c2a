// The measured follow-through in Signal Replay, in a real window on a fixture answer of the
// loopback service: the line under the selected event names its one-hour outcome, another
// event gets its own line, the dialog opens in the window's modal host with the episode's
// sections and the summary of its direction in plain text, and Escape and "Close" leave it.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "analytics/scanner/intelligence/scanner_intelligence_card.h"
#include "analytics/scanner/ui/scanner_intelligence_views.h"
#include "cards/shared_symbol_selection.h"
#include "common/places/time_zone_names.h"
#include "common/ui/shell/app_style.h"
#include "dashboard/ui/dashboard_run.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;

// The measurement is nested under "follow_through", so each observation can carry its own status
// and, when measured, the id of its episode.
json observation(const char* stamp, int price, json followThrough) {
  return {{"timestamp", stamp}, {"price", price}, {"follow_through", std::move(followThrough)}};
}

// The later observation points to episode 9, which is looked up under the string key "9". Its
// three windows cover a complete, a developing and an unavailable measurement, and the summary has
// one row for each of three directions, so the filtering by direction can be seen.
json answer() {
  json windows = json::array({{{"minutes", 30}, {"status", "CONTINUED"}, {"mature", true}},
                              {{"minutes", 60},
                               {"status", "PENDING"},
                               {"mature", false},
                               {"observed_until_ms", 1740787200000}},
                              {{"minutes", 240}, {"status", "NEW"}}});
  return {{"view", "replay"},
          {"symbol", "BTCUSDT"},
          {"timeframe", "1h"},
          {"replay",
           json::array({observation("2027-01-01T10:00:00Z", 100, {{"status", "LEFT_CENSORED"}}),
                        observation("2027-01-01T11:00:00Z", 104,
                                    {{"status", "MEASURED"}, {"episode_id", 9}})})},
          {"follow_through_episodes",
           {{"9",
             {{"direction", "LONG"},
              {"confirmed_at_ms", 1740787200000},
              {"original_level", 103.5},
              {"windows", windows}}}}},
          {"follow_through_summary",
           {{"windows", json::array({{{"direction", "LONG"},
                                      {"minutes", 60},
                                      {"continuation_rate", 0.25},
                                      {"insufficient_evidence", true}},
                                     {{"direction", "SHORT"}, {"minutes", 60}},
                                     {{"direction", "<i>FLAT</i>"}, {"minutes", 240}}})}}}};
}

// Set-up goes all the way to a replay on screen, so the test starts with the line under the
// selected event already visible.
class FollowThroughDialogTest : public support::ScreenTest {
 protected:
  FollowThroughDialogTest() : ScreenTest({"en"}) {}
  void SetUp() override {
    ScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The session below uses a named zone, and the dialog prints times in it, so the zone database
    // is loaded first.
    ASSERT_TRUE(common::loadTimeZoneDatabase());
    session_->update([](core::SessionState::Fields& f) {
      f.token = "tok-1";
      f.timeZone = "Asia/Kuala_Lumpur";
    });
    run_.attach(*preferences_);
    // The route stands before the card is initialised, because initialising it starts the first
    // load.
    service_->route("GET", std::string(scanner::kScannerIntelligencePath),
                    FakeService::Response::json(200, answer().dump()));
    card_ = std::make_unique<scanner::ScannerIntelligenceCard>(
        scanner::ScannerIntelligenceCard::Services{core::SessionApi(*session_), *clock_,
                                                   *foreground_, preferences_.get(),
                                                   run_.linkedCoin.get()},
        scanner::ScannerIntelligenceHost{&selection_});
    card_->initScannerIntelligenceCard();
    ASSERT_TRUE(settled());
    // The replay is opened only after the first load has settled, and the view is made only after
    // the second, so it is built from a finished answer.
    card_->openReplayForCoin("BTCUSDT");
    ASSERT_TRUE(settled());
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(1000, 760);
    overlay_ = std::make_unique<Gtk::Overlay>();
    overlay_->get_style_context()->add_class("vantyr-root");
    style_ = std::make_unique<common::ui::AppStyle>();
    style_->apply(common::ThemeMode::Dark, 1.0);
    view_ = scanner::ui::makeReplayView(
        {*card_, common::ui::localizationsOf(*scope_), *scope_, run_.services()});
    // The view is the overlay's main child and the modal host lies above it, so the dialog opens
    // over the replay in the same window.
    overlay_->add(view_->widget());
    overlay_->add_overlay(*modals_);
    window_->add(*overlay_);
    // The view does not follow the card by itself here: this subscription updates it after each
    // change, such as setChartSelection() in the test.
    changes_ = card_->observe([this] { view_->update(); });
    window_->show_all();
    support::pumpFor(150ms);
  }
  void TearDown() override {
    // The subscription ends first because its callback uses view_. The view then goes before the
    // card it was built with.
    changes_ = {};
    if (overlay_) overlay_->remove();
    if (window_) window_->remove();
    view_.reset();
    card_.reset();
    support::pumpFor(20ms);  // a closed dialog's content goes on the next idle turn
    style_.reset();
    ScreenTest::TearDown();
  }
  // All three conditions are needed. The answer rules out the moment before anything has loaded,
  // while the loading flag and the key in flight rule out an older answer still held during a new
  // request. A load that never yields an answer runs into the ten-second limit.
  bool settled() {
    return support::pumpUntil(
        [&] {
          const auto& s = card_->state();
          return !s.loading && s.answer != nullptr && !s.inFlightKey;
        },
        10s);
  }
  // The key goes through gtk_main_do_event, the entry point for real events, so it takes the usual
  // route through the window to the dialog instead of being handed to a chosen widget.
  void escape() {
    GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
    // gdk_event_free releases the event's window, so the event needs a reference of its own.
    event->key.window = GDK_WINDOW(g_object_ref(window_->get_window()->gobj()));
    event->key.keyval = GDK_KEY_Escape;
    // GTK expects an input event to name its device, and a synthesized one has none until it is
    // set.
    gdk_event_set_device(
        event, gdk_seat_get_keyboard(gdk_display_get_default_seat(gdk_display_get_default())));
    gtk_main_do_event(event);
    gdk_event_free(event);
    support::pumpFor(40ms);
  }
  // A row's value label is named after the row with "-value" added.
  std::string valueOf(const std::string& row) const { return labelText(row + "-value"); }

  // Reverse destruction drops changes_ first, then the view, the overlay and the card, and the
  // style last. This matches the dependencies even where TearDown has not cleared a member.
  std::unique_ptr<common::ui::AppStyle> style_;
  dashboard::ui::DashboardRun run_;
  cards::ScannerSymbolSelection selection_;
  std::unique_ptr<scanner::ScannerIntelligenceCard> card_;
  std::unique_ptr<Gtk::Overlay> overlay_;
  scanner::ui::IntelligenceViewPtr view_;
  common::Subscription changes_;
};

TEST_F(FollowThroughDialogTest, TheSelectedEventsMeasuredFollowThrough) {
  ASSERT_TRUE(mapped("scanner-follow-through-open"));
  // Nothing has been selected yet, so the line speaks for the latest event. Its one-hour window is
  // the PENDING one, not the finished 30-minute window.
  EXPECT_EQ(labelText("scanner-follow-through-label"),
            "Measured follow-through · 1h: Window still developing");

  click("scanner-follow-through-open");
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("scanner-follow-through-dialog"); }, 2s));
  EXPECT_EQ(modals_->openCount(), 1u);
  EXPECT_EQ(labelText("scanner-follow-through-title"), "Measured follow-through");
  EXPECT_EQ(valueOf("scanner-follow-through-fact-0"), "Long");
  // 1740787200000 ms is 2025-03-01 00:00:00 UTC, and the session's zone is eight hours ahead,
  // which gives 08:00 on the same day.
  EXPECT_EQ(valueOf("scanner-follow-through-fact-1"),
            "2025-03-01 08:00:00 +08:00 (Asia/Kuala_Lumpur)");
  EXPECT_EQ(valueOf("scanner-follow-through-fact-3"), "103.5000");
  // The accessible name joins the label and the value, so the number makes sense when it is read
  // out alone.
  EXPECT_STREQ(
      atk_object_get_name(gtk_widget_get_accessible(find("scanner-follow-through-fact-3-value"))),
      "Original breakout level: 103.5000");
  EXPECT_EQ(labelText("scanner-follow-through-window-0-title"), "30m · +1 ATR first");
  EXPECT_FALSE(find("scanner-follow-through-window-0-note")) << "a complete window";
  // This window has "mature" set to false, which brings the note that the first, mature window
  // lacks.
  EXPECT_EQ(labelText("scanner-follow-through-window-1-note"),
            "Only closed candles so far; the window is not complete.");
  EXPECT_EQ(valueOf("scanner-follow-through-window-1-line-5"), "No observed reclaim");
  // 240 minutes are shown as 4h, and the status NEW gives the text for an unavailable reference.
  EXPECT_EQ(labelText("scanner-follow-through-window-2-title"),
            "4h · Reference price / ATR unavailable");
  EXPECT_EQ(labelText("scanner-follow-through-summary-0-title"), "Long · 1h");
  EXPECT_EQ(labelText("scanner-follow-through-summary-0-note"), "Small sample — descriptive only");
  // The rate is sent as a fraction: 0.25 becomes 25.00%.
  EXPECT_EQ(valueOf("scanner-follow-through-summary-0-line-0"), "25.00%");
  EXPECT_FALSE(find("scanner-follow-through-summary-1")) << "the other direction is left out";
  EXPECT_TRUE(find("scanner-follow-through-explanation"));
  auto* scroll =
      dynamic_cast<Gtk::ScrolledWindow*>(Glib::wrap(find("scanner-follow-through-scroll")));
  ASSERT_NE(scroll, nullptr);
  // The window is 1000 px wide, so a dialog that simply filled it would fail this limit.
  EXPECT_LE(scroll->get_allocated_width(), 720 + 2);
  support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                         support::screenshotPath("scanner_follow_through_dialog.png"));

  escape();
  ASSERT_TRUE(support::pumpUntil([&] { return modals_->openCount() == 0; }, 2s));
  // Escape closes only the dialog; the same key must not also leave the replay behind it.
  EXPECT_TRUE(mapped("scanner-replay-view")) << "back on the replay, unchanged";

  // Opened a second time to try the button, which also shows that closing by Escape left the link
  // usable.
  click("scanner-follow-through-open");
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("scanner-follow-through-close"); }, 2s));
  click("scanner-follow-through-close");
  ASSERT_TRUE(support::pumpUntil([&] { return modals_->openCount() == 0; }, 2s));

  // The earlier event is left-censored: its own line and its own message.
  card_->setChartSelection(scanner::ChartSelection{0, 0, 0});
  support::pumpFor(60ms);
  // A left-censored event has no measured windows, so the line has no one-hour outcome to add.
  EXPECT_EQ(labelText("scanner-follow-through-label"), "Measured follow-through");
  click("scanner-follow-through-open");
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("scanner-follow-through-message"); }, 2s));
  EXPECT_EQ(labelText("scanner-follow-through-message"),
            "This episode started before the replay window, or its origin is unknown. It is "
            "excluded from measurements; try a wider window.");
  // The three summary rows now appear together. For the LONG episode above, only the first of them
  // was listed.
  EXPECT_EQ(labelText("scanner-follow-through-summary-0-title"), "Long · 1h");
  EXPECT_EQ(labelText("scanner-follow-through-summary-1-title"), "Short · 1h")
      << "a censored mark without a direction shows every row";
  EXPECT_EQ(labelText("scanner-follow-through-summary-2-title"), "<i>FLAT</i> · 4h")
      << "a server word that looks like markup stays text";
  click("scanner-follow-through-close");
  // The dialog is closed before the test ends, so tear-down starts with an empty modal host.
  EXPECT_TRUE(support::pumpUntil([&] { return modals_->openCount() == 0; }, 2s));
}

}  // namespace
