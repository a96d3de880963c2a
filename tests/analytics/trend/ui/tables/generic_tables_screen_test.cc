// The tables screen in a window against the loopback service: the page in one table widget,
// cells as the member reads them, strategy trade rows tinted by their regime, a symbol opening
// the coin's scanner signals (embedded, in place, and back without a new request) or a row's
// details (as a page), and the sync button for administrators only.

#include "analytics/trend/ui/tables/generic_tables_screen.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <array>
#include <memory>

#include <nlohmann/json.hpp>

#include "support/main_loop.h"
#include "support/screens/screen_test.h"

namespace {

using nlohmann::json;
using support::FakeService;
using trend::ui::tables::GenericTablesScreen;

// Opens the tables screen for a signed-in member against the loopback service. A test first routes
// its table's data, then calls open(), then reads the grid's cells or presses widgets by name; the
// service's recorded requests tell what was asked and how often.
class GenericTablesScreenTest : public support::ScreenTest {
 protected:
  GenericTablesScreenTest() : ScreenTest({"en"}) {}
  void SetUp() override {
    ScreenTest::SetUp();
    // A skip or fatal failure in the base only returns from the base's own SetUp, so it is checked
    // here before the session and the service are used.
    if (IsSkipped() || HasFatalFailure()) return;
    signInMemberInUtc();
    service_->route("GET", "/generic/tables",
                    FakeService::Response::json(200, R"([{"id":"scanner_summary","name":"S"}])"));
  }
  void TearDown() override {
    // The screen belongs to screen_, not to the window, so it is detached first and destroyed
    // before the base tears down.
    if (window_ && screen_) window_->remove();
    screen_.reset();
    ScreenTest::TearDown();
  }
  // Returns once the first page has loaded, so the data route must be set before the call. A
  // failed wait ends only this helper, not the test that called it.
  void open(common::GenericTableQuery query, int width = 900) {
    screen_ = std::make_unique<GenericTablesScreen>(*scope_, std::move(query));
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(width, 600);
    window_->add(*screen_);
    window_->show_all();
    ASSERT_TRUE(support::pumpUntil([&] { return !screen_->state().loading(); }));
    support::pumpFor(std::chrono::milliseconds(30));
  }
  // A tap on the row's cell of the column, as Enter on it.
  void activate(std::size_t row, const std::string& column) {
    // The grid's columns stand in the order of visibleColumns(), so a name's place there is its
    // column number: with id, symbol and market_regime, "symbol" is 1. The column has to be
    // visible, since an unknown name gives a number past the last one.
    const auto columns = screen_->state().visibleColumns();
    const auto at = std::find(columns.begin(), columns.end(), column) - columns.begin();
    screen_->grid().row_activated(Gtk::TreePath(std::to_string(row)),
                                  *screen_->grid().get_column(static_cast<int>(at)));
    support::pumpFor(std::chrono::milliseconds(30));
  }
  // The widget's place and size in the window.
  GdkRectangle placeOf(std::string_view name) const {
    GtkWidget* widget = find(name);
    GdkRectangle place{0, 0, 0, 0};
    // A missing widget gives an all-zero place, which is why callers check the height before they
    // compare positions.
    if (!widget) return place;
    // Measured from the top-level window, so that the places of two widgets with different parents
    // can be compared.
    gtk_widget_translate_coordinates(widget, gtk_widget_get_toplevel(widget), 0, 0, &place.x,
                                     &place.y);
    place.width = gtk_widget_get_allocated_width(widget);
    place.height = gtk_widget_get_allocated_height(widget);
    return place;
  }
  // Counts requests whose path is exactly this one; the query is kept apart and does not matter. A
  // row's details, one level below a table's path, are therefore not counted as requests for the
  // table.
  std::size_t requestsTo(const std::string& path) const {
    std::size_t n = 0;
    for (const auto& r : service_->requests()) n += r.path == path;
    return n;
  }
  // What the id cell's icon renderer draws for the row: its picture while shown, else none.
  Glib::RefPtr<Gdk::Pixbuf> premiumMarkOf(std::size_t row) {
    auto& grid = screen_->grid();
    // The mark sits in the id column, so a test that uses this needs "id" as its first visible
    // column.
    auto* column = grid.get_column(0);
    const auto model = grid.get_model();
    // A column's renderers are shared by all its rows and hold the state of the row last prepared.
    // Running the cell data by hand puts the wanted row's state into them before they are read.
    column->cell_set_cell_data(model, model->children()[row], false, false);
    for (auto* cell : column->get_cells())
      if (auto* icon = dynamic_cast<Gtk::CellRendererPixbuf*>(cell))
        return icon->property_visible() ? icon->property_pixbuf().get_value()
                                        : Glib::RefPtr<Gdk::Pixbuf>();
    return {};
  }
  std::unique_ptr<GenericTablesScreen> screen_;
};

// With embedded set, the signals open inside the same screen. The trend is sent as null to see
// that it reads as "Not set" rather than as an empty cell.
TEST_F(GenericTablesScreenTest, ASummarySymbolOpensItsSignalsInPlaceAndBackAsksNothing) {
  service_->route("GET", "/generic/data/scanner_summary",
                  FakeService::Response::json(
                      200, json{{"data", {{{"id", 1}, {"symbol", "SOL/USDT"}, {"trend", nullptr}}}},
                                {"columns", {"id", "symbol", "trend"}},
                                {"total", 1}}
                               .dump()));
  // The signals come back with no rows, so the empty notice appearing later shows that this answer
  // has arrived.
  service_->route("GET", "/generic/data/scanner_signals",
                  FakeService::Response::json(
                      200, json{{"data", json::array()}, {"columns", {"symbol"}}}.dump()));
  int backs = 0;
  open({.table = "scanner_summary", .embedded = true, .close = [&] { ++backs; }});
  EXPECT_EQ(screen_->grid().rowCount(), 1u);
  EXPECT_EQ(screen_->grid().cellText(0, "symbol"), "SOL/USDT");
  EXPECT_EQ(screen_->grid().cellText(0, "trend"), "Not set");
  EXPECT_EQ(labelText("trends-table-total"), "Total: 1");
  EXPECT_EQ(labelText("trends-table-page"), "Page 1");
  EXPECT_FALSE(showing("trends-table-sync")) << "members never see the sync";

  activate(0, "symbol");
  ASSERT_TRUE(screen_->showsSubView());
  ASSERT_TRUE(support::pumpUntil([&] { return requestsTo("/generic/data/scanner_signals") == 1; }));
  // The loop keeps the last match, which is the only one, as the wait above has just counted a
  // single request.
  std::string asked;
  for (const auto& r : service_->requests())
    if (r.path == "/generic/data/scanner_signals") asked = r.rawQuery;
  // The slash in the symbol has to be escaped as %2F, and the symbol goes out both as search_value
  // and as search_values.
  EXPECT_EQ(asked,
            "page=1&page_size=50&sort_by=trend&sort_dir=asc&search_field=symbol&"
            "search_value=SOL%2FUSDT&search_values=SOL%2FUSDT&timezone=UTC");
  ASSERT_TRUE(support::pumpUntil([&] { return showing("trends-table-empty"); }));

  // Taken before going back, so that the comparison below sees any request the return itself would
  // cause.
  const auto summaries = requestsTo("/generic/data/scanner_summary");
  click("trends-tables:scanner_signals-back");  // the sub-view's own Back
  ASSERT_TRUE(support::pumpUntil([&] { return !screen_->showsSubView(); }));
  // Gives a late reload time to reach the service; without the wait the equal count could simply
  // be too early.
  support::pumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(requestsTo("/generic/data/scanner_summary"), summaries);
  EXPECT_EQ(screen_->grid().cellText(0, "symbol"), "SOL/USDT");
  EXPECT_EQ(backs, 0) << "the sub-view's Back is its own";
}

// planned_risk is among the columns the service names but must not become visible, and the third
// row has no id, so it can only be opened by its symbol.
TEST_F(GenericTablesScreenTest, StrategyTradesAreTintedAndASymbolOpensTheTradesDetails) {
  service_->route(
      "GET", "/generic/data/strategy_trades",
      FakeService::Response::json(
          200, json{{"data",
                     {{{"id", 11}, {"symbol", "SOL/USDT"}, {"market_regime", "ranging"}},
                      {{"id", 12}, {"symbol", "BTC/USDT"}, {"market_regime", "TRENDING"}},
                      {{"symbol", "ETH/USDT"}, {"planned_risk", 3}}}},
                    {"columns", {"id", "symbol", "market_regime", "planned_risk"}},
                    {"total", 3}}
                   .dump()));
  // The symbol serves as the row id here, so its slash becomes part of the path:
  // strategy_trades/ETH/USDT.
  service_->route("GET", "/generic/data/strategy_trades/ETH/USDT",
                  FakeService::Response::json(200, R"({"symbol":"ETH/USDT"})"));
  open({.table = "strategy_trades", .title = "Strategy Trades"});
  EXPECT_EQ(screen_->state().visibleColumns(),
            (std::vector<std::string>{"id", "symbol", "market_regime"}));
  // Only the ranging row is tinted; an empty string means that the row has no background of its
  // own, as for TRENDING.
  EXPECT_EQ(screen_->grid().rowBackground(0), "#FEF87F");
  EXPECT_EQ(screen_->grid().rowBackground(1), "");
  // A field the row lacks reads the same as one sent as null.
  EXPECT_EQ(screen_->grid().cellText(2, "id"), "Not set");

  // A row without an id opens by its symbol, as a page of its own.
  const auto depth = navigator_->depth();
  activate(2, "symbol");
  // One level deeper means the details were pushed as a page, unlike the embedded screen, which
  // swaps its content in place.
  EXPECT_EQ(navigator_->depth(), depth + 1);
  ASSERT_TRUE(support::pumpUntil(
      [&] { return requestsTo("/generic/data/strategy_trades/ETH/USDT") == 1; }));
}

// What decides is signal_candle_time, which is not even a shown column: row 21 lacks it and row 22
// has it as null, and both carry the mark, while row 23 has a time and does not.
TEST_F(GenericTablesScreenTest, OnlyAHandPlacedTradesIdCarriesTheCautionColouredPremiumMark) {
  service_->route(
      "GET", "/generic/data/strategy_trades",
      FakeService::Response::json(
          200, json{{"data",
                     {{{"id", 21}, {"symbol", "SOL/USDT"}},
                      {{"id", 22}, {"symbol", "BTC/USDT"}, {"signal_candle_time", nullptr}},
                      {{"id", 23}, {"symbol", "ETH/USDT"}, {"signal_candle_time", "2026-01-02"}}}},
                    {"columns", {"id", "symbol"}},
                    {"total", 3}}
                   .dump()));
  open({.table = "strategy_trades", .title = "Strategy Trades"});
  // Fatal, because premiumMarkOf() reaches into the model by row number without checking it.
  ASSERT_EQ(screen_->grid().rowCount(), 3u);
  for (std::size_t row : {0u, 1u}) {
    SCOPED_TRACE(row);
    const auto mark = premiumMarkOf(row);
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->get_width(), 16);
    // The most opaque pixel is the theme's caution amber, as on the card's own cell.
    const auto* pixels = mark->get_pixels();
    // Rows of a pixbuf can be padded, so each line starts a stride after the last and not width
    // times channels.
    const int stride = mark->get_rowstride();
    const int channels = mark->get_n_channels();
    // The scan reads the fourth byte of each pixel as its opacity, which is only there with four
    // channels.
    ASSERT_EQ(channels, 4);
    // The icon's edges are partly transparent, so one fixed pixel could miss the drawing. The
    // search starts at the first pixel and moves on only for a higher opacity; at 255 the colour
    // is undiluted and can be compared exactly.
    const guint8* best = pixels;
    for (int y = 0; y < mark->get_height(); ++y)
      for (int x = 0; x < mark->get_width(); ++x) {
        const guint8* p = pixels + y * stride + x * channels;
        if (p[3] > best[3]) best = p;
      }
    EXPECT_EQ(best[3], 255);
    EXPECT_EQ((std::array<int, 3>{best[0], best[1], best[2]}),
              (std::array<int, 3>{0xFF, 0xC1, 0x07}));
  }
  EXPECT_FALSE(premiumMarkOf(2)) << "a signal's trade is no premium trade";
}

