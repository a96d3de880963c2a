#pragma once
// The smart-money layer's shapes written straight into an image target's pixels, where Cairo's
// path filling costs several times the pixels the shapes touch: zone boxes (aliased, each colour
// the union of its boxes) blended row by row in one pass over the rows they share.

#include <cstdint>
#include <optional>
#include <span>

#include <cairo.h>

#include "common/colors/chart_colors.h"

namespace smc::paint {

// Cairo's premultiplied pixel for the solid source setColour() gives.
std::uint32_t sourcePixel(common::Argb colour, double opacity = 1);

class LayerPixels {
 public:
  // The pixels of `cr`'s target where writing them draws what Cairo would: an ARGB32 image
  // drawn over, user space scaled evenly with its origin on a whole pixel, and a clip of one
  // rectangle on whole pixels. Else none, and the caller paints through Cairo.
  static std::optional<LayerPixels> onTarget(cairo_t* cr);

  double scale() const { return scale_; }
  double toX(double x) const { return x * scale_ + originX_; }
  double toY(double y) const { return y * scale_ + originY_; }

  // Pixels [left, right) x [top, bottom) of the target, filled in its group's colour.
  struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
    int group = 0;
  };
  // Each group, in order, blended once over the union of its boxes, as one aliased fill of the
  // group's path per colour (`colours`: premultiplied, by group).
  void fillGroups(std::span<const Box> boxes, std::span<const std::uint32_t> colours);

  // Tells Cairo its pixels changed.
  void done() const;

 private:
  LayerPixels() = default;

  cairo_surface_t* surface_ = nullptr;
  unsigned char* data_ = nullptr;
  int stride_ = 0;
  double scale_ = 1, originX_ = 0, originY_ = 0;
  // The pixels that may be written, [left, right) x [top, bottom).
  int left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
};

}  // namespace smc::paint
