// Adding coins: the catalogue picker's limits, adds sent in order that stop at the first
// failure, and typed coins checked by the service or, where it has no check, by the exchange.

#include <gtest/gtest.h>

#include "common/texts/error_localizer.h"
#include "dashboard/my_coins/coin_catalog_picker.h"
#include "dashboard/my_coins/custom_coin_dialog.h"
#include "dashboard/my_coins/my_coins_fixture.h"
#include "dashboard/my_coins/my_coins_requests.h"

namespace my_coins_test {
namespace {

using dashboard::my_coins::CoinCatalogPicker;
using dashboard::my_coins::CustomCoinDialog;
using dashboard::my_coins::TickState;

std::vector<std::string> tenCoins() {
  return {"SOL", "ADA", "BTC", "DOGE", "ETH", "XRP", "BNB", "LTC", "DOT", "AVAX"};
}

TEST(CoinCatalogPickerLimits, NoRoomLeft) {
  // The last two arguments are the limit and the number of coins the member already has: 5 of 5
  // leaves no room, so neither a tick nor select-all may add a coin.
  CoinCatalogPicker picker(tenCoins(), std::nullopt, 5, 5);
  EXPECT_TRUE(picker.limitNoticeShown());
  EXPECT_FALSE(picker.selectAllEnabled());
  for (const auto& symbol : picker.catalogue()) EXPECT_FALSE(picker.rowEnabled(symbol)) << symbol;
  picker.tick("BTC", true);
  EXPECT_TRUE(picker.selected().empty());
  picker.tapSelectAll();
  EXPECT_TRUE(picker.selected().empty());
  // An empty catalogue shows no notice; neither does more than the limit.
  EXPECT_FALSE(CoinCatalogPicker({}, std::nullopt, 5, 5).limitNoticeShown());
  // The room left stays between 0 and the limit: 5 - 9 counts as 0, and a count of -3 is taken as
  // none, which gives 5 and not 8.
  EXPECT_EQ(CoinCatalogPicker(tenCoins(), std::nullopt, 5, 9).remaining(), 0);
  EXPECT_EQ(CoinCatalogPicker(tenCoins(), std::nullopt, 5, -3).remaining(), 5);
}

// Limit 5 with 3 coins held leaves room for 2, and the sorted catalogue starts with ADA and AVAX.
// Two of ten ticked makes the box mixed.
TEST(CoinCatalogPickerLimits, SelectAllTicksTheFirstCoinsUpToTheRoomLeft) {
  CoinCatalogPicker picker(tenCoins(), std::nullopt, 5, 3);
  picker.tapSelectAll();
  EXPECT_EQ(picker.selected(), (std::vector<std::string>{"ADA", "AVAX"}));
  EXPECT_TRUE(picker.limitNoticeShown());
  EXPECT_EQ(picker.left(), 0);
  EXPECT_EQ(picker.selectAllState(), TickState::Mixed);
  int disabled = 0;
  for (const auto& symbol : picker.catalogue()) disabled += picker.rowEnabled(symbol) ? 0 : 1;
  // The eight are the unticked rows. The two ticked ones stay enabled, or a full selection could
  // not be changed row by row.
  EXPECT_EQ(disabled, 8);
  picker.tick("AVAX", false);
  EXPECT_FALSE(picker.limitNoticeShown());
  for (const auto& symbol : picker.catalogue()) EXPECT_TRUE(picker.rowEnabled(symbol)) << symbol;
  // A tap on the mixed box clears the selection.
  picker.tapSelectAll();
  EXPECT_TRUE(picker.selected().empty());
  EXPECT_EQ(picker.selectAllState(), TickState::Empty);
}

// Three coins fit in a room of five, so all are ticked and the box is full, not mixed. A second
// tap then leaves the selection as it is, unlike the tap on a mixed box, which clears it.
TEST(CoinCatalogPickerLimits, ASmallCatalogueTicksWholeAndStaysTicked) {
  CoinCatalogPicker picker({"ETH", "BTC", "SOL"}, std::nullopt, 5, 0);
  picker.tapSelectAll();
  EXPECT_EQ(picker.selected().size(), 3u);
  EXPECT_FALSE(picker.limitNoticeShown());
  EXPECT_EQ(picker.selectAllState(), TickState::Ticked);
  picker.tapSelectAll();
  EXPECT_EQ(picker.selected().size(), 3u);
}

TEST(CoinCatalogPickerLimits, FilterDuplicatesAndOrder) {
  // The catalogue is sorted and its second ETH dropped. The filter is trimmed, ignores case and
  // matches anywhere in the name, so " btc " finds WBTC too.
  CoinCatalogPicker picker({"ETH", "WBTC", "BTC", "ETH", "BTCDOM", "SOL"}, std::nullopt, 5, 3);
  EXPECT_EQ(picker.catalogue(), (std::vector<std::string>{"BTC", "BTCDOM", "ETH", "SOL", "WBTC"}));
  picker.setFilter(" btc ");
  EXPECT_EQ(picker.visible(), (std::vector<std::string>{"BTC", "BTCDOM", "WBTC"}));
  picker.setFilter("ZZZ");
  EXPECT_TRUE(picker.visible().empty());
  picker.tapSelectAll();  // still works on the whole catalogue
  EXPECT_EQ(picker.selected(), (std::vector<std::string>{"BTC", "BTCDOM"}));
  // Ticked past the room: nothing added, the notice shows.
  CoinCatalogPicker two({"A", "B", "C"}, std::nullopt, 2, 1);
  two.tick("C", true);
  two.tick("A", true);
  EXPECT_EQ(two.selected(), std::vector<std::string>{"C"});
  EXPECT_TRUE(two.limitNoticeShown());
  EXPECT_EQ(two.symbolsToAdd(), std::vector<std::string>{"C"});
}

TEST_F(MyCoinsTest, ThePickerOpensOnTheCatalogueOrSaysWhy) {
  service_->route("GET", "/user-coins/listing",
                  listing(json::array({coinRow(1, "BTC")}), 3, {{"private_watchlist", true}}));
  // Of the five entries the number becomes the text 7, the empty one goes and the repeated ETH
  // counts once; sorting puts the digit first.
  service_->route("GET", "/user-coins/catalog-search",
                  FakeService::Response::json(200, R"({"data":["ETH","ETH",7,"","BTC"]})"));
  auto state = makeState();
  load(*state);
  state->openAddCoin();
  ASSERT_TRUE(support::pumpUntil([&] { return picker_.has_value(); }));
  EXPECT_EQ(picker_->catalogue(), (std::vector<std::string>{"7", "BTC", "ETH"}));
  EXPECT_EQ(picker_->remaining(), 2);
  EXPECT_EQ(requestsTo("/user-coins/catalog-search")[0].query,
            (std::map<std::string, std::string>{{"limit", "1000"}, {"search", ""}}));
  // The picker opens for each of these answers with nothing to tick. A bare list or an object
  // without data is read as an empty catalogue; data of the wrong type or a refusal also sets the
  // load error.
  const struct {
    const char* name;
    FakeService::Response answer;
    bool failed;
  } cases[] = {
      {"a list", FakeService::Response::json(200, R"(["BTC"])"), false},
      {"no data", FakeService::Response::json(200, R"({"items":["BTC"]})"), false},
      {"data not a list", FakeService::Response::json(200, R"({"data":"BTC"})"), true},
      {"refused", FakeService::Response::apiError(403, "coin_request_required"), true},
  };
  for (const auto& c : cases) {
    service_->route("GET", "/user-coins/catalog-search", c.answer);
    // Emptied first, or the wait below would end at once on the picker of the previous case.
    picker_.reset();
    state->openAddCoin();
    ASSERT_TRUE(support::pumpUntil([&] { return picker_.has_value(); })) << c.name;
    EXPECT_TRUE(picker_->catalogue().empty()) << c.name;
    EXPECT_EQ(picker_->loadError().has_value(), c.failed) << c.name;
  }
  EXPECT_EQ(customDialogs_, 0);
}

TEST_F(MyCoinsTest, CustomCoinsOpenTheTypedDialog) {
  service_->route("GET", "/user-coins/listing",
                  listing(json::array(), 0, {{"allow_custom_coin", true}}));
  auto state = makeState();
  load(*state);
  state->openAddCoin();
  EXPECT_EQ(customDialogs_, 1);
  EXPECT_FALSE(picker_);
}

TEST_F(MyCoinsTest, AddsAreSentSortedAndStopAtTheFirstFailure) {
  // Stands in for the service's stored coins: a POST appends to it and each listing is built from
  // it, so a reload shows just what was accepted.
  std::vector<std::string> list;
  service_->route("GET", "/user-coins/listing", [&list](const FakeService::Request&) {
    json rows = json::array();
    for (size_t i = 0; i < list.size(); ++i) rows.push_back(coinRow(int(i) + 1, list[i]));
    return listing(rows, int(list.size()));
  });
  service_->route("POST", "/user-coins", [&list](const FakeService::Request& r) {
    const auto symbol = json::parse(r.body).at("symbol").get<std::string>();
    // Sorted, the three go out as ADA, BTC, SOL. ADA is stored, BTC is refused, and that ends the
    // run before SOL. Sent in the given order, SOL would have been stored first.
    if (symbol == "BTC") return FakeService::Response::apiError(400, "coin_limit_reached");
    list.push_back(symbol);
    return FakeService::Response::json(
        200, json{{"symbol", symbol}, {"history_filling", symbol == "ADA"}}.dump());
  });
  auto state = makeState();
  load(*state);
  bool closed = false;
  state->addCatalogCoins({"SOL", "ADA", "BTC"}, [&] { closed = true; });
  ASSERT_TRUE(support::pumpUntil([&] { return closed && !messages_.empty(); }));
  const auto posts = requestsTo("/user-coins");
  ASSERT_EQ(posts.size(), 2u) << "SOL is never sent";
  EXPECT_EQ(json::parse(posts[0].body), (json{{"symbol", "ADA"}}));
  EXPECT_EQ(json::parse(posts[1].body), (json{{"symbol", "BTC"}}));
  EXPECT_TRUE(posts[0].header("Content-Type").value_or("").starts_with("application/json"));
  waitIdle(*state);
  ASSERT_EQ(state->view().value().coins.size(), 1u);
  EXPECT_EQ(state->view().value().coins[0].symbol, "ADA");
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_TRUE(messages_[0].starts_with("Coin limit reached."))
      << messages_[0] << "the error alone, no added notice";

  // All added: one notice per filling coin, and the list from page 1.
  messages_.clear();
  closed = false;
  state->addCatalogCoins({"SOL", "ETH"}, [&] { closed = true; });
  ASSERT_TRUE(support::pumpUntil([&] { return closed; }));
  EXPECT_TRUE(messages_.empty());
  // This answer carries no symbol, and the notice then begins with a bare slash: the name comes
  // from the answer, not from the symbol sent.
  service_->route("POST", "/user-coins",
                  FakeService::Response::json(200, R"({"history_filling":true})"));
  state->addCatalogCoins({"XRP"}, [] {});
  ASSERT_TRUE(support::pumpUntil([&] { return !messages_.empty(); }));
  EXPECT_TRUE(messages_[0].starts_with("/USDT added. Its recent history is being filled"))
      << messages_[0];
}

// Starts with a loaded state that allows custom coins and a service that accepts each added coin
// by sending its body back. Tests add the validation route they need, and the exchange's where it
// is asked.
class CustomCoinTest : public MyCoinsTest {
 protected:
  void SetUp() override {
    MyCoinsTest::SetUp();
    if (HasFatalFailure()) return;
    service_->route("GET", "/user-coins/listing",
                    listing(json::array(), 0, {{"allow_custom_coin", true}}));
    service_->route("POST", "/user-coins", [](const FakeService::Request& r) {
      return FakeService::Response::json(200, r.body);
    });
    state_ = makeState();
    load(*state_);
  }

