// The Scanner Signal Insights card in a real window against the loopback service: the tiles at
// their newest end with a tooltip reached by the keyboard and older rows asked for at the oldest
// end, the view switch that asks nothing, the lanes' popup of plain text at the pointer, and the
// filters folded into chips below 600 px, and "Remove widget" last in the header when the host
// offers it.

#include "analytics/scanner/ui/insights/signal_insights_card.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <functional>
#include <memory>
#include <string>

#include "analytics/scanner/insights/signal_insights_words.h"
#include "analytics/scanner/ui/insights/signal_tiles_view.h"
#include "analytics/scanner/ui/insights/trend_lanes_view.h"
#include "cards/linked_coin_service.h"
#include "cards/shared_symbol_selection.h"
#include "common/ui/pickers/compact_selector.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using scanner::ui::SignalInsightsCard;
using support::FakeService;

constexpr char kPath[] = "/dashboard/scanner-signal-analysis";

// Two timeframes over `times` observation times from `from`.
json answer(int from, int times, bool more = true) {
  json rows = json::array();
  for (int i = from; i < from + times; ++i)
    for (const char* timeframe : {"5m", "1h"}) {
      char stamp[32];
      std::snprintf(stamp, sizeof stamp, "2027-01-02T%02d:%02d:00Z", i / 60, i % 60);
      rows.push_back({{"timeframe", timeframe},
                      {"timestamp", stamp},
                      {"timestamp_ms", 1798848000000 + i * 60000},
                      {"trend", i % 2 ? "BULLISH" : "BEARISH"},
                      {"confidence_score", 80},
                      {"ema_tag", "<b>EMA</b>"}});
    }
  return {{"symbol", "BTCUSDT"},
          {"window_hours", 4},
          {"has_more_history", more},
          {"available_symbols", {"BTCUSDT", "ETHUSDT"}},
          {"available_timeframes", {"5m", "1h"}},
          {"latest", rows.back()},
          {"latest_by_timeframe", {{"5m", rows[rows.size() - 2]}, {"1h", rows.back()}}},
          {"last_updated", "2027-01-02T10:00:00Z"},
          {"data", rows}};
}

class SignalInsightsCardTest : public support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    session_->update([](core::SessionState::Fields& f) {
      f.token = "tok-1";
      f.email = "ann@vantyr.test";
      f.timeZone = "UTC";
    });
    serve(answer(100, 60));
  }
  void TearDown() override {
    card_ = nullptr;
    window_.reset();
    ScreenTest::TearDown();
  }
  void serve(const json& body) {
    service_->route("GET", kPath, FakeService::Response::json(200, body.dump()));
  }
  void showCard(int width = 1000, std::function<void()> onRemove = {}) {
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(width, 900);
    cards::CardHost hosting;
    hosting.height = 800;
    hosting.services.scannerSymbol = &shared_;
    hosting.services.linkedCoin = &linked_;
    hosting.services.preferences = preferences_.get();
    hosting.onRemove = std::move(onRemove);
    auto card = std::make_unique<SignalInsightsCard>(*scope_, std::move(hosting));
    card_ = card.get();
    window_->add(*Gtk::manage(card.release()));
    window_->show_all();
    ASSERT_TRUE(support::pumpUntil(
        [&] { return card_->load().state().answer && !card_->load().state().loading; }));
    support::pumpFor(150ms);
  }
  std::size_t requests() const { return service_->requestCount(); }

  cards::ScannerSymbolSelection shared_;
  cards::LinkedCoinService linked_{nullptr};
  SignalInsightsCard* card_ = nullptr;
};

TEST_F(SignalInsightsCardTest, TheTilesShowTheNewestEndAndAskForOlderRowsAtTheOldest) {
  showCard();
  if (HasFatalFailure()) return;
  auto* tiles = card_->tilesView();
  ASSERT_NE(tiles, nullptr);
  ASSERT_NE(find("scanner-analysis-snapshot"), nullptr);
  ASSERT_NE(find("scanner-analysis-legend-entries"), nullptr);
  ASSERT_NE(find("scanner-analysis-window:4"), nullptr);
  // The newest columns in sight after the load; nothing asked by that move.
  auto* sideways =
      gtk_widget_get_parent(gtk_widget_get_parent(GTK_WIDGET(tiles->surface().gobj())));
  ASSERT_TRUE(GTK_IS_SCROLLED_WINDOW(sideways));
  auto* adjustment = gtk_scrolled_window_get_hadjustment(GTK_SCROLLED_WINDOW(sideways));
  EXPECT_GT(gtk_adjustment_get_value(adjustment), 100);
  EXPECT_DOUBLE_EQ(gtk_adjustment_get_value(adjustment) + gtk_adjustment_get_page_size(adjustment),
                   gtk_adjustment_get_upper(adjustment));
  EXPECT_EQ(requests(), 1u);

  // The keyboard reaches the newest tile; its reading is the tooltip, markup as plain text.
  gtk_widget_grab_focus(GTK_WIDGET(tiles->surface().gobj()));
  GdkEvent* key = gdk_event_new(GDK_KEY_PRESS);
  key->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(GTK_WIDGET(window_->gobj()))));
  key->key.keyval = GDK_KEY_Down;
  gtk_widget_event(GTK_WIDGET(tiles->surface().gobj()), key);
  gdk_event_free(key);
  ASSERT_TRUE(tiles->focusedTile());
  const auto tip = tiles->surface().get_tooltip_text();
  EXPECT_EQ(tip.find("5m  01-02T02:39"), 0u) << tip;
  EXPECT_NE(tip.find("EMA Tag: <b>EMA</b>"), std::string::npos);

  // Scrolled back to the oldest end: one page, before the oldest row.
  serve(answer(40, 60));
  tiles->unpin();
  gtk_adjustment_set_value(adjustment, 0);
  ASSERT_TRUE(service_->waitForRequests(2));
  EXPECT_EQ(service_->requests()[1].query.at("before_time_ms"),
            std::to_string(1798848000000 + 100 * 60000));
  ASSERT_TRUE(support::pumpUntil([&] { return !card_->load().state().loadingOlder; }));
  EXPECT_EQ((*card_->load().state().answer)["data"].size(), 240u);
}

