// The chart header's decisions: its form at the width thresholds, the timeframe labels and the
// timeframe change (stored and loaded, the current one left alone), the bell's coin, count and
// reference price, the More menu, the indicator chips' on/off with the lock notices, the
// shortcut row's groups, the wheel hint, the tour's counter and close, and the tab chips'
// price and change.

#include "chart/header/chart_header_rules.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chart/header/chart_tour.h"
#include "chart/header/indicator_presets.h"
#include "chart/tabs/chart_preferences.h"
#include "chart/tabs/coin_tab_chip.h"
#include "support/manual_clock.h"
#include "support/temp_preferences.h"

namespace {

using chart::HeaderForm;
using chart::MyChartState;
using I = indicators::ChartIndicatorId;
using texts::Language;

// Tests the header rules in two ways. The plain tests pass widths, symbols, quotes and languages
// to functions that need no chart. The ChartHeaderState tests call chart() first, which builds and
// starts a real MyChartState, then set its candle and indicator fields directly, call a rule and
// read the outcome from the state, the preference store or the collected notices. Fields set
// directly skip the saving and locking that the setters do, which is how a test can switch on a
// locked indicator.
TEST(ChartHeaderForm, WidthThresholds) {
  struct Case {
    double width;
    bool landscape;
    HeaderForm form;
  };
  // From 1280 up the orientation does not matter. Below that, landscape keeps one compact row down
  // to 560 and portrait stacks at once, so 1279 gives two different forms.
  const Case cases[] = {
      {1280, false, HeaderForm::OneRowFull},  {1280, true, HeaderForm::OneRowFull},
      {1279, false, HeaderForm::Stacked},     {1279, true, HeaderForm::OneRowCompact},
      {560, true, HeaderForm::OneRowCompact}, {559, true, HeaderForm::Stacked},
      {600, false, HeaderForm::Stacked},      {0, true, HeaderForm::Stacked},
  };
  for (const auto& c : cases)
    EXPECT_EQ(chart::chartHeaderForm(c.width, c.landscape), c.form)
        << c.width << (c.landscape ? " landscape" : "");
}

TEST(ChartHeaderForm, TimeframeLabels) {
  // Weeks and years get a capital letter and three months become a quarter. Minutes stay in lower
  // case, which keeps 15m apart from the month in 1M.
  const std::pair<const char*, const char*> cases[] = {{"1w", "1W"}, {"1M", "1M"},   {"3M", "1Q"},
                                                       {"1y", "1Y"}, {"15m", "15m"}, {"4h", "4h"}};
  for (const auto& [tf, label] : cases) EXPECT_EQ(chart::timeframeLabel(tf), label) << tf;
}

// An alert of the coin, on or off.
chart::PriceAlertRecord alertOn(const char* symbol, bool enabled) {
  chart::PriceAlertRecord alert;
  alert.symbol = symbol;
  alert.enabled = enabled;
  return alert;
}

TEST(ChartHeaderForm, AlertSymbolsAreComparedNormalised) {
  // The first three are the same coin once trimmed, put in capitals, stripped of the slash and
  // given the USDT that "BTC" lacks. The third is off and still counts, because priceAlertsForCoin
  // looks at the symbol alone.
  const std::vector<chart::PriceAlertRecord> alerts = {
      alertOn(" btc/usdt ", true), alertOn("BTCUSDT", true), alertOn("BTC", false),
      alertOn("ETHUSDT", true)};
  EXPECT_EQ(chart::priceAlertsForCoin(alerts, "BTC/USDT").size(), 3u);
  // The coin asked for is normalised too: "eth" finds ETHUSDT.
  EXPECT_EQ(chart::priceAlertsForCoin(alerts, "eth").size(), 1u);
  EXPECT_EQ(chart::normalizeAlertSymbol("sol/usdt"), "SOLUSDT");
}

TEST(TabChipView, PriceAndChange) {
  using chart::ChangeArrow;
  using chart::ChangeTone;
  market_data::TickerQuote falling{.last = 90, .open = 100};
  // (90 - 100) / 100 is -10%; the arrow and the tone carry the sign, so the text leaves it out.
  auto view = chart::tabChipView("BTC", falling);
  EXPECT_EQ(view.arrow, ChangeArrow::Down);
  EXPECT_EQ(view.tone, ChangeTone::Falling);
  EXPECT_EQ(view.change, "10.00%") << "no minus sign";
  EXPECT_FALSE(view.price.empty());

  market_data::TickerQuote rising{.last = 101.5, .open = 100};
  EXPECT_EQ(chart::tabChipView("BTC", rising).arrow, ChangeArrow::Up);
  EXPECT_EQ(chart::tabChipView("BTC", rising).change, "1.50%");

  // An open of zero leaves nothing to divide by, so the change is a dash while the price is still
  // shown.
  market_data::TickerQuote zeroOpen{.last = 5, .open = 0};
  view = chart::tabChipView("BTC", zeroOpen);
  EXPECT_EQ(view.arrow, ChangeArrow::None);
  EXPECT_EQ(view.change, "—");
  EXPECT_NE(view.price, "—");

  // With no quote at all the dash moves to the price and the change is empty, unlike the zero open
  // above.
  view = chart::tabChipView("BTC", std::nullopt);
  EXPECT_EQ(view.price, "—");
  EXPECT_EQ(view.arrow, ChangeArrow::None);
  EXPECT_TRUE(view.change.empty());

  market_data::TickerQuote flat{.last = 100, .open = 100};
  EXPECT_EQ(chart::tabChipView("BTC", flat).tone, ChangeTone::Neutral);
  EXPECT_EQ(chart::tabChipView("BTC", flat).arrow, ChangeArrow::None);
}

TEST(ChartTour, StepCounterInEveryLanguage) {
  EXPECT_EQ(chart::tourStepCounter(1, 3, Language::English), "1 of 3");
  EXPECT_EQ(chart::tourStepCounter(2, 3, Language::Malay), "2 daripada 3");
  EXPECT_EQ(chart::tourStepCounter(3, 3, Language::SimplifiedChinese), "第 3 步，共 3 步");
  EXPECT_EQ(chart::tourStepCounter(3, 3, Language::TraditionalChinese), "第 3 步，共 3 步");
  const auto steps = chart::chartTourSteps(Language::English);
  // Fatal on purpose: the lines below index up to steps[2].
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0].title, "Zoom and move");
  EXPECT_EQ(steps[2].title, "Panels");
}