  // Saves `typed` and waits for the save to end; whether the dialog was closed.
  bool save(const std::string& typed) {
    bool closedDialog = false;
    CustomCoinDialog dialog(*state_, [&] { closedDialog = true; });
    dialog.textChanged(typed);
    dialog.save();
    // save() marks the view as saving before it returns, so the wait below cannot end before the
    // work has begun.
    EXPECT_TRUE(dialog.view().value().saving);
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(support::pumpUntil([&] { return !dialog.view().value().saving; }));
    return closedDialog;
  }
  // The symbols posted since the test began, in the order sent. The method is checked because a
  // request of another kind to the same path would have no symbol to read.
  std::vector<std::string> added() const {
    std::vector<std::string> symbols;
    for (const auto& r : requestsTo("/user-coins"))
      if (r.method == "POST") symbols.push_back(json::parse(r.body).at("symbol"));
    return symbols;
  }
  // Answers the one market with a price line whose symbol may name a different market, and refuses
  // the rest with a 400.
  void exchangeKnows(const std::string& market, const std::string& answered) {
    exchange_->rest().route("GET", "/fapi/v2/ticker/price",
                            [market, answered](const FakeService::Request& r) {
                              if (r.query.at("symbol") != market)
                                return FakeService::Response::json(400, R"({"code":-1121})");
                              return FakeService::Response::json(
                                  200, json{{"symbol", answered}, {"price", "1"}}.dump());
                            });
  }

