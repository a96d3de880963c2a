// The drawing layer's own pixel writing against Cairo drawing the same shapes on the same
// picture: rectangles identical to the last bit, round strokes and convex fills within a
// stated tolerance in their edge pixels. Each case runs at scale 1 and 2, over a picture that
// is not blank, so the blend's rounding shows.

#include "drawings/paint/pixel_layer.h"

#include "drawings/drawing_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using drawings::Offset;
using drawings::paint::PixelLayer;
using drawings::paint::RectArgs;

constexpr int kWidth = 120, kHeight = 80;

struct Colour {
  double r, g, b, a;
};

struct Picture {
  cairo_surface_t* surface;
  explicit Picture(int scale)
      : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth * scale, kHeight * scale)) {
    cairo_surface_set_device_scale(surface, scale, scale);
    // Stripes of several colours and alphas under the shapes.
    cairo_t* cr = cairo_create(surface);
    for (int i = 0; i < 12; ++i) {
      cairo_set_source_rgba(cr, (i % 3) / 2.0, (i % 5) / 4.0, (i % 7) / 6.0, 0.4 + (i % 4) * 0.2);
      cairo_rectangle(cr, i * 10, 0, 10, kHeight);
      cairo_fill(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
  }
  ~Picture() { cairo_surface_destroy(surface); }
  std::uint32_t at(int x, int y) const {
    const auto* row =
        cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    return reinterpret_cast<const std::uint32_t*>(row)[x];
  }
  int width() const { return cairo_image_surface_get_width(surface); }
  int height() const { return cairo_image_surface_get_height(surface); }
};

struct Difference {
  int worst = 0;  // the largest difference of a channel
  long pixels = 0;
};

Difference compare(const Picture& a, const Picture& b) {
  Difference d;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const auto p = a.at(x, y), q = b.at(x, y);
      int worst = 0;
      for (int shift : {0, 8, 16, 24})
        worst = std::max(worst, std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)));
      d.worst = std::max(d.worst, worst);
      d.pixels += worst > 0;
    }
  return d;
}

// The same state on both: the layer's clip, its coarse antialiasing and the colour.
cairo_t* prepared(const Picture& p, const Colour& c, double lineWidth) {
  cairo_t* cr = cairo_create(p.surface);
  cairo_rectangle(cr, 0, 0, kWidth, kHeight);
  cairo_clip(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_FAST);
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
  cairo_set_line_width(cr, lineWidth);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  return cr;
}

// Cairo's picture and ours of one shape.
Difference differ(int scale, const Colour& colour, double lineWidth,
                  const std::function<void(cairo_t*)>& cairoWay,
                  const std::function<bool(PixelLayer&, cairo_t*)>& ourWay) {
  Picture theirs(scale), ours(scale);
  cairo_t* cr = prepared(theirs, colour, lineWidth);
  cairoWay(cr);
  cairo_destroy(cr);
  cairo_surface_flush(theirs.surface);
  cr = prepared(ours, colour, lineWidth);
  auto layer = PixelLayer::onTarget(cr);
  EXPECT_TRUE(layer.has_value());
  if (layer) {
    EXPECT_TRUE(ourWay(*layer, cr));
  }
  cairo_destroy(cr);
  cairo_surface_flush(ours.surface);
  return compare(theirs, ours);
}

const Colour kOpaque{0.15, 0.65, 0.6, 1}, kTranslucent{0.26, 0.65, 0.96, 0.12},
    kHalf{1, 0.72, 0.3, 0.5};