// Builds one MyChartState per test over a manual clock, a temporary preference store and a
// session. The state holds raw pointers to the session and the store, so both must outlive it.
class ChartHeaderState : public ::testing::Test {
 protected:
  // The notice callback writes to notices_, which is declared after state_ and so would be
  // destroyed before it. Disposing and releasing the state here ends it while every member is
  // still alive. The check covers a test that never called chart().
  void TearDown() override {
    if (state_) state_->dispose();
    state_.reset();
  }
  // The token is set before the state is created, so the chart starts out signed in. Signed out is
  // simply the session's initial state.
  MyChartState& chart(bool signedIn) {
    if (signedIn) session_.update([](auto& f) { f.token = "tok-1"; });
    MyChartState::Services services;
    services.session = &session_;
    services.clock = clock_;
    services.preferences = store_.get();
    // Marks the preferences as loaded without reading the store, so a test starts from the state's
    // own defaults.
    services.loadPreferences = [](MyChartState& s) { s.preferencesLoaded = true; };
    services.priceCandles = std::make_shared<chart::PriceCandlesRequests>(clock_);
    services.showNotice = [this](const std::string& text) { notices_.push_back(text); };
    state_ = MyChartState::create(std::move(services));
    state_->start();
    return *state_;
  }

  std::shared_ptr<support::ManualClock> clock_ = std::make_shared<support::ManualClock>();
  support::TempPreferences store_{"chart-header"};
  core::SessionState session_;
  std::shared_ptr<MyChartState> state_;
  std::vector<std::string> notices_;
};

