/*
 * Draws the signal insights with cairo and Pango (the tile grid, its timeframe names, the trend
 * lanes and the legend) and finds the observation under a point. The grid painters and tileAt work
 * from one TilesGeometry, so a hit lands on the drawn box only when they are given the same one.
 * Tiles are stamped through cached coverage masks, with a plain path as the fallback; lanes are
 * turned into series for the shared line chart painter, and laneHitAt looks up the same points.
 * The Pango context, the tile masks and the marker stamps are kept per thread, so painting threads
 * share none of them. A null cell or row means there is no observation there, and the hit tests
 * then return nothing.
 */
#include "analytics/scanner/insights/signal_insights_paint.h"

#include <algorithm>
#include <cmath>

#include <pango/pangocairo.h>

#include "analytics/scanner/insights/signal_insights_texts.h"
#include "analytics/scanner/insights/signal_insights_words.h"
#include "common/json_fields.h"
#include "common/layout_rules.h"
#include "common/paint/line_chart.h"
#include "common/paint/pinned_text.h"
#include "common/paint/pixel_grid.h"
#include "common/text_utilities.h"

namespace scanner {
namespace {

using nlohmann::json;
using paint::setSourceArgb;

// Only appends a closed path; the caller fills or strokes it. The new sub-path keeps cairo from
// joining an earlier current point to the first arc with a stray line. The arcs run clockwise from
// the top right corner, and cairo adds the straight sides between them.
void roundedBox(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

// A Pango layout for the painters' few texts, released with it.
class Text {
 public:
  Text(double size, int weight = PANGO_WEIGHT_NORMAL)
      : context_(sharedContext()), layout_(common::paint::newTabularLayout(context_)) {
    common::paint::setLayoutFont(layout_, "Sans", size, weight);
  }
  // Only the layout is released: the context belongs to the thread and serves the next Text too.
  ~Text() { g_object_unref(layout_); }
  Text(const Text&) = delete;
  Text& operator=(const Text&) = delete;
  // Sets the text that show() draws next and returns its width and height in whole pixels, so a
  // caller can place it before drawing.
  std::pair<int, int> set(const std::string& text) {
    pango_layout_set_text(layout_, text.c_str(), static_cast<int>(text.size()));
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout_, &w, &h);
    return {w, h};
  }
  // Draws the text last given to set(), with its top left corner at (x, y), in the current source
  // colour. The shared context may still carry the settings of another cairo target, so it is
  // updated first; the layout caches its shaping and has to be told of that change before it is
  // shown.
  void show(cairo_t* cr, double x, double y) {
    pango_cairo_update_context(cr, context_);
    pango_layout_context_changed(layout_);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout_);
  }

 private:
  // One per painting thread, kept: making it costs more than the few texts drawn with it.
  static PangoContext* sharedContext() {
    thread_local PangoContext* context = common::paint::newPinnedTextContext();
    return context;
  }
  // Declared before layout_, because members are initialised in this order and the layout is made
  // from the context.
  PangoContext* context_;
  PangoLayout* layout_;
};

}  // namespace

TilesGeometry tilesGeometry(bool narrow) {
  return {common::scaledDimension(narrow, 28), common::scaledDimension(narrow, 22)};
}

namespace {

// The coverage of a tile's box and of its outline at one sub-pixel position and device scale,
// drawn once and then used as masks: a frame of hundreds of tiles pays two copies for each
// instead of building and filling its curved path.
class TileMasks {
 public:
  // The fields up to antialias are the key of the cached pair; pad is the margin around the box in
  // device pixels. The surfaces and patterns are raw handles owned by the entry in kept_, so a
  // copy of this struct must not be released as well.
  struct Masks {
    double phaseX = 0, phaseY = 0, scale = 0, width = 0, height = 0;
    cairo_antialias_t antialias = CAIRO_ANTIALIAS_DEFAULT;
    int pad = 0;
    cairo_surface_t* box = nullptr;
    cairo_surface_t* outline = nullptr;
    cairo_pattern_t* boxPattern = nullptr;
    cairo_pattern_t* outlinePattern = nullptr;
  };
  TileMasks() = default;
  ~TileMasks() {
    for (auto& m : kept_) release(m);
  }
  TileMasks(const TileMasks&) = delete;
  TileMasks& operator=(const TileMasks&) = delete;

