// The Market Pulse card as a member meets it: the summary's two sides, a row that opens its coin
// in the heat map, the coin selector, the alignment chips by mouse and by keyboard, a tile's
// tooltip, a tile that opens the MACD tab, full screen and Escape, and a narrow window, in each
// of the four languages, pictures saved.

#include <cmath>
#include <optional>
#include <string>

#include "analytics/confirmation/pulse/pulse_texts.h"
#include "analytics/confirmation/ui/pulse/pulse_card_texts.h"
#include "cards/card_frame_texts.h"
#include "dashboard/dashboard_data_texts.h"
#include "dashboard/home_texts.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace ct = confirmation::ui::card_texts;
namespace pt = confirmation::texts;
namespace ht = dashboard::home_texts;
namespace dt = dashboard::data_texts;

using Language = AppLanguage;

const auto& kLanguages = kAppLanguages;

json reading(const std::string& symbol, const std::string& timeframe, const std::string& alignment,
             int bullish, int bearish) {
  return {
      {"symbol", symbol},
      {"timeframe", timeframe},
      {"source_status", "COMPLETE"},
      {"alignment", alignment},
      {"alignment_score", 72.4},
      {"confidence_score", 61},
      {"macd_direction", bullish > bearish ? "BULLISH" : "BEARISH"},
      {"bullish_profiles", bullish},
      {"bearish_profiles", bearish},
      {"macd_histogram_delta", bullish > bearish ? 0.4 : -0.4},
      {"technical_status", "ALIGNED"},
      {"technical_direction", bullish > bearish ? "BULLISH" : "BEARISH"},
      {"kdj_tag", "GOLDEN_CROSS"},
      {"bbi_tag", "ABOVE_BBI"},
      {"scanner_signal_timestamp", "2025-03-04T05:06:07Z"},
      {"scanner_age_minutes", 12},
      {"profile_details", json::array({{{"macd_profile", "fast"},
                                        {"source_status", "COMPLETE"},
                                        {"direction", bullish > bearish ? "BULLISH" : "BEARISH"},
                                        {"histogram", 1.5},
                                        {"histogram_delta", 0.01234}}})
                              .dump()}};
}

// The answer of the last two hours: BTC bullish on both timeframes; ETH and XRP bearish; SOL
// mixed with its MACD leaning up.
json pulseAnswer() {
  auto mixed = reading("SOL/USDT", "1h", "MIXED", 1, 1);
  mixed["macd_direction"] = "BULLISH";
  return {{"combined_heatmap",
           {reading("BTC/USDT", "1h", "BULLISH_ALIGNED", 2, 0),
            reading("BTC/USDT", "4h", "BULLISH_ALIGNED", 2, 0),
            reading("ETH/USDT", "1h", "BEARISH_ALIGNED", 0, 2),
            reading("ETH/USDT", "4h", "BEARISH_ALIGNED", 0, 2), mixed,
            reading("XRP/USDT", "4h", "BEARISH_ALIGNED", 0, 2)}},
          {"macd_profiles", {"fast", "slow"}},
          {"timeframes", {"1h", "4h"}},
          {"summary_top_limit", 10},
          {"last_updated", "2025-03-04T05:20:00Z"}};
}

class MarketPulseWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    service_->route("GET", "/dashboard/market-pulse",
                    FakeService::Response::json(200, pulseAnswer().dump()));
  }

  // A tile of the heat map: a button whose name (its tooltip) starts with the coin and timeframe.
  Element tile(const std::string& coinAndTimeframe, std::chrono::milliseconds limit = 10s) {
    return user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, coinAndTimeframe + "\n", limit);
  }

  void openCard(const Language& language) {
    openSidebarEntry(language.text(ht::kMarketPulse));
    if (HasFatalFailure()) return;
    // The card starts where it was left: the summary at first, the heat map after.
    auto summary =
        user().waitFor(ATSPI_ROLE_RADIO_BUTTON, language.text(ct::kPulseViewSummary), 20s);
    ASSERT_TRUE(summary) << user().describeShowing();
    if (!summary.has(ATSPI_STATE_CHECKED)) user().click(summary);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "BTC/USDT", 20s)) << user().describeShowing();
  }

  // The bullish side lists BTC; the bearish side ETH and XRP; back to the bullish side.
  void summarySides(const Language& language) {
    EXPECT_FALSE(user().find(ATSPI_ROLE_LABEL, "ETH/USDT")) << "one side at a time";
    seePage("market_pulse_summary_" + std::string(language.tag) + ".png", ATSPI_ROLE_LABEL,
            "BTC/USDT");
    auto bearish = sideToggle(2);
    ASSERT_TRUE(bearish) << user().describeShowing();
    user().click(bearish);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "ETH/USDT", 5s)) << user().describeShowing();
    EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, "XRP/USDT"));
    EXPECT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, "BTC/USDT", 5s));
    auto bullish = sideToggle(1);
    ASSERT_TRUE(bullish) << user().describeShowing();
    user().click(bullish);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "BTC/USDT", 5s)) << user().describeShowing();
  }

  // A tap on the BTC row opens the heat map on BTC: its two tiles, no other coin.
  void rowToHeatmap(const Language& language) {
    auto row = user().waitFor(ATSPI_ROLE_LABEL, "BTC/USDT", 5s);
    ASSERT_TRUE(row);
    user().click(row);
    ASSERT_TRUE(tile("BTC 4h")) << "no BTC tile; showing:\n" << user().describeShowing();
    EXPECT_TRUE(tile("BTC 1h", 2s));
    EXPECT_FALSE(tile("ETH 1h", 500ms)) << "one coin";
    auto view = user().waitFor(ATSPI_ROLE_RADIO_BUTTON, language.text(ct::kPulseViewHeatmap), 2s);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view.has(ATSPI_STATE_CHECKED)) << "the view switch shows the heat map";
    seePage("market_pulse_heatmap_btc_" + std::string(language.tag) + ".png",
            ATSPI_ROLE_PUSH_BUTTON, tile("BTC 4h").name());
  }

  // The coin selector: ETH, then all coins.
  void chooseCoin(const std::string& shown, const std::string& choice) {
    auto chip = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, shown, 5s);
    ASSERT_TRUE(chip) << "no coin selector; showing:\n" << user().describeShowing();
    user().click(chip);
    Element row;
    for (int i = 0; i < 50 && !row; ++i) {
      for (const auto& e : user().showing())
        if (e.role() == ATSPI_ROLE_PUSH_BUTTON && e.name() == choice) row = e;
      if (!row) user().settle(100ms);
    }
    ASSERT_TRUE(row) << "no " << choice << " in the picker; showing:\n" << user().describeShowing();
    user().click(row);
  }

  void coinSelector(const Language& language) {
    chooseCoin("BTC/USDT", "ETH/USDT");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(tile("ETH 1h")) << user().describeShowing();
    EXPECT_FALSE(tile("BTC 1h", 500ms));
    chooseCoin("ETH/USDT", language.text(pt::kPulseAll));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(tile("BTC 1h")) << user().describeShowing();
    EXPECT_TRUE(tile("SOL 1h", 2s)) << "every coin";
    EXPECT_TRUE(control("ETH", 2s)) << "a card per coin, titled";
  }

  // Bullish by mouse leaves BTC alone; Bearish by keyboard ETH and XRP; All by keyboard again.
  void alignmentChips(const Language& language) {
    auto bullish = control(language.text(pt::kPulseBullish), 5s);
    ASSERT_TRUE(bullish) << user().describeShowing();
    user().click(bullish);
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, "ETH", 5s)) << user().describeShowing();
    EXPECT_TRUE(tile("BTC 1h", 2s));
    seePage("market_pulse_bullish_" + std::string(language.tag) + ".png", ATSPI_ROLE_PUSH_BUTTON,
            "BTC");
    ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, language.text(pt::kPulseBearish), 40))
        << "Tab does not reach the Bearish chip; focus on " << user().focused().describe();
    user().press("Return");
    ASSERT_TRUE(control("ETH", 5s)) << user().describeShowing();
    EXPECT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, "BTC", 5s));
    EXPECT_TRUE(control("XRP", 2s));
    ASSERT_TRUE(user().waitForFocus(ATSPI_ROLE_PUSH_BUTTON, language.text(pt::kPulseBearish), 3s))
        << "the chip keeps the focus; focus on " << user().focused().describe();
    ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, language.text(pt::kPulseAll), 10, "shift+Tab"))
        << "shift+Tab does not reach All; focus on " << user().focused().describe();
    user().press("Return");
    ASSERT_TRUE(control("BTC", 5s)) << user().describeShowing();
  }

  // Pointing at a tile shows its readings: the tooltip (which the toolkit keeps out of the
  // accessibility tree) darkens the place under the tile, and the tile says the same lines.
  void tooltip(const Language& language) {
    auto btc = tile("BTC 4h");
    ASSERT_TRUE(btc);
    EXPECT_NE(btc.name().find(language.text(pt::kPulseAlignmentScore) + ": 72"), std::string::npos)
        << btc.name();
    EXPECT_NE(btc.name().find("fast: "), std::string::npos) << btc.name();
    EXPECT_NE(btc.name().find("H 1.500  \u0394 0.0123"), std::string::npos) << btc.name();
    const auto box = btc.box();
    ASSERT_TRUE(box);
    const ScreenBox below{box->x, box->y + box->height + 8, 160, 90};
    const auto before = user().brightnessOf(below);
    user().pointAt(btc);
    std::optional<double> after;
    for (int i = 0; i < 30; ++i) {
      user().settle(100ms);
      after = user().brightnessOf(below);
      if (before && after && std::abs(*after - *before) > 0.03) break;
    }
    ASSERT_TRUE(before && after);
    EXPECT_GT(std::abs(*after - *before), 0.03) << "no tooltip under the tile";
    EXPECT_TRUE(user().screenshot(
        screenshotPath("market_pulse_tooltip_" + std::string(language.tag) + ".png")));
  }

  // BTC's card title opens its tiles; the 4h tile opens the MACD tab, and the tab leads back.
  void tileToMacd(const Language& language) {
    auto title = control("BTC", 5s);
    ASSERT_TRUE(title);
    user().click(title);
    auto btc = tile("BTC 4h");
    ASSERT_TRUE(btc) << user().describeShowing();
    ASSERT_FALSE(tile("ETH 1h", 500ms)) << "the single-coin form";
    user().click(btc);
    // The workspace's tabs are radio buttons (the sidebar's entries push buttons).
    auto macd =
        user().waitFor(ATSPI_ROLE_RADIO_BUTTON, language.text(ht::kMacdSignalInsights), 10s);
    ASSERT_TRUE(macd) << user().describeShowing();
    // The tab's card stands under its title.
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, language.text(ht::kMacdSignalInsights), 10s))
        << "the MACD tab is not shown; showing:\n"
        << user().describeShowing();
    EXPECT_TRUE(macd.has(ATSPI_STATE_CHECKED));
    auto pulse = user().waitFor(ATSPI_ROLE_RADIO_BUTTON, language.text(ht::kMarketPulse), 5s);
    ASSERT_TRUE(pulse) << user().describeShowing();
    user().click(pulse);
    ASSERT_TRUE(tile("BTC 4h", 10s)) << user().describeShowing();
  }

  // Full screen shows the same coin; Escape leaves it.
  void fullScreen(const Language& language) {
    auto open = control(language.text(cards::card_frame_texts::kOpenFullScreen), 5s);
    ASSERT_TRUE(open) << user().describeShowing();
    user().click(open);
    ASSERT_TRUE(control(language.text(cards::card_frame_texts::kExitFullScreen), 10s))
        << user().describeShowing();
    ASSERT_TRUE(tile("BTC 4h", 10s)) << user().describeShowing();
    seePage("market_pulse_full_screen_" + std::string(language.tag) + ".png",
            ATSPI_ROLE_PUSH_BUTTON, language.text(cards::card_frame_texts::kExitFullScreen));
    user().press("Escape");
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON,
                                language.text(cards::card_frame_texts::kExitFullScreen), 10s))
        << user().describeShowing();
  }

  // A narrow window: the chips stand labelled in their own row; back to all coins there.
  void narrowWindow(const Language& language) {
    ASSERT_TRUE(run_->resizeWindow(560, 900));
    auto bearish = control(language.text(pt::kPulseBearish), 10s);
    ASSERT_TRUE(bearish) << "no chip row; showing:\n" << user().describeShowing();
    auto all = control(language.text(pt::kPulseAll), 5s);
    ASSERT_TRUE(all);
    seePage("market_pulse_narrow_" + std::string(language.tag) + ".png", ATSPI_ROLE_PUSH_BUTTON,
            language.text(pt::kPulseBearish));
    ASSERT_TRUE(run_->resizeWindow(1280, 900));
    user().settle(500ms);
  }
};

TEST_F(MarketPulseWalk, AMemberReadsTheSummaryFiltersTheHeatMapAndOpensAReadingInFourLanguages) {
  if (!start()) return;
  ASSERT_TRUE(run_->resizeWindow(1280, 900));
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  for (std::size_t i = 0; i < std::size(kLanguages); ++i) {
    const auto& language = kLanguages[i];
    SCOPED_TRACE(language.tag);
    openCard(language);
    if (HasFatalFailure()) return;
    summarySides(language);
    if (HasFatalFailure()) return;
    rowToHeatmap(language);
    if (HasFatalFailure()) return;
    coinSelector(language);
    if (HasFatalFailure()) return;
    alignmentChips(language);
    if (HasFatalFailure()) return;
    tooltip(language);
    if (HasFatalFailure()) return;
    tileToMacd(language);
    if (HasFatalFailure()) return;
    fullScreen(language);
    if (HasFatalFailure()) return;
    narrowWindow(language);
    if (HasFatalFailure()) return;
    if (i + 1 < std::size(kLanguages)) {
      switchLanguage(language, kLanguages[i + 1], kLanguages[i + 1].text(ht::kMarketPulse), 10s);
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace e2e
