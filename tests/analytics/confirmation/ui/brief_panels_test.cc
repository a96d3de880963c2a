// The Market Brief's "Your coin" panel and "Where to look next" in a real window: the panel's
// coin, summary, price, boxes, alerts and chips as it shows them, its levels asked for once per
// coin and timeframe through the dashboard's candle load against the loopback service, its
// price watch following the coin; the look-next columns: the top limit, exactly five, See all
// and Show fewer across updates, the taps, and the sides stacked below 640 px.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/confirmation/ui/brief/where_to_look_next_card.h"
#include "analytics/confirmation/ui/brief/your_coin_panel.h"
#include "cards/linked_coin_service.h"
#include "chart/candles/price_candles_client.h"
#include "dashboard/loaders/market_brief_load.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"

namespace {

using namespace std::chrono_literals;
using confirmation::BriefSide;
using confirmation::CoinReading;
using nlohmann::json;
using support::FakeService;

constexpr char kCandles[] = "/dashboard/price-candles";

// A reading with the first `longs` source cards LONG and the next `shorts` SHORT.
CoinReading reading(const std::string& symbol, int longs, int shorts) {
  // The sides not set below keep their empty value. reading(symbol, 3, 1) makes sides 0 to 2 Long
  // and side 3 Short; longs and shorts together must not exceed the sides a reading has.
  CoinReading r{symbol, {}};
  for (int k = 0; k < longs + shorts; ++k)
    r.sides[k] = k < longs ? BriefSide::Long : BriefSide::Short;
  return r;
}

// 40 candles whose closes fall from 140 to 101, so the last close is 101.
json candleAnswer(const std::string& symbol) {
  json data = json::array();
  for (int i = 0; i < 40; ++i) {
    const double close = 140.0 - i;
    data.push_back({{"high", close + 2}, {"low", close - 2}, {"close", close}});
  }
  return {{"symbol", symbol}, {"data", data}};
}

// Connects the panel to a real candle load and session, while prices, price watches and card
// openings are recorded in plain members that the tests can read.
class BriefPanelsTest : public support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // A skip or a fatal failure in the base SetUp does not stop this function by itself, and going
    // on would use a session that may not be there.
    if (IsSkipped() || HasFatalFailure()) return;
    signInMemberInUtc();
    // The answer repeats the symbol that was asked for. This matters because the panel takes no
    // levels from an answer that names another coin.
    service_->route("GET", kCandles, [](const FakeService::Request& r) {
      return FakeService::Response::json(200, candleAnswer(r.query.at("symbol")).dump());
    });
    dashboard::MarketBriefLoad::Services services;
    services.chartCandles = [this](const std::string& symbol, const std::string& timeframe,
                                   const std::string& zone,
                                   dashboard::MarketBriefLoad::CandleDone done) {
      auto call = candles_->fetch(core::SessionApi(*session_), symbol, zone,
                                  {dashboard::kBriefChartCandles, timeframe, std::nullopt},
                                  std::move(done));
      // The call is put on the heap and handed out as an untyped handle. The shared pointer still
      // remembers the real type, so the call is destroyed properly when the last holder lets go.
      return std::static_pointer_cast<void>(std::make_shared<chart::PriceCandlesCall>(call));
    };
    // A fixed value in place of chance, so that every run behaves the same.
    services.random = [] { return 0.5; };
    brief_ = std::make_unique<dashboard::MarketBriefLoad>(
        *session_, dashboard::DashboardRequests(core::SessionApi(*session_)), *clock_, *foreground_,
        std::move(services));
  }
  void TearDown() override {
    // The window goes first because it owns the panel, whose callbacks use brief_; brief_ goes
    // next because it uses the session of the base class.
    window_.reset();
    brief_.reset();
    ScreenTest::TearDown();
  }

  confirmation::ui::YourCoinHost host() {
    confirmation::ui::YourCoinHost host;
    host.openCard = [this](const std::string& card, const std::string& symbol) {
      opened_.push_back(card + " " + symbol);
    };
    host.candles = [this](const std::string& coin, const std::string& timeframe,
                          confirmation::BriefCandleDone done) {
      return brief_->loadBriefCandles(coin, timeframe, std::move(done));
    };
    // Looks the price up with find, as operator[] would insert a price of 0 for an unknown coin.
    // No value makes the panel fall back to the last close.
    host.lastPrice = [this](const std::string& symbol) -> std::optional<double> {
      const auto it = prices_.find(symbol);
      if (it == prices_.end()) return std::nullopt;
      return it->second;
    };
    // The handle points to nothing and exists only for its deleter, which lowers the count when
    // the last copy goes. The count is therefore the number of live watches on a symbol. Code that
    // tests the handle as a pointer would take it for empty.
    host.watchPrice = [this](const std::string& symbol) {
      ++watched_[symbol];
      return std::shared_ptr<void>(nullptr, [this, symbol](void*) { --watched_[symbol]; });
    };
    host.linkedCoin = &linked_;
    return host;
  }

  // Keeps the readings and alerts in the fixture, so that update() can pass the same ones again
  // with another timeframe. The window owns the panel: after window_.reset(), panel_ must not be
  // used.
  void showPanel(const std::vector<CoinReading>& readings, const std::string& timeframe,
                 const std::vector<confirmation::BriefPriceAlert>& alerts = {}) {
    readings_ = readings;
    alerts_ = alerts;
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(480, 700);
    panel_ = Gtk::make_managed<confirmation::ui::YourCoinPanel>(texts::Language::English, host());
    window_->add(*panel_);
    panel_->update({readings_, timeframe, alerts_});
    // Plain show() leaves the visibility of the inner widgets to the panel; show_all() would also
    // reveal ones it keeps hidden.
    window_->show();
    support::pumpFor(60ms);
  }
  void update(const std::string& timeframe) {
    panel_->update({readings_, timeframe, alerts_});
    support::pumpFor(60ms);
  }
  // Counts only the candle route, since the service records its other requests too. Each
  // comparison adds 0 or 1.
  std::size_t candleRequests() const {
    std::size_t n = 0;
    for (const auto& r : service_->requests()) n += r.path == kCandles;
    return n;
  }
  std::string text(const std::string& name) const { return labelText(name); }
  // The texts of the labels under the widget named `name`, in order.
  std::vector<std::string> labels(const std::string& name) const {
    std::vector<std::string> out;
    // A walk in reading order: the front of the list is the next widget, and a container's
    // children are put in front of what is still waiting. A label is thus listed before those of
    // later siblings. An unknown name gives an empty list.
    std::vector<GtkWidget*> stack;
    if (auto* root = find(name)) stack.push_back(root);
    while (!stack.empty()) {
      auto* widget = stack.front();
      stack.erase(stack.begin());
      if (GTK_IS_LABEL(widget)) out.emplace_back(gtk_label_get_text(GTK_LABEL(widget)));
      if (!GTK_IS_CONTAINER(widget)) continue;
      GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
      std::vector<GtkWidget*> next;
      for (GList* it = children; it; it = it->next) next.push_back(GTK_WIDGET(it->data));
      // Frees only the list GTK made for this call; the widgets in it still belong to their
      // container.
      g_list_free(children);
      stack.insert(stack.begin(), next.begin(), next.end());
    }
    return out;
  }

  // Runs on the fixture's clock, so a test can move past its time window with clock_->advance()
  // instead of waiting.
  std::shared_ptr<chart::PriceCandlesRequests> candles_ =
      std::make_shared<chart::PriceCandlesRequests>(clock_);
  std::unique_ptr<dashboard::MarketBriefLoad> brief_;
  cards::LinkedCoinService linked_{nullptr};
  std::vector<CoinReading> readings_;
  std::vector<confirmation::BriefPriceAlert> alerts_;
  std::map<std::string, double> prices_;
  // Live watches per symbol, kept up by watchPrice in host(): 1 while the panel follows a coin, 0
  // once it has let go.
  std::map<std::string, int> watched_;
  std::vector<std::string> opened_;
  confirmation::ui::YourCoinPanel* panel_ = nullptr;
};