  // Returns the cached pair for exactly this key or draws it. The reference points into kept_ and
  // holds only until the next call, which may erase from the vector or grow it. The doubles are
  // compared exactly: a phase that differs by rounding noise merely costs another entry.
  const Masks& masksFor(double phaseX, double phaseY, double scale, double width, double height,
                        cairo_antialias_t antialias) {
    for (const auto& m : kept_)
      if (m.phaseX == phaseX && m.phaseY == phaseY && m.scale == scale && m.width == width &&
          m.height == height && m.antialias == antialias)
        return m;
    // The entry made first is dropped, not the one unused for longest, which bounds the cache to
    // kKept pairs of surfaces.
    if (kept_.size() >= kKept) {
      release(kept_.front());
      kept_.erase(kept_.begin());
    }
    Masks m{phaseX, phaseY, scale, width, height, antialias};
    // Room for the outline's half width and a pixel of smoothing on each side.
    m.pad = static_cast<int>(std::ceil(0.5 * scale)) + 1;
    // The phase can push the box into one more pixel, so it is added before rounding up. A width
    // of 24 at scale 1.5 and phase 0.25 gives 36.25, rounded to 37, plus a pad of 2 on both sides:
    // 41 pixels.
    const int w = static_cast<int>(std::ceil(width * scale + phaseX)) + 2 * m.pad;
    const int h = static_cast<int>(std::ceil(height * scale + phaseY)) + 2 * m.pad;
    const auto draw = [&](bool outline) {
      // A8 holds coverage only. The colour comes from the source at the time of masking, so one
      // pair serves every trend colour and opacity.
      cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
      cairo_t* cr = cairo_create(surface);
      cairo_set_antialias(cr, antialias);
      // The translation comes before the scale so that pad and phase count in device pixels; after
      // it they would be multiplied by the scale.
      cairo_translate(cr, m.pad + phaseX, m.pad + phaseY);
      cairo_scale(cr, scale, scale);
      roundedBox(cr, 0, 0, width, height, 2);
      if (outline) {
        // One user unit wide, as in the fallback path; at scale 2 it covers two device pixels, one
        // of them outside the box, which the pad has room for.
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
      } else {
        cairo_fill(cr);
      }
      cairo_destroy(cr);
      cairo_surface_flush(surface);
      return surface;
    };
    m.box = draw(false);
    m.outline = draw(true);
    m.boxPattern = cairo_pattern_create_for_surface(m.box);
    m.outlinePattern = cairo_pattern_create_for_surface(m.outline);
    // Placed on whole device pixels: nothing to filter.
    cairo_pattern_set_filter(m.boxPattern, CAIRO_FILTER_NEAREST);
    cairo_pattern_set_filter(m.outlinePattern, CAIRO_FILTER_NEAREST);
    kept_.push_back(m);
    return kept_.back();
  }