// The right is taken away while the screen is open, so the button must follow the session and not
// just its state at the start.
TEST_F(GenericTablesScreenTest, AdministratorsSeeTheSyncOnTheSummary) {
  session_->update([](core::SessionState::Fields& f) { f.isAdmin = true; });
  service_->route(
      "GET", "/generic/data/scanner_summary",
      FakeService::Response::json(
          200, json{{"data", {{{"id", 1}}}}, {"columns", {"id"}}, {"total", 1}}.dump()));
  open({.table = "scanner_summary"});
  EXPECT_TRUE(showing("trends-table-sync"));
  session_->update([](core::SessionState::Fields& f) { f.isAdmin = false; });
  // Lets the screen take in the session change before the button is looked for.
  support::pumpFor(std::chrono::milliseconds(30));
  EXPECT_FALSE(showing("trends-table-sync"));
}

TEST_F(GenericTablesScreenTest, ANarrowSearchBarPutsItsButtonsOnALineOfTheirOwn) {
  service_->route(
      "GET", "/generic/data/t",
      FakeService::Response::json(
          200, json{{"data", {{{"id", 1}}}}, {"columns", {"id"}}, {"total", 1}}.dump()));
  // One width on each side of the 420 at which the expectation below changes.
  for (const int width : {900, 380}) {
    SCOPED_TRACE(width);
    // The screen from the first pass leaves its window before it is destroyed, since open()
    // replaces both.
    if (screen_) {
      window_->remove();
      screen_.reset();
    }
    open({.table = "t"}, width);
    support::pumpFor(std::chrono::milliseconds(100));
    const auto input = placeOf("trends-search-input");
    const auto button = placeOf("trends-search");
    // Rules out a missing or not yet laid out input, whose zeros would make the comparison below
    // meaningless.
    ASSERT_GT(input.height, 0);
    // On one row the button's top lies above the input's bottom edge; on two rows it starts at
    // that edge or below it.
    if (width >= 420)
      EXPECT_LT(button.y, input.y + input.height) << "one row";
    else
      EXPECT_GE(button.y, input.y + input.height) << "the buttons below the input";
  }
}

