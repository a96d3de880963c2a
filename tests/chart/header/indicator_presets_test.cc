// The chart style presets and the pinned shortcuts: what each preset turns on signed in and
// signed out, "Custom" after one change, the 20-pin limit, sketch mode, and the push of the
// shortcuts to the loopback service.

#include "chart/header/indicator_presets.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "chart/tabs/chart_preferences.h"
#include "support/fakes/fake_service.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/service_test.h"
#include "support/temp_preferences.h"

namespace {

using chart::ChartPreset;
using chart::MyChartState;
using I = indicators::ChartIndicatorId;
using nlohmann::json;
using support::FakeService;
using namespace std::chrono_literals;

// Applies presets and pins to a real MyChartState and checks the result in the indicator state, in
// the local store and in the PUT requests the fake service records. SetUp adds the route before
// chart() creates the state, so a push finds an answer. Pushes go out asynchronously, which is why
// the tests pump the main loop before they count them. A preset covers both the enabled indicators
// and the pinned shortcuts, and detectChartPreset needs both to match.
constexpr char kShortcutsPath[] = "/users/me/ui-preferences/price_action.indicator_shortcuts";

class IndicatorPresetsTest : public support::ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so without this check the
    // route would be added to a service that may not have started.
    if (HasFatalFailure()) return;
    service_->route("PUT", kShortcutsPath, FakeService::Response::json(200, "{}"));
  }
  // The state goes first, while the service it talks to is still up.
  void TearDown() override {
    state_.reset();
    ServiceTest::TearDown();
  }

  // Signs in before the state is created and gives it a real HTTP client, so its pushes travel to
  // the loopback service.
  MyChartState& chart(bool signedIn) {
    if (signedIn) session_.update([](auto& f) { f.token = "tok-1"; });
    MyChartState::Services services;
    services.session = &session_;
    services.clock = clock_;
    services.api = core::ApiClient(platform::HttpClient::create(clock_));
    services.priceCandles = std::make_shared<chart::PriceCandlesRequests>(clock_);
    services.preferences = store_.get();
    services.loadPreferences = [](MyChartState& s) { s.preferencesLoaded = true; };
    state_ = MyChartState::create(std::move(services));
    state_->start();
    return *state_;
  }

  // Reads the full request log on each call and keeps the recorded order, so puts()[n] is the push
  // numbered n from zero.
  std::vector<json> puts() const {
    std::vector<json> bodies;
    for (const auto& r : service_->requests())
      if (r.method == "PUT" && r.path == kShortcutsPath) bodies.push_back(json::parse(r.body));
    return bodies;
  }

  std::shared_ptr<support::ManualClock> clock_ = std::make_shared<support::ManualClock>();
  support::TempPreferences store_{"indicator-presets"};
  core::SessionState session_;
  std::shared_ptr<MyChartState> state_;
};

TEST_F(IndicatorPresetsTest, TheCatalogueAndTheDefaultShortcuts) {
  auto& s = chart(false);
  const auto pinnable = chart::pinnableIndicatorIds(s);
  EXPECT_EQ(pinnable.size(), 32u);  // no smart-money overlay for this member
  // Liquidity is last in the catalogue and so falls outside the 20 default pins, which makes it
  // the candidate in the pin-limit test.
  EXPECT_EQ(pinnable.back(), I::Liquidity);
  const auto shortcuts = chart::indicatorShortcuts(s);
  ASSERT_EQ(shortcuts.size(), 20u);
  // The nine overlays fill places 0 to 8 and the sub-panels start at 9.
  EXPECT_EQ(shortcuts[8], I::Td);
  EXPECT_EQ(shortcuts[9], I::Volume);
  EXPECT_EQ(shortcuts[19], I::Obv);
}

TEST_F(IndicatorPresetsTest, ProSignedOutLeavesTheLockedOnesOut) {
  auto& s = chart(false);
  chart::applyChartPreset(s, ChartPreset::Pro);
  // TakerFlow is the one that drops out here; the signed-in case below has it.
  EXPECT_EQ(s.indicators().enabledIndicators,
            (std::set{I::Ma, I::Ema, I::Boll, I::Td, I::Volume, I::Macd, I::Rsi, I::Oi, I::Fr}));
  // Only sub-panels get an entry; Ma, Ema, Boll and Td are drawn over the candles.
  EXPECT_EQ(s.indicators().panelOrder, (std::vector{I::Volume, I::Macd, I::Rsi, I::Oi, I::Fr}));
  ASSERT_TRUE(s.indicators().shortcutSet);
  EXPECT_EQ(*s.indicators().shortcutSet, chart::indicatorShortcuts(s));
  EXPECT_EQ(s.indicators().shortcutSet->size(), 20u);
  EXPECT_EQ(chart::detectChartPreset(s), ChartPreset::Pro);
  // The whole preset counts as one change of the shortcuts.
  EXPECT_EQ(s.indicators().shortcutRevision, 1);
  // Signed out the pins stay on the device.
  EXPECT_EQ(store_->get("dashboard_price_candles_shortcuts")->size(), 20u);
  // A missing push can only be shown by giving it time to arrive.
  support::pumpFor(50ms);
  EXPECT_TRUE(puts().empty());
}

