#pragma once
// The Price / OI line chart as a plain view of what one frame shows (the bars in view at the
// scroll offset, in the view's pixels) and its painter on any Cairo context: the grid and the
// zero line, the open-interest and price lines, the regime-change dots, the picked bar's dashed
// line with its time, and the axes' labels. No GTK here.

#include <cairo.h>

#include <optional>
#include <string>
#include <vector>

#include "analytics/price_oi/price_oi_chart.h"
#include "common/colors/chart_colors.h"

namespace price_oi::paint {

struct ChartPoint {
  double x = 0, y = 0;
};
struct ChartDot {
  double x = 0, y = 0;
  common::Argb fill = 0;
};
struct ChartLabel {
  std::string text;
  double x = 0, y = 0;  // the right end and middle of a left label; the top middle of a bottom one
};

struct PriceOiChartPicture {
  double width = 0, height = 0;
  double plotLeft = 0, plotRight = 0, plotTop = 0, plotBottom = 0;  // within the view
  std::vector<double> gridYs;
  double zeroY = 0;
  std::vector<ChartPoint> price, oi;
  std::vector<ChartDot> dots;
  std::optional<double> selectionX;
  std::string selectionLabel;
  std::vector<ChartLabel> leftLabels, bottomLabels;
};

PriceOiChartPicture buildPriceOiChartPicture(const PriceOiChartData& data,
                                             const PriceOiChartLayout& layout, double offset,
                                             std::optional<std::size_t> selected);

struct PriceOiChartPalette {
  common::Argb priceLine = kPriceLineCyan;
  common::Argb oiLine = kOiLineAmber;
  common::Argb surface = 0xFFFFFFFF;
  common::Argb outline = 0xFFBDBDBD;
  common::Argb secondary = 0xFF757575;
  common::Argb foreground = 0xFF212121;
};

inline constexpr double kLineWidth = 2.2;
inline constexpr double kDotRadius = 4.5;
inline constexpr double kDotRing = 1.5;
inline constexpr double kLabelSize = 10;

void paintPriceOiChart(cairo_t* cr, const PriceOiChartPicture& picture,
                       const PriceOiChartPalette& palette);

}  // namespace price_oi::paint
