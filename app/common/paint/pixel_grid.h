#pragma once
// Where a Cairo context's user space falls on the pixels of its target: Cairo's device space
// times the surface's own scale (HiDPI) plus its offset. Painters that copy kept pictures use
// it to land them on whole pixels at the target's real resolution.

#include <cairo.h>

#include <cstdint>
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

// The pixels a copy may write to: the whole image, or the one whole-pixel rectangle it is
// clipped to. None when the target is no ARGB image or the clip is any other shape, and the
// caller paints through Cairo.
struct PixelTarget {
  std::uint32_t* pixels = nullptr;
  int stride = 0;
  int left = 0, top = 0, right = 0, bottom = 0;
};

std::optional<PixelTarget> pixelTargetOf(cairo_t* cr, const PixelGrid& grid);

// A layer's straight view of what cr draws on: its group's ARGB image, user space scaled evenly
// onto it with its origin on a whole pixel, and the one clip rectangle on whole pixels (a clip
// off the pixel grid is a mask in Cairo, not a bound). None otherwise, and the layer paints
// through Cairo.
struct StraightTarget {
  cairo_surface_t* surface = nullptr;  // flushed
  unsigned char* data = nullptr;
  int stride = 0;  // in bytes
  double scale = 1, originX = 0, originY = 0;
  int left = 0, top = 0, right = 0, bottom = 0;
  cairo_matrix_t matrix{};
};

std::optional<StraightTarget> straightTargetOf(cairo_t* cr);

// Each channel of a premultiplied ARGB pixel times a / 255, rounded as pixman rounds.
inline std::uint32_t scaledPixel(std::uint32_t p, std::uint32_t a) {
  const auto scale = [a](std::uint32_t pair) {
    const std::uint32_t t = pair * a + 0x00800080;
    return (((t >> 8) & 0x00FF00FF) + t) >> 8 & 0x00FF00FF;
  };
  return scale(p & 0x00FF00FF) | scale((p >> 8) & 0x00FF00FF) << 8;
}

// s OVER d for premultiplied ARGB pixels, two channels at a time, rounded as pixman rounds.
inline std::uint32_t overPixel(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t rest = 255 - (s >> 24);
  if (rest == 0) return s;
  const auto scale = [rest](std::uint32_t pair) {
    const std::uint32_t t = pair * rest + 0x00800080;
    return (((t >> 8) & 0x00FF00FF) + t) >> 8 & 0x00FF00FF;
  };
  // A premultiplied channel is at most its alpha, so the sums stay within a byte.
  return s + (scale(d & 0x00FF00FF) | scale((d >> 8) & 0x00FF00FF) << 8);
}

}  // namespace common::paint
