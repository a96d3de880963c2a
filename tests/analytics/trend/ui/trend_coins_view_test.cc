// The Coins view in a real window against the loopback service: the coin cards in the server's
// order with their hints, a chip narrowing the rows without a request, the score line's tooltip
// following the pointer, and the lifecycle pill's history asking once per window.

#include "analytics/trend/ui/trend_tracker_widget.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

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

// The first path gives the coins, the second one coin's lifecycle history for a window of hours.
constexpr char kPath[] = "/dashboard/trend-tracker";
constexpr char kTransitions[] = "/dashboard/trend-tracker/transitions";

// Builds score points a minute apart: {10, 40, 71} get 10:00, 10:01 and 10:02. The minute is
// appended as a single digit, so a series should have no more than ten values.
json series(std::initializer_list<int> values) {
  json points = json::array();
  int minute = 0;
  for (int value : values)
    points.push_back({{"value", value}, {"timestamp", "10:0" + std::to_string(minute++)}});
  return points;
}

// One rising coin, one falling, and one with nothing but its symbol, which makes the view fall
// back on its defaults for side, score, status and stage.
json trackerAnswer() {
  return {{"data",
           {{{"symbol", "BTCUSDT"},
             {"side", "LONG"},
             {"value", 71},
             {"status", "strong"},
             {"lifecycle", "confirmed"},
             {"series", series({10, 40, 71})}},
            {{"symbol", "ETHUSDT"},
             {"side", "SHORT"},
             {"value", -30},
             {"status", "fading"},
             {"lifecycle", "emerging"},
             {"series", series({-10, -30})}},
            {{"symbol", "SOLUSDT"}}}},
          {"rising", 1},
          {"falling", 1},
          {"flat", 1}};
}

// Each test starts with the tracker loaded, full screen and already in the Coins view, with one
// request on record. The chips and pills are found in the window, while the history dialog is
// searched for in the modal layer through inDialog().
class TrendCoinsViewTest : public support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    session_->update([](core::SessionState::Fields& f) {
      f.token = "tok-1";
      f.email = "ann@vantyr.test";
      f.timeZone = "UTC";
    });
    service_->route("GET", kPath, FakeService::Response::json(200, trackerAnswer().dump()));
    // The answer carries the asked window_hours as the event's id, so an event named 24 or 168
    // tells which window's answer is on show.
    service_->route("GET", kTransitions, [](const FakeService::Request& request) {
      return FakeService::Response::json(
          200, json{{"current", {{"lifecycle", "confirmed"}, {"direction", "LONG"}}},
                    {"data",
                     {{{"id", request.query.at("window_hours")},
                       {"previous_lifecycle", "emerging"},
                       {"lifecycle", "confirmed"}}}}}
                   .dump());
    });
    TrendTrackerCard::Services services{.api = core::SessionApi(*session_),
                                        .clock = *clock_,
                                        .foreground = *foreground_,
                                        .preferences = preferences_.get(),
                                        .scope = common::ui::preferenceScope(*session_)};
    auto card = std::make_shared<TrendTrackerCard>(std::move(services), TrendTrackerCard::Host{});
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(1100, 900);
    TrendTrackerWidget::Hosting hosting;
    hosting.fullScreen = true;
    auto widget =
        std::make_unique<TrendTrackerWidget>(*scope_, std::move(hosting), std::move(card));
    widget_ = widget.get();
    window_->add(*Gtk::manage(widget.release()));
    window_->show_all();
    // The view is switched only after the first answer is in. The wait that follows looks for the
    // last coin, so the earlier cards can be expected too.
    ASSERT_TRUE(support::pumpUntil([&] { return widget_->card().answer(); }));
    widget_->card().setViewMode("coins");
    ASSERT_TRUE(support::pumpUntil([&] { return find("trend-tracker-row:SOLUSDT"); }));
    support::pumpFor(120ms);
  }
  void TearDown() override {
    // The window owns the widget, so the pointer is cleared before it dangles.
    widget_ = nullptr;
    window_.reset();
    ScreenTest::TearDown();
  }
  GtkWidget* inDialog(const std::string& name) const {
    return support::findWidget(GTK_WIDGET(modals_->gobj()), name);
  }
  // Flips the button from its present state, so calling it twice on the same chip selects it and
  // lets it go again.
  void toggle(GtkWidget* button) {
    ASSERT_NE(button, nullptr);
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(button),
                                 !gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(button)));
  }
  // Sends a made-up motion event straight to the widget, without moving the real pointer. The
  // fraction runs along the strip: 0.0 is its left edge with the oldest score, 1.0 its right edge
  // with the newest. The strip has to be on screen, since its window and width are read.
  void pointerAt(GtkWidget* strip, double fraction) {
    GdkEventMotion motion{};
    motion.type = GDK_MOTION_NOTIFY;
    motion.window = gtk_widget_get_window(strip);
    motion.x = fraction * gtk_widget_get_allocated_width(strip);
    motion.y = 10;
    gtk_widget_event(strip, reinterpret_cast<GdkEvent*>(&motion));
  }

  // Not owned; the window holds the widget.
  TrendTrackerWidget* widget_ = nullptr;
};

