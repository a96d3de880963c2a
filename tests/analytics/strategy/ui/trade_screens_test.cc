// The trade screens in a real window against the loopback service and exchange: what the new
// trade form fills in, drops and sends, the edit and close sheet, and the listing's counted
// loads.

#include <gtest/gtest.h>

#include "analytics/strategy/ui/new_trade_screen.h"
#include "analytics/strategy/ui/trade_edit_sheet.h"
#include "analytics/strategy/ui/trade_views.h"
#include "support/fakes/fake_exchange.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"

namespace {

using support::FakeService;
using namespace std::chrono_literals;

// Shared by the listing and last-trade GET, the placing POST and, with "/<id>" added, the PUT of
// an edit or close.
constexpr const char* kTrades = "/trading/strategy-trades";

class TradeScreensTest : public support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The exchange runs on the loopback too and has to be up before openNewTrade() asks it for
    // addresses.
    auto started = support::FakeExchange::start();
    ASSERT_TRUE(started) << started.error().message;
    exchange_ = std::move(*started);
    signInMemberInUtc();
    // Three coins that make two symbols: "eth" is completed to ETH/USDT, while "BTC/USDT" and
    // "btc" are the same pair.
    service_->route("GET", "/user-coins",
                    FakeService::Response::json(
                        200, R"([{"symbol":"eth"},{"symbol":"BTC/USDT"},{"symbol":"btc"}])"));
    trades("[]");
    // Prices differ by symbol and have different numbers of decimals, so a test can tell whose
    // answer reached the field and how it was rounded.
    exchange_->rest().route("GET", "/fapi/v2/ticker/price", [](const FakeService::Request& r) {
      // BTC answers late: a later choice's answer comes first.
      if (r.rawQuery == "symbol=BTCUSDT") {
        auto answer = FakeService::Response::json(200, R"({"price":"65432.129"})");
        // Long enough for a test to choose another symbol while this answer is still on its way.
        answer.delay = 300ms;
        return answer;
      }
      return FakeService::Response::json(200, R"({"price":"2500.5"})");
    });
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(700, 1000);
    overlay_ = std::make_unique<Gtk::Overlay>();
    window_->add(*overlay_);
    // The modal layer lies over the screen inside the same window, so sheets and pickers get
    // mapped and can be clicked.
    overlay_->add_overlay(*modals_);
    window_->show_all();
  }

  // Goes from the inside out: the screen, the window's hold on the overlay, then the overlay, all
  // before the base TearDown.
  void TearDown() override {
    shown_.reset();
    if (window_) window_->remove();
    overlay_.reset();
    ScreenTest::TearDown();
  }

  // Takes the text of a JSON array, not a single trade: "[]" is served as {"trades":[]}. A test
  // calls it before opening the form to change what the last trade was.
  void trades(const std::string& list) {
    service_->route("GET", kTrades, FakeService::Response::json(200, R"({"trades":)" + list + "}"));
  }

  // The scrolled window takes over the screen, and shown_ owns the scrolled window. Call it once a
  // test: the overlay has room for one main child.
  void show(std::unique_ptr<Gtk::Widget> screen) {
    auto scroll = std::make_unique<Gtk::ScrolledWindow>();
    scroll->add(*Gtk::manage(screen.release()));
    overlay_->add(*scroll);
    scroll->show_all();
    shown_ = std::move(scroll);
  }

  // All three exchange hosts are pointed at the fake one, and each placed trade is recorded in
  // created_. It returns once the coins have filled the symbol list, which choose() depends on.
  void openNewTrade() {
    show(strategy::ui::makeNewSimulatedTradeScreen(
        {*scope_,
         market_data::MarketDataContext::make(
             clock_, {exchange_->urlFor("fapi.binance.com"), exchange_->urlFor("www.okx.com"),
                      exchange_->urlFor("api.bybit.com")}),
         [this](const strategy::StrategyTrade& trade) { created_.push_back(trade); }}));
    ASSERT_TRUE(support::pumpUntil([&] { return symbols() != nullptr; }, 5s));
  }

  // The combo's name changes with the chosen symbol, so each possible name is tried. It counts as
  // found only when its list holds both symbols; before that the result is null, and
  // openNewTrade() waits on exactly this.
  Gtk::ComboBoxText* symbols() const {
    for (const char* name :
         {"trading_symbol_none", "trading_symbol_BTC/USDT", "trading_symbol_ETH/USDT"}) {
      auto* combo = Glib::wrap(GTK_COMBO_BOX_TEXT(find(name)));
      if (find(name) && combo->get_model() && combo->get_model()->children().size() == 2)
        return combo;
    }
    return nullptr;
  }
  // Index 0 is BTC/USDT and 1 is ETH/USDT. The combo is dereferenced unchecked, so openNewTrade()
  // has to come first.
  void choose(int index) { symbols()->set_active(index); }
  Gtk::Entry& entry(const std::string& name) const { return *Glib::wrap(GTK_ENTRY(find(name))); }
  std::string text(const std::string& name) const {
    return find(name) ? std::string(entry(name).get_text()) : "<none>";
  }
  bool active(const std::string& name) const {
    return find(name) && gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(find(name)));
  }
  // Keeps the order of arrival, so back() is the newest matching request and at(0) the first.
  std::vector<FakeService::Request> sent(const std::string& method, const std::string& path) const {
    std::vector<FakeService::Request> out;
    for (auto& request : service_->requests())
      if (request.method == method && request.path == path) out.push_back(request);
    return out;
  }

  std::unique_ptr<support::FakeExchange> exchange_;
  std::unique_ptr<Gtk::Overlay> overlay_;
  std::unique_ptr<Gtk::Widget> shown_;
  std::vector<strategy::StrategyTrade> created_;
};

