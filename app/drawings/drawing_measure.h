#pragma once
// What the position and measuring tools measure between two anchors, and the label texts of
// those tools and of the Fibonacci levels, in the member's language.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "common/texts/language.h"
#include "drawings/drawing_geometry.h"

namespace drawings {

struct DrawingMeasurement {
  double priceChange = 0;
  std::optional<double> percent;  // none when the first price is 0
  std::int64_t bars = 0;
  std::int64_t durationMs = 0;
  std::optional<double> volumeSum;
};

// `volumes` empty: no sum. A candle range reaching beyond the loaded candles, or holding a
// missing (NaN), infinite or negative volume, has no sum.
DrawingMeasurement measureDrawing(const DrawingPoint& p0, const DrawingPoint& p1,
                                  const DrawingViewport& viewport,
                                  std::optional<std::span<const double>> volumes = std::nullopt);

// "+" and the quantity text when the change is positive, else the quantity text alone.
std::string signedChangeText(double change);
// "—" without a value; "+" only above 0, two decimals and "%".
std::string percentText(std::optional<double> percent);
// Days, hours, minutes and seconds, all four always: 1d 4h 0m 30s.
std::string durationText(std::int64_t durationMs, texts::Language language);
std::string barsText(std::int64_t bars, texts::Language language);
// Exactly n decimals; a value that is not finite reads "—".
std::string fixedText(double value, int decimals);

struct PositionLabels {
  std::string target, entry, stop;
};
// Entry p0, target p1 and stop p2 of a long or a short position.
PositionLabels positionLabels(DrawingTool tool, double entry, double target, double stop,
                              texts::Language language);

// The label of one range tool (datePriceRange, priceRange, dateRange, angleRuler) for its two
// anchors on screen; `angleDegrees` is used by the angle ruler.
std::string rangeLabel(DrawingTool tool, const DrawingMeasurement& m, double angleDegrees,
                       texts::Language language);
// The three lines of the measure tool.
std::string measureLabel(const DrawingMeasurement& m, texts::Language language);

// The percent and decimal parts joined by " ", with the price in brackets after them (or alone);
// empty when nothing is on.
std::string fibLevelLabelText(const FibonacciSettings& settings, double ratio, double price);
// clamp(width × 0.65, 0.7, 2.5)
double fibTrendLineWidth(double width);

}  // namespace drawings
