#include "common/paint/pixel_grid.h"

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
  cairo_surface_t* target = cairo_get_target(cr);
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

}  // namespace common::paint