TEST_F(BriefPanelsTest, LevelsAreAskedForOncePerCoinAndTimeframe) {
  linked_.setLinkedCoinEnabled(false, std::nullopt);
  // ETH/USDT is first in the list, but the panel settles on BTC/USDT, as the symbol of the request
  // below shows.
  showPanel({reading("ETH/USDT", 2, 0), reading("BTC/USDT", 3, 1)}, "1h");
  // No polled price is set, so the price can only come from the candle answer; waiting for its
  // label means waiting for that answer.
  ASSERT_TRUE(support::pumpUntil([&] {
    return support::findWidget(GTK_WIDGET(window_->gobj()), "market-brief-your-coin-price");
  }));
  EXPECT_EQ(text("market-brief-your-coin-price"), "101.00");  // the last close, no polled price
  ASSERT_EQ(candleRequests(), 1u);
  EXPECT_EQ(service_->requests().back().query.at("timeframe"), "1h");
  EXPECT_EQ(service_->requests().back().query.at("symbol"), "BTC/USDT");

  // Past the candle requests' shared window, so only the panel's own memory can spare a request.
  clock_->advance(11s);
  update("4h");
  ASSERT_TRUE(support::pumpUntil([&] { return candleRequests() == 2u; }));
  ASSERT_TRUE(support::pumpUntil([&] { return text("market-brief-your-coin-price") == "101.00"; }));
  clock_->advance(11s);
  // Back to a timeframe that was loaded before. The price is there without a third request,
  // although the clock has moved 22 seconds since the first one.
  update("1h");
  EXPECT_EQ(text("market-brief-your-coin-price"), "101.00") << "at once, from the panel's memory";
  // Gives a request sent by mistake time to reach the service before the count is checked.
  support::pumpFor(150ms);
  EXPECT_EQ(candleRequests(), 2u);
}