 private:
  // Each pattern holds its own reference to its surface, so both the pattern and the surface have
  // to be given up.
  static void release(Masks& m) {
    cairo_pattern_destroy(m.boxPattern);
    cairo_pattern_destroy(m.outlinePattern);
    cairo_surface_destroy(m.box);
    cairo_surface_destroy(m.outline);
  }
  static constexpr std::size_t kKept = 32;
  std::vector<Masks> kept_;
};

// The user-space corner of a mask placed on the device pixel grid, and the masks for a tile
// whose box starts at (x, y); none where the user space is rotated or skewed.
struct PlacedMasks {
  const TileMasks::Masks* masks = nullptr;
  double left = 0, top = 0;
};
// Splits the box's device position into a whole pixel and a phase from 0 up to 1. A corner at
// device 10.25 with a pad of 2 uses the mask of phase 0.25 and puts its edge at pixel 8; inside
// the mask the box starts at 2.25, which is 10.25 again.
std::optional<PlacedMasks> placeTileMasks(cairo_t* cr, TileMasks& kept, double x, double y,
                                          double width, double height) {
  const auto grid = common::paint::pixelGridOf(cr);
  // An empty result sends the caller to the direct path; a grid with swapped axes is treated the
  // same way.
  if (!grid || grid->swapped) return std::nullopt;
  grid->toPixel(x, y);
  const double cornerX = std::floor(x), cornerY = std::floor(y);
  const auto& masks =
      kept.masksFor(x - cornerX, y - cornerY, grid->scale, width, height, cairo_get_antialias(cr));
  double left = cornerX - masks.pad, top = cornerY - masks.pad;
  // toUser converts the corner in place, since maskWith expects it in user space.
  grid->toUser(left, top);
  return PlacedMasks{&masks, left, top};
}

// Paints the current source through the mask. The pattern matrix leads from user space to mask
// pixels as (position - left) * scale: with left 8 and scale 2, user position 9 reads mask pixel
// 2. It is set on each call because tiles at different places share one pattern.
void maskWith(cairo_t* cr, cairo_pattern_t* mask, double scale, double left, double top) {
  // The masks are in device pixels.
  cairo_matrix_t at;
  cairo_matrix_init_scale(&at, scale, scale);
  cairo_matrix_translate(&at, -left, -top);
  cairo_pattern_set_matrix(mask, &at);
  cairo_mask(cr, mask);
}

}  // namespace

// Paints only the columns and rows that the clip touches, so the cost follows the visible part and
// not the length of the history. The time labels go first, then the boxes row by row.
void paintSignalTiles(cairo_t* cr, const SignalTiles& tiles, const TilesGeometry& g,
                      const InsightsPalette& palette) {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  const int columns = static_cast<int>(tiles.timestamps.size());
  // Labels start at their column and run on to the right over the next ones, so three columns
  // before the clip are included: a clip starting in column 10 begins at column 7. Clamping keeps
  // both ends valid near the edges and makes the loops empty when there are no columns.
  const int first = std::clamp(static_cast<int>(std::floor(x1 / kTileColumnWidth)) - 3, 0, columns);
  const int last = std::clamp(static_cast<int>(std::ceil(x2 / kTileColumnWidth)) + 1, 0, columns);
  Text label(common::scaledFontSize(palette.narrow, 10));
  setSourceArgb(cr, palette.text, 0.8);
  for (int i = first; i < last; ++i) {
    if (!tileTimeLabelShown(i, columns, tiles.labelStep)) continue;
    label.set(common::shortenLabel(tiles.timestamps[static_cast<std::size_t>(i)]));
    label.show(cr, i * kTileColumnWidth, 2);
  }
  // Kept across frames, so a repaint at the same phase and scale finds its masks ready.
  thread_local TileMasks kept;
  // Leaves 2 units free on each side of a cell; tileAt leaves out the same margin, so the two must
  // change together.
  const double boxWidth = kTileColumnWidth - 4, boxHeight = g.tileHeight - 4;
  for (std::size_t r = 0; r < tiles.timeframes.size(); ++r) {
    const double top = g.headerHeight + static_cast<double>(r) * g.tileHeight;
    if (top > y2 || top + g.tileHeight < y1) continue;
    for (int i = first; i < last; ++i) {
      const json* row = tiles.cells[r][static_cast<std::size_t>(i)];
      const double x = i * kTileColumnWidth + 2, y = top + 2;
      // Without a row the 0 is never painted: both branches below use the empty tile colour
      // instead.
      const common::Argb colour =
          row ? signalTrendColor(palette.colors, common::memberOrNull(*row, "trend")) : 0;
      // The masks pointer is used up before the next tile asks for its own, as masksFor requires.
      if (const auto placed = placeTileMasks(cr, kept, x, y, boxWidth, boxHeight)) {
        setSourceArgb(cr, row ? colour : palette.emptyTile, row ? tileOpacity(*row) : 1.0);
        maskWith(cr, placed->masks->boxPattern, placed->masks->scale, placed->left, placed->top);
        if (!row) continue;
        setSourceArgb(cr, colour, 0.65);
        maskWith(cr, placed->masks->outlinePattern, placed->masks->scale, placed->left,
                 placed->top);
        continue;
      }
      // The same look drawn directly, for user spaces where masks cannot be placed. Changes to the
      // colours, the opacity or the outline have to be made in both branches.
      roundedBox(cr, x, y, boxWidth, boxHeight, 2);
      if (!row) {
        setSourceArgb(cr, palette.emptyTile);
        cairo_fill(cr);
        continue;
      }
      setSourceArgb(cr, colour, tileOpacity(*row));
      // Keeps the path, which the stroke below still needs.
      cairo_fill_preserve(cr);
      setSourceArgb(cr, colour, 0.65);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    }
  }
}

