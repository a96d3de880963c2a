// Simulated trades as a company owner: a trade placed by keyboard from the card header's icon
// button (leverage chip, stop slider, the date and time pickers), listed, edited from its row
// and closed from the open-trades table's id cell; the trade screen in the four languages; a plain
// member meets no trade actions. The expected texts are the program's own.

#include <string>

#include "analytics/strategy/strategy_texts.h"
#include "dashboard/home_texts.h"
#include "dashboard/workspaces/trends_texts.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace ht = dashboard::home_texts;
namespace st = strategy::strategy_texts;
namespace tt = dashboard::trends_texts;

// Walks simulated trades through the program's screens by its accessibility tree, against fake
// service and market answers that stay the same for the whole test. Control runs from SetUp, which
// registers the routes, through placing, editing and closing, each ending in a look at the request
// bodies the fake recorded. Those steps share that growing record, so their order counts: closing
// expects its PUT to be the second one, after the edit's. A fatal assertion leaves only the helper
// it stands in, so the tests ask HasFatalFailure before going on.
constexpr const char* kTrades = "/company/trading/strategy-trades";

// The third text in a row is the name of the next row's language, written in the row's own
// language: the English row holds "Bahasa Malaysia", and the last row comes round to English.
// Reordering the rows therefore means changing these names too.
const HubLanguage kLanguages[] = {
    {"en", "Language", "Bahasa Malaysia", "Settings"},
    {"ms", "Bahasa", "Bahasa Cina Ringkas", "Tetapan"},
    {"zh", "语言", "繁体中文", "设置"},
    {"zh_Hant", "語言", "英文", "設定"},
};
// Runs parallel to kLanguages: the test takes both by the same index, so the two arrays need the
// same order and length.
const texts::Language kForms[] = {texts::Language::English, texts::Language::Malay,
                                  texts::Language::SimplifiedChinese,
                                  texts::Language::TraditionalChinese};

// The one trade that both listing routes serve. Its id 7 is the end of the PUT path, and symbol,
// direction and leverage make up the row name "BTC/USDT · LONG · 20x" looked for in the listing.
// Prices are strings, while leverage is a number.
json openTrade() {
  return {{"id", 7},          {"symbol", "BTC/USDT"},  {"direction", "LONG"},
          {"status", "open"}, {"entry_price", "100"},  {"sl", "95"},
          {"tp", "110"},      {"leverage", 20},        {"margin_mode", "CROSS"},
          {"pnl", "1.5"},     {"confidence_score", 80}};
}

class StrategyTradesWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    // A skip or fatal failure in Walk::SetUp returns only from that call, so this override has to
    // stop by itself before it uses the fakes.
    if (IsSkipped() || HasFatalFailure()) return;
    serveEmptyWidgetSettings();
    serveChartCandles();
    serveQuietHome();
    service_->route("GET", "/user-coins",
                    FakeService::Response::json(200, R"([{"symbol":"BTC"}])"));
    // The inner braces wrap the trade in an array of one. The answer is fixed, so after the edit
    // and even after the close the program is still told of the same open trade with its first
    // prices.
    service_->route("GET", "/generic/data/strategy_trades",
                    FakeService::Response::json(200, json{{"data", {openTrade()}}}.dump()));
    service_->route("GET", kTrades,
                    FakeService::Response::json(200, json{{"trades", {openTrade()}}}.dump()));
    service_->route("POST", kTrades,
                    FakeService::Response::json(
                        200, R"({"id":7,"symbol":"BTC/USDT","liquidation_price":"95.5"})"));
    // Saving an edit and closing a trade both arrive here; only their bodies tell them apart.
    service_->route("PUT", std::string(kTrades) + "/7", FakeService::Response::json(200, "{}"));
    market_->exchange().rest().route("GET", "/fapi/v2/ticker/price",
                                     FakeService::Response::json(200, R"({"price":"100.2"})"));
  }

  // Takes the expected text from the program's own table, so a reworded text needs no change in
  // the walk.
  std::string text(texts::Language language, const texts::TextRow& row) {
    return std::string(row.form(language));
  }

  // Gives the parsed bodies in the order the requests came, counted from the start of the test and
  // not from the last call. A matching request whose body is not JSON makes json::parse throw.
  std::vector<json> bodiesOf(const std::string& method, const std::string& path) {
    std::vector<json> out;
    for (const auto& request : service_->requests())
      if (request.method == method && request.path == path)
        out.push_back(json::parse(request.body));
    return out;
  }

  // Ends on the open trades view, where the place button and the id cells are. The button is
  // looked up by its text in the given language, so the program must already be showing that
  // language.
  void openTheOpenTrades(texts::Language language) {
    auto entry = leftmostButton(text(language, ht::kTrendsInfo), 10s);
    ASSERT_TRUE(entry) << user().describeShowing();
    user().click(entry);
    auto trades = user().waitFor(ATSPI_ROLE_RADIO_BUTTON, text(language, ht::kOpenTrades), 10s);
    ASSERT_TRUE(trades) << user().describeShowing();
    user().click(trades);
  }

  // Tabs until a control with `role` whose name holds `fragment` has the focus. The form
  // scrolls past its own height, which GTK 3 reports as not showing, so the focus is asked
  // for wherever it is.
  Element tabToField(AtspiRole role, const std::string& fragment) {
    // The focus is looked at before Tab is pressed, so a control that already has it is returned
    // at once. After 60 steps without a match the empty Element comes back, which the callers'
    // ASSERT_TRUE turns into a failure.
    for (int i = 0; i < 60; ++i) {
      auto focus = user().focusedAnywhere();
      if (focus && focus.role() == role && focus.name().find(fragment) != std::string::npos) {
        user().settle(200ms);
        return focus;
      }
      user().press("Tab");
      user().settle(60ms);
    }
    return {};
  }

  // Tabs to the control and presses space on it.
  void pressOn(AtspiRole role, const std::string& name) {
    // The name is matched as a fragment, so the first button reached from the present focus that
    // contains it is pressed. With "20x" or "OK", where the focus stands beforehand therefore
    // matters.
    ASSERT_TRUE(tabToField(role, name)) << "Tab does not reach " << name << "; showing:\n"
                                        << user().describeShowing();
    user().press("space");
    user().settle(150ms);
  }

  // Fills the form from top to bottom, since the Tab helper moves only forward. The title label
  // serves as the sign that the form is open and, once gone, that the trade was taken.
  void placeATradeByKeyboard() {
    const auto en = texts::Language::English;
    // The card header's icon button, reached by Tab and pressed by keyboard: its name is
    // spoken, not shown as text.
    ASSERT_TRUE(control(text(en, tt::kPlaceTrade))) << user().describeShowing();
    EXPECT_FALSE(user().find(ATSPI_ROLE_LABEL, text(en, tt::kPlaceTrade)));
    seePage("strategy_open_trades_en.png", ATSPI_ROLE_PUSH_BUTTON, text(en, tt::kPlaceTrade));
    pressOn(ATSPI_ROLE_PUSH_BUTTON, text(en, tt::kPlaceTrade));
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, text(en, st::kTradingTitle), 10s))
        << user().describeShowing();
    // The symbol from the member's coins.
    auto symbol = user().waitFor(ATSPI_ROLE_COMBO_BOX, text(en, st::kSymbol), 10s);
    ASSERT_TRUE(symbol) << user().describeShowing();
    user().click(symbol);
    // The entry shows the pair "BTC/USDT", though the coin route gives only "BTC".
    auto btc = user().waitFor(ATSPI_ROLE_MENU_ITEM, "BTC/USDT", 5s);
    ASSERT_TRUE(btc) << user().describeShowing();
    user().click(btc);
    ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "Binance", 5s));
    pressOn(ATSPI_ROLE_PUSH_BUTTON, "20x");
    ASSERT_TRUE(tabToField(ATSPI_ROLE_TEXT, text(en, st::kEntryPrice)));
    user().type("100");
    // The entry time: a date, then a time, each confirmed.
    pressOn(ATSPI_ROLE_PUSH_BUTTON, text(en, st::kEntryTime));
    // Both pickers are confirmed at the value they offer, so the walk depends on no particular
    // time and the checks below leave the entry time out.
    pressOn(ATSPI_ROLE_PUSH_BUTTON, "OK");
    pressOn(ATSPI_ROLE_PUSH_BUTTON, "OK");
    // The stop by its ROI slider, a step at a time.
    ASSERT_TRUE(tabToField(ATSPI_ROLE_SLIDER, text(en, st::kStopLoss)));
    // The arrow keys act on whatever has the focus, so the slider must have been reached first.
    // The resulting stop price also depends on the entry price and leverage given above.
    for (int i = 0; i < 5; ++i) user().press("Right");
    ASSERT_TRUE(tabToField(ATSPI_ROLE_TEXT, text(en, st::kTakeProfit)));
    user().type("110");
    seePage("strategy_new_trade_en.png", ATSPI_ROLE_TEXT, text(en, st::kTakeProfit));
    pressOn(ATSPI_ROLE_PUSH_BUTTON, text(en, st::kPlaceTrade));
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, text(en, st::kTradingTitle), 10s))
        << "the form stays after placing; showing:\n"
        << user().describeShowing();
    // Read only after the form has gone; read straight after the key press, the record might not
    // hold the POST yet.
    const auto placed = bodiesOf("POST", kTrades);
    // Fatal, because placed[0] on an empty vector would be undefined behaviour. The exact count
    // also catches a trade sent twice.
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0]["symbol"], "BTC/USDT");
    EXPECT_EQ(placed[0]["leverage"], 20);
    // Compared as a string: a JSON number 100 would not equal "100". Leverage, in contrast, must
    // be a number.
    EXPECT_EQ(placed[0]["entry_price"], "100");
    // A return of 6 % at 20x is a price move of 6 / 20 = 0.3 %, and 0.3 % of 100 is 0.3, so the
    // stop is 100 - 0.3 = 99.7. It lies below the entry, as the stop of a long trade does.
    EXPECT_EQ(placed[0]["sl"], "99.7");  // ROI 6 % at 20x below 100
    EXPECT_EQ(placed[0]["tp"], "110");
  }

  // Goes from the listing to a row's edit sheet, saves there, and leaves the listing too, so that
  // the table beneath can be reached by the next step.
  void editFromTheListing() {
    const auto en = texts::Language::English;
    auto listing = control(text(en, tt::kTradeListing));
    ASSERT_TRUE(listing) << user().describeShowing();
    user().click(listing);
    auto row = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, "BTC/USDT · LONG · 20x", 10s);
    ASSERT_TRUE(row) << user().describeShowing();
    seePage("strategy_trade_listing_en.png", ATSPI_ROLE_LABEL, text(en, st::kTradeListing));
    user().click(row);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Edit Trade: BTC/USDT", 10s))
        << user().describeShowing();
    ASSERT_TRUE(tabToField(ATSPI_ROLE_TEXT, text(en, st::kTakeProfit)));
    // The field already holds the trade's 110; selecting it all lets the typed 120 replace it
    // instead of being added to it.
    user().press("ctrl+a");
    user().type("120");
    seePage("strategy_edit_sheet_en.png", ATSPI_ROLE_LABEL, "Edit Trade: BTC/USDT");
    pressOn(ATSPI_ROLE_PUSH_BUTTON, text(en, st::kSaveChanges));
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, "Edit Trade: BTC/USDT", 10s));
    const auto saved = bodiesOf("PUT", std::string(kTrades) + "/7");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0]["tp"], "120");
    // A plain edit must leave the status out, since a body with the status "closed" on this same
    // path is what closes the trade.
    EXPECT_FALSE(saved[0].contains("status"));
    user().press("Escape");
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, text(en, st::kTradeListing), 10s));
  }

  void closeFromTheIdCell() {
    const auto en = texts::Language::English;
    // Matched by a part of its name, so the cell may say more than the edit-or-close text.
    auto cell = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, text(en, tt::kEditOrClose), 10s);
    ASSERT_TRUE(cell) << user().describeShowing();
    user().click(cell);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Edit Trade: BTC/USDT", 10s))
        << user().describeShowing();
    ASSERT_TRUE(tabToField(ATSPI_ROLE_TEXT, text(en, st::kExitPrice)));
    // The comma is taken as a grouping mark and dropped, not read as a decimal point: "1,15" is
    // sent as "115", not "1.15".
    user().type("1,15");
    pressOn(ATSPI_ROLE_PUSH_BUTTON, text(en, st::kCloseTrade));
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, "Edit Trade: BTC/USDT", 10s));
    const auto closed = bodiesOf("PUT", std::string(kTrades) + "/7");
    // The first body is the one editFromTheListing saved, the second is the close. Run alone, this
    // step would find one body and fail here.
    ASSERT_EQ(closed.size(), 2u);
    EXPECT_EQ(closed[1]["status"], "closed");
    EXPECT_EQ(closed[1]["exit_price"], "115");
  }
};