  std::unique_ptr<MyCoinsState> state_;
};

TEST_F(CustomCoinTest, TheServicesCheckDecides) {
  // The detail of the answer is shown for the 503 and the 401 but not for the 400, which gets the
  // fixed text. The unable_to_verify code has a text of its own, and valid must be the JSON value
  // true: the string "true" counts as invalid.
  const struct {
    const char* name;
    FakeService::Response answer;
    const char* typed;
    std::vector<std::string> added;
    const char* message;  // none: no message
  } cases[] = {
      {"valid with its own symbol",
       FakeService::Response::json(200, R"({"valid":true,"symbol":"ETH"})"),
       "eth/usdt",
       {"ETH"},
       nullptr},
      {"400 with a detail shows the fixed text",
       FakeService::Response::json(400, R"({"valid":false,"detail":"nope"})"),
       "zzz",
       {},
       "This coin is either new or not listed in the Binance Exchange"},
      {"unable to verify",
       FakeService::Response::json(
           200, R"({"valid":false,"detail":"unable_to_verify_binance_futures"})"),
       "zzz",
       {},
       "Unable to verify coin with Binance Futures"},
      {"invalid without a detail",
       FakeService::Response::json(200, R"({"valid":"true"})"),
       "zzz",
       {},
       "This coin is either new or not listed in the Binance Exchange"},
      {"a 5xx with a detail",
       FakeService::Response::json(503, R"({"detail":"Checker busy"})"),
       "zzz",
       {},
       "Checker busy"},
      {"401 with a detail",
       FakeService::Response::json(401, R"({"detail":"Try later"})"),
       "zzz",
       {},
       "Try later"},
      {"not JSON",
       FakeService::Response{
           .status = 200, .headers = {{"Content-Type", "text/html"}}, .body = "<p>"},
       "zzz",
       {},
       "Request failed with status 200"},
  };
  int unauthorised = 0;
  core::failureHooks().onUnauthorized = [&] { ++unauthorised; };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    service_->route("GET", "/user-coin-validate", c.answer);
    // added() covers the whole test, so the coins of earlier cases are cut from the front before
    // comparing.
    const auto before = added();
    messages_.clear();
    const bool closed = save(c.typed);
    auto now = added();
    now.erase(now.begin(), now.begin() + long(before.size()));
    EXPECT_EQ(now, c.added);
    EXPECT_EQ(closed, c.added.size() == 1);
    if (c.message) {
      ASSERT_EQ(messages_.size(), 1u);
      EXPECT_EQ(messages_[0], c.message);
    } else {
      EXPECT_TRUE(messages_.empty());
    }
  }
  // The check gets the typed text in capitals but still with its slash; cutting it down to ETH is
  // left to the service, whose symbol is the one added.
  EXPECT_EQ(requestsTo("/user-coin-validate")[0].rawQuery, "symbol=ETH%2FUSDT");
  EXPECT_EQ(unauthorised, 0) << "a 401 of the check keeps the member signed in";
  EXPECT_TRUE(session_.hasToken());
  // In none of these cases, not even the 503 or the unreadable answer, does the dialog turn to the
  // exchange.
  EXPECT_TRUE(exchange_->rest().requests().empty());
}

TEST_F(CustomCoinTest, AServiceWithoutACheckHandsOverToTheExchange) {
  const FakeService::Response notFound[] = {
      FakeService::Response::json(404, R"({"detail":"Not Found"})"),
      FakeService::Response{
          .status = 404, .headers = {{"Content-Type", "text/html"}}, .body = "<h1>404</h1>"},
  };
  for (const auto& answer : notFound) {
    service_->route("GET", "/user-coin-validate", answer);
    exchangeKnows("BTCUSDT", "BTCUSDT");
    const auto before = added().size();
    EXPECT_TRUE(save("btc/usdt"));
    ASSERT_EQ(added().size(), before + 1);
    EXPECT_EQ(added().back(), "BTC");
  }
  const auto asked = exchange_->rest().requests();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].rawQuery, "symbol=BTCUSDT");
  EXPECT_FALSE(asked[0].header("Authorization")) << "nothing of the service goes to an exchange";
  // The exchange answers another market: not listed.
  exchangeKnows("ETHUSDT", "ETHBTC");
  messages_.clear();
  EXPECT_FALSE(save("ETH"));
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], "This coin is either new or not listed in the Binance Exchange");
}

