// The watch panel under Xvfb against the loopback exchange: it holds the streams of what it
// shows and lets them go with itself, a burst of quotes is drawn once per frame, a coin the
// backups leave out reads "Unavailable" while they serve, the book and the trades follow their
// streams on the 500 ms beat, and a sort tap is stored.

#include "chart/ui/watch_list_panel.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/storage/preference_store.h"
#include "support/exchange_test.h"
#include "support/fakes/market_frames.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/screens/widgets.h"
#include "support/screens/window_test.h"
#include "support/temp_preferences.h"

namespace {

using namespace std::chrono_literals;
using chart::ui::WatchListPanel;
using market_data::LivePriceStreamHub;
using support::FakeService;

// The same path registers the stream in SetUp and is awaited in the tests, so both must use this
// constant.
constexpr const char* kTickers = "/market/stream";

// Runs a real panel against loopback servers. SetUp builds the hub and the two stream managers,
// `show` puts a panel over them, and each test then feeds frames or moves the manual clock and
// reads back what the panel says it shows.
class WatchListPanelTest : public support::ExchangeTest, protected support::ScreenWindow {
 protected:
  // The display is checked before the servers start, so a machine without one skips early.
  // GTEST_SKIP returns from SetUp at once, which leaves the hub and the managers null; TearDown
  // copes because resetting a null pointer does nothing.
  void SetUp() override {
    if (!support::ensureGtk()) GTEST_SKIP() << "no display";
    Gtk::Main::init_gtkmm_internals();
    ExchangeTest::SetUp();
    if (HasFatalFailure()) return;
    exchange_->addStream(kTickers);
    // Only these two coins get a book and a trade stream. The paths use the lowercase pair without
    // its slash, so a test that awaits another coin's streams has to add them first.
    for (const char* coin : {"btc", "eth"}) {
      exchange_->addStream(std::string("/public/ws/") + coin + "usdt@depth@500ms");
      exchange_->addStream(std::string("/market/ws/") + coin + "usdt@aggTrade");
    }
    serve("/fapi/v1/ticker/24hr", "[]");
    // The snapshot stands at update 10 with three bids and one ask. The beat test sends an update
    // spanning 9 to 11 that adds a fourth bid, so its expected counts depend on these rows.
    serve("/fapi/v1/depth",
          R"({"lastUpdateId":10,"bids":[["99","1"],["98","2"],["97","7"]],"asks":[["100","3"]]})");
    // No trades come over REST, so a trade the panel shows can only have come from the stream.
    serve("/fapi/v1/aggTrades", "[]");
    // The backups list BTC (OKX) and ETH (Bybit), not XRP.
    serve("/api/v5/market/tickers",
          R"({"code":"0","data":[{"instId":"BTC-USDT-SWAP","last":"101","open24h":"100"}]})");
    serve("/v5/market/tickers",
          R"({"retCode":0,"result":{"list":[{"symbol":"ETHUSDT","lastPrice":"51",)"
          R"("prevPrice24h":"50"}]}})");
    // A local of SetUp, so the two factories below capture it by value: they run later, when the
    // panel asks for a symbol.
    const auto binance = exchange_->urlFor("fapi.binance.com");
    LivePriceStreamHub::Options options;
    options.context = market_data::MarketDataContext::make(
        clock_, {binance, exchange_->urlFor("www.okx.com"), exchange_->urlFor("api.bybit.com")});
    options.webSocketBase = exchange_->streamUrl();
    // Wraps the default channel to keep a copy of its text handler. Tests call that copy to hand
    // the hub a frame directly, with no socket delay. The copy has to be taken before `handlers`
    // is moved into the real channel. With several channels, the last one opened is the one kept.
    options.channels = [this](std::string address, platform::WebSocketHandlers handlers) {
      delivered_ = handlers.onText;
      return market_data::defaultChannelFactory()(std::move(address), std::move(handlers));
    };
    options.lifecycle = &lifecycle_;
    hub_ = LivePriceStreamHub::create(std::move(options));
    // Hands out one depth stream per symbol and counts its holders. The streams share `pause_`
    // with the trade feeds, so both kinds work against the same host pause.
    depth_ =
        std::make_unique<market_data::DepthStreamManager>(market_data::DepthStreamManager::Options{
            .makeStream =
                [this, binance](const std::string& symbol) {
                  market_data::OrderBookDepthStream::Options o;
                  o.client.restBase = binance;
                  o.client.webSocketBase = exchange_->streamUrl();
                  o.client.hostPause = pause_;
                  o.clock = clock_;
                  return market_data::OrderBookDepthStream::create(symbol, std::move(o));
                },
            .lifecycle = &lifecycle_});
    trades_ = std::make_unique<market_data::AggTradeStreamManager>(
        market_data::AggTradeStreamManager::Options{
            .makeFeed =
                [this, binance](const std::string& symbol) {
                  market_data::AggTradeStream::Options o;
                  o.restBase = binance;
                  o.webSocketBase = exchange_->streamUrl();
                  o.hostPause = pause_;
                  o.pacer = &pacer_;
                  o.clock = clock_;
                  return market_data::AggTradeFeed::create(
                      symbol, market_data::AggTradeStream::create(std::move(o)), {.clock = clock_});
                },
            .lifecycle = &lifecycle_});
  }

