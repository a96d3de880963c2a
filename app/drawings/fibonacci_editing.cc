/*
 * Turns a Fibonacci drawing's two anchors into editable texts and back, and checks what was typed.
 * anchorTextsOf writes the texts and anchorsFromTexts reads them, and both must be given the same
 * zone, because an untouched date is recognised by formatting the anchor again and comparing. The
 * functions keep no state between calls. Input that cannot be read comes back as an empty
 * optional, so callers can tell it from a real zero.
 */
#include "drawings/fibonacci_editing.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "common/places/time_zone_names.h"
#include "common/values/value_text.h"

namespace drawings {
namespace {

// Both years are included. The limits bind parsing only: formatAnchorDateTime also writes years
// outside them.
constexpr int kFirstYear = 1971;
constexpr int kLastYear = 2200;

std::optional<double> readNumber(std::string_view text) {
  const auto trimmed = values::trimSpace(text);
  if (trimmed.empty()) return std::nullopt;
  double value = 0;
  const char* end = trimmed.data() + trimmed.size();
  const auto [ptr, error] = std::from_chars(trimmed.data(), end, value);
  // The number must use up the whole trimmed text, so "1.5x" fails instead of reading as 1.5.
  // from_chars accepts "inf" and "nan", which is why the finite check is needed as well.
  if (error != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

common::TimeZoneLocation anchorZone(std::string_view memberZoneName) {
  auto zone = common::timeZoneLocation(common::normalizeTimeZoneName(memberZoneName));
  return zone ? std::move(*zone) : common::TimeZoneLocation::utc();
}

std::string formatAnchorDateTime(const common::TimeZoneLocation& zone, double epochMs) {
  const double ms = std::round(epochMs);
  // Casting NaN or infinity to an integer is undefined, so they leave here as an empty text.
  if (!std::isfinite(ms)) return {};
  // Floor, not truncation, keeps times before 1970 in their own second: -1 ms belongs to second
  // -1, while a plain cast would give 0.
  const auto seconds = static_cast<std::int64_t>(std::floor(ms / 1000));
  const auto f = zone.wallClockAt(seconds);
  if (!f) return {};
  return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", f->year, f->month, f->day, f->hour,
                     f->minute, f->second);
}

std::optional<double> parseAnchorDateTime(const common::TimeZoneLocation& zone,
                                          std::string_view text) {
  // "YYYY-MM-DD HH:mm" with "T" allowed for the space and ":ss" optional, ASCII digits only.
  const std::string_view t = values::trimSpace(text);
  // 16 characters are the form without seconds, 19 the one with them. The fixed length also makes
  // every position read below exist.
  if (t.size() != 16 && t.size() != 19) return std::nullopt;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    const bool ok = i == 4 || i == 7     ? c == '-'
                    : i == 10            ? c == ' ' || c == 'T'
                    : i == 13 || i == 16 ? c == ':'
                                         : c >= '0' && c <= '9';
    if (!ok) return std::nullopt;
  }
  // Reads digits the loop above has already checked, so no sign or other character can reach the
  // sum: "03" gives 0 * 10 + 3 = 3.
  const auto field = [&](std::size_t at, std::size_t length) {
    int value = 0;
    for (std::size_t i = at; i < at + length && i < t.size(); ++i)
      value = value * 10 + (t[i] - '0');
    return value;
  };
  const common::WallClock entered{field(0, 4),  field(5, 2),  field(8, 2),
                                  field(11, 2), field(14, 2), t.size() == 19 ? field(17, 2) : 0};
  if (entered.year < kFirstYear || entered.year > kLastYear) return std::nullopt;
  // Month, day and clock fields have only been checked for being digits. Whether such a date
  // exists is decided by this call and the read-back after it.
  const auto instant = zone.instantOf(entered);
  if (!instant) return std::nullopt;
  // Skipped wall-clock times come back as another time: only an exact read-back counts.
  if (zone.wallClockAt(*instant) != entered) return std::nullopt;
  return static_cast<double>(*instant) * 1000;
}

std::string anchorNumberText(double value) { return values::doubleText(value); }

std::optional<double> readAnchorPrice(std::string_view text) {
  const auto v = readNumber(text);
  if (!v || !(*v > 0)) return std::nullopt;
  return v;
}

std::optional<double> readLevelRatio(std::string_view text) {
  const auto v = readNumber(text);
  if (!v || std::fabs(*v) > 10) return std::nullopt;
  return v;
}

AnchorTexts anchorTextsOf(const common::TimeZoneLocation& zone, const DrawingRecord& drawing) {
  AnchorTexts texts;
  // Points past the second are ignored, and with fewer than two the remaining texts stay empty.
  for (std::size_t i = 0; i < 2 && i < drawing.points.size(); ++i) {
    texts.price[i] = anchorNumberText(drawing.points[i].price);
    texts.date[i] = formatAnchorDateTime(zone, drawing.points[i].time);
  }
  return texts;
}

std::optional<std::vector<DrawingPoint>> anchorsFromTexts(const common::TimeZoneLocation& zone,
                                                          const DrawingRecord& drawing,
                                                          const AnchorTexts& texts) {
  if (drawing.points.size() != 2) return std::nullopt;
  std::vector<DrawingPoint> points(2);
  for (std::size_t i = 0; i < 2; ++i) {
    const auto price = readAnchorPrice(texts.price[i]);
    const double current = drawing.points[i].time;
    // The text shows whole seconds, so parsing an untouched one would turn 1700000000123 into
    // 1700000000000. Keeping the current time also preserves the right instant where clocks go
    // back and one text names two.
    const std::optional<double> time = texts.date[i] == formatAnchorDateTime(zone, current)
                                           ? std::optional(current)
                                           : parseAnchorDateTime(zone, texts.date[i]);
    if (!price || !time) return std::nullopt;
    points[i] = {*time, *price};
  }
  // Each value was fine alone; this checks the two points as a pair.
  if (!isValidDrawing(DrawingTool::Fibonacci, points)) return std::nullopt;
  return points;
}

std::optional<DrawingPoint> snappedAnchor(const common::TimeZoneLocation& zone,
                                          std::string_view dateText, double currentTime,
                                          std::span<const double> openTimes,
                                          std::span<const double> series) {
  // Past this check both lists have a first element and any index into one fits the other.
  if (openTimes.size() != series.size() || series.empty()) return std::nullopt;
  const double target = parseAnchorDateTime(zone, dateText).value_or(currentTime);
  std::size_t best = 0;
  // Scans the whole list, so the times need not be sorted. The strict comparison keeps the first
  // of two equal distances: with times 0 and 60000 and a target of 30000, index 0 stays.
  for (std::size_t j = 1; j < openTimes.size(); ++j)
    if (std::fabs(openTimes[j] - target) < std::fabs(openTimes[best] - target)) best = j;
  const double value = series[best];
  if (!std::isfinite(value) || !(value > 0)) return std::nullopt;
  return DrawingPoint{openTimes[best], value};
}

bool fibonacciSettingsSaveable(const FibonacciSettings& s) {
  bool anyEnabled = false;
  for (const auto& level : s.levels) anyEnabled = anyEnabled || level.enabled;
  // Groups count only while shared is set. A drawing without levels fails, since anyEnabled starts
  // false.
  return anyEnabled && (!s.shared || !s.groups.empty());
}

FibonacciEditorState initFibonacciEditorDefaults() { return FibonacciEditorState{}; }

}  // namespace drawings
