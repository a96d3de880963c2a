/*
 * Couples one depth stream to two drawings, a heat image across the plot and a ladder in a band at
 * its right edge. follow() runs before a frame: it subscribes to the current stream and hands
 * stream and settings to the heat layer, whose finished image arrives later and triggers the
 * repaint callback. Each new sample takes the same path through the subscription. The paint
 * methods leave stream and settings alone and draw nothing while their part is hidden or the
 * geometry is unusable.
 */
#include "chart/ui/liquidity/liquidity_overlay.h"

#include <glibmm/main.h>

#include "chart/model/my_chart_state.h"
#include "chart/paint/price_panel_frame.h"
#include "chart/viewport/chart_viewport.h"

namespace chart::ui {

LiquidityOverlay::LiquidityOverlay(std::shared_ptr<MyChartState> state,
                                   std::function<void()> repaint)
    : state_(std::move(state)),
      repaint_(std::move(repaint)),
      // The image conversion completes on a later main-loop turn.
      layer_(
          [](std::function<void()> step) { Glib::signal_idle().connect_once(std::move(step)); }) {
  layer_.onChanged = [this] {
    if (repaint_) repaint_();
  };
}

// The stream is tested before the settings flag, so callers may dereference depthStream once this
// returns true. At least one candle is required because heatFrame() anchors the image to the last
// one.
bool LiquidityOverlay::heatShown() const {
  return state_->liquidityOverlayEnabled() && state_->liquidity().depthStream &&
         state_->liquidity().liquiditySettings->heatmap && state_->candleCount() > 0;
}

// Says nothing about the stream, so paintLadder() checks that for itself.
bool LiquidityOverlay::ladderShown() const {
  return state_->liquidityBandShown() && state_->liquidity().liquiditySettings->ladder;
}

void LiquidityOverlay::follow() {
  const auto* stream = state_->liquidity().depthStream.get();
  if (stream != followed_) {
    followed_ = stream;
    // The old subscription is dropped before a new one is made, and stays empty when the chart has
    // no stream.
    streamChanges_ = {};
    if (stream) {
      streamChanges_ = state_->liquidity().depthStream->observe([this] {
        if (heatShown())
          layer_.refresh(*state_->liquidity().depthStream, state_->liquidity().liquiditySettings);
        // The ladder and the legend's status lines read the newest sample.
        if (repaint_) repaint_();
      });
    }
  }
  // Reached even when the stream is unchanged, so that a new settings object or a flipped switch
  // is noticed too.
  if (heatShown()) {
    layer_.refresh(*state_->liquidity().depthStream, state_->liquidity().liquiditySettings);
  } else if (layer_.image()) {
    layer_.removed();
  }
}

paint::LiquidityHeatFrame LiquidityOverlay::heatFrame(const paint::PricePanelFrame& frame) const {
  paint::LiquidityHeatFrame f;
  const auto& g = frame.geometry;
  const auto& time = *g.time;
  const auto openTimes = state_->model().store().openTimes();
  const int n = static_cast<int>(openTimes.size());
  f.opacity = state_->liquidity().liquiditySettings->opacity;
  f.image = layer_.image();
  f.heatmap = layer_.heatmap();
  if (state_->liquidity().liquiditySettings->pulled && state_->liquidity().depthStream) {
    const auto& markers = state_->liquidity().depthStream->liquidity().markers();
    f.pulledWalls.assign(markers.begin(), markers.end());
  }
  // Last candle's index, its open time and the step before it: open times 0, 60, 120 give {2, 120,
  // 60}. A single candle has no step, hence 0.
  f.anchor = {n - 1, n > 0 ? openTimes[n - 1] : 0, n > 1 ? openTimes[n - 1] - openTimes[n - 2] : 0};
  f.viewLeft = time.xMin(), f.viewRight = time.xMax();
  f.priceLow = g.range.min, f.priceHigh = g.range.max;
  f.scale = time.scale(), f.translationX = time.translationX();
  return f;
}

void LiquidityOverlay::paintHeat(cairo_t* cr, const paint::PricePanelFrame& frame) {
  const auto& g = frame.geometry;
  if (!heatShown() || !g.usable() || !layer_.image()) return;
  const auto f = heatFrame(frame);
  // The time scale maps over its own plot width; the layer clips to the panel's plot.
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, g.plotWidth(), g.plotHeight());
  cairo_clip(cr);
  cache_.paint(cr, f, g.time->plotWidth(), g.plotHeight(), g.deviceScale);
  cairo_restore(cr);
}

void LiquidityOverlay::paintLadder(cairo_t* cr, const paint::PricePanelFrame& frame,
                                   const paint::ChartStyle& style, paint::TextPainter& text,
                                   texts::Language language) {
  const auto& g = frame.geometry;
  if (!ladderShown() || !g.usable() || !state_->liquidity().depthStream) return;
  const double w = liquidityBandWidth(state_->screen());
  const double h = g.plotHeight();
  cairo_save(cr);
  // From here x = 0 is the band's left edge: a plot 800 wide with a band of 120 shifts by 680.
  cairo_translate(cr, g.plotWidth() - w, 0);
  if (const auto* newest = state_->liquidity().depthStream->liquidity().newest()) {
    const auto view = paint::buildDepthLadderView(
        newest, *state_->liquidity().liquiditySettings, g.range.min, g.range.max, w, h,
        [&text](std::string_view t, double size, int weight) {
          return text.measure(t, size, weight);
        });
    paint::paintDepthLadder(cr, view, style.secondaryText, text);
  } else {
    const auto status =
        paint::ladderStatusText(state_->liquidity().depthStream->status(), language);
    const auto size = text.measure(status, paint::kLadderLabelSize);
    paint::setColour(cr, style.secondaryText);
    // Right-aligned with a gap of 4: in a band of 120, a text 70 wide starts at 46, and one 130
    // wide starts at 0 instead of left of the band.
    text.draw(cr, status, paint::kLadderLabelSize, 400, std::max(0.0, w - 4 - size.width), 28,
              w - 4);
  }
  cairo_restore(cr);
}

}  // namespace chart::ui
