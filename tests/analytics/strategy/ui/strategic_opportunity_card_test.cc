// The Strategic Opportunity Insights card in a real window against the loopback service: the
// tiles, tabs and banner moving the category, a signal opened by keyboard and kept open across a
// reload, its symbol opening the scanner signals, the views without an answer, and the card's
// own buttons only where the host keeps no legend.

#include "analytics/strategy/ui/strategic_opportunity_card.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "dashboard/ui/dashboard_run.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using strategy::StrategySignalCategory;
using support::FakeService;

// Mega holds two signals, which gives the banner its "2". Only SOL in Super and ADA in Up Coming
// carry trade_ready, so a trade-ready filter leaves Mega empty and the other two with one signal
// each. The tests below rely on these counts and on the symbols.
const json kAnswer = {
    {"mega",
     {{{"symbol", "BTC"}, {"timeframe", "1h"}, {"confidence_score", 90}, {"direction", "LONG"}},
      {{"symbol", "ETH"}, {"timeframe", "4h"}, {"confidence_score", 60}}}},
    {"super", {{{"symbol", "SOL"}, {"confidence_score", 80}, {"trade_ready", true}}}},
    {"upcoming",
     {{{"symbol", "ADA"}, {"confidence_score", 55}, {"trade_ready", true}},
      {{"symbol", "XRP"}, {"confidence_score", 45}}}},
    {"last_updated", "2027-01-03T06:00:00Z"}};

class StrategicOpportunityCardTest : public support::ScreenTest {
 protected:
  StrategicOpportunityCardTest() : ScreenTest({"en"}) {}
  void SetUp() override {
    ScreenTest::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that function, so it has to be
    // asked about here before preferences_ is used.
    if (IsSkipped() || HasFatalFailure()) return;
    run_.attach(*preferences_);
  }
  void TearDown() override {
    // The window lets go of the card first, because card_ owns it and the window only shows it.
    // The card then goes before the base TearDown, since it was built on *scope_.
    if (window_ && card_) window_->remove();
    card_.reset();
    ScreenTest::TearDown();
  }
  // Serving again replaces the answer for later requests; the last test goes from 503 back to 200
  // this way while the card stays up.
  void serve(const json& body, int status = 200) {
    service_->route("GET", "/dashboard/strategy-signals",
                    FakeService::Response::json(status, body.dump()));
  }
  // The host's services are always taken from run_, so a caller sets only the other fields, such
  // as legendShown. The card's link callback stores the query in opened_ instead of opening a
  // table, which lets a test read what would have been opened.
  void show(cards::CardHost hosting = {}) {
    hosting.services = run_.services();
    card_ = std::make_unique<strategy::ui::StrategicOpportunityCard>(
        *scope_, std::move(hosting),
        [this](common::ui::AppScope&, common::GenericTableQuery query) { opened_ = query; });
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(1100, 900);
    window_->add(*card_);
    window_->show_all();
  }
  // Waits in two steps, at most 10 s for the load to end and then 5 s for the named widget,
  // because the state can change before the widgets follow it.
  bool settledShowing(const std::string& name) {
    return support::pumpUntil([&] { return card_ && !card_->load().state().loading; }, 10s) &&
           support::pumpUntil([&] { return showing(name); }, 5s);
  }
  StrategySignalCategory category() const { return card_->load().state().settings.category; }
  // Hands a key press straight to the widget, without a matching release. The event starts zeroed,
  // so no modifier is held. The widget has to be realized already, since its GdkWindow is
  // dereferenced.
  void press(Gtk::Widget& widget, guint key) {
    GdkEventKey event{};
    event.type = GDK_KEY_PRESS;
    event.window = widget.get_window()->gobj();
    event.keyval = key;
    widget.event(reinterpret_cast<GdkEvent*>(&event));
  }

  dashboard::ui::DashboardRun run_;
  // Empty until the card asks to open a table, so has_value() tells that the link was followed.
  std::optional<common::GenericTableQuery> opened_;
  std::unique_ptr<strategy::ui::StrategicOpportunityCard> card_;
};

