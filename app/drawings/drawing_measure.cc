/*
 * Works out the figures of a measuring drawing and turns them into label texts. measureDrawing()
 * gets price change, bars, duration and volume from two anchors, and rangeLabel() and
 * measureLabel() join its result with the small text functions. Position and Fibonacci labels are
 * built straight from prices and ratios. A figure that is absent or not finite is shown as a dash
 * where the text functions check for it.
 */
#include "drawing_measure.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "common/values/number_formats.h"
#include "common/values/number_text.h"
#include "drawings/chart_formats.h"
#include "drawings/drawing_texts.h"

namespace drawings {
namespace {

namespace dt = drawing_texts;

std::int64_t roundedIndex(const DrawingViewport& v, double time) {
  const double index = std::round(timeToCandleIndex(v, time));  // half away from zero
  // Checked before the cast, since converting NaN or an out-of-range double to an integer is
  // undefined. The clamp at 9e15 also leaves room for the difference of two indices.
  if (!std::isfinite(index)) return 0;
  return static_cast<std::int64_t>(std::clamp(index, -9e15, 9e15));
}

std::string quantity(double v) { return values::formatQuantity(v); }

// The shortest text that reads back as the same number, with ".0" kept on whole numbers.
std::string shortestDecimal(double v) {
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  std::string text(buffer, ec == std::errc() ? end : buffer);
  // The letter n catches "inf" and "nan", and e catches exponents, so only plain whole numbers get
  // the suffix: 1 becomes "1.0" and 0.5 stays.
  if (text.find_first_of(".eEn") == std::string::npos) text += ".0";
  return text;
}

}  // namespace

DrawingMeasurement measureDrawing(const DrawingPoint& p0, const DrawingPoint& p1,
                                  const DrawingViewport& v,
                                  std::optional<std::span<const double>> volumes) {
  DrawingMeasurement m;
  m.priceChange = p1.price - p0.price;
  // A start price of zero leaves the percentage unset. From 200 to 150 the change is -50 and the
  // percentage -25.
  if (p0.price != 0) m.percent = m.priceChange / p0.price * 100;
  const std::int64_t i0 = roundedIndex(v, p0.time), i1 = roundedIndex(v, p1.time);
  // Counts steps between candles, not the candles themselves: indices 3 and 7 give 4 bars, while
  // the volume below sums the five candles 3 to 7.
  m.bars = i1 > i0 ? i1 - i0 : i0 - i1;
  const double duration = std::round(std::fabs(p1.time - p0.time));
  m.durationMs = std::isfinite(duration) ? static_cast<std::int64_t>(duration) : 0;
  if (volumes) {
    const std::int64_t from = std::min(i0, i1), to = std::max(i0, i1);
    const auto candles = static_cast<std::int64_t>(v.candleTimes.size());
    const auto count = static_cast<std::int64_t>(volumes->size());
    // The whole range must lie within both the candles and the volumes. Otherwise the sum stays
    // unset, so a partial sum is not passed off as the total.
    if (from >= 0 && to < candles && to < count) {
      double sum = 0;
      bool ok = true;
      for (std::int64_t i = from; i <= to && ok; ++i) {
        const double x = (*volumes)[static_cast<std::size_t>(i)];
        // One negative or non-finite volume ends the loop and voids the whole sum.
        ok = std::isfinite(x) && x >= 0;
        sum += x;
      }
      if (ok && std::isfinite(sum)) m.volumeSum = sum;
    }
  }
  return m;
}

std::string fixedText(double value, int decimals) {
  if (!std::isfinite(value)) return "—";
  return values::fixedText(value, decimals);
}

// Zero gets no plus sign.
std::string signedChangeText(double change) {
  return change > 0 ? "+" + quantity(change) : quantity(change);
}

std::string percentText(std::optional<double> percent) {
  if (!percent || !std::isfinite(*percent)) return "—";
  return values::signedFixedText(*percent, 2, values::ZeroSign::None) + "%";
}

// Cuts to whole seconds and shows all four units, zeros included: 93784000 ms gives 1 day, 2
// hours, 3 minutes and 4 seconds.
std::string durationText(std::int64_t ms, texts::Language l) {
  const std::int64_t seconds = ms / 1000;
  return fmt::format("{}{} {}{} {}{} {}{}", seconds / 86400, dt::kDayUnit.form(l),
                     seconds / 3600 % 24, dt::kHourUnit.form(l), seconds / 60 % 60,
                     dt::kMinuteUnit.form(l), seconds % 60, dt::kSecondUnit.form(l));
}

std::string barsText(std::int64_t bars, texts::Language l) {
  return fmt::format("{} {}", bars, dt::kBars.form(l));
}

PositionLabels positionLabels(DrawingTool tool, double entry, double target, double stop,
                              texts::Language l) {
  const bool isLong = tool == DrawingTool::LongPosition;
  // Reward over risk, with both differences positive when target and stop lie on their proper
  // sides. A long from 100 with target 120 and stop 90 gives 20 / 10 = 2, as does a short from 100
  // with target 80 and stop 110. A stop at the entry divides by zero, and fixedText() then shows a
  // dash.
  const double ratio =
      isLong ? (target - entry) / (entry - stop) : (entry - target) / (stop - entry);
  const auto share = [entry](double price) {
    return fixedText(std::fabs(price - entry) / entry * 100, 2);
  };
  PositionLabels out;
  out.target = fmt::format("{}: {} ({}%)", dt::kTarget.form(l), quantity(target), share(target));
  out.entry =
      fmt::format("{}: {}  ·  R/R: {}", dt::kEntry.form(l), quantity(entry), fixedText(ratio, 2));
  out.stop = fmt::format("{}: {} ({}%)", dt::kStop.form(l), quantity(stop), share(stop));
  return out;
}

// The angle is used only for the angle ruler, and a tool without a range label gets an empty text.
std::string rangeLabel(DrawingTool tool, const DrawingMeasurement& m, double angleDegrees,
                       texts::Language l) {
  const std::string change = signedChangeText(m.priceChange) + " (" + percentText(m.percent) + ")";
  const std::string span = barsText(m.bars, l) + " · " + durationText(m.durationMs, l);
  switch (tool) {
    case DrawingTool::DatePriceRange:
      return change + " · " + span;
    case DrawingTool::PriceRange:
      return change;
    case DrawingTool::DateRange:
      return span;
    case DrawingTool::AngleRuler:
      return fixedText(angleDegrees, 1) + "° · " + change;
    default:
      return {};
  }
}

std::string measureLabel(const DrawingMeasurement& m, texts::Language l) {
  return signedChangeText(m.priceChange) + " (" + percentText(m.percent) + ")\n" +
         barsText(m.bars, l) + " · " + durationText(m.durationMs, l) + "\n" +
         std::string(dt::kCandleVolume.form(l)) + ": " +
         (m.volumeSum ? formatCompactNumber(*m.volumeSum) : std::string("—"));
}

// The parts follow the settings: ratio 0.618 with all three on gives "61.8% 0.618" and then the
// price in brackets. The price stands without brackets when it is alone, and with all off the text
// is empty.
std::string fibLevelLabelText(const FibonacciSettings& s, double ratio, double price) {
  std::string joined;
  if (s.percent) joined = fixedText(ratio * 100, 1) + "%";
  if (s.decimal) joined += (joined.empty() ? "" : " ") + shortestDecimal(ratio);
  if (!s.price) return joined;
  const std::string priceText = values::formatPrice(price);
  return joined.empty() ? priceText : joined + "(" + priceText + ")";
}

// Thinner than the drawing's own line but kept between 0.7 and 2.5: width 2 gives 1.3, width 1 is
// raised to 0.7 and width 4 is cut to 2.5.
double fibTrendLineWidth(double width) { return std::clamp(width * 0.65, 0.7, 2.5); }

}  // namespace drawings
