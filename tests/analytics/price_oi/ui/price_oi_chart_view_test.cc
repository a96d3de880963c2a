// The Price / OI line chart and Historical Outcomes in a real window against the loopback
// service: the chart opens at its newest end, the keys move the picked bar and Home pages older
// bars in front of it; the outcomes mark the action that holds now.

#include "analytics/price_oi/ui/price_oi_card_view.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "common/preference_scope.h"
#include "common/ui/shell/session_preference_scope.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"
#include "support/screens/widgets.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using price_oi::PriceOiCard;
using price_oi::ui::PriceOiCardView;
using support::FakeService;

constexpr char kPath[] = "/dashboard/price-oi-analysis";
// Five minutes in milliseconds, matching the "5m" timeframe of the answers.
constexpr std::int64_t kStep = 300'000;

// Rows run from oldest to newest and `end` itself is left out: the last row starts one step before
// it. Passing the first row's time as `end` therefore gives an older page that joins on without a
// gap or a duplicate. For 200 rows ending at 1799000000000 the first is at 1798940000000, and 30
// older ones then run from 1798931000000 to 1798939700000.
json bars(int count, std::int64_t end) {
  json rows = json::array();
  // The last row alone changes by 1.25, the others by 0.5, so the info box tells whether the
  // newest bar is picked. Each row carries the same text timestamp; timestamp_ms is what sets them
  // apart.
  for (int i = 0; i < count; ++i)
    rows.push_back({{"timestamp_ms", end - (count - i) * kStep},
                    {"timestamp", "2027-01-04T10:00:00Z"},
                    {"price_change_pct", i == count - 1 ? 1.25 : 0.5},
                    {"oi_change_pct", -0.3},
                    {"market_action", "NEW_LONGS"},
                    {"regime_changed", i % 20 == 0}});
  return rows;
}

// Every label's text below `widget`, one after another.
std::string textsIn(GtkWidget* widget) {
  // A widget that wasn't found gives a readable text, so a failed check prints it instead of
  // crashing.
  if (!widget) return "<none>";
  // The bar after each text keeps neighbouring labels from running together into a match that
  // neither of them holds.
  if (GTK_IS_LABEL(widget)) return std::string(gtk_label_get_text(GTK_LABEL(widget))) + "|";
  std::string out;
  if (GTK_IS_CONTAINER(widget)) {
    // GTK hands over the list but not the widgets in it, so the list is freed below and the
    // children are left alone.
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    for (GList* at = children; at; at = at->next) out += textsIn(GTK_WIDGET(at->data));
    g_list_free(children);
  }
  return out;
}

