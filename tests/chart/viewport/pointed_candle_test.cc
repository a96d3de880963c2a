// The candle under a pointer that holds still while the chart changes beneath it: after a wheel
// zoom, a pan, an older page, a live row or a new answer the pointed candle (the legend's and
// the sub-panels') and the pointer's time tag are those now under the pointer, not the ones it
// stood over before.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chart/model/my_chart_state.h"
#include "chart/panels/sub_panel_actions.h"
#include "chart/viewport/candle_focus.h"
#include "chart/viewport/chart_pointer.h"
#include "chart/viewport/chart_viewport.h"
#include "chart/viewport/chart_zoom.h"
#include "chart/viewport/time_axis_labels.h"

namespace {

using chart::PointerEventKind;
using market_data::Candle;

// Holds a pointer at one pixel, changes the chart under it and checks that the pointed candle is
// the one now at that pixel. A fixture builds a chart state with 600 candles, a tracked event
// stores the pointer in that state, and a change to the transform or the rows must then move the
// pointed index without a new event. The expected index is worked out separately from the state's
// time scale after the change. Clearing is covered as well: once the pointer leaves or a pinch
// begins, later changes must not point at a candle again.
constexpr std::int64_t kStart = 1'798'761'600'000;  // 2027-01-01 00:00 UTC
// Fifteen minutes in milliseconds, the step between neighbouring open times.
constexpr std::int64_t k15m = 900'000;

// The values after the open time are open, high, low, close and volume, so high and low always
// enclose the open and the close.
Candle candleAt(std::int64_t open, double close) {
  return {open, close - 1, close + 2, close - 3, close, 5};
}

// Closes swing between 90 and 110, and open times rise by one step without gaps. Pages built from
// neighbouring starts therefore join exactly.
std::vector<Candle> candles(std::int64_t first, int count) {
  std::vector<Candle> out;
  for (int i = 0; i < count; ++i)
    out.push_back(candleAt(first + i * k15m, 100 + 10 * std::sin(i / 9.0)));
  return out;
}

chart::PriceCandlesAnswer answerOf(std::vector<Candle> rows) {
  chart::PriceCandlesAnswer answer;
  answer.symbol = "BTC/USDT";
  answer.timeframe = "15m";
  answer.data = std::move(rows);
  answer.hasMoreHistory = true;
  return answer;
}

class PointedCandle : public testing::Test {
 protected:
  void SetUp() override {
    state_ = chart::MyChartState::create({});
    state_->setScreen({1280, 800, 1.0});
    state_->setChartWidth(1280);
    // 600 candles, 300 of them in view (scale 2).
    state_->applyCandleResponse(answerOf(candles(kStart, 600)), std::nullopt);
    // The default view shows 300 candles, so 600 / 300 = 2 is the expected scale. At scale 1 there
    // would be no room to pan.
    ASSERT_GT(state_->viewport().scale(), 1.5);
  }

  // The pointer over the candle layer at plot x `x`, as the price panel reports it.
  chart::PointerEvent eventAt(double x) const {
    // The index is read through the current time scale, so an event has to be built after the
    // change it is meant to follow; an older one carries the old index.
    return {PointerEventKind::Move, state_->model().timeScale().indexAt(x), 100.0, x, 50};
  }

  // Rounds to the nearest candle and takes the later one at a halfway point. At least one candle
  // must be loaded, as the clamp needs an upper bound that is not below 0.
  int candleUnder(double x) const {
    const int n = state_->candleCount();
    return std::clamp(static_cast<int>(std::lround(state_->model().timeScale().indexAt(x))), 0,
                      n - 1);
  }

  double plot() const { return chart::plotWidth(state_->model().viewportInputs()); }

  std::string labelOf(int index) const {
    return chart::formatTimeAxisLabel(state_->candleTimestamp(index), "15m", true);
  }