TEST_F(GenericTablesScreenTest, EnterOrTheSearchButtonSearchesAndTheClearAlwaysStandsToEmptyIt) {
  service_->route(
      "GET", "/generic/data/t",
      FakeService::Response::json(
          200,
          json{{"data", {{{"symbol", "BTC"}}}}, {"columns", {"symbol"}}, {"total", 1}}.dump()));
  open({.table = "t"});
  EXPECT_TRUE(showing("trends-search-clear")) << "with nothing typed too";
  // Gives the query of the latest request to the table, or an empty string if there was none.
  const auto lastQuery = [&] {
    std::string query;
    for (const auto& r : service_->requests())
      if (r.path == "/generic/data/t") query = r.rawQuery;
    return query;
  };
  // Fetched once and used through all the searches, so the entry has to outlive each reload of the
  // table.
  auto* field = GTK_ENTRY(find("trends-search-input"));
  for (const bool byEnter : {true, false}) {
    SCOPED_TRACE(byEnter ? "Enter" : "the search button");
    // Emptied first, so that the second pass really types "BTC" again and does not set the text it
    // already has.
    gtk_entry_set_text(field, "");
    support::pumpFor(std::chrono::milliseconds(30));
    // Counted after the emptying and before the typing, so that a request caused by either the
    // typing or the search shows up as a difference.
    const auto before = requestsTo("/generic/data/t");
    gtk_entry_set_text(field, "BTC");
    support::pumpFor(std::chrono::milliseconds(30));
    EXPECT_EQ(requestsTo("/generic/data/t"), before) << "typing alone asks nothing";
    if (byEnter)
      gtk_widget_activate(GTK_WIDGET(field));
    else
      click("trends-search");
    ASSERT_TRUE(support::pumpUntil([&] { return requestsTo("/generic/data/t") == before + 1; }));
    EXPECT_NE(lastQuery().find("search_value=BTC"), std::string::npos) << lastQuery();
    // The load has to be over before the next pass or the clear starts, or the counts would mix
    // two searches.
    ASSERT_TRUE(support::pumpUntil([&] { return !screen_->state().loading(); }));
  }
  const auto before = requestsTo("/generic/data/t");
  click("trends-search-clear");
  ASSERT_TRUE(support::pumpUntil([&] { return requestsTo("/generic/data/t") == before + 1; }));
  // Looking for "search_value" also rules out "search_values", which starts with the same letters.
  EXPECT_EQ(lastQuery().find("search_value"), std::string::npos) << lastQuery();
  EXPECT_STREQ(gtk_entry_get_text(field), "");
}

}  // namespace
