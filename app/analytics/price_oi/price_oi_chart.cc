/*
 * Decodes JSON rows into plain series and turns row numbers and percentages into pixels and back.
 * buildPriceOiChartData runs first; the labels, selection checks and PriceOiChartLayout then work
 * from its result. The layout keeps a pointer to that data, so the data must outlive it. The info
 * lines and the paging cursor read a single raw row instead.
 */
#include "analytics/price_oi/price_oi_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "analytics/macd/direction_words.h"
#include "analytics/price_oi/price_oi_analysis.h"
#include "analytics/price_oi/price_oi_card_texts.h"
#include "analytics/price_oi/price_oi_classes.h"
#include "chart/model/change_format.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"

namespace price_oi {
namespace {

using common::memberOrNull;
using nlohmann::json;

double change(const json& row, std::string_view key) {
  const double value = common::asDoubleOrZero(memberOrNull(row, key));
  // NaN or infinity would spread into the scale and every point drawn with it, so such values
  // become 0.
  return std::isfinite(value) ? value : 0;
}

std::string word(const json& row, std::string_view key) {
  return boundedWord(memberOrNull(row, key));
}

bool flag(const json& row, std::string_view key) {
  const auto& value = memberOrNull(row, key);
  return value.is_boolean() && value.get<bool>();
}

// The largest ms time of the year 9999.
constexpr double kLastCursor = 253'402'300'799'999.0;

}  // namespace

PriceOiChartData buildPriceOiChartData(std::span<const json> rows,
                                       const common::ColorSet& colours) {
  PriceOiChartData data;
  data.count = rows.size();
  // Keeps the divisor in xOf at 1 or more, even with no rows or a single one.
  data.xMax = std::max(1.0, static_cast<double>(rows.size()) - 1);
  data.price.reserve(rows.size());
  data.oi.reserve(rows.size());
  data.timestamps.reserve(rows.size());
  double largest = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    data.price.push_back(change(row, "price_change_pct"));
    data.oi.push_back(change(row, "oi_change_pct"));
    largest = std::max({largest, std::fabs(data.price.back()), std::fabs(data.oi.back())});
    data.timestamps.push_back(boundedWord(memberOrNull(row, "timestamp")));
    if (flag(row, "regime_changed")) {
      // dots and dotColours grow together, so equal positions belong to the same dot.
      data.dots.push_back(i);
      data.dotColours.push_back(priceOiActionColor(colours, word(row, "market_action")));
    }
  }
  // With a largest change of 2.5 the axis runs from -3 to 3 and the grid falls at -3, -1.5, 0, 1.5
  // and 3. Flat data still gets a scale of 1.
  data.magnitude = std::max(1.0, largest);
  data.yMin = -1.2 * data.magnitude;
  data.yMax = 1.2 * data.magnitude;
  for (int step = -2; step <= 2; ++step) data.gridValues.push_back(0.6 * data.magnitude * step);
  // Rounds a quarter of the rows up, giving at most four labels: 10 rows make a step of 3 and
  // label rows 0, 3, 6 and 9.
  data.labelStep = std::max<std::size_t>(1, (rows.size() + 3) / 4);
  return data;
}

std::string priceOiAxisPercent(double value) {
  char buffer[64];
  // Tests the value before rounding, so 9.96 reads "10.0%" while 10 reads "10%".
  if (std::fabs(value) < 10)
    std::snprintf(buffer, sizeof buffer, "%.1f%%", value);
  else
    std::snprintf(buffer, sizeof buffer, "%.0f%%", value);
  std::string text = buffer;
  // A value that rounds to zero reads without a sign.
  if (text == "-0.0%") text = "0.0%";
  return text;
}

std::string priceOiBottomLabel(const PriceOiChartData& data, double x) {
  if (!std::isfinite(x)) return {};
  const double nearest = std::round(x);
  // Checked before the cast, since converting a negative or oversized double to an index is
  // undefined.
  if (nearest < 0 || nearest >= static_cast<double>(data.count)) return {};
  const auto row = static_cast<std::size_t>(nearest);
  if (row % data.labelStep != 0) return {};
  return common::shortenLabel(data.timestamps[row]);
}

std::optional<std::size_t> markedSelection(const PriceOiChartData& data,
                                           std::optional<std::size_t> selected) {
  if (selected && *selected < data.count) return selected;
  return std::nullopt;
}

std::optional<std::size_t> infoRow(std::size_t count, std::optional<std::size_t> selected) {
  if (count == 0) return std::nullopt;
  if (selected && *selected < count) return selected;
  return count - 1;
}

