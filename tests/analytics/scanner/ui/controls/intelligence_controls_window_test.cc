// The Scanner Intelligence controls, freshness line and rotation map in a real window against the
// loopback service: the controls either side of 600 px, the scanner filters sheet (Clear then
// Cancel, Clear then Apply, never a request), Retry disabled while a load runs, the map on a
// fixture and a tile that asks one replay.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <cmath>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "analytics/scanner/intelligence/scanner_intelligence_card.h"
#include "analytics/scanner/ui/controls/intelligence_controls.h"
#include "analytics/scanner/ui/controls/intelligence_frame_rows.h"
#include "analytics/scanner/ui/controls/rotation_map_view.h"
#include "analytics/scanner/ui/controls/scanner_filters_sheet.h"
#include "common/ui/controls/anchored_menu.h"
#include "common/ui/controls/cards/collapsible_controls_panel.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using scanner::IntelligenceView;
using scanner::ScannerIntelligenceCard;

constexpr char kPath[] = "/dashboard/scanner-intelligence";

// Pads the hour to two digits, so 7 gives "2026-03-01T07:00:00Z". Callers must keep hour within 0
// to 23 for the time to be valid.
json cell(const std::string& symbol, int hour, const char* direction, int confidence, int events) {
  char time[32];
  std::snprintf(time, sizeof time, "2026-03-01T%02d:00:00Z", hour);
  return {{"symbol", symbol},         {"timestamp", time},     {"direction", direction},
          {"confidence", confidence}, {"event_count", events}, {"last_price", 1.5}};
}

// Twelve cells over eight hours: BTCUSDT in each hour with confidence 40, 47 and so on up to 89,
// and ETHUSDT in hours 0, 2, 4 and 6. The single event sits at hour 5. The gaps, the 42 seconds
// and the 4h timeframe are each relied on by a test below.
json answer() {
  json rotation = json::array();
  for (int h = 0; h < 8; ++h) {
    rotation.push_back(cell("BTCUSDT", h, "BULLISH", 40 + h * 7, h == 5 ? 1 : 0));
    if (h % 2 == 0) rotation.push_back(cell("ETHUSDT", h, "BEARISH", 70, 0));
  }
  return {{"view", "rotation"},
          {"symbol", "ALL"},
          {"timeframe", "1h"},
          {"available_symbols", {"BTCUSDT", "ETHUSDT"}},
          {"available_timeframes", {"15m", "1h", "4h"}},
          {"data_age_seconds", 42},
          {"rollup_progress_pct", 100},
          {"leaderboard",
           {{{"symbol", "BTCUSDT"}, {"direction", "BULLISH"}, {"confidence", 80}},
            {{"symbol", "ETHUSDT"}, {"direction", "BEARISH"}, {"confidence", 60}}}},
          {"rotation", rotation}};
}

