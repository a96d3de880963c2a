#pragma once
// Painting below one device pixel per candle: candles, solid lines and fills written straight
// into a scratch image as vertical spans of device pixels, then composited in one go. The spans
// are the pixels an aliased fill or stroke would cover, at a fraction of the cost.

#include <cstdint>
#include <limits>
#include <vector>

#include <cairo.h>

#include "chart/paint/chart_style.h"

namespace chart::paint {

struct OverlayItem;
struct Rect;

class ColumnRaster {
 public:
  // A plot of `width` x `height` device pixels, `scale` device pixels a layer unit.
  ColumnRaster(int width, int height, double scale);
  ColumnRaster(const ColumnRaster&) = delete;
  ColumnRaster& operator=(const ColumnRaster&) = delete;

  // The pixels whose centres lie inside `rect` (layer units), as an aliased fill takes them.
  void rect(const Rect& rect, std::uint32_t premultipliedColour);
  // A column gets the rows the line crosses in it, widened by half the stroke width.
  void line(const OverlayItem& item);
  // Rows whose centres lie between the two edges, at each column's centre.
  void fill(const OverlayItem& item);
  // Composites what was drawn since the last flush onto `cr` (in layer units), then clears it.
  void flush(cairo_t* cr);

  static std::uint32_t premultiplied(Argb colour, double opacity = 1);

 private:
  void span(int column, int top, int bottom, std::uint32_t colour);

  int width_, height_;
  double scale_;
  cairo_surface_t* surface_ = nullptr;
  unsigned char* data_ = nullptr;
  int stride_ = 0;
  std::vector<double> lo_, hi_;
  std::vector<char> used_;
  int left_ = std::numeric_limits<int>::max(), top_ = std::numeric_limits<int>::max();
  int right_ = -1, bottom_ = -1;
};

}  // namespace chart::paint