TEST_F(BriefPanelsTest, WhatThePanelShowsAndWhereATapGoes) {
  linked_.setLinkedCoinEnabled(false, std::nullopt);
  // A polled price wins over the last candle close and is shown with two decimals, 65432.10.
  prices_["BTC/USDT"] = 65432.1;
  // The candle answer names another coin: no levels, so the boxes say so.
  service_->route("GET", kCandles,
                  FakeService::Response::json(200, candleAnswer("ETH/USDT").dump()));
  // The second symbol contains markup on purpose: if it were read as markup, the tags would vanish
  // from the text.
  std::vector<CoinReading> readings = {reading("BTC/USDT", 3, 1), reading("<b>ETH</b>/USDT", 0, 2)};
  for (const char* other : {"SOL/USDT", "ADA/USDT", "XRP/USDT", "BNB/USDT", "DOT/USDT"})
    readings.push_back(reading(other, 1, 1));
  // The first three alerts are spellings of one coin, BTC/USDT. Two of them are active, which
  // gives "2 price alerts active" below. ADA has only an inactive alert and still gets its chip,
  // and DOT, the sixth other coin, is beyond the limit of five.
  showPanel(readings, "1h",
            {{"btc/usdt", true},
             {"BTCUSDT", false},
             {"BTC", true},
             {"<b>ETH</b>/USDT", true},
             {"SOL", true},
             {"ADA", false},
             {"XRP", true},
             {"BNB", true},
             {"DOT", true}});
  ASSERT_TRUE(support::pumpUntil([&] { return candleRequests() == 1u; }));
  // The count rises when the request arrives, not when its answer has been handled, so the panel
  // gets a little more time.
  support::pumpFor(100ms);

  EXPECT_EQ(panel_->chosenCoin(), "BTC/USDT");
  EXPECT_EQ(text("market-brief-your-coin-price"), "65432.10");
  // Three Long against one Short. The total is the six source cards, not the four that have a
  // side.
  EXPECT_EQ(text("market-brief-your-coin-summary"), "3 of 6 bullish");
  EXPECT_EQ(text("market-brief-your-coin-alerts"), "2 price alerts active");
  EXPECT_TRUE(find("market-brief-your-coin-resistance"));
  EXPECT_TRUE(find("market-brief-your-coin-support"));
  // Five chips at most, in the alerts' order; a server's symbol is shown as text.
  for (const char* chip : {"<b>ETH</b>/USDT", "SOL/USDT", "ADA/USDT", "XRP/USDT", "BNB/USDT"})
    EXPECT_TRUE(find(std::string("market-brief-your-coin-other:") + chip)) << chip;
  EXPECT_FALSE(find("market-brief-your-coin-other:DOT/USDT"));
  EXPECT_EQ(watched_["BTC/USDT"], 1);

  // The tap passes on both the card's key and the coin the panel shows at that moment.
  click("market-brief-your-coin-widget:price_oi");
  EXPECT_EQ(opened_, (std::vector<std::string>{"price_oi BTC/USDT"}));

  // A tap on a chip makes that coin the chosen one, so the summary, the alert count and the price
  // watch all have to change with it.
  click("market-brief-your-coin-other:<b>ETH</b>/USDT");
  support::pumpFor(60ms);
  EXPECT_EQ(panel_->chosenCoin(), "<b>ETH</b>/USDT");
  EXPECT_EQ(text("market-brief-your-coin-summary"), "2 of 6 bearish");
  EXPECT_EQ(text("market-brief-your-coin-alerts"), "1 price alert active");
  // The tapped coin is remembered as recent even though linking is off.
  ASSERT_FALSE(linked_.recentCoins().empty());
  EXPECT_EQ(watched_["BTC/USDT"], 0) << "the watch moved with the coin";
  EXPECT_EQ(watched_["<b>ETH</b>/USDT"], 1);
  EXPECT_FALSE(linked_.linkedCoin()) << "linking off: the linked coin stays";

  // Destroying the window destroys the panel and with it the watch handle, whose deleter writes to
  // watched_; that map must still be alive here.
  window_.reset();
  EXPECT_EQ(watched_["<b>ETH</b>/USDT"], 0) << "released when the panel goes";
}