TEST_F(SignalInsightsCardTest, TheLanesAskNothingAndShowThePopupAtThePointer) {
  showCard();
  if (HasFatalFailure()) return;
  click("scanner-analysis-view-line");
  ASSERT_TRUE(support::pumpUntil([&] { return card_->lanesView() != nullptr; }));
  support::pumpFor(150ms);
  EXPECT_EQ(requests(), 1u);
  auto* lanes = card_->lanesView();
  ASSERT_EQ(lanes->charts().size(), 2u);
  auto* chart = lanes->charts().at("5m");
  ASSERT_GT(chart->get_allocated_width(), 100);
  // The pointer over the newest 5m point (bullish, 80: near the top at the right end).
  const double width = chart->get_allocated_width();
  const double x = chart->zoom() * width + chart->panX() - 1;
  const double plot = chart->get_allocated_height() - scanner::laneBottomReserve(false);
  GdkEvent* motion = gdk_event_new(GDK_MOTION_NOTIFY);
  motion->motion.window =
      GDK_WINDOW(g_object_ref(gtk_widget_get_window(GTK_WIDGET(chart->gobj()))));
  motion->motion.x = x;
  motion->motion.y = plot * 0.1;
  gtk_widget_event(GTK_WIDGET(chart->gobj()), motion);
  gdk_event_free(motion);
  ASSERT_TRUE(card_->load().state().selectedObservation);
  // Shown on a following turn of the loop, which a loaded machine may take a while to reach.
  EXPECT_TRUE(support::pumpUntil([&] { return lanes->popup().get_mapped(); }));
  const std::string text = lanes->popup().get_text();
  EXPECT_EQ(text.find("5m  01-02T02:39"), 0u) << text;
  EXPECT_NE(text.find("<b>EMA</b>"), std::string::npos);
  // The same card: the lanes stand, nothing rebuilt under the pointer.
  EXPECT_EQ(card_->lanesView(), lanes);
  EXPECT_EQ(requests(), 1u);
}

// Wide, the coin chip and the lookback stand inline; narrow, the compact line's chips take the
// same choices, and its lookback chip asks for the window it offers.
TEST_F(SignalInsightsCardTest, BelowSixHundredPixelsTheFiltersFoldIntoChips) {
  struct Case {
    int width;
    bool compact;
  };
  for (const Case c : {Case{1000, false}, Case{520, true}}) {
    SCOPED_TRACE(c.width);
    showCard(c.width);
    if (HasFatalFailure()) return;
    support::pumpFor(150ms);
    const auto mapped = [&](const char* name) {
      GtkWidget* widget = find(name);
      return widget && gtk_widget_get_mapped(widget);
    };
    EXPECT_EQ(mapped("scanner-analysis-window:4"), !c.compact);
    EXPECT_EQ(mapped("scanner-insights-symbol-selector"), !c.compact);
    EXPECT_EQ(mapped("quick-pick-window"), c.compact);
    EXPECT_EQ(mapped("scanner-analysis-filter-toggle"), c.compact);
    if (!c.compact) continue;
    auto* chip = Glib::wrap(GTK_BUTTON(find("quick-pick-window")));
    auto* window = dynamic_cast<common::ui::QuickPickChip*>(chip);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->options().choices.size(), 4u);
    EXPECT_EQ(window->options().selected, "4");
    auto* coin =
        dynamic_cast<common::ui::QuickPickChip*>(Glib::wrap(GTK_BUTTON(find("quick-pick-symbol"))));
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->options().choices.size(), 2u);
    const auto before = requests();
    window->options().onChange("12");
    ASSERT_TRUE(service_->waitForRequests(before + 1));
    EXPECT_EQ(service_->requests().back().query.at("window_hours"), "12");
  }
}

TEST_F(SignalInsightsCardTest, TheHeaderEndsWithRemoveWidgetWhenTheHostOffersIt) {
  for (const bool offered : {false, true}) {
    SCOPED_TRACE(offered);
    int removed = 0;
    showCard(1000, offered ? std::function<void()>([&] { ++removed; }) : nullptr);
    if (HasFatalFailure()) return;
    GtkWidget* remove = find("card-remove:scanner_signal_analysis");
    ASSERT_EQ(remove != nullptr, offered);
    if (!offered) continue;
    EXPECT_STREQ(gtk_widget_get_tooltip_text(remove), "Remove widget");
    GList* actions =
        gtk_container_get_children(GTK_CONTAINER(find("card-actions:scanner_signal_analysis")));
    EXPECT_EQ(g_list_last(actions)->data, remove);
    g_list_free(actions);
    EXPECT_EQ(gtk_widget_get_margin_start(remove), 8);
    gtk_button_clicked(GTK_BUTTON(remove));
    EXPECT_EQ(removed, 1);
  }
}

}  // namespace
