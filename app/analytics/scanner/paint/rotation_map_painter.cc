/*
 * Paints a horizontally scrolling grid of cells with upright column labels above and a fixed
 * column of row labels at the left, and finds the slot under a point. paintRotationMap works out
 * which rows and columns the area meets, draws the scrolled part under one clip and the label
 * column under another. Text layouts and tile pictures are made on first use and kept in the
 * caller's RotationLabelCache. Layouts are keyed by index alone, so after the model's labels
 * change the cache must be cleared or the old text is painted. rotationSlotAt inverts the same
 * geometry, so the two must change together.
 */
#include "analytics/scanner/paint/rotation_map_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <unordered_map>

#include <pango/pangocairo.h>

#include "analytics/scanner/paint/breakout_markers.h"
#include "analytics/scanner/rotation/intelligence_legend.h"
#include "chart/paint/candle_layer.h"
#include "common/paint/pinned_text.h"

namespace scanner::paint {
namespace {

constexpr double kTileCorner = 4;
constexpr double kOutline = 1.5;
constexpr double kLabelPad = 4;

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  chart::paint::roundedRectPath(cr, {x, y, x + w, y + h}, r);
}

}  // namespace

RotationMapGeometry RotationMapGeometry::forLayout(bool narrow) {
  RotationMapGeometry geometry;
  if (narrow) return geometry;
  // The wide layout enlarges the grid's sizes by one factor, so their proportions hold: a size of
  // 22 becomes 28. The text size is set on its own.
  const double k = 14.0 / 11.0;
  geometry.slotWidth *= k;
  geometry.slotHeight *= k;
  geometry.headerHeight *= k;
  geometry.labelWidth *= k;
  geometry.textSize = 10.5;
  return geometry;
}

double RotationMapGeometry::maxScroll(std::size_t columns, double viewWidth) const {
  // The grid sees only what the label column leaves free. With labels 80 wide, a view of 300 and a
  // grid of 500, the limit is 500 - 220 = 280; a grid that fits gives 0. The inner maximum covers
  // a view narrower than the label column.
  return std::max(0.0, gridWidth(columns) - std::max(0.0, viewWidth - labelWidth));
}

RotationMapColours RotationMapColours::of(const common::ColorSet& set, common::Argb text,
                                          common::Argb focus) {
  RotationMapColours colours;
  colours.bullish = scannerDirectionColour("BULLISH", set);
  colours.bearish = scannerDirectionColour("BEARISH", set);
  colours.neutral = scannerDirectionColour("NEUTRAL", set);
  colours.caution = scannerCautionColour(set);
  colours.text = text;
  colours.focus = focus;
  return colours;
}

struct RotationLabelCache::Impl {
  PangoContext* context = nullptr;
  double textSize = 0;
  std::unordered_map<std::size_t, PangoLayout*> columns;
  std::unordered_map<std::size_t, PangoLayout*> rows;
  // Tiles drawn once per look (tone, whole confidence, outline) and then only copied: a frame
  // shows hundreds of them.
  std::unordered_map<std::uint32_t, cairo_surface_t*> tiles;
  // The colours and size the kept tiles were drawn with.
  RotationMapColours tileColours;
  double tileWidth = 0, tileHeight = 0;

