/*
 * Maps anchors of time and price to pixels and back, and finds the drawing or handle under a
 * point. A time first becomes a fractional candle index, so horizontal distance follows the
 * candles and not the clock. drawingSegments and handlePosition build lines and grab points from
 * those screen positions, and the hit tests measure distances to them. Nothing is kept between
 * calls; a hint passed by reference only shortens the next candle search. The mapping to the
 * screen divides by the price range, which drawingAt and selectedFibonacciAt guard with usable();
 * direct callers of the mappings must see to it themselves.
 */
#include "drawing_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace drawings {
namespace {

constexpr double kMinuteMs = 60000;

// Gives the squared length, without the root; callers that need a distance take the root
// themselves.
double hypot2(double dx, double dy) { return dx * dx + dy * dy; }

bool inLine(Offset a, Offset b, Offset q) { return distanceToSegment(q, a, b) < kLineTolerance; }

// Falls back to the plain segment when the anchors coincide or the extended line misses the view,
// so the caller gets a segment in every case.
Segment lineOrSegment(Offset a, Offset b, const DrawingViewport& v) {
  if (auto s = extendedLineInView(a, b, v.width, v.height)) return *s;
  return {a, b};
}

}  // namespace

// The vertical distance from the line through p0 and p1 to p2. With p0 (0,0), p1 (10,5) and p2
// (4,10) the line is at 2 where x is 4, so the offset is 8. A nearly vertical line counts as flat,
// which avoids a huge slope.
double channelOffset(Offset p0, Offset p1, Offset p2) {
  const double dx = p1.x - p0.x;
  const double slope = std::fabs(dx) > 1e-9 ? (p1.y - p0.y) / dx : 0.0;
  const double dy = p2.y - (p0.y + slope * (p2.x - p0.x));
  return std::isfinite(dy) ? dy : 0.0;
}

// Price range, width, height and zoom must be positive because the mappings divide by them. The
// comparisons also turn away NaN, as each one is false for it.
bool DrawingViewport::usable() const {
  return !candleTimes.empty() && priceMax > priceMin && width > 0 && height > 0 && zoomScale > 0 &&
         std::isfinite(zoomScale) && std::isfinite(zoomOffsetX) && std::isfinite(priceMin) &&
         std::isfinite(priceMax);
}

namespace {

// The interval [lo, lo + 1] of the candles a time maps into: the one holding it, else the first
// or the last. Tried first from `hint` on, a step or two, where that is below `t.size()`.
std::size_t candleInterval(std::span<const double> t, double time, std::size_t hint) {
  // Needs at least two candles, since n - 2 would wrap below that, and times in ascending order.
  const std::size_t n = t.size();
  const auto holds = [&](std::size_t lo) {
    // The first interval also takes earlier times and the last one later times, so a time outside
    // the candles still has an interval to extrapolate from.
    return (lo == 0 || t[lo] <= time) && (lo == n - 2 || time < t[lo + 1]);
  };
  for (std::size_t lo = hint; lo < n - 1 && lo < hint + 3; ++lo)
    if (holds(lo)) return lo;
  // Used when the hint does not fit, for example when an anchor lies earlier than the one before.
  // It finds the same interval as the hinted steps would, so a wrong hint costs time and not
  // correctness.
  std::size_t lo = 0, hi = n - 1;
  while (hi - lo > 1) {
    const std::size_t mid = (hi + lo) / 2;
    if (time < t[mid])
      hi = mid;
    else
      lo = mid;
  }
  return lo;
}

double candleIndexFrom(const DrawingViewport& v, double time, std::size_t* hint) {
  const auto& t = v.candleTimes;
  const std::size_t n = t.size();
  if (n == 0) return 0;
  // A single candle gives no spacing, so one minute stands for one index: a time 90000 ms after it
  // gives 1.5.
  if (n == 1) return (time - t[0]) / kMinuteMs;
  // Passing n as the hint skips the hinted steps and goes straight to the binary search.
  const std::size_t lo = candleInterval(t, time, hint ? *hint : n);
  if (hint) *hint = lo;
  const std::size_t hi = lo + 1;
  // With candles at 0, 60000 and 180000, the time 120000 is halfway through the second interval
  // and gives 1.5; 240000 lies past the end and gives 2.5. Two candles of equal time would divide
  // by zero and give the lower index instead.
  if (t[hi] != t[lo]) return static_cast<double>(lo) + (time - t[lo]) / (t[hi] - t[lo]);
  return static_cast<double>(lo);
}

}  // namespace

