#include "chart/paint/price_panel_scroll.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "chart/paint/price_panel_frame.h"

namespace chart::paint {
namespace {

// More boxes than this and a whole repaint costs less than painting every box over.
constexpr std::size_t kMostBoxes = 12;

bool sameBox(const PanelGeometry& a, const PanelGeometry& b) {
  return a.width == b.width && a.height == b.height && a.reservedRight == b.reservedRight &&
         a.labelWidth == b.labelWidth && a.timeAxisHeight == b.timeAxisHeight &&
         a.deviceScale == b.deviceScale && a.range == b.range;
}

// Points of a line moved by `shift` land where the new line's are, to far below what a
// painter rounds them to: the two sums differ in their last bits only.
bool samePoint(const Point& moved, const Point& now, double shift) {
  return std::fabs(moved.x + shift - now.x) < 1e-7 && moved.y == now.y;
}

// The two sequences hold the same things between `lo` and `hi` (the new frame's units) once
// the old one is moved by `shift`.
template <typename T, typename Inside, typename Same>
bool sameWithin(const std::vector<T>& before, const std::vector<T>& after, double shift,
                Inside inside, Same same) {
  std::size_t i = 0, j = 0;
  for (;;) {
    while (i < before.size() && !inside(before[i], shift)) ++i;
    while (j < after.size() && !inside(after[j], 0)) ++j;
    if (i == before.size() || j == after.size()) return i == before.size() && j == after.size();
    if (!same(before[i], after[j], shift)) return false;
    ++i, ++j;
  }
}

long long area(const PixelBox& b) {
  return static_cast<long long>(b.right - b.left) * (b.bottom - b.top);
}

// Every box painted costs a pass over the frame's items: boxes that nearly fill the box around
// them (a label where it was and where it is) are painted as that one.
void mergeBoxes(std::vector<PixelBox>& boxes) {
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < boxes.size() && !merged; ++i)
      for (std::size_t j = i + 1; j < boxes.size() && !merged; ++j) {
        const PixelBox& a = boxes[i];
        const PixelBox& b = boxes[j];
        const PixelBox both{std::min(a.left, b.left), std::min(a.top, b.top),
                            std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
        if (area(both) <= (area(a) + area(b)) * 3 / 2 + 2048) {
          boxes[i] = both;
          boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
        }
      }
  }
}

bool noDrawings(const PricePanelFrame& frame) {
  const auto& layer = frame.drawingLayer;
  return !layer || (layer->drawings.empty() && layer->pendingPoints.empty() && !layer->hoverPoint);
}

bool noStructure(const PricePanelFrame& frame) {
  const auto& s = frame.structure;
  return s.zones.empty() && s.swings.empty() && s.divergences.empty();
}

}  // namespace

BandShot bandShot(const PricePanelFrame& frame) {
  BandShot shot;
  const auto& g = frame.geometry;
  if (!g.usable()) return shot;
  shot.originX = g.time->xOf(0);
  shot.candleStep = g.time->candleStep();
  for (const auto& label : frame.labels) shot.labelBoxes.push_back(label.rect);
  for (const auto& label : frame.tdLabels) shot.labelBoxes.push_back(tdLabelBox(label, g));
  return shot;
}