  // The maps hold raw pointers, so the layouts and surfaces have to be released by hand.
  ~Impl() {
    reset();
    dropTiles();
    if (context) g_object_unref(context);
  }
  // Drops the label layouts only; the tiles and the font context stay, as they do not depend on
  // the label texts.
  void reset() {
    for (auto& [index, layout] : columns) g_object_unref(layout);
    for (auto& [index, layout] : rows) g_object_unref(layout);
    columns.clear();
    rows.clear();
  }
  void dropTiles() {
    for (auto& [key, surface] : tiles) cairo_surface_destroy(surface);
    tiles.clear();
  }
  cairo_surface_t* tile(cairo_t* cr, const RotationCell& cell, const RotationMapColours& colours,
                        double width, double height) {
    // The tile key holds neither colour nor size, so a change of either empties the cache first.
    // Text and focus colours are not compared because no tile uses them.
    if (width != tileWidth || height != tileHeight ||
        std::tie(colours.bullish, colours.bearish, colours.neutral, colours.caution) !=
            std::tie(tileColours.bullish, tileColours.bearish, tileColours.neutral,
                     tileColours.caution)) {
      dropTiles();
      tileColours = colours;
      tileWidth = width;
      tileHeight = height;
    }
    // Rounded before it enters both the key and the opacity, so cells that share a key look the
    // same: 72.6 and 73.2 both use the tile for 73.
    const auto confidence = static_cast<std::uint32_t>(std::lround(cell.confidence));
    const bool outlined = cell.events >= 1;
    // The outline takes bit 0, the confidence the bits from 1 up and the tone those from 16 up.
    // Confidence 73 with an outline gives 73 * 2 + 1 = 147 in the lower part.
    const std::uint32_t key =
        (static_cast<std::uint32_t>(cell.tone) << 16) | (confidence << 1) | (outlined ? 1u : 0u);
    if (auto it = tiles.find(key); it != tiles.end()) return it->second;
    auto* surface = cairo_surface_create_similar(cairo_get_target(cr), CAIRO_CONTENT_COLOR_ALPHA,
                                                 static_cast<int>(std::ceil(width)),
                                                 static_cast<int>(std::ceil(height)));
    cairo_t* t = cairo_create(surface);
    const auto colour = cell.tone == RotationTone::Bullish   ? colours.bullish
                        : cell.tone == RotationTone::Bearish ? colours.bearish
                                                             : colours.neutral;
    // The inset of 1 leaves room for the outline, half of whose width, 0.75, falls outside the
    // path.
    roundedRect(t, 1, 1, width - 2, height - 2, kTileCorner);
    setSourceArgb(t, colour, rotationTileOpacity(confidence));
    if (outlined) {
      // Keeps the path for the stroke that follows; a plain fill would clear it.
      cairo_fill_preserve(t);
      setSourceArgb(t, colours.caution);
      cairo_set_line_width(t, kOutline);
      cairo_stroke(t);
    } else {
      cairo_fill(t);
    }
    cairo_destroy(t);
    // The cache owns the surface. Callers only borrow it, and a later change of colours or size
    // destroys it.
    tiles.emplace(key, surface);
    return surface;
  }
  // A width of 0 leaves the text on its natural line, without wrapping or ellipsis. The caller
  // takes over the returned reference.
  PangoLayout* make(const std::string& text, double size, int width, int lines) {
    if (!context) context = common::paint::newPinnedTextContext();
    PangoLayout* layout = common::paint::newTabularLayout(context);
    common::paint::setLayoutFont(layout, "Sans", size, 400);
    // Plain text: a coin or time from the server is never read as markup.
    pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
    if (width > 0) {
      pango_layout_set_width(layout, width * PANGO_SCALE);
      pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
      // A negative height is Pango's way of giving a number of lines instead of a measure; it
      // works together with the ellipsis set above.
      pango_layout_set_height(layout, -lines);
      pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    return layout;
  }
};

RotationLabelCache::RotationLabelCache() : impl_(std::make_unique<Impl>()) {}
RotationLabelCache::~RotationLabelCache() = default;
void RotationLabelCache::clear() { impl_->reset(); }

std::optional<RotationSlot> rotationSlotAt(const RotationMapModel& model,
                                           const RotationMapGeometry& geometry, double scrollX,
                                           double x, double y) {
  if (x < geometry.labelWidth || y < geometry.headerHeight) return std::nullopt;
  // Undoes the shift that painting applies. With labels 60 wide, slots 14 wide and a scroll of 28,
  // x = 75 gives gx = 43 and so column 3.
  const double gx = x - geometry.labelWidth + scrollX;
  const auto column = static_cast<std::size_t>(std::floor(gx / geometry.slotWidth));
  const auto row =
      static_cast<std::size_t>(std::floor((y - geometry.headerHeight) / geometry.slotHeight));
  if (gx < 0 || column >= model.columns.size() || row >= model.rows.size()) return std::nullopt;
  return RotationSlot{row, column};
}

void paintRotationMap(cairo_t* cr, const RotationMapModel& model,
                      const RotationMapGeometry& geometry, const RotationMapColours& colours,
                      double scrollX, const PaintArea& area, RotationLabelCache& labels,
                      std::optional<RotationSlot> focus) {
  auto& cache = labels.impl();
  // Layouts have their font size built in, so another text size makes them all stale.
  if (cache.textSize != geometry.textSize) {
    cache.reset();
    cache.textSize = geometry.textSize;
  }
  const double sw = geometry.slotWidth, sh = geometry.slotHeight;
  const double top = geometry.headerHeight, left = geometry.labelWidth;
  const std::size_t columns = model.columns.size(), rows = model.rows.size();
  // The rows and columns that meet the area.
  const auto firstRow = static_cast<std::size_t>(std::max(0.0, std::floor((area.y - top) / sh)));
  // The end is exclusive. With a header of 30 and slots 20 high, an area from y = 50 to 95 gives
  // first row 1 and end row 4, so rows 1 to 3 are drawn.
  const auto endRow = std::min(
      rows, static_cast<std::size_t>(std::max(0.0, std::ceil((area.y + area.height - top) / sh))));
  // An area that reaches into the label column still starts the grid at that column's right edge.
  const double gridLeft = std::max(left, area.x);
  const double gridRight = area.x + area.width;
  const auto firstColumn =
      static_cast<std::size_t>(std::max(0.0, std::floor((gridLeft - left + scrollX) / sw)));
  const auto endColumn = std::min(columns, static_cast<std::size_t>(std::max(
                                               0.0, std::ceil((gridRight - left + scrollX) / sw))));

  cairo_save(cr);
  // The scrolled part: header labels and tiles, clipped right of the label column.
  cairo_rectangle(cr, left, area.y, std::max(0.0, gridRight - left), area.height);
  cairo_clip(cr);
  if (area.y < top) {
    setSourceArgb(cr, colours.text);
    for (std::size_t c = firstColumn; c < endColumn; ++c) {
      // A step of 3 labels columns 0, 3, 6 and so on; the minimum of 1 prevents a remainder by
      // zero.
      if (c % static_cast<std::size_t>(std::max(1, model.labelStep)) != 0) continue;
      // The lookup inserts a null pointer for a new index, and the reference lets the layout be
      // stored in that same entry.
      auto& layout = cache.columns[c];
      if (!layout)
        layout = cache.make(rotationColumnLabel(model.columns[c]), geometry.textSize, 0, 1);
      int w = 0, h = 0;
      pango_layout_get_pixel_size(layout, &w, &h);
      // A quarter turn counter-clockwise: the label reads upwards from the header's foot.
      const double x = left - scrollX + static_cast<double>(c) * sw;
      cairo_save(cr);
      // Cuts a long label at the top of the header and a tall font at the sides of its own column.
      cairo_rectangle(cr, x, 0, sw, top);
      cairo_clip(cr);
      // After the turn the text's height runs across the column, so h is what gets centred: a
      // height of 10 in a slot of 14 leaves 2 on each side. The width is not needed.
      cairo_translate(cr, x + (sw - h) / 2, top - 2);
      cairo_rotate(cr, -M_PI / 2);
      cairo_move_to(cr, 0, 0);
      pango_cairo_show_layout(cr, layout);
      cairo_restore(cr);
    }
  }
  for (std::size_t r = firstRow; r < endRow; ++r) {
    const double y = top + static_cast<double>(r) * sh;
    for (std::size_t c = firstColumn; c < endColumn; ++c) {
      const auto* cell = model.cellAt(r, c);
      if (!cell) continue;  // an empty slot keeps the column aligned
      // On whole pixels, so the copy needs no filtering.
      const double x = std::round(left - scrollX + static_cast<double>(c) * sw);
      cairo_set_source_surface(cr, cache.tile(cr, *cell, colours, sw, sh), x, std::round(y));
      // As large as the tile's picture, which was rounded up in the same way.
      cairo_rectangle(cr, x, std::round(y), std::ceil(sw), std::ceil(sh));
      cairo_fill(cr);
    }
  }
  // Drawn after all tiles so that neighbours do not cover the ring, yet inside the grid's clip so
  // that it slides under the label column. A slot outside the model is ignored.
  if (focus && focus->first < rows && focus->second < columns) {
    const double x = left - scrollX + static_cast<double>(focus->second) * sw;
    const double y = top + static_cast<double>(focus->first) * sh;
    roundedRect(cr, x, y, sw, sh, kTileCorner + 1);
    setSourceArgb(cr, colours.focus);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  // Lifts the grid's clip, which would otherwise hide everything drawn in the label column.
  cairo_restore(cr);

  // The fixed label column.
  if (area.x < left) {
    cairo_save(cr);
    // Starts below the header, so a row label that is only partly in the area does not run into
    // the corner.
    cairo_rectangle(cr, 0, std::max(top, area.y), left, area.height);
    cairo_clip(cr);
    setSourceArgb(cr, colours.text);
    const int width = static_cast<int>(left - 2 * kLabelPad);
    for (std::size_t r = firstRow; r < endRow; ++r) {
      auto& layout = cache.rows[r];
      // Long names wrap to at most two lines within the column, then end in an ellipsis.
      if (!layout) layout = cache.make(model.rows[r], geometry.textSize, width, 2);
      int w = 0, h = 0;
      pango_layout_get_pixel_size(layout, &w, &h);
      const double y = top + static_cast<double>(r) * sh;
      // Centres the label in its row by its real height: 30 in a slot of 40 starts 5 below the
      // row's top.
      cairo_move_to(cr, kLabelPad, y + (sh - h) / 2);
      pango_cairo_show_layout(cr, layout);
    }
    cairo_restore(cr);
  }
}

}  // namespace scanner::paint
