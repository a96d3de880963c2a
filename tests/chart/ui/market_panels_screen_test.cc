// The market-data sub-panels on the My Charts page under Xvfb, fed by the loopback service
// (market history and price derivatives) while the exchange cannot be reached: the funding,
// open interest, long/short and trade count panels drawn in each language (pictures saved),
// and the help button of a panel without its exchange data, whose dialog opens and closes.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "chart/panels/sub_panel_actions.h"
#include "chart/ui/my_chart_view.h"
#include "chart/ui/my_charts_screen.h"
#include "chart/ui/panel_column.h"
#include "common/places/time_zone_names.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"
#include "support/screens/widgets.h"

namespace {

using namespace std::chrono_literals;
using indicators::ChartIndicatorId;
using nlohmann::json;

// Builds three JSON answers on one hourly time line and serves them by route, so that the panels
// are drawn from known numbers. SetUp registers the routes before show() creates the page that
// asks for them. show() gives the page to the navigator and keeps a plain pointer, through which
// panel() and title() read the sub-panels. The tests switch indicators on, nudge the state while
// pumping the loop until the data has arrived, then check titles, widgets and pictures.
constexpr std::int64_t kT0 = 1'709'251'200'000LL;
constexpr std::int64_t kHour = 3'600'000LL;
constexpr int kCandles = 120;

// Each candle opens at the close before it, so the series has no gaps. For i = 0 the open is 64000
// and the close 64000 + 0 + 160 = 64160, which gives a high of 64280 and a low of 63890.
std::string candlesAnswer() {
  json rows = json::array();
  double close = 64000;
  for (int i = 0; i < kCandles; ++i) {
    const double open = close;
    close = 64000 + 900 * std::sin(i / 9.0) + (i % 4 == 0 ? 160 : -60);
    rows.push_back({{"open_time_ms", kT0 + i * kHour},
                    {"timestamp", ""},
                    {"open", open},
                    {"high", std::max(open, close) + 120},
                    {"low", std::min(open, close) - 110},
                    {"close", close},
                    {"volume", 10 + i}});
  }
  // has_more_history is false, so these rows are the whole history; the tests wait for exactly
  // kCandles of them.
  return json{{"symbol", "BTC/USDT"},
              {"timeframe", "1h"},
              {"data", rows},
              {"available_symbols", {"BTC/USDT"}},
              {"available_timeframes", {"1h"}},
              {"has_more_history", false}}
      .dump();
}

// Open interest is stamped at the end of each hour, funding at the start of every eighth. The loop
// includes kCandles, so there are 121 open interest points and 16 funding rates. The last rate, at
// i = 120, is 0.0001 * cos(6), about +0.000096; rates in the middle of the series are negative.
std::string priceDerivatives() {
  json oi = json::array(), funding = json::array();
  for (int i = 0; i <= kCandles; ++i) {
    oi.push_back({{"time_ms", kT0 + (i + 1) * kHour},
                  {"value", 80'000 + 2'000 * std::sin(i / 6.0) + 30 * i}});
    if (i % 8 == 0) {
      funding.push_back({{"time_ms", kT0 + i * kHour}, {"rate", 0.0001 * std::cos(i / 20.0)}});
    }
  }
  return json{{"open_interest", oi}, {"funding", funding}}.dump();
}

// Three ratio curves with different centres and periods, so that they stay apart in the picture:
// about 1.3 to 1.9, 1.0 to 1.4 and 0.8 to 1.1. Flows and coverage are present but empty.
std::string marketHistory() {
  json ratios = json::array();
  for (int i = 0; i <= kCandles; ++i) {
    ratios.push_back({{"time_ms", kT0 + (i + 1) * kHour},
                      {"ls_accounts", 1.6 + 0.3 * std::sin(i / 8.0)},
                      {"ls_top_accounts", 1.2 + 0.2 * std::cos(i / 10.0)},
                      {"ls_top_positions", 0.95 + 0.15 * std::sin(i / 5.0)}});
  }
  return json{{"coverage", {{"trades", json::array()}, {"liquidations", json::array()}}},
              {"flows", json::array()},
              {"ratios", ratios}}
      .dump();
}

class MarketPanelsPage : public support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // A fatal failure in the base setup returns from the base only, so it is checked here before
    // signing in.
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(signInMemberInUtc());
    using support::FakeService;
    service_->route("GET", "/dashboard/price-candles",
                    FakeService::Response::json(200, candlesAnswer()));
    service_->route("GET", "/dashboard/price-derivatives",
                    FakeService::Response::json(200, priceDerivatives()));
    service_->route("GET", "/dashboard/market-history",
                    FakeService::Response::json(200, marketHistory()));
  }

  chart::ui::MyChartsScreen& show() {
    // The navigator and the modal host belong to the fixture and are used again for each language.
    // A widget has one parent at a time, so the old window must go before they are added to a new
    // overlay.
    window_.reset();
    auto home = std::make_unique<Gtk::Label>("home");
    navigator_->replaceAll(std::move(home));
    auto page = chart::ui::myChartsScreenFactory()(*scope_);
    // Taken before the move below, after which the navigator owns the page. The pointer holds only
    // while that page stays on the navigator; the next replaceAll() ends it.
    screen_ = dynamic_cast<chart::ui::MyChartsScreen*>(page.get());
    navigator_->push(std::move(page));
    auto overlay = Gtk::make_managed<Gtk::Overlay>();
    overlay->add(*navigator_);
    // The host lies over the pages, so a dialog covers them.
    overlay->add_overlay(*modals_);
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(1280, 1400);
    window_->add(*overlay);
    window_->show_all();
    return *screen_;
  }

  chart::ui::SubPanelWidget* panel(ChartIndicatorId id) {
    auto* column = screen_->view().panelColumn();
    return column ? column->subPanel(id) : nullptr;
  }
  // Gives an empty string while the panel or its content is not there yet, so a wait can poll it
  // from the first turn.
  std::string title(ChartIndicatorId id) {
    auto* p = panel(id);
    return p && p->panel() ? p->panel()->title : std::string();
  }

  chart::ui::MyChartsScreen* screen_ = nullptr;
};

