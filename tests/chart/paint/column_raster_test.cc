// Spans written straight into an image surface against what Cairo paints there: aliased strokes
// with bevel joins (widths, scales, sharp turns, short and steep segments, a translucent colour
// blended once), boxes, bands between two edges, and when the raster must leave the drawing to
// Cairo.

#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "chart/paint/candle_layer.h"
#include "chart/paint/golden_image.h"
#include "chart/paint/liquidity/column_raster.h"
#include "chart/paint/overlay_lines.h"
#include "common/paint/pixel_mix.h"

namespace {

using chart::paint::Argb;
using chart::paint::ColumnRaster;
using chart::paint::OverlayItem;
using chart::paint::Point;
using chart::paint::Rect;
using chart::paint::testing::Image;

constexpr int kWidth = 160, kHeight = 100;  // layer units
// The plot is smaller than the image, so drawing that spills over its edge shows up as extra
// pixels. The fractional size puts that edge inside a pixel: 150.4 at 1x and 300.8 at 2x.
constexpr double kPlotWidth = 150.4, kPlotHeight = 90.6;

// The pixel size grows with the scale while the device scale keeps drawing in layer units, so the
// same coordinates serve 1x and 2x.
Image blank(int scale) {
  auto* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth * scale, kHeight * scale);
  cairo_surface_set_device_scale(surface, scale, scale);
  return Image(surface);
}

// Cairo's own aliased stroke, clipped to the plot as the overlay painter does it.
Image cairoStroke(const OverlayItem& item, int scale) {
  auto image = blank(scale);
  cairo_t* cr = cairo_create(image.surface);
  cairo_rectangle(cr, 0, 0, kPlotWidth, kPlotHeight);
  cairo_clip(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL);
  chart::paint::setColour(cr, item.colour, item.opacity);
  cairo_set_line_width(cr, item.width);
  // The loop repeats the first point, which only adds a zero-length segment that paints nothing
  // with the default butt cap. The item must have at least one point.
  cairo_move_to(cr, item.points[0].x, item.points[0].y);
  for (const auto& p : item.points) cairo_line_to(cr, p.x, p.y);
  cairo_stroke(cr);
  cairo_destroy(cr);
  cairo_surface_flush(image.surface);
  return image;
}

// An opaque backdrop with two boxes on it, painted by Cairo.
void paintBackdrop(cairo_t* cr) {
  // Saving and restoring hands the context back with its own source colour, so what the caller
  // draws next is not affected by the backdrop.
  cairo_save(cr);
  cairo_set_source_rgb(cr, 0.06, 0.09, 0.12);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.9, 0.3, 0.2);
  cairo_rectangle(cr, 40, 20, 30, 50);
  cairo_rectangle(cr, 100, 35, 4, 40);
  cairo_fill(cr);
  cairo_restore(cr);
}

// What `draw` writes through the raster over the plot of a blank image, or of the backdrop.
Image rastered(int scale, const std::function<void(ColumnRaster&)>& draw, bool backdrop = false) {
  // The backdrop goes in before the raster is made, so that `draw` works over finished pixels. The
  // raster is flushed while the context still exists, and the surface is flushed last, before
  // anyone reads the image.
  auto image = blank(scale);
  cairo_t* cr = cairo_create(image.surface);
  if (backdrop) paintBackdrop(cr);
  auto raster = ColumnRaster::onTarget(cr, kPlotWidth, kPlotHeight, scale);
  EXPECT_TRUE(raster.has_value());
  // The expectation above records a failure but does not stop, so an empty optional must not be
  // dereferenced here.
  if (raster) {
    draw(*raster);
    raster->flush(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(image.surface);
  return image;
}

Image rasterStroke(const OverlayItem& item, int scale) {
  return rastered(scale, [&](ColumnRaster& raster) { raster.stroke(item); });
}

struct Compared {
  int painted = 0;    // by Cairo
  int differing = 0;  // a channel off by more than 1
};

// The second image is the reference: `painted` counts its non-zero pixels only. Both images must
// have the same size, since the loops run over the first one's.
Compared compare(const Image& a, const Image& b) {
  Compared out;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const auto p = a.at(x, y), q = b.at(x, y);
      if (q != 0) ++out.painted;
      // All four channels are checked, alpha included. The first one that is off by more than 1
      // counts the pixel and ends the loop, so a pixel is counted once at most.
      for (int shift = 0; shift < 32; shift += 8)
        if (std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)) > 1) {
          ++out.differing;
          break;
        }
    }
  }
  return out;
}

