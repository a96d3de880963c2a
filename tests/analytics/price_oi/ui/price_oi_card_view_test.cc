// The Price / OI Insights card in a real window against the loopback service: the Summary's
// rankings as plain text, a ranked coin that opens its Overview, the Overview's tiles with and
// without insights, and the collection strips only beside the coin's views.

#include "analytics/price_oi/ui/price_oi_card_view.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "common/preference_scope.h"
#include "common/ui/shell/session_preference_scope.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"
#include "support/screens/widgets.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using price_oi::PriceOiCard;
using price_oi::ui::PriceOiCardView;
using support::FakeService;

constexpr char kPath[] = "/dashboard/price-oi-analysis";
// Tags inside a symbol show whether a label takes it as plain text: parsed as markup, the tags
// would vanish from the label's text and the comparison would fail.
const std::string kMarkupSymbol = "<b>SOL</b>USDT";

// One bullish coin has the tagged symbol and the one bearish coin has none. show_notice is false
// although the repair status reads CATCHING_UP, so the recovery notice has to follow the flag and
// not the status.
json answer(bool withInsights) {
  json body{
      {"symbol", "BTCUSDT"},
      {"timeframe", "5m"},
      {"available_symbols", {"BTCUSDT", "SOLUSDT"}},
      {"available_timeframes", {"5m", "1h"}},
      {"last_updated", "2027-01-04T10:05:00Z"},
      {"latest", {{"market_action", "new_longs"}, {"cvd_direction", ""}, {"cvd_confirmed", true}}},
      {"summary_rankings",
       {{"bullish",
         {{{"symbol", kMarkupSymbol}, {"market_action", "NEW_LONGS"}, {"composite_score", 12.2}}}},
        {"bearish", {{{"market_action", "NEW_SHORTS"}, {"composite_score", -37.6}}}}}},
      {"collection_health",
       {{"status", "STALE"},
        {"historical_repair", {{"show_notice", false}, {"status", "CATCHING_UP"}}}}}};
  // Just the anomaly is filled in; the other insight tiles have to cope without data even when
  // insights are present.
  if (withInsights) body["insights"] = {{"oi_anomaly", {{"level", "elevated"}}}};
  return body;
}

class PriceOiCardViewTest : public support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // A skip or a fatal failure in the base SetUp returns from that function alone, so it has to
    // be checked before the session is used.
    if (IsSkipped() || HasFatalFailure()) return;
    session_->update([](core::SessionState::Fields& f) {
      f.token = "tok-1";
      f.email = "ann@vantyr.test";
      f.timeZone = "UTC";
    });
  }
  // The window owns the view, so the borrowed pointer is cleared first and the window destroyed
  // next. The base goes last, because the view was built on its scope, session and clock.
  void TearDown() override {
    view_ = nullptr;
    window_.reset();
    ScreenTest::TearDown();
  }
  // The route is set before the card exists, so the first request already finds its answer.
  // Preferences that a test wants to count must likewise be stored before this call.
  void showCard(json body) {
    service_->route("GET", kPath, FakeService::Response::json(200, body.dump()));
    auto card = std::make_shared<PriceOiCard>(
        PriceOiCard::Services{.api = core::SessionApi(*session_),
                              .clock = *clock_,
                              .foreground = *foreground_,
                              .preferences = preferences_.get(),
                              .scope = common::ui::preferenceScope(*session_)},
        PriceOiCard::Host{});
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(900, 900);
    auto view = std::make_unique<PriceOiCardView>(
        *scope_,
        PriceOiCardView::Hosting{.availableHeight = 800, .onOpenFullScreen = {}, .onRemove = {}},
        std::move(card));
    // The raw pointer is taken before release() empties the unique_ptr; from then on the managed
    // widget belongs to the window.
    view_ = view.get();
    window_->add(*Gtk::manage(view.release()));
    window_->show_all();
    // The answer arrives before the widgets built from it are laid out, hence the short extra run
    // of the loop after this wait.
    ASSERT_TRUE(support::pumpUntil([&] { return view_->card().answer() != nullptr; }));
    support::pumpFor(150ms);
  }
  // Sends the release of the primary button straight to the widget. The row must be realized, as
  // the event needs its window. The event lives on the stack and is never freed through GDK, so it
  // borrows the window without taking a reference.
  void tap(GtkWidget* row) {
    GdkEventButton release{};
    release.type = GDK_BUTTON_RELEASE;
    release.button = 1;
    release.window = gtk_widget_get_window(row);
    gtk_widget_event(row, reinterpret_cast<GdkEvent*>(&release));
  }

  // Borrowed from the window; valid from showCard until TearDown.
  PriceOiCardView* view_ = nullptr;
};

