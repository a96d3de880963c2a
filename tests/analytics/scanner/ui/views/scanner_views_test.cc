// The Scanner Intelligence views in a real window on answers of the loopback service: the
// Summary's badges, figures and per-side limits, the confluence groups and direction chips,
// the outcome tiles and trade rows, and the funnel's counts, columns and the tap that leads to
// the Summary filtered and reloaded. A small host stands in for the card frame: it makes the
// view of the state's view and updates it after every change, as the frame does.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/scanner/intelligence/scanner_intelligence_card.h"
#include "analytics/scanner/ui/scanner_intelligence_views.h"
#include "cards/shared_symbol_selection.h"
#include "dashboard/ui/dashboard_run.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using scanner::IntelligenceView;
using support::FakeService;

// Every label's text below the widget named `name`, in tree order, joined by "|".
void collectTexts(GtkWidget* widget, std::string& out) {
  // The separator is added only once there is text, so a single label comes back bare and two come
  // back as "a|b".
  if (GTK_IS_LABEL(widget)) {
    if (!out.empty()) out += "|";
    out += gtk_label_get_text(GTK_LABEL(widget));
  }
  if (GTK_IS_CONTAINER(widget)) {
    // The returned list belongs to the caller, the widgets in it do not, so only the list is
    // freed.
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    for (GList* at = children; at; at = at->next) collectTexts(GTK_WIDGET(at->data), out);
    g_list_free(children);
  }
}

// Counts direct children only, which for a confluence group is its number of cards. The widget
// must be a container and not null.
int childCount(GtkWidget* widget) {
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  const int count = static_cast<int>(g_list_length(children));
  g_list_free(children);
  return count;
}

// A row with nothing but coin and side; every other figure is left for the view to default.
json leader(const std::string& symbol, const std::string& direction) {
  return {{"symbol", symbol}, {"direction", direction}};
}

// One answer feeds most of the tests, and it mixes well-formed values with numbers given as text,
// lower-case directions, absent fields and entries of the wrong type.
json answer() {
  json leaders = json::array();
  // The latest direction contradicts the overall one, which brings up the "Now" badge, and the
  // blank observation time must show as a dash.
  leaders.push_back({{"symbol", "BTCUSDT"},
                     {"direction", "BULLISH"},
                     {"latest_direction", "BEARISH"},
                     {"confidence", 72.46},
                     {"stability", 80},
                     {"direction_changes", 1},
                     {"last_observed_at", "   "},
                     {"early_count", 2},
                     {"confirmed_count", 3}});
  leaders.push_back({{"symbol", "ETHUSDT"},
                     {"direction", "bullish"},
                     {"latest_direction", "NEUTRAL"},
                     {"confidence", 50},
                     {"confirmed_count", 2},
                     {"failed_count", 1},
                     {"last_observed_at", "2027-01-01 10:00"}});
  // With only a failed count, this coin fills the bearish side and passes the FAILED filter of the
  // funnel test.
  leaders.push_back({{"symbol", "SOLUSDT"}, {"direction", "BEARISH"}, {"failed_count", 2}});
  leaders.push_back(leader("XRPUSDT", "NEUTRAL"));
  // The bare 7 among the confluence rows and the bare 4 for SOLUSDT are not objects and must add
  // nothing to the groups or the coin counts.
  return {
      {"symbol", "ALL"},
      {"timeframe", "1h"},
      {"available_timeframes", {"15m", "1h", "4h"}},
      {"leaderboard", leaders},
      {"confluence",
       json::array(
           {{{"symbol", "BTCUSDT"},
             {"timeframe", "15m"},
             {"direction", "BULLISH"},
             {"confidence", 67.5},
             {"early_warning", "3"}},
            {{"symbol", "ETHUSDT"}, {"timeframe", "1h"}, {"confidence", 40}},
            {{"symbol", "BTCUSDT"}, {"timeframe", "1h"}, {"direction", "bearish"}, {"breakout", 2}},
            7})},
      {"outcome_analytics", json::array({{{"symbol", "BTCUSDT"},
                                          {"timeframe", "1h"},
                                          {"direction", "BULLISH"},
                                          {"event_type", "BREAKOUT"},
                                          {"sample_size", 12},
                                          {"success_rate", 61.5},
                                          {"average_return_pct", "0.84"},
                                          {"maximum_favorable_excursion_pct", 2.1},
                                          {"maximum_adverse_excursion_pct", 1}}})},
      {"trade_outcomes", json::array({{{"symbol", "ETHUSDT"},
                                       {"direction", "SHORT"},
                                       {"entry_time", "09:00"},
                                       {"entry_price", "2500"},
                                       {"status", "OPEN"}},
                                      {{"symbol", "BTCUSDT"},
                                       {"direction", "LONG"},
                                       {"entry_time", "08:00"},
                                       {"entry_price", 100},
                                       {"exit_price", 104},
                                       {"sl", 95},
                                       {"tp", 110},
                                       {"pnl", "4"}}})},
      {"funnel",
       {{"early_long_count", 5},
        {"early_short_count", "2"},
        {"confirmed_long_count", 4},
        {"confirmed_short_count", 3},
        {"failed_long_count", 1},
        {"follow_through_30m", {{"success_rate", 61.6}, {"average_return_pct", 1.234}}}}},
      {"funnel_by_symbol",
       {{"BTCUSDT", {{"confirmed_long_count", 3}, {"early_long_count", 5}}},
        {"ETHUSDT", {{"confirmed_short_count", 3}, {"failed_long_count", 1}}},
        {"SOLUSDT", 4}}},
  };
}