std::optional<BandScroll> planBandScroll(const PricePanelFrame& before, const BandShot& shotBefore,
                                         const PricePanelFrame& after, const BandShot& shotAfter) {
  const auto& g = after.geometry;
  if (!before.geometry.usable() || !g.usable() || !sameBox(before.geometry, g) ||
      !sameBox(before.candles.geometry, after.candles.geometry) ||
      shotBefore.candleStep != shotAfter.candleStep || before.allTdCounts != after.allTdCounts ||
      before.candles.perColumn != after.candles.perColumn ||
      before.candles.directPixels != after.candles.directPixels ||
      before.overlays.perColumn != after.overlays.perColumn ||
      before.overlays.directPixels != after.overlays.directPixels ||
      before.overlays.items.size() != after.overlays.items.size() ||
      before.candles.gridYs != after.candles.gridYs || !noDrawings(before) || !noDrawings(after) ||
      !noStructure(before) || !noStructure(after))
    return std::nullopt;
  const double scale = g.deviceScale;
  const double moved = (shotAfter.originX - shotBefore.originX) * scale;
  const int dx = static_cast<int>(std::lround(moved));
  if (dx == 0 || std::fabs(moved - dx) > 1e-7) return std::nullopt;

  // How far a candle or line reaches from the points it is drawn through, in device pixels.
  double reach = 2 * shotAfter.candleStep;
  for (const auto* rects : {&after.candles.risingBodies, &after.candles.fallingBodies})
    for (const auto& r : *rects) reach = std::max(reach, 2 * shotAfter.candleStep + r.width());
  for (std::size_t k = 0; k < after.overlays.items.size(); ++k) {
    const auto& a = before.overlays.items[k];
    const auto& b = after.overlays.items[k];
    // A dash pattern starts where the line does, which a pan moves.
    if (a.dashed || b.dashed || a.kind != b.kind || a.colour != b.colour ||
        a.opacity != b.opacity || a.width != b.width)
      return std::nullopt;
    reach = std::max(reach, 2 * shotAfter.candleStep + b.width);
  }
  const int margin = static_cast<int>(std::ceil(reach * scale)) + 3;
  const int columns = static_cast<int>(std::floor(g.plotWidth() * scale));
  const int rows = static_cast<int>(std::floor(g.plotHeight() * scale));
  const int width = static_cast<int>(std::ceil(g.width * scale));
  const int height = static_cast<int>(std::ceil(g.height * scale));
  // The shifted pixels kept, [keptLeft, keptRight) of the plot's columns.
  const int keptLeft = dx > 0 ? dx + margin : 0;
  const int keptRight = dx > 0 ? columns : columns + dx - margin;
  if (keptRight - keptLeft < columns / 2) return std::nullopt;

  // Everything drawn into the kept pixels comes from points within the margin of them; the
  // frames hold two candles beyond each side of the plot, and what lies further paints nothing
  // inside.
  const double step = shotAfter.candleStep;
  const double lo = std::max((keptLeft - margin) / scale, -1.5 * step);
  const double hi = std::min((keptRight + margin) / scale, g.plotWidth() + 1.5 * step);
  const double shift = dx / scale;
  // A candle paints only what it covers (and the frame leaves out those off the plot).
  const double rectLo = (keptLeft - 1) / scale, rectHi = (keptRight + 1) / scale;
  const auto rectInside = [rectLo, rectHi](const Rect& r, double by) {
    return r.right + by >= rectLo && r.left + by <= rectHi;
  };
  const auto sameRect = [](const Rect& a, const Rect& b, double by) {
    return std::fabs(a.left + by - b.left) < 1e-7 && std::fabs(a.right + by - b.right) < 1e-7 &&
           a.top == b.top && a.bottom == b.bottom;
  };
  const auto& cb = before.candles;
  const auto& ca = after.candles;
  if (!sameWithin(cb.risingBodies, ca.risingBodies, shift, rectInside, sameRect) ||
      !sameWithin(cb.fallingBodies, ca.fallingBodies, shift, rectInside, sameRect) ||
      !sameWithin(cb.risingWicks, ca.risingWicks, shift, rectInside, sameRect) ||
      !sameWithin(cb.fallingWicks, ca.fallingWicks, shift, rectInside, sameRect))
    return std::nullopt;
  const auto pointInside = [lo, hi](const Point& p, double by) {
    return p.x + by >= lo && p.x + by <= hi;
  };
  for (std::size_t k = 0; k < after.overlays.items.size(); ++k) {
    const auto& a = before.overlays.items[k];
    const auto& b = after.overlays.items[k];
    if (!sameWithin(a.points, b.points, shift, pointInside, samePoint) ||
        !sameWithin(a.lower, b.lower, shift, pointInside, samePoint))
      return std::nullopt;
  }

  // The time axis moves with the candles where it holds the same labels, shifted, and none
  // reaches under the price axis, whose pixels stay: then it is shifted with the plot too.
  const int axisFrom = std::min(columns + 2, width);
  const auto labelReach = [](const AxisLabel& l) { return l.width / 2 + 4 + l.fontSize / 2; };
  const double keptLo = keptLeft / scale, keptHi = keptRight / scale;
  const auto labelInside = [&](const AxisLabel& l, double by) {
    return l.position + by + labelReach(l) >= keptLo && l.position + by - labelReach(l) <= keptHi;
  };
  const auto sameLabel = [](const AxisLabel& a, const AxisLabel& b, double by) {
    return std::fabs(a.position + by - b.position) < 1e-7 && a.text == b.text &&
           a.fontSize == b.fontSize && a.width == b.width;
  };
  const auto clearOfAxis = [&](const std::vector<AxisLabel>& labels) {
    return std::all_of(labels.begin(), labels.end(), [&](const AxisLabel& l) {
      return (l.position + labelReach(l)) * scale < axisFrom - 1;
    });
  };
  const bool timeAxisShifts =
      sameWithin(cb.timeLabels, ca.timeLabels, shift, labelInside, sameLabel) &&
      clearOfAxis(cb.timeLabels) && clearOfAxis(ca.timeLabels);

  BandScroll scroll;
  scroll.dx = dx;
  scroll.columns = columns;
  scroll.rows = rows;
  scroll.edge = static_cast<int>(std::ceil(step * scale)) + 2;
  // The columns coming into view with the margin, the time axis. The plot's first and last
  // columns too: Cairo fills no gap at the plot's edge. Beside the plot the price axis holds
  // the same labels on the same range: kept, from two columns past the plot's last pixel (the
  // plot paints nothing further); the time axis under it may hold a label reaching over.
  scroll.axisFrom = axisFrom;
  scroll.axisRows = timeAxisShifts ? height : rows - 1;
  if (timeAxisShifts) scroll.rows = height;
  if (dx > 0) {
    scroll.repaint.push_back({0, 0, keptLeft, height});
    scroll.repaint.push_back({columns - 2, 0, scroll.axisFrom, height});
  } else {
    scroll.repaint.push_back({0, 0, 2, height});
    scroll.repaint.push_back({keptRight, 0, scroll.axisFrom, height});
  }
  if (!timeAxisShifts) scroll.repaint.push_back({0, rows - 1, width, height});
  // The labels keep their places: where they were, moved with the pixels, and where they are.
  const auto add = [&](const Rect& r, double by) {
    PixelBox box{static_cast<int>(std::floor((r.left + by) * scale)) - 2,
                 static_cast<int>(std::floor(r.top * scale)) - 2,
                 static_cast<int>(std::ceil((r.right + by) * scale)) + 2,
                 static_cast<int>(std::ceil(r.bottom * scale)) + 2};
    box.left = std::max(box.left, 0), box.top = std::max(box.top, 0);
    box.right = std::min(box.right, width), box.bottom = std::min(box.bottom, height);
    if (box.right <= box.left || box.bottom <= box.top) return;
    const auto covers = [&box](const PixelBox& o) {
      return o.left <= box.left && o.top <= box.top && o.right >= box.right &&
             o.bottom >= box.bottom;
    };
    if (std::none_of(scroll.repaint.begin(), scroll.repaint.end(), covers))
      scroll.repaint.push_back(box);
  };
  for (const auto& r : shotBefore.labelBoxes) add(r, shift);
  for (const auto& r : shotAfter.labelBoxes) add(r, 0);
  mergeBoxes(scroll.repaint);
  if (scroll.repaint.size() > kMostBoxes) return std::nullopt;
  return scroll;
}

