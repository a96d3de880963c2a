// The Market Pulse card in a real window against the loopback service: where the alignment
// chips stand at 599 and 600 px, the stored view settings as the card shows them (the view as
// stored, a shared coin over the stored one, an empty selection taking the card's), the filter
// block's subtitle, and what the summary rows and the tiles do when tapped.

#include "analytics/confirmation/ui/pulse/market_pulse_card.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/confirmation/ui/pulse/pulse_card_texts.h"
#include "cards/shared_symbol_selection.h"
#include "common/ui/shell/session_preference_scope.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"

namespace {

using namespace std::chrono_literals;
using confirmation::MarketPulseCardState;
using confirmation::MarketPulseSettings;
using confirmation::ui::MarketPulseCard;
using nlohmann::json;
using support::FakeService;

// SetUp() answers on this path, and the slow-load test routes it again with a delayed answer.
constexpr char kPath[] = "/dashboard/market-pulse";

// The scores and the histogram delta are fixed; only coin, timeframe, alignment and the two
// profile counts differ between readings.
json reading(const std::string& symbol, const std::string& timeframe, const std::string& alignment,
             int bullish, int bearish) {
  return {{"symbol", symbol},
          {"timeframe", timeframe},
          {"source_status", "COMPLETE"},
          {"alignment", alignment},
          {"alignment_score", 71.5},
          {"confidence_score", 64},
          {"bullish_profiles", bullish},
          {"bearish_profiles", bearish},
          {"macd_histogram_delta", 0.4},
          {"profile_details", json::array()}};
}

// BTC bullish on two timeframes, ETH bearish on one.
json pulseAnswer() {
  // SOL is missing on purpose of the stored-coin case that names it, and BTC's two timeframes are
  // the two tiles the heat map test counts.
  return {{"combined_heatmap",
           {reading("BTC/USDT", "1h", "BULLISH_ALIGNED", 2, 0),
            reading("BTC/USDT", "4h", "BULLISH_ALIGNED", 2, 0),
            reading("ETH/USDT", "1h", "BEARISH_ALIGNED", 0, 2)}},
          {"macd_profiles", {"fast", "slow"}},
          {"timeframes", {"1h", "4h"}},
          {"last_updated", "2025-03-04T05:06:07Z"}};
}

// The card and the fixture share state_, so tests can drive or read the state directly as well as
// through widgets. The order is store(), then showCard(), since the state that works from the
// stored settings is created in showCard().
class MarketPulseCardTest : public support::ScreenTest {
 protected:
  MarketPulseCardTest() : ScreenTest({"en", "zh", "zh_Hant", "ms"}) {}
  void SetUp() override {
    ScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    session_->update([](core::SessionState::Fields& f) {
      f.token = "tok-1";
      f.email = "ann@vantyr.test";
      f.timeZone = "UTC";
    });
    service_->route("GET", kPath, FakeService::Response::json(200, pulseAnswer().dump()));
  }
  // The window owns the card, so card_ is cleared before it would dangle. The state follows the
  // window, and shared_, which the state points to, lasts until the fixture itself is destroyed.
  void TearDown() override {
    card_ = nullptr;
    window_.reset();
    state_.reset();
    ScreenTest::TearDown();
  }

  // store() and the card's services both take their scope from here, so settings are written under
  // the same scope the card is given to read from.
  std::optional<std::string> scope() const { return common::ui::preferenceScope(*session_); }
  void store(const MarketPulseSettings& settings) {
    confirmation::writeMarketPulseSettings(preferences_.get(), scope(), settings);
  }

  // The card alone in a window `width` wide, once its first answer is drawn.
  void showCard(int width, MarketPulseCard::Hosting hosting = {}) {
    // The state gets a plain pointer to the selection, so a test that wants another selection must
    // replace shared_ before calling showCard().
    MarketPulseCardState::Services services{.api = core::SessionApi(*session_),
                                            .preferences = preferences_.get(),
                                            .scope = scope(),
                                            .sharedSymbol = shared_.get(),
                                            .linkedCoin = nullptr};
    state_ = std::make_shared<MarketPulseCardState>(std::move(services), 0);
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(width, 900);
    // Once released and managed, the card belongs to the window and is destroyed with it; card_
    // only observes it and must be cleared whenever window_ is reset.
    auto card = std::make_unique<MarketPulseCard>(*scope_, std::move(hosting), state_);
    card_ = card.get();
    window_->add(*Gtk::manage(card.release()));
    window_->show_all();
    // Rows exist once the answer is in, and the pause after it leaves time for drawing. A failed
    // ASSERT leaves only this helper, which is why callers check HasFatalFailure() before they
    // touch the card.
    ASSERT_TRUE(support::pumpUntil([&] { return state_->rows() != nullptr; }));
    support::pumpFor(120ms);
  }

