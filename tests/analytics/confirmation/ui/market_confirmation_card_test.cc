// The Market Confirmation card in a real window against the loopback service: the price chip of
// a narrow window, the counting chips either side of 600 px, the filter sheet (Clear then Apply,
// Apply keeping the shared coin, Cancel), the minimum that asks nothing when unchanged, and the
// coin page's Refresh held for 400 ms.

#include "analytics/confirmation/ui/market_confirmation/market_confirmation_card.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "analytics/confirmation/ui/market_confirmation/confirmation_card_texts.h"
#include "analytics/confirmation/ui/market_confirmation/market_confirmation_page.h"
#include "common/ui/controls/anchored_menu.h"
#include "common/ui/controls/app_chip.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"

namespace {

using namespace std::chrono_literals;
using confirmation::MarketConfirmationConfig;
using confirmation::MarketConfirmationSort;
using confirmation::MarketConfirmationView;
using confirmation::ui::MarketConfirmationCard;
using nlohmann::json;

// Both the route set in SetUp() and the count in asked() use this path, so a request to another
// path never counts as a load of the card.
constexpr char kPath[] = "/dashboard/market-confirmation-summary";

// The price is the same 12.5 in each row, which the chip test expects to read as "12.50". The
// evidence needs its extra level of braces: it makes a list holding one object, where one level
// fewer would make a bare object.
json row(const std::string& symbol, const std::string& timeframe, const std::string& direction,
         const std::string& status, double score) {
  return {{"symbol", symbol},
          {"timeframe", timeframe},
          {"direction", direction},
          {"status", status},
          {"confluence_score", score},
          {"price", 12.5},
          {"bullish_confirmations", 4},
          {"bearish_confirmations", 1},
          {"evidence",
           {{{"source", "macd_profile_confirm"}, {"direction", "BULLISH"}, {"weight", 1.5}}}}};
}

// The five rows carry five different statuses and all three directions, with ETHUSDT 15m the only
// bearish one, which the strip test relies on. Coins come both with and without the slash. The
// service gives this same answer whatever the query asks, so tests of the minimum look at the
// query sent and the card's state, not at which rows came back.
json answer() {
  return {{"data",
           {row("BTCUSDT", "1h", "BULLISH", "CONFIRMED", 82),
            row("BTCUSDT", "4h", "BULLISH", "WATCH", 70),
            row("ETHUSDT", "15m", "BEARISH", "DEVELOPING", 64),
            row("SOLUSDT", "1h", "MIXED", "STALE", 30),
            row("ETH/USDT", "1h", "MIXED", "CONFLICTED", 40)}},
          {"summary_top_limit", 10},
          {"last_updated", "2026-01-01T10:00:00Z"}};
}

// The default of 3 is also the value Clear goes back to, so candidates() starts a card on which
// resetting the minimum changes nothing.
MarketConfirmationConfig candidates(int minimum = 3) {
  MarketConfirmationConfig config;
  config.minConfirmations = minimum;
  config.view = MarketConfirmationView::Candidates;
  return config;
}

// Tests build either the card through show() or the page through place(), and both end up in
// window_ with the sheet host on top. A test that shows several cards in a loop has to detach and
// drop the window and the card itself between rounds, because TearDown() runs only once, at the
// end.
class ConfirmationCardTest : public support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // A skip or fatal failure in the base SetUp() returns only from that function, so without this
    // check the lines below would run on a fixture that is not ready.
    if (IsSkipped() || HasFatalFailure()) return;
    session_->update([](core::SessionState::Fields& f) {
      f.token = "tok-1";
      f.email = "ann@vantyr.test";
    });
    layouts_ = std::make_unique<common::CardLayouts>(*preferences_);
    linked_ = std::make_unique<cards::LinkedCoinService>(preferences_.get());
    service_->route("GET", kPath, support::FakeService::Response::json(200, answer().dump()));
  }
  // The root is taken out of the window first, then the card and the page go while layouts_ and
  // linked_, which they were given, still exist. window_ may be null here, after a skipped set-up
  // or after a loop that dropped its last window.
  void TearDown() override {
    if (window_) window_->remove();
    card_.reset();
    page_.reset();
    root_.reset();
    ScreenTest::TearDown();
  }

  // Counts from the start of the test, the first load included, so tests note the number
  // beforehand and compare differences.
  std::size_t asked() const {
    std::size_t n = 0;
    for (const auto& r : service_->requests()) n += r.path == kPath;
    return n;
  }

  // The card alone in a window `width` wide, its sheet host over it; waits for its first answer.
  MarketConfirmationCard& show(const MarketConfirmationConfig& config, int width,
                               cards::SharedSymbolSelection* shared = nullptr) {
    // The layouts go in when the struct is made and the other services as plain pointers, so the
    // fixture keeps ownership. sharedSymbol stays null unless a test passes a selection of its
    // own.
    MarketConfirmationCard::Hosting hosting{*layouts_};
    hosting.preferences = preferences_.get();
    hosting.linkedCoin = linked_.get();
    hosting.sharedSymbol = shared;
    card_ = std::make_unique<MarketConfirmationCard>(*scope_, std::move(hosting), config);
    place(*card_, width);
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and this function
    // has to return a reference.
    EXPECT_TRUE(support::pumpUntil([&] { return card_->load().state().answer.has_value(); }));
    settle();
    return *card_;
  }
  // Puts any widget, card or page, at the bottom of an overlay with the sheet host above it.
  // Filter sheets therefore appear under modals_ and not inside the card, which is where sheet()
  // looks for them.
  void place(Gtk::Widget& widget, int width) {
    root_ = std::make_unique<Gtk::Overlay>();
    root_->add(widget);
    root_->add_overlay(*modals_);
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(width, 800);
    window_->add(*root_);
    window_->show_all();
    // The window system grants the size some time after show_all(), and the tests at 599 and 600
    // px depend on the exact width.
    support::pumpUntil([&] { return window_->get_allocated_width() == width; });
    settle();
  }
  // Several short rounds instead of one long one: work that one round queues, such as a redraw
  // after a new size, gets its turn in the next. It adds up to roughly 120 ms.
  void settle() {
    for (int i = 0; i < 4; ++i) {
      support::pumpPending();
      support::pumpFor(30ms);
    }
  }
  // Picks `value` of the drop-down named `key` as a member does: opens it, takes the entry.
  void choose(GtkWidget* root, const std::string& key, const std::string& value) {
    // The control is looked up under `root`, but its entries live in the menu that opens, so the
    // second search starts from there. Entry names join key and value:
    // "market-confirmation-minimum" with "0" gives "market-confirmation-minimum-0".
    auto* control = support::findWidget(root, key);
    ASSERT_NE(control, nullptr) << key;
    gtk_button_clicked(GTK_BUTTON(control));
    support::pumpFor(50ms);
    auto* menu = common::ui::openAnchoredMenu();
    ASSERT_NE(menu, nullptr) << key;
    auto* item = support::findWidget(GTK_WIDGET(menu->gobj()), key + "-" + value);
    ASSERT_NE(item, nullptr) << key << "-" << value;
    // Activating the item only emits its signal and leaves the menu up; deactivating the shell is
    // what closes it, so a later choose() does not find this menu still open.
    gtk_menu_item_activate(GTK_MENU_ITEM(item));
    gtk_menu_shell_deactivate(GTK_MENU_SHELL(menu->gobj()));
    settle();
  }
  // Null when no sheet is up, so tests use it both to reach the sheet's buttons and to check that
  // it has closed.
  GtkWidget* sheet() const {
    return support::findWidget(GTK_WIDGET(modals_->gobj()), "market-confirmation-filter-sheet");
  }
  void press(GtkWidget* root, const std::string& name) {
    auto* widget = support::findWidget(root, name);
    ASSERT_NE(widget, nullptr) << name;
    gtk_button_clicked(GTK_BUTTON(widget));
    settle();
  }

  // Members are destroyed in reverse order, so layouts_ and linked_ stand before the card and the
  // page that use them.
  std::unique_ptr<common::CardLayouts> layouts_;
  std::unique_ptr<cards::LinkedCoinService> linked_;
  std::unique_ptr<Gtk::Overlay> root_;
  std::unique_ptr<MarketConfirmationCard> card_;
  std::unique_ptr<confirmation::ui::MarketConfirmationPage> page_;
};