class PriceOiChartViewTest : public support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The session may not be there after a skip or a failure in the base SetUp, which would
    // otherwise carry on into the update.
    if (IsSkipped() || HasFatalFailure()) return;
    session_->update([](core::SessionState::Fields& f) {
      f.token = "tok-1";
      f.email = "ann@vantyr.test";
      f.timeZone = "UTC";
    });
  }
  // The window destroys the view it owns while the base's scope, session and clock still exist;
  // the borrowed pointer is cleared before that so it never dangles.
  void TearDown() override {
    view_ = nullptr;
    window_.reset();
    ScreenTest::TearDown();
  }
  void showCard(const std::string& view, json outcomes = json::object()) {
    // The handler runs for later requests too, after this function has returned, so it captures
    // the outcomes by value.
    service_->route("GET", kPath, [outcomes](const FakeService::Request& request) {
      json body{{"symbol", "BTCUSDT"},
                {"timeframe", "5m"},
                {"has_more_history", true},
                {"outcomes", outcomes}};
      // A request with before_time_ms is for an older page and gets 30 bars that end just before
      // that time; the first load has no such parameter and gets 200 with a fixed end.
      body["data"] = request.query.contains("before_time_ms")
                         ? bars(30, std::stoll(request.query.at("before_time_ms")))
                         : bars(200, 1'799'000'000'000);
      return FakeService::Response::json(200, body.dump());
    });
    const auto scope = common::ui::preferenceScope(*session_);
    // Both preferences are stored before the card is made, so it opens straight in the wanted view
    // instead of the Summary.
    preferences_->set(common::scopedPreferenceKey("dashboard_price_oi_view", scope), view);
    preferences_->set(
        common::scopedPreferenceKey("dashboard_price_oi_summary_introduced_v1", scope), true);
    auto card =
        std::make_shared<PriceOiCard>(PriceOiCard::Services{.api = core::SessionApi(*session_),
                                                            .clock = *clock_,
                                                            .foreground = *foreground_,
                                                            .preferences = preferences_.get(),
                                                            .scope = scope},
                                      PriceOiCard::Host{});
    window_ = std::make_unique<Gtk::Window>();
    // Far narrower than 200 bars need, so the chart has something to scroll.
    window_->set_default_size(640, 900);
    auto shown = std::make_unique<PriceOiCardView>(
        *scope_,
        PriceOiCardView::Hosting{.availableHeight = 800, .onOpenFullScreen = {}, .onRemove = {}},
        std::move(card));
    view_ = shown.get();
    window_->add(*Gtk::manage(shown.release()));
    window_->show_all();
    ASSERT_TRUE(support::pumpUntil([&] { return view_->card().answer() != nullptr; }));
    support::pumpFor(200ms);
  }
  void key(GtkWidget* widget, guint keyval) {
    GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
    // gdk_event_free releases the event's window, so the event needs a reference of its own;
    // without it the widget's window would lose one with every key.
    event->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(widget)));
    event->key.keyval = keyval;
    // GTK expects a key event to name its device, so the seat's keyboard is set on this handmade
    // one.
    gdk_event_set_device(
        event, gdk_seat_get_keyboard(gdk_display_get_default_seat(gdk_display_get_default())));
    gtk_widget_event(widget, event);
    gdk_event_free(event);
    support::pumpFor(50ms);
  }
  // Looks the scrollbar up on each call, so a caller that asks again after paging gets the one now
  // on screen. The scrollbar must exist, as nothing checks for null.
  GtkAdjustment* scroll() {
    return gtk_range_get_adjustment(GTK_RANGE(find("price-oi-chart-scroll")));
  }

  PriceOiCardView* view_ = nullptr;
};

TEST_F(PriceOiChartViewTest, TheChartOpensAtTheNewestEndAndTheKeysPageOlderBars) {
  showCard("CHART");
  if (HasFatalFailure()) return;
  auto* area = find("price-oi-chart-area");
  ASSERT_TRUE(area && GTK_IS_DRAWING_AREA(area));
  EXPECT_EQ(gtk_widget_get_allocated_height(area), 320);
  // The area stays about as wide as the window while the scroll range covers the whole chart; it
  // draws the visible part instead of growing with the bars.
  EXPECT_LT(gtk_widget_get_allocated_width(area), 700) << "no surface as wide as the chart";
  auto* adjustment = scroll();
  // Each bar takes 18 pixels and 22 are added once: 200 * 18 + 22 = 3622.
  EXPECT_DOUBLE_EQ(gtk_adjustment_get_upper(adjustment), 200 * 18 + 22);
  // An adjustment's value is the left edge of the visible page, so its largest position is the
  // upper end less the page size.
  EXPECT_DOUBLE_EQ(gtk_adjustment_get_value(adjustment),
                   gtk_adjustment_get_upper(adjustment) - gtk_adjustment_get_page_size(adjustment))
      << "the newest end";
  EXPECT_NE(textsIn(find("price-oi-chart-info")).find("▲1.25%"), std::string::npos)
      << "the newest bar's box: " << textsIn(find("price-oi-chart-info"));
  gtk_widget_grab_focus(area);
  key(area, GDK_KEY_Left);
  // Indexes start at 0, so the newest of 200 bars is 199 and one step left picks 198, whose change
  // is 0.50%.
  EXPECT_EQ(view_->card().chart().selected, 198u);
  EXPECT_NE(textsIn(find("price-oi-chart-info")).find("▲0.50%"), std::string::npos);
  // Home picks bar 0, and reaching the left end also asks for older bars: 200 + 30 = 230 rows.
  key(area, GDK_KEY_Home);
  ASSERT_TRUE(support::pumpUntil([&] { return view_->card().answer()->rows.size() == 230; }))
      << "the left end asks for the bars before the first";
  // The 30 older rows go in front, so the bar that was picked at index 0 moves to 30. Keeping the
  // index at 0 would have jumped to another bar.
  EXPECT_EQ(view_->card().chart().selected, 30u) << "still the first bar of before";
  EXPECT_FALSE(view_->card().chart().stickToNewest);
  support::pumpFor(100ms);
  // The scroll range has grown with the rows, to 230 * 18 + 22 = 4162.
  EXPECT_DOUBLE_EQ(gtk_adjustment_get_upper(scroll()), 230 * 18 + 22);
  EXPECT_TRUE(support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                                     support::screenshotPath("price_oi_chart_view.png")));
  key(area, GDK_KEY_End);
  support::pumpFor(100ms);
  EXPECT_TRUE(view_->card().chart().stickToNewest) << "back at the newest end it follows again";
}