TEST_F(IndicatorPresetsTest, EachPresetSignedInIsDetectedAndPushed) {
  auto& s = chart(true);
  // An empty pushed list means that the body is not compared for that preset; the push itself is
  // still required.
  const struct {
    ChartPreset preset;
    std::set<I> enabled;
    std::vector<std::string> pushed;
  } cases[] = {
      {ChartPreset::Simple, {I::Ma, I::Volume}, {"ma", "ema", "boll", "volume", "macd", "rsi"}},
      {ChartPreset::Trader,
       {I::Ma, I::Boll, I::Volume, I::Macd, I::Rsi},
       {"ma", "ema", "bbi", "boll", "td", "volume", "macd", "rsi", "kdj", "fr", "oi"}},
      {ChartPreset::Pro,
       {I::Ma, I::Ema, I::Boll, I::Td, I::Volume, I::TakerFlow, I::Macd, I::Rsi, I::Oi, I::Fr},
       {}},
  };
  size_t n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(chart::presetLabel(c.preset).en);
    chart::applyChartPreset(s, c.preset);
    EXPECT_EQ(s.indicators().enabledIndicators, c.enabled);
    EXPECT_EQ(chart::detectChartPreset(s), c.preset);
    // Each preset must add one push to those before it. The check is fatal because puts()[n] is
    // read next.
    ASSERT_TRUE(support::pumpUntil([&] { return puts().size() == n + 1; }));
    if (!c.pushed.empty()) {
      EXPECT_EQ(puts()[n]["value"], json(c.pushed));
    }
    ++n;
  }
}

TEST_F(IndicatorPresetsTest, OneMoreChangeMakesItCustom) {
  auto& s = chart(false);
  chart::applyChartPreset(s, ChartPreset::Trader);
  ASSERT_EQ(chart::detectChartPreset(s), ChartPreset::Trader);
  // Kdj is pinned by Trader but not switched on by it, so switching it on breaks the match.
  s.indicators().enabledIndicators.insert(I::Kdj);
  EXPECT_EQ(chart::detectChartPreset(s), std::nullopt);
  EXPECT_EQ(chart::customPresetHint().en, "Custom: your own choice below");
  s.indicators().enabledIndicators.erase(I::Kdj);
  // The enabled set fits Trader again, so this time the missing pin alone breaks the match.
  chart::toggleIndicatorShortcut(s, I::Kdj);  // unpinned
  EXPECT_EQ(chart::detectChartPreset(s), std::nullopt);
  // A locked id that is on does not spoil the match.
  chart::toggleIndicatorShortcut(s, I::Kdj);
  s.indicators().enabledIndicators.insert(I::TakerFlow);
  EXPECT_EQ(chart::detectChartPreset(s), ChartPreset::Trader);
}

TEST_F(IndicatorPresetsTest, AtMostTwentyPins) {
  auto& s = chart(false);
  ASSERT_EQ(chart::indicatorShortcuts(s).size(), 20u);  // the first 20 of the catalogue
  EXPECT_FALSE(chart::canPinIndicator(s, I::Liquidity));
  // Ma is pinned already, so the limit does not apply to it.
  EXPECT_TRUE(chart::canPinIndicator(s, I::Ma));
  chart::toggleIndicatorShortcut(s, I::Liquidity);  // refused
  EXPECT_EQ(s.indicators().shortcutSet->size(), 20u);
  // Unpinning Ma frees one place and Liquidity takes it. The count is back at 20, and now Ma is
  // the one refused.
  chart::toggleIndicatorShortcut(s, I::Ma);
  EXPECT_TRUE(chart::canPinIndicator(s, I::Liquidity));
  chart::toggleIndicatorShortcut(s, I::Liquidity);
  EXPECT_EQ(s.indicators().shortcutSet->back(), I::Liquidity);
  EXPECT_FALSE(chart::canPinIndicator(s, I::Ma));
}

TEST_F(IndicatorPresetsTest, SketchModeKeepsThePresetsAway) {
  auto& s = chart(false);
  s.indicators().sketchMode = true;
  // These are the two indicators that Simple switches on, which the last check relies on.
  s.indicators().sketchIndicators = {I::Ma, I::Volume};
  chart::applyChartPreset(s, ChartPreset::Pro);
  EXPECT_TRUE(s.indicators().enabledIndicators.empty());
  EXPECT_FALSE(s.indicators().shortcutSet);
  // Only the pins are set by hand. enabledIndicators is still empty, so the match has to come from
  // sketchIndicators.
  s.indicators().shortcutSet = chart::presetShortcutSet(s, ChartPreset::Simple);
  EXPECT_EQ(chart::detectChartPreset(s), ChartPreset::Simple);  // read from the sketch's set
}

TEST(PresetTexts, FourFormsEach) {
  // Holds pointers, so the label and hint functions must return rows that outlive the call.
  std::vector<const texts::TextRow*> rows = {&chart::customPresetHint()};
  for (auto p : chart::kChartPresets)
    rows.insert(rows.end(), {&chart::presetLabel(p), &chart::presetHint(p)});
  for (const auto* row : rows)
    for (auto form : {row->en, row->ms, row->zhHans, row->zhHant})
      EXPECT_FALSE(form.empty()) << row->key;
}

}  // namespace