TEST_F(TrendCoinsViewTest, CardsHintsAndAChipThatNarrowsWithoutARequest) {
  EXPECT_EQ(labelText("trend-tracker-hint:BTCUSDT"), "Strong and stable on the Long side.");
  EXPECT_EQ(labelText("trend-tracker-hint:ETHUSDT"),
            "The Short side lost strength in the last hour. If you follow it, watch for a turn.");
  // The score of -30 is shown as the side's strength: the sign becomes "Short" and the number
  // loses it.
  EXPECT_EQ(labelText("trend-tracker-score:ETHUSDT"), "Intraday Short 30");
  EXPECT_TRUE(find("trend-tracker-status-chip:quiet"));  // the coin without a status
  EXPECT_TRUE(find("trend-tracker-lifecycle:ALL"));
  EXPECT_TRUE(find("trend-tracker-count-bullish"));

  // Only ETHUSDT is fading. SOLUSDT has no status, which reads as quiet, so it has to go along
  // with BTCUSDT.
  toggle(find("trend-tracker-status:fading"));
  ASSERT_TRUE(support::pumpUntil([&] { return !find("trend-tracker-row:BTCUSDT"); }));
  EXPECT_TRUE(find("trend-tracker-row:ETHUSDT"));
  EXPECT_FALSE(find("trend-tracker-row:SOLUSDT"));
  // Tapped again: every coin.
  toggle(find("trend-tracker-status:fading"));
  ASSERT_TRUE(support::pumpUntil([&] { return find("trend-tracker-row:BTCUSDT"); }));
  support::pumpFor(50ms);
  // The one request is the load in SetUp; narrowing and widening work on the rows already held.
  EXPECT_EQ(service_->requestCount(), 1u);
}

// BTCUSDT has the scores 10, 40 and 71, so the right edge must read 71 and the left edge 10.
TEST_F(TrendCoinsViewTest, TheScoreLineTooltipFollowsThePointer) {
  auto* strip = find("trend-sparkline:BTCUSDT");
  ASSERT_NE(strip, nullptr);
  pointerAt(strip, 1.0);
  ASSERT_TRUE(support::pumpUntil([&] { return find("trend-tracker-tooltip"); }));
  auto* tip = find("trend-tracker-tooltip");
  EXPECT_TRUE(support::findWidget(tip, "trend-tracker-tooltip-line:2"));
  EXPECT_EQ(labelText("trend-tracker-tooltip-value:2"), "71");
  pointerAt(strip, 0.0);
  support::pumpFor(30ms);
  // The name ends in 2 at both ends of the strip, so that number does not stand for the point
  // under the pointer; only the text changes.
  EXPECT_EQ(labelText("trend-tracker-tooltip-value:2"), "10");
  // A new answer keeps the tooltip; leaving the strip takes it away.
  widget_->card().loadTrendTracker();
  ASSERT_TRUE(support::pumpUntil([&] { return !widget_->card().loading(); }));
  support::pumpFor(50ms);
  EXPECT_TRUE(find("trend-tracker-tooltip"));
  // The strip is looked up again for the leave event, as the new answer may have put another
  // widget in the place of the earlier one.
  GdkEventCrossing leave{};
  leave.type = GDK_LEAVE_NOTIFY;
  leave.window = gtk_widget_get_window(find("trend-sparkline:BTCUSDT"));
  leave.mode = GDK_CROSSING_NORMAL;
  gtk_widget_event(find("trend-sparkline:BTCUSDT"), reinterpret_cast<GdkEvent*>(&leave));
  ASSERT_TRUE(support::pumpUntil([&] { return !find("trend-tracker-tooltip"); }));
}

// Each window is asked for once and then kept: 168 hours at the opening, 24 on the switch, and 168
// again from what is already there.
TEST_F(TrendCoinsViewTest, TheLifecyclePillOpensTheHistoryAskingOncePerWindow) {
  auto* timeline = find("trend-tracker-timeline:BTCUSDT");
  ASSERT_NE(timeline, nullptr);
  // Searched inside BTCUSDT's own timeline, because the chip's name carries the stage and not the
  // coin.
  auto* pill = support::findWidget(timeline, "trend-tracker-lifecycle-chip:confirmed");
  ASSERT_NE(pill, nullptr);
  gtk_button_clicked(GTK_BUTTON(pill));
  ASSERT_TRUE(support::pumpUntil([&] { return inDialog("trend-tracker-timeline-event:168"); }));
  EXPECT_EQ(service_->requests().back().query.at("symbol"), "BTCUSDT");
  EXPECT_TRUE(inDialog("trend-tracker-timeline-current"));
  // Taken after the opening request, so that only the switches between windows count from here.
  const auto asked = service_->requestCount();

  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(inDialog("trend-tracker-timeline-window-24")),
                               true);
  ASSERT_TRUE(support::pumpUntil([&] { return inDialog("trend-tracker-timeline-event:24"); }));
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(inDialog("trend-tracker-timeline-window-168")),
                               true);
  ASSERT_TRUE(support::pumpUntil([&] { return inDialog("trend-tracker-timeline-event:168"); }));
  // Leaves time for an unwanted second request for 168 hours to arrive before the count is
  // checked.
  support::pumpFor(50ms);
  EXPECT_EQ(service_->requestCount(), asked + 1);

  gtk_button_clicked(GTK_BUTTON(inDialog("trend-tracker-timeline-close")));
  ASSERT_TRUE(support::pumpUntil([&] { return modals_->openCount() == 0; }));
}

TEST_F(TrendCoinsViewTest, TheCoinsViewLetsTheWindowTurnNarrow) {
  // Built wide, it must still let the window shrink below the narrow breakpoint, or the window
  // never becomes narrow enough to lay it out narrow.
  int minimum = 0, natural = 0;
  // GTK does not let a window go below the minimum width of its content, so this minimum decides
  // whether the resize below can happen at all.
  gtk_widget_get_preferred_width(find("trend-tracker-coins"), &minimum, &natural);
  EXPECT_LE(minimum, 400);
  window_->resize(480, 900);
  // A resize is only a request and takes effect while the main loop runs, hence the wait on the
  // width actually given.
  ASSERT_TRUE(support::pumpUntil(
      [&] { return gtk_widget_get_allocated_width(GTK_WIDGET(window_->gobj())) <= 480; }));
}

}  // namespace
