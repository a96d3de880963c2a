// The dashboard's My Chart card and the hand-off into it, under Xvfb against the loopback
// service: the card's first start and its stored tabs, "Open in My Chart" from a page over the
// dashboard (the page closes, the coin and timeframe are stored and the card is made anew for
// them), a hand-off during the card's first load, and the bridge following the dashboard: gone
// with it, gone while My Chart is not a visible section.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <nlohmann/json.hpp>

#include "chart/ui/my_chart_view.h"
#include "chart/ui/my_charts_screen.h"
#include "common/my_chart/my_chart_bridge.h"
#include "common/settings_hub/settings_hub_full_screen_flag.h"
#include "common/ui/controls/cards/open_in_my_chart_button.h"
#include "common/ui/shell/session_preference_scope.h"
#include "dashboard/ui/home_dashboard_screen.h"
#include "indicators/indicator_catalogue.h"
#include "support/dashboard_layout.h"
#include "support/dashboard_section_cards.h"
#include "support/fakes/candle_answers.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"

namespace {

using namespace std::chrono_literals;
using indicators::ChartIndicatorId;
using nlohmann::json;
using support::FakeService;

// Each test stores its preferences, then calls show() to build the dashboard screen over run_ and
// put it in a window. It acts through the screen's state, a button click or the process-wide
// MyChartBridge, and pumps the main loop so that queued work and the loopback service's answers
// get through. Results are read back from three places: the card found in the widget tree, the
// stored preferences, and the candle requests the service recorded. SetUp has to wire run_ before
// show(), because the screen takes its catalogue and chart factories from there.
class MyChartHandOff : public support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // checked here before its members are used.
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(signInMemberInUtc());
    session_->update([](core::SessionState::Fields& f) {
      f.email = "ann@vantyr.test";
      f.name = "Ann Lee";
      f.tenantId = 5;
      f.tenantName = "Acme Desk";
      f.tenantType = "COMPANY";
    });
    run_.attach(*preferences_);
    support::addDashboardSectionCards(run_.catalogue);
    chart::ui::ChartDashboardLinks links;
    // The links below capture this bare pointer, so they work only while run_ keeps the same
    // linkedCoin object alive.
    auto* linked = run_.linkedCoin.get();
    links.linkedCoin = [linked] {
      return chart::LinkedCoinView{linked->linkingOn(), false, linked->linkedCoin()};
    };
    links.selectLinkedCoin = [linked](const std::string& coin) { linked->selectLinkedCoin(coin); };
    // Set before the card factory, which copies run_.charts.page into its capture at that moment;
    // in the other order the full-screen action would hold whatever page was there earlier.
    run_.charts.page = chart::ui::myChartsScreenFactory(links);
    // Full screen is the My Charts page over the dashboard, as the run gives it.
    run_.charts.card = chart::ui::myChartCardFactory(
        links, {}, [page = run_.charts.page](common::ui::AppScope& scope) {
          chart::ui::MyChartCardActions actions;
          // The scope is held by reference and used at click time, so it must outlive the card;
          // the page factory is held by copy.
          actions.openFullScreen = [&scope, page] { scope.navigator.push(page(scope)); };
          return actions;
        });
    // The coin and timeframe asked for, as the service answers them.
    service_->route("GET", "/dashboard/price-candles", [this](const FakeService::Request& r) {
      // The canned answer keeps its own symbol and timeframe unless the query names them. A
      // request for ETH/USDT at 4h is answered as ETH/USDT at 4h, which is what lets cardLoaded()
      // tell one coin's load from another's.
      auto answer = json::parse(support::priceCandlesAnswer({.count = 80}));
      if (auto s = r.query.find("symbol"); s != r.query.end()) answer["symbol"] = s->second;
      if (auto t = r.query.find("timeframe"); t != r.query.end()) answer["timeframe"] = t->second;
      auto response = FakeService::Response::json(200, answer.dump());
      // Read anew for each request, so a test can slow the first load and let the next one through
      // at once.
      response.delay = candleDelay_;
      return response;
    });
    // The service answers that it holds none of these, so what a test puts in preferences_ is not
    // mixed with values from the server.
    for (const char* key : {"price_action.chart_tabs", "price_action.indicator_shortcuts",
                            "price_action.drawings", "price_action.sketches"})
      service_->route("GET", std::string("/users/me/ui-preferences/") + key,
                      FakeService::Response::json(404, R"({"detail":"none"})"));
  }
  void TearDown() override {
    window_.reset();
    // Replacing the pages destroys the dashboard while run_, the navigator and the service still
    // exist; the short pump then lets work it left queued run before the base class takes its
    // parts down.
    navigator_->replaceAll(std::make_unique<Gtk::Box>());
    support::pumpFor(20ms);
    ScreenTest::TearDown();
  }

  // Tests read and write through this so that they use the same key as the app does for the
  // current scope; the bare key would name a different entry.
  std::string scoped(std::string_view key) const {
    return common::ui::scopedPreferenceKey(*scope_, key);
  }

  // The dashboard in a window, on the section the member left it on.
  dashboard::ui::HomeDashboardScreen& show(const std::string& section = "price_candlestick",
                                           int width = 1280) {
    // Written before the screen is built, so that the dashboard finds it when it opens.
    preferences_->set(scoped("dashboard_selected_section"), section);
    auto screen = std::make_unique<dashboard::ui::HomeDashboardScreen>(*scope_, run_);
    // Taken before the move, since the navigator owns the screen from then on. The pointer dangles
    // once the navigator drops that screen.
    screen_ = screen.get();
    navigator_->replaceAll(std::move(screen));
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(width, 800);
    // The navigator and the modals outlive each window and are put into a new overlay here. A GTK
    // widget has one parent at a time, so the previous window must be gone by now.
    auto* overlay = Gtk::make_managed<Gtk::Overlay>();
    overlay->add(*navigator_);
    overlay->add_overlay(*modals_);
    window_->add(*overlay);
    overlay->show();
    navigator_->show();
    modals_->show();
    window_->show();
    support::pumpFor(150ms);
    return *screen_;
  }

  // The My Chart card on screen, or null.
  static chart::ui::MyChartCard* cardIn(GtkWidget* root) {
    // Depth-first search: Glib::wrap gives the C++ object behind the GTK widget, and the cast
    // yields null for anything but the card.
    if (auto* card = dynamic_cast<chart::ui::MyChartCard*>(Glib::wrap(root))) return card;
    if (!GTK_IS_CONTAINER(root)) return nullptr;
    chart::ui::MyChartCard* found = nullptr;
    // GTK hands back a newly allocated list that the caller must free, though not the widgets in
    // it. The loop therefore ends through its condition when a card is found, instead of returning
    // past the free.
    GList* children = gtk_container_get_children(GTK_CONTAINER(root));
    for (GList* c = children; c && !found; c = c->next) found = cardIn(GTK_WIDGET(c->data));
    g_list_free(children);
    return found;
  }
  // Searches the tree on each call, because a hand-off replaces the card; a pointer kept from
  // before one must not be used after it.
  chart::ui::MyChartCard* card() const {
    return window_ ? cardIn(GTK_WIDGET(window_->gobj())) : nullptr;
  }

  // Waits until the card's chart has applied an answer (of `symbol`, when given).
  bool cardLoaded(std::optional<std::string> symbol = std::nullopt) {
    // Up to 200 rounds of 10 ms, so roughly two seconds before giving up. The card is looked up
    // again in each round, as it may be replaced while waiting, and the pump is what lets the
    // answer arrive.
    for (int i = 0; i < 200; ++i) {
      if (auto* c = card(); c && c->view().state().candles().loadedAnswer &&
                            (!symbol || c->view().state().candles().loadedAnswer->symbol == symbol))
        return true;
      support::pumpFor(10ms);
    }
    return false;
  }

  // Copies of the chart's own loads, in the order the service lists them, so index 0 is the first
  // card's. Requests with before_time_ms are left out, and so is anything with a limit of 25. The
  // count() test comes before at(), which throws on a missing key.
  std::vector<FakeService::Request> candleRequests() const {
    std::vector<FakeService::Request> out;
    for (const auto& r : service_->requests())
      // The Market Brief asks the same service for its price: 25 hours of the brief's coin.
      if (r.path == "/dashboard/price-candles" && r.query.count("before_time_ms") == 0 &&
          !(r.query.count("limit") && r.query.at("limit") == "25"))
        out.push_back(r);
    return out;
  }

  std::chrono::milliseconds candleDelay_{0};
  dashboard::ui::DashboardRun run_;
  dashboard::ui::HomeDashboardScreen* screen_ = nullptr;
};

