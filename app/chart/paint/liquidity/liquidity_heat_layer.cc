/*
 * Turns a liquidity heatmap into a Cairo image and paints it, with outlines of the pulled walls,
 * in the chart's time and price coordinates. LiquidityHeatLayer recomputes when its input changes,
 * converts the pixels at once or through its Post, and publishes image and map together before
 * calling onChanged. A LiquidityHeatFrame brings image, map and view to the painters, either
 * directly through paintLiquidityHeat or through HeatBlitCache, which keeps a scaled picture and
 * blits it shifted. Both paths draw the walls last, over the image. generation_ and alive_ decide
 * whether a finished conversion may still change the layer.
 */
#include "chart/paint/liquidity/liquidity_heat_layer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "market_data/book/order_book_depth_stream.h"

namespace chart::paint {
namespace {

constexpr double kWallWidth = 40;
constexpr Argb kWallColour = 0xFFF2C766;

// The slack is inclusive: a rectangle ending at 10 touches one starting at 11, but not one
// starting at 11.5.
bool touching(const Rect& a, const Rect& b) {
  return a.left <= b.right + 1 && b.left <= a.right + 1 && a.top <= b.bottom + 1 &&
         b.top <= a.bottom + 1;
}

// Only appends to the current path; the caller strokes. The last dash is cut at the end point, so
// a length of 20 gives 0-3, 6-9, 12-15 and 18-20.
void dashedLine(cairo_t* cr, double ax, double ay, double bx, double by) {
  const double length = std::hypot(bx - ax, by - ay);
  if (!(length > 0)) return;
  for (double d = 0; d < length; d += 6) {
    const double e = std::min(d + 3, length);
    cairo_move_to(cr, ax + (bx - ax) * d / length, ay + (by - ay) * d / length);
    cairo_line_to(cr, ax + (bx - ax) * e / length, ay + (by - ay) * e / length);
  }
}

}  // namespace

std::shared_ptr<HeatSurface> uploadHeatImage(const LiquidityHeatmap& m) {
  if (m.columns <= 0 || m.rows <= 0) return nullptr;
  // The row count comes from the buffer at four bytes a pixel, since the pixels may cover fewer
  // rows than the map: 160 bytes at 4 columns are 10 rows.
  const int rows = static_cast<int>(m.pixels.size() / (std::size_t(m.columns) * 4));
  if (rows <= 0) return nullptr;
  auto out = std::make_shared<HeatSurface>(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, m.columns, rows));
  // Cairo requires a flush before its pixels are written directly and a mark_dirty afterwards, or
  // it may go on using what it held before.
  cairo_surface_flush(out->surface);
  auto* data = cairo_image_surface_get_data(out->surface);
  const int stride = cairo_image_surface_get_stride(out->surface);
  for (int r = 0; r < rows; ++r) {
    const auto* in = &m.pixels[std::size_t(r) * m.columns * 4];
    auto* row = reinterpret_cast<std::uint32_t*>(data + std::size_t(r) * stride);
    for (int c = 0; c < m.columns; ++c, in += 4)
      row[c] = std::uint32_t(in[3]) << 24 | std::uint32_t(in[0]) << 16 | std::uint32_t(in[1]) << 8 |
               in[2];
  }
  cairo_surface_mark_dirty(out->surface);
  return out;
}

// Half an index is taken off because a candle is centred on its index and opens at its slot's left
// edge. With anchor index 100, interval 60 and t 30 after openTime, p is 100; a view of 90 to 110
// over a width of 400 gives x = 200 before scale and shift. An interval of 0 counts as 1, which
// keeps the division defined.
double LiquidityHeatFrame::xOfTime(std::int64_t t, double width) const {
  const double p = anchor.index - 0.5 +
                   double(t - anchor.openTime) / double(std::max<std::int64_t>(anchor.interval, 1));
  return (p - viewLeft) / (viewRight - viewLeft) * width * scale + translationX;
}

double LiquidityHeatFrame::yOfPrice(double v, double height) const {
  return (priceHigh - v) / (priceHigh - priceLow) * height;
}

// The search restarts after each merge because the grown rectangle may now touch one already
// passed. Spans 0-10, 20-30 and 9-21 first become 0-21 and 20-30, then 0-30. Each merge removes a
// rectangle, so the loop ends.
std::vector<Rect> mergeTouchingRects(std::vector<Rect> rects) {
  bool merged = true;
  while (merged) {
    merged = false;
    for (std::size_t i = 0; i < rects.size() && !merged; ++i) {
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        if (!touching(rects[i], rects[j])) continue;
        rects[i] = {std::min(rects[i].left, rects[j].left), std::min(rects[i].top, rects[j].top),
                    std::max(rects[i].right, rects[j].right),
                    std::max(rects[i].bottom, rects[j].bottom)};
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
        break;
      }
    }
  }
  return rects;
}