// The card frame's part the views need: the view of the state's view, updated on each change.
class ViewHost {
 public:
  // The slot and the card must outlive the host. The observer captures `this`, so the host stays
  // at one address, held by a unique_ptr.
  ViewHost(scanner::ui::ScannerViewContext context, Gtk::Box& slot)
      : context_(context), slot_(slot) {
    // The first view is built before subscribing, so a change always finds shownView_ already
    // matching what is in the slot.
    show();
    changes_ = context_.card.observe([this] {
      // A new view is rebuilt from scratch, while any other change updates the existing one in
      // place.
      if (context_.card.state().view != shownView_)
        show();
      else if (view_)
        view_->update();
    });
  }
  ~ViewHost() {
    if (view_) slot_.remove(view_->widget());
  }
  scanner::ui::IntelligenceViewWidget* view() { return view_.get(); }

 private:
  void show() {
    // The old widget leaves the slot before the assignment below destroys the view that it belongs
    // to.
    if (view_) slot_.remove(view_->widget());
    shownView_ = context_.card.state().view;
    switch (shownView_) {
      case IntelligenceView::leaders:
        view_ = scanner::ui::makeLeadersView(context_);
        break;
      case IntelligenceView::confluence:
        view_ = scanner::ui::makeConfluenceView(context_);
        break;
      case IntelligenceView::outcomes:
        view_ = scanner::ui::makeOutcomesView(context_);
        break;
      case IntelligenceView::funnel:
        view_ = scanner::ui::makeFunnelView(context_);
        break;
      default:
        // Views such as replay are not built here: the slot stays empty, and tests that end there
        // look at the card's state and its requests instead.
        view_.reset();
        return;
    }
    slot_.pack_start(view_->widget(), Gtk::PACK_EXPAND_WIDGET);
    // GTK widgets start hidden, and a view swapped in after the window was shown would stay so
    // without this.
    view_->widget().show_all();
  }

  scanner::ui::ScannerViewContext context_;
  Gtk::Box& slot_;
  IntelligenceView shownView_ = IntelligenceView::leaders;
  scanner::ui::IntelligenceViewPtr view_;
  // Declared last and so destroyed first, before the view that its callback uses.
  common::Subscription changes_;
};