TEST_F(MyChartHandOff, TheCardsFirstStartTakesTheDefaults) {
  show();
  ASSERT_TRUE(cardLoaded()) << "no chart on the My Chart section";
  const auto& state = card()->view().state();
  EXPECT_TRUE(state.preferencesLoaded);
  EXPECT_EQ(state.indicators().enabledIndicators,
            (std::set<ChartIndicatorId>{ChartIndicatorId::Ma, ChartIndicatorId::Volume}));
  EXPECT_EQ(state.indicators().panelOrder, std::vector<ChartIndicatorId>{ChartIndicatorId::Volume});
  EXPECT_EQ(state.indicators().shortcutSet,
            (std::vector<ChartIndicatorId>{ChartIndicatorId::Ma, ChartIndicatorId::Ema,
                                           ChartIndicatorId::Boll, ChartIndicatorId::Volume,
                                           ChartIndicatorId::Macd, ChartIndicatorId::Rsi}));
  EXPECT_TRUE(state.viewport().showReadout);
  EXPECT_FALSE(state.panels().showTakerDivergences);
  EXPECT_TRUE(state.watch().watchPanelShown);
  EXPECT_TRUE(state.tabs().coinTabs.empty());
  // A load started before the preferences were in and repeated afterwards would show up here as
  // two requests.
  ASSERT_EQ(candleRequests().size(), 1u) << "one first load";
  EXPECT_EQ(candleRequests()[0].query.count("symbol"), 0u) << "no stored coin: the chart's own";
}

