#pragma once
// The rules of the Fibonacci settings dialog without its widgets: the anchors as texts in the
// member's zone (read, written, snapped to a candle), the level ratio rule, the checks of Save,
// and the editor's starting state.

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/places/time_zone_location.h"
#include "drawings/drawing_records.h"

namespace drawings {

// The location of the member's zone name (normalised first); UTC when it cannot be had.
common::TimeZoneLocation anchorZone(std::string_view memberZoneName);
// "YYYY-MM-DD HH:mm:ss" of the nearest whole millisecond's second in the zone.
std::string formatAnchorDateTime(const common::TimeZoneLocation& zone, double epochMs);
// "YYYY-MM-DD HH:mm[:ss]" (space or "T") of a wall-clock time that exists in the zone, years
// 1971 to 2200; ms since the epoch, or none.
std::optional<double> parseAnchorDateTime(const common::TimeZoneLocation& zone,
                                          std::string_view text);
// The shortest text that reads back as the same number, ".0" kept on whole numbers.
std::string anchorNumberText(double value);
// A trimmed text that reads as a finite number greater than 0.
std::optional<double> readAnchorPrice(std::string_view text);
// A trimmed text that reads as a finite number from -10 to 10.
std::optional<double> readLevelRatio(std::string_view text);

struct AnchorTexts {
  std::string price[2];
  std::string date[2];
};
AnchorTexts anchorTextsOf(const common::TimeZoneLocation& zone, const DrawingRecord& drawing);
// The two points the texts give: a date text that still shows an anchor's time keeps that time
// to the millisecond. None when a text does not read or the pair is not a valid Fibonacci.
std::optional<std::vector<DrawingPoint>> anchorsFromTexts(const common::TimeZoneLocation& zone,
                                                          const DrawingRecord& drawing,
                                                          const AnchorTexts& texts);
// The anchor moved onto the value of `series` of the candle nearest to the anchor's date text
// (its current time when the text does not read); of equally near candles the earlier. None when
// the lists differ in length, are empty or that value is not a positive finite number.
std::optional<DrawingPoint> snappedAnchor(const common::TimeZoneLocation& zone,
                                          std::string_view dateText, double currentTime,
                                          std::span<const double> openTimes,
                                          std::span<const double> series);
// At least one enabled level, and a visible group while shared.
bool fibonacciSettingsSaveable(const FibonacciSettings& settings);

inline constexpr std::size_t kMaxFibonacciLevels = 24;
inline constexpr double kAddedLevelRatio = 1.5;

// The editor's state besides its widgets.
struct FibonacciEditorState {
  std::optional<DrawingRecord> workingDrawing;
  std::optional<common::TimeZoneLocation> zone;
  AnchorTexts anchorTexts;
  bool saveAsDefault = false;
  bool showValuesCheck = false;
  int levelFieldRevision = 0;
  std::set<int> invalidLevelRows;
};
FibonacciEditorState initFibonacciEditorDefaults();

}  // namespace drawings
