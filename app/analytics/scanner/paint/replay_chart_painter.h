#pragma once
// The replay chart: price, support and resistance lines over a grid, a breakout marker wherever
// the state changes, a strip of confidence dots under the plot, the workspace's trade entries
// and a cursor at the selected reading. The readings are read once per answer into a plain
// series; painting takes the series, the positions and the selection, and writes nothing back.

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include <cairo.h>
#include <pango/pangocairo.h>
#include <nlohmann/json.hpp>

#include "analytics/scanner/paint/breakout_markers.h"
#include "common/date_time_parse.h"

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
  std::vector<ReplayChartPoint> points;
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
  friend bool operator==(const ReplayChartStyle& a, const ReplayChartStyle& b) {
    return a.colors.rising == b.colors.rising && a.colors.preferences == b.colors.preferences &&
           a.markers == b.markers && a.grid == b.grid && a.muted == b.muted &&
           a.labelFontSize == b.labelFontSize;
  }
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
  // fewer than two positive prices or an empty canvas.
  void paint(cairo_t* cr, double width, double height, const ReplayChartSeries& series,
             std::span<const double> positions, std::size_t selected,
             const ReplayChartStyle& style);

 private:
  void paintLabel(cairo_t* cr, double value, double x, double y, bool bottomEdge,
                  const ReplayChartStyle& style);

  PangoContext* context_ = nullptr;
  PangoLayout* layout_ = nullptr;
};

}  // namespace scanner::paint
