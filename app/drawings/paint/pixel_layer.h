#pragma once
// The drawing layer's heavy shapes written straight into an image surface's pixels: the
// panel-wide bands and level lines, long pen strokes and channels cost Cairo's scan conversion
// several times the pixels they touch. Rectangles come out exactly as Cairo fills them with the
// coarse antialiasing (the same coverage and the same rounding in the blend); round strokes and
// convex fills get coverage of their own that differs from Cairo's only in the shading of edge
// pixels.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include <cairo.h>

#include "drawings/drawing_geometry.h"

namespace drawings::paint {

// A rectangle as given to cairo_rectangle.
struct RectArgs {
  double x = 0, y = 0, width = 0, height = 0;
};

class PixelLayer {
 public:
  // The pixels of `cr`'s target where writing them draws what Cairo would: an ARGB32 image
  // surface, a scale-only matrix with a whole-pixel offset, and a clip of one rectangle on
  // whole pixels. Else none.
  static std::optional<PixelLayer> onTarget(cairo_t* cr);

  // Each call draws in `cr`'s current solid source and operator OVER, or returns false and
  // draws nothing (another source or operator, a matrix moved since, overlapping rectangles).

  // One fill of the rectangles, as cairo_fill of their path.
  bool fillRectangles(cairo_t* cr, std::span<const RectArgs> rects);
  // A polyline of the current line width with round caps and joins; a point that is not
  // finite ends a piece, as a new sub-path would. Stroked again where it was, it blends the
  // pixels it blended the time before, at the same coverage and in the same order.
  bool strokeRound(cairo_t* cr, std::span<const Offset> points);
  // A convex polygon, its corners in order.
  bool fillConvex(cairo_t* cr, std::span<const Offset> corners);
  // The polygon between two parallel lines whose first two corners lie on the line through
  // `through` along `direction` and whose last two lie on that line moved down by `offset` (a
  // channel's fill). Where both lines cross a row, the row's coverage is kept by the lines'
  // place from `through`'s pixel: the view moved sideways by whole pixels blends it moved.
  bool fillBetweenLines(cairo_t* cr, std::span<const Offset> corners, Offset through,
                        Offset direction, double offset);
  // Coverage, `width` x `height` bytes a row `stride` apart, its top-left on pixel (x, y): as
  // Cairo composites glyphs (pixman's rounding for every colour), or as it fills a path.
  bool blendCoverage(cairo_t* cr, int x, int y, int width, int height, const std::uint8_t* values,
                     int stride, bool glyphs = true);
  // An ARGB32 image of the layer's pixels, its top-left on the user space's origin, blended over
  // (as Cairo paints such a source: pixman's rounding) where it covers `width` x `height` units
  // of the user space on whole pixels; else false.
  bool blendImage(cairo_t* cr, cairo_surface_t* image, double width, double height);
  // A shape Cairo fills (or strokes, in `cr`'s line state): `path` makes it in a context of its
  // own with its origin at (0, 0), inside `bounds` there. Painted again at the same place on the
  // pixel grid, its look (`look`: whatever its outline depends on but its place) the same, it is
  // blended from the coverage Cairo gave it the time before; the first time, and for anything
  // this cannot take, false: the caller's Cairo paints it.
  bool paintKept(cairo_t* cr, std::span<const double> look, Offset origin, const RectArgs& bounds,
                 bool stroke, const std::function<void(cairo_t*)>& path);

  // A point of the user space on the pixels, and the pixels to a unit.
  Offset toPixels(Offset p) const { return {toX(p.x), toY(p.y)}; }
  double scale() const { return scale_; }

  // Cairo's premultiplied pixel for a solid source, and the layer's blend of it at a coverage.
  static std::uint32_t sourcePixel(double red, double green, double blue, double alpha);
  static std::uint32_t blend(std::uint32_t destination, std::uint32_t pixel, unsigned coverage);

 private:
  PixelLayer() = default;
  // `cr` blends over the layer's pixels as they were taken: the same target and transformation.
  bool paintsOver(cairo_t* cr) const;
  bool ready(cairo_t* cr, std::uint32_t& pixel) const;
  double toX(double x) const { return x * scale_ + originX_; }
  double toY(double y) const { return y * scale_ + originY_; }
  void blendRun(int row, int from, int to, std::uint32_t pixel, unsigned coverage);
  void markDirty(int left, int top, int right, int bottom);
  struct Lines;
  bool fillPolygon(cairo_t* cr, std::span<const Offset> corners, const Lines* lines);

  cairo_surface_t* surface_ = nullptr;
  unsigned char* data_ = nullptr;
  int stride_ = 0;
  double scale_ = 1, originX_ = 0, originY_ = 0;
  cairo_matrix_t matrix_{};
  // The pixels that may be written, [left, right) x [top, bottom).
  int left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
};

// The rectangles as one fill, or the polyline stroked round: by the layer where it takes them,
// else by Cairo with the same path.
void fillRectangles(cairo_t* cr, PixelLayer* pixels, std::span<const RectArgs> rects);
void strokeRound(cairo_t* cr, PixelLayer* pixels, std::span<const Offset> points);
// A small shape Cairo fills or strokes, made by `path(cr, origin)`: by the layer from the
// coverage it kept where the shape is painted again at the same place, else by Cairo.
enum class Paint { Fill, Stroke };
void paintShape(cairo_t* cr, PixelLayer* pixels, Paint paint, std::span<const double> look,
                Offset origin, const RectArgs& bounds,
                const std::function<void(cairo_t*, Offset)>& path);
// Consecutive finite points as one path; a point that is not finite starts a new sub-path.
void polylinePath(cairo_t* cr, std::span<const Offset> points);

}  // namespace drawings::paint