  // The widget named `name` inside the one named `outer`, or nullptr.
  static GtkWidget* inside(GtkWidget* outer, const std::string& name) {
    // Searches depth first, counts `outer` itself as a match and accepts null, so the result of a
    // find() can be passed without a check.
    if (!outer) return nullptr;
    if (gtk_widget_get_name(outer) == name) return outer;
    if (!GTK_IS_CONTAINER(outer)) return nullptr;
    // GTK returns a newly allocated list here. Freeing it releases the list alone, not the
    // widgets, so `found` is still valid afterwards.
    GList* children = gtk_container_get_children(GTK_CONTAINER(outer));
    GtkWidget* found = nullptr;
    for (GList* it = children; it && !found; it = it->next)
      found = inside(GTK_WIDGET(it->data), name);
    g_list_free(children);
    return found;
  }
  // The texts of the labels under `widget`.
  static std::vector<std::string> labels(GtkWidget* widget) {
    // Texts come in the order of the widget tree. A null widget gives an empty list, just like a
    // widget without labels, so a caller expecting no text has to check first that the widget
    // exists.
    std::vector<std::string> out;
    if (!widget) return out;
    if (GTK_IS_LABEL(widget)) out.emplace_back(gtk_label_get_text(GTK_LABEL(widget)));
    if (!GTK_IS_CONTAINER(widget)) return out;
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    for (GList* it = children; it; it = it->next)
      for (auto& text : labels(GTK_WIDGET(it->data))) out.push_back(std::move(text));
    g_list_free(children);
    return out;
  }