TEST_F(CustomCoinTest, OnlyCapitalsAndDigitsReachTheExchange) {
  // The 404 sends each text on to the exchange step, where it is turned down before a request is
  // made: no base before USDT, a blank or signs inside, a letter outside A to Z, and 21
  // characters.
  service_->route("GET", "/user-coin-validate", FakeService::Response::json(404, "{}"));
  for (const char* typed : {"USDT", "BT C", "BTC&x=1", "ÉTH", "ABCDEFGHIJKLMNOPQRSTU"}) {
    SCOPED_TRACE(typed);
    messages_.clear();
    EXPECT_FALSE(save(typed));
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0], "This coin is either new or not listed in the Binance Exchange");
  }
  EXPECT_TRUE(exchange_->rest().requests().empty());
  EXPECT_TRUE(added().empty());
  using dashboard::my_coins::futuresMarketOf;
  // Blanks around the text go, letters become capitals and the slash drops out. One USDT at the
  // end is taken as the quote, so USDTUSDT has the base USDT, while a lone slash leaves no base
  // and gives no market.
  EXPECT_EQ(futuresMarketOf(" 1000pepe/usdt ")->market, "1000PEPEUSDT");
  EXPECT_EQ(futuresMarketOf("USDTUSDT")->base, "USDT");
  EXPECT_FALSE(futuresMarketOf("/"));
}

