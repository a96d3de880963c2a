#include "drawings/paint/drawing_layer_painter.h"

#include <algorithm>
#include <cmath>

#include "common/values/number_formats.h"
#include "drawings/paint/pixel_layer.h"

namespace drawings::paint {
namespace {

constexpr double kLineWidth = 1.25;
constexpr Argb kTextBackground = 0xD91B2327;

bool reachesAcross(DrawingTool tool) {
  return tool == DrawingTool::Horizontal || tool == DrawingTool::Fibonacci ||
         tool == DrawingTool::Channel;
}

// At least one anchor at x >= 0 and one at x <= width; a coordinate that is not a number counts
// as inside.
bool inView(std::span<const Offset> screen, double width) {
  bool right = false, left = false;
  for (const auto& p : screen) {
    if (std::isnan(p.x) || p.x >= 0) right = true;
    if (std::isnan(p.x) || p.x <= width) left = true;
    if (left && right) return true;
  }
  return false;
}

bool finitePoint(Offset p) { return std::isfinite(p.x) && std::isfinite(p.y); }

void linePaint(cairo_t* cr, Argb colour, double width = kLineWidth) {
  setArgb(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

void dot(cairo_t* cr, Offset p, double radius) {
  if (!finitePoint(p)) return;
  cairo_new_sub_path(cr);
  cairo_arc(cr, p.x, p.y, radius, 0, 2 * M_PI);
}

// A long polyline (a pen's) is written straight into the pixels where it can be; else a long
// opaque one is stroked by Cairo a piece at a time: its rasteriser's cost grows with the edges
// it holds at once, and where two pieces meet their round caps cover each other exactly.
void strokePolyline(cairo_t* cr, PixelLayer* pixels, std::span<const Offset> points, bool opaque) {
  constexpr std::size_t kPiece = 64;
  if (pixels && points.size() > kPiece && pixels->strokeRound(cr, points)) return;
  if (!opaque || points.size() <= kPiece) {
    polylinePath(cr, points);
    cairo_stroke(cr);
    return;
  }
  for (std::size_t from = 0; from + 1 < points.size(); from += kPiece) {
    polylinePath(cr, points.subspan(from, std::min(kPiece + 1, points.size() - from)));
    cairo_stroke(cr);
  }
}

// A butt-capped line along an axis as the box it covers.
std::optional<RectArgs> axisLineBox(Offset a, Offset b, double width) {
  const double half = width / 2;
  if (a.y == b.y) return RectArgs{std::min(a.x, b.x), a.y - half, std::fabs(b.x - a.x), 2 * half};
  if (a.x == b.x) return RectArgs{a.x - half, std::min(a.y, b.y), 2 * half, std::fabs(b.y - a.y)};
  return std::nullopt;
}

// The bounds of the points from the first, and their offsets from it (the shape's look).
RectArgs boundsFromFirst(std::span<const Offset> points, std::vector<double>& look) {
  const Offset o = points[0];
  double left = 0, top = 0, right = 0, bottom = 0;
  for (const auto& p : points) {
    const double x = p.x - o.x, y = p.y - o.y;
    // A break between pieces as a number the kept shapes can be ordered by.
    look.push_back(std::isfinite(x) ? x : 1e300), look.push_back(std::isfinite(y) ? y : 1e300);
    if (std::isfinite(x)) left = std::min(left, x), right = std::max(right, x);
    if (std::isfinite(y)) top = std::min(top, y), bottom = std::max(bottom, y);
  }
  return {left, top, right - left, bottom - top};
}

// A few segments stroked by Cairo (a triangle's sides), kept where painted again in place.
void strokeKept(cairo_t* cr, PixelLayer* pixels, std::span<const Offset> lines) {
  std::vector<double> look;
  const RectArgs bounds = boundsFromFirst(lines, look);
  paintShape(cr, finitePoint(lines[0]) ? pixels : nullptr, Paint::Stroke, look, lines[0], bounds,
             [&](cairo_t* c, Offset o) {
               std::vector<Offset> moved;
               for (const auto& p : lines)
                 moved.push_back({o.x + (p.x - lines[0].x), o.y + (p.y - lines[0].y)});
               polylinePath(c, moved);
             });
}

// A line across the layer, the segment of it the layer shows, as a longer one whose ends lie
// beyond the layer's edges (past the caps' reach) at whole steps along it from `through`: the
// view moved by whole pixels moves the same segment, whose kept coverage is blended moved.
Segment beyondTheEdges(const Segment& s, Offset through, double reach) {
  const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y, length = std::hypot(dx, dy);
  if (!(length > 0) || !std::isfinite(length)) return s;
  // One direction for every pan, whichever way the shown part was found.
  const double sign = dx > 0 || (dx == 0 && dy > 0) ? 1 : -1;
  const double ux = sign * dx / length, uy = sign * dy / length;
  // The point of the line nearest the anchor.
  const double along = (through.x - s.a.x) * ux + (through.y - s.a.y) * uy;
  const Offset o{s.a.x + ux * along, s.a.y + uy * along};
  const double ta = (s.a.x - o.x) * ux + (s.a.y - o.y) * uy;
  const double tb = (s.b.x - o.x) * ux + (s.b.y - o.y) * uy;
  constexpr double kStep = 256;
  const double from = std::floor((std::min(ta, tb) - reach) / kStep) * kStep;
  const double to = std::ceil((std::max(ta, tb) + reach) / kStep) * kStep;
  return {{o.x + ux * from, o.y + uy * from}, {o.x + ux * to, o.y + uy * to}};
}

// Segments across the whole layer (a horizontal line) end beyond the clip, so their caps never
// show and they are filled as boxes; the others are stroked, a channel's straight into the
// pixels where that can be (its lines cross the whole layer, and are stroked past its edges
// from `through`, a point they keep when the view moves).
void strokeSegments(cairo_t* cr, PixelLayer* pixels, std::span<const Segment> segments,
                    double layerWidth, bool direct, std::optional<Offset> through = {}) {
  std::vector<RectArgs> boxes;
  std::vector<Offset> lines;
  const double width = cairo_get_line_width(cr);
  for (const auto& s : segments) {
    if (!finitePoint(s.a) || !finitePoint(s.b)) continue;
    if (s.a.y == s.b.y && std::min(s.a.x, s.b.x) <= 0 && std::max(s.a.x, s.b.x) >= layerWidth) {
      boxes.push_back(*axisLineBox(s.a, s.b, width));
      continue;
    }
    if (!lines.empty()) lines.push_back({NAN, NAN});
    const Segment drawn = direct && pixels && through ? beyondTheEdges(s, *through, width + 2) : s;
    lines.push_back(drawn.a);
    lines.push_back(drawn.b);
  }
  if (!lines.empty()) {
    if (direct)
      strokeRound(cr, pixels, lines);
    else
      strokeKept(cr, pixels, lines);
  }
  if (!boxes.empty()) fillRectangles(cr, pixels, boxes);
}

void paintSelectionHandles(cairo_t* cr, const DrawingRecord& d, std::span<const Offset> screen) {
  const std::size_t count =
      d.tool == DrawingTool::Pen ? 1 : std::min<std::size_t>(3, screen.size());
  for (std::size_t i = 0; i < count && i < screen.size(); ++i) {
    if (!finitePoint(screen[i])) continue;
    setArgb(cr, d.colour);
    dot(cr, screen[i], 5);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 1);
    dot(cr, screen[i], 6);
    cairo_stroke(cr);
  }
}

struct Scratch {
  std::vector<Offset> screen;
};

void paintOne(cairo_t* cr, PixelLayer* pixels, const DrawingLayerView& view, DrawingText& text,
              const DrawingRecord& d, Scratch& scratch) {
  const auto& v = view.viewport;
  auto& screen = scratch.screen;
  screen.clear();
  std::size_t hint = 0;
  for (const auto& p : d.points) screen.push_back(toScreen(v, p, hint));
  if (screen.empty()) return;
  if (!reachesAcross(d.tool) && !inView(screen, v.width)) return;
  const bool selected = view.selectedId && d.id == *view.selectedId;

  switch (d.tool) {
    case DrawingTool::Fibonacci:
      paintFibonacci(cr, view, text, d, screen, pixels);
      return;
    case DrawingTool::Measure:
      paintMeasureTool(cr, view, text, d, screen, pixels);
      return;
    case DrawingTool::DatePriceRange:
    case DrawingTool::PriceRange:
    case DrawingTool::DateRange:
    case DrawingTool::AngleRuler:
      paintRangeTool(cr, view, text, d, screen, pixels);
      return;
    case DrawingTool::LongPosition:
    case DrawingTool::ShortPosition:
      paintPositionTool(cr, view, text, d, screen, selected, pixels);
      return;
    default:
      break;
  }

  if (d.tool == DrawingTool::Text)
    paintDrawingText(cr, view, text, screen[0], d.text, d.colour, pixels);
  std::vector<Segment> segments;
  if (d.tool != DrawingTool::Pen && d.tool != DrawingTool::TrendLine)
    segments = drawingSegments(d, v, screen);
  if (d.tool == DrawingTool::Triangle && screen.size() >= 3) {
    const auto corners = std::span(screen).first(3);
    std::vector<double> look;
    const RectArgs bounds = boundsFromFirst(corners, look);
    setArgb(cr, d.colour, 0.1);
    paintShape(cr, finitePoint(corners[0]) ? pixels : nullptr, Paint::Fill, look, corners[0],
               bounds, [&](cairo_t* c, Offset o) {
                 std::vector<Offset> moved;
                 for (const auto& p : corners)
                   moved.push_back({o.x + (p.x - corners[0].x), o.y + (p.y - corners[0].y)});
                 polylinePath(c, moved);
                 cairo_close_path(c);
               });
  }
  if (d.tool == DrawingTool::Channel && segments.size() >= 2) {
    const Offset corners[] = {segments[0].a, segments[0].b, segments[1].b, segments[1].a};
    if (std::all_of(std::begin(corners), std::end(corners), finitePoint)) {
      setArgb(cr, d.colour, 0.1);
      // Its sides on the base line and the base line moved down by the channel's offset.
      const Offset along{screen[1].x - screen[0].x, screen[1].y - screen[0].y};
      const double offset = channelOffset(screen[0], screen[1], screen[2]);
      if (!pixels || !pixels->fillBetweenLines(cr, corners, screen[0], along, offset)) {
        polylinePath(cr, corners);
        cairo_close_path(cr);
        cairo_fill(cr);
      }
    }
  }
  linePaint(cr, d.colour);
  if (d.tool == DrawingTool::Pen || d.tool == DrawingTool::TrendLine)
    strokePolyline(cr, pixels, screen, (d.colour >> 24) == 0xFF);
  else
    strokeSegments(cr, pixels, segments, v.width, d.tool == DrawingTool::Channel,
                   d.tool == DrawingTool::Channel && finitePoint(screen[0])
                       ? std::optional(screen[0])
                       : std::nullopt);

  if (d.tool == DrawingTool::Horizontal && std::isfinite(screen[0].y))
    paintDrawingText(cr, view, text, {4, screen[0].y - 16},
                     values::formatQuantity(d.points[0].price), d.colour, pixels);
  if (selected) paintSelectionHandles(cr, d, screen);
}

void paintPending(cairo_t* cr, const DrawingLayerView& view) {
  const auto& v = view.viewport;
  const DrawingTool tool = view.activeTool;
  std::vector<Offset> points;
  for (const auto& p : view.pendingPoints) points.push_back(toScreen(v, p));
  if (view.hoverPoint && view.pendingPoints.size() < requiredPointCount(tool) &&
      !isPositionTool(tool) && tool != DrawingTool::Pen)
    points.push_back(toScreen(v, *view.hoverPoint));
  if (points.size() >= 2) {
    linePaint(cr, view.currentColour);
    if (tool == DrawingTool::Channel && points.size() == 2) {
      if (auto s = extendedLineInView(points[0], points[1], v.width, v.height)) {
        cairo_move_to(cr, s->a.x, s->a.y);
        cairo_line_to(cr, s->b.x, s->b.y);
      }
    } else {
      polylinePath(cr, points);
    }
    cairo_stroke(cr);
  }
  setArgb(cr, view.currentColour);
  for (std::size_t i = 0; i < points.size() && i < 3; ++i) dot(cr, points[i], 4);
  cairo_fill(cr);
}

}  // namespace

void setArgb(cairo_t* cr, Argb c, double opacity) {
  cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                        (c & 0xFF) / 255.0, ((c >> 24) & 0xFF) / 255.0 * opacity);
}

void paintDrawingLayer(cairo_t* cr, const DrawingLayerView& view, DrawingText& text) {
  const auto& v = view.viewport;
  if (!v.usable()) return;
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, v.width, v.height);
  cairo_clip(cr);
  cairo_new_path(cr);
  // Lines and fills with the coarser coverage grid: the frame of a full layer (long pen strokes,
  // channels across the panel) costs less than half, and 1.25 px lines look the same.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_FAST);
  auto pixels = PixelLayer::onTarget(cr);
  PixelLayer* direct = pixels ? &*pixels : nullptr;
  Scratch scratch;
  for (const auto& d : view.drawings) paintOne(cr, direct, view, text, d, scratch);
  const bool rangePreview = isMeasuringTool(view.activeTool) && view.pendingPoints.size() == 2;
  if (rangePreview) {
    DrawingRecord preview;
    preview.id = "range-preview";
    preview.tool = view.activeTool;
    preview.colour = view.currentColour;
    preview.points = view.pendingPoints;
    paintOne(cr, direct, view, text, preview, scratch);
  } else if (!view.pendingPoints.empty()) {
    paintPending(cr, view);
  }
  cairo_restore(cr);
}