// On failure the row's key and the language tag are printed, which points straight at the missing
// translation.
TEST(ConfirmationCardTexts, EveryTextHasItsFourForms) {
  for (const auto* row : confirmation::ui::card_texts::kAllRows)
    for (auto language : texts::kLanguages)
      EXPECT_FALSE(row->form(language).empty()) << row->key << " " << texts::languageTag(language);
}

// On a 500 px window the price chip reads the formatted price alone; its hint keeps the text.
TEST_F(ConfirmationCardTest, ANarrowWindowsPriceChipReadsThePriceAlone) {
  for (int width : {500, 900}) {
    SCOPED_TRACE(width);
    show(candidates(), width);
    auto* tile = find("market-confirmation:BTCUSDT:1h");
    ASSERT_NE(tile, nullptr);
    auto* chips = support::findWidget(tile, "market-confirmation-chips");
    ASSERT_NE(chips, nullptr);
    // A flow box wraps its children in a GtkFlowBoxChild, so the chip is one level further down,
    // as that wrapper's only child.
    GtkFlowBoxChild* first = gtk_flow_box_get_child_at_index(GTK_FLOW_BOX(chips), 0);
    ASSERT_NE(first, nullptr);
    auto* chip = dynamic_cast<common::ui::AppChip*>(Glib::wrap(gtk_bin_get_child(GTK_BIN(first))));
    ASSERT_NE(chip, nullptr);
    // At 500 px the label is "12.50", at 900 px "Price: 12.50"; the tooltip is the long form at
    // both widths.
    EXPECT_EQ(chip->config().label, width < 600 ? "12.50" : "Price: 12.50");
    EXPECT_EQ(chip->config().tooltip.value_or(""), "Price: 12.50");
    window_->remove();
    window_.reset();
    card_.reset();
  }
}