// Rows are placed with the same header and tile heights as in paintSignalTiles, so the names line
// up with their boxes. The text is centred in its row: a height of 14 in a tile of 22 starts 4
// below the row's top.
void paintTileTimeframes(cairo_t* cr, const SignalTiles& tiles, const TilesGeometry& g,
                         const InsightsPalette& palette) {
  Text label(common::scaledFontSize(palette.narrow, 11), PANGO_WEIGHT_BOLD);
  setSourceArgb(cr, palette.text);
  for (std::size_t r = 0; r < tiles.timeframes.size(); ++r) {
    const auto [w, h] = label.set(tiles.timeframes[r]);
    label.show(cr, 2,
               g.headerHeight + static_cast<double>(r) * g.tileHeight + (g.tileHeight - h) / 2);
  }
}

// Takes a point in the coordinates paintSignalTiles draws in. A returned hit always names a cell
// that holds a row, so the caller may follow that pointer.
std::optional<TileHit> tileAt(const SignalTiles& tiles, const TilesGeometry& g, double x,
                              double y) {
  // Has to come before the casts: a negative value has no defined conversion to an unsigned index.
  if (x < 0 || y < g.headerHeight) return std::nullopt;
  const auto column = static_cast<std::size_t>(x / kTileColumnWidth);
  const auto row = static_cast<std::size_t>((y - g.headerHeight) / g.tileHeight);
  if (row >= tiles.timeframes.size() || column >= tiles.timestamps.size()) return std::nullopt;
  // The 2 px gaps between the boxes belong to no tile.
  const double inX = x - static_cast<double>(column) * kTileColumnWidth;
  const double inY = y - g.headerHeight - static_cast<double>(row) * g.tileHeight;
  if (inX < 2 || inX > kTileColumnWidth - 2 || inY < 2 || inY > g.tileHeight - 2)
    return std::nullopt;
  if (!tiles.cells[row][column]) return std::nullopt;
  return TileHit{row, column};
}

double laneBottomReserve(bool narrow) { return common::scaledDimension(narrow, 19); }

// Keeps order and count, so an index into the result is also an index into lane.points; the dot
// callback and laneHitAt rely on it.
std::vector<common::paint::ChartPoint> lanePoints(const TrendLane& lane) {
  std::vector<common::paint::ChartPoint> points;
  points.reserve(lane.points.size());
  for (const auto& p : lane.points) points.push_back({p.x, p.y});
  return points;
}

namespace {
// The horizontal axis counts positions in the list of times and the vertical one runs from -100 to
// 100. With no time or a single one the range would be -1 or 0 wide, so it is held at 1 or more;
// the cast before the subtraction keeps a count of 0 from wrapping round.
common::paint::LineChartFrame laneChartFrame(const TrendLane&, std::size_t times,
                                             const LaneFrame& frame, bool narrow) {
  return {0,
          std::max(static_cast<double>(times) - 1, 1.0),
          -100,
          100,
          frame.zoom,
          frame.panX,
          laneBottomReserve(narrow)};
}
}  // namespace