class IntelligenceControlsWindowTest : public support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    session_->update([](core::SessionState::Fields& f) { f.token = "tok-1"; });
    // One fixed answer for whatever view is asked, so tests that care which view was requested
    // read the recorded query instead.
    service_->route("GET", kPath, support::FakeService::Response::json(200, answer().dump()));
  }
  // The rows go before the overlay that holds them, and both before card_, on which the rows were
  // built. With rows_ empty the observer set in start() has nothing left to update.
  void TearDown() override {
    if (window_) window_->remove();
    rows_.clear();
    root_.reset();
    card_.reset();
    ScreenTest::TearDown();
  }

  // Counts requests to the card's path over the whole test, first loads included, so the tests
  // compare it with a value taken earlier.
  std::size_t asked() const {
    std::size_t n = 0;
    for (const auto& r : service_->requests()) n += r.path == kPath;
    return n;
  }

  // The card in the rotation view, loaded.
  ScannerIntelligenceCard& start() {
    card_ = std::make_unique<ScannerIntelligenceCard>(
        ScannerIntelligenceCard::Services{core::SessionApi(*session_), *clock_, *foreground_,
                                          nullptr, nullptr, [] { return 0.5; }},
        scanner::ScannerIntelligenceHost{});
    card_->initScannerIntelligenceCard();
    EXPECT_TRUE(support::pumpUntil([&] { return card_->state().answer != nullptr; }));
    card_->chooseView(IntelligenceView::rotation);
    support::pumpUntil([&] { return !card_->state().loading; });
    // rows_ is read on each notification, not captured as a list. The observer can therefore be
    // set before show() has made any row, and it still works after show() has replaced them.
    subscription_ = card_->observe([this] {
      for (auto& row : rows_) row->update();
    });
    return *card_;
  }
  // The toolbar, the status line and the map in a window `width` wide, the sheet host over it.
  void show(int width) {
    if (root_) {
      window_->remove();
      // modals_ must leave the old overlay before it can be added to the new one. The cast is
      // needed because Gtk::Bin's remove() without arguments hides the one in Gtk::Container that
      // takes a child.
      static_cast<Gtk::Container&>(*root_).remove(*modals_);
      rows_.clear();
      root_.reset();
    }
    auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
    scanner::ui::ScannerViewContext context{*card_, common::ui::localizationsOf(*scope_), *scope_};
    rows_.push_back(std::make_unique<scanner::ui::IntelligenceControls>(context));
    rows_.push_back(std::make_unique<scanner::ui::IntelligenceStatusLine>(context));
    // Must remain the third row: map() finds it by index 2.
    rows_.push_back(std::make_unique<scanner::ui::RotationMapView>(context));
    rows_.push_back(std::make_unique<scanner::ui::IntelligenceLegendStrip>(context));
    // The rows keep ownership of their widgets, so they are packed without Gtk::manage.
    for (auto& row : rows_) column->pack_start(row->widget(), Gtk::PACK_SHRINK);
    root_ = std::make_unique<Gtk::Overlay>();
    root_->add(*column);
    root_->add_overlay(*modals_);
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(width, 800);
    window_->add(*root_);
    window_->show_all();
    // The real width can arrive some time after show_all(), and one pixel decides the layout at
    // 599 and 600, so the loop runs until it matches.
    support::pumpUntil([&] { return window_->get_allocated_width() == width; });
    settle();
  }
  // Four rounds of at least 30 ms each, because handling one change can queue another update or
  // layout pass that a single round would miss.
  void settle() {
    for (int i = 0; i < 4; ++i) {
      support::pumpPending();
      support::pumpFor(30ms);
    }
  }
  scanner::ui::RotationMapView& map() {
    // An unchecked cast that relies on the order in which show() fills rows_.
    return static_cast<scanner::ui::RotationMapView&>(*rows_[2]);
  }
  // Looks a widget up by name and gives its C++ type. The result is null both when nothing has
  // that name and when the widget is of another type.
  template <typename T>
  T* widget(std::string_view name) {
    auto* found = find(name);
    return found ? dynamic_cast<T*>(Glib::wrap(found)) : nullptr;
  }
  // Null while no sheet is open. Looked up again on each call, so a test does not hold a pointer
  // to a sheet that has closed.
  scanner::ui::ScannerFiltersSheet* sheet() {
    return widget<scanner::ui::ScannerFiltersSheet>("scanner-intelligence-filter-sheet");
  }

  std::unique_ptr<ScannerIntelligenceCard> card_;
  common::Subscription subscription_;
  std::vector<std::unique_ptr<scanner::ui::IntelligenceViewWidget>> rows_;
  std::unique_ptr<Gtk::Overlay> root_;
};

TEST_F(IntelligenceControlsWindowTest, ControlsEitherSideOf600) {
  start();
  struct Case {
    int width;
    bool collapsed;
  };
  // The two widths lie on either side of the limit: 599 is still narrow, 600 already wide.
  for (const auto& c : {Case{599, true}, Case{600, false}}) {
    show(c.width);
    auto* panel = widget<common::ui::CollapsibleControlsPanel>("scanner-intelligence-filter-panel");
    ASSERT_NE(panel, nullptr) << c.width;
    EXPECT_EQ(panel->collapsed(), c.collapsed) << c.width;
    EXPECT_EQ(mapped("scanner-intelligence-window"), !c.collapsed) << c.width;
    EXPECT_EQ(mapped("scanner-intelligence-filters"), !c.collapsed) << c.width;
    // Narrow: the timeframe and window as quick picks (the coin is one either way).
    for (const char* chip : {"quick-pick-timeframe", "quick-pick-window"})
      EXPECT_EQ(mapped(chip), c.collapsed) << c.width << " " << chip;
    // The tabs are always there; Breakout Lifecycle only for administrators.
    EXPECT_TRUE(mapped("scanner-intelligence-view-tabs-rotation")) << c.width;
    // Expected to be absent rather than hidden; SetUp leaves the session without administrator
    // rights.
    EXPECT_FALSE(find("scanner-intelligence-view-tabs-recentBreakouts")) << c.width;
  }
}

