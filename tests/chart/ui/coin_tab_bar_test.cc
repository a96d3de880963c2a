// The coin tabs bar against the loopback exchange's mini-ticker stream under Xvfb: one
// subscription per coin, the chips following the prices (a falling coin in the falling colour
// with a down arrow and no minus sign), a burst of messages drawn once per frame, and the tab
// menu with Close only while two tabs stand.

#include "chart/ui/header/coin_tab_bar.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chart/tabs/coin_tabs.h"
#include "common/ui/controls/anchored_menu.h"
#include "support/exchange_test.h"
#include "support/fakes/market_frames.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/screens/widgets.h"
#include "support/screens/window_test.h"

namespace {

using namespace std::chrono_literals;
using chart::MyChartState;
using market_data::LivePriceStreamHub;

// Runs the real tab bar, price hub and chart state against a loopback exchange. SetUp points the
// hub at that exchange and wraps its channel factory, so that the text handler of each opened
// channel is also kept in delivered_. A test calls show() with its tabs, waits for the connection
// where it needs prices, and then passes frames straight to the newest handler, which puts a whole
// burst into one main-loop turn. Results are read back from the chips, which are found by widget
// names that contain the tab's key.
constexpr const char* kStream = "/market/stream";

class CoinTabBarTest : public support::ExchangeTest, protected support::ScreenWindow {
 protected:
  void SetUp() override {
    if (!support::ensureGtk()) GTEST_SKIP() << "no display";
    Gtk::Main::init_gtkmm_internals();
    ExchangeTest::SetUp();
    // A fatal failure in the base SetUp returns only from that method, so it has to be checked
    // here before exchange_ is used.
    if (HasFatalFailure()) return;
    exchange_->addStream(kStream);
    // The empty ticker list supplies no starting quote, so a chip has no price until a stream
    // frame arrives.
    exchange_->rest().route("GET", "/fapi/v1/ticker/24hr",
                            support::FakeService::Response::json(200, "[]"));
    market_data::ExchangeEndpoints endpoints{exchange_->urlFor("fapi.binance.com"),
                                             exchange_->urlFor("www.okx.com"),
                                             exchange_->urlFor("api.bybit.com")};
    LivePriceStreamHub::Options options;
    options.context = market_data::MarketDataContext::make(clock_, endpoints);
    options.webSocketBase = exchange_->streamUrl();
    options.channels = [this](std::string address, platform::WebSocketHandlers handlers) {
      // The handler is copied before `handlers` is moved into the real factory; after the move it
      // could be empty.
      delivered_.push_back(handlers.onText);
      return market_data::defaultChannelFactory()(std::move(address), std::move(handlers));
    };
    options.lifecycle = &lifecycle_;
    hub_ = LivePriceStreamHub::create(std::move(options));

    MyChartState::Services services;
    services.session = &session_;
    services.clock = clock_;
    // Marks the preferences as loaded at once, so the state starts without any stored ones.
    services.loadPreferences = [](MyChartState& s) { s.preferencesLoaded = true; };
    services.priceCandles = std::make_shared<chart::PriceCandlesRequests>(clock_);
    state_ = MyChartState::create(std::move(services));
    state_->start();
  }
  void TearDown() override {
    // The window goes first and takes the managed bar with it, while the state and the hub the bar
    // was built with still exist. bar_ would dangle after that, so it is cleared.
    window_.reset();
    bar_ = nullptr;
    // TearDown also runs after a skipped or failed SetUp, when there may be no state yet.
    if (state_) state_->dispose();
    state_.reset();
    hub_.reset();
  }

