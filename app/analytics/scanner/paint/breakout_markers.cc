/*
 * Chooses the shape and colours of a breakout marker and draws it, either directly as a cairo path
 * or through MarkerStamps, which suits many equal markers. A stamp is a marker painted once into a
 * small picture for one scale and kept for reuse. paintEach finds the stamp, snaps each point to a
 * pixel and blends the picture straight into the target's memory; where the grid, the target or
 * the corner does not allow that, cairo paints the same picture as a pattern.
 */
#include "analytics/scanner/paint/breakout_markers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "common/paint/pixel_grid.h"

namespace scanner::paint {
namespace {

constexpr Argb kBreakoutGreen = 0xFF22C55E;
constexpr Argb kBreakoutRed = 0xFFEF4444;
constexpr Argb kWatchOutline = 0xFFFFC107;
constexpr Argb kConfirmedOutline = 0xFF18FFFF;
constexpr Argb kFailedFill = 0xFFFF9800;
constexpr Argb kFailedGreen = 0xFF4CAF50;

// Only the first text is raised to capitals, so the second must already be in them. The cast
// matters because toupper is undefined for negative char values.
bool equalsUpper(std::string_view text, std::string_view upper) {
  if (text.size() != upper.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(text[i])) != upper[i]) return false;
  }
  return true;
}

// The size is a radius for a circle but a full side for a square, both centred on the point: a
// circle of 4 is 8 across, wider than a square of 7.
void addShape(cairo_t* cr, MarkerShape shape, double size, double x, double y) {
  if (shape == MarkerShape::circle) {
    // Without a new sub-path cairo would join the current point to the start of the arc with a
    // line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, size, 0, 2 * std::numbers::pi);
  } else {
    cairo_rectangle(cr, x - size / 2, y - size / 2, size, size);
  }
}

}  // namespace