// Tests call serve() and then open(), which may be repeated with another body in the same test;
// each opening gets a fresh card and host in the one window.
class ScannerViewsTest : public support::ScreenTest {
 protected:
  ScannerViewsTest() : ScreenTest({"en"}) {}
  void SetUp() override {
    ScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // A token and a fixed time zone are set directly, so the card has a session and the run does
    // not depend on the machine's zone.
    session_->update([](core::SessionState::Fields& f) {
      f.token = "tok-1";
      f.timeZone = "UTC";
    });
    run_.attach(*preferences_);
  }
  void TearDown() override {
    // The order matters: the host takes its view out of the slot, the window then lets go of the
    // managed slot, and the card goes last because the views refer to it.
    host_.reset();
    if (window_) window_->remove();
    card_.reset();
    ScreenTest::TearDown();
  }

  // Only cards opened afterwards are expected to show this body, so a test that changes the answer
  // calls open() again.
  void serve(const json& body) {
    service_->route("GET", std::string(scanner::kScannerIntelligencePath),
                    FakeService::Response::json(200, body.dump()));
  }

  // The card in `view`, its answer applied, shown `width` pixels wide.
  void open(IntelligenceView view, int width = 900) {
    // A second call takes down the earlier host and slot in the same order as TearDown, but keeps
    // the window.
    host_.reset();
    if (window_) window_->remove();
    card_ = std::make_unique<scanner::ScannerIntelligenceCard>(
        scanner::ScannerIntelligenceCard::Services{core::SessionApi(*session_), *clock_,
                                                   *foreground_, preferences_.get(),
                                                   run_.linkedCoin.get()},
        scanner::ScannerIntelligenceHost{&selection_});
    card_->initScannerIntelligenceCard();
    // A failed assertion here returns from open() only; the caller goes on to its own wait, which
    // then fails as well.
    ASSERT_TRUE(settled());
    // The card starts in a view of its own, so the wanted one is chosen only when it differs, and
    // any load this starts is waited for.
    if (card_->state().view != view) {
      card_->chooseView(view);
      ASSERT_TRUE(settled());
    }
    if (!window_) window_ = std::make_unique<Gtk::Window>();
    // The default size counts only before the window is first shown; the resize below is what
    // changes a window that is reused.
    window_->set_default_size(width, 900);
    window_->resize(width, 900);
    // A managed box is destroyed once the window removes it, so slot_ is good only until the next
    // open() or TearDown.
    slot_ = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
    window_->add(*slot_);
    host_ = std::make_unique<ViewHost>(
        scanner::ui::ScannerViewContext{*card_, common::ui::localizationsOf(*scope_), *scope_,
                                        run_.services()},
        *slot_);
    window_->show_all();
    support::pumpFor(50ms);
  }
  // Not loading is not enough, since that is also true before a first request; an answer must be
  // there too.
  bool settled() {
    return support::pumpUntil(
        [&] { return !card_->state().loading && card_->state().answer != nullptr; }, 10s);
  }
  // A missing widget gives an empty string, so a comparison fails with a readable message and does
  // not crash.
  std::string textsUnder(std::string_view name) const {
    std::string out;
    if (auto* widget = find(name)) collectTexts(widget, out);
    return out;
  }
  // A left click released on an event-box row, as the member's tap ends.
  void tapRow(std::string_view name) {
    auto* widget = find(name);
    ASSERT_NE(widget, nullptr) << name;
    // Only the release is sent, without a press before it, so the row has to act on the release.
    GdkEvent* event = gdk_event_new(GDK_BUTTON_RELEASE);
    event->button.button = 1;
    // gdk_event_free drops a reference to the event's window, so one is taken here to keep the
    // count even.
    event->button.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(widget)));
    gtk_widget_event(widget, event);
    gdk_event_free(event);
    support::pumpFor(50ms);
  }
  // The distinct left edges of the funnel's six tiles.
  int funnelColumns() const {
    // Tiles in the same column share a left edge, so six tiles in two rows of three give 3. A tile
    // not yet there gives 0, which keeps a polling caller waiting.
    std::set<int> lefts;
    for (const char* key :
         {"scanner-funnel-EARLY", "scanner-funnel-WATCH", "scanner-funnel-BREAKOUT",
          "scanner-funnel-CONFIRMED", "scanner-funnel-FAILED", "scanner-funnel-post-breakout"}) {
      auto* tile = find(key);
      if (!tile) return 0;
      GtkAllocation allocation;
      gtk_widget_get_allocation(tile, &allocation);
      lefts.insert(allocation.x);
    }
    return static_cast<int>(lefts.size());
  }
  // A picture for a person to look at after the run.
  void picture(const std::string& name) {
    support::pumpFor(100ms);
    support::saveWidgetPng(GTK_WIDGET(window_->gobj()), support::screenshotPath(name));
  }
  std::vector<std::string> requestedViews() const {
    std::vector<std::string> views;
    // Requests for other paths are left out, and one sent without a view still takes its place as
    // an empty string, so the last entry is the latest request.
    for (const auto& request : service_->requests())
      if (request.path == scanner::kScannerIntelligencePath)
        views.push_back(request.query.count("view") ? request.query.at("view") : "");
    return views;
  }

  dashboard::ui::DashboardRun run_;
  cards::ScannerSymbolSelection selection_;
  std::unique_ptr<scanner::ScannerIntelligenceCard> card_;
  // Not owned: the box belongs to the window it was added to.
  Gtk::Box* slot_ = nullptr;
  // Declared after the card, so that it is destroyed before the card it observes.
  std::unique_ptr<ViewHost> host_;
};