// The lane goes to the chart painter as two series over the same points: one carries the faint
// line and the dots, the other the segments coloured by sign. The series and callbacks only refer
// to locals and arguments, so they must not outlive this call.
void paintTrendLane(cairo_t* cr, double width, double height, const TrendLane& lane,
                    const std::vector<std::string>& times, const LaneFrame& frame,
                    const InsightsPalette& palette) {
  const auto points = lanePoints(lane);
  const auto& colors = palette.colors;
  // The looks of the markers, kept across frames.
  thread_local paint::MarkerStamps stamps;
  // The colours and markers of this paint, resolved once.
  const common::Argb up = common::upColor(colors, kGreen, kRed);
  const common::Argb down = common::downColor(colors, kGreen, kRed);
  const common::Argb neutral = signalTrendColor(colors, nullptr);
  common::paint::LineChartSeries base;
  base.points = &points;
  // The faint line lies under the wider coloured segments and a dot at every point: opaque, they
  // hide all of it, and stroking it would cost as much as the segments.
  const bool hidden = (up >> 24) == 0xFF && (down >> 24) == 0xFF && (neutral >> 24) == 0xFF;
  // Replaces the outline colour's own alpha with 0x59, which is 89 of 255 or about 35 percent.
  base.colour = hidden ? 0 : (palette.outline & 0x00FFFFFF) | 0x59000000;
  // The colour function reads its status from a row, so a row with just that field is made up for
  // it, once per paint instead of once per point.
  const common::Argb caution = breakoutStatusColor(colors, {{"breakout_status", "WATCH"}});
  const common::Argb warning = breakoutStatusColor(colors, {{"breakout_status", "FAILED"}});
  const auto signedColour = [&](double v) { return v > 0 ? up : v < 0 ? down : neutral; };
  // The markers already resolved in this paint, by status and colour. The keys view the status
  // strings of the lane's points, which stay in place while the lane is painted.
  std::vector<std::pair<std::pair<std::string_view, common::Argb>, paint::BreakoutMarker>> looks;
  const auto markerOf = [&](std::string_view status,
                            common::Argb colour) -> const paint::BreakoutMarker* {
    for (const auto& [key, marker] : looks)
      if (key.first == status && key.second == colour) return &marker;
    auto marker = paint::breakoutStatusMarker(status, colour, colors, palette.markers);
    if (!marker) return nullptr;
    looks.push_back({{status, colour}, *marker});
    // Valid only until the next new look grows the vector; the dot callback uses it at once.
    return &looks.back().second;
  };
  base.dot = [&](cairo_t* c, std::size_t i, double px, double py) {
    const LanePoint& point = lane.points[i];
    // A carried-forward point is drawn without the state it carries.
    const paint::BreakoutMarker* marker = nullptr;
    // WATCH and FAILED have a fixed colour whatever the direction; other statuses take the down
    // colour for a short direction and the up colour otherwise. A status without a marker falls
    // through to the plain dot, coloured by the sign of the value.
    if (point.fresh && !point.status.empty())
      marker = markerOf(point.status, point.status == "WATCH"    ? caution
                                      : point.status == "FAILED" ? warning
                                      : point.shortDirection     ? down
                                                                 : up);
    if (marker)
      stamps.paint(c, *marker, px, py);
    else
      stamps.paint(c, {paint::MarkerShape::circle, 2.3, signedColour(point.y), 0, 0}, px, py);
  };
  common::paint::LineChartSeries segments;
  segments.points = &points;
  segments.width = 2;
  segments.segmentColour = [&](std::size_t i) { return signedColour(points[i].y); };
  // The outline colour at a given opacity: 0.22 becomes an alpha of 56 and 0.75 one of 191.
  const auto faded = [&](double opacity) {
    return (palette.outline & 0x00FFFFFF) |
           (static_cast<common::Argb>(std::lround(opacity * 255)) << 24);
  };
  // The zero line is stronger and thicker because it parts the up values from the down values; the
  // other two mark the ends of the frame's range.
  const std::vector<common::paint::LineChartGridLine> grid = {
      {100, faded(0.22), 1}, {0, faded(0.75), 1.2}, {-100, faded(0.22), 1}};
  common::paint::LineChartTitles titles;
  titles.step = laneLabelStep(times.size());
  titles.fontSize = common::scaledFontSize(palette.narrow, 10);
  titles.colour = palette.text;
  // Values that round outside the list get an empty title. With five times, 4.4 names the last
  // one, while 4.6 rounds to 5 and stays blank.
  titles.text = [&times](double v) -> std::string {
    const double nearest = std::round(v);
    if (nearest < 0 || nearest >= static_cast<double>(times.size())) return {};
    return shortenTimestamp(times[static_cast<std::size_t>(nearest)]);
  };
  common::paint::paintLineChart(cr, width, height,
                                laneChartFrame(lane, times.size(), frame, palette.narrow), grid,
                                {base, segments}, titles);
}

