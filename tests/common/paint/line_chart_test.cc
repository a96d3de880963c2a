// A dense line chart drawn across the swapped grid and laid onto an image by its own copy,
// against the same chart laid on by Cairo alone (onto a sub-surface of an image, which the copy
// leaves to Cairo): every pixel the same.

#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "common/paint/line_chart.h"

namespace {

using namespace common::paint;

constexpr int kW = 230, kH = 150;

struct Case {
  double scale;              // user space to pixels
  double left, top;          // the chart's origin in user units
  double width, height;      // the chart's size
  double reserve;            // under the plot, which then ends inside a pixel row
  std::vector<double> clip;  // x, y, w, h in user units, one rectangle after another
  bool translucent;          // one of the line's colours and its dots see-through
};

// The picture under the chart: every alpha from clear to opaque.
void fillUnder(cairo_surface_t* image) {
  cairo_surface_flush(image);
  auto* p = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(image));
  const int stride = cairo_image_surface_get_stride(image) / 4;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const auto a = static_cast<std::uint32_t>((x * 3 + y * 7) % 256);
      p[y * stride + x] = a << 24 | (a / 2) << 16 | (a / 3) << 8 | a;
    }
  cairo_surface_mark_dirty(image);
}

void paintOn(cairo_t* cr, const Case& c) {
  // A zigzag in a band through the middle with a spike to each edge now and then: dense, with
  // clear stretches above and below the band, and lit pixels in the plot's part row.
  std::vector<ChartPoint> points;
  for (int i = 0; i < 500; ++i)
    points.push_back({static_cast<double>(i), i % 40 == 5    ? 0.0
                                              : i % 40 == 25 ? 100.0
                                              : i % 2        ? 60.0
                                                             : 35.0});
  const Colour colours[] = {0xFF1E88E5, c.translucent ? 0x80E53935u : 0xFFE53935u, 0xFF43A047};
  LineChartSeries line;
  line.points = &points;
  line.width = 2;
  line.segmentColour = [&](std::size_t i) { return colours[i % 3]; };
  line.dot = [&](cairo_t* cr, std::size_t i, double x, double y) {
    if (i % 7) return;
    setSourceColour(cr, c.translucent ? 0x9000897B : 0xFF000000);
    cairo_rectangle(cr, x - 1.5, y - 1.5, 3, 3);
    cairo_fill(cr);
  };
  cairo_save(cr);
  cairo_scale(cr, c.scale, c.scale);
  for (std::size_t i = 0; i + 3 < c.clip.size(); i += 4)
    cairo_rectangle(cr, c.clip[i], c.clip[i + 1], c.clip[i + 2], c.clip[i + 3]);
  if (!c.clip.empty()) cairo_clip(cr);
  cairo_translate(cr, c.left, c.top);
  paintLineChart(cr, c.width, c.height, {0, 499, 0, 100, 1, 0, c.reserve}, {{50, 0xFF9E9E9E, 1}},
                 {line}, std::nullopt);
  cairo_restore(cr);
}

void paint(cairo_surface_t* target, const Case& c) {
  cairo_t* cr = cairo_create(target);
  paintOn(cr, c);
  cairo_destroy(cr);
}

// The pixels of two images that differ, the first few reported.
int differingPixels(cairo_surface_t* one, cairo_surface_t* other) {
  cairo_surface_flush(one);
  cairo_surface_flush(other);
  const auto* a = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(one));
  const auto* b = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(other));
  const int stride = cairo_image_surface_get_stride(one) / 4;
  int differing = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      if (a[y * stride + x] != b[y * stride + x] && differing++ < 3)
        ADD_FAILURE() << x << "," << y << std::hex << " " << a[y * stride + x] << " "
                      << b[y * stride + x];
  return differing;
}

TEST(LineChart, DenseLineLaidOnByItsOwnCopyAsByCairo) {
  const std::vector<Case> cases = {
      {1, 3, 0, 203, 132, 24.18, {3, 0, 203, 132}, false},
      {1, 3, 2, 203, 131.3, 23.6, {}, false},
      {1, 7, 9, 201, 120, 21.6, {0, 0, 130, 150, 150, 20, 80, 90}, true},
      {2, 1, 1, 110, 70.4, 12.7, {4, 3, 90, 60}, true},
      {1.5, 4, 2, 140, 90.1, 16.2, {}, false},
      {1, -20, -10, 240, 150.7, 27.1, {}, true},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    cairo_surface_t* own = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
    cairo_surface_t* byCairo = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
    fillUnder(own);
    fillUnder(byCairo);
    paint(own, cases[i]);
    cairo_surface_t* sub = cairo_surface_create_for_rectangle(byCairo, 0, 0, kW, kH);
    paint(sub, cases[i]);
    cairo_surface_destroy(sub);
    cairo_surface_flush(own);
    cairo_surface_flush(byCairo);
    const auto* a = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(own));
    const auto* b = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(byCairo));
    const int stride = cairo_image_surface_get_stride(own) / 4;
    int differing = 0, lit = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const std::uint32_t u = a[y * stride + x], v = b[y * stride + x];
        if (u != v && differing++ < 3)
          ADD_FAILURE() << x << "," << y << std::hex << " " << u << " " << v;
        // The chart drew here: the picture under it had red at half its alpha.
        if (((u >> 16) & 0xFF) != ((u >> 24) & 0xFF) / 2) ++lit;
      }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(lit, 1000);
    cairo_surface_destroy(own);
    cairo_surface_destroy(byCairo);
  }
}

// Drawn inside a group (as a translucent widget is), the pixels written straight go into the
// group, not under it onto the window's image: laid on at half strength, the chart is the same
// chart drawn apart and laid on at half strength.
TEST(LineChart, DrawnInAGroupLandsInTheGroup) {
  const std::vector<Case> cases = {
      {1, 3, 0, 203, 132, 24.18, {3, 0, 203, 132}, false},
      {2, 1, 1, 110, 70.4, 12.7, {4, 3, 90, 60}, true},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    cairo_surface_t* grouped = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
    cairo_surface_t* apart = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
    cairo_surface_t* expected = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
    fillUnder(grouped);
    fillUnder(expected);
    cairo_t* cr = cairo_create(grouped);
    if (cases[i].clip.size() == 4) {
      const double s = cases[i].scale;
      cairo_rectangle(cr, cases[i].clip[0] * s, cases[i].clip[1] * s, cases[i].clip[2] * s,
                      cases[i].clip[3] * s);
      cairo_clip(cr);
    }
    cairo_push_group(cr);
    paintOn(cr, cases[i]);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.5);
    cairo_destroy(cr);
    paint(apart, cases[i]);
    cr = cairo_create(expected);
    cairo_set_source_surface(cr, apart, 0, 0);
    cairo_paint_with_alpha(cr, 0.5);
    cairo_destroy(cr);
    EXPECT_EQ(differingPixels(grouped, expected), 0);
    cairo_surface_destroy(grouped);
    cairo_surface_destroy(apart);
    cairo_surface_destroy(expected);
  }
}

}  // namespace
