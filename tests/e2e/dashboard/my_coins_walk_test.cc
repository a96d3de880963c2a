// My Coins as a member meets it from the settings hub: the list shows the member's coins, a
// tick by keyboard offers "Delete Selected", a row's delete asks first and then removes only
// that coin, "Add Coin" adds a ticked catalogue coin, and where the service allows typed coins a
// suggestion is taken and saved; Escape leads back to the hub. The page reads in every language.

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "e2e/hub_walk.h"

namespace e2e {
namespace {

// The member's list on the loopback service, shared with its threads.
struct CoinList {
  // Guards the fields the handlers share with the test's thread; the handlers that touch the list,
  // listHolds and the test's own write below each take it.
  std::mutex lock;
  // Two coins at the start, so the first page reads "Total: 2 / 5" and both tests count from
  // there.
  std::vector<std::pair<int, std::string>> coins{{1, "BTC"}, {2, "ETH"}};
  // The next free id after the two above. It only goes up: SOL gets 3 and XRP 4, and ETH's 2 is
  // not given out again after its delete.
  int nextId = 3;
  bool allowCustom = false;
  // BTC and ETH are held at first, so a search without text offers ADA, SOL and XRP; ETH joins
  // them once it is deleted.
  std::vector<std::string> catalogue{"ADA", "BTC", "ETH", "SOL", "XRP"};
};

// The handlers and the test look at one list: what the page adds or deletes shows in its next
// listing, and listHolds tells whether it reached the service.
class MyCoinsWalk : public HubWalk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    // A skip or a fatal failure in the base SetUp only returns from that function, so it is
    // checked here before any route is set.
    if (IsSkipped() || HasFatalFailure()) return;
    serveMemberProfile();
    // The handlers capture this shared pointer by value: each keeps the list alive by itself and
    // none needs the fixture's `this`.
    auto list = list_;
    service_->route("GET", "/user-coins/listing", [list](const FakeService::Request&) {
      std::lock_guard hold(list->lock);
      json rows = json::array();
      // Only SOL is marked as filling its history, so that note cannot come from the two starting
      // coins.
      for (const auto& [id, symbol] : list->coins)
        rows.push_back({{"id", id},
                        {"symbol", symbol},
                        {"asset_class", "CRYPTO"},
                        {"history_filling", symbol == "SOL"}});
      // The total counts the rows just built, while the limit of 5 and the removed LUNA stay the
      // same in each answer. LUNA is not among the rows and does not count.
      return FakeService::Response::json(
          200, json{{"data", rows},
                    {"total", rows.size()},
                    {"coin_limit", 5},
                    {"allow_custom_coin", list->allowCustom},
                    {"removed_coins", {{{"symbol", "LUNA"}, {"source", "BINANCE"}}}}}
                   .dump());
    });
    // Answers with the catalogue's symbols that hold the search text anywhere and are not in the
    // list yet. No search, or an empty one, matches all of them. Case counts: "XR" finds XRP, "xr"
    // finds nothing.
    service_->route("GET", "/user-coins/catalog-search", [list](const FakeService::Request& r) {
      std::lock_guard hold(list->lock);
      const auto search = r.query.count("search") ? r.query.at("search") : "";
      json data = json::array();
      for (const auto& symbol : list->catalogue) {
        const bool kept = std::any_of(list->coins.begin(), list->coins.end(),
                                      [&](const auto& c) { return c.second == symbol; });
        if (!kept && symbol.find(search) != std::string::npos) data.push_back(symbol);
      }
      return FakeService::Response::json(200, json{{"data", data}}.dump());
    });
    // Adds the symbol under the next id. Neither the limit nor a double entry is looked at here,
    // so a refusal cannot be walked with this route; the walk itself never holds more than three
    // coins.
    service_->route("POST", "/user-coins", [list](const FakeService::Request& r) {
      std::lock_guard hold(list->lock);
      const auto symbol = json::parse(r.body).value("symbol", "");
      list->coins.emplace_back(list->nextId++, symbol);
      return FakeService::Response::json(200, json{{"symbol", symbol}}.dump());
    });
    // Looks for each coin's "coin_ids=<id>" in the raw query, so a parameter given several times
    // can remove several coins in one request. The answer is the same when nothing matched, which
    // is why the test asks listHolds.
    service_->route("DELETE", "/user-coins", [list](const FakeService::Request& r) {
      std::lock_guard hold(list->lock);
      std::erase_if(list->coins, [&](const auto& c) {
        return r.rawQuery.find("coin_ids=" + std::to_string(c.first)) != std::string::npos;
      });
      return FakeService::Response::json(200, R"({"deleted":true})");
    });
    // Calls any symbol valid and sends it back. What was really asked is read from the service's
    // request log at the end of the first test.
    service_->route("GET", "/user-coin-validate", [](const FakeService::Request& r) {
      return FakeService::Response::json(
          200, json{{"valid", true}, {"symbol", r.query.at("symbol")}}.dump());
    });
  }