TEST_F(TradeScreensTest, SymbolsComeFromTheCoinsAndAChosenOneFillsInItsLastTrade) {
  // Set before the form opens; choosing BTC/USDT then takes leverage and margin mode from this
  // trade.
  trades(R"([{"symbol":"BTC/USDT","leverage":25,"margin_mode":"ISOLATED"}])");
  openNewTrade();
  // eth, BTC/USDT and btc: two symbols, in order.
  EXPECT_EQ(symbols()->get_model()->children().size(), 2u);
  choose(0);
  ASSERT_TRUE(support::pumpUntil([&] { return text("trading_leverage") == "25"; }, 5s));
  EXPECT_TRUE(active("trading_margin_mode-ISOLATED"));
  // 65432.129 is shown with two decimals, so the last digits round up to .13. The wait also covers
  // the 300 ms delay of this answer.
  ASSERT_TRUE(support::pumpUntil([&] { return text("trading_current_price") == "65432.13"; }, 5s));
  EXPECT_TRUE(find("trading_symbol_BTC/USDT"));
  const auto asked = sent("GET", kTrades);
  ASSERT_FALSE(asked.empty());
  // One trade of any status is enough to fill in the form, hence limit=1 with status all. The
  // slash of the pair is sent encoded.
  EXPECT_EQ(asked.back().rawQuery, "trade_status=all&limit=1&offset=0&symbol=BTC%2FUSDT");
}

TEST_F(TradeScreensTest, AnEarlierSymbolsPriceInFlightIsDropped) {
  openNewTrade();
  choose(0);  // BTC/USDT, answered late
  // Lets the BTC request leave before the choice changes; without it there might be nothing in
  // flight to drop.
  support::pumpFor(50ms);
  choose(1);  // ETH/USDT
  // BTC's answer is due about 300 ms after the first choice, 50 ms of which have passed. Waiting
  // 600 ms lets it arrive, so the price below shows that it was dropped and not merely late.
  support::pumpFor(600ms);
  EXPECT_EQ(text("trading_current_price"), "2500.5");
  EXPECT_TRUE(find("trading_symbol_ETH/USDT"));
}

