/*
 * Formats price axis labels and decides where they sit and which ones crowd the axis ends. Prices
 * below 1 in size get decimals from the axis step, so that neighbouring labels can differ; other
 * prices use the plain quantity format.
 */
#include "chart/viewport/price_axis_labels.h"

#include <algorithm>
#include <cmath>

#include "common/layout_rules.h"
#include "common/values/number_formats.h"
#include "common/values/number_text.h"

namespace chart {
namespace {

// ceil and floor of a logarithm, forgiving the rounding of exact powers of ten.
double ceilOf(double x) { return std::ceil(x - 1e-9); }
double floorOf(double x) { return std::floor(x + 1e-9); }

}  // namespace

std::string formatAxisPrice(double price, double step) {
  const std::string quantity = values::formatQuantity(price);
  if (!std::isfinite(price) || std::fabs(price) >= 1 || price == 0 || !(step > 0) ||
      !std::isfinite(step)) {
    return quantity;
  }
  const double forStep = ceilOf(-std::log10(step));
  const double forValue = floorOf(-std::log10(std::fabs(price))) + 6;
  // The coarser need wins: price 0.0123 with step 0.005 needs 3 decimals for the step and allows 7
  // for the value, giving 3.
  const int decimals = static_cast<int>(std::clamp(std::min(forStep, forValue), 0.0, 12.0));
  std::string fixedText = values::fixedText(price, decimals);
  // The step may lengthen a label but never shorten it.
  return fixedText.size() < quantity.size() ? quantity : fixedText;
}

PriceAxisLabel priceAxisLabel(double price, std::optional<double> step, bool narrowScreen,
                              double labelWidth, double rightPadding) {
  return {step ? formatAxisPrice(price, *step) : values::formatQuantity(price),
          common::scaledFontSize(narrowScreen, 10), labelWidth, rightPadding};
}

double axisLabelTop(double y, double height, double plotHeight) {
  // A label taller than the plot gets top 0, as the upper bound never drops below 0.
  return std::clamp(y - height / 2, 0.0, std::max(0.0, plotHeight - height));
}

bool isCrowdedPriceLabel(const AxisDescription& axis, double value) {
  const double half = axis.interval / 2;
  if (!(half > 0)) return false;
  // The end labels take precedence: with interval 10 and maximum 103, the label 100 is crowded
  // because 3 is under 5.
  if (value != axis.max && std::fabs(axis.max - value) < half) return true;
  if (value == axis.min) return false;
  return std::fabs(value - axis.min) < half;
}

}  // namespace chart