TEST_F(MyChartHandOff, TheCardKeepsTheFirstTenValidStoredTabs) {
  json tabs = {"BTCUSDT", "btcusdt", "ETHUSDT~2", "ETHUSDT~123"};
  // These nine bring the list to thirteen. "btcusdt" and "ETHUSDT~123" are dropped, which leaves
  // eleven, and the limit of ten then cuts the last one, TONUSDT.
  for (const char* coin : {"SOL", "BNB", "XRP", "DOGE", "ADA", "LINK", "AVAX", "SUI", "TON"})
    tabs.push_back(std::string(coin) + "USDT");
  preferences_->set(scoped("dashboard_price_candles_tabs"), tabs);
  show();
  ASSERT_TRUE(cardLoaded());
  EXPECT_EQ(card()->view().state().tabs().coinTabs,
            (std::vector<std::string>{"BTCUSDT", "ETHUSDT~2", "SOLUSDT", "BNBUSDT", "XRPUSDT",
                                      "DOGEUSDT", "ADAUSDT", "LINKUSDT", "AVAXUSDT", "SUIUSDT"}));
}

TEST_F(MyChartHandOff, OpenInMyChartClosesThePageAboveAndShowsTheCoin) {
  auto& bridge = common::MyChartBridge::instance();
  // Starts on a different section, so the later check on currentSection() proves that the hand-off
  // switched it.
  show("market_pulse");
  support::pumpFor(60ms);
  ASSERT_TRUE(bridge.ready()) << "the dashboard registers after its frame";
  ASSERT_TRUE(bridge.heldBy(screen_));
  // A page over the dashboard (a full-screen card) with the coin's button on it.
  auto page = std::make_unique<Gtk::Box>();
  // Lower case and padded on purpose: the button has to turn " ethusdt " into ETH/USDT, as the
  // widget name looked up below shows.
  auto* button = Gtk::make_managed<common::ui::OpenInMyChartButton>(texts::Language::English,
                                                                    " ethusdt ", "4h");
  page->pack_start(*button, Gtk::PACK_SHRINK);
  navigator_->push(std::move(page));
  support::pumpFor(40ms);
  ASSERT_EQ(navigator_->depth(), 2u);
  ASSERT_TRUE(showing("open-in-my-chart:ETH/USDT:4h"));
  click("open-in-my-chart:ETH/USDT:4h");
  EXPECT_EQ(navigator_->depth(), 1u) << "the page over the dashboard closed";
  EXPECT_EQ(screen_->state().currentSection(), "price_candlestick");
  // Counts the hand-offs carried out: 1 here, and 2 after the one from the full-screen page.
  EXPECT_EQ(screen_->state().myChartReloadCounter(), 1);
  EXPECT_EQ(preferences_->get(scoped("dashboard_price_candles_symbol")), json("ETH/USDT"));
  EXPECT_EQ(preferences_->get(scoped("dashboard_price_candles_timeframe")), json("4h"));
  EXPECT_EQ(run_.linkedCoin->linkedCoin(), "ETH/USDT");
  ASSERT_TRUE(cardLoaded("ETH/USDT"));
  EXPECT_EQ(card()->view().state().candles().chartTimeframe, "4h");

  // Again from the chart's own full-screen page, without a timeframe: the stored one stays, and
  // the card is made anew for the new coin.
  click("my-chart-card-full-screen");
  support::pumpFor(60ms);
  ASSERT_EQ(navigator_->depth(), 2u) << "no full-screen page";
  // The blank timeframe counts as none given, so the stored 4h survives, while SOLUSDT is stored
  // as SOL/USDT.
  EXPECT_TRUE(bridge.openSymbolInMyChart("SOLUSDT", "  "));
  support::pumpFor(40ms);
  EXPECT_EQ(navigator_->depth(), 1u);
  EXPECT_EQ(preferences_->get(scoped("dashboard_price_candles_symbol")), json("SOL/USDT"));
  EXPECT_EQ(preferences_->get(scoped("dashboard_price_candles_timeframe")), json("4h"));
  ASSERT_TRUE(cardLoaded("SOL/USDT")) << "the card is made anew for the coin";
  EXPECT_EQ(card()->view().state().candles().chartTimeframe, "4h");
  EXPECT_EQ(screen_->state().myChartReloadCounter(), 2);
  EXPECT_FALSE(bridge.openSymbolInMyChart("ALL", "1h")) << "no coin, nothing happens";
}

