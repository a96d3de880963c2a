#pragma once
// The labels on the right of a price plot: their text for a price and the axis step, their
// box, and the test that leaves out a label crowding the axis ends.

#include <optional>
#include <string>

namespace chart {

// What a chart layer tells its labels about an axis.
struct AxisDescription {
  double min = 0;
  double max = 0;
  double interval = 1;  // between two labels, in axis units
};

// A price as the axis writes it: from 1 up, 0 and without a positive step as formatQuantity;
// below 1 with decimals enough for the step (at most six significant digits after the leading
// zeros), but never shorter than formatQuantity.
std::string formatAxisPrice(double price, double step);

// One right-axis label: text, font size, and a box exactly the price-axis label width wide
// with the right padding left of it.
struct PriceAxisLabel {
  std::string text;
  double fontSize = 12;
  double boxWidth = 0;
  double leftPadding = 0;
};

// With a step (the price panel passes its interval) the axis form, else formatQuantity.
PriceAxisLabel priceAxisLabel(double price, std::optional<double> step, bool narrowScreen,
                              double labelWidth, double rightPadding);

// The top of a right-axis label `height` high centred on y, moved inward just enough to stay
// inside a plot `plotHeight` high: the labels at the axis ends are not cut by the plot's edges.
double axisLabelTop(double y, double height, double plotHeight);

// True for a label closer than half an interval to the maximum (other than the maximum) or to
// the minimum (other than the minimum).
bool isCrowdedPriceLabel(const AxisDescription& axis, double value);

}  // namespace chart