TEST_F(PriceOiCardViewTest, TheSummaryRanksAndARankedCoinOpensItsOverview) {
  showCard(answer(true));
  if (HasFatalFailure()) return;
  EXPECT_EQ(labelText("summary-row-name:" + kMarkupSymbol), kMarkupSymbol);
  EXPECT_FALSE(find("price-oi-stale-notice")) << "no strips beside the Summary";
  EXPECT_FALSE(find("price-oi-symbol")) << "the Summary filters by timeframe alone";
  // A ranked coin without a symbol: "-", no tap and no chart button.
  gtk_button_clicked(GTK_BUTTON(find("price-oi-summary-side-bearish")));
  // The key ends in the shown symbol, and a coin without one shows "-", which gives the two dashes
  // in a row.
  ASSERT_TRUE(support::pumpUntil([&] { return find("price-oi-summary-bearish--") != nullptr; }));
  tap(find("price-oi-summary-bearish--"));
  // The tap should do nothing, so there is no change to wait for and the loop just runs for a
  // while.
  support::pumpFor(100ms);
  EXPECT_EQ(view_->card().choices().view, "SUMMARY");
  EXPECT_FALSE(find("open-in-my-chart:-:5m"));
  gtk_button_clicked(GTK_BUTTON(find("price-oi-summary-side-bullish")));
  ASSERT_TRUE(support::pumpUntil(
      [&] { return find("price-oi-summary-bullish-" + kMarkupSymbol) != nullptr; }));
  auto* row = find("price-oi-summary-bullish-" + kMarkupSymbol);
  ASSERT_NE(row, nullptr);
  tap(row);
  ASSERT_TRUE(support::pumpUntil([&] { return find("price-oi-overview") != nullptr; }));
  EXPECT_EQ(view_->card().choices().view, "OVERVIEW");
  // The first request was the card's load; opening a ranked coin needs a second one for that coin.
  ASSERT_TRUE(support::pumpUntil([&] { return service_->requestCount() == 2; }));
  // The symbol has to reach the service unchanged, tags included, once the query is decoded.
  EXPECT_EQ(service_->requests()[1].query.at("symbol"), kMarkupSymbol);
  // The Overview is on screen before its data has come, so the tiles are checked after the request
  // has ended and the loop has had time to redraw.
  ASSERT_TRUE(support::pumpUntil([&] { return !view_->card().requestInFlight(); }));
  support::pumpFor(150ms);
  for (const char* tile :
       {"price-oi-live-price", "price-oi-tile-price", "price-oi-tile-oi", "price-oi-tile-cvd",
        "price-oi-tile-funding", "price-oi-insight-anomaly", "price-oi-insight-breakdown",
        "price-oi-stale-notice", "price-oi-symbol"})
    EXPECT_TRUE(find(tile)) << tile;
  EXPECT_FALSE(find("price-oi-recovery-notice")) << "the service said no";
}

TEST_F(PriceOiCardViewTest, AnOverviewWithoutInsightsShowsEveryTileWithItsFallbacks) {
  // Written under the same scope that showCard hands to the card, since a key of another scope
  // would not be found. With neither this nor the next preference stored, the card opens at the
  // Summary, as the test above shows.
  preferences_->set(common::scopedPreferenceKey("dashboard_price_oi_view",
                                                common::ui::preferenceScope(*session_)),
                    "overview");
  preferences_->set(common::scopedPreferenceKey("dashboard_price_oi_summary_introduced_v1",
                                                common::ui::preferenceScope(*session_)),
                    true);
  showCard(answer(false));
  if (HasFatalFailure()) return;
  ASSERT_TRUE(find("price-oi-overview"));
  for (const char* tile :
       {"price-oi-insight-anomaly", "price-oi-insight-persistence", "price-oi-insight-alignment",
        "price-oi-insight-macd", "price-oi-insight-scanner", "price-oi-insight-breakdown"})
    EXPECT_TRUE(find(tile)) << tile;
  // The direction is empty but confirmed is true: the dash stands for the direction and the tick
  // is added independently of it.
  EXPECT_EQ(labelText("price-oi-tile-cvd-value"), "- ✓");
  // The answer has no funding at all, and the tile shows a signed zero here instead of a dash.
  EXPECT_EQ(labelText("price-oi-tile-funding-value"), "+0.0000%");
}

TEST_F(PriceOiCardViewTest, OnlyTheLineChartHasTheLegendAndItsToggle) {
  showCard(answer(true));
  if (HasFatalFailure()) return;
  EXPECT_FALSE(find("card-legend:price_oi_analysis"));
  view_->card().chooseView("CHART");
  // The entries are there as soon as the chart is, so the legend starts switched on and the click
  // below hides it.
  ASSERT_TRUE(support::pumpUntil([&] { return find("price-oi-legend-entries") != nullptr; }));
  auto* toggle = find("card-legend:price_oi_analysis");
  ASSERT_NE(toggle, nullptr);
  gtk_button_clicked(GTK_BUTTON(toggle));
  ASSERT_TRUE(support::pumpUntil([&] { return find("price-oi-legend-entries") == nullptr; }));
  EXPECT_FALSE(view_->card().choices().showLegend);
  // The one request is the load from showCard; changing the view and the legend works on the
  // answer already held.
  EXPECT_EQ(service_->requestCount(), 1u) << "a view or a legend loads nothing";
}

}  // namespace
