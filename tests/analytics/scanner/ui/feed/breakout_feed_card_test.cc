// The breakout feed in a real window against the loopback service: the filter block, legend and
// episode cards of a small answer, the texts shown as sent, a coin handed to the host's trend
// lanes, a window choice and the host's new coin reloading, Retry after a failed first load,
// and every control named for assistive technologies.

#include "analytics/scanner/ui/feed/breakout_feed_card.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/scanner/feed/breakout_feed_load.h"
#include "cards/ui/widget_card_collection.h"
#include "dashboard/ui/dashboard_run.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"
#include "support/screens/widgets.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;

// The first episode is complete and the second has only a direction and a status, so one answer
// covers both the filled card and the placeholders. The key "short" is absent on purpose of the
// legend check, which expects "Bearish 0" beside "Bullish 3", and "detected_at" carries tags to
// show that they are displayed as text.
json fixture() {
  return {{"data",
           {{{"symbol", "BTCUSDT"},
             {"timeframe", "1h"},
             {"direction", "LONG"},
             {"lifecycle_status", "fresh"},
             {"price", 65000.5},
             {"breakout_level", 64000},
             {"age_minutes", 125},
             {"event_count", 2},
             {"volume_expansion_ratio", 1.5},
             {"confidence", 81.26},
             {"detected_at", "<i>2024-05-01 12:30</i>"}},
            {{"direction", "SHORT"}, {"lifecycle_status", "FAILED"}}}},
          {"available_symbols", {"BTCUSDT"}},
          {"long", 3},
          {"last_updated", "2024-05-01T12:31:00Z"}};
}

// Buttons and toggles the member can reach that say nothing about themselves.
void collectUnnamed(Gtk::Widget& widget, std::vector<std::string>& out) {
  // A hidden widget ends the walk for its whole subtree, so buttons inside a collapsed part are
  // not reported.
  if (!widget.get_visible()) return;
  // Insensitive buttons are passed over but still descended into. Toggles count as well, because
  // Gtk::ToggleButton derives from Gtk::Button.
  if (dynamic_cast<Gtk::Button*>(&widget) && widget.get_sensitive()) {
    auto accessible = widget.get_accessible();
    if (!accessible || accessible->get_name().empty())
      out.push_back(widget.get_name() + " (" + G_OBJECT_TYPE_NAME(widget.gobj()) + ")");
  }
  // A button is a container too, so controls nested inside one are also reached.
  if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
    for (auto* child : container->get_children()) collectUnnamed(*child, out);
}

class BreakoutFeedCardTest : public support::ScreenTest {
 protected:
  BreakoutFeedCardTest() : ScreenTest({"en"}) {}
  void SetUp() override {
    ScreenTest::SetUp();
    // The base may skip or fail its set-up, and a return there does not stop this override, so the
    // check comes before session_ is touched.
    if (IsSkipped() || HasFatalFailure()) return;
    session_->update([](core::SessionState::Fields& f) {
      f.token = "tok-1";
      f.email = "ann@vantyr.test";
      f.isAdmin = true;
    });
    run_.attach(*preferences_);
  }
  // The card's widget leaves the window before the card goes, and the card goes before the base
  // tears down, because it was built on *scope_. Either pointer is null when a test stopped before
  // show() finished.
  void TearDown() override {
    if (window_ && card_) window_->remove();
    card_.reset();
    ScreenTest::TearDown();
  }
  // Calling it again changes the answer for later requests, which the retry and refresh tests use
  // between two loads.
  void serve(FakeService::Response response) {
    service_->route("GET", scanner::kBreakoutFeedPath, std::move(response));
  }
  // Every call gives the same starting values, so a test that changes one field and passes the
  // result to update() exercises that field alone. The callbacks capture the fixture and record
  // into opened_ and busy_.
  scanner::ui::BreakoutFeedParameters parameters() {
    scanner::ui::BreakoutFeedParameters p;
    p.hostSymbols = {"ETHUSDT"};
    p.onOpenTrendLanes = [this](const std::string& coin) { opened_.push_back(coin); };
    p.onLoadingChanged = [this](bool busy) { busy_.push_back(busy); };
    return p;
  }
  void show(scanner::ui::BreakoutFeedParameters p, int width = 1000) {
    card_ = std::make_unique<scanner::ui::BreakoutFeedCard>(*scope_, run_.services(), std::move(p));
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(width, 700);
    window_->add(card_->widget());
    window_->show_all();
  }
  // Pumps the main loop until the load is idle, for at most ten seconds. It is also true when no
  // load has begun, so after a click a test first waits for the request itself.
  bool settled() {
    return support::pumpUntil([&] { return card_ && !card_->load().state().loading; }, 10s);
  }
  // Only requests to the feed's path are counted, so other traffic to the service cannot disturb
  // the totals. The order of arrival is kept, and back() is the newest.
  std::vector<FakeService::Request> asked() const {
    std::vector<FakeService::Request> out;
    for (const auto& r : service_->requests())
      if (r.path == scanner::kBreakoutFeedPath) out.push_back(r);
    return out;
  }