TEST(PixelLayerRectangles, SameAsCairoToTheBit) {
  const struct {
    const char* name;
    std::vector<RectArgs> rects;
  } cases[] = {
      {"fractional edges", {{10.3, 5.7, 40.25, 20.6}}},
      {"within one pixel", {{20.2, 30.1, 0.5, 0.3}}},
      {"a thin level line", {{0, 40.375, 120, 1.25}}},
      {"bands sharing fractional edges",
       {{0, 10.3, 120, 7.45}, {0, 17.75, 120, 3.1}, {0, 20.85, 120, 12.4}}},
      {"dashes along a line",
       {{0.5, 60.1, 7, 0.8},
        {12.5, 60.1, 7, 0.8},
        {24.5, 60.1, 7, 0.8},
        {36.5, 60.1, 7, 0.8},
        {48.5, 60.1, 7, 0.8}}},
      {"dashes down a line", {{30.6, 0, 0.8, 7}, {30.6, 12, 0.8, 7}, {30.6, 24, 0.8, 7}}},
      {"cut at every border", {{-20.4, -5.2, 200.7, 100.9}}},
      {"partly over the right and bottom", {{100.3, 70.6, 40, 40}}},
      {"negative size", {{60.7, 50.2, -25.35, -12.8}}},
      {"zero size", {{30, 30, 0, 12}, {40, 40, 12, 0}}},
      {"off the surface", {{-50, 10, 20, 10}, {130, 10, 20, 10}, {10, 90, 20, 5}}},
      {"on whole pixels", {{10, 10, 30, 20}}},
      {"side by side", {{10.5, 10, 20.25, 5}, {30.75, 10, 20.1, 5}}},
  };
  for (const auto& c : cases) {
    for (int scale : {1, 2}) {
      for (const Colour& colour : {kOpaque, kTranslucent, kHalf}) {
        const auto d = differ(
            scale, colour, 1,
            [&](cairo_t* cr) {
              for (const auto& r : c.rects) cairo_rectangle(cr, r.x, r.y, r.width, r.height);
              cairo_fill(cr);
            },
            [&](PixelLayer& layer, cairo_t* cr) { return layer.fillRectangles(cr, c.rects); });
        EXPECT_EQ(d.pixels, 0) << c.name << " @" << scale << "x alpha " << colour.a << ", worst "
                               << d.worst;
      }
    }
  }
}

TEST(PixelLayerRectangles, OnAPlotMovedAndClippedInsideTheSurface) {
  // A whole-pixel offset and a clip inside the surface, as a panel's plot within its window.
  const RectArgs rects[] = {{-5.3, 10.4, 60.2, 7.7}, {80.6, -3, 30, 90}, {20.25, 50.5, 0.4, 30}};
  for (int scale : {1, 2}) {
    Picture theirs(scale), ours(scale);
    for (Picture* p : {&theirs, &ours}) {
      cairo_t* cr = cairo_create(p->surface);
      cairo_translate(cr, 7, 5);
      cairo_rectangle(cr, 0, 0, 100, 60);
      cairo_clip(cr);
      cairo_set_antialias(cr, CAIRO_ANTIALIAS_FAST);
      cairo_set_source_rgba(cr, kHalf.r, kHalf.g, kHalf.b, kHalf.a);
      if (p == &ours) {
        auto layer = PixelLayer::onTarget(cr);
        ASSERT_TRUE(layer.has_value());
        EXPECT_TRUE(layer->fillRectangles(cr, rects));
      } else {
        for (const auto& r : rects) cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        cairo_fill(cr);
      }
      cairo_destroy(cr);
      cairo_surface_flush(p->surface);
    }
    EXPECT_EQ(compare(theirs, ours).pixels, 0) << "@" << scale << "x";
  }
}

TEST(PixelLayerRectangles, LeavesOverlapsAndOtherStatesToCairo) {
  Picture p(1);
  cairo_t* cr = prepared(p, kHalf, 1);
  auto layer = PixelLayer::onTarget(cr);
  ASSERT_TRUE(layer.has_value());
  const RectArgs overlapping[] = {{10, 10, 20, 20}, {25, 25, 20, 20}};
  EXPECT_FALSE(layer->fillRectangles(cr, overlapping));
  const RectArgs one[] = {{10, 10, 20, 20}};
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  EXPECT_FALSE(layer->fillRectangles(cr, one));
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_translate(cr, 0.5, 0);
  EXPECT_FALSE(layer->fillRectangles(cr, one)) << "the matrix moved";
  cairo_destroy(cr);

  cr = cairo_create(p.surface);
  cairo_rectangle(cr, 0, 0, 50.5, 40);
  cairo_clip(cr);
  EXPECT_FALSE(PixelLayer::onTarget(cr).has_value()) << "a clip off the pixel grid";
  cairo_destroy(cr);
  cairo_surface_t* other = cairo_image_surface_create(CAIRO_FORMAT_A8, 10, 10);
  cr = cairo_create(other);
  EXPECT_FALSE(PixelLayer::onTarget(cr).has_value()) << "not ARGB32";
  cairo_destroy(cr);
  cairo_surface_destroy(other);
}