TEST_F(IntelligenceControlsWindowTest, ATimeframeTooLongForTheWindowCannotBeChosen) {
  start();
  show(900);
  click("scanner-intelligence-timeframe");
  auto* menu = common::ui::openAnchoredMenu();
  ASSERT_NE(menu, nullptr);
  // An open GTK menu lives in a popup window of its own, so the search starts at the menu.
  auto* item = support::findWidget(GTK_WIDGET(menu->gobj()), "scanner-intelligence-timeframe-4h");
  ASSERT_TRUE(item);
  EXPECT_FALSE(gtk_widget_get_sensitive(item));
  // The disabled entry also says why: its label names the window that 4h would need.
  EXPECT_EQ(std::string(gtk_menu_item_get_label(GTK_MENU_ITEM(item))), "4h  needs 7d");
  auto* fits = support::findWidget(GTK_WIDGET(menu->gobj()), "scanner-intelligence-timeframe-1h");
  ASSERT_TRUE(fits);
  EXPECT_TRUE(gtk_widget_get_sensitive(fits));
  // Closed by hand, as nothing was chosen that would close it.
  menu->popdown();
}

TEST_F(IntelligenceControlsWindowTest, SheetClearsOnlyOnApplyAndNeverAsks) {
  auto& card = start();
  // Set before show(), so the toolbar is built with filters active and has its badge from the
  // start.
  card.setLeaderFilters({"BULLISH", "EARLY", 35, "stability", 25});
  show(900);
  ASSERT_TRUE(find("scanner-intelligence-filters-badge"));
  // Taken after all loading is done; from here to the end of the test the count must not move.
  const auto before = asked();
  const auto kept = card.leaderFilters();

  // Clear, then Cancel: the card keeps its filters.
  click("scanner-intelligence-filters");
  ASSERT_TRUE(support::pumpUntil([&] { return sheet() != nullptr; }));
  EXPECT_EQ(sheet()->values().direction, "BULLISH");
  click("scanner-intelligence-sheet-clear");
  // Clear changes the sheet's own values at once, while the card hears nothing until Apply.
  EXPECT_EQ(sheet()->values(), scanner::clearedScannerFilters());
  click("scanner-intelligence-sheet-cancel");
  settle();
  EXPECT_EQ(card.leaderFilters(), kept);
  EXPECT_TRUE(find("scanner-intelligence-filters-badge"));

  // Clear, then Apply: reset, and the badge goes.
  click("scanner-intelligence-filters");
  ASSERT_TRUE(support::pumpUntil([&] { return sheet() != nullptr; }));
  click("scanner-intelligence-sheet-clear");
  click("scanner-intelligence-sheet-apply");
  settle();
  EXPECT_EQ(card.leaderFilters(), scanner::LeaderFilters{});
  EXPECT_FALSE(find("scanner-intelligence-filters-badge"));
  // Covers both rounds: neither Cancel nor Apply sent a request.
  EXPECT_EQ(asked(), before);
}

TEST_F(IntelligenceControlsWindowTest, RetryIsDisabledWhileLoading) {
  auto& card = start();
  show(900);
  EXPECT_EQ(labelText("scanner-intelligence-status-text"), "Data age: 42s");
  service_->route("GET", kPath, support::FakeService::Response::apiError(500, "boom"));
  // The card already holds a good answer, so this failure leaves both an error text and data to
  // show, which is the state the status line describes below.
  card.loadScannerIntelligence(false);
  ASSERT_TRUE(support::pumpUntil([&] { return card.state().errorText.has_value(); }));
  settle();
  EXPECT_EQ(labelText("scanner-intelligence-status-text"),
            "Update failed — showing last successful data");
  auto* retry = find("scanner-intelligence-retry");
  ASSERT_TRUE(retry);
  EXPECT_TRUE(gtk_widget_get_sensitive(retry));

  auto slow = support::FakeService::Response::json(200, answer().dump());
  // Long enough for the check after settle(), which takes about 120 ms, to fall while the load is
  // still running.
  slow.delay = 600ms;
  service_->route("GET", kPath, slow);
  const auto before = asked();
  click("scanner-intelligence-retry");
  ASSERT_TRUE(support::pumpUntil([&] { return card.state().loading; }, 2s));
  settle();
  // While the load runs nothing offers a second one.
  retry = find("scanner-intelligence-retry");
  EXPECT_TRUE(!retry || !gtk_widget_get_sensitive(retry));
  ASSERT_TRUE(support::pumpUntil([&] { return !card.state().loading; }, 5s));
  settle();
  // Exactly one request for one click, counted once the load is over.
  EXPECT_EQ(asked(), before + 1);
  EXPECT_FALSE(find("scanner-intelligence-retry"));
  EXPECT_EQ(labelText("scanner-intelligence-status-text"), "Data age: 42s");
}