TEST_F(StrategyTradesWalk, AnOwnerPlacesListsEditsAndClosesATradeInFourLanguages) {
  // The role is served before the program starts. The other test leaves this call out, and that is
  // the difference between the owner and the plain member.
  serveCompanyRole("OWNER");
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  openTheOpenTrades(texts::Language::English);
  if (HasFatalFailure()) return;
  placeATradeByKeyboard();
  if (HasFatalFailure()) return;
  editFromTheListing();
  if (HasFatalFailure()) return;
  closeFromTheIdCell();
  if (HasFatalFailure()) return;
  // The trade screen in each language.
  for (std::size_t i = 1; i < std::size(kLanguages); ++i) {
    const auto language = kForms[i];
    SCOPED_TRACE(kLanguages[i].tag);
    switchLanguage(kLanguages[i - 1], kLanguages[i], text(language, ht::kTrendsInfo), 10s);
    if (HasFatalFailure()) return;
    openTheOpenTrades(language);
    if (HasFatalFailure()) return;
    auto place = control(text(language, tt::kPlaceTrade));
    ASSERT_TRUE(place) << user().describeShowing();
    user().click(place);
    seePage(std::string("strategy_new_trade_") + kLanguages[i].tag + ".png", ATSPI_ROLE_LABEL,
            text(language, st::kTradingTitle));
    EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, text(language, st::kSimulatedNotice)));
    // Leaves the form without placing anything. It has to be gone before the next round switches
    // the language from the page beneath.
    user().press("Escape");
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, text(language, st::kTradingTitle), 10s));
  }
}

TEST_F(StrategyTradesWalk, APlainMemberMeetsNoTradeActions) {
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  auto entry = leftmostButton(text(texts::Language::English, ht::kTrendsInfo), 10s);
  ASSERT_TRUE(entry) << user().describeShowing();
  user().click(entry);
  // Gives the card time to draw, so that the missing buttons below are not just buttons that have
  // yet to appear.
  user().settle(1s);
  EXPECT_FALSE(
      user().find(ATSPI_ROLE_PUSH_BUTTON, text(texts::Language::English, tt::kPlaceTrade)));
  EXPECT_FALSE(
      user().find(ATSPI_ROLE_PUSH_BUTTON, text(texts::Language::English, tt::kTradeListing)));
  // Waits the full second when nothing turns up, which is the expected outcome here.
  EXPECT_FALSE(user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON,
                                        text(texts::Language::English, tt::kEditOrClose), 1s));
}

}  // namespace
}  // namespace e2e