  // Declared before state_, so it is destroyed after the state that points to it.
  std::unique_ptr<cards::SharedSymbolSelection> shared_ =
      std::make_unique<cards::SharedSymbolSelection>();
  std::shared_ptr<MarketPulseCardState> state_;
  MarketPulseCard* card_ = nullptr;
};

TEST_F(MarketPulseCardTest, TheChipsStandInTheirOwnLabelledRowBelow600PxAndInTheFilterRowFrom600) {
  struct Case {
    int width;
    bool narrow;
  };
  for (const Case c : {Case{599, true}, Case{600, false}}) {
    SCOPED_TRACE(c.width);
    store({.coin = "ALL", .alignment = "ALL", .view = "heatmap", .legendShown = true});
    showCard(c.width);
    if (HasFatalFailure()) return;
    EXPECT_EQ(card_->narrow(), c.narrow);
    auto* row = find("market-pulse-direction-filters");
    // The separate row must be absent at 600 px, not merely hidden. The checks with inside() then
    // show which of the two rows holds the chip, since find() alone would accept either.
    EXPECT_EQ(row != nullptr, c.narrow);
    auto* filterRow = find("market-pulse-filter-row");
    ASSERT_NE(filterRow, nullptr);
    auto* bullish = find("market-pulse-alignment:BULLISH");
    ASSERT_NE(bullish, nullptr);
    auto* all = find("market-pulse-alignment:ALL");
    ASSERT_NE(all, nullptr);
    if (c.narrow) {
      EXPECT_TRUE(mapped("market-pulse-direction-filters"));
      EXPECT_NE(inside(row, "market-pulse-alignment:BULLISH"), nullptr);
      EXPECT_EQ(inside(filterRow, "market-pulse-alignment:BULLISH"), nullptr);
      EXPECT_EQ(labels(bullish), std::vector<std::string>{"Bullish"}) << "labelled";
      EXPECT_EQ(gtk_widget_get_allocated_height(bullish), 36);
    } else {
      // The card is given less than 600 px: the row stands only in the folded block's sheet.
      EXPECT_NE(inside(filterRow, "market-pulse-alignment:BULLISH"), nullptr);
      EXPECT_TRUE(labels(bullish).empty()) << "only All is written out";
      EXPECT_EQ(labels(all), std::vector<std::string>{"All"});
    }
    // Every chip is named for assistive technology, written out or not.
    EXPECT_EQ(std::string(atk_object_get_name(gtk_widget_get_accessible(bullish))), "Bullish");
    // The window goes first because it destroys the card, then the pointer to that card is
    // cleared, and the state is let go last.
    window_.reset();
    card_ = nullptr;
    state_.reset();
  }
}

TEST(MarketPulseFilterSubtitle, TheCoinAndOnWideWindowsTheAlignment) {
  using texts::Language;
  struct Case {
    const char* coin;
    const char* alignment;
    bool narrow;
    Language language;
    std::string subtitle;
  };
  // A narrow block leaves the alignment out, so ALL with BULLISH gives just "All", while a wide
  // one gives "All · Bullish". "MIXED" has no wording of its own here and appears as it was
  // passed, and a coin such as BTC is likewise left untranslated.
  const Case cases[] = {
      {"ALL", "ALL", true, Language::English, "All"},
      {"ALL", "BULLISH", true, Language::English, "All"},
      {"ALL", "ALL", false, Language::English, "All · All"},
      {"ALL", "BULLISH", false, Language::English, "All · Bullish"},
      {"ALL", "MIXED", false, Language::English, "All · MIXED"},
      {"BTC", "BEARISH", false, Language::English, "BTC · Bearish"},
      {"ALL", "ALL", false, Language::Malay, "Semua · Semua"},
      {"ETH", "ALL", true, Language::SimplifiedChinese, "ETH"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(confirmation::ui::pulseFilterSubtitle(c.coin, c.alignment, c.narrow, c.language),
              c.subtitle)
        << c.coin << " " << c.alignment << " " << c.narrow;
}

TEST_F(MarketPulseCardTest, TheStoredSettingsAsTheCardShowsThem) {
  struct Case {
    const char* name;
    const char* storedView;
    const char* storedCoin;
    std::optional<std::string> shared;
    bool heatmap;
    const char* selector;  // the coin selector's key, in the heat map
    std::string sharedAfter;
  };
  // Following the third case: BTC is stored but ETH/USDT is already shared, so the selector shows
  // ETH and the selection is untouched. In the fourth nothing is shared, so the stored BTC is
  // shown and written out as BTC/USDT. In the last the answer has no SOL, so the selector shows
  // ALL while the selection still becomes SOL/USDT.
  const Case cases[] = {
      {"a heat map", "heatmap", "ALL", std::nullopt, true, "market-pulse-symbol:ALL", "ALL"},
      {"HEATMAP in capitals starts on the summary", "HEATMAP", "ALL", std::nullopt, false, nullptr,
       "ALL"},
      {"a shared ETH/USDT beats the stored coin", "heatmap", "BTC", "ETH/USDT", true,
       "market-pulse-symbol:ETH", "ETH/USDT"},
      {"an empty selection takes the card's coin", "heatmap", "BTC", std::nullopt, true,
       "market-pulse-symbol:BTC", "BTC/USDT"},
      {"a stored coin the answer lacks shows all coins", "heatmap", "SOL", std::nullopt, true,
       "market-pulse-symbol:ALL", "SOL/USDT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The card writes its coin into an empty selection, so each case needs a fresh one; a coin
    // left by the case before would beat the next stored coin.
    shared_ = std::make_unique<cards::SharedSymbolSelection>();
    if (c.shared) shared_->setSharedSymbol(*c.shared);
    store({.coin = c.storedCoin, .alignment = "ALL", .view = c.storedView, .legendShown = true});
    showCard(900);
    if (HasFatalFailure()) return;
    EXPECT_EQ(mapped("market-pulse-summary"), !c.heatmap);
    EXPECT_EQ(find("market-pulse-filter-block") != nullptr, c.heatmap);
    if (c.selector) {
      EXPECT_NE(find(c.selector), nullptr) << c.selector;
    }
    // "none" stands for a selection that is still empty, which keeps it apart from "ALL", the
    // value expected when no single coin is chosen.
    EXPECT_EQ(shared_->symbol().value_or("none"), c.sharedAfter);
    window_.reset();
    card_ = nullptr;
    state_.reset();
  }
}

TEST_F(MarketPulseCardTest, ARowOpensItsCoinInTheHeatMapAndATileWithAReadingOpensIt) {
  std::vector<std::pair<std::string, std::string>> opened;
  MarketPulseCard::Hosting hosting;
  hosting.onOpenReading = [&](const std::string& symbol, const std::string& timeframe) {
    opened.emplace_back(symbol, timeframe);
  };
  // The stored BEARISH alignment does not match BTC's bullish readings, so the later check for
  // "ALL" proves that opening a row really resets the filter.
  store({.coin = "ALL", .alignment = "BEARISH", .view = "summary", .legendShown = true});
  showCard(900, std::move(hosting));
  if (HasFatalFailure()) return;
  // The bullish side lists BTC; its row opens the heat map on BTC with every alignment.
  ASSERT_TRUE(mapped("market-pulse-summary-bullish-BTC/USDT"));
  // The row's action is called on the state itself, not through a click; the check above has
  // already shown that the row is on screen.
  state_->openSummaryRow("BTC/USDT");
  support::pumpFor(120ms);
  EXPECT_EQ(state_->view(), "heatmap");
  EXPECT_EQ(state_->alignment(), "ALL");
  ASSERT_NE(find("market-pulse-symbol:BTC"), nullptr);
  auto* canvas =
      dynamic_cast<confirmation::ui::PulseHeatmapCanvas*>(Glib::wrap(find("market-pulse-heatmap")));
  ASSERT_NE(canvas, nullptr);
  // One coin: its two tiles alone, no title; each tile says its reading.
  const auto& items = canvas->layout().items;
  // BTC has readings for 1h and 4h. Two items in all means that no title is laid out beside them,
  // so index 0 is the 1h tile and index 1 the 4h tile that is activated below.
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(canvas->itemName(0).substr(0, 6), "BTC 1h");
  EXPECT_TRUE(canvas->itemActs(1));
  EXPECT_TRUE(canvas->activateItem(1));
  ASSERT_TRUE(support::pumpUntil([&] { return !opened.empty(); }));
  EXPECT_EQ(opened.front(), (std::pair<std::string, std::string>{"BTC/USDT", "4h"}));
}

}  // namespace

namespace {

TEST_F(MarketPulseCardTest, TheFirstLoadShowsALoadingBoxARefreshKeepsTheBody) {
  // The 400 ms delay leaves room to look at the card 80 ms into a load, while the answer is still
  // on its way.
  auto slow = FakeService::Response::json(200, pulseAnswer().dump());
  slow.delay = 400ms;
  service_->route("GET", kPath, slow);
  MarketPulseCardState::Services services{.api = core::SessionApi(*session_),
                                          .preferences = preferences_.get(),
                                          .scope = scope(),
                                          .sharedSymbol = shared_.get(),
                                          .linkedCoin = nullptr};
  std::vector<bool> flags;
  // The state's callback and the card's hosting callback push into the same list. Expecting
  // exactly one true and one false per load therefore also shows that no change is reported twice.
  state_ = std::make_shared<MarketPulseCardState>(std::move(services), 0,
                                                  [&](bool on) { flags.push_back(on); });
  window_ = std::make_unique<Gtk::Window>();
  window_->set_default_size(900, 900);
  MarketPulseCard::Hosting hosting;
  hosting.onLoadingChanged = [&](bool on) { flags.push_back(on); };
  window_->add(*Gtk::manage(new MarketPulseCard(*scope_, std::move(hosting), state_)));
  window_->show_all();
  support::pumpFor(80ms);
  EXPECT_TRUE(mapped("market-pulse-loading"));
  EXPECT_EQ(gtk_widget_get_allocated_height(find("market-pulse-loading")), 180);
  EXPECT_TRUE(mapped("card-loading:market_pulse")) << "a progress sign in Refresh's place";
  EXPECT_FALSE(mapped("card-refresh:market_pulse"));
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("market-pulse-body"); }));
  support::pumpFor(60ms);
  EXPECT_TRUE(mapped("card-refresh:market_pulse"));
  EXPECT_EQ(flags, (std::vector<bool>{true, false}));

  click("card-refresh:market_pulse");
  // Again well inside the delay, so the body seen here is the one drawn from the first answer.
  support::pumpFor(80ms);
  EXPECT_TRUE(mapped("market-pulse-body")) << "the answer stays while the next one comes";
  EXPECT_FALSE(mapped("market-pulse-loading"));
  EXPECT_TRUE(mapped("card-loading:market_pulse"));
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("card-refresh:market_pulse"); }));
  // The list is never emptied, so it holds the first load's pair followed by the refresh's pair.
  EXPECT_EQ(flags, (std::vector<bool>{true, false, true, false}));
}

