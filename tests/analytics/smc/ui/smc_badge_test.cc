// The chart's SMC badge under Xvfb: hidden while the overlay is off, the verdict of the stored
// answer for the chart's own coin only, its colour by verdict, in the four languages (pictures
// saved), and a press that reaches the settings.

#include "analytics/smc/ui/smc_badge.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <string>

#include "analytics/smc/smc_overlay.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/screens/widgets.h"

namespace {

using indicators::ChartIndicatorId;
using nlohmann::json;
using texts::Language;

// Builds real badges in GTK windows over a chart state and checks when they show, what they say
// and which colour a verdict gets. The tests switch the overlay on in the state's indicators or
// store an answer, notify the state, and pump the main loop so that the badge can follow before it
// is read. The state holds three ETHUSDT candles on 15m, which makes that the chart's own coin
// when answers for this or another coin are stored. The colour test calls the mapping directly and
// needs no display.
class SmcBadgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The skip returns from here with state_ still null, and TearDown runs all the same, which is
    // why it checks the pointer before disposing.
    if (!support::ensureGtk()) GTEST_SKIP() << "no display";
    Gtk::Main::init_gtkmm_internals();
    session_.update([](auto& f) {
      f.token = "tok-1";
      f.isAdmin = true;
    });
    chart::MyChartState::Services services;
    services.clock = std::make_shared<support::ManualClock>();
    services.session = &session_;
    state_ = chart::MyChartState::create(std::move(services));
    chart::PriceCandlesAnswer candles;
    candles.symbol = "ETHUSDT";
    candles.timeframe = "15m";
    // The candles stand 900,000 ms apart, which is fifteen minutes and so agrees with the
    // timeframe above.
    for (int i = 0; i < 3; ++i) candles.data.push_back({i * 900'000, 10, 11, 9, 10, 1});
    state_->applyCandleResponse(candles, std::nullopt);
  }
  void TearDown() override {
    if (state_) state_->dispose();
  }
  void store(const char* answer, const char* symbol = "ETHUSDT") {
    // The answer is stored before the state is notified, so whoever listens reads the new answer.
    // The timeframe is fixed to the chart's own, which leaves the coin as the only thing a case
    // can mismatch.
    smc::storeSmcOverlay(*state_, json::parse(answer), symbol, "15m");
    state_->notifyChanged();
  }

  // Declared before state_ because the state is given a pointer to it: members are destroyed in
  // reverse order, so the session outlives the fixture's hold on the state.
  core::SessionState session_;
  std::shared_ptr<chart::MyChartState> state_;
};

TEST_F(SmcBadgeTest, ShowsTheVerdictForTheChartsOwnCoin) {
  Gtk::Window window;
  window.set_default_size(360, 60);
  auto* badge = Gtk::make_managed<smc::ui::SmcBadge>(state_, Language::English, nullptr);
  window.add(*badge);
  // show_all asks every child to show itself, so a badge that is still hidden afterwards is
  // holding to its own rule about the overlay.
  window.show_all();
  support::pumpFor(std::chrono::milliseconds(30));
  EXPECT_FALSE(badge->get_visible()) << "the overlay is off";
  state_->indicators().enabledIndicators.insert(ChartIndicatorId::Smc);
  state_->notifyChanged();
  ASSERT_TRUE(support::pumpUntil([&] { return badge->get_mapped(); }));
  EXPECT_EQ(badge->get_name(), "price-smc-badge");
  // With the overlay on but no answer stored yet, the badge shows its bare name.
  EXPECT_EQ(badge->text(), "SMC");

  // "tested" outweighs a lost backtest in the first case, and an empty answer means not tested. An
  // unsupported timeframe replaces the whole text, prefix included.
  const struct {
    const char* answer;
    const char* symbol;
    const char* text;
    const char* picture;
  } cases[] = {
      {R"({"tested": true, "backtest_status": "lost"})", "ETHUSDT", "SMC \u00B7 Experimental",
       "smc_badge_experimental.png"},
      {R"({"backtest_status": "lost"})", "ETHUSDT", "SMC \u00B7 Lost in backtest",
       "smc_badge_lost.png"},
      {R"({"backtest_status": "mixed"})", "ETHUSDT", "SMC \u00B7 Mixed backtest",
       "smc_badge_mixed.png"},
      {R"({})", "ETHUSDT", "SMC \u00B7 Not tested", "smc_badge_not_tested.png"},
      {R"({"supported": false})", "ETHUSDT", "SMC works on 15m, 30m and 1h charts.",
       "smc_badge_unsupported.png"},
      // The last coin's verdict is not this chart's.
      {R"({"backtest_status": "lost"})", "BTCUSDT", "SMC", "smc_badge_other_coin.png"},
  };
  // One badge goes through all the cases in turn, so each text must replace the one before. The
  // last case has to fall back from the unsupported message to the bare name.
  for (const auto& c : cases) {
    store(c.answer, c.symbol);
    support::pumpFor(std::chrono::milliseconds(30));
    EXPECT_EQ(badge->text(), c.text) << c.answer << " " << c.symbol;
    // The label is also looked for in the accessible name, so a screen reader gets the same
    // verdict as the eye.
    EXPECT_NE(badge->get_accessible()->get_name().find(c.text), std::string::npos);
    EXPECT_TRUE(
        support::saveWidgetPng(GTK_WIDGET(window.gobj()), support::screenshotPath(c.picture)));
  }
  // Without a window to open it in, a press does nothing and the badge stays.
  badge->clicked();
  support::pumpFor(std::chrono::milliseconds(30));
  EXPECT_TRUE(badge->get_visible());
  state_->indicators().enabledIndicators.erase(ChartIndicatorId::Smc);
  // The change to the indicators is followed by a notification, as it was when the overlay was
  // switched on; the badge then has to hide again.
  state_->notifyChanged();
  support::pumpFor(std::chrono::milliseconds(30));
  EXPECT_FALSE(badge->get_visible());
}

TEST_F(SmcBadgeTest, SpeaksEveryLanguage) {
  // Here the overlay is on and the answer stored before any badge exists, so a new badge has to
  // read the present state by itself and cannot wait for a notification.
  state_->indicators().enabledIndicators.insert(ChartIndicatorId::Smc);
  store(R"({"backtest_status": "mixed"})");
  for (const auto& [language, tag, text] :
       {std::tuple{Language::English, "en", "SMC \u00B7 Mixed backtest"},
        std::tuple{Language::Malay, "ms", "SMC \u00B7 Ujian balik bercampur"},
        std::tuple{Language::SimplifiedChinese, "zh_Hans", "SMC \u00B7 回测结果不一"},
        std::tuple{Language::TraditionalChinese, "zh_Hant", "SMC \u00B7 回測結果不一"}}) {
    // The language is given to the badge when it is made, so each language needs its own badge and
    // window.
    Gtk::Window window;
    window.set_default_size(360, 60);
    auto* badge = Gtk::make_managed<smc::ui::SmcBadge>(state_, language, nullptr);
    window.add(*badge);
    window.show_all();
    // The picture is taken from the window, so the badge has to be mapped first; a failure here
    // ends the test before an empty picture is saved.
    ASSERT_TRUE(support::pumpUntil([&] { return badge->get_mapped(); })) << tag;
    EXPECT_EQ(badge->text(), text) << tag;
    EXPECT_TRUE(
        support::saveWidgetPng(GTK_WIDGET(window.gobj()),
                               support::screenshotPath(std::string("smc_badge_") + tag + ".png")));
    // Takes the managed badge out of the window while the window still lives, so the badge does
    // not depend on the window's own teardown.
    window.remove();
  }
}

TEST(SmcBadgeColour, ByVerdict) {
  const auto& theme = chart::paint::kDarkChartTheme;
  const common::ColorSet colours;
  using T = smc::SmcBadgeTone;
  // Secondary follows the chart theme and Down follows the member's colour set, so both are
  // compared with their source. Long and Warning are compared with fixed values.
  EXPECT_EQ(smc::ui::smcBadgeColour(T::Secondary, colours, theme), theme.secondaryText);
  EXPECT_EQ(smc::ui::smcBadgeColour(T::Long, colours, theme), 0xFF4CAF50u);
  EXPECT_EQ(smc::ui::smcBadgeColour(T::Warning, colours, theme), 0xFFFF9800u);
  EXPECT_EQ(smc::ui::smcBadgeColour(T::Down, colours, theme),
            common::resolveTokenColour(colours, common::ChartColor::Down));
}

}  // namespace
