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
#include "cards/shared_symbol_selection.h"
#include "common/ui/controls/app_chip.h"
#include "dashboard/ui/dashboard_run.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;

// The extra fields are taken first and the fixed ones written over them, so a timestamp, price or
// level passed in "extra" would be lost. The levels follow the price: 104 gives support 102 and
// resistance 106.
json observation(const char* stamp, int price, json extra = json::object()) {
  json o = std::move(extra);
  o["timestamp"] = stamp;
  o["price"] = price;
  o["support_level"] = price - 2;
  o["resistance_level"] = price + 2;
  return o;
}

// The observations are unevenly spaced, at 0, 15 and 60 minutes, so a chart that placed them by
// index instead of by time would fail the pointer test. Only the last has an id, and only the
// second has an EMA tag, which lets the tests see the record link and that chip change with the
// selection.
json answer() {
  return {{"view", "replay"},
          {"symbol", "BTCUSDT"},
          {"timeframe", "1h"},
          {"replay",
           json::array({observation("2027-01-01T10:00:00Z", 100, {{"confidence_score", 40}}),
                        observation("2027-01-01T10:15:00Z", 101,
                                    {{"breakout_status", "WATCH"}, {"ema_tag", "EMA_BULL_CROSS"}}),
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

// Each test calls open() with its own body and window size, since the layout under test depends on
// both.
class ReplayViewTest : public support::ScreenTest {
 protected:
  ReplayViewTest() : ScreenTest({"en"}) {}
  void SetUp() override {
    ScreenTest::SetUp();
    // A skipped or failed base set-up returns here normally, so the members used below may not be
    // ready.
    if (IsSkipped() || HasFatalFailure()) return;
    session_->update([](core::SessionState::Fields& f) {
      f.token = "tok-1";
      f.timeZone = "UTC";
    });
    run_.attach(*preferences_);
  }
  void TearDown() override {
    // The callback held by changes_ uses view_, and the view was built on the card, so they are
    // released in that order.
    changes_ = {};
    if (window_) window_->remove();
    view_.reset();
    card_.reset();
    ScreenTest::TearDown();
  }

  // The card on the replay of BTCUSDT with `body` applied, its view in a window of that size;
  // the view is updated after every change of the state, as the card frame does.
  void open(const json& body, int width = 900, int height = 700) {
    // Initialising the card starts a load, so the route has to be in place by then.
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
    // The view is created only after this second load, so its first layout already has the replay
    // to work with.
    ASSERT_TRUE(settled());
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(width, height);
    view_ = scanner::ui::makeReplayView(
        {*card_, common::ui::localizationsOf(*scope_), *scope_, run_.services()});
    window_->add(view_->widget());
    // The count goes up with every notification, even one that alters nothing visible, so an
    // unchanged count proves that the card stored nothing.
    changes_ = card_->observe([this] {
      ++changes;
      view_->update();
    });
    window_->show_all();
    // Gives the window time to be laid out, because the tests read allocations right after open().
    support::pumpFor(150ms);
  }
  // A previous answer can still be held while the replay loads, so having an answer is not enough:
  // the loading flag and the key in flight must be clear as well.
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
  // A missing widget gives an all-zero allocation, so a test waiting for a certain height keeps
  // waiting instead of failing on a null pointer.
  GtkAllocation allocationOf(std::string_view name) const {
    GtkAllocation allocation{};
    if (auto* widget = find(name)) gtk_widget_get_allocation(widget, &allocation);
    return allocation;
  }
  // Takes coordinates relative to the canvas and sends one motion event straight to it, so the
  // result does not depend on where the real pointer is. The assertion inside ends only this
  // helper, not the calling test.
  void pointer(double x, double y) {
    auto* canvas = find("scanner-replay-chart");
    ASSERT_NE(canvas, nullptr);
    GdkEvent* event = gdk_event_new(GDK_MOTION_NOTIFY);
    // The event owns a reference to its window, which gdk_event_free gives back.
    event->motion.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(canvas)));
    GtkAllocation at;
    gtk_widget_get_allocation(canvas, &at);
    // The canvas has no window of its own: events come in its parent window's coordinates.
    event->motion.x = x + (gtk_widget_get_has_window(canvas) ? 0 : at.x);
    event->motion.y = y + (gtk_widget_get_has_window(canvas) ? 0 : at.y);
    gtk_widget_event(canvas, event);
    gdk_event_free(event);
    // Lets the view react to the new selection before the test reads its labels.
    support::pumpFor(30ms);
  }
  // Focus is taken before each key, so the canvas is the focused widget whatever the test did
  // before.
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
  // A chip that is missing or of another type gives a text with its name in it, so a failed
  // comparison says which one was not found.
  std::string chipText(std::string_view name) const {
    auto* widget = find(name);
    auto* chip = widget ? dynamic_cast<common::ui::AppChip*>(Glib::wrap(widget)) : nullptr;
    return chip ? chip->config().label : "<none: " + std::string(name) + ">";
  }
  // A picture for a person to look at after the run.
  void picture(const std::string& name) {
    // Pumping first lets pending drawing finish before the picture is taken.
    support::pumpFor(100ms);
    support::saveWidgetPng(GTK_WIDGET(window_->gobj()), support::screenshotPath(name));
  }
  // -1 stands for no stored selection, which differs from index 0, the first observation.
  int selectedIndex() const {
    const auto& s = card_->state().chartSelection;
    return s ? s->index : -1;
  }

  dashboard::ui::DashboardRun run_;
  cards::ScannerSymbolSelection selection_;
  std::unique_ptr<scanner::ScannerIntelligenceCard> card_;
  scanner::ui::IntelligenceViewPtr view_;
  // The subscription is declared after the view and the card, so it is destroyed before them. The
  // similar name below is the count of notifications.
  common::Subscription changes_;
  int changes = 0;
};

TEST_F(ReplayViewTest, TheLatestObservationItsEvidenceAndItsRecord) {
  open(answer());
  ASSERT_TRUE(mapped("scanner-replay-card"));
  EXPECT_FALSE(mapped("scanner-replay-compact-card"));
  // No selection is stored, so the card shows the last observation. Its confidence of 81.25 is
  // rounded to one decimal, 81.3.
  EXPECT_EQ(cardText(),
            "2027-01-01T11:00:00Z\nPrice 104 · Confidence 81.3\n"
            "Support Level 102 · Resistance Level 106\nConfirmed Long");
  EXPECT_EQ(chipText("scanner-replay-evidence-contributing_timeframes"),
            "Contributing Timeframes: 15m, 1h");
  EXPECT_EQ(chipText("scanner-replay-evidence-breakout_status"), "Breakout Status: Confirmed");
  // The latest observation has no EMA tag. The chip stays with a dash, and the tag of the 10:15
  // observation is not carried over.
  EXPECT_EQ(chipText("scanner-replay-evidence-ema_tag"), "EMA Tag: —");
  // All ten chips are expected although the answer has no value for several of them, such as the
  // MACD and RSI tags.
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
        // The table is looked for under the navigator, not in the test's window, and its name ends
        // with the observation's id, 77.
        return support::findWidget(GTK_WIDGET(navigator_->gobj()),
                                   "generic-table-view:scanner_signal_history:77") != nullptr;
      },
      2s));
  // Two loads come from open(): the card's first one and the replay. A third request could only
  // come from opening the record.
  EXPECT_TRUE(service_->requests().size() <= 2) << "the row is shown without a request";
}

}  // namespace