TEST_F(TradeScreensTest, ADirectionChangeRechecksTheStopAndAPlacementResetsTheForm) {
  service_->route("POST", kTrades,
                  FakeService::Response::json(
                      200, R"({"id":31,"symbol":"ETH/USDT","liquidation_price":"2400"})"));
  openNewTrade();
  choose(1);
  entry("trading_entry_price").set_text("2500");
  // For a LONG at 2500 a stop of 2450 lies on the right side, below the entry, so there is no
  // message yet.
  entry("trading_sl").set_text("2450");
  entry("trading_tp").set_text("2600");
  EXPECT_FALSE(showing("trading_sl-message"));
  // The same 2450 is now on the wrong side of 2500. No field is edited, so the message can come
  // only from the direction change, and it is there without pumping the loop.
  click("trading_direction-SHORT");
  ASSERT_TRUE(showing("trading_sl-message"));
  EXPECT_EQ(labelText("trading_sl-message"),
            "Stop loss must be above the entry price for a SHORT trade");
  click("trading_direction-LONG");
  EXPECT_FALSE(showing("trading_sl-message"));
  // A leverage shortcut writes into the same field a member types in, and the request below takes
  // its number from there.
  click("trading_leverage_75");
  EXPECT_EQ(text("trading_leverage"), "75");
  click("trading_place_trade");
  ASSERT_TRUE(support::pumpUntil([&] { return created_.size() == 1; }, 5s));
  const auto body = nlohmann::json::parse(sent("POST", kTrades).at(0).body);
  EXPECT_EQ(body["symbol"], "ETH/USDT");
  EXPECT_EQ(body["leverage"], 75);
  // Prices go out as the text that was typed, while leverage goes out as a number.
  EXPECT_EQ(body["sl"], "2450");
  // The second target was left blank, and a blank one is left out of the body instead of being
  // sent empty.
  EXPECT_FALSE(body.contains("tp2"));
  // After a placement the form is back at its defaults: leverage 1, no entry price, no symbol and
  // CROSS margin.
  EXPECT_EQ(text("trading_leverage"), "1");
  EXPECT_EQ(text("trading_entry_price"), "");
  EXPECT_TRUE(find("trading_symbol_none"));
  EXPECT_TRUE(active("trading_margin_mode-CROSS"));
}

TEST_F(TradeScreensTest, AClosedTradeIsOnlyShownAsClosed) {
  std::optional<bool> done;
  strategy::ui::showTradeEditSheet(*scope_,
                                   {{"id", 4}, {"symbol", "BTC/USDT"}, {"status", "closed"}}, false,
                                   [&](bool saved) { done = saved; });
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("trade-edit-closed"); }, 5s));
  // The sheet has neither button in this state, so a closed trade cannot be saved or closed again
  // from it.
  EXPECT_FALSE(find("trade-edit-save"));
  EXPECT_FALSE(find("trade-edit-close"));
  // Dismissing the sheet still calls back, with false, so a caller is told on this path too that
  // nothing was saved.
  modals_->close();
  ASSERT_TRUE(support::pumpUntil([&] { return done.has_value(); }));
  EXPECT_FALSE(*done);
}

TEST_F(TradeScreensTest, ACloseNeedsAnExitPriceAndSendsItWithoutItsCommas) {
  service_->route("PUT", std::string(kTrades) + "/7", FakeService::Response::json(200, "{}"));
  std::optional<bool> done;
  strategy::ui::showTradeEditSheet(*scope_,
                                   {{"id", 7},
                                    {"symbol", "BTC/USDT"},
                                    {"status", "open"},
                                    {"direction", "LONG"},
                                    {"entry_price", "1000"},
                                    {"sl", 950},
                                    {"tp", "1100.50000"},
                                    {"confidence_score", "64.6"}},
                                   true, [&](bool saved) { done = saved; });
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("trade-edit-exit-price"); }, 5s));
  // Trailing zeros go when the sheet is filled: "1100.50000" becomes "1100.5", and that is also
  // what the PUT carries.
  EXPECT_EQ(text("trade-edit-tp"), "1100.5");
  click("trade-edit-close");
  // A request sent by mistake would need a moment to arrive, so the loop runs for 100 ms before
  // the check that there was none.
  support::pumpFor(100ms);
  EXPECT_TRUE(sent("PUT", std::string(kTrades) + "/7").empty());
  entry("trade-edit-exit-price").set_text("1,234.5");
  click("trade-edit-close");
  ASSERT_TRUE(support::pumpUntil([&] { return done.has_value(); }, 5s));
  EXPECT_TRUE(*done);
  const auto body = nlohmann::json::parse(sent("PUT", std::string(kTrades) + "/7").at(0).body);
  // "1,234.5" as typed loses its comma but stays text, so no digits are lost to a conversion.
  EXPECT_EQ(body["exit_price"], "1234.5");
  EXPECT_EQ(body["status"], "closed");
  // The trade held the text "64.6"; it goes back as a whole number, rounded up to 65.
  EXPECT_EQ(body["confidence_score"], 65);
  EXPECT_EQ(body["tp"], "1100.5");
}