void paintStyledLine(cairo_t* cr, Offset a, Offset b, FibLineStyle style, double w, double h,
                     PixelLayer* pixels) {
  if (!finitePoint(a) || !finitePoint(b)) return;
  const double width = cairo_get_line_width(cr);
  if (style == FibLineStyle::Solid) {
    if (const auto box = axisLineBox(a, b, width)) {
      fillRectangles(cr, pixels, std::span(&*box, 1));
      return;
    }
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_stroke(cr);
    return;
  }
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length = std::hypot(dx, dy);
  if (!(length > 0) || !std::isfinite(length)) return;
  double tMin = 0, tMax = 1;
  const double origins[] = {a.x, a.y}, directions[] = {dx, dy}, extents[] = {w, h};
  for (int axis = 0; axis < 2; ++axis) {
    const double o = origins[axis], d = directions[axis], e = extents[axis];
    if (d == 0) {
      if (o < 0 || o > e) return;
      continue;
    }
    const double t1 = -o / d, t2 = (e - o) / d;
    tMin = std::max(tMin, std::min(t1, t2));
    tMax = std::min(tMax, std::max(t1, t2));
  }
  if (tMax <= tMin) return;
  const double on = style == FibLineStyle::Dashed ? 7 : 1;
  const double step = style == FibLineStyle::Dashed ? 12 : 5;
  const double ux = dx / length, uy = dy / length;
  const double end = tMax * length;
  if (dx == 0 || dy == 0) {
    // Dashes along an axis are boxes: one fill of them all.
    std::vector<RectArgs> dashes;
    for (double s = tMin * length; s < end; s += step) {
      const double e = std::min(s + on, end);
      dashes.push_back(
          *axisLineBox({a.x + ux * s, a.y + uy * s}, {a.x + ux * e, a.y + uy * e}, width));
    }
    fillRectangles(cr, pixels, dashes);
    return;
  }
  // The dashes start where the line enters the layer; Cairo's own dashing of that piece gives
  // the same dashes as stepping along it, in one path element.
  const double pattern[] = {on, step - on};
  cairo_set_dash(cr, pattern, 2, 0);
  cairo_move_to(cr, a.x + dx * tMin, a.y + dy * tMin);
  cairo_line_to(cr, a.x + dx * tMax, a.y + dy * tMax);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
}