std::optional<LaneHit> laneHitAt(double width, double height, const TrendLane& lane,
                                 std::size_t times, const LaneFrame& frame, double x, double y) {
  const auto points = lanePoints(lane);
  const auto hit = common::paint::nearestChartPoint(laneChartFrame(lane, times, frame, false),
                                                    width, height, points, x, y);
  // The check for an empty rowAt also guards the clamp below, where its size less one would wrap
  // to a huge number.
  if (!hit || lane.rowAt.empty()) return std::nullopt;
  // rowAt is indexed by time position and not by point, so the index comes from the point's x: 3.6
  // with four entries rounds to 4 and is clamped to 3. The hit returns this time position, and its
  // row pointer is borrowed from the lane.
  const auto index = static_cast<std::size_t>(
      std::clamp(std::round(points[*hit].x), 0.0, static_cast<double>(lane.rowAt.size() - 1)));
  const json* row = lane.rowAt[index];
  if (!row) return std::nullopt;
  return LaneHit{index, row};
}

// Returns the height the legend needs at this width. With a null cr it only measures, running the
// same layout, so a height measured at one width fits a painting at that width.
double paintSignalInsightsLegend(cairo_t* cr, double width, const texts::AppLocalizations& l10n,
                                 const InsightsPalette& palette) {
  namespace t = insights_texts;
  const auto up = common::upColor(palette.colors, kGreen, kRed);
  const auto down = common::downColor(palette.colors, kGreen, kRed);
  const auto neutral = signalTrendColor(palette.colors, nullptr);
  // An entry has either a dot colour or a status; both means its marker is shown in the up and the
  // down colour.
  struct Entry {
    const texts::TextRow* label;
    std::optional<common::Argb> dot;
    const char* status = nullptr;
    bool both = false;
  };
  const Entry entries[] = {{&t::kBullish, up, nullptr, false},
                           {&t::kBearish, down, nullptr, false},
                           {&t::kNeutral, neutral, nullptr, false},
                           {&t::kLegendWatch, std::nullopt, "WATCH", false},
                           {&t::kLegendBreakout, std::nullopt, "BREAKOUT", true},
                           {&t::kLegendConfirmed, std::nullopt, "CONFIRMED", true},
                           {&t::kLegendFailed, std::nullopt, "FAILED", false}};
  Text label(common::scaledFontSize(palette.narrow, 11));
  const double lineHeight = 18, gap = 12;
  double x = 0, y = 0;
  for (const auto& entry : entries) {
    const auto [w, h] = label.set(std::string(l10n.text(*entry.label)));
    // Room for the icons: 12 for a dot, 16 for one marker, 32 for two.
    const double icons = entry.dot ? 12 : (entry.both ? 2 : 1) * 16;
    const double entryWidth = icons + 2 + w;
    // An entry wider than the whole legend stays on its line when it is the first there, instead
    // of leaving an empty line above it. At width 200, an entry of 84 starting at 120 would end at
    // 204, so it moves to x 0 and y 22.
    if (x > 0 && x + entryWidth > width) {
      x = 0;
      y += lineHeight + 4;
    }
    if (cr) {
      const double cy = y + lineHeight / 2;
      if (entry.dot) {
        paint::paintLegendDotIcon(cr, x + 4, cy, *entry.dot, 4);
      } else {
        double mx = x + 7;
        for (const auto colour : entry.both ? std::vector{up, down} : std::vector{up}) {
          if (auto marker = paint::breakoutStatusMarker(entry.status, colour, palette.colors,
                                                        palette.markers))
            paint::paintMarker(cr, *marker, mx, cy);
          // Advances even when no marker came back, so the second icon and the label keep their
          // places.
          mx += 16;
        }
      }
      setSourceArgb(cr, palette.text);
      label.show(cr, x + icons + 2, cy - h / 2.0);
    }
    x += entryWidth + gap;
  }
  // y is the top of the last line, so one line gives 18 and two give 40.
  return y + lineHeight;
}

}  // namespace scanner