TEST_F(CustomCoinTest, AnExchangeThatDoesNotAnswerInEightSeconds) {
  service_->route("GET", "/user-coin-validate", FakeService::Response::json(404, "{}"));
  exchange_->rest().route("GET", "/fapi/v2/ticker/price", FakeService::Response{.hang = true});
  CustomCoinDialog dialog(*state_, [] {});
  dialog.textChanged("SOL");
  dialog.save();
  // The request must be out before the clock moves, or the advance could pass before the eight
  // seconds have started to count.
  ASSERT_TRUE(support::pumpUntil([&] { return exchange_->rest().requestCount() == 1; }));
  clock_->advance(7s);
  support::pumpFor(50ms);
  EXPECT_TRUE(dialog.view().value().saving);
  clock_->advance(1s);
  ASSERT_TRUE(support::pumpUntil([&] { return !dialog.view().value().saving; }));
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], "The request timed out. Please try again.");
  EXPECT_TRUE(added().empty());
}

TEST_F(CustomCoinTest, WithoutCustomCoinsTheTypedSymbolIsAddedUnchecked) {
  service_->route("GET", "/user-coins/listing", listing(json::array(), 0));
  load(*state_);
  EXPECT_TRUE(save(" doge "));
  EXPECT_EQ(added(), std::vector<std::string>{"DOGE"});
  EXPECT_TRUE(requestsTo("/user-coin-validate").empty());
  // An empty field does nothing.
  CustomCoinDialog dialog(*state_, [] {});
  dialog.textChanged("   ");
  dialog.save();
  // Blank after trimming, so save() returns without starting anything; as saving is set within the
  // call, no pumping is needed to see it.
  EXPECT_FALSE(dialog.view().value().saving);
}