void setSourceArgb(cairo_t* cr, Argb colour, double opacity) {
  // Splits alpha, red, green and blue from the high byte down and passes them unpremultiplied, as
  // cairo expects; 0xFFFFC107 becomes red 1, green 193/255, blue 7/255, alpha 1 times the opacity.
  cairo_set_source_rgba(cr, ((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                        (colour & 0xFF) / 255.0, ((colour >> 24) & 0xFF) / 255.0 * opacity);
}

Argb breakoutLongColour(const common::ColorSet& colors) {
  return common::upColor(colors, kBreakoutGreen, kBreakoutRed);
}

Argb breakoutShortColour(const common::ColorSet& colors) {
  return common::downColor(colors, kBreakoutGreen, kBreakoutRed);
}

std::optional<BreakoutMarker> breakoutStatusMarker(std::string_view status, Argb directionColour,
                                                   const common::ColorSet& colors,
                                                   const MarkerTheme& theme) {
  if (equalsUpper(status, "WATCH"))
    return BreakoutMarker{MarkerShape::circle, 4, theme.card, kWatchOutline, 2};
  if (equalsUpper(status, "BREAKOUT"))
    return BreakoutMarker{MarkerShape::square, 7, directionColour, theme.card, 1.5};
  if (equalsUpper(status, "CONFIRMED"))
    return BreakoutMarker{MarkerShape::square, 9, directionColour, kConfirmedOutline, 2};
  if (equalsUpper(status, "FAILED"))
    return BreakoutMarker{MarkerShape::circle, 4.5, kFailedFill,
                          common::downColor(colors, kFailedGreen, theme.error), 2};
  // An unknown or empty status has no marker, so the caller must handle none.
  return std::nullopt;
}

BreakoutMarker earlyWarningMarker(Argb directionColour) {
  return BreakoutMarker{MarkerShape::circle, 3, directionColour, 0, 0};
}

// The outline is stroked first and the fill laid over its inner half.
void paintMarker(cairo_t* cr, const BreakoutMarker& marker, double x, double y) {
  if (marker.outlineWidth != 0 && (marker.outline >> 24) != 0) {
    // The path is moved out by half the line width on each side, so the stroke begins at the
    // fill's edge. A square of 7 with outline 1.5 gets a path of 8.5 and a stroke from 7 to 10
    // across.
    const double outer = marker.shape == MarkerShape::circle ? marker.size + marker.outlineWidth / 2
                                                             : marker.size + marker.outlineWidth;
    addShape(cr, marker.shape, outer, x, y);
    setSourceArgb(cr, marker.outline);
    cairo_set_line_width(cr, marker.outlineWidth);
    cairo_stroke(cr);
  }
  // The shape is added anew because cairo_stroke clears the path.
  addShape(cr, marker.shape, marker.size, x, y);
  setSourceArgb(cr, marker.fill);
  cairo_fill(cr);
}

MarkerStamps::~MarkerStamps() {
  for (auto& stamp : stamps_) {
    // The pattern holds its own reference to the surface, so both the pattern and the reference
    // from creation must be released.
    cairo_pattern_destroy(stamp.pattern);
    cairo_surface_destroy(stamp.surface);
  }
}

// Looks for an exact match of marker and scale, else paints a new stamp. Treat the returned
// reference as good only until the next call, which may drop or move stamps.
const MarkerStamps::Stamp& MarkerStamps::stampFor(const BreakoutMarker& marker, double scale) {
  for (const auto& stamp : stamps_) {
    if (stamp.marker == marker && stamp.scale == scale) return stamp;
  }
  // The stamp made first goes, however recently it was used.
  if (stamps_.size() >= kKept) {
    cairo_pattern_destroy(stamps_.front().pattern);
    cairo_surface_destroy(stamps_.front().surface);
    stamps_.erase(stamps_.begin());
  }
  // Wide enough for the outline and a pixel of antialiasing on each side.
  const double extent = (marker.shape == MarkerShape::circle ? 2 * marker.size : marker.size) +
                        2 * marker.outlineWidth + 2;
  // Rounded up to an even number so that half the box is whole: a square of 9 with outline 2 needs
  // 15 and gets 16, which is 32 pixels at scale 2. At scale 1.5 a box of 14 still puts the corner
  // 10.5 pixels from the centre, and blitOver then declines.
  const double box = std::ceil(extent / 2) * 2;
  const int side = static_cast<int>(std::ceil(box * scale));
  Stamp stamp{marker,  scale, box, cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side),
              nullptr, {}};
  // Lets paintMarker work in user units while the surface holds side by side real pixels.
  cairo_surface_set_device_scale(stamp.surface, scale, scale);
  cairo_t* cr = cairo_create(stamp.surface);
  paintMarker(cr, marker, box / 2, box / 2);
  cairo_destroy(cr);
  // Cairo requires a flush before the surface's memory is read directly.
  cairo_surface_flush(stamp.surface);
  {
    const int stride = cairo_image_surface_get_stride(stamp.surface) / 4;
    const auto* from =
        reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(stamp.surface));
    // Keeps a transposed copy, packed without row padding, so that a column of the picture can be
    // read as consecutive pixels.
    stamp.across.resize(static_cast<std::size_t>(side) * side);
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) stamp.across[x * side + y] = from[y * stride + x];
  }
  stamp.pattern = cairo_pattern_create_for_surface(stamp.surface);
  stamps_.push_back(stamp);
  return stamps_.back();
}

namespace {

// s OVER d as overPixel rounds it, without its branch.
inline std::uint32_t overAny(std::uint32_t s, std::uint32_t d) {
  // Premultiplied blending: the source plus the target times (255 - source alpha) / 255. Half red
  // 0x80800000 over white leaves 127 of each target channel and gives 0xFFFF7F7F.
  const std::uint32_t rest = 255 - (s >> 24);
  const auto scale = [rest](std::uint32_t pair) {
    // Handles two channels in one multiplication, each with 16 bits of room; adding 128 and then
    // the high byte divides by 255 with rounding, so 200 * 255 comes back as 200.
    const std::uint32_t t = pair * rest + 0x00800080;
    return (((t >> 8) & 0x00FF00FF) + t) >> 8 & 0x00FF00FF;
  };
  return s + (scale(d & 0x00FF00FF) | scale((d >> 8) & 0x00FF00FF) << 8);
}

// Copies a premultiplied picture over the target whose pixel grid is the user grid scaled (or
// scaled and swapped), with the picture's corner on a pixel corner; false when the corner is not.
bool blitOver(const common::paint::PixelTarget& to, const common::paint::PixelGrid& grid,
              cairo_surface_t* picture, const std::vector<std::uint32_t>& across, double left,
              double top) {
  double x = left, y = top;
  grid.toPixel(x, y);
  // Tested before any pixel is written, so after false the caller can paint the whole marker
  // another way.
  if (!common::paint::isWholePixel(x) || !common::paint::isWholePixel(y)) return false;
  const int side = cairo_image_surface_get_width(picture);
  const int stride = cairo_image_surface_get_stride(picture) / 4;
  const auto* from = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(picture));
  // Rounded first because the cast truncates: 11.9999 would become 11.
  const int ox = static_cast<int>(std::round(x)), oy = static_cast<int>(std::round(y));
  // The square's pixels within the target, row by row of the target.
  const int x1 = std::max(ox, to.left), x2 = std::min(ox + side, to.right);
  // Clipping may leave an empty range, and then the loops write nothing. With ox -5, side 16 and a
  // target starting at 0, columns 0 to 10 are drawn from picture columns 5 to 15.
  const int y1 = std::max(oy, to.top), y2 = std::min(oy + side, to.bottom);
  for (int dy = y1; dy < y2; ++dy) {
    std::uint32_t* row = to.pixels + dy * to.stride;
    // Across a swapped grid a target row is a column of the picture.
    const std::uint32_t* in =
        (grid.swapped ? across.data() + (dy - oy) * side : from + (dy - oy) * stride);
    // No test per pixel: a clear one blends to what is there.
    for (int dx = x1; dx < x2; ++dx) row[dx] = overAny(in[dx - ox], row[dx]);
  }
  return true;
}

}  // namespace