void paintDrawingText(cairo_t* cr, const DrawingLayerView& view, DrawingText& text, Offset anchor,
                      std::string_view content, Argb colour, PixelLayer* pixels) {
  if (content.empty() || !finitePoint(anchor)) return;
  const auto& v = view.viewport;
  TextLook look;
  look.fontSize = view.font(11);
  look.maxWidth = std::max(30.0, std::min(v.width, 220.0));
  look.wrap = true;
  look.maxLines = 6;
  const TextBox box = text.measure(content, look);
  const double x = std::clamp(anchor.x, 0.0, std::max(0.0, v.width - box.width));
  const double y = std::clamp(anchor.y, 0.0, std::max(0.0, v.height - box.height));
  setArgb(cr, kTextBackground);
  const RectArgs background{x, y, box.width, box.height};
  fillRectangles(cr, pixels, std::span(&background, 1));
  setArgb(cr, colour);
  text.draw(cr, content, look, x, y, pixels);
}

void paintDottedPriceLine(cairo_t* cr, double left, double top, double width, double height,
                          Argb colour) {
  if (!(width > 0)) return;
  const double y = top + height / 2;
  setArgb(cr, colour);
  cairo_set_line_width(cr, 1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  for (double x = 0; x < width; x += 5) {
    cairo_move_to(cr, left + x, y);
    cairo_line_to(cr, left + std::min(x + 2, width), y);
  }
  cairo_stroke(cr);
}

}  // namespace drawings::paint