TEST_F(ChartHeaderState, TimeframeChangeIsStoredOnlyWhenItChanges) {
  auto& s = chart(false);
  s.candles().chartSymbol = "BTC/USDT";
  // No timeframe is set yet, so the separator stands with nothing after it.
  EXPECT_EQ(chart::headerSummary(s), "BTC/USDT · ");
  s.candles().chartTimeframe = "3M";
  EXPECT_EQ(chart::headerSummary(s), "BTC/USDT · 1Q");
  // The key depends on the state's keyScope, so it is built from the running chart.
  const auto key = chart::chartPrefKey(chart::pref_keys::kTimeframe, s.keyScope);

  chart::setChartTimeframe(s, "3M");
  EXPECT_FALSE(store_->get(key)) << "the current timeframe neither saves nor reloads";
  // Taken before the change, so a higher id afterwards shows that a new load was begun without
  // waiting for candles.
  const auto requests = s.candles().candleRequestId;
  chart::setChartTimeframe(s, "4h");
  EXPECT_EQ(*s.candles().chartTimeframe, "4h");
  ASSERT_TRUE(store_->get(key));
  EXPECT_EQ(*store_->get(key), "4h");
  EXPECT_GT(s.candles().candleRequestId, requests) << "the candles are loaded again";
}

TEST_F(ChartHeaderState, BellCoinAndCount) {
  auto& s = chart(true);
  // Signed in but with no chart symbol yet, so there is no coin for the bell.
  EXPECT_FALSE(chart::priceAlertCoin(s));
  EXPECT_EQ(chart::enabledPriceAlertCount(s, {alertOn("BTCUSDT", true)}), 0) << "no coin, no count";
  EXPECT_FALSE(chart::priceAlertReferencePrice(s)) << "no candles, no reference price";
  s.candles().chartSymbol = "BTC/USDT";
  const std::vector<chart::PriceAlertRecord> alerts = {
      alertOn("BTCUSDT", true), alertOn("btc/usdt", true), alertOn("BTCUSDT", false),
      alertOn("ETHUSDT", true)};
  // Two of four: the third alert is off and the last belongs to another coin.
  EXPECT_EQ(chart::enabledPriceAlertCount(s, alerts), 2);
}

TEST_F(ChartHeaderState, MoreMenuOffersEditPanelsOnlyWithAShownSubPanel) {
  auto& s = chart(false);
  s.indicators().enabledIndicators = {I::Ma};
  s.indicators().panelOrder = {};
  auto entries = chart::chartMoreMenuEntries(s);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].key, "price-chart-more:share");
  // A locked sub-panel is not shown, so it offers nothing to edit either.
  s.indicators().enabledIndicators = {I::Ma, I::TakerFlow};
  s.indicators().panelOrder = {I::TakerFlow};
  EXPECT_EQ(chart::chartMoreMenuEntries(s).size(), 1u);
  // The enabled set and the panel order are separate fields. setIndicatorShown keeps them in step,
  // but a direct edit has to change both.
  s.indicators().enabledIndicators.insert(I::Macd);
  s.indicators().panelOrder.push_back(I::Macd);
  entries = chart::chartMoreMenuEntries(s);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].value, "edit-panels");
}

TEST_F(ChartHeaderState, SwitchingIndicatorsAndTheirLocks) {
  auto& s = chart(false);
  s.indicators().enabledIndicators = {I::Ma};
  s.indicators().panelOrder = {};
  chart::setIndicatorShown(s, I::Rsi, true);
  // Switching on an indicator that is already on must not add a second panel.
  chart::setIndicatorShown(s, I::Rsi, true);
  EXPECT_EQ(s.indicators().panelOrder, std::vector<I>{I::Rsi}) << "one rsi entry";
  chart::setIndicatorShown(s, I::Ema, true);
  EXPECT_EQ(s.indicators().panelOrder, std::vector<I>{I::Rsi}) << "an overlay takes no panel";
  EXPECT_TRUE(s.indicators().enabledIndicators.contains(I::Ema));
  chart::setIndicatorShown(s, I::Rsi, false);
  EXPECT_TRUE(s.indicators().panelOrder.empty());
  // setIndicatorShown also saves the choice, under a key of the chart's scope.
  EXPECT_TRUE(store_->get(chart::chartPrefKey(chart::pref_keys::kIndicators, s.keyScope)));

  // Signed out, the switch is refused: the indicator stays off and a notice says why. A count of
  // exactly one also shows that the switches above raised none.
  chart::setIndicatorShown(s, I::TakerFlow, true);
  EXPECT_FALSE(s.indicators().enabledIndicators.contains(I::TakerFlow));
  ASSERT_EQ(notices_.size(), 1u);
  EXPECT_EQ(notices_[0], "Sign in to use Taker Flow");
  EXPECT_EQ(chart::indicatorLockText(s, I::Liquidity, Language::English),
            "Sign in to use Liquidity");
}