// chartWidth_ uses viewWidth_, which must stay declared before it. A 400 px view with 50 rows
// gives max(378, 900) = 900.
PriceOiChartLayout::PriceOiChartLayout(const PriceOiChartData& data, double viewWidth,
                                       double height)
    : data_(&data),
      viewWidth_(std::max(0.0, viewWidth)),
      height_(std::max(0.0, height)),
      chartWidth_(std::max(viewWidth_ - kChartPadLeft - kChartPadRight,
                           kBarPitch * static_cast<double>(data.count))) {
  // Leaves plotRight at least 1 px beyond plotLeft, so later divisions by the plot width cannot
  // hit zero.
  chartWidth_ = std::max(chartWidth_, kLeftAxisReserve + 1);
}

double PriceOiChartLayout::maxOffset() const { return std::max(0.0, contentWidth() - viewWidth_); }

double PriceOiChartLayout::plotBottom() const {
  return std::max(plotTop() + 1, height_ - kChartPadBottom - kBottomAxisReserve);
}

double PriceOiChartLayout::xOf(double index) const {
  return plotLeft() + index / data_->xMax * (plotRight() - plotLeft());
}

double PriceOiChartLayout::yOf(double value) const {
  // At least 2.4, because magnitude is at least 1.
  const double span = data_->yMax - data_->yMin;
  return plotBottom() - (value - data_->yMin) / span * (plotBottom() - plotTop());
}

std::optional<std::pair<std::size_t, std::size_t>> PriceOiChartLayout::rowsInView(
    double offset) const {
  if (data_->count == 0) return std::nullopt;
  const double pitch = (plotRight() - plotLeft()) / data_->xMax;
  const double last = static_cast<double>(data_->count - 1);
  // Rounding down here and up on the right keeps the rows just outside the view, so line segments
  // crossing its edges are included.
  const double from = std::clamp(std::floor((offset - plotLeft()) / pitch), 0.0, last);
  const double to = std::clamp(std::ceil((offset + viewWidth_ - plotLeft()) / pitch), 0.0, last);
  return std::pair{static_cast<std::size_t>(from), static_cast<std::size_t>(to)};
}

std::optional<std::size_t> PriceOiChartLayout::rowAt(double viewX, double offset) const {
  if (data_->count == 0 || !std::isfinite(viewX) || !std::isfinite(offset)) return std::nullopt;
  // The inverse of xOf with the scroll offset added; the clamp sends a point over the axis or
  // padding to the nearest end row.
  const double index = (viewX + offset - plotLeft()) / (plotRight() - plotLeft()) * data_->xMax;
  return static_cast<std::size_t>(
      std::clamp(std::round(index), 0.0, static_cast<double>(data_->count - 1)));
}

double PriceOiChartLayout::offsetShowing(std::size_t row, double offset) const {
  const double x = xOf(static_cast<double>(row));
  double next = offset;
  // The left limit lies 42 px into the view, clear of the axis reserve, with one bar to spare.
  if (x - kBarPitch < offset + plotLeft() - kChartPadLeft) next = x - kBarPitch - kLeftAxisReserve;
  // Comes second, so in a view too narrow for both margins the right edge decides.
  if (x + kBarPitch > offset + viewWidth_) next = x + kBarPitch - viewWidth_;
  return std::clamp(next, 0.0, maxOffset());
}

PriceOiInfoLines chartPointInfoLines(const json& row, ::texts::Language language,
                                     const common::ColorSet& colours) {
  PriceOiInfoLines lines;
  lines.changes = std::string(texts::kLegendPrice.form(language)) + ": " +
                  chart::formatPercentChangeArrow(change(row, "price_change_pct")) + "  " +
                  std::string(texts::kLegendOi.form(language)) + ": " +
                  chart::formatPercentChangeArrow(change(row, "oi_change_pct"));
  const auto action = word(row, "market_action");
  lines.action = std::string(priceOiActionName(action).form(language));
  lines.actionColour = priceOiActionColor(colours, action);
  const auto direction = word(row, "cvd_direction");
  lines.cvdLabel = std::string(texts::kCvdConfirmation.form(language)) + ": ";
  lines.cvdWord = macd::localizeDirection(json(direction), language, "-");
  if (flag(row, "cvd_confirmed")) lines.cvdWord += " ✓";
  lines.cvdColour = priceOiBiasColor(colours, direction);
  return lines;
}

std::optional<std::int64_t> pagingCursor(const json& row) {
  const auto& value = memberOrNull(row, "timestamp_ms");
  if (!value.is_number()) return std::nullopt;
  const double ms = value.get<double>();
  // The range check has to precede the cast, which is undefined for values that do not fit. A
  // value of 1500.9 becomes 1500.
  if (!std::isfinite(ms) || ms < 0 || ms > kLastCursor) return std::nullopt;
  return static_cast<std::int64_t>(std::trunc(ms));
}

}  // namespace price_oi