// Of the four leaders, BTCUSDT and ETHUSDT count as bullish, SOLUSDT as bearish and XRPUSDT on
// neither side, hence the headings 2 and 1.
TEST_F(ScannerViewsTest, SummaryShowsBadgesFiguresAndSides) {
  serve(answer());
  open(IntelligenceView::leaders);
  ASSERT_TRUE(support::pumpUntil(
      [&] { return mapped("scanner-intelligence-summary-bullish-BTCUSDT"); }, 5s));
  EXPECT_TRUE(mapped("scanner-intelligence-summary-bullish-ETHUSDT")) << "lower-case bullish";
  EXPECT_FALSE(find("scanner-intelligence-summary-bullish-XRPUSDT")) << "neutral is on no side";
  EXPECT_EQ(textsUnder("scanner-intelligence-summary-side-bullish"), "Top Bullish (2)");
  EXPECT_EQ(textsUnder("scanner-intelligence-summary-side-bearish"), "Top Bearish (1)");

  EXPECT_EQ(textsUnder("scanner-intelligence-now-BTCUSDT"), "Now: Bearish");
  EXPECT_FALSE(find("scanner-intelligence-now-ETHUSDT")) << "a neutral latest reading";
  // Three spaces count as no time at all.
  EXPECT_EQ(textsUnder("scanner-intelligence-observed-BTCUSDT"), "Latest observation: —");
  EXPECT_EQ(textsUnder("scanner-intelligence-observed-ETHUSDT"),
            "Latest observation: 2027-01-01 10:00");
  // The bars around each part make it match whole labels: 72.46 becomes 72.5, 80 becomes 80.0%,
  // and the breakout count the row lacks reads 0.
  const auto btc = textsUnder("scanner-intelligence-summary-bullish-BTCUSDT");
  for (const char* part : {"|Confidence|72.5|", "|Stability|80.0%|", "|Direction changes|1|",
                           "Early warnings 2 · Breakouts 0 · Confirmed 3 · Failed 0"})
    EXPECT_NE(btc.find(part), std::string::npos) << part << " in " << btc;
  // Ordered by confirmed breakouts: BTCUSDT (3) before ETHUSDT (2).
  const auto panel = textsUnder("scanner-intelligence-summary");
  // A missing ETHUSDT would also satisfy this comparison, but its row was already found mapped
  // above.
  EXPECT_LT(panel.find("BTCUSDT"), panel.find("ETHUSDT"));
  picture("scanner_views_summary.png");

  click("scanner-intelligence-summary-side-bearish");
  ASSERT_TRUE(support::pumpUntil(
      [&] { return mapped("scanner-intelligence-summary-bearish-SOLUSDT"); }, 5s));
  EXPECT_EQ(card_->state().leaderSide, "BEARISH");
  // Counted after the side was switched, so the wait at the end can only be met by a request that
  // the tap causes.
  const auto requests = service_->requests().size();

  tapRow("scanner-intelligence-summary-bearish-SOLUSDT");
  ASSERT_TRUE(
      support::pumpUntil([&] { return card_->state().view == IntelligenceView::replay; }, 5s));
  EXPECT_EQ(card_->state().symbol, "SOLUSDT");
  EXPECT_TRUE(service_->waitForRequests(requests + 1));
}

