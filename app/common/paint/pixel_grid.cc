/*
 * Works out how a context's user space falls on the pixels of its target, and gives direct access
 * to an image's memory when that mapping and the clip are simple enough. pixelGridOf folds the
 * matrix, device scale and device offset into one scale, an origin and a swap flag, which
 * pixelTargetOf takes to turn the clip into pixel bounds. straightTargetOf does its own, stricter
 * reading and accepts no swapped axes. Both flush the surface before taking its data pointer, and
 * neither marks it dirty, which is left to whoever writes the pixels.
 */
#include "common/paint/pixel_grid.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace common::paint {

// Both results are computed before either is stored, since x and y are input and output at once.
// With scale 2, origin (10, 20) and swapped axes, (3, 4) becomes (18, 26).
void PixelGrid::toPixel(double& x, double& y) const {
  const double px = (swapped ? y : x) * scale + x0;
  const double py = (swapped ? x : y) * scale + y0;
  x = px;
  y = py;
}

// The inverse of toPixel: on that same grid (18, 26) gives a = 4 and b = 3, and the swap returns
// (3, 4). It divides by scale, which pixelGridOf only yields above 0.
void PixelGrid::toUser(double& x, double& y) const {
  const double a = (x - x0) / scale, b = (y - y0) / scale;
  x = swapped ? b : a;
  y = swapped ? a : b;
}

std::optional<PixelGrid> pixelGridOf(cairo_t* cr) {
  // Inside a pushed group drawing goes to the group's own surface, whose device offset can differ
  // from that of the context's original target.
  cairo_surface_t* target = cairo_get_group_target(cr);
  double sx = 1, sy = 1, ox = 0, oy = 0;
  cairo_surface_get_device_scale(target, &sx, &sy);
  cairo_surface_get_device_offset(target, &ox, &oy);
  double xx = 1, yx = 0, xy = 0, yy = 1, x0 = 0, y0 = 0;
  // Transforming the unit vectors as distances leaves the translation out, so they yield the
  // matrix columns alone; the origin is transformed as a point.
  cairo_user_to_device_distance(cr, &xx, &yx);
  cairo_user_to_device_distance(cr, &xy, &yy);
  cairo_user_to_device(cr, &x0, &y0);
  xx *= sx;
  xy *= sx;
  yx *= sy;
  yy *= sy;
  PixelGrid grid{1, false, x0 * sx + ox, y0 * sy + oy};
  // Only equal positive scales pass, straight or with x and y exchanged; mirrored, sheared,
  // otherwise rotated or unevenly scaled spaces give none.
  if (xx > 0 && yx == 0 && xy == 0 && std::abs(yy - xx) < 1e-9) {
    grid.scale = xx;
  } else if (xx == 0 && yy == 0 && yx > 0 && std::abs(xy - yx) < 1e-9) {
    grid.scale = yx;
    grid.swapped = true;
  } else {
    return std::nullopt;
  }
  return grid;
}

// The tolerance absorbs floating-point error from the transforms: 12.0000004 counts as whole,
// 12.01 does not.
bool isWholePixel(double v) { return std::abs(v - std::round(v)) < 1e-6; }

std::optional<PixelTarget> pixelTargetOf(cairo_t* cr, const common::paint::PixelGrid& grid) {
  cairo_surface_t* target = cairo_get_group_target(cr);
  if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32)
    return std::nullopt;
  PixelTarget out;
  out.right = cairo_image_surface_get_width(target);
  out.bottom = cairo_image_surface_get_height(target);
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  grid.toPixel(x1, y1);
  grid.toPixel(x2, y2);
  const double l = std::min(x1, x2), t = std::min(y1, y2), r = std::max(x1, x2),
               b = std::max(y1, y2);
  if (l > 0.5 || t > 0.5 || r < out.right - 0.5 || b < out.bottom - 0.5) {
    // Narrower than the image: only a single rectangle on whole pixels is honoured here.
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
    // The status is not a success when the clip can't be expressed as rectangles. It has to be
    // read before the list is destroyed.
    const bool one = list->status == CAIRO_STATUS_SUCCESS && list->num_rectangles == 1;
    cairo_rectangle_list_destroy(list);
    if (!one || !isWholePixel(l) || !isWholePixel(t) || !isWholePixel(r) || !isWholePixel(b))
      return std::nullopt;
    out.left = std::max(0, static_cast<int>(std::round(l)));
    out.top = std::max(0, static_cast<int>(std::round(t)));
    out.right = std::min(out.right, static_cast<int>(std::round(r)));
    out.bottom = std::min(out.bottom, static_cast<int>(std::round(b)));
  }
  cairo_surface_flush(target);
  out.pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(target));
  // Cairo gives the stride in bytes; dividing by the 4 bytes of a pixel lets callers step rows on
  // the 32-bit pointer.
  out.stride = cairo_image_surface_get_stride(target) / 4;
  return out;
}

std::optional<StraightTarget> straightTargetOf(cairo_t* cr) {
  cairo_surface_t* target = cairo_get_group_target(cr);
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS ||
      cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32)
    return std::nullopt;
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  double sx = 1, sy = 1, ox = 0, oy = 0;
  cairo_surface_get_device_scale(target, &sx, &sy);
  cairo_surface_get_device_offset(target, &ox, &oy);
  const double scale = m.xx * sx;
  const double x0 = m.x0 * sx + ox, y0 = m.y0 * sy + oy;
  const auto whole = [](double v) { return std::fabs(v - std::round(v)) < 1e-9; };
  if (m.xy != 0 || m.yx != 0 || !(scale > 0) || m.yy * sy != scale || !whole(x0) || !whole(y0))
    return std::nullopt;
  cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
  const bool one = list->status == CAIRO_STATUS_SUCCESS && list->num_rectangles == 1;
  double edges[4] = {0, 0, 0, 0};
  if (one) {
    const auto& r = list->rectangles[0];
    // User edges become pixel edges in the order left, top, right, bottom: at scale 2 and x0 5, a
    // rectangle from 10 with width 20 spans 25 to 65.
    edges[0] = r.x * scale + x0, edges[1] = r.y * scale + y0;
    edges[2] = (r.x + r.width) * scale + x0, edges[3] = (r.y + r.height) * scale + y0;
  }
  cairo_rectangle_list_destroy(list);
  if (!one || !std::all_of(std::begin(edges), std::end(edges), whole)) return std::nullopt;
  cairo_surface_flush(target);
  StraightTarget out;
  out.surface = target;
  out.data = cairo_image_surface_get_data(target);
  if (!out.data) return std::nullopt;
  out.stride = cairo_image_surface_get_stride(target);
  out.scale = scale;
  out.originX = std::round(x0), out.originY = std::round(y0);
  out.matrix = m;
  const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
  // Right and bottom are clamped from left and top upwards, so the box never inverts: edges 120
  // and 150 on an image 100 wide both become 100, an empty box.
  out.left = std::clamp(static_cast<int>(std::lround(edges[0])), 0, w);
  out.top = std::clamp(static_cast<int>(std::lround(edges[1])), 0, h);
  out.right = std::clamp(static_cast<int>(std::lround(edges[2])), out.left, w);
  out.bottom = std::clamp(static_cast<int>(std::lround(edges[3])), out.top, h);
  return out;
}

}  // namespace common::paint