double timeToCandleIndex(const DrawingViewport& v, double time) {
  return candleIndexFrom(v, time, nullptr);
}

double timeToCandleIndex(const DrawingViewport& v, double time, std::size_t& hint) {
  return candleIndexFrom(v, time, &hint);
}

double candleIndexToTime(const DrawingViewport& v, double index) {
  const auto& t = v.candleTimes;
  const std::size_t n = t.size();
  if (n == 0) return 0;
  if (n == 1) return t[0] + index * kMinuteMs;
  double i = std::floor(index);
  // Only the interval is clamped, not the index, so positions outside the candles extrapolate as
  // in candleIndexFrom. With candles at 0, 60000 and 180000, index 2.5 uses the second interval
  // and gives 240000 again.
  i = std::clamp(i, 0.0, static_cast<double>(n - 2));
  const auto k = static_cast<std::size_t>(i);
  return t[k] + (index - i) * (t[k + 1] - t[k]);
}

namespace {

Offset screenAt(const DrawingViewport& v, double index, double price) {
  const double n = static_cast<double>(v.candleTimes.size());
  // The candles share n + 0.2 units of width and index 0 sits 0.6 units in. With 10 candles, width
  // 1020, zoom 1 and no offset a unit is 100 pixels, so index 0 is at 60 and index 9 at 960. Zoom
  // and offset act on x alone.
  const double x = (index + 0.6) / (n + 0.2) * v.width * v.zoomScale + v.zoomOffsetX;
  const double y = (v.priceMax - price) / (v.priceMax - v.priceMin) * v.height;
  return {x, y};
}

}  // namespace

Offset toScreen(const DrawingViewport& v, const DrawingPoint& p) {
  return screenAt(v, timeToCandleIndex(v, p.time), p.price);
}

Offset toScreen(const DrawingViewport& v, const DrawingPoint& p, std::size_t& hint) {
  return screenAt(v, timeToCandleIndex(v, p.time, hint), p.price);
}

// The inverse of screenAt, so any change to the 0.6 or 0.2 there must be made here too. A zero
// width, zoom or height gives index 0 or the top price instead of a division by zero.
DrawingPoint toDrawingPoint(const DrawingViewport& v, Offset o) {
  const double n = static_cast<double>(v.candleTimes.size());
  const double span = v.width * v.zoomScale;
  const double index = span != 0 ? (o.x - v.zoomOffsetX) / span * (n + 0.2) - 0.6 : 0;
  const double price =
      v.height != 0 ? v.priceMax - o.y / v.height * (v.priceMax - v.priceMin) : v.priceMax;
  return {candleIndexToTime(v, index), price};
}

std::vector<Offset> drawingScreenPoints(const DrawingRecord& d, const DrawingViewport& v) {
  std::vector<Offset> out;
  out.reserve(d.points.size());
  // Carried from anchor to anchor, so a long stroke whose times move forward in small steps rarely
  // needs the binary search.
  std::size_t hint = 0;
  for (const auto& p : d.points) out.push_back(toScreen(v, p, hint));
  return out;
}

std::vector<Segment> drawingSegments(const DrawingRecord& d, const DrawingViewport& v) {
  const auto screen = drawingScreenPoints(d, v);
  return drawingSegments(d, v, screen);
}