  // `tabs` must not be empty, as its first key becomes the active tab. A key such as "BTC/USDT~2"
  // is a second tab of the same coin. The tabs are set before the bar is built, so its first chips
  // already show them.
  chart::ui::CoinTabBar& show(std::vector<std::string> tabs) {
    state_->tabs().coinTabs = std::move(tabs);
    state_->tabs().activeTabKey = state_->tabs().coinTabs.front();
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(1200, 80);
    bar_ = Gtk::make_managed<chart::ui::CoinTabBar>(state_, texts::Language::English, hub_);
    window_->add(*bar_);
    window_->show_all();
    support::pumpFor(50ms);
    return *bar_;
  }
  std::string text(const std::string& chip, int index) {
    // The chip's labels in order: name, price, change.
    std::vector<GtkWidget*> labels;
    // Walks the chip depth first, so the labels come out in the order their containers hold them.
    // An unknown chip or an index past the last label gives an empty string, not a crash.
    std::function<void(GtkWidget*)> walk = [&](GtkWidget* w) {
      if (GTK_IS_LABEL(w)) labels.push_back(w);
      if (GTK_IS_CONTAINER(w)) {
        GList* children = gtk_container_get_children(GTK_CONTAINER(w));
        for (GList* l = children; l; l = l->next) walk(GTK_WIDGET(l->data));
        // The list is a new one that the caller must free; the child widgets in it still belong to
        // the container.
        g_list_free(children);
      }
    };
    walk(find(chip));
    return index < static_cast<int>(labels.size()) ? gtk_label_get_text(GTK_LABEL(labels[index]))
                                                   : "";
  }

  std::shared_ptr<support::ManualClock> clock_ = std::make_shared<support::ManualClock>();
  // The hub is given this object's address, so it is declared before hub_ and outlives it.
  market_data::AppLifecycleEvents lifecycle_;
  // One handler per opened channel, in order of opening; back() is the newest connection.
  std::vector<std::function<void(std::string)>> delivered_;
  std::shared_ptr<LivePriceStreamHub> hub_;
  core::SessionState session_;
  std::shared_ptr<MyChartState> state_;
  chart::ui::CoinTabBar* bar_ = nullptr;
};

TEST_F(CoinTabBarTest, ChipsFollowTheStreamOncePerFrame) {
  auto& bar = show({"BTC/USDT", "BTC/USDT~2", "ETH/USDT"});
  ASSERT_TRUE(exchange_->waitForConnections(kStream, 1));
  const auto handshakes = exchange_->handshakes(kStream);
  ASSERT_FALSE(handshakes.empty());
  EXPECT_EQ(handshakes.back().rawQuery, "streams=btcusdt@miniTicker/ethusdt@miniTicker")
      << "two tabs of one coin subscribe it once";
  EXPECT_EQ(text("my-chart-coin-tab:BTC/USDT", 1), "—") << "no quote yet";

  // A burst in one main-loop turn: one repaint on the next frame.
  ASSERT_FALSE(delivered_.empty());
  const int before = bar.priceRepaints();
  // The last of the 30 prices counts: 95 - 29 * 0.1 = 92.1 against an open of 100, a fall of
  // 7.90%. ETH at 51 against 50 is a rise, which covers the other arrow.
  for (int i = 0; i < 30; ++i)
    delivered_.back()(support::miniTickerFrame("BTCUSDT", 95 - i * 0.1, 100));
  delivered_.back()(support::miniTickerFrame("ETHUSDT", 51, 50));
  ASSERT_TRUE(support::pumpUntil([&] { return bar.priceRepaints() > before; }));
  // Waiting on after the first repaint gives a second one time to show up, so the exact count
  // below means that all 31 messages shared one.
  support::pumpFor(100ms);
  EXPECT_EQ(bar.priceRepaints(), before + 1);

  EXPECT_TRUE(find("my-chart-coin-tab-down:BTC/USDT"));
  EXPECT_TRUE(find("my-chart-coin-tab-down:BTC/USDT~2")) << "the same coin, the same quote";
  EXPECT_TRUE(find("my-chart-coin-tab-up:ETH/USDT"));
  EXPECT_EQ(text("my-chart-coin-tab:BTC/USDT", 2), "7.90%") << "no minus sign";
  EXPECT_EQ(text("my-chart-coin-tab:BTC/USDT~2", 2), "7.90%");
  EXPECT_EQ(text("my-chart-coin-tab:BTC/USDT~2", 0), "BTC/USDT (2)");
  EXPECT_TRUE(support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                                     support::screenshotPath("chart_coin_tabs.png")));

  // Closing a tab from its chip leaves the coin's other tab subscribed.
  gtk_button_clicked(GTK_BUTTON(find("my-chart-coin-tab-close:ETH/USDT")));
  ASSERT_TRUE(support::pumpUntil([&] { return !find("my-chart-coin-tab:ETH/USDT"); }));
  // ETH lost its only tab and leaves the subscription, while the two remaining BTC tabs still
  // count as one symbol.
  EXPECT_EQ(hub_->currentSymbols(), std::vector<std::string>{"BTCUSDT"});
}