TEST_F(BriefPanelsTest, AZoneAboveAndASwingBelowAndNoReadingsNoPanel) {
  // Two tested peaks above the close (a zone) and one deep low near the end (a swing low only).
  service_->route("GET", kCandles, [](const FakeService::Request&) {
    json data = json::array();
    for (int i = 0; i < 40; ++i) {
      // The highs creep up and the lows creep down by 0.01 a bar, so the plain bars form no peak
      // or low of their own; only the three bars changed below stand out.
      double high = 100 + 0.01 * i, low = 90 - 0.01 * i;
      if (i == 10) high = 112;
      // Only 0.2 away from the first peak at 112, near enough for the two to be joined into one
      // zone.
      if (i == 22) high = 112.2;
      if (i == 34) low = 80;
      // The close of 95 lies between the peaks and the low, so there is one level on each side of
      // it.
      data.push_back({{"high", high}, {"low", low}, {"close", 95}});
    }
    return FakeService::Response::json(200, json{{"symbol", "BTC/USDT"}, {"data", data}}.dump());
  });
  showPanel({reading("BTC/USDT", 1, 1)}, "15m");
  // The widget's name ends in "-swing" when the level is a single low and not a zone.
  ASSERT_TRUE(support::pumpUntil([&] { return find("market-brief-your-coin-support-swing"); }));
  EXPECT_EQ(labels("market-brief-your-coin-support-swing"),
            (std::vector<std::string>{"Swing L", "80.00"}));
  const auto resistance = labels("market-brief-your-coin-resistance");
  ASSERT_EQ(resistance.size(), 2u);
  EXPECT_EQ(resistance[0], "Nearest resistance R1");
  // The dash shows that a zone is written as a range from low to high, where the swing shows the
  // single number 80.00.
  EXPECT_NE(resistance[1].find("–"), std::string::npos) << resistance[1];
  // One Long against one Short is a tie, so neither side is named.
  EXPECT_EQ(text("market-brief-your-coin-summary"), "No clear side");
  EXPECT_EQ(text("market-brief-your-coin-alerts"), "No price alerts");
  // The chosen coin gets no chip among the other coins.
  EXPECT_FALSE(find("market-brief-your-coin-other:BTC/USDT"));
  support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                         support::screenshotPath("brief-your-coin.png"));

  panel_->update({{}, "15m", {}});
  EXPECT_FALSE(gtk_widget_get_visible(GTK_WIDGET(panel_->gobj()))) << "no readings: no panel";
  EXPECT_FALSE(panel_->chosenCoin());
  // The watch is released although the panel itself still exists, so no price is followed for a
  // hidden panel.
  EXPECT_EQ(watched_["BTC/USDT"], 0);
}