TEST(PixelLayerBlend, CairosColourAndRounding) {
  // Cairo keeps a colour in 16 bits a channel and takes the high byte.
  EXPECT_EQ(PixelLayer::sourcePixel(1, 1, 1, 1), 0xFFFFFFFFu);
  EXPECT_EQ(PixelLayer::sourcePixel(1, 0, 0, 0.5), 0x80800000u);
  EXPECT_EQ(PixelLayer::sourcePixel(0, 0, 0, 0), 0u);
  EXPECT_EQ(PixelLayer::blend(0xFF102030, 0xFFFFFFFF, 0), 0xFF102030u);
  EXPECT_EQ(PixelLayer::blend(0xFF102030, 0xFFFFFFFF, 255), 0xFFFFFFFFu);
  // Premultiplied sources never carry a channel past 255.
  EXPECT_EQ(PixelLayer::blend(0xFFFFFFFF, 0x80808080, 255), 0xFFFFFFFFu);
}

// Round strokes and convex fills are antialiased by our own coverage, which differs from Cairo's
// coarse 4 x 4 grid in the shading of edge pixels only: a stroke's by at most 96 of 255 (under
// two fifths of the contrast between the colour and what lies under it; on a steep thin line
// the coarse grid itself is that far from the exact coverage, which ours and Cairo's fine grid
// agree on), a fill's by at most 48 and in at most a quarter of its pixels. Nothing is drawn
// where Cairo draws nothing.
constexpr int kStrokeTolerance = 96, kFillTolerance = 48;

long touched(int scale, const Colour& colour, double lineWidth,
             const std::function<void(cairo_t*)>& cairoWay) {
  Picture before(scale), after(scale);
  cairo_t* cr = prepared(after, colour, lineWidth);
  cairoWay(cr);
  cairo_destroy(cr);
  cairo_surface_flush(after.surface);
  return compare(before, after).pixels;
}

TEST(PixelLayerStrokes, CloseToCairo) {
  std::vector<Offset> pen;
  for (int k = 0; k < 120; ++k) pen.push_back({k * 0.9 + 3, 40 + 25 * std::sin(k / 9.0)});
  std::vector<Offset> broken = {{10, 10},   {40, 30}, {NAN, 5}, {60, 20},
                                {NAN, NAN}, {80, 10}, {110, 70}};
  const struct {
    const char* name;
    std::vector<Offset> points;
    double width;
  } cases[] = {
      {"horizontal", {{10, 20.5}, {100, 20.5}}, 1.25},
      {"diagonal", {{5, 5}, {115, 75}}, 1.25},
      {"steep", {{50.3, -10}, {58.1, 95}}, 1.25},
      {"a pen", pen, 1.25},
      {"across and beyond the borders", {{-40, 90}, {160, -20}}, 1.25},
      {"broken by points that are not numbers", broken, 1.25},
      {"a sharp turn", {{10, 10}, {100, 40}, {12, 60}}, 2},
      {"a wide line", {{20, 60}, {100, 15}}, 4},
      {"one point", {{30, 30}}, 1.25},
      {"off the surface", {{-30, -30}, {-5, -60}}, 1.25},
  };
  for (const auto& c : cases) {
    for (int scale : {1, 2}) {
      for (const Colour& colour : {kOpaque, kHalf}) {
        const auto cairoWay = [&](cairo_t* cr) {
          bool open = false;
          for (const auto& p : c.points) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
              open = false;
              continue;
            }
            open ? cairo_line_to(cr, p.x, p.y) : cairo_move_to(cr, p.x, p.y);
            open = true;
          }
          cairo_stroke(cr);
        };
        const auto d = differ(scale, colour, c.width, cairoWay, [&](PixelLayer& l, cairo_t* cr) {
          return l.strokeRound(cr, c.points);
        });
        const long covered = touched(scale, colour, c.width, cairoWay);
        EXPECT_LE(d.worst, kStrokeTolerance) << c.name << " @" << scale << "x";
        if (covered == 0) {
          EXPECT_EQ(d.pixels, 0) << c.name << " @" << scale << "x";
        }
      }
    }
  }
}