TEST_F(StrategicOpportunityCardTest, TilesTabsAndTheBannerMoveTheCategory) {
  signInMemberInUtc();
  serve(kAnswer);
  show();
  ASSERT_TRUE(settledShowing("strategy-signals-mega-banner"));
  EXPECT_EQ(labelText("strategy-signals-mega-banner-text"),
            "2 MEGA opportunities need your attention");
  EXPECT_TRUE(showing("strategy-signals-actions")) << "without the host's legend";

  // Confirmed setups: Super and Up Coming hold one each, the first of them wins.
  click("strategy-filter-TRADE_READY");
  // The card starts on Up Coming. Mega has no trade-ready signal, and Super and Up Coming tie at
  // one, so the move to Super shows both the count and the tie rule.
  ASSERT_TRUE(
      support::pumpUntil([&] { return category() == StrategySignalCategory::superSignal; }, 5s));
  // The banner stands on Up Coming only.
  EXPECT_TRUE(support::pumpUntil([&] { return !showing("strategy-signals-mega-banner"); }, 5s));
  click("strategy-filter-ALL");
  ASSERT_TRUE(
      support::pumpUntil([&] { return !card_->load().state().settings.tradeReadyOnly; }, 5s));
  // Taking the filter off leaves the category where the filter had put it; it does not go back to
  // Up Coming.
  EXPECT_EQ(category(), StrategySignalCategory::superSignal);

  click("strategy-signals-category-upcoming");
  ASSERT_TRUE(support::pumpUntil([&] { return showing("strategy-signals-mega-banner"); }, 5s));
  click("strategy-signals-mega-banner");
  // Besides naming the count, the banner is a way into Mega: a click on it changes the category as
  // a tab would.
  ASSERT_TRUE(support::pumpUntil([&] { return category() == StrategySignalCategory::mega; }, 5s));
  ASSERT_TRUE(support::pumpUntil([&] { return showing("strategy-signal-step:2:done"); }, 5s));
  // Every tile, tab and banner click above worked on the one answer already loaded.
  EXPECT_EQ(service_->requestCount(), 1u) << "settings ask nothing";
}

TEST_F(StrategicOpportunityCardTest,
       ASignalOpensByKeyboardStaysOpenAcrossAReloadAndLinksItsSymbol) {
  signInMemberInUtc();
  serve(kAnswer);
  show();
  // Up Coming is the opening category, so ADA's row is there without choosing a tab.
  ASSERT_TRUE(settledShowing("strategy-signal:upcoming:ADA::"));
  auto* signal = Glib::wrap(find("strategy-signal:upcoming:ADA::"), true);
  signal->grab_focus();
  press(*signal, GDK_KEY_Return);
  ASSERT_TRUE(support::pumpUntil([&] { return showing("strategy-signal-evidence"); }, 5s));

  card_->setRefreshGeneration(1);
  // Waiting for the second request first keeps the loading check below from passing on the state
  // left by the first load.
  ASSERT_TRUE(service_->waitForRequests(2));
  ASSERT_TRUE(support::pumpUntil([&] { return !card_->load().state().loading; }, 10s));
  // The reload brings the same signals again, and the opened one has to be matched to its new copy
  // for its evidence to stay in view.
  ASSERT_TRUE(support::pumpUntil([&] { return showing("strategy-signal-evidence"); }, 5s));

  // The answer says "ADA", but the link and the search text carry the pair "ADA/USDT".
  click("strategy-signal-symbol:ADA/USDT");
  ASSERT_TRUE(support::pumpUntil([&] { return opened_.has_value(); }, 5s));
  EXPECT_EQ(opened_->table, "scanner_signals");
  EXPECT_EQ(opened_->title, "Scanner Signals");
  EXPECT_EQ(opened_->searchColumn, "symbol");
  EXPECT_EQ(opened_->searchText, "ADA/USDT");
}

TEST_F(StrategicOpportunityCardTest, WithoutAnAnswerTheErrorOrTheEmptyMessage) {
  // The service has an answer ready, yet nobody is signed in. The card must therefore show the
  // empty message without asking, which the request count of 0 confirms.
  serve(kAnswer);
  cards::CardHost hosting;
  hosting.legendShown = true;
  show(std::move(hosting));
  ASSERT_TRUE(settledShowing("strategy-signals-empty-text"));
  EXPECT_EQ(labelText("strategy-signals-empty-text"), "No fresh strategy signals");
  EXPECT_FALSE(showing("strategy-signals-actions")) << "the host keeps the legend";
  EXPECT_EQ(service_->requestCount(), 0u);

  // A second card is built from scratch after signing in, so nothing of the signed-out one carries
  // over into the failure case.
  card_.reset();
  window_->remove();
  signInMemberInUtc();
  serve(json{{"detail", "down"}}, 503);
  show();
  ASSERT_TRUE(settledShowing("strategy-signals-error"));
  // The route is changed before the click, so the retry is the request that gets the good answer.
  serve(kAnswer);
  click("strategy-signals-retry");
  ASSERT_TRUE(settledShowing("strategy-signals-mega-banner"));
}

}  // namespace