  // Members are destroyed in reverse order, so card_, declared last, goes before the run and the
  // vectors its callbacks write to.
  dashboard::ui::DashboardRun run_;
  std::vector<std::string> opened_;
  std::vector<bool> busy_;
  std::unique_ptr<scanner::ui::BreakoutFeedCard> card_;
};

TEST_F(BreakoutFeedCardTest, TheEpisodesOfASmallAnswer) {
  serve(FakeService::Response::json(200, fixture().dump()));
  show(parameters());
  ASSERT_TRUE(settled());
  // The end of the load is a change of state; the cards may be put on screen on a later turn of
  // the loop, hence the second wait.
  ASSERT_TRUE(support::pumpUntil([&] { return showing("breakout-episode-0"); }, 5s));
  EXPECT_TRUE(showing("breakout-feed-controls"));
  EXPECT_TRUE(showing("breakout-symbol:ALL"));
  EXPECT_TRUE(find("breakout-timeframe:15m"));
  EXPECT_TRUE(find("breakout-lifecycle:ALL"));
  EXPECT_EQ(labelText("breakout-feed-legend-long"), "Bullish 3");
  EXPECT_EQ(labelText("breakout-feed-legend-short"), "Bearish 0");

  // The server's texts stand as sent, never read as markup.
  EXPECT_EQ(labelText("breakout-episode-0-detected"), "Detected at: <i>2024-05-01 12:30</i>");
  EXPECT_TRUE(showing("breakout-episode-0-metric:age_minutes"));
  EXPECT_TRUE(showing("breakout-episode-0-metric:event_count"));
  // The fixture sends "price" but no "current_price", and a metric without a value gets no widget
  // at all.
  EXPECT_FALSE(find("breakout-episode-0-metric:current_price"));
  EXPECT_TRUE(showing("breakout-episode-0-state"));
  EXPECT_EQ(labelText("breakout-episode-1-detected"), "Detected at: —");
  EXPECT_FALSE(find("breakout-episode-1-symbol:")) << "a coin without a name opens nothing";
  EXPECT_TRUE(find("breakout-episode-1-direction"));
  support::pumpFor(100ms);
  support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                         support::screenshotPath("breakout_feed_card.png"));

  std::vector<std::string> unnamed;
  // Checked while the full answer is shown, so the filters, the legend and both episodes take part
  // in the walk.
  collectUnnamed(card_->widget(), unnamed);
  EXPECT_TRUE(unnamed.empty()) << testing::PrintToString(unnamed);

  click("breakout-episode-0-symbol:BTCUSDT");
  ASSERT_TRUE(support::pumpUntil([&] { return !opened_.empty(); }, 5s));
  EXPECT_EQ(opened_, (std::vector<std::string>{"BTCUSDT"}));

  // A window segment reloads; the host's new coin reloads once.
  click("breakout-window-72");
  // Waiting for the second request comes first because settled() could return at once, before the
  // click has started a load.
  ASSERT_TRUE(support::pumpUntil([&] { return asked().size() == 2; }, 5s));
  EXPECT_EQ(asked().back().query.at("window_hours"), "72");
  ASSERT_TRUE(settled());
  auto p = parameters();
  p.hostSymbol = "BTCUSDT";
  card_->update(p);
  ASSERT_TRUE(settled());
  // Three in all: the first load, the window choice and the host's new coin. A second reload for
  // the same update would make it four.
  ASSERT_EQ(asked().size(), 3u);
  EXPECT_EQ(asked().back().query.at("symbol"), "BTCUSDT");
  ASSERT_TRUE(support::pumpUntil([&] { return showing("breakout-symbol:BTCUSDT"); }, 5s));
  EXPECT_EQ(busy_.back(), false);
}

