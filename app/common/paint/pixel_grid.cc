#include "common/paint/pixel_grid.h"

#include <algorithm>
#include <cmath>

namespace common::paint {

void PixelGrid::toPixel(double& x, double& y) const {
  const double px = (swapped ? y : x) * scale + x0;
  const double py = (swapped ? x : y) * scale + y0;
  x = px;
  y = py;
}

void PixelGrid::toUser(double& x, double& y) const {
  const double a = (x - x0) / scale, b = (y - y0) / scale;
  x = swapped ? b : a;
  y = swapped ? a : b;
}

std::optional<PixelGrid> pixelGridOf(cairo_t* cr) {
  cairo_surface_t* target = cairo_get_group_target(cr);
  double sx = 1, sy = 1, ox = 0, oy = 0;
  cairo_surface_get_device_scale(target, &sx, &sy);
  cairo_surface_get_device_offset(target, &ox, &oy);
  double xx = 1, yx = 0, xy = 0, yy = 1, x0 = 0, y0 = 0;
  cairo_user_to_device_distance(cr, &xx, &yx);
  cairo_user_to_device_distance(cr, &xy, &yy);
  cairo_user_to_device(cr, &x0, &y0);
  xx *= sx;
  xy *= sx;
  yx *= sy;
  yy *= sy;
  PixelGrid grid{1, false, x0 * sx + ox, y0 * sy + oy};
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
  out.stride = cairo_image_surface_get_stride(target) / 4;
  return out;
}

}  // namespace common::paint