TEST_F(MyChartHandOff, AHandOffDuringTheFirstLoadRunsOneLoadOfTheNewChoice) {
  // Set before show(), so that the first card's request is the one held back.
  candleDelay_ = 300ms;
  show();
  support::pumpFor(60ms);
  ASSERT_EQ(candleRequests().size(), 1u);
  ASSERT_TRUE(common::MyChartBridge::instance().openSymbolInMyChart("ETH/USDT", "15m"));
  candleDelay_ = 0ms;
  ASSERT_TRUE(cardLoaded("ETH/USDT"));
  // Longer than the 300 ms delay, so the late first answer has had time to come in. The checks
  // below then show that it neither replaced ETH/USDT nor set off a third request.
  support::pumpFor(400ms);  // the first card's answer arrives, for nobody
  const auto asked = candleRequests();
  ASSERT_EQ(asked.size(), 2u) << "one load each, no second run of the new card";
  EXPECT_EQ(asked[1].query.at("symbol"), "ETH/USDT");
  EXPECT_EQ(asked[1].query.at("timeframe"), "15m");
  const auto& state = card()->view().state();
  EXPECT_EQ(state.candles().chartTimeframe, "15m");
  EXPECT_EQ(state.candles().loadedAnswer->symbol, "ETH/USDT");
}

TEST_F(MyChartHandOff, OnAPhoneWidthTheHandOffOpensFullScreenUnlessSwitchedOff) {
  auto& flag = common::settings_hub::MyChartFullScreenFlag::instance();
  for (const bool fullScreen : {true, false}) {
    SCOPED_TRACE(fullScreen);
    // Set before the dashboard is shown and the hand-off made; the depth expected below is 2 with
    // the flag on and 1 with it off.
    flag.set(fullScreen, preferences_.get());
    // Also clears the My Charts page that the first round left on the navigator, so the second
    // round counts its depth from one again.
    show("overview", 600);
    support::pumpFor(60ms);
    ASSERT_TRUE(common::MyChartBridge::instance().openSymbolInMyChart("ETHUSDT", "1h"));
    support::pumpFor(60ms);
    EXPECT_EQ(screen_->state().currentSection(), "price_candlestick");
    EXPECT_EQ(navigator_->depth(), fullScreen ? 2u : 1u) << "My Charts over the dashboard";
    window_.reset();
  }
  // The flag is a single instance for the whole process, so it is put back on for the tests that
  // run after this one.
  flag.set(true, preferences_.get());
}

TEST_F(MyChartHandOff, TheBridgeFollowsTheDashboardAndItsSections) {
  auto& bridge = common::MyChartBridge::instance();
  show("overview");
  support::pumpFor(60ms);
  ASSERT_TRUE(bridge.ready());

  // My Chart taken out of the visible sections: the bridge lets go after the next frame.
  support::storeSettledDashboardSections(*preferences_, {"market_pulse", "trend_tracker"});
  // The dashboard is already open, so the newly stored sections are applied by running the layout
  // migration on its live state; the pump then gives the bridge a frame to follow.
  screen_->state().migrateDashboardLayout();
  support::pumpFor(120ms);
  EXPECT_FALSE(bridge.ready());
  EXPECT_FALSE(bridge.openSymbolInMyChart("BTCUSDT", std::nullopt));
  support::storeSettledDashboardSections(*preferences_, {"market_pulse", "price_candlestick"});
  screen_->state().migrateDashboardLayout();
  support::pumpFor(120ms);
  EXPECT_TRUE(bridge.ready()) << "back with the card";

  // Signed out: the dashboard goes, and the bridge with it.
  navigator_->replaceAll(std::make_unique<Gtk::Box>());
  // The screen was destroyed with the replaced page, so the pointer is cleared before anything can
  // use it.
  screen_ = nullptr;
  support::pumpFor(40ms);
  EXPECT_FALSE(bridge.ready());
  EXPECT_FALSE(bridge.openSymbolInMyChart("BTCUSDT", "1h")) << "nobody to call";
}

}  // namespace