// The line starts left of the plot at x = -2, and 60 points 3 apart end at 175, past its right
// edge. The small drift per point keeps vertices from falling on the same fractions of a pixel
// again and again.
std::vector<Point> zigzag(int n, double step, double amplitude, double y0 = 45) {
  std::vector<Point> out;
  for (int i = 0; i < n; ++i)
    out.push_back({-2 + i * step, y0 + amplitude * std::sin(i * 1.3) + 0.37 * i});
  return out;
}

struct StrokeCase {
  std::string name;
  std::vector<Point> points;
  double width;
  Argb colour = 0xFFE0A020;
};

TEST(ColumnRasterStroke, CoversThePixelsOfCairosAliasedStroke) {
  const std::vector<StrokeCase> cases = {
      {"a gentle wave", zigzag(60, 3, 4), 1.2},
      {"steep zigzags", zigzag(40, 4, 30), 1.2},
      {"sharp turns on short steps", zigzag(120, 1.3, 12), 1.5},
      {"a wide pen", zigzag(30, 6, 20), 2.6},
      {"flat on whole and half pixels", {{0, 20}, {40, 20}, {80, 20.5}, {120, 20.5}}, 1.0},
      {"vertical and back", {{10, 10}, {10.5, 80}, {11, 10}, {60, 50}}, 1.2},
      {"leaving the plot", {{-20, -30}, {70, 60}, {200, -10}}, 1.5},
      {"a translucent colour over its own joins", zigzag(50, 3, 25), 2.0, 0x80204080},
  };
  for (const auto& c : cases) {
    for (int scale : {1, 2}) {
      // Opacity stays 1 here, so in the translucent case the alpha comes from the colour itself
      // (0x80). A join painted twice would then show as a darker or denser pixel.
      OverlayItem item{OverlayItem::Kind::Line, c.points, {}, c.colour, 1, c.width, false};
      const auto expected = cairoStroke(item, scale);
      const auto actual = rasterStroke(item, scale);
      const auto result = compare(actual, expected);
      SCOPED_TRACE(c.name + " @" + std::to_string(scale) + "x");
      // Without this, two blank images would agree and the case would prove nothing.
      ASSERT_GT(result.painted, 0);
      // Only pixel centres lying on an edge to within rounding may fall the other way.
      EXPECT_LE(result.differing, result.painted / 100 + 2)
          << result.differing << " of " << result.painted;
    }
  }
}

TEST(ColumnRasterStroke, DegenerateLinesDrawNothingOrOneSegment) {
  // All three points coincide, so there is no direction to give the pen any width, and the image
  // must stay blank.
  OverlayItem same{
      OverlayItem::Kind::Line, {{10, 10}, {10, 10}, {10, 10}}, {}, 0xFF000000, 1, 1.2, false};
  const auto nothing = rasterStroke(same, 1);
  EXPECT_EQ(compare(nothing, blank(1)).differing, 0) << "only zero-length segments";
  OverlayItem repeated{OverlayItem::Kind::Line,
                       {{10, 10}, {10, 10}, {50, 30}, {50, 30}},
                       {},
                       0xFF000000,
                       1,
                       1.2,
                       false};
  const auto result = compare(rasterStroke(repeated, 1), cairoStroke(repeated, 1));
  EXPECT_LE(result.differing, 2) << "repeated points neither join nor cap";
  OverlayItem gap = repeated;
  // The point with no x value goes between the two ends of the only real segment. The reference is
  // still the stroke without it, so the line has to run on from (10, 10) to (50, 30) and not break
  // there.
  gap.points.insert(gap.points.begin() + 2, {NAN, 20});
  EXPECT_LE(compare(rasterStroke(gap, 1), cairoStroke(repeated, 1)).differing, 2)
      << "a point without a value is passed over";
}

