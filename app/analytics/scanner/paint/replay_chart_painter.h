#pragma once
// The replay chart: price, support and resistance lines over a grid, a breakout marker wherever
// the state changes, a strip of confidence dots under the plot, the workspace's trade entries
// and a cursor at the selected reading. The readings are read once per answer into a plain
// series; painting takes the series, the positions and the selection, and writes nothing back.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <cairo.h>
#include <pango/pangocairo.h>
#include <nlohmann/json.hpp>

#include "analytics/scanner/paint/breakout_markers.h"
#include "common/time/date_time_parse.h"

namespace scanner::paint {

enum class BreakoutState { none, watch, breakout, confirmed, failed, other };

// One reading as the chart draws it.
struct ReplayChartPoint {
  std::optional<double> price;
  std::optional<double> support;
  std::optional<double> resistance;
  double confidence = 0;  // 0 .. 1
  BreakoutState state = BreakoutState::none;
  bool hasMarker = false;  // a state or early warning that differs from the previous reading's
  bool shortDirection = false;
};

struct ReplayChartTrade {
  common::Instant entry;
  double price = 0;
  bool isLong = false;
};

struct ReplayChartSeries {
  // Another number for every series built, so a painter knows when its pictures are stale.
  std::uint64_t revision = 0;
  std::vector<ReplayChartPoint> points;
  // Each reading's place across the width, 0 .. 1 (replayXPositions).
  std::vector<double> positions;
  // The observed period, when the first and last timestamps parse and the last is later.
  std::optional<common::Instant> start;
  std::optional<common::Instant> end;
  // Trades inside the observed period.
  std::vector<ReplayChartTrade> trades;
  // The value range of the prices and levels, none with fewer than two positive prices.
  std::optional<double> low;
  double top = 0;
  double span = 0;
};

ReplayChartSeries buildReplayChartSeries(std::span<const nlohmann::json* const> observations,
                                         std::span<const nlohmann::json* const> trades);

struct ReplayChartStyle {
  common::ColorSet colors;
  MarkerTheme markers;
  Argb grid = 0xFF3C4449;
  Argb muted = 0xFF9AA4A9;
  double labelFontSize = 10;
};

// The plot's share of the height; the confidence strip takes the rest.
inline constexpr double kReplayPlotShare = 0.72;

class ReplayChartPainter {
 public:
  ReplayChartPainter();
  ~ReplayChartPainter();
  ReplayChartPainter(const ReplayChartPainter&) = delete;
  ReplayChartPainter& operator=(const ReplayChartPainter&) = delete;

  // Paints a `width` × `height` canvas; `selected` must index the series. Nothing at all with
  // fewer than two positive prices or an empty canvas. What lies under the cursor is kept at
  // the device's scale and drawn again only for another series, size, scale or colours, so a
  // move of the selection costs one copy, the cursor, the trades and the labels.
  void paint(cairo_t* cr, double width, double height, const ReplayChartSeries& series,
             std::size_t selected, const ReplayChartStyle& style);

 private:
  struct Point {
    double x = 0;
    double y = 0;
  };
  // Every colour the pictures are drawn with, resolved afresh on each paint so that a change
  // of the member's colours shows at the next one.
  struct Palette {
    Argb priceLine = 0, support = 0, resistance = 0, confidence = 0;
    Argb longColour = 0, shortColour = 0, failedOutline = 0;
    MarkerTheme markers;
    Argb grid = 0, muted = 0;
    friend bool operator==(const Palette&, const Palette&) = default;
  };
  struct LayerKey {
    std::uint64_t revision = 0;
    double width = 0;
    double height = 0;
    double scale = 0;
    double labelFontSize = 0;
    Palette palette;
    friend bool operator==(const LayerKey&, const LayerKey&) = default;
  };
  using Layer = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

  void drawUnderLayer(cairo_t* target, const ReplayChartSeries& series,
                      const ReplayChartStyle& style, const LayerKey& key);
  void paintOver(cairo_t* cr, const ReplayChartSeries& series, const LayerKey& key);
  void strokeLine(cairo_t* cr, Argb colour, double lineWidth);
  void paintLabel(cairo_t* cr, double value, double x, double y, bool bottomEdge, Argb colour,
                  double fontSize);

  PangoContext* context_ = nullptr;
  PangoLayout* layout_ = nullptr;
  // Scratch of one paint: a line's points before and after thinning.
  std::vector<Point> line_;
  std::vector<Point> thinned_;
  MarkerStamps stamps_;
  Layer under_{nullptr, cairo_surface_destroy};
  LayerKey layerKey_;
};

}  // namespace scanner::paint
