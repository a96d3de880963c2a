#pragma once
// Paints one sub-panel's chart (the area under its header) from the generic sub-panel: grid,
// time bands, histogram bars and lines over the visible candles only, zero fills, dots on
// isolated values, dashed levels with their labels and the right-hand value labels, and, for a
// panel shown alone, the time axis under the plot; and, apart (the cursor band), the pointed
// candle's line and the value tag at the pointer height. The chart stands on the price panel's
// time axis: as wide as the price panel's layer stack and left-aligned with it, with the same
// right reserve, so candle i sits at the same x in every panel.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <cairo.h>

#include "chart/paint/chart_style.h"
#include "chart/paint/text_painter.h"
#include "chart/panels/sub_panel_model.h"
#include "chart/viewport/time_axis_labels.h"

namespace chart::paint {

struct SubPanelFrame {
  double width = 0;  // the chart area, the price panel's layer stack's width
  double height = 0;
  // Under the plot while the panel is shown alone: the time axis, as tall as the price
  // panel's, with the price panel's labels (centres in plot pixels). 0: no axis.
  double timeAxisHeight = 0;
  std::vector<TimeAxisLabel> timeLabels;
  // The price panel's right reserve, so every plot ends at the same x.
  double labelWidth = 46;
  double rightPadding = 24;
  // The candle axis and the chart transform.
  double xMin = 0;
  double xMax = 1;
  double scale = 1;
  double translationX = 0;
  int firstVisible = 0;
  int lastVisible = -1;
  std::optional<int> pointedIndex;
  double lineWidth = 1.2;
  double barWidth = 1.2;

  double reservedRight() const { return labelWidth + rightPadding; }
  double plotWidth() const { return width > reservedRight() ? width - reservedRight() : 0; }
  double plotHeight() const { return height > timeAxisHeight ? height - timeAxisHeight : 0; }
  double xOf(double index) const;
  // Pixel y of a value, and back, over the plot's height.
  double yOf(double value, double top, double bottom) const;
  // The value of the scale at pixel y.
  double valueAt(double y, double top, double bottom) const;
  double indexAt(double x) const;
};

void paintSubPanelChart(cairo_t* cr, const SubPanel& panel, const SubPanelFrame& frame,
                        const ChartStyle& style, TextPainter& text);

// The pointed candle's dashed line: the cursor band, painted over the cached chart band.
void paintSubPanelPointer(cairo_t* cr, const SubPanelFrame& frame, const ChartStyle& style);

// What the chart band was painted from (the frame, the scale, the series' storage, the options'
// shapes) mixed with the caller's version of the data: an unchanged key keeps the cached band,
// so a pointer crossing a candle repaints only the cursor band.
std::size_t subPanelBandKey(const SubPanel& panel, const SubPanelFrame& frame,
                            std::size_t dataVersion);

// The guide line and the tag with `label` at pointer y; nothing for an empty label.
void paintSubPanelValueTag(cairo_t* cr, const std::string& label, double y,
                           const SubPanelFrame& frame, const ChartStyle& style, TextPainter& text);

}  // namespace chart::paint