// p must hold the screen positions of d's own anchors, in order: the Fibonacci case checks the
// size of p and then reads prices from d.points. Too few anchors give no segments.
std::vector<Segment> drawingSegments(const DrawingRecord& d, const DrawingViewport& v,
                                     std::span<const Offset> p) {
  std::vector<Segment> out;
  const std::size_t n = p.size();
  switch (d.tool) {
    case DrawingTool::Horizontal:
      if (n >= 1) out.push_back({{0, p[0].y}, {v.width, p[0].y}});
      return out;
    case DrawingTool::Text:
    case DrawingTool::Cursor:
    case DrawingTool::Cross:
      return out;
    case DrawingTool::DatePriceRange:
    case DrawingTool::PriceRange: {
      if (n < 2) return out;
      const double l = std::min(p[0].x, p[1].x), r = std::max(p[0].x, p[1].x);
      const double t = std::min(p[0].y, p[1].y), b = std::max(p[0].y, p[1].y);
      out = {{{l, t}, {r, t}}, {{r, t}, {r, b}}, {{r, b}, {l, b}}, {{l, b}, {l, t}}};
      return out;
    }
    case DrawingTool::DateRange:
      if (n < 2) return out;
      out = {{{p[0].x, 0}, {p[0].x, v.height}}, {{p[1].x, 0}, {p[1].x, v.height}}};
      return out;
    case DrawingTool::Fibonacci: {
      if (n < 2) return out;
      const FibonacciSettings fallback;
      const FibonacciSettings& s = d.fib ? *d.fib : fallback;
      const double xL = s.extendLeft ? 0 : std::min(p[0].x, p[1].x);
      const double xR = s.extendRight ? v.width : std::max(p[0].x, p[1].x);
      // Tested before the clamp, which would otherwise squeeze levels wholly beside the view into
      // zero-length lines on its edge.
      if (xR < 0 || xL > v.width) return out;
      const double left = std::clamp(xL, 0.0, v.width), right = std::clamp(xR, 0.0, v.width);
      const double p0 = d.points[0].price, p1 = d.points[1].price;
      for (const auto& level : s.levels) {
        if (!level.enabled) continue;
        // Ratio 0 is the price of the second anchor and ratio 1 that of the first. From 100 to
        // 200, a ratio of 0.25 gives 175.
        const double price = p1 + (p0 - p1) * level.ratio;
        const double y = (v.priceMax - price) / (v.priceMax - v.priceMin) * v.height;
        out.push_back({{left, y}, {right, y}});
      }
      return out;
    }
    case DrawingTool::Channel: {
      if (n < 3) return out;
      const double dy = channelOffset(p[0], p[1], p[2]);
      const auto shifted = [](Offset o, double by) { return Offset{o.x, o.y + by}; };
      // The base line, its parallel through the third anchor and the middle line, in that order,
      // each extended across the view where it meets it.
      out.push_back(lineOrSegment(p[0], p[1], v));
      out.push_back(lineOrSegment(shifted(p[0], dy), shifted(p[1], dy), v));
      out.push_back(lineOrSegment(shifted(p[0], dy / 2), shifted(p[1], dy / 2), v));
      return out;
    }
    case DrawingTool::Triangle:
      if (n < 3) return out;
      out = {{p[0], p[1]}, {p[1], p[2]}, {p[n - 1], p[0]}};
      return out;
    case DrawingTool::LongPosition:
    case DrawingTool::ShortPosition:
      if (n < 3) return out;
      // Three level lines between the x of the first two anchors. The third anchor gives only its
      // height; its time has no effect.
      out = {{{p[0].x, p[0].y}, {p[1].x, p[0].y}},
             {{p[0].x, p[1].y}, {p[1].x, p[1].y}},
             {{p[0].x, p[2].y}, {p[1].x, p[2].y}}};
      return out;
    default:
      if (n >= 2) {
        out.reserve(n - 1);
        for (std::size_t i = 0; i + 1 < n; ++i) out.push_back({p[i], p[i + 1]});
      }
      return out;
  }
}

Offset handlePosition(const DrawingRecord& d, const DrawingViewport& v, std::size_t j) {
  if (d.points.empty()) return {};
  // A position has three anchors but four handles: 0 to 2 stand on the left side at the three
  // heights, and 3 sets the other side at the height of the first anchor. So a handle number is
  // not an anchor index here.
  if (isPositionTool(d.tool) && d.points.size() >= 3) {
    const Offset p0 = toScreen(v, d.points[0]), p1 = toScreen(v, d.points[1]),
                 p2 = toScreen(v, d.points[2]);
    switch (j) {
      case 1:
        return {p0.x, p1.y};
      case 2:
        return {p0.x, p2.y};
      case 3:
        return {p1.x, p0.y};
      default:
        return p0;
    }
  }
  return toScreen(v, d.points[j < d.points.size() ? j : 0]);
}