  // The order matters: the window goes first and destroys the panel, which lets go of its streams
  // while the managers and the hub still exist. `panel_` is cleared next because it would point at
  // a destroyed widget.
  void TearDown() override {
    window_.reset();
    panel_ = nullptr;
    trades_.reset();
    depth_.reset();
    hub_.reset();
  }

  // Registers a fixed GET answer with status 200 on the REST side of the loopback exchange.
  void serve(const std::string& path, const std::string& body) {
    exchange_->rest().route("GET", path, FakeService::Response::json(200, body));
  }

  // Opens a panel with the given list and selected coin. The sources carry raw pointers to the
  // managers and the store, so those have to outlive the window. The short pump lets the widgets
  // be laid out and the first streams be asked for before a test looks.
  WatchListPanel& show(std::vector<std::string> coins, std::optional<std::string> symbol) {
    chart::ui::WatchListSources sources;
    sources.hub = hub_;
    sources.depth = depth_.get();
    sources.trades = trades_.get();
    sources.preferences = store_.get();
    sources.clock = clock_;
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(280, 900);
    // A managed widget belongs to its container, so resetting `window_` also destroys the panel;
    // `panel_` only points at it.
    panel_ = Gtk::make_managed<WatchListPanel>(
        chart::ui::WatchListSettings{std::move(coins), std::move(symbol), {}, {}, {}},
        texts::Language::English, sources);
    window_->add(*panel_);
    window_->show_all();
    support::pumpFor(50ms);
    return *panel_;
  }

  // Counts the frames of the clock that drives the panel's window. A widget has a frame clock only
  // once it is realized, so call this after `show`.
  int frameCounter() {
    return static_cast<int>(
        gdk_frame_clock_get_frame_counter(gtk_widget_get_frame_clock(GTK_WIDGET(panel_->gobj()))));
  }

