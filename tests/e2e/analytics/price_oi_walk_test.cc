// The Price / OI Insights card as a member meets it under Analyze: the Summary's rankings, a
// ranked coin that opens its Overview, the coin, timeframe and window by mouse and by keyboard,
// Refresh, and the full-screen page left by Escape, in each of the four languages, pictures
// saved.

#include <string>

#include "analytics/price_oi/price_oi_card_texts.h"
#include "cards/card_frame_texts.h"
#include "cards/card_titles.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace pt = price_oi::texts;
namespace ft = cards::card_frame_texts;
using cards::card_titles::kPriceOi;
using Language = AppLanguage;

constexpr char kPath[] = "/dashboard/price-oi-analysis";

json ranked(const std::string& symbol, const std::string& action, double score) {
  return {{"symbol", symbol},
          {"market_action", action},
          {"price_change_pct", score / 10},
          {"oi_change_pct", score / 20},
          {"composite_score", score}};
}

// The coin and timeframe asked for (BTCUSDT and 5m when none); SOL and BNB ranked bullish, ETH
// bearish.
json analysis(const std::string& symbol, const std::string& timeframe) {
  return {{"symbol", symbol},
          {"timeframe", timeframe},
          {"available_symbols", {"BTCUSDT", "ETHUSDT", "SOLUSDT"}},
          {"available_timeframes", {"5m", "1h"}},
          {"last_updated", "2027-01-04 10:05"},
          {"latest",
           {{"market_action", "NEW_LONGS"},
            {"regime", "HEALTHY_BULLISH_TREND"},
            {"composite_bias", "BULLISH"},
            {"composite_score", 42.4},
            {"price_change_pct", 1.25},
            {"price_direction", "UP"},
            {"oi_change_pct", 3.5},
            {"oi_direction", "UP"},
            {"cvd_direction", "BULLISH"},
            {"cvd_confirmed", true},
            {"funding_rate_pct", 0.01},
            {"funding_risk", "NORMAL"}}},
          {"insights",
           {{"oi_anomaly", {{"level", "ELEVATED"}, {"multiple", 2.35}, {"z_score", 3.1}}},
            {"timeframe_alignment",
             {{"bias", "BULLISH"},
              {"status", "ALIGNED"},
              {"aligned_count", 2},
              {"total", 3},
              {"timeframes", {{{"timeframe", "15m"}, {"bias", "BULLISH"}}}}}},
            {"confidence_breakdown", {{"price_oi_action", 20}, {"total", 42.4}}}}},
          {"summary_rankings",
           {{"bullish",
             {ranked("SOLUSDT", "NEW_LONGS", 37.6), ranked("BNBUSDT", "SHORT_COVERING", 12.2)}},
            {"bearish", {ranked("ETHUSDT", "NEW_SHORTS", -21.2)}}}},
          {"collection_health", {{"status", "CURRENT"}}}};
}

class PriceOiWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    service_->route("GET", kPath, [](const FakeService::Request& request) {
      const auto value = [&](const char* key, const char* fallback) {
        return request.query.count(key) ? request.query.at(key) : std::string(fallback);
      };
      return FakeService::Response::json(
          200, analysis(value("symbol", "BTCUSDT"), value("timeframe", "5m")).dump());
    });
  }

  // The requests so far whose `key` is `value` (any when empty).
  std::size_t asked(const std::string& key = {}, const std::string& value = {}) const {
    std::size_t n = 0;
    for (const auto& r : service_->requests())
      n += r.path == kPath && (key.empty() || (r.query.count(key) && r.query.at(key) == value));
    return n;
  }
  bool askedSoon(const std::string& key, const std::string& value) {
    for (int i = 0; i < 100 && asked(key, value) == 0; ++i) user().settle(100ms);
    return asked(key, value) > 0;
  }

  void openCard(const Language& language) {
    openSidebarEntry(language.text(kPriceOi));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "SOLUSDT", 20s)) << user().describeShowing();
    seePage("price_oi_summary_" + std::string(language.tag) + ".png", ATSPI_ROLE_LABEL, "SOLUSDT");
  }

  // Bearish by mouse shows ETH; a ranked coin opens its Overview and asks for it.
  void rankings(const Language& language) {
    auto bearish = sideToggle(1);
    ASSERT_TRUE(bearish) << user().describeShowing();
    user().click(bearish);
    auto eth = user().waitFor(ATSPI_ROLE_LABEL, "ETHUSDT", 5s);
    ASSERT_TRUE(eth) << user().describeShowing();
    user().click(eth);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, language.text(pt::kLivePrice), 10s))
        << user().describeShowing();
    EXPECT_TRUE(askedSoon("symbol", "ETHUSDT"));
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, language.text(pt::kOiAnomaly), 10s));
    seePage("price_oi_overview_" + std::string(language.tag) + ".png", ATSPI_ROLE_LABEL,
            language.text(pt::kLivePrice));
  }

  // The coin by mouse and by keyboard from its chip, the timeframe by keyboard, the window by
  // mouse and by keyboard; each asks for its choice.
  void filters(const Language& language) {
    // The chip reads the coin shown.
    auto chip = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "ETHUSDT", 10s);
    ASSERT_TRUE(chip) << "no coin chip; showing:\n" << user().describeShowing();
    user().click(chip);
    auto btc = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "BTCUSDT", 10s);
    ASSERT_TRUE(btc) << user().describeShowing();
    user().click(btc);
    EXPECT_TRUE(askedSoon("symbol", "BTCUSDT"));
    user().settle(300ms);
    // Then by keyboard: the chip, and SOL in the picker.
    ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, "BTCUSDT", 80) ||
                tabTo(ATSPI_ROLE_PUSH_BUTTON, "BTCUSDT", 80, "shift+Tab"))
        << "Tab does not reach the coin; focus on " << user().focused().describe();
    user().press("Return");
    ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, "SOLUSDT", 20))
        << "Tab does not reach the coin in the picker; focus on " << user().focused().describe();
    user().press("Return");
    EXPECT_TRUE(askedSoon("symbol", "SOLUSDT"));
    user().settle(300ms);

    const auto timeframe = language.text(pt::kTimeframeLabel);
    ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, timeframe, 80) ||
                tabTo(ATSPI_ROLE_PUSH_BUTTON, timeframe, 80, "shift+Tab"))
        << "Tab does not reach the timeframe; focus on " << user().focused().describe();
    user().press("Return");
    ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_RADIO_MENU_ITEM, "", 10s))
        << user().describeShowing();
    user().settle(200ms);
    user().press("Home");
    user().press("Down");
    user().press("Return");
    EXPECT_TRUE(askedSoon("timeframe", "1h"));
    user().settle(300ms);

    auto day = control(language.text(pt::kWindow24h), 10s);
    ASSERT_TRUE(day) << user().describeShowing();
    user().click(day);
    EXPECT_TRUE(askedSoon("window_hours", "24"));
    user().settle(300ms);
    ASSERT_TRUE(tabTo(ATSPI_ROLE_RADIO_BUTTON, language.text(pt::kWindow7d), 80) ||
                tabTo(ATSPI_ROLE_RADIO_BUTTON, language.text(pt::kWindow7d), 80, "shift+Tab"))
        << "Tab does not reach the window; focus on " << user().focused().describe();
    user().press("space");
    EXPECT_TRUE(askedSoon("window_hours", "168"));
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "SOLUSDT", 10s)) << user().describeShowing();
    auto week = control(language.text(pt::kWindow7d), 10s);
    ASSERT_TRUE(week);
    EXPECT_TRUE(week.has(ATSPI_STATE_CHECKED));
    seePage("price_oi_filters_" + std::string(language.tag) + ".png", ATSPI_ROLE_PUSH_BUTTON,
            "SOLUSDT");
  }

  void refresh(const Language& language) {
    const auto before = asked();
    ASSERT_TRUE(clickControl(language.text(ft::kRefresh), 10s)) << user().describeShowing();
    for (int i = 0; i < 100 && asked() == before; ++i) user().settle(100ms);
    EXPECT_EQ(asked(), before + 1);
    ASSERT_TRUE(control(language.text(ft::kRefresh), 10s)) << "the progress sign stays";
  }

  // The page shows the card alone; Escape leaves it. Back on the Summary for the next language.
  void fullScreen(const Language& language) {
    ASSERT_TRUE(clickControl(language.text(ft::kOpenFullScreen), 10s)) << user().describeShowing();
    ASSERT_TRUE(control(language.text(ft::kExitFullScreen), 10s)) << user().describeShowing();
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, language.text(pt::kLivePrice), 10s))
        << user().describeShowing();
    seePage("price_oi_full_screen_" + std::string(language.tag) + ".png", ATSPI_ROLE_LABEL,
            language.text(pt::kLivePrice));
    user().press("Escape");
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, language.text(ft::kExitFullScreen), 10s))
        << user().describeShowing();
    ASSERT_TRUE(clickControl(language.text(pt::kSummaryView), 10s)) << user().describeShowing();
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "SOLUSDT", 10s)) << user().describeShowing();
  }
};

TEST_F(PriceOiWalk, AMemberReadsTheRankingsAndOneCoinsOverviewInFourLanguages) {
  if (!start()) return;
  ASSERT_TRUE(run_->resizeWindow(1280, 900));
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  inEveryLanguage(kPriceOi, [&](const AppLanguage& language) {
    openCard(language);
    if (HasFatalFailure()) return;
    rankings(language);
    if (HasFatalFailure()) return;
    filters(language);
    if (HasFatalFailure()) return;
    refresh(language);
    if (HasFatalFailure()) return;
    fullScreen(language);
  });
}

}  // namespace
}  // namespace e2e