TEST_F(MarketPanelsPage, ThePanelsInEveryLanguage) {
  const struct {
    const char* tag;
    const char* oiPrefix;
  } languages[] = {{"en", "OI: "}, {"ms", "OI: "}, {"zh_Hans", "OI: "}, {"zh_Hant", "OI: "}};
  for (const auto& language : languages) {
    // Selected before show(), so that the page is built in this language.
    locale_->selectLanguageTag(language.tag);
    auto& screen = show();
    auto& state = screen.view().state();
    ASSERT_TRUE(support::pumpUntil([&] { return state.candleCount() == kCandles; }))
        << language.tag;
    for (auto id : {ChartIndicatorId::Fr, ChartIndicatorId::Oi, ChartIndicatorId::Lsr,
                    ChartIndicatorId::TradeCount}) {
      // A later round may start with an indicator already active; only those still off are
      // toggled.
      if (!chart::activeIndicators(state.indicators()).contains(id))
        chart::toggleIndicator(state, id, true);
    }
    ASSERT_TRUE(support::pumpUntil(
        [&] {
          // Announces a change on every poll, so the titles are read from panels that have had the
          // chance to take in the newest answers.
          state.notifyChanged();
          return state.marketPanels().priceDerivatives && state.marketPanels().marketHistory &&
                 title(ChartIndicatorId::Fr).starts_with("FR: +") &&
                 title(ChartIndicatorId::Lsr) == "L/S";
        },
        15s))
        << language.tag << " fr: " << title(ChartIndicatorId::Fr)
        << " lsr: " << title(ChartIndicatorId::Lsr);
    EXPECT_TRUE(title(ChartIndicatorId::Oi).starts_with(language.oiPrefix)) << language.tag;
    EXPECT_EQ(panel(ChartIndicatorId::Oi)->panel()->series.size(), 7u);
    support::pumpFor(200ms);
    EXPECT_TRUE(support::saveWidgetPng(
        GTK_WIDGET(window_->gobj()),
        support::screenshotPath(std::string("market_panels_") + language.tag + ".png")))
        << language.tag;
  }
}

TEST_F(MarketPanelsPage, TheHelpButtonOpensTheDialogAndCloses) {
  auto& screen = show();
  auto& state = screen.view().state();
  ASSERT_TRUE(support::pumpUntil([&] { return state.candleCount() == kCandles; }));
  chart::toggleIndicator(state, ChartIndicatorId::TradeCount, true);
  // The exchange cannot be reached here: the taker volumes go missing and the help shows.
  ASSERT_TRUE(support::pumpUntil(
      [&] {
        state.notifyChanged();
        auto* help = find("price-tradeCount-binance-help");
        // The button may be in the tree while hidden, so being found is not enough: it must be
        // mapped, and the state must have given up on the taker volumes.
        return state.marketPanels().takerMissing && help && gtk_widget_get_mapped(help);
      },
      15s));
  EXPECT_EQ(title(ChartIndicatorId::TradeCount), "Trade Count: No data");
  gtk_button_clicked(GTK_BUTTON(find("price-tradeCount-binance-help")));
  ASSERT_TRUE(support::pumpUntil([&] { return find("price-binance-connection-dialog"); }));
  EXPECT_TRUE(find("price-binance-system-dns"));
  support::pumpFor(100ms);
  EXPECT_TRUE(support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                                     support::screenshotPath("market_panels_help.png")));
  gtk_button_clicked(GTK_BUTTON(find("price-binance-connection-close")));
  // The dialog closes over later turns of the loop; the host's count of zero marks its end.
  ASSERT_TRUE(support::pumpUntil([&] { return modals_->openCount() == 0; }));
}

}  // namespace