  // From the hub: Tab to the row, Enter, and the list standing.
  bool openMyCoins(const std::string& row, const std::string& picture) {
    auto entry = tabTo(ATSPI_ROLE_PUSH_BUTTON, row);
    // EXPECT and an early return, since an ASSERT cannot stand in a function that returns a value;
    // the caller asserts on the result.
    EXPECT_TRUE(entry) << "Tab never reaches " << row << "; showing:\n" << user().describeShowing();
    if (!entry) return false;
    user().press("Return");
    // ETH/USDT is the sign that the list has come, so this helper needs ETH to be still in it.
    seePage(picture, ATSPI_ROLE_LABEL, "ETH/USDT");
    // HasFailure counts the EXPECT failures too, also those from before this call.
    return !HasFailure();
  }

  bool listHolds(const std::string& symbol) {
    std::lock_guard hold(list_->lock);
    return std::any_of(list_->coins.begin(), list_->coins.end(),
                       [&](const auto& c) { return c.second == symbol; });
  }

  std::shared_ptr<CoinList> list_ = std::make_shared<CoinList>();
};

// The list goes from BTC and ETH to BTC, then BTC and SOL, then BTC, SOL and XRP. Each part builds
// on the one before, so the order matters.
TEST_F(MyCoinsWalk, TickDeleteAddAndTypeACoinByKeyboard) {
  if (!signInToHub()) return;
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Active Devices")) << user().describeShowing();
  ASSERT_TRUE(openMyCoins("My Coins", "my_coins_list.png"));
  // The service sends the source as "BINANCE"; the page is to write it as a name.
  EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, "LUNA: no longer traded on Binance"))
      << user().describeShowing();
  EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, "Total: 2 / 5")) << user().describeShowing();

  // A tick by keyboard offers Delete Selected.
  auto tick = tabTo(ATSPI_ROLE_CHECK_BOX, "Select ETH/USDT");
  ASSERT_TRUE(tick) << user().describeShowing();
  user().press("space");
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Delete Selected", 5s))
      << user().describeShowing();
  // The next space goes to whatever has the focus: only if that is still this tick does it untick
  // the coin.
  EXPECT_TRUE(user().focused().name() == "Select ETH/USDT") << "the tick keeps the focus";
  user().press("space");
  ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, "Delete Selected", 5s));

  // The row's delete, next after its tick, asks about one coin; Delete removes only it.
  auto remove = tabTo(ATSPI_ROLE_PUSH_BUTTON, "Delete Coin");
  ASSERT_TRUE(remove) << user().describeShowing();
  user().press("Return");
  seePage("my_coins_delete.png", ATSPI_ROLE_LABEL, "Delete 1 selected coin(s)?");
  auto confirm = tabTo(ATSPI_ROLE_PUSH_BUTTON, "Delete", 6);
  // The whole name is compared, because "Delete Coin" and "Delete Selected" begin with the same
  // word.
  ASSERT_TRUE(confirm && confirm.name() == "Delete") << user().describeShowing();
  user().press("Return");
  ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, "ETH/USDT", 10s)) << user().describeShowing();
  // The row has left the screen; now the service's own list must agree, and BTC must have been
  // spared.
  EXPECT_FALSE(listHolds("ETH"));
  EXPECT_TRUE(listHolds("BTC"));
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Total: 1 / 5", 5s)) << user().describeShowing();

  // The catalogue: tick SOL and add it, all by keyboard.
  {
    // The block ends the lock at once. Held any longer, it would keep the listing and search
    // handlers waiting while the page needs their answers.
    std::lock_guard hold(list_->lock);
    list_->allowCustom = true;  // the reload after the add allows typed coins
  }
  auto add = tabTo(ATSPI_ROLE_PUSH_BUTTON, "Add Coin");
  ASSERT_TRUE(add) << user().describeShowing();
  user().press("Return");
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_CHECK_BOX, "SOL/USDT", 10s)) << user().describeShowing();
  seePage("my_coins_picker.png", ATSPI_ROLE_CHECK_BOX, "SOL/USDT");
  ASSERT_TRUE(tabTo(ATSPI_ROLE_CHECK_BOX, "SOL/USDT", 12)) << user().describeShowing();
  user().press("space");
  // Of 5 places BTC has one and the ticked SOL one, which leaves 3.
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "1 selected · 3 remaining", 3s))
      << user().describeShowing();
  ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, "Add selected (1)", 12)) << user().describeShowing();
  user().press("Return");
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "SOL/USDT", 10s)) << user().describeShowing();
  EXPECT_TRUE(listHolds("SOL"));
  // Comes from the history_filling flag that the listing sets for SOL.
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Filling history…", 3s)) << user().describeShowing();

  // A typed coin, taken from a suggestion.
  add = tabTo(ATSPI_ROLE_PUSH_BUTTON, "Add Coin");
  ASSERT_TRUE(add) << user().describeShowing();
  user().press("Return");
  // The first "Add Coin" led to the catalogue's ticks; with typed coins now allowed it must open
  // on the text field, ready for the keys.
  ASSERT_TRUE(user().waitForFocus(ATSPI_ROLE_TEXT, "Coin Symbol (e.g. BTC)", 10s))
      << user().describeShowing();
  // Lower case on purpose of the check: the service matches by case, so a search sent as "xr"
  // would not bring XRP.
  user().type("xr");
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "XRP", 10s)) << user().describeShowing();
  seePage("my_coins_custom.png", ATSPI_ROLE_PUSH_BUTTON, "XRP");
  user().press("Return");  // takes the suggestion, does not save
  ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, "Save", 8)) << user().describeShowing();
  user().press("Return");
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "XRP/USDT", 10s)) << user().describeShowing();
  EXPECT_TRUE(listHolds("XRP"));
  // A check of "xr" or "XR" does not count: the log must hold one for the full symbol. The count
  // comes before at(), which throws when the parameter is missing.
  bool typedXrp = false;
  for (const auto& r : service_->requests())
    if (r.path == "/user-coin-validate" && r.query.count("symbol") && r.query.at("symbol") == "XRP")
      typedXrp = true;
  EXPECT_TRUE(typedXrp) << "the suggestion was not what was checked";

  // Back out.
  user().press("Escape");
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Active Devices", 5s))
      << "Escape does not lead back to the hub; showing:\n"
      << user().describeShowing();
}