TEST_F(BreakoutFeedCardTest, RetryAfterAFailedFirstLoad) {
  serve(FakeService::Response::apiError(500, "internal", "Server down"));
  show(parameters());
  ASSERT_TRUE(settled());
  ASSERT_TRUE(support::pumpUntil([&] { return showing("breakout-feed-retry"); }, 5s));
  // The good answer is in place before the click, so the retry is the request that receives it.
  serve(FakeService::Response::json(200, R"({"data":[]})"));
  click("breakout-feed-retry");
  ASSERT_TRUE(support::pumpUntil([&] { return showing("breakout-feed-empty"); }, 5s));
  // One failed load and one retry. A repeat started by the card itself would show up here as a
  // third request.
  EXPECT_EQ(asked().size(), 2u);
}

TEST_F(BreakoutFeedCardTest, ARefreshKeepsTheEpisodesUntilItsAnswerArrives) {
  serve(FakeService::Response::json(200, fixture().dump()));
  show(parameters());
  ASSERT_TRUE(settled());
  ASSERT_TRUE(support::pumpUntil([&] { return showing("breakout-episode-0"); }, 5s));
  auto* before = find("breakout-feed-episodes");
  auto slow = FakeService::Response::json(200, fixture().dump());
  // The delay leaves time to look at the card in mid-refresh: the 200 ms pumped below end well
  // before the 600 ms answer.
  slow.delay = 600ms;
  serve(slow);
  auto p = parameters();
  p.refreshGeneration = 1;
  card_->update(p);
  // Read without pumping, so update() has to start the load before it returns.
  ASSERT_TRUE(card_->load().state().loading);
  support::pumpFor(200ms);
  // Comparing the widget pointers shows that the list was kept and not rebuilt, which would lose
  // the scroll position.
  EXPECT_EQ(find("breakout-feed-episodes"), before) << "the place scrolled to stays";
  EXPECT_TRUE(showing("card-controls-loading")) << "the legend strip shows the refresh";
  ASSERT_TRUE(settled());
  ASSERT_TRUE(support::pumpUntil([&] { return showing("breakout-episode-0"); }, 5s));
}

TEST_F(BreakoutFeedCardTest, ANarrowCardOffersTheQuickPicks) {
  serve(FakeService::Response::json(200, fixture().dump()));
  show(parameters(), 480);
  ASSERT_TRUE(settled());
  ASSERT_TRUE(support::pumpUntil([&] { return showing("quick-pick-window"); }, 5s));
  EXPECT_TRUE(showing("quick-pick-timeframe"));
  support::pumpFor(100ms);
  support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                         support::screenshotPath("breakout_feed_card_narrow.png"));
}

TEST_F(BreakoutFeedCardTest, AThousandEpisodesAreMadeAsTheMemberScrolls) {
  json many = json::array();
  // The rows hold nothing but a symbol, C0USDT to C999USDT, which is enough for a card each.
  for (int i = 0; i < 1000; ++i) many.push_back({{"symbol", "C" + std::to_string(i) + "USDT"}});
  serve(FakeService::Response::json(200, json{{"data", many}}.dump()));
  show(parameters());
  ASSERT_TRUE(settled());
  ASSERT_TRUE(support::pumpUntil([&] { return showing("breakout-episode-0"); }, 5s));
  // Glib::wrap gives back the C++ object already tied to the GTK widget, so the cast can reach the
  // card collection's own type. A missing widget gives null and stops the test at the assertion.
  auto* collection =
      dynamic_cast<cards::ui::WidgetCardCollection*>(Glib::wrap(find("breakout-feed-episodes")));
  ASSERT_TRUE(collection);
  // Fewer built items than rows, and no widget for the last row, show that cards are made on
  // demand and not all at load.
  EXPECT_LT(collection->builtItems(), 1000u);
  EXPECT_FALSE(find("breakout-episode-999"));
}

}  // namespace
