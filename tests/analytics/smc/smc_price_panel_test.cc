// The smart-money layer in the chart's price-panel frame, through the seam its plug fills: the
// panel's build schedules the overlay's load and stacks the layer, whose label footprints the
// chart's own marks keep clear of; nothing of it while the overlay is off.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "analytics/smc/paint/smc_layer_paint.h"
#include "analytics/smc/smc_overlay.h"
#include "chart/header/smc_overlay_hooks.h"
#include "chart/model/my_chart_state.h"
#include "chart/paint/price_panel_frame.h"
#include "chart/viewport/chart_viewport.h"
#include "support/manual_clock.h"

namespace {

using indicators::ChartIndicatorId;
using nlohmann::json;

constexpr std::int64_t kStart = 1'709'251'200'000;
constexpr std::int64_t kHour = 3'600'000;

class SmcPricePanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    chart::SmcOverlayHooks::installed().load = [](chart::MyChartState& s, bool force) {
      smc::loadSmcOverlay(s, force);
    };
    chart::paint::SmcLayerHook::installed().of = smc::paint::smcLayerOf;
    session_.update([](auto& f) {
      f.token = "tok-1";
      f.isAdmin = true;
    });
    chart::MyChartState::Services services;
    services.session = &session_;
    services.clock = std::make_shared<support::ManualClock>();
    state_ = chart::MyChartState::create(std::move(services));
    state_->setScreen({1280, 800, 1.0});
    state_->setChartWidth(1000);
    // Forty hours rising to a top at candle 20, then falling.
    std::vector<market_data::Candle> candles;
    for (int i = 0; i < 40; ++i) {
      const double mid = 100 + (20 - std::abs(20 - i)) * 0.5;
      candles.push_back({kStart + i * kHour, mid, mid + 0.4, mid - 0.4, mid + 0.1, 1});
    }
    state_->model().setCandles(candles);
    chart::LoadedAnswer loaded;
    loaded.symbol = "ETHUSDT";
    loaded.timeframe = "1h";
    state_->candles().loadedAnswer = loaded;
    state_->candles().chartTimeframe = "1h";
    const auto viewport = chart::initialViewport(state_->viewportInputs(), 40, std::nullopt);
    state_->setChartTransform(viewport.matrix, false);
    // A long setup that reached its target on the top candle.
    smc::storeSmcOverlay(
        *state_,
        json::parse(R"({"setups": [{"signal_time_ms": )" + std::to_string(kStart + 10 * kHour) +
                    R"(, "limit": 104, "stop": 103, "target": 110.4,
        "direction": "LONG", "status": "TP", "exit_time_ms": )" +
                    std::to_string(kStart + 20 * kHour) + "}]}"),
        "ETHUSDT", "1h");
  }
  void TearDown() override {
    chart::SmcOverlayHooks::installed() = {};
    chart::paint::SmcLayerHook::installed() = {};
    state_->dispose();
  }
  chart::paint::PricePanelFrame frame() {
    return chart::paint::buildPricePanelFrame(chart::paint::pricePanelInput(*state_),
                                              {1000, 560, 600, 1}, style_, text_,
                                              texts::Language::English);
  }

  core::SessionState session_;
  std::shared_ptr<chart::MyChartState> state_;
  chart::paint::ChartStyle style_;
  chart::paint::TextPainter text_{"DejaVu Sans"};
};

TEST_F(SmcPricePanelTest, TheBuildLoadsAndStacksTheLayer) {
  auto off = frame();
  EXPECT_FALSE(off.smcLayer) << "the overlay is off";
  EXPECT_FALSE(state_->smcLoading);

  state_->indicators().enabledIndicators.insert(ChartIndicatorId::Smc);
  const auto on = frame();
  EXPECT_TRUE(state_->smcLoading) << "the build scheduled a load";
  EXPECT_TRUE(state_->smcRequestKey);
  ASSERT_TRUE(on.smcLayer);
  const auto& prints = on.smcLayer->footprints();
  ASSERT_EQ(prints.size(), 1u);  // the take-profit label at the top candle
  EXPECT_EQ(prints[0].index, 20);
  EXPECT_EQ(prints[0].price, 110.4);
  // The highest candle's mark keeps out of the label's area (grown by 6 px).
  const auto& g = on.geometry;
  const double cx = g.xOf(prints[0].index) + prints[0].offsetX;
  const double cy = g.yOf(prints[0].price) + prints[0].offsetY;
  const chart::paint::Rect reserved{cx - prints[0].width / 2 - 6, cy - prints[0].height / 2 - 6,
                                    cx + prints[0].width / 2 + 6, cy + prints[0].height / 2 + 6};
  int marks = 0;
  for (const auto& label : on.labels) {
    if (label.kind != chart::paint::PlacedLabel::Kind::Mark) continue;
    ++marks;
    const auto& r = label.rect;
    const bool overlaps = r.left < reserved.right && r.right > reserved.left &&
                          r.top < reserved.bottom && r.bottom > reserved.top;
    EXPECT_FALSE(overlaps) << label.text;
  }
  EXPECT_EQ(marks, 2);

  // Another coin's answer draws nothing on this chart.
  smc::storeSmcOverlay(*state_, json::parse(R"({"setups": []})"), "BTCUSDT", "1h");
  EXPECT_FALSE(frame().smcLayer);
}

}  // namespace