// Clips the endless line through a and b to the view by narrowing a range of t, where 0 is a and 1
// is b. For (10,10) and (20,20) in a view of 100 by 50, x allows -1 to 9 and y allows -1 to 4,
// which gives (0,0) to (50,50).
std::optional<Segment> extendedLineInView(Offset a, Offset b, double width, double height) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  if (hypot2(dx, dy) < 1e-9) return std::nullopt;
  double tMin = -std::numeric_limits<double>::infinity();
  double tMax = std::numeric_limits<double>::infinity();
  const double origins[] = {a.x, a.y}, directions[] = {dx, dy}, extents[] = {width, height};
  for (int axis = 0; axis < 2; ++axis) {
    const double o = origins[axis], d = directions[axis], e = extents[axis];
    // A line parallel to this axis's edges either lies outside them for its whole length or is not
    // limited by them; dividing by d would be useless.
    if (std::fabs(d) < 1e-9) {
      if (o < 0 || o > e) return std::nullopt;
      continue;
    }
    const double t1 = -o / d, t2 = (e - o) / d;
    tMin = std::max(tMin, std::min(t1, t2));
    tMax = std::min(tMax, std::max(t1, t2));
  }
  if (tMax < tMin || !std::isfinite(tMin) || !std::isfinite(tMax)) return std::nullopt;
  return Segment{{a.x + dx * tMin, a.y + dy * tMin}, {a.x + dx * tMax, a.y + dy * tMax}};
}

double distanceToSegment(Offset q, Offset a, Offset b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = hypot2(dx, dy);
  // Clamping t makes the nearest end count beyond the segment: from (13,4) to the segment
  // (0,0)–(10,0) the distance is 5. A segment of no length is measured as the point a.
  const double t =
      length2 == 0 ? 0 : std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / length2, 0.0, 1.0);
  return std::sqrt(hypot2(q.x - (a.x + dx * t), q.y - (a.y + dy * t)));
}

std::optional<std::size_t> handleAt(const DrawingRecord& d, const DrawingViewport& v, Offset q) {
  std::size_t count = d.points.size();
  // A pen stroke can be grabbed only at its first anchor, and a position short of three anchors
  // has no handles.
  if (d.tool == DrawingTool::Pen)
    count = std::min<std::size_t>(count, 1);
  else if (isPositionTool(d.tool))
    count = d.points.size() >= 3 ? 4 : 0;
  const double radius = d.tool == DrawingTool::Fibonacci ? kFibonacciGrabRadius : kGrabRadius;
  std::optional<std::size_t> best;
  // Starting at the radius makes one comparison do both jobs: a handle must be closer than the
  // radius and closer than the best so far. At equal distance the lower index stays.
  double bestDistance = radius;
  for (std::size_t j = 0; j < count; ++j) {
    const Offset h = handlePosition(d, v, j);
    const double distance = std::sqrt(hypot2(q.x - h.x, q.y - h.y));
    if (distance < bestDistance) {
      bestDistance = distance;
      best = j;
    }
  }
  return best;
}