namespace {

TEST_F(ReplayViewTest, PointerAndKeysPickObservationsAndTheSameSpotChangesNothing) {
  open(answer());
  ASSERT_TRUE(mapped("scanner-replay-chart"));
  picture("scanner_replay_latest.png");
  const auto chart = allocationOf("scanner-replay-chart");
  // A chart that was not laid out would make the positions computed from its width meaningless, so
  // the test stops here.
  ASSERT_GT(chart.width, 200);

  // Within 12 px of the left edge: the first observation, the pointer clamped into the plot.
  pointer(5, 100);
  ASSERT_EQ(selectedIndex(), 0);
  // The plot starts 12 px inside the chart. The pointer at 5 gives 5 - 12 = -7, clamped to 0,
  // while the height is 100 - 12 = 88.
  EXPECT_EQ(card_->state().chartSelection->x, 0);
  EXPECT_EQ(card_->state().chartSelection->y, 88);
  EXPECT_EQ(cardText().substr(0, cardText().find('\n')), "2027-01-01T10:00:00Z");
  EXPECT_FALSE(mapped("scanner-replay-open-record")) << "no id, no record link";
  const auto card = allocationOf("scanner-replay-card");
  EXPECT_EQ(card.width, 285);

  // Taken after the first move has been handled, so only the repeated moves can raise the count.
  const int before = changes;
  pointer(5, 100);
  EXPECT_EQ(changes, before) << "the same index and position store nothing";
  // 8 - 12 = -4 is clamped to 0 as well, so the stored position equals the earlier one although
  // the pointer has moved.
  pointer(8, 100);
  EXPECT_EQ(changes, before) << "still clamped to the same plot position";

  // 10:15 sits a quarter of the way across the plot.
  const double plot = chart.width - 24;
  // The margins take 12 px on each side. On a chart 624 px wide the plot is 600, and the pointer
  // goes to 12 + 150 + 1 = 163, one pixel past the 10:15 point.
  pointer(12 + plot * 0.25 + 1, 100);
  EXPECT_EQ(selectedIndex(), 1);
  // The evidence follows the selection: this chip showed a dash for the latest observation.
  EXPECT_EQ(chipText("scanner-replay-evidence-ema_tag"), "EMA Tag: EMA Bullish Cross");

  // Near the bottom right the floating card flips to the left of and above the pointer.
  pointer(chart.width - 30, chart.height - 30);
  // 30 px from the right edge is 18 px short of the plot's end, far nearer to 11:00 than to 10:15.
  EXPECT_EQ(selectedIndex(), 2);
  const auto flipped = allocationOf("scanner-replay-card");
  // The card's right and bottom edges must both lie before the pointer, or it would cover the spot
  // being read or run out of the chart.
  EXPECT_LT(flipped.x + flipped.width, chart.x + chart.width - 30);
  EXPECT_LT(flipped.y + flipped.height, chart.y + chart.height - 30);
  // The keys step from the observation the pointer chose, not from an end of the list.
  key(GDK_KEY_Left);
  EXPECT_EQ(selectedIndex(), 1);
  key(GDK_KEY_Right);
  EXPECT_EQ(selectedIndex(), 2);
  key(GDK_KEY_Right);
  EXPECT_EQ(selectedIndex(), 2) << "the last stays";
  key(GDK_KEY_Home);
  EXPECT_EQ(selectedIndex(), 0);
  // The last pointer move was 30 px above the bottom, and the 12 px margin is taken off as before.
  // Left, Right and Home changed the index but not this height.
  EXPECT_EQ(card_->state().chartSelection->y, chart.height - 30 - 12)
      << "the keys keep the pointer's height";
  auto* canvas = find("scanner-replay-chart");
  EXPECT_EQ(atk_object_get_name(gtk_widget_get_accessible(canvas)), std::string("Signal Replay"));
  // The description carries the selected observation's time, so someone using only the keys can
  // learn where Home has led.
  EXPECT_NE(std::string(atk_object_get_description(gtk_widget_get_accessible(canvas)))
                .find("2027-01-01T10:00:00Z"),
            std::string::npos);
}

TEST_F(ReplayViewTest, AStoredIndexBeyondTheObservationsShowsTheLast) {
  open(answer());
  // There are three observations, so the last valid index is 2. An index of 7 can be left from a
  // longer answer and has to be brought into range before it is used.
  card_->setChartSelection(scanner::ChartSelection{7, 10, 10});
  support::pumpFor(50ms);
  EXPECT_EQ(cardText().substr(0, cardText().find('\n')), "2027-01-01T11:00:00Z");
}

TEST_F(ReplayViewTest, ANarrowWindowShowsTheCompactCardAndNoFloatingOne) {
  open(answer(), 480, 900);
  // Which card is shown depends on the width given to the view, so the test waits for the layout
  // to settle on the compact one.
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("scanner-replay-compact-card"); }, 2s));
  EXPECT_FALSE(mapped("scanner-replay-card"));
  EXPECT_EQ(labelText("scanner-replay-compact-card-text"),
            "2027-01-01T11:00:00Z  ·  Price 104  ·  Confidence 81.3  ·  Support Level 102  ·  "
            "Resistance Level 106  ·  Confirmed Long");
  picture("scanner_replay_narrow.png");
}