TEST_F(ScannerViewsTest, SummarySideLimits) {
  // Fifteen bullish coins, B10 to B24, exceed the default limit, while the three bearish ones, S10
  // to S12, stay below it.
  json leaders = json::array();
  for (int i = 0; i < 15; ++i) leaders.push_back(leader("B" + std::to_string(10 + i), "BULLISH"));
  for (int i = 0; i < 3; ++i) leaders.push_back(leader("S" + std::to_string(10 + i), "BEARISH"));
  // No limit and the text "3" both fall back to 10, a fraction is cut so that 7.9 gives 7, and 0
  // is a real limit that empties both sides. The limit holds for each side on its own.
  const struct {
    json limit;
    int bullish;
    int bearish;
  } cases[] = {{nullptr, 10, 3}, {3, 3, 3}, {"3", 10, 3}, {0, 0, 0}, {7.9, 7, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.limit.dump());
    json body = {{"symbol", "ALL"}, {"leaderboard", leaders}};
    // A null case leaves the key out altogether and does not send a JSON null.
    if (!c.limit.is_null()) body["summary_top_limit"] = c.limit;
    serve(body);
    open(IntelligenceView::leaders);
    ASSERT_TRUE(support::pumpUntil(
        [&] { return mapped("scanner-intelligence-summary-side-bullish"); }, 5s));
    EXPECT_EQ(textsUnder("scanner-intelligence-summary-side-bullish"),
              "Top Bullish (" + std::to_string(c.bullish) + ")");
    EXPECT_EQ(textsUnder("scanner-intelligence-summary-side-bearish"),
              "Top Bearish (" + std::to_string(c.bearish) + ")");
    // Compared as an equality, so the note must appear at a limit of 0 and must be absent in the
    // other cases.
    EXPECT_EQ(mapped("scanner-intelligence-summary-empty-bullish"), c.bullish == 0);
    if (c.bullish == 3) {
      EXPECT_TRUE(find("scanner-intelligence-summary-bullish-B12"));
      EXPECT_FALSE(find("scanner-intelligence-summary-bullish-B13")) << "the first three in order";
    }
  }
}