  std::shared_ptr<chart::MyChartState> state_;
};

TEST_F(PointedCandle, FollowsAStillPointerThroughEveryChange) {
  const double x = 400;
  using Change = std::function<void(chart::MyChartState&, double plot)>;
  // Wheel notches centred right of the pointer (negative: in), and a pan by `dx` pixels.
  const auto wheel = [](double dy, int notches) -> Change {
    // dy and notches are captured by value because the returned function outlives the call that
    // made it. The centre is the newest candle at 0.75 of the plot while it is visible, else the
    // pointer at 0.9; both lie right of x = 400.
    return [dy, notches](chart::MyChartState& s, double plot) {
      const chart::ZoomFrame frame{plot, s.viewport().maxScale, 0.75, 0};
      auto m = s.viewport().transform();
      for (int i = 0; i < notches; ++i) m = chart::wheelZoomTransform(m, dy, plot * 0.9, frame);
      s.setChartTransform(m, true);
    };
  };
  const auto pan = [](double dx) -> Change {
    // The scale is kept and dx is added to the present shift. A positive dx moves the content
    // right, which brings older candles under the pointer. A candle is at most 1280 * 2 * 0.75 /
    // 600 = 3.2 px wide here, so 200 px passes over more than sixty of them.
    return [dx](chart::MyChartState& s, double) {
      s.setChartTransform(
          chart::zoomMatrix(s.viewport().scale(),
                            chart::matrixTranslationX(s.viewport().transform()) + dx, 0),
          true);
    };
  };
  const struct {
    const char* name;
    Change change;
    bool movesTheCandle;  // the candle under x is another one afterwards
  } cases[] = {
      {"three wheel notches in, centred right of the pointer", wheel(-100, 3), true},
      {"a wheel notch out", wheel(100, 1), true},
      {"a pan of 200 px towards older candles", pan(200), true},
      {"a pan of 3 px, inside the visible window", pan(3), false},
      {"an older page put before the rows",
       [](chart::MyChartState& s, double) {
         // The 300 rows end one step before kStart, so they join the loaded ones without a gap or
         // an overlap.
         s.applyOlderRows(candles(kStart - 300 * k15m, 300), true, false, std::nullopt);
       },
       true},
      {"a live row appended",
       [](chart::MyChartState& s, double) {
         // Index 599 is the last loaded row, so this open time is the next one in line and not an
         // update of an existing candle.
         const Candle next = candleAt(kStart + 600 * k15m, 104);
         s.applyLiveRows(std::vector<Candle>{next}, std::nullopt);
       },
       false},
      {"a new answer with fewer rows",
       [](chart::MyChartState& s, double) {
         s.applyCandleResponse(answerOf(candles(kStart, 450)), std::nullopt);
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts from a new state, since a change would otherwise carry over into the next
    // case.
    SetUp();
    chart::ChartPointer pointer;
    pointer.track(*state_, eventAt(x), true);
    const int before = *state_->viewport().pointedCandleIndex;
    // Candles are compared by open time because an older page shifts the indexes, and one index
    // can then stand for two different candles.
    const auto beforeOpen = state_->model().store().openTimes()[static_cast<std::size_t>(before)];
    int told = 0;
    // The counter is declared before the handle, so it is still alive when the handle goes at the
    // end of the turn.
    auto watch = state_->observe([&] { ++told; });

    // The plot width is measured before the change, while the expected candle is read from the
    // state after it.
    c.change(*state_, plot());
    const int now = candleUnder(x);
    EXPECT_EQ(state_->viewport().pointedCandleIndex, now) << "was " << before;
    EXPECT_EQ(chart::focusedCandleIndex(state_->viewport(), state_->candleCount()), now)
        << "the legend and the sub-panels read it";
    // A false flag claims nothing: a 3 px pan may or may not cross into the next candle.
    if (c.movesTheCandle) {
      EXPECT_NE(state_->model().store().openTimes()[static_cast<std::size_t>(now)], beforeOpen);
    }
    EXPECT_GT(told, 0) << "the screens are told";

    // The next frame takes the tags again for the pointer where it stands.
    ASSERT_TRUE(pointer.at());
    // The stored pixel is reused but its index is computed again, so the time label belongs to the
    // candle now there.
    pointer.track(*state_, eventAt(pointer.at()->x), true);
    ASSERT_TRUE(pointer.time());
    EXPECT_EQ(pointer.time()->label, labelOf(now));
  }
}

TEST_F(PointedCandle, NoPointerOnTheChartPointsNothing) {
  chart::ChartPointer pointer;
  pointer.track(*state_, eventAt(400), true);
  pointer.track(*state_, {PointerEventKind::End, std::nullopt, std::nullopt, 0, 0}, true);
  // Without a stored pixel the pan below has nothing to look up, and the pointed candle stays
  // empty.
  EXPECT_FALSE(state_->viewport().pointerX);
  state_->setChartTransform(
      chart::zoomMatrix(state_->viewport().scale(),
                        chart::matrixTranslationX(state_->viewport().transform()) + 200, 0),
      true);
  EXPECT_FALSE(state_->viewport().pointedCandleIndex) << "the pointer left";

  // A pinch clears the pointed candle and keeps it cleared while it zooms.
  pointer.track(*state_, eventAt(400), true);
  // The pointer is back on the chart by now, so it is the running pinch that keeps the transform
  // change from pointing a candle.
  chart::onChartPinchStart(*state_);
  state_->setChartTransform(chart::zoomMatrix(state_->viewport().scale() * 1.5, -900, 0), true);
  EXPECT_FALSE(state_->viewport().pointedCandleIndex);
  chart::onChartPinchEnd(*state_);
}

TEST_F(PointedCandle, ASubPanelPointerIsFollowedToo) {
  const double x = 700;
  chart::SubPanelTouch touch;
  // The touch carries both the index and the pixel. The pixel is what still makes sense after the
  // pan, when the same index has moved elsewhere.
  touch.dataX = state_->model().timeScale().indexAt(x);
  touch.dataY = 50;
  touch.pixelY = 20;
  touch.pixelX = x;
  chart::onSubPanelTouch(*state_, indicators::ChartIndicatorId::Volume, chart::TouchPhase::Hover,
                         touch);
  const int before = *state_->viewport().pointedCandleIndex;
  state_->setChartTransform(
      chart::zoomMatrix(state_->viewport().scale(),
                        chart::matrixTranslationX(state_->viewport().transform()) + 150, 0),
      true);
  EXPECT_EQ(state_->viewport().pointedCandleIndex, candleUnder(x));
  EXPECT_NE(state_->viewport().pointedCandleIndex, before);

  // Leaving the sub-panel must clear the pixel along with the index, or the next change would
  // point a candle again.
  chart::onSubPanelTouch(*state_, indicators::ChartIndicatorId::Volume, chart::TouchPhase::Exit,
                         {});
  EXPECT_FALSE(state_->viewport().pointerX);
  EXPECT_FALSE(state_->viewport().pointedCandleIndex);
}

}  // namespace
