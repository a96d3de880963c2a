#pragma once
// The drawing records every part of the drawings passes around, and their one JSON form (the
// local documents, the server documents, the sketches and the Fibonacci defaults). Writing is
// plain; reading is defensive: a drawing that fails any check is dropped whole, a Fibonacci
// setting that fails its check takes its default, and no wrong type ever throws.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/shared_enums.h"

namespace drawings {

using common::Argb;
using common::DrawingTool;
using common::FibLineStyle;

// Outside input is read only up to these.
inline constexpr std::size_t kMaxAnchors = 1000;
inline constexpr std::size_t kMaxTextUnits = 200;  // UTF-16 code units
inline constexpr std::size_t kMaxFibLevels = 24;
inline constexpr std::size_t kMaxStoredDrawings = 10000;
inline constexpr double kMaxAnchorTime = 1e15;
inline constexpr Argb kDefaultDrawingColour = 0xff26a69a;
inline constexpr Argb kDefaultBackgroundColour = 0xff42a5f5;

struct DrawingPoint {
  double time = 0;  // ms since the epoch, UTC
  double price = 0;
  friend bool operator==(const DrawingPoint&, const DrawingPoint&) = default;
};

struct FibonacciLevel {
  double ratio = 0;
  bool enabled = true;
  Argb colour = kDefaultBackgroundColour;
  friend bool operator==(const FibonacciLevel&, const FibonacciLevel&) = default;
};

// The ten levels a new setting starts with.
std::span<const FibonacciLevel> defaultFibonacciLevels();

// The timeframe units a shared Fibonacci drawing can show on, in their stored order.
inline constexpr std::string_view kTimeframeUnits[] = {"s", "m", "h", "d", "w", "M"};

// A new setting (the "new" defaults). The reader's defaults differ in percent, decimal and
// opacity; see readFibonacciSettings.
struct FibonacciSettings {
  bool extendLeft = true;
  bool extendRight = true;
  double width = 1.0;
  FibLineStyle style = FibLineStyle::Solid;
  bool price = true;
  bool percent = true;
  bool decimal = false;
  bool right = false;
  bool trend = true;
  bool background = false;
  Argb backgroundColor = kDefaultBackgroundColour;
  double backgroundOpacity = 0.12;
  bool oneColor = false;
  double opacity = 1.0;
  bool shared = false;
  std::vector<std::string> groups{"s", "m", "h", "d", "w", "M"};
  std::vector<FibonacciLevel> levels{defaultFibonacciLevels().begin(),
                                     defaultFibonacciLevels().end()};
  friend bool operator==(const FibonacciSettings&, const FibonacciSettings&) = default;
};

struct DrawingRecord {
  std::string id;
  DrawingTool tool = DrawingTool::TrendLine;
  std::vector<DrawingPoint> points;
  std::string text;
  Argb colour = kDefaultDrawingColour;
  std::optional<FibonacciSettings> fib;
  std::optional<std::string> timeframe;  // none: every timeframe
  bool locked = false;
  friend bool operator==(const DrawingRecord&, const DrawingRecord&) = default;
};

bool isPositionTool(DrawingTool tool);
bool isMeasuringTool(DrawingTool tool);
// 1 for text and horizontal; 3 for channel, triangle and the position tools; else 2.
std::size_t requiredPointCount(DrawingTool tool);

// The anchor rules every new, edited, stored or downloaded drawing meets.
bool isValidDrawing(DrawingTool tool, std::span<const DrawingPoint> anchors);

// The length of a UTF-8 text in UTF-16 code units (a character beyond the basic plane counts
// two); an invalid byte counts one.
std::size_t utf16Length(std::string_view text);
// The longest start of the text of at most `units` UTF-16 code units that ends on a character
// boundary; the text stops at its first invalid byte.
std::string cutToUtf16Units(std::string_view text, std::size_t units);

// The writers keep the keys in the documents' order.
nlohmann::ordered_json fibonacciLevelToJson(const FibonacciLevel& level);
nlohmann::ordered_json fibonacciSettingsToJson(const FibonacciSettings& settings);
nlohmann::ordered_json drawingToJson(const DrawingRecord& drawing);
// Every drawing in order.
nlohmann::ordered_json drawingsToJson(std::span<const DrawingRecord> drawings);
// The list as compact JSON text; a text that is not valid UTF-8 is written with U+FFFD.
std::string drawingsToText(std::span<const DrawingRecord> drawings);

// Never none: a value that is not an object gives the new defaults.
FibonacciSettings readFibonacciSettings(const nlohmann::json& value);
std::optional<DrawingRecord> readDrawingRecord(const nlohmann::json& value);
// The valid drawings of a stored or downloaded list, in order: at most kMaxStoredDrawings
// entries are read, and a drawing whose id came earlier in the list is dropped, so an update or
// a delete always acts on one drawing. Anything that is not an array gives no drawings.
std::vector<DrawingRecord> readDrawingList(const nlohmann::json& value);
// The same from JSON text; text that does not parse gives no drawings.
std::vector<DrawingRecord> readDrawingListText(std::string_view text);

// A drawing list inside a document, read while the text is parsed: the list under the object
// keys of `path` from the top ({"drawings": [...]}, {"BTCUSDT": {"t": 1, "drawings": [...]}}),
// with the plain values beside it (a number, or none for any other value).
struct DrawingListAt {
  bool parsed = false;       // the text is JSON
  bool topIsObject = false;  // the document is an object
  // What stands under each key of the path, once reached: 0 nothing, 'o' an object, 'a' an
  // array, 'n' null, 's' another plain value.
  std::vector<char> reached;
  bool listFound() const { return !reached.empty() && reached.back() == 'a'; }
  std::map<std::string, std::optional<double>> siblings;
  std::vector<DrawingRecord> drawings;  // as readDrawingList gives them
  std::size_t listEntries = 0;          // in the list, read or not
};
DrawingListAt readDrawingListAt(std::string_view text, std::span<const std::string> path);

// A new drawing id: the current time in microseconds as decimal text, never less than one
// above the last id handed out in this process, so ids made in one microsecond differ.
std::string newDrawingId();

}  // namespace drawings