TEST_F(ScannerViewsTest, ConfluenceGroupsChipsAndTap) {
  serve(answer());
  open(IntelligenceView::confluence);
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("scanner-confluence-row:BTCUSDT"); }, 5s));
  EXPECT_EQ(labelText("scanner-confluence-heading"), "All Multi-timeframe confluence");
  EXPECT_EQ(labelText("scanner-confluence-symbol:BTCUSDT"), "BTCUSDT");
  // BTCUSDT has rows for 15m and 1h, which share one group; ETHUSDT has one.
  EXPECT_EQ(childCount(find("scanner-confluence-row:BTCUSDT")), 2);
  EXPECT_EQ(childCount(find("scanner-confluence-row:ETHUSDT")), 1);
  // 67.5 is shown rounded to a whole number, as 68.
  EXPECT_EQ(labelText("scanner-confluence-confidence:BTCUSDT:15m"), "68");
  // The early count was sent as the text "3", and the breakouts are absent from this row.
  EXPECT_EQ(labelText("scanner-confluence-counts:BTCUSDT:15m"), "Early 3 · Breakouts 0");
  EXPECT_EQ(labelText("scanner-confluence-direction:ETHUSDT:1h"), "Neutral");
  EXPECT_EQ(labelText("scanner-confluence-direction:BTCUSDT:1h"), "Bearish");
  EXPECT_TRUE(find("card_list_scanner_intelligence")) << "the member's list layout";

  // The grid layout of the card's own key frames the groups side by side.
  run_.layouts->setCardLayout("scanner_intelligence", common::CardLayout::Grid);
  ASSERT_TRUE(support::pumpUntil([&] { return find("card_grid_scanner_intelligence"); }, 5s));
  EXPECT_TRUE(mapped("scanner-confluence-card:BTCUSDT:15m"));
  picture("scanner_views_confluence_grid.png");

  const auto requests = service_->requests().size();
  // The focus is set by hand first, so the check below shows that it survives the update that
  // follows the choice.
  gtk_widget_grab_focus(find("scanner-confluence-filter:BEARISH"));
  click("scanner-confluence-filter:BEARISH");
  // The ETHUSDT row has no direction, so its whole group goes, while BTCUSDT keeps only its
  // bearish 1h card.
  ASSERT_TRUE(support::pumpUntil([&] { return !find("scanner-confluence-row:ETHUSDT"); }, 5s));
  EXPECT_EQ(card_->state().confluenceDirection, "BEARISH");
  EXPECT_EQ(gtk_window_get_focus(window_->gobj()), find("scanner-confluence-filter:BEARISH"))
      << "the chip chosen keeps the focus";
  EXPECT_TRUE(
      gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(find("scanner-confluence-filter:BEARISH"))));
  EXPECT_FALSE(
      gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(find("scanner-confluence-filter:ALL"))));
  EXPECT_EQ(childCount(find("scanner-confluence-row:BTCUSDT")), 1);
  click("scanner-confluence-filter:NEUTRAL");
  ASSERT_TRUE(support::pumpUntil([&] { return !find("scanner-confluence-row:BTCUSDT"); }, 5s));
  EXPECT_TRUE(mapped("scanner-confluence-row:ETHUSDT")) << "a row without direction is neutral";
  EXPECT_TRUE(mapped("scanner-confluence-filter:ALL")) << "the chips stay";
  EXPECT_EQ(service_->requests().size(), requests) << "a chip asks nothing";

  // The 15m card tapped next is bullish, so the filter is opened again to bring it back.
  click("scanner-confluence-filter:ALL");
  ASSERT_TRUE(support::pumpUntil([&] { return find("scanner-confluence-row:BTCUSDT"); }, 5s));
  // Taken just before the tap, to be compared exactly once the replay request has gone out.
  const auto before = service_->requests().size();
  click("scanner-confluence-card:BTCUSDT:15m");
  ASSERT_TRUE(
      support::pumpUntil([&] { return card_->state().view == IntelligenceView::replay; }, 5s));
  EXPECT_EQ(card_->state().symbol, "BTCUSDT");
  // Signal Replay of the coin is asked on the card's timeframe.
  const auto replay = std::string(scanner::intelligenceRequestViewName(IntelligenceView::replay));
  ASSERT_TRUE(support::pumpUntil([&] { return requestedViews().back() == replay; }, 5s));
  // Setting the timeframe and the coin separately could send a first request with only one of
  // them; this one must carry both.
  const auto asked = service_->requests().back().query;
  EXPECT_EQ(asked.at("timeframe"), "15m");
  EXPECT_EQ(asked.at("symbol"), "BTCUSDT");
  // The timeframe and the coin in one request.
  support::pumpFor(100ms);
  // An exact count after the pause: a second request sent late would make it fail.
  EXPECT_EQ(service_->requests().size(), before + 1);
}

TEST_F(ScannerViewsTest, ConfluenceOfOneCoinAndNothingLeft) {
  json body = answer();
  // With a single bullish row, the bearish filter leaves nothing, yet the heading and chips must
  // stay so that the member can choose again.
  body["confluence"] =
      json::array({{{"symbol", "BTCUSDT"}, {"timeframe", "1h"}, {"direction", "BULLISH"}}});
  serve(body);
  open(IntelligenceView::confluence);
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("scanner-confluence-row:BTCUSDT"); }, 5s));
  click("scanner-confluence-filter:BEARISH");
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("scanner-confluence-empty"); }, 5s));
  EXPECT_EQ(labelText("scanner-confluence-empty"), "No recent data");
  EXPECT_TRUE(mapped("scanner-confluence-heading"));
  EXPECT_TRUE(mapped("scanner-confluence-filter:BEARISH"));

  // Here the answer itself has no rows, so there is nothing to filter and the chips' heading goes
  // too.
  body["confluence"] = json::array();
  serve(body);
  open(IntelligenceView::confluence);
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("scanner-confluence-empty"); }, 5s));
  EXPECT_FALSE(find("scanner-confluence-heading")) << "no rows: the note alone";
}