TEST(PixelLayerConvexFills, CloseToCairo) {
  const struct {
    const char* name;
    std::vector<Offset> corners;
    bool taken;
  } cases[] = {
      {"a channel across the panel", {{0, 10.3}, {120, 60.8}, {120, 75.2}, {0, 24.7}}, true},
      {"a triangle", {{20.5, 10}, {90, 30.25}, {40, 70.5}}, true},
      {"cut at the borders", {{-20, -10}, {140, 20}, {100, 100}}, true},
      {"wholly off the surface", {{-20, -10}, {-5, -20}, {-8, -2}}, true},
      {"not convex", {{10, 10}, {60, 40}, {110, 10}, {60, 70}}, false},
  };
  for (const auto& c : cases) {
    for (int scale : {1, 2}) {
      for (const Colour& colour : {kTranslucent, kOpaque}) {
        const auto cairoWay = [&](cairo_t* cr) {
          for (const auto& p : c.corners) cairo_line_to(cr, p.x, p.y);
          cairo_close_path(cr);
          cairo_fill(cr);
        };
        if (!c.taken) {
          Picture p(scale);
          cairo_t* cr = prepared(p, colour, 1);
          EXPECT_FALSE(PixelLayer::onTarget(cr)->fillConvex(cr, c.corners)) << c.name;
          cairo_destroy(cr);
          continue;
        }
        const auto d = differ(scale, colour, 1, cairoWay, [&](PixelLayer& l, cairo_t* cr) {
          return l.fillConvex(cr, c.corners);
        });
        const long covered = touched(scale, colour, 1, cairoWay);
        EXPECT_LE(d.worst, kFillTolerance) << c.name << " @" << scale << "x";
        EXPECT_LE(d.pixels, std::max(2L, covered / 4)) << c.name << " @" << scale << "x";
      }
    }
  }
}

// A channel: the base line through `through` along `along`, the other `offset` below it, both
// drawn across the picture, and the polygon between them as the drawing layer gives it.
struct Channel {
  Offset through, along;
  double offset;
  std::vector<Offset> corners() const {
    const auto line = [&](double by) {
      const Offset a{through.x, through.y + by}, b{a.x + along.x, a.y + along.y};
      return drawings::extendedLineInView(a, b, kWidth, kHeight).value_or(drawings::Segment{a, b});
    };
    const auto base = line(0), other = line(offset);
    return {base.a, base.b, other.b, other.a};
  }
  Channel moved(double dx) const { return {{through.x + dx, through.y}, along, offset}; }
};

// Cairo's fill of the polygon, the layer's fill of it as a polygon, or the layer's fill between
// the lines, on a picture whose clip is `clip`.
enum class Way { Cairo, Polygon, BetweenLines };

// A fill's own coverage takes each of a row's four lines exactly across, Cairo's coarse grid to
// a quarter of a pixel: along a steep edge, where a pixel's share changes most across it, the
// two part further than along the shallow edges above.
constexpr int kSteepFillTolerance = 80;
void paintChannel(const Picture& p, const Channel& c, const Colour& colour, const RectArgs& clip,
                  Way way) {
  cairo_t* cr = prepared(p, colour, 1);
  cairo_rectangle(cr, clip.x, clip.y, clip.width, clip.height);
  cairo_clip(cr);
  const auto corners = c.corners();
  if (way == Way::Cairo) {
    for (const auto& q : corners) cairo_line_to(cr, q.x, q.y);
    cairo_close_path(cr);
    cairo_fill(cr);
  } else {
    auto layer = PixelLayer::onTarget(cr);
    EXPECT_TRUE(layer.has_value());
    if (layer) {
      EXPECT_TRUE(way == Way::Polygon
                      ? layer->fillConvex(cr, corners)
                      : layer->fillBetweenLines(cr, corners, c.through, c.along, c.offset));
    }
  }
  cairo_destroy(cr);
  cairo_surface_flush(p.surface);
}