TEST(ColumnRasterBoxes, FillThePixelsCairoFillsAliased) {
  // One box on whole units, one on fractions, one leaving the plot at the left and bottom, one
  // crossing its right edge. At 1x the second covers columns 20 to 23, whose centres 20.5 to 23.5
  // lie between 20.3 and 23.7.
  const std::vector<Rect> boxes = {
      {10, 10, 12, 40}, {20.3, 5.5, 23.7, 30.2}, {-5, 80, 3, 120}, {148, 60, 155, 70}};
  for (int scale : {1, 2}) {
    auto expected = blank(scale);
    cairo_t* cr = cairo_create(expected.surface);
    cairo_rectangle(cr, 0, 0, kPlotWidth, kPlotHeight);
    // Turned off before the clip, unlike in cairoStroke(), so that the clip's edge is aliased too.
    // A smoothed edge at 150.4 would leave column 150 partly covered by the last box, and no
    // differing pixel is allowed here.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0, 0.5, 1);
    for (const auto& r : boxes) cairo_rectangle(cr, r.left, r.top, r.width(), r.height());
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(expected.surface);

    const auto actual = rastered(scale, [&](ColumnRaster& raster) {
      for (const auto& r : boxes) raster.rect(r, ColumnRaster::premultiplied(0xFF0080FF));
    });
    // No pixel may be covered differently. The tolerance of 1 per channel in compare() still
    // absorbs the rounding of 0.5 against 0x80.
    EXPECT_EQ(compare(actual, expected).differing, 0) << "@" << scale << "x";
  }
}

// Many candles a pixel column: each line spans most of a column and mostly covers the one
// before. A run of boxes and lines, opaque and translucent, wide and clipped, must leave every
// pixel as the same steps do with another (an empty box) after each, on a scratch
// image and on the target.
TEST(ColumnRasterLines, ARunOfLinesEqualsTheLinesDrawnOneByOne) {
  // 2000 points 0.08 apart reach x = 159.92, past the plot. That is about 12 points a pixel column
  // at 1x and 6 at 2x, so a column holds many segments of the same line.
  const auto line = [](double amplitude, double y0, Argb colour, double opacity, double width) {
    OverlayItem item;
    for (int i = 0; i < 2000; ++i)
      item.points.push_back({i * 0.08, y0 + amplitude * std::sin(i * 0.9) + 0.01 * i});
    item.colour = colour, item.opacity = opacity, item.width = width;
    return item;
  };
  const std::vector<OverlayItem> lines = {
      line(30, 45, 0xFFE0A020, 1, 1),   line(25, 40, 0xFF2080E0, 1, 1.5),
      line(40, 60, 0xFF20C040, 0.5, 1), line(10, 20, 0xFFC02020, 1, 3),
      line(60, 30, 0xFF8020C0, 1, 1),   line(5, 88, 0xFF808080, 1, 1)};
  const Rect boxes[] = {{30, 10, 60, 70}, {-4, 50, 20, 120}};
  for (const bool onTarget : {false, true}) {
    for (int scale : {1, 2}) {
      SCOPED_TRACE(testing::Message() << (onTarget ? "target " : "scratch ") << scale << "x");
      const auto paint = [&](bool oneByOne) {
        auto image = blank(scale);
        cairo_t* cr = cairo_create(image.surface);
        // The scratch raster is sized in whole device pixels, rounded up so the partly covered
        // last ones are kept: 151 by 91 at 1x, 301 by 182 at 2x.
        auto raster = onTarget ? ColumnRaster::onTarget(cr, kPlotWidth, kPlotHeight, scale)
                               : std::optional<ColumnRaster>(
                                     std::in_place, static_cast<int>(std::ceil(kPlotWidth * scale)),
                                     static_cast<int>(std::ceil(kPlotHeight * scale)), scale);
        EXPECT_TRUE(raster.has_value());
        for (std::size_t k = 0; k < lines.size(); ++k) {
          // The opaque boxes come first and then again before the fifth line, so they both lie
          // under lines and cover lines already drawn. A raster that puts off work has to keep
          // that order.
          if (k == 0 || k == 4)
            for (const auto& box : boxes) {
              raster->rect(box, ColumnRaster::premultiplied(0xFF0080FF));
              if (oneByOne) raster->rect(Rect{0, 0, 0, 0}, 0xFF404040);
            }
          raster->line(lines[k]);
          if (oneByOne) raster->rect(Rect{0, 0, 0, 0}, 0xFF404040);
        }
        raster->flush(cr);
        cairo_destroy(cr);
        cairo_surface_flush(image.surface);
        return image;
      };
      const auto together = paint(false), alone = paint(true);
      int painted = 0, differing = 0;
      for (int y = 0; y < alone.height(); ++y)
        for (int x = 0; x < alone.width(); ++x) {
          painted += alone.at(x, y) != 0;
          // Compared exactly and not through compare(): both images come from the same raster, so
          // there is no rounding between two renderers to forgive.
          differing += together.at(x, y) != alone.at(x, y);
        }
      // The lines and boxes must fill more than a third of the image, so that equality is not won
      // on nearly empty pictures.
      EXPECT_GT(painted, alone.width() * alone.height() / 3);
      EXPECT_EQ(differing, 0);
    }
  }
}