  // Declared first because the pause and the pacer below take it in their own initializers, and
  // members are built in order of declaration. Time read from it moves only by `advance`, whatever
  // the pumping takes.
  std::shared_ptr<support::ManualClock> clock_ = std::make_shared<support::ManualClock>();
  std::shared_ptr<market_data::ExchangeHostPause> pause_ =
      std::make_shared<market_data::ExchangeHostPause>(clock_);
  market_data::AggTradeRestPacer pacer_{clock_};
  // The hub and the managers keep its address, so it is declared before them and destroyed after
  // them.
  market_data::AppLifecycleEvents lifecycle_;
  std::shared_ptr<LivePriceStreamHub> hub_;
  std::unique_ptr<market_data::DepthStreamManager> depth_;
  std::unique_ptr<market_data::AggTradeStreamManager> trades_;
  // Empty until the hub opens its first channel, so tests wait for the connection before calling
  // it.
  std::function<void(std::string)> delivered_;
  support::TempPreferences store_{"watch-panel", "preferences.sqlite3"};
  WatchListPanel* panel_ = nullptr;
};

TEST_F(WatchListPanelTest, HoldsTheStreamsOfWhatItShowsAndLetsThemGoWithItself) {
  auto& panel = show({"BTC/USDT", "ETH/USDT"}, "BTC/USDT");
  // These handles stay valid after the panel moves on, so the counts can still be read. They do
  // not add to `referenceCount`: it reads 1 with the panel as the only holder, although the test
  // keeps a handle too.
  const auto btcDepth = panel.streams().heldDepthStream();
  const auto btcTrades = panel.streams().heldTradeFeed();
  ASSERT_TRUE(btcDepth && btcTrades);
  EXPECT_EQ(btcDepth->referenceCount, 1);
  EXPECT_EQ(btcTrades->referenceCount, 1);
  EXPECT_EQ(hub_->currentSymbols(), (std::vector<std::string>{"BTCUSDT", "ETHUSDT"}));

  // Another coin: the old streams are let go before the new ones are held.
  panel.update({{"BTC/USDT", "ETH/USDT"}, "ETH/USDT", {"SOLUSDT"}, {}, {}});
  EXPECT_EQ(btcDepth->referenceCount, 0);
  EXPECT_EQ(btcTrades->referenceCount, 0);
  const auto ethDepth = panel.streams().heldDepthStream();
  ASSERT_TRUE(ethDepth && ethDepth != btcDepth);
  EXPECT_EQ(ethDepth->referenceCount, 1);
  // BTC stays in the hub although it is no longer selected, because the list still shows it.
  // SOLUSDT comes from the third setting, which already has the hub's form without a slash.
  EXPECT_EQ(hub_->currentSymbols(), (std::vector<std::string>{"BTCUSDT", "ETHUSDT", "SOLUSDT"}));

  window_.reset();  // the panel goes with its window
  panel_ = nullptr;
  // Destroying the panel has to release the streams by itself; no call asks for it.
  EXPECT_EQ(ethDepth->referenceCount, 0);
  EXPECT_TRUE(hub_->currentSymbols().empty()) << "the closed panel left the hub";
}

TEST_F(WatchListPanelTest, ABurstOfQuotesIsDrawnOncePerFrame) {
  std::vector<std::string> coins;
  for (int i = 0; i < 200; ++i) coins.push_back(fmt::format("C{}/USDT", i));
  auto& panel = show(coins, "C0/USDT");
  ASSERT_TRUE(exchange_->waitForConnections(kTickers, 1));
  ASSERT_TRUE(delivered_);
  // Both counters are read just before the burst, so the refreshes of the opening are not counted.
  const int refreshes = panel.watchRefreshes();
  const int frames = frameCounter();
  // The loop never turns the main loop, so all 200 quotes are in before a frame can be drawn. Coin
  // i costs 10 + i: C0 shows 10.00 and C199 shows 209.00.
  for (int i = 0; i < 200; ++i)
    delivered_(support::miniTickerFrame(fmt::format("C{}USDT", i), 10 + i, 10));
  ASSERT_TRUE(support::pumpUntil([&] { return panel.shownRows().front().price != "—"; }));
  support::pumpFor(50ms);
  const int drawn = panel.watchRefreshes() - refreshes;
  EXPECT_GE(drawn, 1);
  // One refresh more than the frames counted is allowed for the edges of the measured span. The
  // next check adds a fixed ceiling, since a slow run with many frames would let this one pass.
  EXPECT_LE(drawn, frameCounter() - frames + 1) << "more refreshes than frames";
  EXPECT_LT(drawn, 10) << "200 quotes in one burst";
  EXPECT_EQ(panel.shownRows()[199].price, "209.00");
  EXPECT_EQ(panel.shownSelectedCoin().price, "10.00");
}

TEST_F(WatchListPanelTest, PricesFollowEveryFrameAndTheOrderAtMostEveryQuarterSecond) {
  auto& panel = show({"AAA/USDT", "BBB/USDT", "CCC/USDT"}, std::nullopt);
  ASSERT_TRUE(exchange_->waitForConnections(kTickers, 1));
  delivered_(support::miniTickerFrame("AAAUSDT", 20, 10));
  delivered_(support::miniTickerFrame("BBBUSDT", 10, 10));
  delivered_(support::miniTickerFrame("CCCUSDT", 5, 10));
  // The first tap on price sorts from the highest down: 20, 10, 5, which is also the order the
  // list was given in.
  panel.toggleWatchListSort(chart::WatchListSortKey::price);  // a tap sorts at once
  ASSERT_EQ(panel.shownRows()[0].label, "AAA");
  delivered_(support::miniTickerFrame("BBBUSDT", 30, 10));
  // BBB now costs more than AAA but still stands second, with its new price. The manual clock has
  // not moved, so prices are redrawn without waiting for the reorder period.
  ASSERT_TRUE(support::pumpUntil([&] { return panel.shownRows()[1].price == "30.00"; }));
  EXPECT_EQ(panel.shownRows()[0].label, "AAA") << "the new order waits for its turn";
  clock_->advance(WatchListPanel::kReorderPeriod);
  ASSERT_TRUE(support::pumpUntil([&] { return panel.shownRows()[0].label == "BBB"; }));
  EXPECT_EQ(panel.shownRows()[0].price, "30.00");

  // The row widgets stay where they are; each takes the key and the accessible name of the coin
  // it shows now, so whatever finds a coin's row finds the one drawn for it.
  const auto row = [&](const char* coin) {
    return support::findWidget(GTK_WIDGET(panel.gobj()), std::string("my-chart-watch:") + coin);
  };
  const char* order[] = {"BBB/USDT", "AAA/USDT", "CCC/USDT"};
  // Starts below zero so that a first row at y = 0 passes; after that each row must lie strictly
  // lower than the one before.
  int lastY = -1;
  for (const char* coin : order) {
    auto* widget = row(coin);
    ASSERT_TRUE(widget) << coin;
    EXPECT_TRUE(GTK_IS_BUTTON(widget));
    const std::string label(coin, 3);
    EXPECT_EQ(atk_object_get_name(gtk_widget_get_accessible(widget)), label);
    GtkAllocation box;
    gtk_widget_get_allocation(widget, &box);
    EXPECT_GT(box.y, lastY) << coin << " stands below the coin above it";
    lastY = box.y;
  }
}

// Scrolled by more than its own height, the collapsed list's rows still show to a screen
// reader: the one drawn at its foot reads as showing, the ones scrolled away do not.
TEST_F(WatchListPanelTest, ARowAtTheFootOfTheScrolledListShowsToScreenReaders) {
  // Two-digit numbers make the last coin C39 and the first C00, the two ends checked below.
  std::vector<std::string> coins;
  for (int i = 0; i < 40; ++i) coins.push_back(fmt::format("C{:02}/USDT", i));
  auto& panel = show(coins, std::nullopt);
  auto* scroller = support::findWidget(GTK_WIDGET(panel.gobj()), "my-chart-watch-list-scroll");
  ASSERT_TRUE(GTK_IS_SCROLLED_WINDOW(scroller));
  GtkAdjustment* along = gtk_scrolled_window_get_vadjustment(GTK_SCROLLED_WINDOW(scroller));
  ASSERT_TRUE(support::pumpUntil([&] {
    return gtk_adjustment_get_upper(along) > 2 * gtk_adjustment_get_page_size(along);
  })) << "the list is longer than twice what it shows";
  // GTK clamps the value to the upper bound less one page, so asking for the upper bound lands on
  // the very end of the list.
  gtk_adjustment_set_value(along, gtk_adjustment_get_upper(along));
  support::pumpFor(50ms);
  // What a reader walking down from the panel meets: every object on the way must show.
  const auto showing = [&](const char* coin) {
    GtkWidget* at =
        support::findWidget(GTK_WIDGET(panel.gobj()), std::string("my-chart-watch:") + coin);
    // A row that cannot be found counts as not showing, so the check for C39 fails cleanly instead
    // of reading a null widget.
    if (!at) return false;
    for (; at && at != GTK_WIDGET(panel.gobj()); at = gtk_widget_get_parent(at)) {
      // The call returns a new reference, so the set is released before the early return below.
      AtkStateSet* states = atk_object_ref_state_set(gtk_widget_get_accessible(at));
      const bool shown = atk_state_set_contains_state(states, ATK_STATE_SHOWING);
      g_object_unref(states);
      if (!shown) return false;
    }
    return true;
  };
  EXPECT_TRUE(showing("C39/USDT"));
  EXPECT_FALSE(showing("C00/USDT"));
}

TEST_F(WatchListPanelTest, ACoinTheBackupsLeaveOutReadsUnavailableWhileTheyServe) {
  auto& panel = show({"BTC/USDT", "ETH/USDT", "XRP/USDT"}, std::nullopt);
  ASSERT_TRUE(exchange_->waitForConnections(kTickers, 1));
  // Two silent minutes count two stream failures: the limiter blocks and the backups serve.
  clock_->advance(60s);
  clock_->advance(60s);
  // The rows are read only after the backups have been polled; before that no coin has a backup
  // price to show.
  ASSERT_TRUE(support::pumpUntil([&] { return hub_->backupPolled(); }));
  ASSERT_TRUE(support::pumpUntil([&] { return panel.shownRows()[2].price == "Unavailable"; }));
  EXPECT_EQ(panel.shownRows()[2].change, "—");
  EXPECT_EQ(panel.shownRows()[0].price, "101.00") << "BTC from the backup";
  EXPECT_EQ(panel.shownRows()[1].price, "51.00");

  // Sorting by price keeps the coin without a price last, and the tap is stored.
  panel.toggleWatchListSort(chart::WatchListSortKey::price);
  // BTC at 101 and ETH at 51 already stand from the highest down, and XRP has no price to compare,
  // so the order stays as it was.
  EXPECT_EQ(panel.shownRows()[0].label, "BTC");
  EXPECT_EQ(panel.shownRows()[2].label, "XRP");
  EXPECT_EQ(store_->get(chart::kWatchListSortKey), "price:desc");
}

TEST_F(WatchListPanelTest, TheBookAndTheTradesFollowTheirStreamsOnTheBeat) {
  auto& panel = show({"BTC/USDT"}, "BTC/USDT");
  EXPECT_TRUE(panel.shownBook().waiting) << "… until the book is whole";
  EXPECT_TRUE(panel.shownTrades().empty());
  ASSERT_TRUE(exchange_->waitForConnections("/public/ws/btcusdt@depth@500ms", 1));
  ASSERT_TRUE(exchange_->waitForConnections("/market/ws/btcusdt@aggTrade", 1));
  // The update covers 9 to 11 and so includes the snapshot's 10, which lets it join the book. It
  // adds a bid at 96 below the snapshot's 97, and the asks stay as they were.
  exchange_->sendFrame(
      "/public/ws/btcusdt@depth@500ms",
      R"({"stream":"x@depth@500ms","data":{"e":"depthUpdate","E":1,"T":1,"s":"BTCUSDT",)"
      R"("U":9,"u":11,"pu":8,"b":[["96","4"]],"a":[]}})");
  // The trade is stamped with the manual clock's time, in milliseconds, because the feed judges a
  // trade's age by that clock and not by the machine's.
  const auto now =
      std::chrono::duration_cast<std::chrono::milliseconds>(clock_->now().time_since_epoch())
          .count();
  exchange_->sendFrame("/market/ws/btcusdt@aggTrade",
                       fmt::format(R"({{"e":"aggTrade","E":{0},"a":7,"p":"99.5","q":"2",)"
                                   R"("T":{0},"m":true}})",
                                   now));
  // Nothing is drawn between beats; each beat draws what the streams hold.
  // (A bounded number of beats: trades older than the feed's window would be dropped.)
  bool drawn = false;
  for (int beat = 0; beat < 40 && !drawn; ++beat) {
    // The manual clock brings on the beat, and the real 100 ms after it give the sockets and the
    // REST answer time to arrive.
    clock_->advance(WatchListPanel::kRepaintPeriod);
    support::pumpFor(100ms);
    drawn = !panel.shownBook().waiting && !panel.shownTrades().empty();
  }
  ASSERT_TRUE(drawn);
  const auto& book = panel.shownBook();
  ASSERT_EQ(book.asks.size(), 1u);
  // Three bids from the snapshot and one from the update make four, unless the panel has room for
  // fewer levels.
  EXPECT_EQ(book.bids.size(), std::min<size_t>(static_cast<size_t>(book.levels), 4));
  EXPECT_EQ(book.bids.front().price, "99.00");
  EXPECT_EQ(panel.shownTrades().front().price, "99.50");
  // In the exchange's frames "m" true means the buyer was the maker, so the trade was a sale.
  EXPECT_FALSE(panel.shownTrades().front().buy);
}

}  // namespace