int scrollBand(cairo_surface_t* band, int origin, const BandScroll& scroll,
               const PricePanelFrame& after, const ChartStyle& style, TextPainter& text) {
  cairo_surface_flush(band);
  unsigned char* data = cairo_image_surface_get_data(band);
  const int stride = cairo_image_surface_get_stride(band);
  const int imageWidth = cairo_image_surface_get_width(band);
  const int imageHeight = cairo_image_surface_get_height(band);
  const double scale = after.geometry.deviceScale;
  const int width = static_cast<int>(std::ceil(after.geometry.width * scale));
  const int slack = std::max(imageWidth - width, 0);
  const int dx = scroll.dx;
  // The band's pixels stay where they are and the band starts elsewhere in the image, until it
  // would leave the image: then the kept columns move to the middle of the room.
  int next = origin - dx;
  // The price axis stays where it is on the plot: its pixels follow the band's start.
  const int axisRows = std::clamp(scroll.axisRows, 0, imageHeight);
  const int axisFrom = std::clamp(scroll.axisFrom, 0, width);
  const auto axisBytes = static_cast<std::size_t>(width - axisFrom) * 4;
  const auto axisRow = [&](int y, int start) {
    return data + static_cast<std::ptrdiff_t>(y) * stride + (start + axisFrom) * 4;
  };
  if (next < 0 || next > slack) {
    next = slack / 2;
    // The moved columns may land on the axis: it is held aside first.
    std::vector<unsigned char> axis(axisBytes * static_cast<std::size_t>(axisRows));
    for (int y = 0; y < axisRows; ++y)
      std::memcpy(axis.data() + axisBytes * y, axisRow(y, origin), axisBytes);
    const int from = std::max(dx, 0), kept = scroll.columns - std::abs(dx);
    const int rows = std::min(scroll.rows, imageHeight);
    if (kept > 0)
      for (int y = 0; y < rows; ++y) {
        unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        std::memmove(row + (next + from) * 4, row + (origin + from - dx) * 4,
                     static_cast<std::size_t>(kept) * 4);
      }
    for (int y = 0; y < axisRows; ++y)
      std::memcpy(axisRow(y, next), axis.data() + axisBytes * y, axisBytes);
  } else {
    for (int y = 0; y < axisRows; ++y)
      std::memmove(axisRow(y, next), axisRow(y, origin), axisBytes);
  }
  cairo_surface_mark_dirty(band);
  cairo_t* cr = cairo_create(band);
  cairo_translate(cr, next / scale, 0);
  std::vector<std::uint32_t> ring;
  for (const auto& shown : scroll.repaint) {
    const PixelBox box{shown.left + next, shown.top, shown.right + next, shown.bottom};
    // Cairo cuts a fill's edges where a clip crosses them, which moves them by a rounding:
    // the box is painted under a clip `edge` wider, and the ring outside it put back.
    const PixelBox wide{std::max(box.left - scroll.edge, next), std::max(box.top - scroll.edge, 0),
                        std::min(box.right + scroll.edge, next + width),
                        std::min(box.bottom + scroll.edge, imageHeight)};
    const int w = wide.right - wide.left;
    if (w <= 0 || wide.bottom <= wide.top) continue;
    // The ring's pieces of each row, in order: the whole row above and below the box, the two
    // sides beside it.
    const auto eachPiece = [&](auto&& piece) {
      for (int y = wide.top; y < wide.bottom; ++y) {
        if (y < box.top || y >= box.bottom) {
          piece(y, wide.left, wide.right);
        } else {
          piece(y, wide.left, box.left);
          piece(y, box.right, wide.right);
        }
      }
    };
    ring.clear();
    cairo_surface_flush(band);
    eachPiece([&](int y, int from, int to) {
      const auto* row =
          reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
      if (to > from) ring.insert(ring.end(), row + from, row + to);
    });
    cairo_save(cr);
    cairo_rectangle(cr, (wide.left - next) / scale, wide.top / scale, w / scale,
                    (wide.bottom - wide.top) / scale);
    cairo_clip(cr);
    paintPricePanelMain(cr, after, style, text);
    cairo_restore(cr);
    cairo_surface_flush(band);
    std::size_t at = 0;
    eachPiece([&](int y, int from, int to) {
      auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
      if (to <= from) return;
      std::memcpy(row + from, &ring[at], static_cast<std::size_t>(to - from) * 4);
      at += static_cast<std::size_t>(to - from);
    });
    cairo_surface_mark_dirty(band);
  }
  cairo_destroy(cr);
  return next;
}