TEST_F(ScannerViewsTest, OutcomeTilesAndTradeRows) {
  serve(answer());
  open(IntelligenceView::outcomes);
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("scanner-outcome-tile:0"); }, 5s));
  // The excursions and the average keep the digits they were sent with: 2.1 and 1 become "2.1% /
  // 1%", and the text "0.84" is read as a number.
  EXPECT_EQ(labelText("scanner-outcome-samples:0"), "Samples: 12");
  EXPECT_EQ(labelText("scanner-outcome-success:0"), "Success: 61.5%");
  EXPECT_EQ(labelText("scanner-outcome-average:0"), "Average return: 0.84%");
  EXPECT_EQ(labelText("scanner-outcome-excursions:0"), "MFE / MAE: 2.1% / 1%");
  EXPECT_EQ(labelText("scanner-outcomes-trades-heading"), "Workspace trades");
  // This trade has no exit price, so its status stands in that place; the missing profit shows as
  // a dash, and SHORT gives the down arrow.
  EXPECT_EQ(labelText("scanner-trade-title:0"), "ETHUSDT · 09:00 · 2500 → Open");
  EXPECT_TRUE(find("scanner-trade-down:0"));
  EXPECT_EQ(labelText("scanner-trade-pnl:0"), "PnL —");
  EXPECT_EQ(labelText("scanner-trade-title:1"), "BTCUSDT · 08:00 · 100 → 104");
  EXPECT_TRUE(find("scanner-trade-up:1"));
  // The text ends in a separator because the profit has a label of its own.
  EXPECT_EQ(labelText("scanner-trade-detail:1"), "SL 95 · TP 110 · ");
  picture("scanner_views_outcomes.png");

  // Without the signal classes, the trades must still show under their heading.
  json tradesOnly = answer();
  tradesOnly.erase("outcome_analytics");
  serve(tradesOnly);
  open(IntelligenceView::outcomes);
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("scanner-trade:0"); }, 5s));
  EXPECT_FALSE(find("scanner-outcome-tile:0"));
  EXPECT_TRUE(mapped("scanner-outcomes-trades-heading"));

  // Many signal classes: the first batch at once, the next as the list is scrolled to its end.
  json many = answer();
  many["outcome_analytics"] = json::array();
  // The sample size repeats the index, so a tile's text proves which row it was made from.
  for (int i = 0; i < 300; ++i)
    many["outcome_analytics"].push_back({{"symbol", "C" + std::to_string(i)}, {"sample_size", i}});
  serve(many);
  open(IntelligenceView::outcomes);
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("scanner-outcome-tile:0"); }, 5s));
  // The first batch is tiles 0 to 119, so 180 tiles and both trades are still to come.
  EXPECT_TRUE(find("scanner-outcome-tile:119"));
  EXPECT_FALSE(find("scanner-outcome-tile:120"));
  EXPECT_FALSE(find("scanner-trade:0")) << "the trades follow the tiles";
  auto* list = GTK_SCROLLED_WINDOW(find("scanner-outcomes-list"));
  ASSERT_TRUE(list);
  // The rounds are bounded, so a list that stops growing fails the checks below and does not hang
  // the test.
  for (int round = 0; round < 4 && !find("scanner-trade:1"); ++round) {
    auto* adjustment = gtk_scrolled_window_get_vadjustment(list);
    // The upper bound grows with each batch, so it is read again every round; GTK clamps the value
    // to the last full page.
    gtk_adjustment_set_value(adjustment, gtk_adjustment_get_upper(adjustment));
    support::pumpFor(100ms);
  }
  EXPECT_TRUE(find("scanner-outcome-tile:299"));
  EXPECT_TRUE(find("scanner-trade:1"));
  EXPECT_EQ(labelText("scanner-outcome-samples:299"), "Samples: 299");

  json neither = answer();
  neither.erase("outcome_analytics");
  neither.erase("trade_outcomes");
  serve(neither);
  open(IntelligenceView::outcomes);
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("scanner-outcomes-empty"); }, 5s));
  EXPECT_EQ(labelText("scanner-outcomes-empty"), "No recent data");
}