TEST_F(MyCoinsWalk, ThePageReadsInEveryLanguage) {
  if (!signInToHub()) return;
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Active Devices")) << user().describeShowing();
  struct Case {
    const char* languageRow;  // the hub's language row in the language shown
    const char* choice;       // the next language's entry, in the language shown
    const char* row;          // the My Coins row afterwards
    const char* total;        // the footer afterwards
    const char* picture;
  };
  // The cases form a chain: each starts in the language the one before it left, from English
  // through Malay and both Chinese scripts back to English. Moving or dropping one breaks the
  // texts of the next.
  const Case cases[] = {
      {"Language", "Bahasa Malaysia", "Syiling Saya", "Jumlah: 2 / 5", "my_coins_ms.png"},
      {"Bahasa", "Bahasa Cina Ringkas", "我的代币", "总计：2 / 5", "my_coins_zh.png"},
      {"语言", "繁体中文", "我的代幣", "總計：2 / 5", "my_coins_zh_hant.png"},
      {"語言", "英文", "My Coins", "Total: 2 / 5", "my_coins_en.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    // Matched by a part of the name, "Language:" in the first case, so what follows the colon is
    // left open.
    auto language =
        user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, std::string(c.languageRow) + ":", 5s);
    ASSERT_TRUE(language) << user().describeShowing();
    user().click(language);
    auto choice = user().waitFor(ATSPI_ROLE_RADIO_MENU_ITEM, c.choice, 3s);
    ASSERT_TRUE(choice) << user().describeShowing();
    user().activate(choice);
    auto row = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, c.row, 5s);
    ASSERT_TRUE(row) << user().describeShowing();
    user().settle(300ms);
    user().click(row);
    seePage(c.picture, ATSPI_ROLE_LABEL, c.total);
    // The title has the same text as the hub's row, but as a label, not a button.
    EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, c.row)) << "the page's title; showing:\n"
                                                      << user().describeShowing();
    user().press("Escape");
    // The next case looks for its language row on the hub, so the hub must stand again first.
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, c.row, 5s)) << user().describeShowing();
  }
}

}  // namespace
}  // namespace e2e
