/*
 * Paints support and resistance zones, swing markers and RSI divergence lines over a chart layer.
 * Each painter maps candle indices and prices to the layer through the OverlayWindow, skips items
 * that are not finite or lie out of view, and leaves partly visible ones to the clip set by
 * beginLayer. The cairo_restore at its end undoes that clip.
 */
#include "chart/paint/structure_overlays.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "chart/paint/chart_style.h"

namespace chart::paint {
namespace {

// Clipped to the layer between save and restore; false when there is nothing to paint.
bool beginLayer(cairo_t* cr, const OverlayWindow& w) {
  // Returns before cairo_save, so a caller restores only after true. The painters test for an
  // empty list first, as an early return after a successful call would leave the save unmatched.
  if (!w.usable()) return false;
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, w.width, w.height);
  cairo_clip(cr);
  return true;
}

}  // namespace

PanelPoint divergencePointToScreen(const OverlayWindow& w, double index, double price) {
  return {w.xOf(index), w.yOf(price)};
}

std::optional<Rect> swingMarkerBox(const SwingMarker& m, const OverlayWindow& w) {
  if (!w.usable()) return std::nullopt;
  const auto p = divergencePointToScreen(w, m.index, m.price);
  // A point left of the layer is not refused here, because its box reaches further right and may
  // still show; the test on right below decides.
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || p.y < 0 || p.y > w.height || p.x > w.width)
    return std::nullopt;
  // The box grows with the zoom down to a minimum size: zoomScale 1, width 800 and 100 candles
  // give c = 8, so it reaches 12 left and 68 right of the point.
  const double c = w.zoomScale * w.width / (w.end - w.start);
  double left = p.x - std::max(1.5 * c, 4.0);
  double right = p.x + std::max(8.5 * c, 44.0);
  // Slid left rather than cut, keeping its width: 768 to 848 in a layer 800 wide becomes 720 to
  // 800.
  if (right > w.width) {
    left -= right - w.width;
    right = w.width;
  }
  if (right < 0 || left > w.width) return std::nullopt;
  return m.high ? Rect{left, p.y, right, p.y + 12} : Rect{left, p.y - 12, right, p.y};
}

void paintDashedSegment(cairo_t* cr, PanelPoint a, PanelPoint b, Argb colour, double alpha) {
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  // Drops NaN and zero lengths, and caps a segment at about 2,200 dashes of 9 units each.
  if (!(length > 0) || !std::isfinite(length) || length > 20'000) return;
  setColour(cr, colour, alpha);
  cairo_set_line_width(cr, 1.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  const double dash[] = {5, 4};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  cairo_stroke(cr);
  // There is no save here, so the dash is cleared for later strokes; colour, width and cap stay
  // changed.
  cairo_set_dash(cr, nullptr, 0, 0);
}

void paintSupportResistanceZones(cairo_t* cr,
                                 const std::vector<indicators::SupportResistanceZone>& zones,
                                 const OverlayWindow& w, const ZoneStyle& style,
                                 TextPainter& text) {
  if (zones.empty() || !beginLayer(cr, w)) return;
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  for (const auto& z : zones) {
    const double bottom = w.yOf(z.lower);
    const double top = w.yOf(z.upper);
    // y grows downwards, so only a zone wholly above or wholly below the layer is skipped.
    if (!std::isfinite(bottom) || !std::isfinite(top) || bottom < 0 || top > w.height) continue;
    const Argb colour = z.resistance ? style.resistance : style.support;
    const double strength = std::clamp(z.touches, 1, 3);
    // One touch or fewer gives 0.10, three or more 0.18.
    setColour(cr, colour, 0.06 + 0.04 * strength);
    cairo_rectangle(cr, 0, top, w.width, bottom - top);
    cairo_fill(cr);
    setColour(cr, colour, 0.55);
    cairo_set_line_width(cr, 1);
    for (double y : {top, bottom}) {
      cairo_move_to(cr, 0, std::round(y) + 0.5);
      cairo_line_to(cr, w.width, std::round(y) + 0.5);
    }
    cairo_stroke(cr);
    std::string label = z.resistance ? "R" : "S";
    label += std::to_string(z.rank);
    const auto size = text.measure(label, style.fontSize, 600);
    // Keeps the label in view when the zone's middle is not: top -60, bottom 20 and a label 14
    // high give -27, clamped to 0.
    const double y = std::clamp((top + bottom) / 2 - size.height / 2, 0.0,
                                std::max(0.0, w.height - size.height));
    setColour(cr, colour);
    text.draw(cr, label, style.fontSize, 600, 4, y);
  }
  cairo_restore(cr);
}

void paintSwingMarkers(cairo_t* cr, const std::vector<SwingMarker>& markers,
                       const OverlayWindow& w) {
  if (markers.empty() || !beginLayer(cr, w)) return;
  cairo_set_line_width(cr, 1);
  for (const auto& m : markers) {
    const auto box = swingMarkerBox(m, w);
    if (!box) continue;
    cairo_rectangle(cr, box->left, box->top, box->width(), box->height());
    setColour(cr, m.colour, 0.28);
    // The path is kept so that the stroke below outlines the same box.
    cairo_fill_preserve(cr);
    setColour(cr, m.colour, 0.7);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void paintRsiDivergenceLines(cairo_t* cr,
                             const std::vector<indicators::RsiDivergenceSignal>& divergences,
                             const OverlayWindow& w, Argb up, Argb down) {
  if (divergences.empty() || !beginLayer(cr, w)) return;
  for (const auto& d : divergences) {
    const bool rising = d.kind == indicators::RsiDivergenceKind::Up;
    auto a = divergencePointToScreen(w, static_cast<double>(d.firstIndex), d.firstPrice);
    auto b = divergencePointToScreen(w, static_cast<double>(d.secondIndex), d.secondPrice);
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y))
      continue;
    // Skipped only when both ends are off the same side; otherwise the line may still cross the
    // layer.
    if ((a.x < 0 && b.x < 0) || (a.x > w.width && b.x > w.width)) continue;
    // Under the lows for a rising divergence, over the highs for a falling one.
    const double shift = rising ? 6 : -6;
    a.y += shift, b.y += shift;
    const Argb colour = rising ? up : down;
    const double alpha = d.forming ? 0.5 : 1.0;
    paintDashedSegment(cr, a, b, colour, alpha);
    setColour(cr, colour, alpha);
    for (const auto& p : {a, b}) {
      // Without a new sub-path, cairo_arc would join the second dot to the first with a line.
      cairo_new_sub_path(cr);
      cairo_arc(cr, p.x, p.y, 2.5, 0, 2 * M_PI);
    }
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

}  // namespace chart::paint
