#pragma once
// Where a Cairo context's user space falls on the pixels of its target: Cairo's device space
// times the surface's own scale (HiDPI) plus its offset. Painters that copy kept pictures use
// it to land them on whole pixels at the target's real resolution.

#include <cairo.h>

#include <optional>

namespace common::paint {

struct PixelGrid {
  double scale = 1;       // pixels per user unit
  bool swapped = false;   // user x runs down the pixel rows, user y along them
  double x0 = 0, y0 = 0;  // the pixel position of the user origin

  void toPixel(double& x, double& y) const;
  void toUser(double& x, double& y) const;
};

// None when the user space is rotated, skewed or scaled unevenly.
std::optional<PixelGrid> pixelGridOf(cairo_t* cr);

bool isWholePixel(double v);

}  // namespace common::paint
