// The position tools, the measuring tools and the Fibonacci drawings of the drawing layer.
#include <algorithm>
#include <cmath>

#include "drawings/drawing_measure.h"
#include "drawings/paint/drawing_layer_painter.h"
#include "drawings/paint/pixel_layer.h"

namespace drawings::paint {
namespace {

// False as soon as one coordinate is NaN or infinite. Clamping later can't replace this test,
// since std::clamp hands a NaN back unchanged.
bool finitePoint(Offset p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Edges in layer coordinates, y growing downwards. Whoever builds one puts left before right and
// top before bottom; nothing here reorders them.
struct Box {
  double left, top, right, bottom;
  double centreX() const { return (left + right) / 2; }
  double centreY() const { return (top + bottom) / 2; }
};

// Takes the corners in either order: (30, 80) and (10, 20) give left 10, top 20, right 30, bottom
// 80.
Box spanned(Offset a, Offset b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

void fillBox(cairo_t* cr, PixelLayer* pixels, const Box& r) {
  const RectArgs rect{r.left, r.top, r.right - r.left, r.bottom - r.top};
  fillRectangles(cr, pixels, std::span(&rect, 1));
}

void roundedRectangle(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // At most half the shorter side, so the corner arcs can't run into each other: a box 3 wide with
  // radius 4 gets 1.5.
  radius = std::min({radius, w / 2, h / 2});
  // Without a new sub-path the first arc would be joined by a line to whatever current point was
  // left before. The straight sides come from cairo_arc itself, which connects each arc to the end
  // of the last.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
  cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
  cairo_arc(cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
  cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

// A label's box.
void fillRoundedRectangle(cairo_t* cr, PixelLayer* pixels, double x, double y, double w, double h,
                          double radius) {
  // The numbers the outline depends on apart from its place. The path is drawn from the origin
  // passed to the lambda, so it must not use x or y directly.
  const double look[] = {w, h, radius};
  paintShape(cr, pixels, Paint::Fill, look, {x, y}, {0, 0, w, h},
             [&](cairo_t* c, Offset o) { roundedRectangle(c, o.x, o.y, w, h, radius); });
}

void paintRectangle(cairo_t* cr, PixelLayer* pixels, Paint paint, const Box& r) {
  const double w = r.right - r.left, h = r.bottom - r.top;
  const double look[] = {w, h};
  paintShape(cr, pixels, paint, look, {r.left, r.top}, {0, 0, w, h},
             [&](cairo_t* c, Offset o) { cairo_rectangle(c, o.x, o.y, w, h); });
}

void paintRing(cairo_t* cr, PixelLayer* pixels, Paint paint, Offset p, double radius) {
  // The radius alone describes the circle; its centre goes in as the origin and the bounds are
  // relative to it. They leave out the line width of a stroked ring.
  const double look[] = {radius};
  paintShape(cr, pixels, paint, look, p, {-radius, -radius, 2 * radius, 2 * radius},
             [&](cairo_t* c, Offset o) {
               cairo_new_sub_path(c);
               cairo_arc(c, o.x, o.y, radius, 0, 2 * M_PI);
             });
}

// A butt-capped line; along an axis a box, which Cairo fills far faster than it strokes.
void strokeLine(cairo_t* cr, PixelLayer* pixels, double x0, double y0, double x1, double y1) {
  // Read from the context, so the caller sets the line width first. The boxes below equal the
  // stroke only with butt caps, which the painters set before their lines.
  const double half = cairo_get_line_width(cr) / 2;
  // The box is centred on the line: at y = 50 with width 0.9 it runs from 49.55 to 50.45. Two
  // equal points also end here, as a box of no width.
  if (y0 == y1) {
    const RectArgs box{std::min(x0, x1), y0 - half, std::fabs(x1 - x0), 2 * half};
    fillRectangles(cr, pixels, std::span(&box, 1));
  } else if (x0 == x1) {
    const RectArgs box{x0 - half, std::min(y0, y1), 2 * half, std::fabs(y1 - y0)};
    fillRectangles(cr, pixels, std::span(&box, 1));
  } else {
    const double dx = x1 - x0, dy = y1 - y0;
    // A slanted line is described by its run and rise only, so parallel lines of one length share
    // the same look wherever they start.
    const double look[] = {dx, dy};
    paintShape(cr, pixels, Paint::Stroke, look, {x0, y0},
               {std::min(0.0, dx), std::min(0.0, dy), std::fabs(dx), std::fabs(dy)},
               [&](cairo_t* c, Offset from) {
                 cairo_move_to(c, from.x, from.y);
                 cairo_line_to(c, from.x + dx, from.y + dy);
               });
  }
}

// Each channel, alpha included, moved 55 % of the way to opaque black.
Argb towardsBlack(Argb c) {
  // Worked through for 0xFF16C784: alpha stays 255, red 22 becomes 10, green 199 becomes 90 and
  // blue 132 becomes 59, giving 0xFF0A5A3B. Results stay within 0 to 255, so the shifted channels
  // never overlap and can be joined with |.
  const auto channel = [c](int shift, double target) {
    const double v = (c >> shift) & 0xFF;
    return static_cast<Argb>(std::lround(v + (target - v) * 0.55)) << shift;
  };
  return channel(24, 255) | channel(16, 0) | channel(8, 0) | channel(0, 0);
}

// Used both to measure a label and to draw it, so the box fits its text and the layout kept by
// DrawingText is found again. The width stays at 1 or more because 0 would mean no limit; a longer
// label is cut with an ellipsis.
TextLook labelLook(const DrawingLayerView& view) {
  TextLook look;
  look.fontSize = view.font(10);
  look.weight = 500;
  look.maxWidth = std::clamp(view.viewport.width - 8, 1.0, 260.0);
  return look;
}

}  // namespace

LabelRect labelBoxRect(const DrawingLayerView& view, DrawingText& text, std::string_view content,
                       Offset anchor, bool above) {
  const auto& v = view.viewport;
  const TextBox t = text.measure(content, labelLook(view));
  LabelRect r;
  r.width = t.width + 10;
  r.height = t.height + 6;
  // The inner max keeps the upper bound from dropping below 0, which std::clamp does not allow; a
  // box wider than the layer starts at its left edge. In a layer 300 wide, a box of 80 at anchor
  // 290 moves from 250 to 220.
  r.left = std::clamp(anchor.x - r.width / 2, 0.0, std::max(0.0, v.width - r.width));
  r.top = std::clamp(above ? anchor.y - r.height - 3 : anchor.y + 3, 0.0,
                     std::max(0.0, v.height - r.height));
  return r;
}

void paintLabelBox(cairo_t* cr, const DrawingLayerView& view, DrawingText& text,
                   std::string_view content, Argb boxColour, Offset anchor, bool above,
                   PixelLayer* pixels) {
  if (!finitePoint(anchor)) return;
  const LabelRect r = labelBoxRect(view, text, content, anchor, above);
  setArgb(cr, boxColour, 0.96);
  fillRoundedRectangle(cr, pixels, r.left, r.top, r.width, r.height, 2);
  cairo_set_source_rgb(cr, 1, 1, 1);
  text.draw(cr, content, labelLook(view), r.left + 5, r.top + 3, pixels);
}

void paintDoubleArrow(cairo_t* cr, Offset a, Offset b, PixelLayer* pixels) {
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  // Written as a negation so that a NaN length is turned away too. Below 12 the two heads, each 5
  // long, would leave hardly any shaft.
  if (!(length >= 12) || !std::isfinite(length)) return;
  // u points from a to b and n is square to it. From (0, 0) to (20, 0), the head at b has arms to
  // (15, 3) and (15, -3), the one at a to (5, 3) and (5, -3).
  const double ux = (b.x - a.x) / length, uy = (b.y - a.y) / length;
  const double nx = -uy, ny = ux;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double look[] = {dx, dy};
  // Wider than the line by 4 on each side: the arms reach up to 3 sideways, and the rest leaves
  // room for the stroke's own width.
  const RectArgs bounds{std::min(0.0, dx) - 4, std::min(0.0, dy) - 4, std::fabs(dx) + 8,
                        std::fabs(dy) + 8};
  paintShape(cr, pixels, Paint::Stroke, look, a, bounds, [&](cairo_t* c, Offset from) {
    const Offset to{from.x + dx, from.y + dy};
    cairo_move_to(c, from.x, from.y);
    cairo_line_to(c, to.x, to.y);
    for (const double side : {3.0, -3.0}) {
      cairo_move_to(c, to.x, to.y);
      cairo_line_to(c, to.x - 5 * ux + side * nx, to.y - 5 * uy + side * ny);
      cairo_move_to(c, from.x, from.y);
      cairo_line_to(c, from.x + 5 * ux + side * nx, from.y + 5 * uy + side * ny);
    }
  });
}

void paintPositionTool(cairo_t* cr, const DrawingLayerView& view, DrawingText& text,
                       const DrawingRecord& d, std::span<const Offset> s, bool selected,
                       PixelLayer* pixels) {
  // Both are checked because the places come from the screen anchors and the label prices from the
  // record's points. The order is entry, target, stop, and the stop's x is not used.
  if (s.size() < 3 || d.points.size() < 3) return;
  const double left = std::min(s[0].x, s[1].x), right = std::max(s[0].x, s[1].x);
  const double yE = s[0].y, yT = s[1].y, yS = s[2].y;
  if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(yE) || !std::isfinite(yT) ||
      !std::isfinite(yS))
    return;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  setArgb(cr, view.profit, 0.2);
  // Ordering the two heights here lets the target lie above or below the entry, so long and short
  // positions take the same path.
  fillBox(cr, pixels, {left, std::min(yE, yT), right, std::max(yE, yT)});
  setArgb(cr, view.loss, 0.22);
  fillBox(cr, pixels, {left, std::min(yE, yS), right, std::max(yE, yS)});

  cairo_set_line_width(cr, 0.9);
  setArgb(cr, view.profit);
  strokeLine(cr, pixels, left, yT, right, yT);
  cairo_set_line_width(cr, 1.1);
  setArgb(cr, d.colour);
  strokeLine(cr, pixels, left, yE, right, yE);
  cairo_set_line_width(cr, 0.9);
  setArgb(cr, view.loss);
  strokeLine(cr, pixels, left, yS, right, yS);
  cairo_set_line_width(cr, 0.75);
  setArgb(cr, d.colour, 0.65);
  strokeLine(cr, pixels, left, yT, left, yS);
  strokeLine(cr, pixels, right, yT, right, yS);

  const auto labels = positionLabels(d.tool, d.points[0].price, d.points[1].price,
                                     d.points[2].price, view.language);
  const double cx = (left + right) / 2;
  paintLabelBox(cr, view, text, labels.target, view.profit, {cx, yT}, true, pixels);
  paintLabelBox(cr, view, text, labels.entry, d.colour, {cx, yE}, true, pixels);
  paintLabelBox(cr, view, text, labels.stop, view.loss, {cx, yS}, false, pixels);

  if (!selected) return;
  // There are four handles but only three points, so their places come from handlePosition and not
  // from the anchors. They are painted last, over the labels.
  for (std::size_t j = 0; j < 4; ++j) {
    const Offset h = handlePosition(d, view.viewport, j);
    if (!finitePoint(h)) continue;
    cairo_set_source_rgb(cr, 1, 1, 1);
    paintRing(cr, pixels, Paint::Fill, h, 6);
    setArgb(cr, 0xFF101418);
    cairo_set_line_width(cr, 2);
    // A 2 px stroke on radius 6 covers 5 to 7, hiding the edge of the white disc.
    paintRing(cr, pixels, Paint::Stroke, h, 6);
  }
}

void paintRangeTool(cairo_t* cr, const DrawingLayerView& view, DrawingText& text,
                    const DrawingRecord& d, std::span<const Offset> s, PixelLayer* pixels) {
  if (s.size() < 2 || !finitePoint(s[0]) || !finitePoint(s[1])) return;
  const auto& v = view.viewport;
  const Box r = spanned(s[0], s[1]);
  const DrawingMeasurement m = measureDrawing(d.points[0], d.points[1], v);
  // Only the angle ruler changes it; the other tools pass 0 on to rangeLabel.
  double angle = 0;
  cairo_set_line_width(cr, 0.9);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  Offset anchor{r.centreX(), r.centreY()};
  switch (d.tool) {
    case DrawingTool::DatePriceRange:
    case DrawingTool::PriceRange:
      setArgb(cr, d.colour, 0.14);
      fillBox(cr, pixels, r);
      setArgb(cr, d.colour);
      paintRectangle(cr, pixels, Paint::Stroke, r);
      if (d.tool == DrawingTool::PriceRange) anchor = {r.centreX(), r.top};
      break;
    case DrawingTool::DateRange:
      setArgb(cr, d.colour, 0.14);
      // A date range has no price limits, so the band and its two edges take the layer's full
      // height whatever the anchors' y.
      fillBox(cr, pixels, {r.left, 0, r.right, v.height});
      setArgb(cr, d.colour);
      strokeLine(cr, pixels, r.left, 0, r.left, v.height);
      strokeLine(cr, pixels, r.right, 0, r.right, v.height);
      anchor = {r.centreX(), v.height - 28};
      break;
    case DrawingTool::AngleRuler: {
      setArgb(cr, d.colour);
      strokeLine(cr, pixels, s[0].x, s[0].y, s[1].x, s[1].y);
      // Screen y grows downwards, so the rise is first minus second: from (100, 200) to (200, 100)
      // it is atan2(100, 100), or 45 degrees upwards.
      angle = std::atan2(s[0].y - s[1].y, s[1].x - s[0].x);
      setArgb(cr, d.colour, 0.65);
      cairo_set_line_width(cr, 0.75);
      paintStyledLine(cr, s[0], {s[1].x, s[0].y}, FibLineStyle::Dashed, v.width, v.height, pixels);
      // A third of the ruler's length, at most 28: a ruler of 60 gets 20, and from 84 on it stays
      // at 28.
      const double radius = std::min(std::hypot(s[1].x - s[0].x, s[1].y - s[0].y) / 3, 28.0);
      setArgb(cr, d.colour);
      cairo_set_line_width(cr, 0.9);
      const double look[] = {radius, angle};
      paintShape(cr, pixels, Paint::Stroke, look, s[0], {-radius, -radius, 2 * radius, 2 * radius},
                 [&](cairo_t* c, Offset o) {
                   cairo_new_sub_path(c);
                   // Cairo's angles turn clockwise on screen, hence -angle. A rising ruler needs
                   // the negative direction: cairo_arc from 0 to -45 degrees would add a full turn
                   // and sweep the other 315.
                   if (angle > 0)
                     cairo_arc_negative(c, o.x, o.y, radius, 0, -angle);
                   else
                     cairo_arc(c, o.x, o.y, radius, 0, -angle);
                 });
      break;
    }
    default:
      return;
  }
  paintLabelBox(cr, view, text, rangeLabel(d.tool, m, angle * 180 / M_PI, view.language), d.colour,
                anchor, true, pixels);
}

void paintMeasureTool(cairo_t* cr, const DrawingLayerView& view, DrawingText& text,
                      const DrawingRecord& d, std::span<const Offset> s, PixelLayer* pixels) {
  if (s.size() < 2 || !finitePoint(s[0]) || !finitePoint(s[1])) return;
  const auto& v = view.viewport;
  const Box r = spanned(s[0], s[1]);
  const DrawingMeasurement m =
      measureDrawing(d.points[0], d.points[1], v, std::optional(view.candleVolumes));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  setArgb(cr, d.colour, 0.18);
  fillBox(cr, pixels, r);
  setArgb(cr, d.colour);
  cairo_set_line_width(cr, 0.8);
  paintRectangle(cr, pixels, Paint::Stroke, r);

  for (std::size_t i = 0; i < 2; ++i) {
    // Colour and width are set again for each anchor, since the dot's outline leaves white and
    // width 1 behind.
    setArgb(cr, d.colour, 0.7);
    cairo_set_line_width(cr, 0.8);
    paintStyledLine(cr, {0, s[i].y}, {v.width, s[i].y}, FibLineStyle::Dashed, v.width, v.height,
                    pixels);
    paintStyledLine(cr, {s[i].x, 0}, {s[i].x, v.height}, FibLineStyle::Dashed, v.width, v.height,
                    pixels);
    setArgb(cr, d.colour);
    paintRing(cr, pixels, Paint::Fill, s[i], 4);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 1);
    paintRing(cr, pixels, Paint::Stroke, s[i], 4);
  }
  setArgb(cr, d.colour, 0.7);
  cairo_set_line_width(cr, 0.8);
  paintDoubleArrow(cr, {r.left, r.centreY()}, {r.right, r.centreY()}, pixels);
  paintDoubleArrow(cr, {r.centreX(), r.top}, {r.centreX(), r.bottom}, pixels);

  const std::string label = measureLabel(m, view.language);
  TextLook look;
  look.fontSize = view.font(11);
  look.lineHeight = 1.4;
  look.wrap = true;
  look.maxWidth = std::clamp(v.width - 16, 1.0, 260.0);
  const TextBox t = text.measure(label, look);
  const double boxWidth = t.width + 12, boxHeight = t.height + 10;
  const double left = std::clamp(s[1].x - boxWidth / 2, 0.0, std::max(0.0, v.width - boxWidth));
  // Below the measured box if it fits, else above. With height 400, bottom 380 and a label 50
  // high, 388 + 50 is too much, so it goes above; where neither side has room, the clamp lets it
  // cover the box.
  double top = r.bottom + 8;
  if (top + boxHeight > v.height) top = r.top - boxHeight - 8;
  top = std::clamp(top, 0.0, std::max(0.0, v.height - boxHeight));
  setArgb(cr, towardsBlack(d.colour));
  fillRoundedRectangle(cr, pixels, left, top, boxWidth, boxHeight, 4);
  cairo_set_source_rgb(cr, 1, 1, 1);
  text.draw(cr, label, look, left + 6, top + 5, pixels);
}

void paintFibonacci(cairo_t* cr, const DrawingLayerView& view, DrawingText& text,
                    const DrawingRecord& d, std::span<const Offset> s, PixelLayer* pixels) {
  if (s.size() < 2) return;
  const auto& v = view.viewport;
  // Must outlive the reference below, which is bound to it when the drawing has no settings of its
  // own.
  const FibonacciSettings fallback;
  const FibonacciSettings& settings = d.fib ? *d.fib : fallback;
  const auto segments = drawingSegments(d, v, s);
  if (segments.empty()) return;
  // The enabled levels, in the segments' order.
  std::vector<const FibonacciLevel*> levels;
  for (const auto& level : settings.levels)
    if (level.enabled) levels.push_back(&level);

  if (settings.background && segments.size() >= 2) {
    std::vector<double> heights;
    for (const auto& seg : segments) heights.push_back(seg.a.y);
    // Levels need not come in order of height. Sorted, 50, 20 and 80 give bands 20 to 50 and 50 to
    // 80, which meet without overlapping, so the translucent colour is never laid on twice.
    std::sort(heights.begin(), heights.end());
    setArgb(cr, settings.backgroundColor, settings.backgroundOpacity);
    std::vector<RectArgs> bands;
    for (std::size_t i = 0; i + 1 < heights.size(); ++i)
      if (std::isfinite(heights[i]) && std::isfinite(heights[i + 1]))
        bands.push_back({segments[0].a.x, heights[i], segments[0].b.x - segments[0].a.x,
                         heights[i + 1] - heights[i]});
    fillRectangles(cr, pixels, bands);
  }

  TextLook look;
  look.fontSize = view.font(10.5);
  look.maxWidth = std::clamp(v.width - 8, 1.0, 240.0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_width(cr, std::clamp(settings.width, 1.0, 4.0));
  const double p0 = d.points[0].price, p1 = d.points[1].price;
  // Segment i belongs to the i-th enabled level; the shorter list ends the loop.
  for (std::size_t i = 0; i < segments.size() && i < levels.size(); ++i) {
    const auto& seg = segments[i];
    const FibonacciLevel& level = *levels[i];
    const Argb colour = settings.oneColor ? d.colour : level.colour;
    setArgb(cr, colour, settings.opacity);
    paintStyledLine(cr, seg.a, seg.b, settings.style, v.width, v.height, pixels);
    const double y = seg.a.y;
    // Skips the label only, as the line is already painted. The negated form also catches a NaN
    // height.
    if (!(y >= 0 && y <= v.height)) continue;
    // Ratio 0 is the second point's price and ratio 1 the first's: with 100 and 200, 0.618 gives
    // 138.2.
    const double price = p1 + (p0 - p1) * level.ratio;
    const std::string label = fibLevelLabelText(settings, level.ratio, price);
    if (label.empty()) continue;
    const TextBox t = text.measure(label, look);
    double x = settings.right ? seg.b.x - 4 - t.width : seg.a.x + 4;
    x = std::clamp(x, 0.0, std::max(0.0, v.width - t.width));
    double top = y - t.height - 2;
    // A label that would stick out at the top moves under its line: at y = 10 with height 14, top
    // goes from -6 to 12.
    if (top < 0) top = y + 2;
    top = std::clamp(top, 0.0, std::max(0.0, v.height - t.height));
    setArgb(cr, colour);
    text.draw(cr, label, look, x, top, pixels);
  }

  // The anchors are tested only here, because the levels are painted from the segments.
  if (settings.trend && finitePoint(s[0]) && finitePoint(s[1])) {
    setArgb(cr, d.colour, settings.opacity);
    cairo_set_line_width(cr, fibTrendLineWidth(settings.width));
    paintStyledLine(cr, s[0], s[1], FibLineStyle::Dashed, v.width, v.height, pixels);
  }
}

}  // namespace drawings::paint