void MarkerStamps::paint(cairo_t* cr, const BreakoutMarker& marker, double x, double y) {
  const std::pair<double, double> at{x, y};
  paintEach(cr, marker, std::span(&at, 1));
}

void MarkerStamps::paintEach(cairo_t* cr, const BreakoutMarker& marker,
                             std::span<const std::pair<double, double>> points) {
  if (points.empty()) return;
  const auto grid = common::paint::pixelGridOf(cr);
  double scale = 1;
  if (grid) {
    scale = grid->scale;
  } else {
    double dx = 1, dy = 0, sx = 1, sy = 1;
    cairo_user_to_device_distance(cr, &dx, &dy);
    cairo_surface_get_device_scale(cairo_get_target(cr), &sx, &sy);
    // Without a pixel grid the scale is the length of a transformed user unit times the surface's
    // own scale, so rotation does not change it.
    scale = std::hypot(dx, dy) * sx;
  }
  // Keeps the picture from shrinking to zero pixels; a box of 8 still gets 2.
  scale = std::max(scale, 0.25);
  const auto& stamp = stampFor(marker, scale);
  const auto target = grid ? common::paint::pixelTargetOf(cr, *grid) : std::nullopt;
  bool copied = false;
  for (auto [x, y] : points) {
    // Centred on the pixel nearest the point.
    if (grid) {
      grid->toPixel(x, y);
      x = std::round(x);
      y = std::round(y);
      grid->toUser(x, y);
    } else {
      cairo_user_to_device(cr, &x, &y);
      x = std::round(x);
      y = std::round(y);
      cairo_device_to_user(cr, &x, &y);
    }
    const double left = x - stamp.box / 2;
    const double top = y - stamp.box / 2;
    if (target && blitOver(*target, *grid, stamp.surface, stamp.across, left, top)) {
      copied = true;
      continue;
    }
    // One pattern per stamp, moved: cheaper than a new source for every copy.
    cairo_matrix_t at;
    // A pattern matrix maps user space to the picture, hence the minus signs: (left, top) must
    // land on the picture's origin.
    cairo_matrix_init_translate(&at, -left, -top);
    cairo_pattern_set_matrix(stamp.pattern, &at);
    cairo_set_source(cr, stamp.pattern);
    cairo_rectangle(cr, left, top, stamp.box, stamp.box);
    cairo_fill(cr);
  }
  // Cairo must be told of pixels written behind its back; once after the loop covers every copy.
  if (copied) cairo_surface_mark_dirty(cairo_get_target(cr));
}

void paintLegendDotIcon(cairo_t* cr, double cx, double cy, Argb colour, double radius) {
  paintMarker(cr, BreakoutMarker{MarkerShape::circle, radius, colour, 0, 0}, cx, cy);
}

void paintTradeEntryLegendIcon(cairo_t* cr, double cx, double cy, Argb colour) {
  // Points up, as y grows downwards: 10 wide and 10 high, its middle 1 above cy.
  cairo_move_to(cr, cx, cy - 6);
  cairo_line_to(cr, cx + 5, cy + 4);
  cairo_line_to(cr, cx - 5, cy + 4);
  cairo_close_path(cr);
  setSourceArgb(cr, colour);
  cairo_fill(cr);
}

}  // namespace scanner::paint