void drawDashedRect(cairo_t* cr, const Rect& r) {
  dashedLine(cr, r.left, r.top, r.right, r.top);
  dashedLine(cr, r.right, r.top, r.right, r.bottom);
  dashedLine(cr, r.right, r.bottom, r.left, r.bottom);
  dashedLine(cr, r.left, r.bottom, r.left, r.top);
}

// A wall's box ends at its time and reaches kWallWidth to the left, so x = 100 gives 60 to 100. It
// covers one band centred on the wall's price, plus 2 px above and below. Without a heatmap there
// is no band height and the result is empty.
std::vector<Rect> pulledWallRects(const LiquidityHeatFrame& f, double w, double h) {
  std::vector<Rect> rects;
  if (!f.heatmap) return rects;
  const double half = f.heatmap->bandHeight / 2;
  for (const auto& wall : f.pulledWalls) {
    const double x = f.xOfTime(wall.time, w);
    // The negated comparison also drops a NaN position.
    if (!(x >= 0) || x - kWallWidth > w) continue;
    rects.push_back({x - kWallWidth, f.yOfPrice(wall.price + half, h) - 2, x,
                     f.yOfPrice(wall.price - half, h) + 2});
  }
  return mergeTouchingRects(std::move(rects));
}

namespace {

// The image's runs between x = clipLeft and clipRight; positions map over a layer `w` wide.
void paintImageRuns(cairo_t* cr, const LiquidityHeatFrame& f, double w, double h, double clipLeft,
                    double clipRight) {
  const auto* m = f.heatmap;
  if (!f.image || !f.image->surface || !m || m->columns <= 0) return;
  // Band k spans k to k + 1 band heights, hence the + 1 on both edges. With topBand 104, 5 rows
  // and a band height of 10, the image runs from 1050 down to 1000.
  const double top = f.yOfPrice(double(m->topBand + 1) * m->bandHeight, h);
  const double bottom = f.yOfPrice(double(m->topBand - m->rows + 1) * m->bandHeight, h);
  const auto startOf = [m](int c) { return c < m->columns ? m->columnTimes[c] : m->endTime; };
  const double alpha = std::clamp(f.opacity, 0.0, 1.0);
  int j = 0;
  while (j < m->columns) {
    // A run of columns spaced like its first keeps its true time width.
    const double d = double(startOf(j + 1) - startOf(j));
    // Each column is compared with the run's first, not its neighbour, so small differences cannot
    // add up. Column widths of 60, 60, 480 and 60 give three runs: the first two columns, the wide
    // one and the last.
    int end = j + 1;
    while (end < m->columns && std::fabs(double(startOf(end + 1) - startOf(end)) - d) <= d / 2)
      ++end;
    const double left = f.xOfTime(startOf(j), w), right = f.xOfTime(startOf(end), w);
    if (right > clipLeft && left < clipRight && right > left && bottom > top) {
      cairo_save(cr);
      // The source is the whole image, so without this clip the columns outside the run would be
      // painted at the run's scale too.
      cairo_rectangle(cr, left, top, right - left, bottom - top);
      cairo_clip(cr);
      cairo_translate(cr, left, top);
      cairo_scale(cr, (right - left) / (end - j), (bottom - top) / m->rows);
      // The image holds the rows from pixelTop on; the others are transparent.
      cairo_set_source_surface(cr, f.image->surface, -j, m->pixelTop);
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
      cairo_paint_with_alpha(cr, alpha);
      cairo_restore(cr);
    }
    j = end;
  }
}

void paintWalls(cairo_t* cr, const LiquidityHeatFrame& f, double w, double h) {
  const auto rects = pulledWallRects(f, w, h);
  if (rects.empty()) return;
  setColour(cr, kWallColour);
  cairo_set_line_width(cr, 1.5);
  for (const auto& r : rects) drawDashedRect(cr, r);
  cairo_stroke(cr);
}

// Guards the divisions in xOfTime and yOfPrice; a NaN limit fails the comparisons as well.
bool paintable(const LiquidityHeatFrame& f, double w, double h) {
  return f.viewRight > f.viewLeft && f.priceHigh > f.priceLow && w > 0 && h > 0;
}

}  // namespace

void paintLiquidityHeat(cairo_t* cr, const LiquidityHeatFrame& f, double w, double h) {
  if (!paintable(f, w, h)) return;
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_clip(cr);
  paintImageRuns(cr, f, w, h, 0, w);
  paintWalls(cr, f, w, h);
  cairo_restore(cr);
}