// A row's evidence opens from its toggle, and stays open across a silent reload's redraw.
TEST_F(ConfirmationCardTest, AnOpenedRowStaysOpenAcrossAReload) {
  auto& card = show(candidates(), 900);
  EXPECT_EQ(find("market-confirmation-evidence"), nullptr);
  click("market-confirmation-expand:BTCUSDT:1h");
  settle();
  ASSERT_NE(find("market-confirmation-evidence"), nullptr);
  EXPECT_TRUE(mapped("market-confirmation-evidence"));
  const auto before = asked();
  card.load().load(true);
  // The request is counted before its answer has been handled, so the test waits for the end of
  // refreshing as well. Checking right after the count could look at the card before its redraw.
  ASSERT_TRUE(support::pumpUntil([&] { return asked() == before + 1; }));
  ASSERT_TRUE(support::pumpUntil([&] { return !card.load().state().refreshing; }));
  settle();
  EXPECT_TRUE(mapped("market-confirmation-evidence")) << "the redraw kept the row open";
  click("market-confirmation-expand:BTCUSDT:1h");
  settle();
  EXPECT_FALSE(mapped("market-confirmation-evidence"));
}

// Five chips below 600 px, nine from 600; a tap filters the candidates, a second clears it.
TEST_F(ConfirmationCardTest, TheStripShowsEveryStatusFrom600Pixels) {
  const std::string five[] = {"ALL", "direction-BULLISH", "direction-BEARISH", "direction-MIXED",
                              "status-CONFIRMED"};
  const std::string four[] = {"status-DEVELOPING", "status-WATCH", "status-CONFLICTED",
                              "status-STALE"};
  // The two widths are one pixel apart, so they pin the limit exactly: 599 must still lack the
  // four extra status chips and 600 must have them.
  for (int width : {599, 600}) {
    SCOPED_TRACE(width);
    show(candidates(), width);
    for (const auto& chip : five)
      EXPECT_NE(find("market-confirmation-chip:" + chip), nullptr) << chip;
    for (const auto& chip : four)
      EXPECT_EQ(find("market-confirmation-chip:" + chip) != nullptr, width >= 600) << chip;
    EXPECT_EQ(gtk_widget_get_tooltip_text(find("market-confirmation-chip:direction-MIXED")),
              std::string("Direction: Mixed"));
    if (width == 600) {
      // ETHUSDT 15m is bearish and BTCUSDT 1h bullish, so the filter must keep the first and drop
      // the second. Tapping the active chip again returns the direction to "ALL" and brings
      // BTCUSDT back.
      click("market-confirmation-chip:direction-BEARISH");
      settle();
      EXPECT_EQ(card_->load().state().directionFilter, "BEARISH");
      EXPECT_NE(find("market-confirmation:ETHUSDT:15m"), nullptr);
      EXPECT_EQ(find("market-confirmation:BTCUSDT:1h"), nullptr);
      click("market-confirmation-chip:direction-BEARISH");
      settle();
      EXPECT_EQ(card_->load().state().directionFilter, "ALL");
      EXPECT_NE(find("market-confirmation:BTCUSDT:1h"), nullptr);
    }
    window_->remove();
    window_.reset();
    card_.reset();
  }
}

// Clear then Apply: every status and coin, 3+, by symbol; loads only when the minimum was not 3,
// keeps the direction and leaves the linked coin alone.
TEST_F(ConfirmationCardTest, ClearThenApplyResetsTheFilters) {
  for (int minimum : {3, 4}) {
    SCOPED_TRACE(minimum);
    auto config = candidates(minimum);
    // Status, coin and sort start away from their cleared values, so each reset shows. The
    // direction is set too, because it has to survive Clear.
    config.direction = "BULLISH";
    config.status = "WATCH";
    config.symbol = "BTC/USDT";
    config.sort = MarketConfirmationSort::Strongest;
    auto& card = show(config, 500);
    const auto before = asked();
    const auto linkedBefore = linked_->linkedCoin();
    card.openFilterSheet();
    settle();
    ASSERT_NE(sheet(), nullptr);
    press(sheet(), "market-confirmation-sheet-clear");
    ASSERT_NE(sheet(), nullptr) << "Clear keeps the sheet open";
    press(sheet(), "market-confirmation-sheet-apply");
    EXPECT_EQ(sheet(), nullptr);
    const auto& state = card.load().state();
    EXPECT_EQ(state.statusFilter, "ALL");
    EXPECT_EQ(state.symbol, "ALL");
    EXPECT_EQ(state.minConfirmations, 3);
    EXPECT_EQ(state.sort, MarketConfirmationSort::Symbol);
    EXPECT_EQ(state.directionFilter, "BULLISH");
    EXPECT_EQ(linked_->linkedCoin(), linkedBefore);
    // The wait gives an unwanted request time to arrive. With a minimum of 3 the expected number
    // is zero, and polling for that would succeed at once and prove nothing.
    support::pumpFor(100ms);
    EXPECT_EQ(asked(), before + (minimum == 3 ? 0 : 1));
    if (minimum == 4) {
      const auto last = service_->requests().back();
      EXPECT_EQ(last.query.at("min_confirmations"), "3");
    }
    window_->remove();
    window_.reset();
    card_.reset();
  }
}