namespace {

bool onFibonacciTrend(const DrawingRecord& d, const DrawingViewport& v, Offset q) {
  return d.tool == DrawingTool::Fibonacci && d.fib && d.fib->trend && d.points.size() >= 2 &&
         inLine(toScreen(v, d.points[0]), toScreen(v, d.points[1]), q);
}

bool hits(const DrawingRecord& d, const std::optional<std::string>& selectedId,
          const DrawingViewport& v, Offset q) {
  if (d.points.empty()) return false;
  // Handles count only for the selected drawing. They are tried before its shape because they can
  // be grabbed from outside it.
  if (selectedId && d.id == *selectedId && handleAt(d, v, q)) return true;
  if (onFibonacciTrend(d, v, q)) return true;
  const Offset p0 = toScreen(v, d.points[0]);
  switch (d.tool) {
    case DrawingTool::Text:
      // The box runs right and down from the anchor with a fixed size, whatever the length of the
      // text.
      return p0.x <= q.x && q.x < p0.x + kTextBoxWidth && p0.y <= q.y &&
             q.y < p0.y + kTextBoxHeight;  // a text has no segments
    case DrawingTool::Measure:
    case DrawingTool::DatePriceRange:
    case DrawingTool::PriceRange: {
      if (d.points.size() < 2) return false;
      const Offset p1 = toScreen(v, d.points[1]);
      // The whole inside counts as a hit, not just the edges.
      if (std::min(p0.x, p1.x) - kBoxMargin <= q.x && q.x < std::max(p0.x, p1.x) + kBoxMargin &&
          std::min(p0.y, p1.y) - kBoxMargin <= q.y && q.y < std::max(p0.y, p1.y) + kBoxMargin)
        return true;
      break;  // then its segments, which reach a little further
    }
    case DrawingTool::DateRange: {
      if (d.points.size() < 2) return false;
      const Offset p1 = toScreen(v, d.points[1]);
      // Only x is compared, as the range covers the full height of the view.
      if (std::min(p0.x, p1.x) - kBoxMargin <= q.x && q.x <= std::max(p0.x, p1.x) + kBoxMargin)
        return true;
      break;
    }
    case DrawingTool::Pen:
    case DrawingTool::TrendLine:
    case DrawingTool::AngleRuler: {
      // Polylines are walked anchor by anchor: no list of segments for a long pen stroke.
      Offset a = p0;
      std::size_t hint = 0;
      for (std::size_t i = 1; i < d.points.size(); ++i) {
        const Offset b = toScreen(v, d.points[i], hint);
        if (inLine(a, b, q)) return true;
        a = b;
      }
      return false;
    }
    default:
      break;
  }
  for (const auto& s : drawingSegments(d, v))
    if (inLine(s.a, s.b, q)) return true;
  return false;
}

}  // namespace

const DrawingRecord* drawingAt(std::span<const DrawingRecord> list,
                               const std::optional<std::string>& selectedId,
                               const DrawingViewport& v, Offset q) {
  if (!v.usable()) return nullptr;
  // Goes from the last drawing to the first, so the one drawn on top wins. The pointer returned
  // points into the caller's list and lasts no longer than that list does.
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (hits(*it, selectedId, v, q)) return &*it;
  return nullptr;
}

const DrawingRecord* selectedFibonacciAt(std::span<const DrawingRecord> list,
                                         const std::optional<std::string>& selectedId,
                                         DrawingTool activeTool, const DrawingViewport& v,
                                         Offset q) {
  if (!selectedId || !v.usable()) return nullptr;
  if (activeTool != DrawingTool::Cross && activeTool != DrawingTool::Cursor &&
      activeTool != DrawingTool::Fibonacci)
    return nullptr;
  const auto it = std::find_if(list.begin(), list.end(), [&](const DrawingRecord& d) {
    // A locked drawing is left out, so it cannot be grabbed by its handles or trend here, though
    // drawingAt can still find it.
    return d.id == *selectedId && d.tool == DrawingTool::Fibonacci && !d.locked;
  });
  if (it == list.end()) return nullptr;
  // The level lines do not count, only the handles and the trend line.
  if (handleAt(*it, v, q) || onFibonacciTrend(*it, v, q)) return &*it;
  return nullptr;
}

// Tells whether the layer is hit at q. A selected Fibonacci comes first, so it can be grabbed even
// with the Cross tool, which otherwise hits nothing. Cursor hits only where a drawing lies, and
// any drawing tool hits everywhere, as a new anchor may go on empty ground.
bool hitTestDrawingLayer(const DrawingLayerHitState& s, Offset q) {
  if (selectedFibonacciAt(s.drawings, s.selectedId, s.activeTool, s.viewport, q)) return true;
  if (s.activeTool == DrawingTool::Cross) return false;
  if (s.activeTool == DrawingTool::Cursor)
    return drawingAt(s.drawings, s.selectedId, s.viewport, q) != nullptr;
  return true;
}

}  // namespace drawings