TEST_F(ReplayViewTest, AShortPlaceGivesAFixedChartInAScrollingColumn) {
  open(answer(), 900, 400);
  // At 400 px the chart stops sharing the height and takes a fixed 240 px. The width stays at 900,
  // so only the height can be the cause.
  ASSERT_TRUE(
      support::pumpUntil([&] { return allocationOf("scanner-replay-chart").height == 240; }, 2s));
  auto* column = find("scanner-replay-column");
  ASSERT_NE(column, nullptr);
  GtkPolicyType horizontal, vertical;
  gtk_scrolled_window_get_policy(GTK_SCROLLED_WINDOW(column), &horizontal, &vertical);
  // The automatic policy adds a scrollbar when the column is taller than its place, which keeps
  // the evidence below the chart in reach.
  EXPECT_EQ(vertical, GTK_POLICY_AUTOMATIC);
}

TEST_F(ReplayViewTest, AnImageExportWrapsEveryChipAndLeavesTheLinkOut) {
  open(answer());
  // The change reaches the view through the subscription made in open(), so the test does not
  // update it by hand.
  card_->setExportingImage(true);
  support::pumpFor(50ms);
  EXPECT_FALSE(mapped("scanner-replay-open-record"));
  const auto first = allocationOf("scanner-replay-evidence-breakout_status");
  const auto last = allocationOf("scanner-replay-evidence-breakout_atr_ratio");
  EXPECT_TRUE(mapped("scanner-replay-evidence-breakout_atr_ratio"));
  // The first and last chips are compared: a lower position for the last one means that the row
  // was broken and did not run off to the side.
  EXPECT_GT(last.y, first.y) << "the chips wrap onto another line";
  card_->setExportingImage(false);
  support::pumpFor(50ms);
  // Leaving the export form must bring the link back, since the same view stays on screen
  // afterwards.
  EXPECT_TRUE(mapped("scanner-replay-open-record"));
}

TEST_F(ReplayViewTest, OneObservationIsNoRecentData) {
  auto body = answer();
  // Only the observations are replaced. The trade outcome stays in the answer, which shows that a
  // trade alone does not bring up the chart.
  body["replay"] = json::array({observation("2027-01-01T10:00:00Z", 100)});
  open(body);
  EXPECT_TRUE(mapped("scanner-replay-empty"));
  EXPECT_EQ(labelText("scanner-replay-empty"), "No recent data");
  // A single point spans no time, so the message takes the chart's place instead of standing
  // beside it.
  EXPECT_FALSE(mapped("scanner-replay-chart"));
}

}  // namespace
