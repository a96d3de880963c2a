#pragma once
// The Price / OI line chart without its widget: the series rows decoded once per answer (the two
// percentage lines, the regime-change dots, the labels), the value and time scales, the layout
// of a chart at least 18 px a bar inside a view that scrolls in pixels, and the info box's lines.
// Only the bars in view are ever laid out, so the chart costs what the view shows.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/colors/chart_colors.h"
#include "common/texts/language.h"

namespace price_oi {

inline constexpr double kBarPitch = 18;     // px a bar, at least
inline constexpr double kChartPadLeft = 8;  // inside the scrolling content
inline constexpr double kChartPadTop = 10;
inline constexpr double kChartPadRight = 14;
inline constexpr double kChartPadBottom = 10;
inline constexpr double kLeftAxisReserve = 42;
inline constexpr double kBottomAxisReserve = 28;
inline constexpr double kOlderEdge = 40;    // px from the left end that ask for older rows
inline constexpr double kNewestSlack = 24;  // px from the right end that still follow it
inline constexpr common::Argb kPriceLineCyan = 0xFF00BCD4;
inline constexpr common::Argb kOiLineAmber = 0xFFFFC107;

struct PriceOiChartData {
  std::size_t count = 0;
  double xMax = 1;       // max(1, count - 1)
  double magnitude = 1;  // the largest absolute change, at least 1
  double yMin = -1.2, yMax = 1.2;
  std::vector<double> gridValues;  // every 0.6 of the magnitude, zero included
  std::vector<double> price, oi;   // per row, 0 where unreadable
  std::vector<std::size_t> dots;   // rows whose regime changed, ascending
  std::vector<common::Argb> dotColours;
  std::vector<std::string> timestamps;  // as sent, plain text
  std::size_t labelStep = 1;            // a bottom label every this many bars
};

PriceOiChartData buildPriceOiChartData(std::span<const nlohmann::json> rows,
                                       const common::ColorSet& colours);

// "-2.5%" below 10 in size, "12%" from there.
std::string priceOiAxisPercent(double value);
// The bottom label at x: the shortened timestamp of the nearest row; empty outside the rows or
// off the label step.
std::string priceOiBottomLabel(const PriceOiChartData& data, double x);
// The selection the chart marks: only an index within the rows.
std::optional<std::size_t> markedSelection(const PriceOiChartData& data,
                                           std::optional<std::size_t> selected);
// The row the info box reads: the selection within the rows, else the newest; none without rows.
std::optional<std::size_t> infoRow(std::size_t count, std::optional<std::size_t> selected);

// The chart's width max(W, 18 n) for a view W wide (padding taken off) and where each bar and
// value falls, in the scrolling content's pixels.
class PriceOiChartLayout {
 public:
  PriceOiChartLayout(const PriceOiChartData& data, double viewWidth, double height);
  double viewWidth() const { return viewWidth_; }
  double height() const { return height_; }
  double chartWidth() const { return chartWidth_; }
  double contentWidth() const { return chartWidth_ + kChartPadLeft + kChartPadRight; }
  double maxOffset() const;
  double plotLeft() const { return kChartPadLeft + kLeftAxisReserve; }
  double plotRight() const { return kChartPadLeft + chartWidth_; }
  double plotTop() const { return kChartPadTop; }
  double plotBottom() const;
  double xOf(double index) const;
  double yOf(double value) const;
  // The rows whose segments reach into the view at `offset`: first and last, one either side.
  std::optional<std::pair<std::size_t, std::size_t>> rowsInView(double offset) const;
  // The row nearest the view's x at `offset`; none without rows.
  std::optional<std::size_t> rowAt(double viewX, double offset) const;
  // The offset that brings `row` into view, the offset itself when it is already in view.
  double offsetShowing(std::size_t row, double offset) const;

 private:
  const PriceOiChartData* data_;
  double viewWidth_, height_, chartWidth_;
};

// The info box: the two changes, the market action in its colour, the CVD direction in its
// colour with a check mark when confirmed.
struct PriceOiInfoLines {
  std::string changes;
  std::string action;
  common::Argb actionColour = 0;
  std::string cvdLabel;  // "CVD Confirmation: "
  std::string cvdWord;   // the direction, " ✓" after it when confirmed
  common::Argb cvdColour = 0;
};
PriceOiInfoLines chartPointInfoLines(const nlohmann::json& row, ::texts::Language language,
                                     const common::ColorSet& colours);

// The paging cursor of a row: its timestamp_ms when a finite number within the years 1970 to
// 9999, as a whole number.
std::optional<std::int64_t> pagingCursor(const nlohmann::json& row);

}  // namespace price_oi