// One edge of a band: a wave of `n` points `step` apart from x = -3, drifting down.
std::vector<Point> bandEdge(int n, double step, double y0, double amplitude, double phase,
                            double frequency, double drift) {
  std::vector<Point> out;
  for (int i = 0; i < n; ++i)
    out.push_back({-3 + i * step, y0 + amplitude * std::sin(i * frequency + phase) + drift * i});
  return out;
}

// A band between two edges (the Bollinger band, the Ichimoku cloud whose spans cross), its
// pixels written where Cairo's aliased fill of the closed outline covers them.
TEST(ColumnRasterFill, CoversThePixelsOfCairosAliasedFill) {
  const auto edge = [](int n, double step, double y0, double amplitude, double phase) {
    return bandEdge(n, step, y0, amplitude, phase, 0.7, 0.21);
  };
  const struct {
    std::string name;
    std::vector<Point> upper, lower;
    double opacity;
  } cases[] = {
      {"a band of one point a pixel", edge(160, 1, 30, 6, 0), edge(160, 1, 55, 5, 1), 0.07},
      {"a band of wide candles leaving the plot", edge(30, 6.3, 20, 15, 0),
       edge(30, 6.3, 70, 12, 2), 0.07},
      {"crossing edges", edge(50, 3.1, 40, 18, 0), edge(50, 3.1, 45, 18, 2.5), 0.16},
      {"opaque and short", {{20.2, 30}, {31.7, 12}}, {{20.2, 50}, {31.7, 61.5}}, 1},
  };
  for (const auto& c : cases) {
    for (int scale : {1, 2}) {
      SCOPED_TRACE(c.name + " @" + std::to_string(scale) + "x");
      const OverlayItem item{OverlayItem::Kind::Fill, c.upper, c.lower, 0xFF2060C0, c.opacity};
      // Builds the reference as one closed outline: along the upper edge, back along the lower
      // one. It is clipped to the plot and drawn on a blank image or on the backdrop.
      const auto cairoFill = [&](bool backdrop) {
        auto expected = blank(scale);
        cairo_t* cr = cairo_create(expected.surface);
        if (backdrop) paintBackdrop(cr);
        cairo_rectangle(cr, 0, 0, kPlotWidth, kPlotHeight);
        cairo_clip(cr);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        chart::paint::setColour(cr, item.colour, item.opacity);
        // With no current point the first cairo_line_to() acts as a move, so the path needs no
        // separate start.
        for (const auto& p : item.points) cairo_line_to(cr, p.x, p.y);
        // The lower edge is walked from right to left. Taken forwards, the outline would jump from
        // the right end back to the left and cut across the band. Where the edges cross, the two
        // lobes wind in opposite ways, and Cairo's default winding rule fills both.
        for (auto p = item.lower.rbegin(); p != item.lower.rend(); ++p)
          cairo_line_to(cr, p->x, p->y);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_destroy(cr);
        cairo_surface_flush(expected.surface);
        return expected;
      };
      const auto fill = [&](ColumnRaster& raster) { raster.fill(item); };
      // This count over a blank image also serves as the limit for the backdrop comparison below,
      // so blending may not add differences to those of coverage.
      const auto result = compare(rastered(scale, fill), cairoFill(false));
      ASSERT_GT(result.painted, 0);
      EXPECT_LE(result.differing, result.painted / 100 + 2)
          << result.differing << " of " << result.painted;
      // Blended over pixels already there as Cairo blends: no pixel more differs.
      EXPECT_LE(compare(rastered(scale, fill, true), cairoFill(true)).differing, result.differing)
          << "over a backdrop";
    }
  }
}