TEST_F(CustomCoinTest, ThreeQuickKeystrokesGiveOneSuggestionRequest) {
  service_->route("GET", "/user-coins/catalog-search",
                  FakeService::Response::json(200, R"({"data":["BTC","BTCDOM"]})"));
  CustomCoinDialog dialog(*state_, [] {});
  dialog.textChanged("b");
  clock_->advance(100ms);
  dialog.textChanged("bt");
  clock_->advance(100ms);
  dialog.textChanged("btc");
  EXPECT_EQ(dialog.view().value().entered, "BTC");
  EXPECT_EQ(dialog.suggestionRequests(), 3u);
  // Each keystroke starts the wait anew. The last came 200 ms after the first, so 299 ms later the
  // first is 499 ms old and still nothing is sent; the next millisecond completes the 300 ms since
  // btc.
  clock_->advance(299ms);
  support::pumpFor(50ms);
  EXPECT_TRUE(requestsTo("/user-coins/catalog-search").empty());
  clock_->advance(1ms);
  ASSERT_TRUE(support::pumpUntil([&] { return !dialog.view().value().suggestions.empty(); }));
  const auto asked = requestsTo("/user-coins/catalog-search");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].query,
            (std::map<std::string, std::string>{{"limit", "20"}, {"search", "BTC"}}));
  EXPECT_EQ(dialog.view().value().suggestions, (std::vector<std::string>{"BTC", "BTCDOM"}));
  dialog.choose("BTCDOM");
  EXPECT_EQ(dialog.view().value().entered, "BTCDOM");
  EXPECT_TRUE(dialog.view().value().suggestions.empty());
}

TEST_F(CustomCoinTest, ASaveOutlivesItsClosedDialog) {
  service_->route("GET", "/user-coin-validate",
                  FakeService::Response::json(200, R"({"valid":true,"symbol":"ADA"})"));
  {
    // The dialog leaves its scope while the check is under way. The state outlives it and the coin
    // is still posted, but the close callback must not run, as it may refer to things gone with
    // the dialog.
    CustomCoinDialog dialog(*state_, [] { FAIL() << "a closed dialog is never told"; });
    dialog.textChanged("ada");
    dialog.save();
  }
  ASSERT_TRUE(support::pumpUntil([&] { return added().size() == 1; }));
  EXPECT_EQ(added()[0], "ADA");
}

}  // namespace
}  // namespace my_coins_test
