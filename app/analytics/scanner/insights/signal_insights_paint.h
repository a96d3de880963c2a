#pragma once
// The painted pieces of the Scanner Signal Insights card, on any Cairo context: the tiles grid
// (one surface for every tile, with the hit test its tooltips use), one Trend lane, and the
// legend's seven entries wrapped to a width. No GTK here.

#include <cairo.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "analytics/scanner/insights/signal_insights_layout.h"
#include "analytics/scanner/paint/breakout_markers.h"
#include "common/colors/chart_colors.h"
#include "common/paint/line_chart.h"
#include "common/texts/app_localizations.h"

namespace scanner {

// The theme's colours and the member's rising colour.
struct InsightsPalette {
  common::ColorSet colors;
  paint::MarkerTheme markers;
  common::Argb outline = 0xFF5F6368;
  common::Argb emptyTile = 0xFF2B3139;
  common::Argb text = 0xFFE0E0E0;
  bool narrow = false;
};

// The scrolled part of the tiles: the time labels' header and a row of tiles per timeframe.
struct TilesGeometry {
  double tileHeight = 28;
  double headerHeight = 22;
};
TilesGeometry tilesGeometry(bool narrow);
// Only the columns inside the clip are drawn.
void paintSignalTiles(cairo_t* cr, const SignalTiles& tiles, const TilesGeometry& geometry,
                      const InsightsPalette& palette);
// The timeframe labels of the fixed column on the left.
void paintTileTimeframes(cairo_t* cr, const SignalTiles& tiles, const TilesGeometry& geometry,
                         const InsightsPalette& palette);
struct TileHit {
  std::size_t timeframe = 0, timestamp = 0;
  bool operator==(const TileHit&) const = default;
};
// The tile with an observation under (x, y) of the scrolled part; none on a gap or an empty tile.
std::optional<TileHit> tileAt(const SignalTiles& tiles, const TilesGeometry& geometry, double x,
                              double y);

// One lane: signed confidence over the shared time axis, zoomed and panned.
struct LaneFrame {
  double zoom = 1;
  double panX = 0;
};
double laneBottomReserve(bool narrow);
std::vector<common::paint::ChartPoint> lanePoints(const TrendLane& lane);
void paintTrendLane(cairo_t* cr, double width, double height, const TrendLane& lane,
                    const std::vector<std::string>& times, const LaneFrame& frame,
                    const InsightsPalette& palette);
// The time index nearest the pointer within 10 px of a point, and its row.
struct LaneHit {
  std::size_t index = 0;
  const nlohmann::json* row = nullptr;
};
std::optional<LaneHit> laneHitAt(double width, double height, const TrendLane& lane,
                                 std::size_t times, const LaneFrame& frame, double x, double y);

// The legend: three dots and four marker entries, wrapped; returns the height it took (paint
// with a null context to measure).
double paintSignalInsightsLegend(cairo_t* cr, double width, const texts::AppLocalizations& l10n,
                                 const InsightsPalette& palette);

}  // namespace scanner