bool repaintOverBand(cairo_surface_t* band, int origin, const PricePanelFrame& before,
                     const PricePanelFrame& after, const ChartStyle& style, TextPainter& text) {
  const auto& g = before.geometry;
  const auto& a = after.geometry;
  if (!g.usable() || !a.usable() || g.width != a.width || g.height != a.height ||
      g.deviceScale != a.deviceScale || !noDrawings(before) || !noStructure(before) ||
      before.smcLayer)
    return false;
  const double scale = g.deviceScale;
  const int width = static_cast<int>(std::ceil(g.width * scale));
  const int height = static_cast<int>(std::ceil(g.height * scale));
  const int columns = std::min(static_cast<int>(std::ceil(g.plotWidth() * scale)), width);
  const int rows = static_cast<int>(std::floor(g.plotHeight() * scale));
  // What the plot painted, column by column from the top of the highest ink to the bottom of
  // the lowest, with room for antialiasing and Cairo's gap rule.
  std::vector<int> top(static_cast<std::size_t>(std::max(columns, 0)), height);
  std::vector<int> bottom(top.size(), -1);
  const auto mark = [&](double left, double up, double right, double down) {
    if (!std::isfinite(left) || !std::isfinite(up) || !std::isfinite(right) || !std::isfinite(down))
      return;
    const int c0 = static_cast<int>(std::max(std::floor(left * scale) - 2, 0.0));
    const int c1 = static_cast<int>(std::min(std::ceil(right * scale) + 2, columns - 1.0));
    const int t = static_cast<int>(std::clamp(std::floor(up * scale) - 2, 0.0, height - 1.0));
    const int b = static_cast<int>(std::clamp(std::ceil(down * scale) + 2, 0.0, height - 1.0));
    for (int c = c0; c <= c1; ++c) top[c] = std::min(top[c], t), bottom[c] = std::max(bottom[c], b);
  };
  const auto& candles = before.candles;
  for (const auto* rects :
       {&candles.risingBodies, &candles.fallingBodies, &candles.risingWicks, &candles.fallingWicks})
    for (const auto& r : *rects) mark(r.left, r.top, r.right, r.bottom);
  for (const auto& item : before.overlays.items) {
    const double reach = item.kind == OverlayItem::Kind::Dots ? item.width : item.width / 2 + 1;
    const Point* last = nullptr;
    // A stroke joins the finite points on either side of a gap.
    for (const auto& p : item.points) {
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
      if (item.kind == OverlayItem::Kind::Dots || !last)
        mark(p.x - reach, p.y - reach, p.x + reach, p.y + reach);
      else
        mark(std::min(last->x, p.x) - reach, std::min(last->y, p.y) - reach,
             std::max(last->x, p.x) + reach, std::max(last->y, p.y) + reach);
      last = &p;
    }
    if (item.kind == OverlayItem::Kind::Fill)
      for (std::size_t k = 0; k + 1 < std::min(item.points.size(), item.lower.size()); ++k) {
        const Point* corners[4] = {&item.points[k], &item.points[k + 1], &item.lower[k],
                                   &item.lower[k + 1]};
        double l = corners[0]->x, r = l, u = corners[0]->y, d = u;
        for (const Point* c : corners)
          l = std::min(l, c->x), r = std::max(r, c->x), u = std::min(u, c->y),
          d = std::max(d, c->y);
        mark(l, u, r, d);
      }
  }
  for (const auto& label : before.labels)
    mark(label.rect.left - 2, label.rect.top - 2, label.rect.right + 2, label.rect.bottom + 2);
  for (const auto& label : before.tdLabels) {
    const Rect r = tdLabelBox(label, g);
    mark(r.left - 2, r.top - 2, r.right + 2, r.bottom + 2);
  }
  // Cleared in boxes a cache line wide, each from its highest ink to its lowest.
  cairo_t* cr = cairo_create(band);
  cairo_translate(cr, origin / scale, 0);
  cairo_scale(cr, 1 / scale, 1 / scale);
  constexpr int kTile = 16;
  for (int from = 0; from < columns; from += kTile) {
    const int to = std::min(from + kTile, columns);
    int t = height, b = -1;
    for (int c = from; c < to; ++c) t = std::min(t, top[c]), b = std::max(b, bottom[c]);
    if (b >= t) cairo_rectangle(cr, from, t, to - from, b - t + 1);
  }
  // The grid's rows, the price axis from the plot's last columns on, the time axis.
  for (double y : candles.gridYs) cairo_rectangle(cr, 0, std::floor(y * scale) - 2, columns, 5);
  cairo_rectangle(cr, std::max(columns - 3, 0), 0, width - std::max(columns - 3, 0), height);
  cairo_rectangle(cr, 0, std::max(rows - 2, 0), width, height - std::max(rows - 2, 0));
  setColour(cr, style.background);
  cairo_fill(cr);
  cairo_destroy(cr);
  cr = cairo_create(band);
  cairo_translate(cr, origin / scale, 0);
  paintPricePanelOver(cr, after, style, text);
  cairo_destroy(cr);
  return true;
}