TEST_F(TradeScreensTest, OnlyTheNewestListingAnswerShows) {
  // The row id tells which load is on screen: 2 for closed, 1 for any other status, the first load
  // included. Only "open" is slow, by 400 ms.
  service_->route("GET", kTrades, [](const FakeService::Request& r) {
    const auto status = r.query.count("trade_status") ? r.query.at("trade_status") : "";
    auto answer = FakeService::Response::json(
        200, R"({"trades":[{"id":)" + std::string(status == "closed" ? "2" : "1") +
                 R"(,"symbol":"BTC/USDT","direction":"LONG","status":")" +
                 (status == "closed" ? "closed" : "open") + R"(","pnl":0}]})");
    if (status == "open") answer.delay = 400ms;
    return answer;
  });
  show(strategy::ui::makeTradeListingScreen(*scope_));
  ASSERT_TRUE(support::pumpUntil([&] { return find("trade-row:1"); }, 5s));
  auto* filter = Glib::wrap(GTK_COMBO_BOX(find("trade-listing-status")));
  filter->set_active_id("open");
  // Gives the "open" request time to leave, so that two loads overlap.
  support::pumpFor(30ms);
  filter->set_active_id("closed");
  // "closed" answers at once and "open" some 370 ms later. At 700 ms both are in, and row 1 on
  // screen would mean that the older load had overwritten the newer one.
  support::pumpFor(700ms);
  EXPECT_TRUE(find("trade-row:2"));
  EXPECT_FALSE(find("trade-row:1"));
  // A profit of zero is a value, shown with two decimals and not as a dash.
  EXPECT_EQ(labelText("trade-row-pnl:2"), "0.00");
}

}  // namespace
namespace {

TEST_F(TradeScreensTest, TheEntryTimeIsADayFromTodayThenATime) {
  // The form itself is shown as a dialog here, so it counts as one open modal, with the two
  // pickers stacked over it. No price is needed, so the market data gets no exchange addresses.
  modals_->present(common::ui::ModalKind::Dialog,
                   strategy::ui::makeNewSimulatedTradeScreen(
                       {*scope_, market_data::MarketDataContext::make(clock_, {}), {}}));
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("trading_entry_time"); }, 5s));
  const auto before = std::string(gtk_button_get_label(GTK_BUTTON(find("trading_entry_time"))));
  click("trading_entry_time");
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("date-picker-ok"); }, 5s));
  // A day before today is not taken: the calendar stays on today.
  auto* calendar = Glib::wrap(GTK_CALENDAR(find("date-picker-calendar")));
  guint year = 0, month = 0, day = 0;
  calendar->get_date(year, month, day);
  // Tries the same month a year back. The date is then read again, because the calendar has to
  // undo the choice for heldYear to equal year.
  calendar->select_month(month, year - 1);
  guint heldYear = 0;
  calendar->get_date(heldYear, month, day);
  EXPECT_EQ(heldYear, year);
  click("date-picker-ok");
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("time-picker-ok"); }, 5s));
  gtk_spin_button_set_value(GTK_SPIN_BUTTON(find("time-picker-hour")), 9);
  gtk_spin_button_set_value(GTK_SPIN_BUTTON(find("time-picker-minute")), 5);
  click("time-picker-ok");
  // Back to one open modal: both pickers have closed and the form is still there.
  ASSERT_TRUE(support::pumpUntil([&] { return modals_->openCount() == 1; }, 5s));
  const auto after = std::string(gtk_button_get_label(GTK_BUTTON(find("trading_entry_time"))));
  // The first 10 characters are the day and the 11th is the space after it, so this compares the
  // day alone.
  EXPECT_EQ(after.substr(0, 11), before.substr(0, 11));
  // Hour 9 and minute 5 are padded to two digits, and the seconds are set to zero.
  EXPECT_EQ(after.substr(10), " 09:05:00");
}

}  // namespace
