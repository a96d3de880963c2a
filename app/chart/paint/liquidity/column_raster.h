#pragma once
// Candles, solid lines and fills written as vertical spans of device pixels: below one device
// pixel per candle into a scratch image composited in one go; on an image surface straight into
// its pixels. The spans are the pixels an aliased fill or stroke would cover, at a fraction of
// the cost of Cairo's scan conversion.

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include <cairo.h>

#include "common/colors/chart_colors.h"

namespace chart::paint {

using common::Argb;

struct OverlayItem;
struct Rect;

class ColumnRaster {
 public:
  // A plot of `width` x `height` device pixels, `scale` device pixels a layer unit.
  ColumnRaster(int width, int height, double scale);
  ColumnRaster(const ColumnRaster&) = delete;
  ColumnRaster& operator=(const ColumnRaster&) = delete;
  ColumnRaster(ColumnRaster&&) = default;
  ColumnRaster& operator=(ColumnRaster&&) = default;

  // Writing straight into the pixels of `cr`'s target over the plot from the user origin,
  // `width` x `height` layer units, where that is what Cairo would draw there: an image surface
  // drawn over, `scale` device pixels a unit on the pixel grid, clipped at most to a rectangle.
  // Pixels whose centres lie in the plot and the clip are written, as an aliased clip keeps
  // them. Else none.
  static std::optional<ColumnRaster> onTarget(cairo_t* cr, double width, double height,
                                              double scale);

  // The pixels whose centres lie inside `rect` (layer units), as an aliased fill takes them.
  void rect(const Rect& rect, std::uint32_t premultipliedColour);
  // Each of `rects` so, in order.
  void rects(std::span<const Rect> rects, std::uint32_t premultipliedColour);
  // A column gets the rows the line crosses in it, widened by half the stroke width.
  void line(const OverlayItem& item);
  // Rows whose centres lie between the two edges, at each column's centre.
  void fill(const OverlayItem& item);
  // The pixels whose centres an aliased stroke with butt caps and bevel joins covers: within
  // half the width of a segment, or in the bevel of a join. Each pixel is written once.
  void stroke(const OverlayItem& item);
  // Composites what was drawn since the last flush onto `cr` (in layer units), then clears it;
  // on a target, tells Cairo which of its pixels changed.
  void flush(cairo_t* cr);

  static std::uint32_t premultiplied(Argb colour, double opacity = 1);

  // Writing into the target itself, where a flush only tells Cairo what changed.
  bool direct() const { return direct_; }

 private:
  struct Rows {
    int top, bottom;
  };
  struct Deferred {  // a span of one column
    int column, top, bottom;
    std::uint32_t colour;
  };
  ColumnRaster(cairo_surface_t* target, int width, int height, double scale, int x, int y,
               const int clip[4]);
  void span(int column, int top, int bottom, std::uint32_t colour);
  // A span, clipped and counted in the changed box, kept for writeBatch (or held in the run).
  void batch(int column, int top, int bottom, std::uint32_t colour);
  // The kept spans written, each pixel as writing them one by one leaves it.
  void writeBatch();
  // The kept spans, in column order, each pixel under one at most: how they are written leaves
  // no mark, so the rows they share go across.
  void writeOnce();
  // `spans`, in column order or not, written so and cleared.
  void writeSpans(std::vector<Deferred>& spans);
  // The deferred spans, column by column from the last: each pixel written once, by the last
  // span over it, as drawing them in order leaves it.
  void writeDeferred();
  // A convex piece of a stroke, its rows per column merged into `rows_`.
  void strokePiece(const double* xs, const double* ys, int count);
  void addRows(int column, int top, int bottom);

  int width_, height_;
  double scale_;
  cairo_surface_t* surface_ = nullptr;
  bool direct_ = false;
  unsigned char* data_ = nullptr;  // the first pixel of the image written
  int stride_ = 0;
  // The pixels that may be written, in plot pixels.
  int clipLeft_ = 0, clipTop_ = 0, clipRight_ = 0, clipBottom_ = 0;
  int originX_ = 0, originY_ = 0;  // the plot's origin in the target's pixels
  std::vector<double> lo_, hi_;
  std::vector<char> used_;
  static constexpr int kRowsPerColumn = 6;
  std::vector<Rows> rows_;  // kRowsPerColumn a column, `counts_` of them in use
  std::vector<unsigned char> counts_;
  std::vector<Rows> fillRows_;  // a fill's rows, from its first column
  // Tall opaque lines in a run, written at the next other step: at many candles a pixel column,
  // each line spans most of the plot's height, and all but the top one would be written over.
  std::vector<Deferred> deferred_;
  std::vector<Deferred> batch_;
  std::vector<Deferred> uncovered_;  // the run's pieces no later line covers
  std::vector<int> deferredStarts_;
  std::vector<Deferred> deferredByColumn_;
  std::vector<Rows> covered_;
  int strokeFrom_ = 0, strokeTo_ = -1;
  std::uint32_t strokeColour_ = 0;
  int left_ = std::numeric_limits<int>::max(), top_ = std::numeric_limits<int>::max();
  int right_ = -1, bottom_ = -1;
};

}  // namespace chart::paint