TEST_F(ChartHeaderState, LiquidityLockTextWhenSignedIn) {
  // A token alone does not unlock Liquidity; the text now names the plan instead of asking for a
  // sign-in.
  auto& s = chart(true);
  EXPECT_EQ(chart::indicatorLockText(s, I::Liquidity, Language::English),
            "Liquidity is a Premium/VIP feature.");
  EXPECT_EQ(chart::indicatorLockText(s, I::Liquidity, Language::SimplifiedChinese),
            "流动性为 Premium/VIP 功能。");
}

TEST_F(ChartHeaderState, ShortcutRowGroupsAndDividers) {
  auto& s = chart(false);
  // No stored set means the default shortcuts, 9 overlays and 11 sub-panels. Locked ones such as
  // TakerFlow keep their place in the row.
  s.indicators().shortcutSet.reset();
  auto items = chart::shortcutRowItems(s);
  const std::vector<I> overlays = {I::Ma, I::Ema, I::Bbi,      I::Boll, I::Sar,
                                   I::Dc, I::Kc,  I::Ichimoku, I::Td};
  const std::vector<I> panels = {I::Volume, I::TakerFlow, I::Macd,        I::Rsi, I::Kdj, I::Fr,
                                 I::Lsr,    I::Basis,     I::LargeTrades, I::Oi,  I::Obv};
  EXPECT_EQ(items.overlays, overlays);
  EXPECT_EQ(items.subPanels, panels);
  EXPECT_TRUE(items.dividerBetween());

  // Both pins are overlays, so there is no second group to divide from, but the button still gets
  // its divider.
  s.indicators().shortcutSet = std::vector<I>{I::Boll, I::Ma};
  items = chart::shortcutRowItems(s);
  EXPECT_EQ(items.overlays, (std::vector<I>{I::Ma, I::Boll})) << "in the fixed order";
  EXPECT_FALSE(items.dividerBetween());
  EXPECT_TRUE(items.dividerBeforeButton());

  // An empty set is a choice of no shortcuts and does not bring back the defaults as reset() does.
  s.indicators().shortcutSet = std::vector<I>{};
  items = chart::shortcutRowItems(s);
  EXPECT_FALSE(items.dividerBeforeButton());
}

TEST_F(ChartHeaderState, WheelHintNeedsAWideScreenAndASubPanel) {
  auto& s = chart(false);
  s.setScreen({1280, 720, 1});
  s.indicators().enabledIndicators = {I::Ma};
  EXPECT_FALSE(chart::wheelHintVisible(s));
  // Unlike the More menu, the hint counts a locked sub-panel, and it needs no entry in panelOrder.
  s.indicators().enabledIndicators.insert(I::TakerFlow);
  EXPECT_TRUE(chart::wheelHintVisible(s)) << "locked or not";
  // The sub-panel is still on, so the width alone hides the hint.
  s.setScreen({599, 720, 1});
  EXPECT_FALSE(chart::wheelHintVisible(s));
}

TEST_F(ChartHeaderState, TourClosesAndStaysClosedOnThisDevice) {
  auto& s = chart(true);
  chart::showChartTourOnce(s);
  EXPECT_TRUE(s.header().tourRequested);
  chart::closeChartTour(s);
  EXPECT_FALSE(s.header().tourRequested);
  // The key is used as it stands, without keyScope, so the mark is shared by every account on the
  // device.
  ASSERT_TRUE(store_->get(std::string(chart::pref_keys::kTourSeen)));
  chart::showChartTourOnce(s);
  EXPECT_FALSE(s.header().tourRequested) << "seen on this device";
}

}  // namespace