TEST_F(ScannerViewsTest, FunnelCountsAndColumns) {
  serve(answer());
  open(IntelligenceView::funnel, 650);
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("scanner-funnel-CONFIRMED"); }, 5s));
  // Events are both sides together: 4 long and 3 short.
  EXPECT_EQ(labelText("scanner-funnel-events:CONFIRMED"), "Events: 7");
  EXPECT_EQ(labelText("scanner-funnel-bullish:CONFIRMED"), "Bullish: 4");
  EXPECT_EQ(labelText("scanner-funnel-bearish:CONFIRMED"), "Bearish: 3");
  // BTCUSDT has confirmed longs and ETHUSDT confirmed shorts, so two coins count; only BTCUSDT has
  // early ones.
  EXPECT_EQ(labelText("scanner-funnel-symbols:CONFIRMED"), "Symbols: 2");
  EXPECT_EQ(labelText("scanner-funnel-events:EARLY"), "Events: 7") << "a count given as text";
  EXPECT_EQ(labelText("scanner-funnel-symbols:EARLY"), "Symbols: 1");
  // The answer has no watch counts, which reads as zero and does not hide the tile.
  EXPECT_EQ(labelText("scanner-funnel-symbols:WATCH"), "Symbols: 0");
  // The success rate is rounded to a whole percent, 61.6 to 62, and the return to two decimals,
  // 1.234 to 1.23. The 15 minute horizon was not sent, so it shows a dash and no return.
  EXPECT_EQ(textsUnder("scanner-funnel-horizon:30"), "30m  62%  1.23%");
  EXPECT_EQ(textsUnder("scanner-funnel-horizon:15"), "15m  —  ");

  const struct {
    int width;
    int columns;
  } widths[] = {{650, 1}, {1000, 2}, {1200, 3}};
  for (const auto& w : widths) {
    // The same window grows step by step, so the tiles have to flow again without being opened
    // anew; the new layout comes later, hence the polling.
    window_->resize(w.width, 900);
    EXPECT_TRUE(support::pumpUntil([&] { return funnelColumns() == w.columns; }, 5s))
        << w.width << " px: " << funnelColumns() << " columns";
  }
  picture("scanner_views_funnel.png");
}

TEST_F(ScannerViewsTest, FunnelTileLeadsToTheFilteredSummary) {
  serve(answer());
  open(IntelligenceView::funnel, 1000);
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("scanner-funnel-FAILED"); }, 5s));
  // Counted before the tap, so the wait below needs one more request than the opening made.
  const auto before = requestedViews().size();
  click("scanner-funnel-FAILED");
  ASSERT_TRUE(
      support::pumpUntil([&] { return card_->state().view == IntelligenceView::leaders; }, 5s));
  const auto& state = card_->state();
  // The tap narrows by event alone and opens the other filters wide, so that no coin counted in
  // the tile is held back by side, confidence or limit.
  EXPECT_EQ(state.event, "FAILED");
  EXPECT_EQ(state.direction, "ALL");
  EXPECT_EQ(state.minimumConfidence, 0.0);
  EXPECT_EQ(state.leaderLimit, 9999);
  ASSERT_TRUE(service_->waitForRequests(before + 1));
  EXPECT_EQ(requestedViews().back(),
            std::string(scanner::intelligenceRequestViewName(IntelligenceView::leaders)));
  // Only the coins with a failed breakout: ETHUSDT on the bullish side, SOLUSDT on the bearish.
  ASSERT_TRUE(support::pumpUntil(
      [&] { return mapped("scanner-intelligence-summary-bullish-ETHUSDT"); }, 5s));
  // The service sends the same full answer again, BTCUSDT included, so its absence shows that the
  // card applies the event filter itself.
  EXPECT_FALSE(find("scanner-intelligence-summary-bullish-BTCUSDT"));
  EXPECT_EQ(textsUnder("scanner-intelligence-summary-side-bearish"), "Top Bearish (1)");
}

}  // namespace