// The status icon says in the member's language what it shows, to the eye and to a screen
// reader, from fresh data to a failed update.
TEST_F(IntelligenceControlsWindowTest, TheStatusIconSpeaksTheMembersLanguage) {
  // Chosen before the card and its rows exist, so the very first texts are already Malay.
  locale_->selectLanguageTag("ms");
  auto& card = start();
  show(900);
  // Checks the accessible name and the tooltip against the same text, so the two cannot drift
  // apart.
  const auto says = [&](const char* malay) {
    auto* icon = find("scanner-intelligence-status-icon");
    ASSERT_TRUE(icon);
    EXPECT_STREQ(atk_object_get_name(gtk_widget_get_accessible(icon)), malay);
    // GTK returns a newly allocated copy here, which the caller has to free.
    gchar* tooltip = gtk_widget_get_tooltip_text(icon);
    EXPECT_STREQ(tooltip, malay);
    g_free(tooltip);
  };
  says("Data terkini");
  // The earlier answer stays in the card, so the icon moves from fresh to failed without losing
  // the data.
  service_->route("GET", kPath, support::FakeService::Response::apiError(500, "boom"));
  card.loadScannerIntelligence(false);
  ASSERT_TRUE(support::pumpUntil([&] { return card.state().errorText.has_value(); }));
  settle();
  says("Kemas kini gagal");
}

TEST_F(IntelligenceControlsWindowTest, MapOnAFixtureAndATileAsksOneReplay) {
  start();
  show(900);
  auto& canvas = map().canvas();
  const auto& model = canvas.model();
  ASSERT_EQ(model.rows, (std::vector<std::string>{"BTCUSDT", "ETHUSDT"}));
  // One column for each distinct time: the four ETHUSDT cells share their hours with BTCUSDT and
  // add none.
  EXPECT_EQ(model.columns.size(), 8u);
  EXPECT_EQ(model.cellAt(1, 1), nullptr);  // ETH has no odd hours: an empty slot
  auto* legend = widget<Gtk::FlowBox>("scanner-intelligence-legend-items");
  ASSERT_NE(legend, nullptr);
  EXPECT_EQ(legend->get_children().size(), 4u);  // bullish, bearish, neutral, breakouts
  // The geometry may give a fractional height while a widget has whole pixels, so the canvas must
  // round up or the last row would be cut.
  EXPECT_EQ(canvas.get_allocated_height(),
            static_cast<int>(std::ceil(canvas.geometry().height(model.rows.size()))));
  support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                         support::screenshotPath("scanner_rotation_map.png"));

  // The keyboard reaches the newest tile of the first row and opens its replay.
  const auto before = asked();
  // Sends a key press straight to the canvas, without depending on which widget or window has the
  // focus.
  const auto press = [&](guint key) {
    GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
    // gdk_event_free() releases the event's window, so the event needs a reference of its own;
    // without it the canvas would lose one on each press.
    event->key.window = GDK_WINDOW(g_object_ref(canvas.get_window()->gobj()));
    event->key.keyval = key;
    gtk_widget_event(GTK_WIDGET(canvas.gobj()), event);
    gdk_event_free(event);
  };
  press(GDK_KEY_Right);
  // With no tile focused before, the first Right lands in row 0 on column 7, the last of columns 0
  // to 7, whose time is 07:00.
  ASSERT_EQ(canvas.focusedSlot(), (scanner::paint::RotationSlot{0, 7}));
  EXPECT_NE(canvas.get_accessible()->get_name().find("BTCUSDT  2026-03-01T07:00:00Z"),
            std::string::npos);
  press(GDK_KEY_Return);
  ASSERT_TRUE(support::pumpUntil([&] { return asked() == before + 1; }));
  // The wait above ends with the first request; running on and counting again would reveal a
  // second one.
  settle();
  EXPECT_EQ(asked(), before + 1);
  // A named copy, because last refers to an element inside it.
  const auto requests = service_->requests();
  const auto& last = requests.back();
  EXPECT_EQ(last.query.at("view"), "replay");
  EXPECT_EQ(last.query.at("symbol"), "BTCUSDT");
  EXPECT_EQ(card_->state().view, IntelligenceView::replay);
}

