// The panel column's measures and the sub-panel operations: heights and layouts, extents and
// the panels near the view, "Back to top"; the touch pointers that start and end the pinch
// handling, the readout of a sub-panel, moving and removing panels, full screen, and the lock
// notices, with the sketch taking the changes while one is open.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chart/model/my_chart_state.h"
#include "chart/panels/panel_column_layout.h"
#include "chart/panels/sub_panel_actions.h"
#include "platform/storage/preference_store.h"
#include "support/manual_clock.h"
#include "support/temp_preferences.h"

namespace {

using chart::PanelHeights;
using indicators::ChartIndicatorId;
using Id = ChartIndicatorId;

TEST(PanelColumn, TallAndShortHeights) {
  // In the wide rows the price share falls as panels are added: 450 of 600 with one, 650 of 1000
  // with two, 440 of 800 with four. The remainder is split between at most three, so four panels
  // get (800 - 440) / 3 = 120 each. At 500 the share would be under the 372 minimum, and (500 -
  // 372) / 3 is under 104, so both floors apply. Compact rows subtract the first panel's narrow
  // height instead: 500 - 112 = 388, while 380 - 108 = 272 gives way to 304.
  const struct {
    const char* name;
    double m;
    std::vector<Id> shown;
    bool compact;
    double minPrice;
    double price;
    std::optional<double> uniform;
  } cases[] = {
      {"wide, four panels: three share the rest",
       800,
       {Id::Volume, Id::Macd, Id::Rsi, Id::Kdj},
       false,
       372,
       440,
       120},
      {"wide, one panel", 600, {Id::Rsi}, false, 400, 450, 150},
      {"wide, two panels", 1000, {Id::Rsi, Id::Kdj}, false, 372, 650, 175},
      {"wide, the uniform height never below 104",
       500,
       {Id::Rsi, Id::Kdj, Id::Obv},
       false,
       372,
       372,
       104},
      {"wide, no panel: the price panel takes it all", 700, {}, false, 372, 700, std::nullopt},
      {"compact, macd first: price and the first panel fill the view",
       500,
       {Id::Macd, Id::Rsi},
       true,
       304,
       388,
       std::nullopt},
      {"compact, the least price height wins", 380, {Id::Rsi}, true, 304, 304, std::nullopt},
      {"compact, no panel", 500, {}, true, 304, 500, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto h = chart::tallPanelHeights(c.m, c.shown, c.compact, c.minPrice);
    EXPECT_DOUBLE_EQ(h.price, c.price);
    // Fatal on purpose: the comparison below dereferences both optionals.
    ASSERT_EQ(h.uniformSubPanel.has_value(), c.uniform.has_value());
    if (c.uniform) {
      EXPECT_NEAR(*h.uniformSubPanel, *c.uniform, 1e-9);
    }
    // The total is the height passed in, not the sum of the parts. In the row at 500 the content
    // is 372 + 3 * 104 = 684, yet the total stays 500.
    EXPECT_EQ(h.total, c.m);
  }
  // The flag passed to subPanelHeight is true for the wide column. The narrow heights of Macd and
  // Rsi are the 112 and 108 that the compact rows above take off the view.
  const struct {
    Id id;
    double wide, narrow;
  } own[] = {{Id::Volume, 132, 104}, {Id::Macd, 156, 112}, {Id::Rsi, 148, 108}};
  for (const auto& o : own) {
    EXPECT_EQ(chart::subPanelHeight(o.id, true), o.wide);
    EXPECT_EQ(chart::subPanelHeight(o.id, false), o.narrow);
  }
  // The threshold itself counts as tall, half a pixel less does not. A missing or infinite height
  // falls back to the short layout, because there is no finite view to divide among the panels.
  const struct {
    std::optional<double> height;
    bool tall;
  } layouts[] = {
      {std::nullopt, false}, {INFINITY, false}, {522, true}, {521.5, false}, {900, true}};
  for (const auto& l : layouts) {
    EXPECT_EQ(chart::usesTallLayout(l.height, 522), l.tall) << l.height.value_or(-1);
  }
}

TEST(PanelColumn, ExtentsAndPanelsNearTheView) {
  const std::vector<Id> shown = {Id::Volume, Id::Macd, Id::Rsi};
  const auto shortHeights = chart::shortPanelHeights(372);
  // An extent is written as height, key, top. Each top is the price height plus the heights before
  // it: 372, then 372 + 132 = 504, then 504 + 156 = 660.
  EXPECT_EQ(chart::subPanelExtents(shown, shortHeights, std::nullopt, true),
            (std::vector<chart::SubPanelExtent>{
                {132, Id::Volume, 372}, {156, Id::Macd, 504}, {148, Id::Rsi, 660}}));
  // Full screen leaves a single extent starting at 0, so the other panels take no space at all.
  EXPECT_EQ(chart::subPanelExtents(shown, shortHeights, Id::Macd, true),
            (std::vector<chart::SubPanelExtent>{{372 + 156, Id::Macd, 0}}))
      << "short layout: the full-screen panel is the price height plus its own";
  const auto tall = chart::tallPanelHeights(800, shown, false, 372);
  EXPECT_EQ(chart::subPanelExtents(shown, tall, Id::Rsi, true),
            (std::vector<chart::SubPanelExtent>{{800, Id::Rsi, 0}}))
      << "tall layout: the whole panel height";
  // Kdj is missing from the shown list, so the result is the ordinary list of three rather than an
  // empty one.
  EXPECT_EQ(chart::subPanelExtents(shown, tall, Id::Kdj, true).size(), 3u)
      << "a full-screen id that is not shown is ignored";

  // Ten panels of 150 with tops at 300, 450 and so on up to 1650. A view is widened by half its
  // height at both ends, and touching the widened edge is enough. At offset 0 the limit is 900,
  // which admits tops 300 to 900, five panels. At 1200 the span is 900 to 2100, and the first
  // panel to reach it is number 3, whose bottom is 750 + 150 = 900.
  std::vector<chart::SubPanelExtent> ten;
  for (int i = 0; i < 10; ++i) ten.push_back({150, Id::Rsi, 300.0 + 150 * i});
  const struct {
    std::optional<chart::PanelViewport> viewport;
    std::size_t first, count;
  } views[] = {
      {std::nullopt, 0, 10},
      {chart::PanelViewport{0, 600}, 0, 5},     // tops up to 900
      {chart::PanelViewport{1200, 600}, 3, 7},  // bottoms from 900, tops up to 2100
  };
  for (const auto& v : views) {
    std::vector<chart::SubPanelExtent> numbered = ten;
    // The ten extents start with the same id, so each gets its index as key. Only then can the
    // first returned key show where the range begins.
    for (std::size_t i = 0; i < numbered.size(); ++i) numbered[i].key = static_cast<Id>(i);
    const auto near = chart::subPanelsInView(numbered, v.viewport);
    ASSERT_EQ(near.size(), v.count);
    EXPECT_EQ(near.front(), static_cast<Id>(v.first));
  }

  // A viewport of 600 at offset 1000 builds what meets 700 … 1900.
  const struct {
    // Both ends are inclusive: a panel from 600 to 700 just touches the start and one with its top
    // at 1900 just touches the end, so both are built. The panel ending at 450 and the one
    // starting at 1950 lie outside.
    double top, height;
    bool built;
  } window[] = {
      {350, 100, false}, {650, 100, true}, {600, 100, true}, {1900, 50, true}, {1950, 100, false}};
  for (const auto& w : window) {
    const chart::SubPanelExtent one[] = {{w.height, Id::Rsi, w.top}};
    EXPECT_EQ(chart::subPanelsInView(one, chart::PanelViewport{1000, 600}).size(),
              w.built ? 1u : 0u)
        << w.top;
  }

  // The button needs an attached scroll position, an offset strictly above 240 and no full-screen
  // panel. The last two rows each break one condition while the offset is far past the limit.
  const struct {
    bool attached;
    double offset;
    bool fullScreen, visible;
  } buttons[] = {{true, 240, false, false},
                 {true, 241, false, true},
                 {true, 600, true, false},
                 {false, 600, false, false}};
  for (const auto& b : buttons) {
    EXPECT_EQ(chart::backToTopVisible(b.attached, b.offset, b.fullScreen), b.visible) << b.offset;
  }
}

// The state keeps a pointer to session_ and a callback into notices_, so it must not outlive the
// fixture. Disposing it in TearDown comes before any member is destroyed.
class SubPanelActions : public testing::Test {
 protected:
  void SetUp() override {
    // A token means signed in, which unlocks Taker Flow for the tests that follow. Tests of the
    // locks reset it themselves.
    session_.update([](auto& f) { f.token = "t"; });
    chart::MyChartState::Services services;
    services.session = &session_;
    services.clock = clock_;
    services.preferences = store_.get();
    services.showNotice = [this](const std::string& text) { notices_.push_back(text); };
    state_ = chart::MyChartState::create(std::move(services));
    std::vector<market_data::Candle> rows;
    // Fifty candles one minute apart, so valid indices run from 0 to 49. The readout test relies
    // on 49 being the last.
    for (int i = 0; i < 50; ++i) rows.push_back({i * 60'000LL, 1, 2, 0.5, 1.5, 1});
    chart::PriceCandlesAnswer answer;
    answer.data = rows;
    state_->applyCandleResponse(answer, std::nullopt);
  }
  void TearDown() override { state_->dispose(); }
  // Any key in the store counts as a save. This works because the store is still empty after
  // SetUp.
  bool saved() const { return !store_->keys().empty(); }

  std::shared_ptr<support::ManualClock> clock_ = std::make_shared<support::ManualClock>();
  support::TempPreferences store_{"sub-panels"};
  core::SessionState session_;
  std::shared_ptr<chart::MyChartState> state_;
  std::vector<std::string> notices_;
};

TEST_F(SubPanelActions, TouchPointersStartAndEndThePinch) {
  auto& s = *state_;
  // These three are given values first so that the second finger has something to clear. Otherwise
  // the checks during the pinch would pass without any clearing.
  s.viewport().pointedCandleIndex = 7;
  s.viewport().setHeldPriceRange(1, std::nullopt);
  s.viewport().panPointer = 3;
  using chart::PointerKind;
  chart::onChartPointerDown(s, PointerKind::Mouse, 1);
  chart::onChartPointerDown(s, PointerKind::Stylus, 2);
  EXPECT_TRUE(s.panels().touchPointers.empty()) << "mouse and stylus never count";
  chart::onChartPointerDown(s, PointerKind::Touch, 10);
  EXPECT_FALSE(s.viewport().isPinching);
  chart::onChartPointerDown(s, PointerKind::Touch, 11);
  EXPECT_TRUE(s.viewport().isPinching) << "a second finger";
  EXPECT_FALSE(s.viewport().pointedCandleIndex);
  EXPECT_FALSE(s.viewport().heldPriceMin());
  EXPECT_FALSE(s.viewport().panPointer);

  // A sub-panel touch takes a touched point, if there is one, then x in candle positions, then y.
  // During a pinch it must change neither the pointed candle nor the tag, or the readout would
  // flicker under the fingers.
  chart::onSubPanelTouch(s, Id::Rsi, chart::TouchPhase::Move, {std::nullopt, 5, 40, 20});
  EXPECT_FALSE(s.viewport().pointedCandleIndex) << "no readout during a pinch";
  EXPECT_FALSE(s.panels().subPanelPointer.value());

  // Armed by hand in mid-pinch, to show that the end of the pinch disarms it.
  s.viewport().leftEdgeArmed = true;
  // The pinch starts at two fingers but ends only when none is left. Ending it at one would let
  // the remaining finger act on the chart as a fresh touch.
  chart::onChartPointerUp(s, 10);
  EXPECT_TRUE(s.viewport().isPinching) << "one finger still down";
  chart::onChartPointerUp(s, 11);
  EXPECT_FALSE(s.viewport().isPinching);
  EXPECT_FALSE(s.viewport().leftEdgeArmed);
}

TEST_F(SubPanelActions, SubPanelReadout) {
  auto& s = *state_;
  using chart::TouchPhase;
  // An x of 11.6 rounds to candle 12, and 70 is held to the last index, 49. Candle and tag are
  // decided separately: a NaN x loses the candle but keeps the tag, a NaN y does the reverse.
  const struct {
    const char* name;
    TouchPhase phase;
    chart::SubPanelTouch touch;
    std::optional<int> pointed;
    bool tag;
  } steps[] = {
      {"between two candles: the nearest",
       TouchPhase::Move,
       {std::nullopt, 11.6, 40, 20},
       12,
       true},
      {"a touched point wins over the position", TouchPhase::Hover, {3, 11.6, 40, 20}, 3, true},
      {"right of the last candle: the last",
       TouchPhase::Down,
       {std::nullopt, 70, 40, 20},
       49,
       true},
      {"no finite x: none", TouchPhase::Move, {std::nullopt, NAN, 40, 20}, std::nullopt, true},
      {"no finite y: no tag", TouchPhase::Move, {std::nullopt, 2, NAN, 20}, 2, false},
      {"leaving clears everything",
       TouchPhase::Exit,
       {std::nullopt, 2, 40, 20},
       std::nullopt,
       false},
  };
  // The steps share one state, so their order matters. The NaN x has to clear the 49 left by the
  // step before it, and the NaN y has to remove a tag that was showing.
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    chart::onSubPanelTouch(s, Id::Rsi, step.phase, step.touch);
    EXPECT_EQ(s.viewport().pointedCandleIndex, step.pointed);
    EXPECT_EQ(s.panels().subPanelPointer.value().has_value(), step.tag);
    // The owner's id is set and cleared together with the tag, since a later exit is judged by it.
    EXPECT_EQ(s.panels().pointerPanelId.has_value(), step.tag);
    if (step.tag) {
      EXPECT_EQ(*s.panels().subPanelPointer.value(), (chart::SubPanelPointer{Id::Rsi, 40, 20}));
    }
  }
  // Another panel's leave leaves this panel's tag alone.
  chart::onSubPanelTouch(s, Id::Rsi, TouchPhase::Move, {std::nullopt, 2, 40, 20});
  // An exit clears the tag only if it comes from the panel that owns it. Without that check, a
  // late exit from the panel just left would wipe the tag of the one now pointed at.
  chart::recordSubPanelTouch(s, Id::Macd, TouchPhase::Exit, {});
  EXPECT_TRUE(s.panels().subPanelPointer.value());
  EXPECT_EQ(s.panels().pointerPanelId, Id::Rsi);
}

TEST_F(SubPanelActions, MovingPanels) {
  session_.update([](auto& f) { f.token.reset(); });  // takerFlow locked
  auto& s = *state_;
  const std::vector<Id> order = {Id::Volume, Id::TakerFlow, Id::Macd, Id::Rsi, Id::Kdj};
  // Positions count visible panels, while the result is the stored order, which also holds the
  // locked Taker Flow. Moving 1 to 0 puts Macd directly before Volume, and moving 0 to 1 puts
  // Volume directly after Macd, so Taker Flow keeps its place among the rest. A real move drops
  // the disabled Kdj from the order; a move that changes nothing leaves the order untouched, Kdj
  // included.
  const struct {
    const char* name;
    int from, to;
    bool changed;
    std::vector<Id> result;
  } cases[] = {
      {"up on macd past the locked takerFlow",
       1,
       0,
       true,
       {Id::Macd, Id::Volume, Id::TakerFlow, Id::Rsi}},
      {"down on volume lands after macd",
       0,
       1,
       true,
       {Id::TakerFlow, Id::Macd, Id::Volume, Id::Rsi}},
      {"onto its own place", 1, 1, false, order},
      {"down on the last, clamped to itself", 2, 3, false, order},
      {"from outside the list", 3, 0, false, order},
      {"a negative position", -1, 0, false, order},
      {"to far beyond the end: clamped to the last",
       0,
       9,
       true,
       {Id::TakerFlow, Id::Macd, Id::Rsi, Id::Volume}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for each case, so that saved() speaks for this move alone and not for an earlier
    // one.
    for (const auto& key : store_->keys()) store_->remove(key);
    s.indicators().enabledIndicators = {Id::Volume, Id::TakerFlow, Id::Macd, Id::Rsi};
    s.indicators().panelOrder = order;  // kdj is off
    // Fatal because every from and to in the table is an index into exactly this list.
    ASSERT_EQ(chart::visibleSubPanelIds(s), (std::vector<Id>{Id::Volume, Id::Macd, Id::Rsi}));
    EXPECT_EQ(chart::moveSubPanel(s, c.from, c.to), c.changed);
    EXPECT_EQ(s.indicators().panelOrder, c.result);
    EXPECT_EQ(saved(), c.changed);
  }
}

TEST_F(SubPanelActions, TurningIndicatorsOnAndOff) {
  auto& s = *state_;
  s.indicators().enabledIndicators = {};
  s.indicators().panelOrder = {};
  EXPECT_TRUE(chart::toggleIndicator(s, Id::Rsi, true));
  // Turning on what is already on still succeeds, but must not append a second entry to the order.
  EXPECT_TRUE(chart::toggleIndicator(s, Id::Rsi, true));
  EXPECT_EQ(s.indicators().panelOrder, std::vector<Id>{Id::Rsi}) << "one entry";
  EXPECT_TRUE(chart::toggleIndicator(s, Id::Ema, true));
  EXPECT_EQ(s.indicators().panelOrder, std::vector<Id>{Id::Rsi}) << "an overlay takes no panel";
  EXPECT_TRUE(s.indicators().enabledIndicators.contains(Id::Ema));
  EXPECT_TRUE(chart::toggleIndicator(s, Id::Rsi, false));
  EXPECT_TRUE(s.indicators().panelOrder.empty()) << "removing the last panel";
  EXPECT_TRUE(saved());
  EXPECT_TRUE(notices_.empty());

  const struct {
    const char* name;
    bool signedIn;
    Id id;
    std::string notice;
  } locks[] = {
      {"signed out, taker flow", false, Id::TakerFlow, "Sign in to use Taker Flow"},
      {"signed out, large trades", false, Id::LargeTrades, "Sign in to use L.Trades"},
      {"signed out, liquidity", false, Id::Liquidity, "Sign in to use Liquidity"},
      {"signed in without the right", true, Id::Liquidity, "Liquidity is a Premium/VIP feature."},
  };
  for (const auto& l : locks) {
    SCOPED_TRACE(l.name);
    session_.update([&](auto& f) {
      if (l.signedIn) {
        f.token = "t";
      } else {
        f.token.reset();
      }
    });
    notices_.clear();
    const auto before = s.indicators().enabledIndicators;
    // Turning off is refused as well as turning on, and each refusal gives its own notice, hence
    // the same text twice below.
    for (bool on : {true, false}) EXPECT_FALSE(chart::toggleIndicator(s, l.id, on));
    EXPECT_EQ(s.indicators().enabledIndicators, before) << "it stays as it was";
    EXPECT_EQ(notices_, (std::vector<std::string>{l.notice, l.notice}));
  }
}

TEST_F(SubPanelActions, ASketchTakesTheChanges) {
  auto& s = *state_;
  // The chart and the sketch start with different indicators, so the expectations show which of
  // the two sets was read or changed.
  s.indicators().enabledIndicators = {Id::Volume};
  s.indicators().panelOrder = {Id::Volume};
  s.indicators().sketchMode = true;
  s.indicators().sketchIndicators = {Id::Macd};
  s.indicators().sketchPanelOrder = {Id::Macd};
  EXPECT_TRUE(chart::toggleIndicator(s, Id::Rsi, true));
  EXPECT_EQ(s.indicators().sketchPanelOrder, (std::vector<Id>{Id::Macd, Id::Rsi}));
  EXPECT_EQ(chart::visibleSubPanelIds(s), (std::vector<Id>{Id::Macd, Id::Rsi}));
  // The positions now refer to the sketch's own visible list, Macd then Rsi.
  EXPECT_TRUE(chart::moveSubPanel(s, 1, 0));
  EXPECT_EQ(s.indicators().sketchPanelOrder, (std::vector<Id>{Id::Rsi, Id::Macd}));
  EXPECT_TRUE(s.indicators().sketchChanged);
  EXPECT_EQ(s.indicators().panelOrder, std::vector<Id>{Id::Volume});
  EXPECT_FALSE(saved()) << "the chart's own preferences are not saved";
}

TEST_F(SubPanelActions, FullScreenAndLabels) {
  auto& s = *state_;
  // The return value tells whether a panel is full screen afterwards: true on entering or
  // switching, false when the same panel is toggled again.
  EXPECT_TRUE(chart::toggleFullScreenPanel(s, Id::Rsi));
  EXPECT_EQ(s.panels().fullScreenPanelId, Id::Rsi);
  EXPECT_TRUE(chart::toggleFullScreenPanel(s, Id::Macd)) << "another panel: entering it";
  EXPECT_FALSE(chart::toggleFullScreenPanel(s, Id::Macd));
  EXPECT_FALSE(s.panels().fullScreenPanelId);

  const struct {
    Id id;
    const char* label;
  } labels[] = {{Id::Lsr, "L/S"},
                {Id::StochRsi, "StochRSI"},
                {Id::TakerFlow, "Taker Flow"},
                {Id::RsiDiv, "RSI Div"},
                {Id::Macd, "MACD"},
                {Id::Boll, "BOLL"},
                {Id::Volume, "Volume"},
                {Id::Sr, "S/R"}};
  for (const auto& l : labels) {
    EXPECT_EQ(chart::indicatorLabel(l.id, texts::Language::English), l.label);
  }
}

}  // namespace
