#include "analytics/smc/paint/smc_layer_paint.h"

#include <algorithm>
#include <cmath>

#include "chart/model/candle_store.h"

namespace smc::paint {
namespace {

using chart::paint::PanelGeometry;
using chart::paint::setColour;

// The plot's x range in bar units, with a bar's room on each side.
struct XWindow {
  double from = 0, to = 0;
  bool crosses(double a, double b) const { return std::max(a, b) >= from && std::min(a, b) <= to; }
};

XWindow xWindow(const PanelGeometry& g) {
  const double a = g.time->indexAt(0);
  const double b = g.time->indexAt(g.plotWidth());
  return {std::min(a, b) - 1, std::max(a, b) + 1};
}

}  // namespace

SmcLayerColors smcLayerColors(const chart::paint::ChartStyle& style) {
  return {style.rising, style.falling, style.smcGap, style.smcEntry, kSmcNeutral, style.surface};
}

SmcPriceLayer::SmcPriceLayer(SmcLevels levels, std::vector<Label> labels, double fontSize,
                             Argb labelBackground)
    : levels_(std::move(levels)),
      labels_(std::move(labels)),
      fontSize_(fontSize),
      labelBackground_(labelBackground) {
  footprints_.reserve(labels_.size());
  for (const auto& l : labels_)
    footprints_.push_back({static_cast<double>(l.box.barIndex), l.box.price, l.box.offsetX,
                           l.box.offsetY, l.box.width, l.box.height});
}

void SmcPriceLayer::paint(cairo_t* cr, const PanelGeometry& g,
                          chart::paint::TextPainter& text) const {
  if (!g.usable()) return;
  const XWindow window = xWindow(g);
  const double top = g.range.max, bottom = g.range.min;
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, g.plotWidth(), g.plotHeight());
  cairo_clip(cr);
  for (const auto& z : levels_.zones) {
    if (!window.crosses(z.x0, z.x1) || z.low > top || z.high < bottom) continue;
    const double x0 = g.xOf(z.x0), x1 = g.xOf(z.x1);
    const double y0 = g.yOf(z.high), y1 = g.yOf(z.low);
    setColour(cr, z.color, z.opacity);
    cairo_rectangle(cr, std::min(x0, x1), y0, std::abs(x1 - x0), y1 - y0);
    cairo_fill(cr);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  for (const auto& l : levels_.lines) {
    if (!window.crosses(l.x0, l.x1) || l.y > top || l.y < bottom) continue;
    const double y = g.snap(g.yOf(l.y)) + 0.5 / g.deviceScale;
    setColour(cr, l.color, l.opacity);
    cairo_set_line_width(cr, l.width);
    if (l.dashOn > 0) {
      const double dashes[] = {l.dashOn, l.dashOff};
      cairo_set_dash(cr, dashes, 2, 0);
    } else {
      cairo_set_dash(cr, nullptr, 0, 0);
    }
    cairo_move_to(cr, g.xOf(l.x0), y);
    cairo_line_to(cr, g.xOf(l.x1), y);
    cairo_stroke(cr);
  }
  cairo_set_dash(cr, nullptr, 0, 0);
  for (const auto& l : labels_) {
    const double cx = g.xOf(l.marker.x) + l.box.offsetX;
    const double cy = g.yOf(l.marker.y) + l.box.offsetY;
    const chart::paint::Rect r{cx - l.box.width / 2, cy - l.box.height / 2, cx + l.box.width / 2,
                               cy + l.box.height / 2};
    if (r.right < 0 || r.left > g.plotWidth() || r.bottom < 0 || r.top > g.plotHeight()) continue;
    setColour(cr, labelBackground_, l.marker.isEndLabel ? 0.92 : 0.8);
    chart::paint::roundedRectPath(cr, r, l.marker.isEndLabel ? 3 : 2);
    cairo_fill(cr);
    if (l.marker.isEndLabel) {
      // An end label is outlined in its colour: it tells how the setup ended.
      setColour(cr, l.marker.color, 0.8);
      cairo_set_line_width(cr, 1);
      chart::paint::roundedRectPath(cr, r, 3);
      cairo_stroke(cr);
    }
    setColour(cr, l.marker.color);
    text.drawIn(cr, l.marker.text, fontSize_, 700, r.left, r.top, r.width(), r.height());
  }
  cairo_restore(cr);
}

std::shared_ptr<const SmcPriceLayer> buildSmcLayer(std::span<const SmcOverlaySetup> setups,
                                                   const chart::paint::PricePanelLayerInput& in) {
  if (setups.empty() || !in.store || !in.style || !in.text) return nullptr;
  const auto times = in.store->openTimes();
  std::vector<PlacedSmcSetup> placed;
  placed.reserve(setups.size());
  for (const auto& s : setups)
    if (auto p = placeSmcSetup(times, s)) placed.push_back(*p);
  if (placed.empty()) return nullptr;
  const auto colors = smcLayerColors(*in.style);
  auto levels = smcLevelLines(colors, placed, smcLineWidth(in.style->wide));
  auto markers = smcSetupMarkers(colors, smcLabelTexts(in.language), placed);
  const auto boxes =
      smcMarkerFootprints(markers, in.fontSize, [text = in.text](std::string_view t, double size) {
        const auto measured = text->measure(t, size, 700);
        return std::pair(measured.width, measured.height);
      });
  std::vector<SmcPriceLayer::Label> labels;
  labels.reserve(markers.size());
  for (std::size_t i = 0; i < markers.size(); ++i)
    labels.push_back({std::move(markers[i]), boxes[i]});
  return std::make_shared<SmcPriceLayer>(std::move(levels), std::move(labels), in.fontSize,
                                         colors.labelBackground);
}

}  // namespace smc::paint