std::vector<PixelBox> priceTagsCover(const PriceTagsView& tags, double scale, int width,
                                     int height) {
  std::vector<PixelBox> cover;
  // Antialiased edges and glyph ink reach a little past the shapes.
  constexpr int kRim = 3;
  const auto add = [&](double left, double top, double right, double bottom) {
    PixelBox box{static_cast<int>(std::floor(left * scale)) - kRim,
                 static_cast<int>(std::floor(top * scale)) - kRim,
                 static_cast<int>(std::ceil(right * scale)) + kRim,
                 static_cast<int>(std::ceil(bottom * scale)) + kRim};
    box.left = std::max(box.left, 0), box.top = std::max(box.top, 0);
    box.right = std::min(box.right, width), box.bottom = std::min(box.bottom, height);
    if (box.right > box.left && box.bottom > box.top) cover.push_back(box);
  };
  if (tags.crosshairX) {
    const double x = std::round(*tags.crosshairX - 0.5) + 0.5;
    add(x - 1, 0, x + 1, tags.plotHeight);
  }
  if (tags.priceTag) {
    for (const auto* line : {&tags.currentLine, &tags.pointerLine})
      if (*line) add(0, (*line)->y - 0.5, tags.plotWidth, (*line)->y + 0.5);
    const Rect& b = tags.priceTag->box;
    add(b.left, b.top, b.right, b.bottom);
  }
  if (tags.timeTag) {
    const Rect& b = tags.timeTag->box;
    add(b.left, b.top, b.right, b.bottom);
  }
  return cover;
}