void HeatBlitCache::paint(cairo_t* cr, const LiquidityHeatFrame& f, double w, double h,
                          double deviceScale) {
  if (!paintable(f, w, h)) return;
  // translationX and the pulled walls are left out of the key: a shift is handled by moving the
  // cached picture, and the walls are drawn afresh each frame.
  const Key key{f.image, f.opacity, f.viewLeft, f.viewRight, f.priceLow, f.priceHigh,
                f.scale, f.anchor,  w,          h,           deviceScale};
  // The cache holds one layer width on either side of the view it was painted for.
  if (!key_ || !(*key_ == key) || std::fabs(f.translationX - translationX_) > margin_ || !cache_) {
    // A margin of one width on either side only once the picture stays put between frames (a
    // pan); a frame whose prices also moved paints just the view.
    margin_ = key_ && *key_ == key ? w : 0;
    const int pw = static_cast<int>(std::ceil((w + 2 * margin_) * deviceScale));
    const int ph = static_cast<int>(std::ceil(h * deviceScale));
    if (!cache_ || cairo_image_surface_get_width(cache_->surface) != pw ||
        cairo_image_surface_get_height(cache_->surface) != ph) {
      cache_ = std::make_unique<HeatSurface>(
          cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(pw, 1), std::max(ph, 1)));
      cairo_surface_set_device_scale(cache_->surface, deviceScale, deviceScale);
    }
    cairo_t* c = cairo_create(cache_->surface);
    // A surface of unchanged size is reused, so the previous picture has to be cleared before the
    // translucent image goes over it.
    cairo_set_operator(c, CAIRO_OPERATOR_CLEAR);
    cairo_paint(c);
    cairo_set_operator(c, CAIRO_OPERATOR_OVER);
    // Layer x = -margin_ falls on the surface's first column. The blit below takes the margin off
    // again.
    cairo_translate(c, margin_, 0);
    paintImageRuns(c, f, w, h, -margin_, w + margin_);
    cairo_destroy(c);
    key_ = key;
    translationX_ = f.translationX;
    ++repaints_;
  }
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_clip(cr);
  // Whole device pixels, so the copy stays a plain shifted blit.
  const double dx =
      std::round((f.translationX - translationX_ - margin_) * deviceScale) / deviceScale;
  // With w and margin_ at 800, a picture painted at shift 0 and shown at shift 500 is placed at
  // -300 and still covers the view up to 2100.
  cairo_set_source_surface(cr, cache_->surface, dx, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  paintWalls(cr, f, w, h);
  cairo_restore(cr);
}

LiquidityHeatLayer::LiquidityHeatLayer(Post post) : post_(std::move(post)) {}

// Lets go of the alive_ flag, so a conversion still waiting in post_ finds it expired.
LiquidityHeatLayer::~LiquidityHeatLayer() { removed(); }

void LiquidityHeatLayer::refresh(const market_data::OrderBookDepthStream& stream,
                                 const LiquiditySettingsPtr& settings) {
  if (!recomputes(stream.version(), settings)) return;
  show(settings
           ? buildLiquidityHeatmap(stream.liquidity().grids(), *settings, HeatPixels::DepthRows)
           : std::nullopt);
}

void LiquidityHeatLayer::refresh(std::uint64_t version,
                                 const std::vector<const LiquidityGrid*>& grids,
                                 const LiquiditySettingsPtr& settings) {
  if (!recomputes(version, settings)) return;
  show(settings ? buildLiquidityHeatmap(grids, *settings, HeatPixels::DepthRows) : std::nullopt);
}

// Settings are compared by pointer, so an equal copy in a new object still recomputes.
// lastVersion_ starts empty, which makes the first call compute even for version 0.
bool LiquidityHeatLayer::recomputes(std::uint64_t version, const LiquiditySettingsPtr& settings) {
  if (lastVersion_ == version && lastSettings_ == settings) return false;
  lastVersion_ = version;
  lastSettings_ = settings;
  ++computations_;
  return true;
}

void LiquidityHeatLayer::show(std::optional<LiquidityHeatmap> result) {
  // Raised before the result is looked at, so an empty result also overtakes a conversion still
  // under way.
  const std::uint64_t request = ++generation_;
  if (!result) {
    image_.reset();
    heatmap_.reset();
    if (onChanged) onChanged();
    return;
  }
  auto heatmap = std::make_shared<LiquidityHeatmap>(std::move(*result));
  // The weak pointer is tested before generation_ is read, because that read goes through this,
  // which may be gone by then. Until the conversion finishes, the former image and map stay on
  // show.
  auto convert = [this, alive = std::weak_ptr<bool>(alive_), request, heatmap] {
    auto image = uploadHeatImage(*heatmap);
    // The image holds the pixels from here on; the painters read only the map's geometry. Kept
    // twice, they grew with every sample over the three hours the overlay keeps.
    std::vector<std::uint8_t>().swap(heatmap->pixels);
    // A conversion overtaken by a newer request, or finished after removal, is dropped.
    if (alive.expired() || request != generation_) return;
    image_ = std::move(image);
    heatmap_ = heatmap;
    if (onChanged) onChanged();
  };
  if (post_) {
    post_(std::move(convert));
  } else {
    convert();
  }
}

void LiquidityHeatLayer::removed() {
  // Replacing the flag expires the weak pointers held by earlier conversions, while a later show()
  // gets the new one. onChanged is not called here.
  alive_ = std::make_shared<bool>(true);
  ++generation_;
  image_.reset();
  heatmap_.reset();
}

}  // namespace chart::paint
