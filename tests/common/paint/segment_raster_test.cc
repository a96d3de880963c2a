// Wide segments written straight into an image against the same segments stroked by Cairo with
// its finest smoothing.

#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

#include "common/paint/segment_raster.h"

namespace {

using common::paint::SegmentRaster;

struct Image {
  Image(int w, int h) : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)) {}
  ~Image() { cairo_surface_destroy(surface); }
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;
  std::uint32_t* pixels() {
    cairo_surface_flush(surface);
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
  }
  int stride() const { return cairo_image_surface_get_stride(surface) / 4; }
  cairo_surface_t* surface;
};

struct Segment {
  double x0, y0, x1, y1, width;
  std::uint32_t colour;
};

// Per channel: the largest difference, and the sums of each picture.
struct Comparison {
  int largest = 0;
  long sumA = 0, sumB = 0;
};
Comparison compare(Image& a, Image& b, int w, int h) {
  Comparison out;
  const std::uint32_t* pa = a.pixels();
  const std::uint32_t* pb = b.pixels();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int shift : {0, 8, 16, 24}) {
        const int ca = static_cast<int>((pa[y * a.stride() + x] >> shift) & 0xFF);
        const int cb = static_cast<int>((pb[y * b.stride() + x] >> shift) & 0xFF);
        out.largest = std::max(out.largest, std::abs(ca - cb));
        out.sumA += ca;
        out.sumB += cb;
      }
  return out;
}

TEST(SegmentRaster, CoversWhatTheSmoothStrokeCovers) {
  constexpr int kW = 64, kH = 40;
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  // Along the rows, steep, diagonal, off the pixel grid, past every edge, translucent, a thin
  // and a wide one, and two of one colour meeting end to end.
  const std::vector<std::vector<Segment>> cases = {
      {{2, 10, 60, 14, 2, 0xFF1E88E5}},
      {{30, 1, 33, 38, 2, 0xFFE53935}},
      {{3.3, 2.7, 41.6, 35.2, 2, 0xFF43A047}},
      {{-20, -5, 90, 50, 3, 0xFF8E24AA}},
      {{5, 20, 58, 24.5, 2, 0x80FB8C00}},
      {{4, 30.25, 60, 29.75, 0.6, 0xFF000000}},
      {{10, 5, 50, 33, 7, 0xC000897B}},
      {{4, 4, 30, 20, 2, 0xFF3949AB}, {30, 20, 60, 6, 2, 0xFF3949AB}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    Image written(kW, kH), stroked(kW, kH);
    // Over a picture already there: exactly what the segment on its own gives, laid over it.
    if (cases[i].size() == 1) {
      const Segment& s = cases[i][0];
      Image under(kW, kH), over(kW, kH), alone(kW, kH);
      for (Image* image : {&under, &over})
        for (int y = 0; y < kH; ++y)
          for (int x = 0; x < kW; ++x) {
            // Premultiplied, every alpha from clear to opaque across the picture.
            const std::uint32_t a = static_cast<std::uint32_t>((x * 4 + y) % 256);
            image->pixels()[y * image->stride() + x] = a << 24 | (a / 2) << 16 | (a / 3) << 8 | a;
          }
      cairo_surface_mark_dirty(under.surface);
      SegmentRaster(over.pixels(), over.stride(), kW, kH)
          .segment(s.x0, s.y0, s.x1, s.y1, s.width, s.colour);
      SegmentRaster(alone.pixels(), alone.stride(), kW, kH)
          .segment(s.x0, s.y0, s.x1, s.y1, s.width, s.colour);
      cairo_surface_mark_dirty(alone.surface);
      cairo_t* laid = cairo_create(under.surface);
      cairo_set_source_surface(laid, alone.surface, 0, 0);
      cairo_paint(laid);
      cairo_destroy(laid);
      EXPECT_EQ(compare(over, under, kW, kH).largest, 0);
    }
    SegmentRaster raster(written.pixels(), written.stride(), kW, kH);
    cairo_t* cr = cairo_create(stroked.surface);
    for (const auto& s : cases[i]) {
      raster.segment(s.x0, s.y0, s.x1, s.y1, s.width, s.colour);
      cairo_set_source_rgba(cr, ((s.colour >> 16) & 0xFF) / 255.0, ((s.colour >> 8) & 0xFF) / 255.0,
                            (s.colour & 0xFF) / 255.0, (s.colour >> 24) / 255.0);
      cairo_set_line_width(cr, s.width);
      cairo_move_to(cr, s.x0, s.y0);
      cairo_line_to(cr, s.x1, s.y1);
      cairo_stroke(cr);
    }
    cairo_destroy(cr);
    cairo_surface_mark_dirty(written.surface);
    const auto c = compare(written, stroked, kW, kH);
    // Four heights sampled in a pixel against Cairo's finer grid: an edge pixel may differ by
    // part of a sample; what the segment covers in all agrees closely.
    EXPECT_LE(c.largest, 64);
    EXPECT_GT(c.sumB, 0);
    EXPECT_NEAR(static_cast<double>(c.sumA), static_cast<double>(c.sumB), 0.02 * c.sumB);
  }
  // Nothing for a segment of no length, a coordinate that is not finite or a clear colour.
  Image image(kW, kH);
  SegmentRaster raster(image.pixels(), image.stride(), kW, kH);
  raster.segment(10, 10, 10, 10, 2, 0xFF000000);
  raster.segment(kNaN, 10, 20, 10, 2, 0xFF000000);
  raster.segment(5, 10, 20, std::numeric_limits<double>::infinity(), 2, 0xFF000000);
  raster.segment(5, 10, 20, 12, 2, 0x00FFFFFF);
  const std::uint32_t* p = image.pixels();
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) ASSERT_EQ(p[y * image.stride() + x], 0u) << x << "," << y;
}

// An opaque colour's pixels covered whole are the colour itself, taken without a blend; every
// other pixel keeps its share. The same segment a shade short of opaque goes through the blend
// everywhere, so each pixel's alpha must be the opaque one's scaled by that shade.
TEST(SegmentRaster, OpaqueColourCoversAsTheBlendWould) {
  constexpr int kW = 96, kH = 40;
  const std::vector<Segment> cases = {
      {2, 10, 90, 14, 2, 0},         {3.3, 2.7, 80.6, 35.2, 2, 0}, {-20, -5, 110, 50, 3, 0},
      {4, 30.25, 90, 29.75, 0.6, 0}, {10, 5, 70, 33, 7, 0},        {1, 20, 95, 20, 6, 0},
      {40.5, 1, 41.5, 39, 9, 0},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const Segment& s = cases[i];
    Image opaque(kW, kH), shade(kW, kH);
    SegmentRaster(opaque.pixels(), opaque.stride(), kW, kH)
        .segment(s.x0, s.y0, s.x1, s.y1, s.width, 0xFFFFFFFF);
    SegmentRaster(shade.pixels(), shade.stride(), kW, kH)
        .segment(s.x0, s.y0, s.x1, s.y1, s.width, 0xFEFFFFFF);
    int whole = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const std::uint32_t a = opaque.pixels()[y * opaque.stride() + x] >> 24;
        const std::uint32_t b = shade.pixels()[y * shade.stride() + x] >> 24;
        ASSERT_EQ((a * 254 + 127) / 255, b) << x << "," << y;
        whole += a == 255;
      }
    if (s.width >= 2) {
      EXPECT_GT(whole, 0);
    }
  }
}

}  // namespace