void KeptPixels::keep(cairo_surface_t* image, int originX, const std::vector<PixelBox>& boxes) {
  // Kept twice over, the second copy would hold the first layer.
  restore(image);
  cairo_surface_flush(image);
  const unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  const int imageWidth = cairo_image_surface_get_width(image);
  const int imageHeight = cairo_image_surface_get_height(image);
  if (!data) return;
  for (const auto& b : boxes) {
    const PixelBox at{std::max(b.left + originX, 0), std::max(b.top, 0),
                      std::min(b.right + originX, imageWidth), std::min(b.bottom, imageHeight)};
    if (at.right <= at.left || at.bottom <= at.top) continue;
    boxes_.push_back(at);
    for (int y = at.top; y < at.bottom; ++y) {
      const auto* row =
          reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
      pixels_.insert(pixels_.end(), row + at.left, row + at.right);
    }
  }
}

void KeptPixels::restore(cairo_surface_t* image) {
  if (boxes_.empty()) return;
  cairo_surface_flush(image);
  unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  // Every box was kept before anything was painted: overlapping ones hold the same pixels.
  std::size_t from = 0;
  for (const auto& b : boxes_) {
    const auto w = static_cast<std::size_t>(b.right - b.left);
    for (int y = b.top; y < b.bottom; ++y, from += w) {
      auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
      std::memcpy(row + b.left, &pixels_[from], w * 4);
    }
  }
  cairo_surface_mark_dirty(image);
  clear();
}

}  // namespace chart::paint