TEST(PulseCanvasLayout, ListAndGridPlacesAndTheRunsOfTiles) {
  using confirmation::ui::layoutPulseCanvas;
  using confirmation::ui::PulseCanvasCoin;
  using confirmation::ui::PulseCanvasItem;
  using confirmation::ui::PulseCanvasModel;
  // The callbacks do nothing, but they are set, and the checks below count a title and a chart
  // button for each coin. The tiles are left at their defaults, since only their number matters
  // here.
  auto model = [](std::size_t coins, std::size_t tiles, bool grid) {
    PulseCanvasModel m;
    m.grid = grid;
    for (std::size_t c = 0; c < coins; ++c) {
      PulseCanvasCoin coin;
      coin.title = "C" + std::to_string(c);
      coin.tapTitle = [] {};
      coin.openInMyChart = [] {};
      coin.tiles.resize(tiles);
      m.coins.push_back(std::move(coin));
    }
    return m;
  };
  struct Case {
    const char* name;
    std::size_t coins, tiles;
    bool grid;
    double width;
    int columns;
    std::size_t tilesInFirstRun;
  };
  // Eleven tiles take 11 × 108 + 10 × 6 = 1248 px and fit in 1256, while twelve would need 1362.
  // In a grid cell five take 564 of 608 px and six would need 678. At 100 px not even one 108-px
  // tile fits, yet each run still gets one.
  const Case cases[] = {
      // 108-wide tiles 6 apart in 1256 px: 11 fit a run.
      {"a list at 1,280", 3, 12, false, 1280, 1, 11},
      // Two 624-px cells, 608 inside their outline: 5 tiles a run.
      {"a grid at 1,280", 5, 10, true, 1280, 2, 5},
      {"a grid too narrow for two is a list", 2, 4, true, 700, 1, 4},
      {"a tile wider than the room still stands, one a run", 1, 3, false, 100, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto m = model(c.coins, c.tiles, c.grid);
    const auto layout = layoutPulseCanvas(m, c.width);
    EXPECT_EQ(layout.columns, c.columns);
    ASSERT_EQ(layout.cards.size(), c.coins);
    // Per coin: its title, its button, its tiles, in reading order.
    ASSERT_EQ(layout.items.size(), c.coins * (c.tiles + 2));
    EXPECT_EQ(layout.items[0].kind, PulseCanvasItem::Kind::Title);
    EXPECT_EQ(layout.items[1].kind, PulseCanvasItem::Kind::ChartButton);
    std::size_t run = 0;
    // Counts the first coin's tiles that share the top edge of its first tile, which is the length
    // of the first run.
    for (std::size_t i = 2; i < c.tiles + 2; ++i)
      run += layout.items[i].box.y == layout.items[2].box.y;
    EXPECT_EQ(run, c.tilesInFirstRun);
    // Each item is compared with the card of its own coin, so a tile run that wrapped past the
    // bottom of its card would fail. Only the vertical extent is checked.
    for (const auto& item : layout.items) {
      const auto& card = layout.cards[item.coin];
      EXPECT_TRUE(item.box.y >= card.y && item.box.y + item.box.height <= card.y + card.height);
    }
    // Strictly greater, so the canvas must leave some room below the last card, also in the
    // five-coin grid where that card is alone in its row.
    EXPECT_GT(layout.height, layout.cards.back().y + layout.cards.back().height);
  }
}

}  // namespace

namespace {

// One missing language form is enough to fail, and the message names the row by its key.
TEST(MarketPulseCardTexts, EveryTextHasFourForms) {
  for (const auto* row : confirmation::ui::card_texts::kPulseCardTexts)
    for (auto language : ::texts::kLanguages) EXPECT_FALSE(row->form(language).empty()) << row->key;
}

}  // namespace
