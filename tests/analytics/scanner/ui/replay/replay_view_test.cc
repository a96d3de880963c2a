// Signal Replay in a real window on a fixture answer of the loopback service: the floating card
// of the latest observation, its evidence and record link; the pointer and the keys picking
// another observation (and a move onto the same one changing nothing); a narrow window's compact
// card; a short one's fixed-height chart; the export form of the evidence; "No recent data".

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "analytics/scanner/intelligence/scanner_intelligence_card.h"
#include "analytics/scanner/ui/scanner_intelligence_views.h"
#include "common/ui/controls/app_chip.h"
#include "dashboard/shared_symbol_selection.h"
#include "dashboard/ui/dashboard_run.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;

json observation(const char* stamp, int price, json extra = json::object()) {
  json o = std::move(extra);
  o["timestamp"] = stamp;
  o["price"] = price;
  o["support_level"] = price - 2;
  o["resistance_level"] = price + 2;
  return o;
}

json answer() {
  return {
      {"view", "replay"},
      {"symbol", "BTCUSDT"},
      {"timeframe", "1h"},
      {"replay", json::array({observation("2027-01-01T10:00:00Z", 100, {{"confidence_score", 40}}),
                              observation("2027-01-01T10:15:00Z", 101,
                                          {{"breakout_status", "WATCH"}, {"ema_tag", "BULLISH"}}),
                              observation("2027-01-01T11:00:00Z", 104,
                                          {{"id", 77},
                                           {"breakout_status", "CONFIRMED"},
                                           {"breakout_direction", "LONG"},
                                           {"confidence_score", 81.25},
                                           {"contributing_timeframes", {"15m", "1h"}}})})},
      {"trade_outcomes", json::array({{{"entry_time", "2027-01-01T10:30:00Z"},
                                       {"entry_price", 102},
                                       {"direction", "LONG"}}})}};
}

class ReplayViewTest : public support::ScreenTest {
 protected:
  ReplayViewTest() : ScreenTest({"en"}) {}
  void SetUp() override {
    ScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    session_->update([](core::SessionState::Fields& f) {
      f.token = "tok-1";
      f.timeZone = "UTC";
    });
    run_.attach(*preferences_);
  }
  void TearDown() override {
    changes_ = {};
    if (window_) window_->remove();
    view_.reset();
    card_.reset();
    ScreenTest::TearDown();
  }

