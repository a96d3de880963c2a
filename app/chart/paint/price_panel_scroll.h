#pragma once
// A pan step moves the candles sideways and, while the zoom and the price range stay, nothing
// else: the band painted last is the new one shifted, but for the columns coming into view, the
// axes and the labels, which keep their places on the plot. Those are painted again over the
// shifted pixels, so such a step costs one copy of the band and a few strips instead of a whole
// repaint, pixel for pixel the same picture.

#include <cstdint>
#include <optional>
#include <vector>

#include <cairo.h>

#include "chart/paint/candle_layer.h"
#include "chart/paint/price_tags.h"

namespace chart::paint {

struct PricePanelFrame;
class TextPainter;

// What a painted frame needs beside itself to be scrolled later, read while its time scale is
// still the one it was built on.
struct BandShot {
  double originX = 0;  // plot x of candle 0
  double candleStep = 0;
  std::vector<Rect> labelBoxes;  // the overlay and TD labels
};
BandShot bandShot(const PricePanelFrame& frame);

struct PixelBox {
  int left = 0, top = 0, right = 0, bottom = 0;  // device pixels, right and bottom excluded
  friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

struct BandScroll {
  int dx = 0;                     // device pixels the plot moves, right positive
  int columns = 0, rows = 0;      // the plot's whole pixels, which are shifted
  int edge = 0;                   // pixels each box is painted wider than kept (a candle step)
  std::vector<PixelBox> repaint;  // painted again after the shift
  // The price axis beside the plot, columns [axisFrom, the band's width) of rows [0, axisRows):
  // the same in both frames, so its pixels go where the band now starts instead of its labels
  // being laid out and painted again. No rows: none kept so.
  int axisFrom = 0, axisRows = 0;
};

// The shift and the boxes to paint again when `after` is `before` moved sideways by whole device
// pixels; none when anything else differs where the shifted pixels would be kept (new data,
// another zoom, range, size or style, a dashed line, structure overlays or drawings), and the
// band is painted afresh. Both frames were painted with the same style and nothing behind.
std::optional<BandScroll> planBandScroll(const PricePanelFrame& before, const BandShot& shotBefore,
                                         const PricePanelFrame& after, const BandShot& shotAfter);

// `band` (an image surface at the frame's device scale) holds `before` from device pixel
// `origin` on, with room beside it: the band now starts where the kept pixels show `after`,
// mostly without moving them (the columns are moved only when the band would leave the image),
// and the boxes are painted again from `after`. Returns where the band now starts.
int scrollBand(cairo_surface_t* band, int origin, const BandScroll& scroll,
               const PricePanelFrame& after, const ChartStyle& style, TextPainter& text);

// `band` holds `before` from device pixel `origin` on, painted whole or shifted; `after` is
// painted at the same place with only the pixels `before` may have painted other than the
// background cleared first (the rest hold it already), so a zoom step writes a fraction of the
// band's memory twice instead of all of it. False, and nothing painted, where `before` holds
// anything whose pixels are not known so (structure overlays, drawings, a layer of another
// subsystem) or the two differ in size or scale: the band is painted whole.
bool repaintOverBand(cairo_surface_t* band, int origin, const PricePanelFrame& before,
                     const PricePanelFrame& after, const ChartStyle& style, TextPainter& text);

// The device pixels of a `width` x `height` panel that painting `tags` at `scale` may touch:
// the crosshair's column, the price lines' rows, the tags' boxes, each with a rim for
// antialiasing.
std::vector<PixelBox> priceTagsCover(const PriceTagsView& tags, double scale, int width,
                                     int height);

// Pixels of an image kept aside while a passing layer (the tags) is painted over them, and put
// back before the image is read or painted again: the band goes to the window with its tags in
// one copy, and stays the band.
class KeptPixels {
 public:
  // The boxes (the panel's pixels, clamped to the image) of `image`, whose panel starts
  // `originX` device pixels in.
  void keep(cairo_surface_t* image, int originX, const std::vector<PixelBox>& boxes);
  // What was kept goes back, once; nothing when nothing was kept.
  void restore(cairo_surface_t* image);
  void clear() { boxes_.clear(), pixels_.clear(); }
  bool empty() const { return boxes_.empty(); }

 private:
  std::vector<PixelBox> boxes_;  // the image's pixels
  std::vector<std::uint32_t> pixels_;
};

}  // namespace chart::paint