// Apply without touching the coin takes the dashboard's shared coin; Cancel after changes
// leaves the card as it was.
TEST_F(ConfirmationCardTest, ApplyKeepsTheSharedCoinAndCancelChangesNothing) {
  cards::SharedSymbolSelection shared;
  shared.setSharedSymbol("ETH/USDT");
  auto& card = show(candidates(), 500, &shared);
  ASSERT_EQ(card.load().state().symbol, "ETH/USDT");
  // The shared coin moves after the card has started on ETH/USDT, so the final check tells the
  // current shared coin from the one the card began with. It is set without a slash and read back
  // as SOL/USDT.
  shared.setSharedSymbol("SOLUSDT");
  settle();

  card.openFilterSheet();
  settle();
  press(sheet(), "market-confirmation-sheet-status:STALE");
  press(sheet(), "market-confirmation-sheet-cancel");
  EXPECT_EQ(sheet(), nullptr);
  EXPECT_EQ(card.load().state().statusFilter, "ALL") << "Cancel applies nothing";

  card.openFilterSheet();
  settle();
  press(sheet(), "market-confirmation-sheet-status:STALE");
  press(sheet(), "market-confirmation-sheet-apply");
  const auto& state = card.load().state();
  EXPECT_EQ(state.statusFilter, "STALE");
  EXPECT_EQ(state.symbol, "SOL/USDT") << "the shared coin";
  EXPECT_EQ(shared.symbol(), "SOL/USDT");
}

// Choosing the minimum the card has asks nothing; "All" asks at once with 0.
TEST_F(ConfirmationCardTest, TheSameMinimumSendsNothing) {
  show(candidates(), 900);
  const auto before = asked();
  choose(GTK_WIDGET(window_->gobj()), "market-confirmation-minimum", "3");
  support::pumpFor(100ms);
  EXPECT_EQ(asked(), before);
  // The count may rise by exactly one here, so this step also shows that choosing 3 again left no
  // request waiting.
  choose(GTK_WIDGET(window_->gobj()), "market-confirmation-minimum", "0");
  ASSERT_TRUE(support::pumpUntil([&] { return asked() == before + 1; }));
  EXPECT_EQ(service_->requests().back().query.at("min_confirmations"), "0");
}

// Two presses of the page's Refresh within 400 ms load once; after the hold a press loads again.
TEST_F(ConfirmationCardTest, ThePagesRefreshHeldFor400MillisecondsLoadsOnce) {
  // The page builds its own card, so this test uses place() instead of show() and waits for the
  // answer through page_->card().
  page_ = std::make_unique<confirmation::ui::MarketConfirmationPage>(
      *scope_, *layouts_, preferences_.get(), linked_.get(), "BTCUSDT");
  place(*page_, 900);
  ASSERT_TRUE(support::pumpUntil([&] { return page_->card().load().state().answer.has_value(); }));
  EXPECT_EQ(page_->card().load().state().view, MarketConfirmationView::Candidates);
  EXPECT_EQ(find("card-refresh:market_confirmation"), nullptr) << "framed: the page's Refresh only";
  const auto before = asked();
  click("market-confirmation-page-refresh");
  // The clock is moved by hand, so the hold is measured exactly: at 399 ms the second refresh()
  // must be ignored, and one more millisecond further down makes 400 and ends the hold.
  clock_->advance(399ms);
  EXPECT_TRUE(page_->refreshing());
  page_->refresh();
  ASSERT_TRUE(support::pumpUntil([&] { return asked() == before + 1; }));
  support::pumpFor(100ms);
  EXPECT_EQ(asked(), before + 1);
  clock_->advance(1ms);
  EXPECT_FALSE(page_->refreshing());
  page_->refresh();
  ASSERT_TRUE(support::pumpUntil([&] { return asked() == before + 2; }));
}

}  // namespace