TEST_F(IntelligenceControlsWindowTest, ReplayLegendAndChartButton) {
  auto& card = start();
  // Switched before show(), so the legend and toolbar are built for the replay view straight away.
  card.chooseView(IntelligenceView::replay);
  ASSERT_TRUE(support::pumpUntil([&] { return !card.state().loading; }));
  show(900);
  auto* legend = widget<Gtk::FlowBox>("scanner-intelligence-legend-items");
  ASSERT_NE(legend, nullptr);
  EXPECT_EQ(legend->get_children().size(), 9u);  // no trade outcomes in the answer
  EXPECT_TRUE(mapped("replay-legend:CONFIRMED"));
  EXPECT_FALSE(find("scanner-intelligence-filters"));  // the sheet belongs to two views
  support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                         support::screenshotPath("scanner_replay_legend.png"));
}

TEST_F(IntelligenceControlsWindowTest, LoadsJumpToTheNewestColumnUnlessScrolledAway) {
  // Widens the fixture until the map cannot fit in 600 px and has to scroll.
  auto wide = answer();
  // cell() needs an hour from 0 to 23, hence the remainder. From h = 24 on the times repeat, so
  // this loop completes the 24 hours of March 1 and adds no further distinct times.
  for (int h = 8; h < 60; ++h)
    wide["rotation"].push_back(cell("BTCUSDT", h % 24, "BULLISH", 50, 0));
  // Sixty distinct times: a day and a half of hours.
  for (int i = 0; i < 60; ++i) {
    char time[32];
    // i = 0 gives March 2, 00:30 and i = 59 gives March 4, 11:30. The half hours keep these times
    // apart from the full hours above.
    std::snprintf(time, sizeof time, "2026-03-%02dT%02d:30:00Z", 2 + i / 24, i % 24);
    wide["rotation"].push_back({{"symbol", "ETHUSDT"}, {"timestamp", time}, {"confidence", 60}});
  }
  service_->route("GET", kPath, support::FakeService::Response::json(200, wide.dump()));
  auto& card = start();
  show(600);
  // The jump is scheduled on the test's clock, so it does not happen until that clock is moved on.
  clock_->advance(1ms);  // the switch to the map asked for its newest times
  settle();
  auto scroll = map().canvas().horizontal();
  EXPECT_GT(scroll->get_value(), 0);
  // The largest value a scroll adjustment can take is upper minus page size. With upper 2000 and
  // page 500, a value of 1499.5 is 0.5 short and counts as the end.
  const auto atEnd = [&] {
    return scroll->get_upper() - scroll->get_page_size() - scroll->get_value() < 1;
  };
  // If the map fitted the window, position 0 would already be the end and the checks below would
  // prove nothing.
  ASSERT_GT(scroll->get_upper(), scroll->get_page_size());
  scroll->set_value(0);
  const auto reload = [&](bool silent) {
    card.loadScannerIntelligence(silent);
    // Waits for both flags, so the same helper serves silent and normal loads.
    ASSERT_TRUE(
        support::pumpUntil([&] { return !card.state().loading && !card.state().refreshing; }));
    clock_->advance(1ms);  // the jump waits for the next frame
    settle();
  };
  // A silent refresh keeps a position far from the end; a normal load shows the newest times.
  reload(true);
  EXPECT_EQ(scroll->get_value(), 0);
  reload(false);
  EXPECT_TRUE(atEnd()) << scroll->get_value();
  // Near the end, a silent refresh follows the end.
  scroll->set_value(scroll->get_value() - 20);
  reload(true);
  EXPECT_TRUE(atEnd()) << scroll->get_value();
}

TEST_F(IntelligenceControlsWindowTest, NoCellsShowsNoRecentData) {
  auto empty = answer();
  // The leaderboard is still filled, so the empty notice must depend on the rotation cells and not
  // on the answer as a whole.
  empty["rotation"] = json::array();
  service_->route("GET", kPath, support::FakeService::Response::json(200, empty.dump()));
  start();
  show(900);
  EXPECT_TRUE(mapped("scanner-rotation-empty"));
  EXPECT_FALSE(mapped("scanner-rotation-map"));
  EXPECT_EQ(labelText("scanner-rotation-empty"), "No recent data");
}

}  // namespace
