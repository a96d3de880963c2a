#pragma once
// The smart-money layer's shapes written straight into an image target's pixels, where Cairo's
// path filling costs several times the pixels the shapes touch: zone boxes (aliased, each colour
// the union of its boxes) blended row by row in one pass over the rows they share; level lines
// as the thin boxes Cairo makes of their rectangles (corners to 1/256 of a pixel, the coverage
// of their union, the same rounding in the blend), dashed ones through their pattern's pixels;
// label boxes and their outlines with rounded corners, each pixel's coverage exact along each of
// the 15 sub-rows Cairo's scan conversion samples a pixel row at; and glyph masks.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <cairo.h>

#include "common/colors/chart_colors.h"

namespace smc::paint {

// Cairo's premultiplied pixel for the solid source setColour() gives.
std::uint32_t sourcePixel(common::Argb colour, double opacity = 1);

class LayerPixels {
 public:
  // The pixels of `cr`'s target where writing them draws what Cairo would: an ARGB32 image
  // drawn over with the default antialiasing and winding rule, user space scaled evenly with its
  // origin on a whole pixel, and a clip of one rectangle on whole pixels. Else none, and the
  // caller paints through Cairo.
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

  // A rectangle as given to cairo_rectangle, in user units.
  struct Rectangle {
    double x = 0, y = 0, width = 0, height = 0;
  };
  // One antialiased fill of the rectangles' path in a solid colour (premultiplied).
  void fillRectangles(std::span<const Rectangle> rectangles, std::uint32_t colour);
  // One rectangle filled from a pattern one pixel high repeated along the rows: `period` pixels,
  // the first `on` of them `colour`, the rest bare; pixel x of the target takes the pattern's
  // pixel x + `shift`.
  void fillDashed(const Rectangle& rectangle, std::uint32_t colour, int period, int on, int shift);

  // A box with rounded corners, as roundedRectPath makes it, in user units.
  struct Rounded {
    double left = 0, top = 0, right = 0, bottom = 0, radius = 0;
  };
  // One antialiased fill of the boxes' paths, so the union of the boxes, in a solid colour.
  void fillRounded(std::span<const Rounded> boxes, std::uint32_t colour);
  // One stroke `width` wide of the boxes' paths.
  void strokeRounded(std::span<const Rounded> boxes, double width, std::uint32_t colour);

  // Coverage, `width` x `height` bytes a row `stride` apart, its top-left on pixel (x, y) of the
  // target, in a solid colour as Cairo composites glyphs.
  void blendMask(int x, int y, int width, int height, const std::uint8_t* values, int stride,
                 std::uint32_t colour);

  // Tells Cairo its pixels changed.
  void done() const;

 private:
  LayerPixels() = default;
  struct Fixed {  // a box in 1/256 of a pixel, [x0, x1) x [y0, y1)
    long x0, y0, x1, y1;
  };
  // The boxes Cairo makes of the rectangles, cut to the clip.
  void boxesOf(std::span<const Rectangle> rectangles, std::vector<Fixed>& boxes) const;
  // Row by row, runs of pixels the union of `boxes` covers alike: `run(row, from, to, area)`,
  // the area in 1/65536 of a pixel.
  template <class Run>
  void unionRuns(std::vector<Fixed>& boxes, Run&& run) const;
  // A rounded box, or one less another inside it, in pixels.
  struct Ring;
  // One fill of the rings' union.
  void fillRings(std::vector<Ring>& rings, std::uint32_t colour);

  cairo_surface_t* surface_ = nullptr;
  unsigned char* data_ = nullptr;
  int stride_ = 0;
  double scale_ = 1, originX_ = 0, originY_ = 0;
  // The pixels that may be written, [left, right) x [top, bottom).
  int left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
};

}  // namespace smc::paint