// A translucent band blends every pixel it covers once, in the arithmetic of a single pixel,
// wherever its rows are written across rather than down: wide and narrow bands, edges that
// cross (columns of two runs), a plot at an offset under a clip, both scales.
TEST(ColumnRasterFill, BlendsEachCoveredPixelOnceAsOnePixelIsBlended) {
  struct Case {
    std::string name;
    std::vector<Point> upper, lower;
    double opacity;
    bool offset;  // the plot drawn at (7, 5) under a clip
  };
  // Slower waves than Cairo's comparison draws: bands tall enough for whole rows across.
  const auto edge = [](int n, double step, double y0, double amplitude, double phase) {
    return bandEdge(n, step, y0, amplitude, phase, 0.45, 0.13);
  };
  const Case cases[] = {
      {"a tall band", edge(40, 4.1, 8, 5, 0), edge(40, 4.1, 80, 6, 1), 0.07, false},
      {"a band of one point a pixel", edge(160, 1, 30, 9, 0), edge(160, 1, 50, 9, 0.4), 0.16,
       false},
      {"crossing edges", edge(50, 3.1, 40, 18, 0), edge(50, 3.1, 45, 18, 2.5), 0.3, false},
      {"at an offset under a clip", edge(40, 4.1, 10, 5, 0), edge(40, 4.1, 85, 6, 1), 0.07, true},
  };
  for (const auto& c : cases) {
    for (int scale : {1, 2}) {
      SCOPED_TRACE(c.name + " @" + std::to_string(scale) + "x");
      // The same geometry is drawn for two uses. At opacity 1 it goes on a blank image and yields
      // a mask of the covered pixels; below 1 it goes over the backdrop and yields the result
      // under test.
      const auto paint = [&](double opacity) {
        auto image = blank(scale);
        cairo_t* cr = cairo_create(image.surface);
        if (opacity < 1) paintBackdrop(cr);
        // The clip is given after the shift, so in layer units it spans x from 10 to 130 and y
        // from 7 to 77, and twice that in pixels at 2x. It is set before the raster is made, which
        // has to take it from the context.
        if (c.offset) {
          cairo_translate(cr, 7, 5);
          cairo_rectangle(cr, 3, 2, 120, 70);
          cairo_clip(cr);
        }
        auto raster = ColumnRaster::onTarget(cr, kPlotWidth, kPlotHeight, scale);
        EXPECT_TRUE(raster.has_value());
        if (raster) {
          raster->fill({OverlayItem::Kind::Fill, c.upper, c.lower, 0xFF2060C0, opacity});
          raster->flush(cr);
        }
        cairo_destroy(cr);
        cairo_surface_flush(image.surface);
        return image;
      };
      const auto covered = paint(1);
      const auto blended = paint(c.opacity);
      // A backdrop without the band supplies the pixels from before the blend, from which the
      // expected value is worked out one at a time.
      auto backdrop = blank(scale);
      cairo_t* cr = cairo_create(backdrop.surface);
      paintBackdrop(cr);
      cairo_destroy(cr);
      cairo_surface_flush(backdrop.surface);
      const auto colour = ColumnRaster::premultiplied(0xFF2060C0, c.opacity);
      // The second value is what the premultiplied colour's alpha leaves for the pixel underneath:
      // an alpha of 18 would leave 237.
      const common::paint::Mix mix{colour, 255 - (colour >> 24), 0x80};
      int painted = 0, differing = 0;
      for (int y = 0; y < blended.height(); ++y)
        for (int x = 0; x < blended.width(); ++x) {
          // The mask was drawn with an opaque colour, so a covered pixel can't be zero there.
          const bool in = covered.at(x, y) != 0;
          painted += in;
          const auto expected =
              in ? common::paint::mixPixel(backdrop.at(x, y), mix) : backdrop.at(x, y);
          // Equality is exact on both sides of the mask. A pixel blended twice or missed fails
          // inside it, and a pixel touched outside it fails against the plain backdrop.
          differing += blended.at(x, y) != expected;
        }
      EXPECT_GT(painted, 1000);
      EXPECT_EQ(differing, 0) << "of " << painted << " covered";
    }
  }
}

