#pragma once
// Wide straight segments with butt ends written straight into an ARGB image, for plots dense
// enough that the stroker's polygon and scan conversion cost more than the few pixels each
// segment lights. Coverage is exact along a pixel row and sampled at four heights within it, the
// same smoothing the stroker gives a line drawn without smooth edges. Best for segments that run
// mostly along the rows (a plot drawn across a swapped grid).

#include <cstdint>
#include <vector>

namespace common::paint {

class SegmentRaster {
 public:
  // `stride` in pixels; the image is premultiplied ARGB, its pixels outside width x height are
  // never written.
  SegmentRaster(std::uint32_t* pixels, int stride, int width, int height);

  // The segment from (x0, y0) to (x1, y1) in pixels, `width` across, in `colour` (0xAARRGGBB,
  // not premultiplied) over what is there. A segment of no length, or with a coordinate that is
  // not finite, lights nothing.
  void segment(double x0, double y0, double x1, double y1, double width, std::uint32_t colour);

 private:
  std::uint32_t* pixels_;
  int stride_, width_, height_;
  // One row's coverage: the ends' fractions, and the whole pixels as steps summed along the row.
  std::vector<int> part_, step_;
  std::vector<std::uint32_t> cover_;  // a row's coverage of each pixel, 0 to 255
};

// A picture kept with x and y swapped (its row r is the target's column originX + r, its column c
// the target's row originY + c) laid OVER the target's pixels [x1, x2) x [y1, y2), both
// premultiplied ARGB with strides in pixels. The same pixels as pixman's OVER.
void blendSwapped(const std::uint32_t* from, int fromStride, int originX, int originY,
                  std::uint32_t* to, int toStride, int x1, int y1, int x2, int y2);

}  // namespace common::paint