// Between two lines, steep and shallow, rising and falling, crossing the picture's top and
// bottom or its sides or cutting its corners, at places off the pixel grid and under a clip:
// the pixels of the same polygon filled whole (to a level in a few edge pixels: the lines are
// taken to a fine grid, which may round a tie the other way), so as close to Cairo's; and
// moved sideways by whole pixels after a paint, the same as a first paint there (on a thread
// that has kept nothing).
TEST(PixelLayerFillsBetweenLines, AsThePolygonAndMovedAsAFirstPaint) {
  const RectArgs whole{0, 0, kWidth, kHeight}, inside{17, 9, 70, 55};
  const struct {
    const char* name;
    Channel channel;
    RectArgs clip;
  } cases[] = {
      {"steep, across the top and bottom", {{40.3, 20.6}, {10, 50}, 90.25}, whole},
      {"shallow, across the sides", {{10.7, 30.2}, {90, 25}, 20.5}, whole},
      {"falling, its corners cut", {{20.1, 60.4}, {60, -45}, -32.7}, whole},
      {"nearly upright", {{60.45, 10.1}, {0.5, 70}, 1500}, whole},
      {"under a clip", {{35.6, 5.3}, {40, 60}, 38.4}, inside},
  };
  const int moves[] = {1, -3, 7, 40};
  for (const auto& c : cases) {
    for (int scale : {1, 2}) {
      for (const Colour& colour : {kTranslucent, kOpaque}) {
        const std::string name = std::string(c.name) + " @" + std::to_string(scale) + "x";
        Picture cairos(scale), whole(scale), ours(scale), untouched(scale);
        paintChannel(cairos, c.channel, colour, c.clip, Way::Cairo);
        paintChannel(whole, c.channel, colour, c.clip, Way::Polygon);
        paintChannel(ours, c.channel, colour, c.clip, Way::BetweenLines);
        const long covered = compare(untouched, cairos).pixels;
        const auto fromWhole = compare(whole, ours);
        EXPECT_LE(fromWhole.worst, 1) << name;
        EXPECT_LE(fromWhole.pixels, std::max(4L, covered / 100)) << name;
        const auto fromCairo = compare(cairos, ours);
        EXPECT_LE(fromCairo.worst, kSteepFillTolerance) << name;
        EXPECT_LE(fromCairo.pixels, std::max(2L, covered / 4)) << name;
        for (const int dx : moves) {
          // A move in layer units that is whole pixels at this scale.
          const Channel there = c.channel.moved(double(dx) / scale);
          Picture moved(scale), fresh(scale);
          paintChannel(moved, there, colour, c.clip, Way::BetweenLines);
          std::thread([&] {
            paintChannel(fresh, there, colour, c.clip, Way::BetweenLines);
          }).join();
          EXPECT_EQ(compare(moved, fresh).pixels, 0) << name << " moved " << dx;
        }
      }
    }
  }
}

}  // namespace

// A layer's kept image blended over the picture as Cairo paints it, to the last bit: every
// alpha (bare and opaque runs among them), at both scales, on the surface's corner and on a
// plot moved and clipped inside it; a box not on whole pixels is Cairo's.
TEST(PixelLayerImages, OverAsCairoPaintsThemToTheBit) {
  const struct {
    double dx, dy;         // the plot's place in the surface
    double width, height;  // of the image's box
    bool clipped;          // to a part of the plot
  } cases[] = {{0, 0, kWidth, kHeight, false}, {7, 5, 100, 60, true}, {3, 0, 90, 70, false}};
  for (int scale : {1, 2}) {
    for (const auto& c : cases) {
      const int w = kWidth * scale, h = kHeight * scale;
      cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
      cairo_surface_flush(image);
      for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(image) +
                                                     y * cairo_image_surface_get_stride(image));
        for (int x = 0; x < w; ++x) {
          // Runs of 8 alike here and there, as the wide blend takes them.
          const int k = (x / 8) % 5 == 0 ? 0 : (x / 8) % 5 == 1 ? 255 : (x * 7 + y * 13) % 256;
          const std::uint32_t a = (x / 8) % 5 == 0 && y % 2 ? 0 : k;
          row[x] = a << 24 | (a * (x % 256) / 255) << 16 | (a * (y % 256) / 255) << 8 |
                   (a * ((x + y) % 256) / 255);
        }
      }
      cairo_surface_mark_dirty(image);
      cairo_surface_set_device_scale(image, scale, scale);
      Picture theirs(scale), ours(scale);
      for (Picture* p : {&theirs, &ours}) {
        cairo_t* cr = cairo_create(p->surface);
        cairo_translate(cr, c.dx, c.dy);
        cairo_rectangle(cr, 0, 0, c.clipped ? 80 : kWidth, c.clipped ? 50 : kHeight);
        cairo_clip(cr);
        auto layer = PixelLayer::onTarget(cr);
        ASSERT_TRUE(layer.has_value());
        if (p == &ours) {
          EXPECT_TRUE(layer->blendImage(cr, image, c.width, c.height));
        } else {
          cairo_set_source_surface(cr, image, 0, 0);
          cairo_rectangle(cr, 0, 0, c.width, c.height);
          cairo_fill(cr);
        }
        EXPECT_FALSE(layer->blendImage(cr, image, c.width + 0.3, c.height));
        cairo_destroy(cr);
        cairo_surface_flush(p->surface);
      }
      EXPECT_EQ(compare(theirs, ours).pixels, 0) << "@" << scale << "x at " << c.dx;
      cairo_surface_destroy(image);
    }
  }
}