// The plot at an offset and under a clip: only the clip's pixels change.
TEST(ColumnRasterTarget, KeepsToTheOffsetPlotAndTheClip) {
  auto image = blank(1);
  cairo_t* cr = cairo_create(image.surface);
  cairo_translate(cr, 30, 20);
  cairo_rectangle(cr, 5, 5, 40, 30);
  cairo_clip(cr);
  auto raster = ColumnRaster::onTarget(cr, 100, 100, 1);
  ASSERT_TRUE(raster.has_value());
  // The box is larger than the plot and the clip on every side, so only the raster's own limits
  // can hold it in.
  raster->rect({-50, -50, 300, 300}, ColumnRaster::premultiplied(0xFFFF0000));
  raster->flush(cr);
  cairo_destroy(cr);
  cairo_surface_flush(image.surface);
  int inside = 0, outside = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      // The clip starts at (5, 5) in a context moved by (30, 20), so it covers x from 35 up to 75
      // and y from 25 up to 55, which makes 40 by 30 pixels.
      const bool clipped = x >= 35 && x < 75 && y >= 25 && y < 55;
      (clipped ? inside : outside) += image.at(x, y) != 0;
    }
  EXPECT_EQ(inside, 40 * 30);
  EXPECT_EQ(outside, 0);
}

TEST(ColumnRasterTarget, LeavesToCairoWhatItCannotWriteAsCairoWould) {
  struct Case {
    std::string name;
    void (*setUp)(cairo_t*);
  };
  // Each entry changes one thing on a fresh context that is otherwise plain, so a refusal can only
  // come from that change. onTarget() has to answer with an empty optional, which tells the caller
  // to draw through Cairo.
  const Case refused[] = {
      {"a fractional offset", [](cairo_t* cr) { cairo_translate(cr, 0.5, 0); }},
      {"a rotation", [](cairo_t* cr) { cairo_rotate(cr, 0.1); }},
      {"another scale", [](cairo_t* cr) { cairo_scale(cr, 2, 2); }},
      {"another operator", [](cairo_t* cr) { cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE); }},
      {"a clip that is no rectangle",
       [](cairo_t* cr) {
         cairo_arc(cr, 50, 50, 20, 0, 2 * M_PI);
         cairo_clip(cr);
       }},
  };
  for (const auto& c : refused) {
    auto image = blank(1);
    cairo_t* cr = cairo_create(image.surface);
    c.setUp(cr);
    EXPECT_FALSE(ColumnRaster::onTarget(cr, 100, 80, 1).has_value()) << c.name;
    cairo_destroy(cr);
  }
  // A recording surface stores drawing commands and has no pixel memory to write spans into.
  cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* cr = cairo_create(recording);
  EXPECT_FALSE(ColumnRaster::onTarget(cr, 100, 80, 1).has_value()) << "no image surface";
  cairo_destroy(cr);
  cairo_surface_destroy(recording);

  auto image = blank(1);
  cr = cairo_create(image.surface);
  // The group redirects drawing to a temporary surface, so the raster has to look at the context's
  // current target and not at the surface it was created for.
  cairo_push_group(cr);
  EXPECT_TRUE(ColumnRaster::onTarget(cr, 100, 80, 1).has_value()) << "a group is an image too";
  // Popping balances the push and returns a pattern the caller owns, so it is destroyed at once;
  // nothing needs the group's content.
  cairo_pattern_destroy(cairo_pop_group(cr));
  cairo_destroy(cr);
}

}  // namespace