  // The card on the replay of BTCUSDT with `body` applied, its view in a window of that size;
  // the view is updated after every change of the state, as the card frame does.
  void open(const json& body, int width = 900, int height = 700) {
    service_->route("GET", std::string(scanner::kScannerIntelligencePath),
                    FakeService::Response::json(200, body.dump()));
    card_ = std::make_unique<scanner::ScannerIntelligenceCard>(
        scanner::ScannerIntelligenceCard::Services{core::SessionApi(*session_), *clock_,
                                                   *foreground_, preferences_.get(),
                                                   run_.linkedCoin.get()},
        scanner::ScannerIntelligenceHost{&selection_});
    card_->initScannerIntelligenceCard();
    ASSERT_TRUE(settled());
    card_->openReplayForCoin("BTCUSDT");
    ASSERT_TRUE(settled());
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(width, height);
    view_ =
        scanner::ui::makeReplayView({*card_, common::ui::localizationsOf(*scope_), *scope_, &run_});
    window_->add(view_->widget());
    changes_ = card_->observe([this] {
      ++changes;
      view_->update();
    });
    window_->show_all();
    support::pumpFor(150ms);
  }
  bool settled() {
    return support::pumpUntil(
        [&] {
          const auto& s = card_->state();
          return !s.loading && s.answer != nullptr && !s.inFlightKey;
        },
        10s);
  }
  std::string cardText(const char* name = "scanner-replay-card-text") const {
    return labelText(name);
  }
  GtkAllocation allocationOf(std::string_view name) const {
    GtkAllocation allocation{};
    if (auto* widget = find(name)) gtk_widget_get_allocation(widget, &allocation);
    return allocation;
  }
  void pointer(double x, double y) {
    auto* canvas = find("scanner-replay-chart");
    ASSERT_NE(canvas, nullptr);
    GdkEvent* event = gdk_event_new(GDK_MOTION_NOTIFY);
    event->motion.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(canvas)));
    GtkAllocation at;
    gtk_widget_get_allocation(canvas, &at);
    // The canvas has no window of its own: events come in its parent window's coordinates.
    event->motion.x = x + (gtk_widget_get_has_window(canvas) ? 0 : at.x);
    event->motion.y = y + (gtk_widget_get_has_window(canvas) ? 0 : at.y);
    gtk_widget_event(canvas, event);
    gdk_event_free(event);
    support::pumpFor(30ms);
  }
  void key(guint keyval) {
    auto* canvas = find("scanner-replay-chart");
    ASSERT_NE(canvas, nullptr);
    gtk_widget_grab_focus(canvas);
    GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
    event->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(canvas)));
    event->key.keyval = keyval;
    gtk_widget_event(canvas, event);
    gdk_event_free(event);
    support::pumpFor(30ms);
  }
  std::string chipText(std::string_view name) const {
    auto* widget = find(name);
    auto* chip = widget ? dynamic_cast<common::ui::AppChip*>(Glib::wrap(widget)) : nullptr;
    return chip ? chip->config().label : "<none: " + std::string(name) + ">";
  }
  int selectedIndex() const {
    const auto& s = card_->state().chartSelection;
    return s ? s->index : -1;
  }

  dashboard::ui::DashboardRun run_;
  dashboard::ScannerSymbolSelection selection_;
  std::unique_ptr<scanner::ScannerIntelligenceCard> card_;
  scanner::ui::IntelligenceViewPtr view_;
  common::Subscription changes_;
  int changes = 0;
};

TEST_F(ReplayViewTest, TheLatestObservationItsEvidenceAndItsRecord) {
  open(answer());
  ASSERT_TRUE(mapped("scanner-replay-card"));
  EXPECT_FALSE(mapped("scanner-replay-compact-card"));
  EXPECT_EQ(cardText(),
            "2027-01-01T11:00:00Z\nPrice 104 · Confidence 81.3\n"
            "Support Level 102 · Resistance Level 106\nConfirmed Long");
  EXPECT_EQ(chipText("scanner-replay-evidence-contributing_timeframes"),
            "Contributing Timeframes: 15m, 1h");
  EXPECT_EQ(chipText("scanner-replay-evidence-breakout_status"), "Breakout Status: Confirmed");
  EXPECT_EQ(chipText("scanner-replay-evidence-ema_tag"), "EMA Tag: —");
  for (const char* chip :
       {"scanner-replay-evidence-breakout_status", "scanner-replay-evidence-breakout_level",
        "scanner-replay-evidence-ema_tag", "scanner-replay-evidence-macd_tag",
        "scanner-replay-evidence-rsi_tag", "scanner-replay-evidence-kdj_tag",
        "scanner-replay-evidence-bbi_tag", "scanner-replay-evidence-contributing_timeframes",
        "scanner-replay-evidence-breakout_volume_ratio",
        "scanner-replay-evidence-breakout_atr_ratio"})
    EXPECT_TRUE(mapped(chip)) << chip;
  ASSERT_TRUE(mapped("scanner-replay-open-record"));
  auto* open = find("scanner-replay-open-record");
  EXPECT_STREQ(gtk_widget_get_tooltip_text(open), "Open Trends Info record");

  click("scanner-replay-open-record");
  ASSERT_TRUE(support::pumpUntil(
      [&] {
        return support::findWidget(GTK_WIDGET(navigator_->gobj()),
                                   "generic-table-view:scanner_signal_history:77") != nullptr;
      },
      2s));
  EXPECT_TRUE(service_->requests().size() <= 2) << "the row is shown without a request";
}

}  // namespace