TEST_F(CoinTabBarTest, NamesFromAnotherDeviceShowAsPlainText) {
  chart::ChartTabSetup setup;
  setup.label = "<b>Main</b> & co";
  // The setup is matched by the tab's key and must be in place before show() builds the chips.
  state_->tabs().tabSetups.push_back({"BTC/USDT", setup});
  show({"BTC/USDT", "ETH/USDT"});
  // gtk_label_get_text() returns text without its markup, so getting the tags back proves that the
  // name was never parsed as markup.
  EXPECT_EQ(text("my-chart-coin-tab:BTC/USDT", 0), "<b>Main</b> & co");
  EXPECT_EQ(std::string(gtk_widget_get_tooltip_text(find("my-chart-coin-tab-close:BTC/USDT"))),
            "Close <b>Main</b> & co");
}

// A tab never grows past its width, whatever its name and numbers.
TEST_F(CoinTabBarTest, NoTextWidensATab) {
  chart::ChartTabSetup setup;
  setup.label = std::string(300, 'W');
  state_->tabs().tabSetups.push_back({"BTC/USDT", setup});
  show({"BTC/USDT", "ETH/USDT"});
  ASSERT_TRUE(exchange_->waitForConnections(kStream, 1));
  ASSERT_FALSE(delivered_.empty());
  // A price of twelve digits over a tiny open gives a change of about 1.2e19 percent, so the price
  // and the change label are both far too long for a chip.
  delivered_.back()(support::miniTickerFrame("ETHUSDT", 123456789012.5, 0.000001));
  support::pumpFor(100ms);
  for (const char* chip : {"my-chart-coin-tab:BTC/USDT", "my-chart-coin-tab:ETH/USDT"}) {
    GtkAllocation allocation;
    gtk_widget_get_allocation(find(chip), &allocation);
    EXPECT_LT(allocation.width, 420) << chip;
  }
  // A GTK window grows when its content needs more room, so a width still within the default 1200
  // shows that the bar did not push it wider.
  EXPECT_LE(window_->get_width(), 1200);
}

TEST_F(CoinTabBarTest, TabMenuOffersCloseOnlyWithTwoTabs) {
  auto& bar = show({"BTC/USDT"});
  gtk_button_clicked(GTK_BUTTON(find("my-chart-coin-tab-menu:BTC/USDT")));
  support::pumpFor(50ms);
  auto* menu = common::ui::openAnchoredMenu();
  ASSERT_TRUE(menu);
  auto* root = GTK_WIDGET(menu->gobj());
  // Actions, not choices: none is shown selected.
  EXPECT_EQ(support::menuItemRoles(GTK_WIDGET(menu->gobj())),
            (std::vector<std::string>{"menu item", "menu item"}));
  EXPECT_TRUE(support::findWidget(root, "my-chart-coin-tab-duplicate:BTC/USDT"));
  EXPECT_TRUE(support::findWidget(root, "my-chart-coin-tab-rename:BTC/USDT"));
  EXPECT_FALSE(support::findWidget(root, "my-chart-coin-tab-close-menu:BTC/USDT"));

  // Duplicate from the menu: the bar follows with a second chip, and Close is offered.
  gtk_menu_item_activate(
      GTK_MENU_ITEM(support::findWidget(root, "my-chart-coin-tab-duplicate:BTC/USDT")));
  // Activating an item from code only emits its signal and leaves the menu open, so it is closed
  // by hand.
  menu->popdown();
  ASSERT_TRUE(support::pumpUntil([&] { return find("my-chart-coin-tab:BTC/USDT~2"); }));
  // Opens the menu through the bar's own method, anchored to the new chip. The menu is then
  // fetched again, because the earlier pointer belongs to the first tab's menu.
  bar.showTabMenu("BTC/USDT~2", *Glib::wrap(find("my-chart-coin-tab:BTC/USDT~2")));
  support::pumpFor(50ms);
  menu = common::ui::openAnchoredMenu();
  ASSERT_TRUE(menu);
  EXPECT_TRUE(
      support::findWidget(GTK_WIDGET(menu->gobj()), "my-chart-coin-tab-close-menu:BTC/USDT~2"));
  menu->popdown();
}

}  // namespace