TEST_F(BriefPanelsTest, SeeAllAndShowFewerKeepTheirSideAcrossUpdates) {
  std::vector<CoinReading> readings;
  // Seven coins on one side and five on the other, to test both sides of the limit of five rows.
  for (int i = 0; i < 7; ++i) readings.push_back(reading("C" + std::to_string(i) + "/USDT", 3, 0));
  for (int i = 0; i < 5; ++i) readings.push_back(reading("E" + std::to_string(i) + "/USDT", 0, 2));
  window_ = std::make_unique<Gtk::Window>();
  window_->set_default_size(900, 900);
  auto* card = Gtk::make_managed<confirmation::ui::WhereToLookNextCard>(
      texts::Language::English, [this](const std::string& key, const std::string& symbol) {
        opened_.push_back(key + " " + symbol);
      });
  window_->add(*card);
  // The second value marks the data as stale and the last one is the top limit. Ten is above both
  // sides, so here only the five-row cut applies.
  card->update({readings, true, "4h", 10});
  window_->show_all();
  support::pumpFor(60ms);

  EXPECT_TRUE(find("market-brief-stale"));
  // C4 is the fifth coin and the last one shown; C5 is the sixth and stays hidden until See all is
  // pressed.
  EXPECT_TRUE(find("market-brief-coin-bullish-C4/USDT"));
  EXPECT_FALSE(find("market-brief-coin-bullish-C5/USDT"));
  // Exactly five: all shown, no button.
  EXPECT_TRUE(find("market-brief-coin-bearish-E4/USDT"));
  EXPECT_FALSE(find("market-brief-see-all-bearish"));
  // The heading counts the whole side, 7, and not the five rows on view.
  EXPECT_EQ(labels("market-brief-side-bullish").front(), "▲ Top Bullish (7)");
  ASSERT_TRUE(find("market-brief-see-all-bullish"));
  EXPECT_EQ(gtk_button_get_label(GTK_BUTTON(find("market-brief-see-all-bullish"))),
            std::string("See all 7"));
  click("market-brief-see-all-bullish");
  support::pumpFor(60ms);
  EXPECT_TRUE(find("market-brief-coin-bullish-C6/USDT"));
  // Same readings, no longer stale. The opened side must be remembered by the card itself, because
  // an update brings no such state with it.
  card->update({readings, false, "4h", 10});
  support::pumpFor(60ms);
  EXPECT_TRUE(find("market-brief-coin-bullish-C6/USDT")) << "a new answer keeps the side whole";
  EXPECT_FALSE(find("market-brief-stale"));
  EXPECT_EQ(gtk_button_get_label(GTK_BUTTON(find("market-brief-see-all-bullish"))),
            std::string("Show fewer"));
  // The same button now closes the side again, and its name does not change with its label.
  click("market-brief-see-all-bullish");
  support::pumpFor(60ms);
  EXPECT_FALSE(find("market-brief-coin-bullish-C6/USDT"));

  // A tap on the coin opens the market_confirmation card, while a tap on one of the small buttons
  // in its bar opens that button's own card.
  click("market-brief-coin-bearish-E0/USDT");
  click("market-brief-coin-bar:E0/USDT-widget:market_pulse");
  EXPECT_EQ(opened_,
            (std::vector<std::string>{"market_confirmation E0/USDT", "market_pulse E0/USDT"}));

  // A top limit of 3: three counted, no button.
  card->update({readings, false, "4h", 3});
  support::pumpFor(60ms);
  EXPECT_EQ(labels("market-brief-side-bullish").front(), "▲ Top Bullish (3)");
  EXPECT_FALSE(find("market-brief-see-all-bullish"));
  EXPECT_FALSE(find("market-brief-coin-bullish-C3/USDT"));
}

TEST_F(BriefPanelsTest, TheSidesStackBelow640Px) {
  std::vector<CoinReading> readings = {reading("A/USDT", 2, 0), reading("B/USDT", 0, 2)};
  // The two widths on either side of the limit: 639 must stack, 640 must not.
  for (const int width : {639, 640}) {
    window_ = std::make_unique<Gtk::Window>();
    auto* card =
        Gtk::make_managed<confirmation::ui::WhereToLookNextCard>(texts::Language::English, nullptr);
    // Sets the width on the card and not on the window, as the layout is checked against the
    // card's own width; -1 leaves the height to its content.
    card->set_size_request(width, -1);
    window_->add(*card);
    card->update({readings, false, "1h", 10});
    window_->show_all();
    support::pumpFor(120ms);
    support::saveWidgetPng(
        GTK_WIDGET(window_->gobj()),
        support::screenshotPath("brief-look-next-" + std::to_string(width) + ".png"));
    // If the card got any other width, the checks below could test the wrong layout, so the test
    // stops here and prints the widths involved.
    ASSERT_EQ(gtk_widget_get_allocated_width(GTK_WIDGET(card->gobj())), width)
        << window_->get_allocated_width() << " " << card->get_border_width() << " "
        << gtk_widget_get_allocated_width(find("market-brief-side-bullish"));
    int x = 0, y = 0;
    // Gives the top left corner of the bearish side measured from that of the bullish side.
    // Stacked means x is 0 and y is positive; side by side means x is positive and y is 0.
    ASSERT_TRUE(gtk_widget_translate_coordinates(find("market-brief-side-bearish"),
                                                 find("market-brief-side-bullish"), 0, 0, &x, &y));
    if (width < 640) {
      EXPECT_EQ(x, 0) << width;
      EXPECT_GT(y, 0) << width;
    } else {
      EXPECT_GT(x, 0) << width;
      EXPECT_EQ(y, 0) << width;
    }
  }
}

}  // namespace