TEST_F(PriceOiChartViewTest, TheOutcomesMarkTheActionThatHoldsNow) {
  // 1440 minutes is shown as "1d", and -1.234 as a down arrow with 1.23%, the arrow taking the
  // place of the minus sign.
  const json horizon{
      {"horizon_minutes", 1440}, {"sample_count", 7}, {"average_return_pct", -1.234}};
  // The actions come in mixed case: "new_longs" has to match NEW_LONGS, and "long_liquidation"
  // gets an upper-case widget key. The third entry has no action, so its key ends right after the
  // dash.
  showCard("OUTCOMES", {{"current_market_action", "new_longs"},
                        {"by_action",
                         {{{"market_action", "NEW_LONGS"}, {"horizons", {horizon}}},
                          {{"market_action", "long_liquidation"}, {"horizons", {horizon}}},
                          {{"horizons", json::array()}}}}});
  if (HasFatalFailure()) return;
  for (const char* key :
       {"price-oi-outcomes", "price-oi-outcome-NEW_LONGS", "price-oi-condition-NEW_LONGS",
        "price-oi-outcome-LONG_LIQUIDATION", "price-oi-outcome-"})
    EXPECT_TRUE(find(key)) << key;
  EXPECT_FALSE(find("price-oi-condition-")) << "no description without an action";
  const auto current = textsIn(find("price-oi-outcome-NEW_LONGS"));
  const auto other = textsIn(find("price-oi-outcome-LONG_LIQUIDATION"));
  EXPECT_NE(current.find("Current state"), std::string::npos) << current;
  // Both boxes hold the same horizon, so the mark can't come from the figures; it depends on the
  // action alone.
  EXPECT_EQ(other.find("Current state"), std::string::npos) << other;
  EXPECT_NE(current.find("▼1.23%"), std::string::npos);
  EXPECT_NE(current.find("1d"), std::string::npos);
  EXPECT_TRUE(gtk_widget_get_can_focus(find("price-oi-outcomes"))) << "it scrolls by keyboard";
}

TEST_F(PriceOiChartViewTest, OneActionsHorizonsWithTheirNotice) {
  // Here the horizons stand at the top level for a single action, without by_action. The 90
  // minutes stay "90m" in the widget key, and the null win rate keeps its label and shows "-".
  showCard("OUTCOMES", {{"market_action", "NEW_SHORTS"},
                        {"status", "INSUFFICIENT_HISTORY"},
                        {"horizons", {{{"horizon_minutes", 90}, {"win_rate_pct", nullptr}}}}});
  if (HasFatalFailure()) return;
  EXPECT_NE(textsIn(find("price-oi-outcomes-notice")).find("No completed historical samples"),
            std::string::npos);
  const auto box = textsIn(find("price-oi-horizon-90m"));
  EXPECT_NE(box.find("Win Rate"), std::string::npos) << box;
  EXPECT_NE(box.find("-"), std::string::npos);
}

}  // namespace
