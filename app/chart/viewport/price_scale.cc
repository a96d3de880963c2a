/*
 * Pads price extremes into a range and maps it linearly onto the pane, the maximum at y = 0. Held
 * ends are laid over the automatic range at each read of range(), and yOf, priceAt and ticks all
 * read it there, so labels and plotted prices share one mapping.
 */
#include "chart/viewport/price_scale.h"

#include <algorithm>
#include <cmath>

#include "chart/viewport/price_axis_labels.h"

namespace chart {
namespace {

// Takes the smallest listed step not below span / labels: a span of 100 for 7 labels gives raw
// 14.3, power 10 and the step 20. The logarithm needs a positive span.
double niceInterval(double span, double labels) {
  const double raw = span / std::max(labels, 1.0);
  const double power = std::pow(10, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 2.5, 5.0}) {
    if (m * power >= raw) return m * power;
  }
  return 10 * power;
}

}  // namespace

std::optional<PriceRange> automaticPriceRange(const Extremes& candles, const Extremes& lines) {
  if (candles.empty()) return std::nullopt;
  const double low = candles.min;
  const double high = candles.max;
  const double reach = std::max((high - low) * 0.25, std::fabs(high) * 0.001);
  double min = low;
  double max = high;
  if (!lines.empty()) {
    // Candles from 90 to 100 give a reach of 2.5, so a line at 80 lowers the minimum to 87.5 only.
    min = std::max(std::min(min, lines.min), low - reach);
    max = std::min(std::max(max, lines.max), high + reach);
  }
  // A flat window's margin follows the price, so a coin below 1 never gets a negative axis.
  const double flatMargin = max != 0 ? std::fabs(max) * 0.01 : 1.0;
  const double margin = max == min ? flatMargin : (max - min) * 0.08;
  return PriceRange{min - margin, max + margin};
}

void PriceScale::setAutomatic(std::optional<PriceRange> range) { automatic_ = range; }

void PriceScale::setHeld(std::optional<double> min, std::optional<double> max) {
  heldMin_ = min;
  heldMax_ = max;
}

void PriceScale::setHeight(double height) { height_ = height; }

std::optional<PriceRange> PriceScale::range() const {
  // One held end is not enough here, as the other would read as 0.
  if (!automatic_ && !(heldMin_ && heldMax_)) return std::nullopt;
  PriceRange r = automatic_.value_or(PriceRange{});
  if (heldMin_) r.min = *heldMin_;
  if (heldMax_) r.max = *heldMax_;
  return r;
}

double PriceScale::yOf(double price) const {
  const auto r = range().value_or(PriceRange{0, 1});
  return (r.max - price) / (r.max - r.min) * height_;
}

double PriceScale::priceAt(double y) const {
  const auto r = range().value_or(PriceRange{0, 1});
  return r.max - y / height_ * (r.max - r.min);
}

const PriceScale::Ticks& PriceScale::ticks(double fontSize) const {
  const auto r = range();
  // The negated comparisons also send NaN to the empty result.
  if (!r || !(r->max > r->min) || !std::isfinite(r->max - r->min) || !(height_ > 0) ||
      !(fontSize > 0)) {
    tickKey_.reset();
    ticks_ = {};
    return ticks_;
  }
  const TickKey key{r->min, r->max, height_, fontSize};
  if (tickKey_ == key) return ticks_;
  tickKey_ = key;
  ticks_ = {niceInterval(r->max - r->min, std::floor(height_ / (3.5 * fontSize))), {}};
  const AxisDescription axis{r->min, r->max, ticks_.interval};
  ticks_.values.push_back(r->min);
  // Multiplying k avoids the rounding error of repeated adding; floor + 1 starts above the
  // minimum, already in the list.
  for (double k = std::floor(r->min / ticks_.interval) + 1;; ++k) {
    const double value = k * ticks_.interval;
    if (value >= r->max) break;
    if (!isCrowdedPriceLabel(axis, value)) ticks_.values.push_back(value);
  }
  ticks_.values.push_back(r->max);
  return ticks_;
}

}  // namespace chart
