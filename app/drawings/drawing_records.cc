/*
 * Converts drawing records to JSON and back, and holds the anchor and text-length rules that
 * reading applies. A list is read entry by entry: readDrawingList calls readDrawingRecord, which
 * refuses a record as a whole, while readFibonacciSettings repairs bad values with defaults.
 * Writing exists in two forms, ordered JSON objects and text appended directly to a string, so a
 * new field has to be added to both writers, at the same place, and to the reader. utf8Step
 * underlies the text measuring, cutting and escaping. The only state kept between calls is the
 * last id inside newDrawingId.
 */
#include "drawing_records.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <string>
#include <unordered_set>

namespace drawings {
namespace {

using nlohmann::json;
using ordered = nlohmann::ordered_json;

// The levels from 0 to 1 are on; the three above 1 are listed but off. readFibonacciSettings falls
// back to this table when no level is enabled, so at least one entry here must stay enabled.
constexpr FibonacciLevel kDefaultLevels[] = {
    {0.0, true, 0xff6d23f1},   {0.236, true, 0xffad17e9},  {0.382, true, 0xffa61dea},
    {0.5, true, 0xff3c86ee},   {0.618, true, 0xff2f9bf0},  {0.786, true, 0xffea41c4},
    {1.0, true, 0xfff255cc},   {1.382, false, 0xff26c331}, {1.618, false, 0xff4bd759},
    {2.618, false, 0xfff59c12}};

// The byte length of the UTF-8 sequence starting at `i` and its UTF-16 units, or 0 when it is
// not a valid sequence.
std::pair<std::size_t, std::size_t> utf8Step(std::string_view text, std::size_t i) {
  // char may be signed: a byte such as 0xE2 would then be negative and pass the test for ASCII
  // below.
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char c = byte(i);
  std::size_t length = 0;
  if (c < 0x80) return {1, 1};
  // 0xC0 and 0xC1 could only begin overlong forms of ASCII. A stray continuation byte (0x80 to
  // 0xBF) matches no branch and ends in the invalid case.
  if ((c & 0xE0) == 0xC0 && c >= 0xC2)
    length = 2;
  else if ((c & 0xF0) == 0xE0)
    length = 3;
  else if ((c & 0xF8) == 0xF0 && c <= 0xF4)
    length = 4;
  else
    return {0, 0};
  // Must come before the loop, which reads up to length - 1 bytes past `i`. A sequence cut off by
  // the end of the text is invalid.
  if (i + length > text.size()) return {0, 0};
  for (std::size_t k = 1; k < length; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) return {0, 0};
  // Overlong three- and four-byte forms, surrogates and values beyond U+10FFFF.
  if (length == 3 && ((c == 0xE0 && byte(i + 1) < 0xA0) || (c == 0xED && byte(i + 1) >= 0xA0)))
    return {0, 0};
  if (length == 4 && ((c == 0xF0 && byte(i + 1) < 0x90) || (c == 0xF4 && byte(i + 1) >= 0x90)))
    return {0, 0};
  // Four bytes encode a character beyond U+FFFF, which UTF-16 stores as a surrogate pair.
  return {length, length == 4 ? 2 : 1};
}

// The type test comes first because get<double>() throws on a value such as a string.
bool finite(const json& v) { return v.is_number() && std::isfinite(v.get<double>()); }

// Absent, of another type and not finite all give none, so callers can supply their default with
// value_or.
std::optional<double> number(const json& object, std::string_view key) {
  const auto it = object.find(key);
  if (it == object.end() || !finite(*it)) return std::nullopt;
  return it->get<double>();
}

// Only a JSON boolean counts: 1 or "true" gives the fallback.
bool flag(const json& object, std::string_view key, bool fallback) {
  const auto it = object.find(key);
  return it != object.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// An integer colour; a fractional number, or one outside 32 bits, counts as missing.
std::optional<Argb> colour(const json& object, std::string_view key) {
  const auto it = object.find(key);
  if (it == object.end()) return std::nullopt;
  // Tested before is_number_integer, which is also true for unsigned values.
  if (it->is_number_unsigned()) {
    const auto v = it->get<std::uint64_t>();
    if (v <= 0xFFFFFFFFull) return static_cast<Argb>(v);
  } else if (it->is_number_integer()) {
    // A signed 32-bit form of the same bits, as some writers store it.
    const auto v = it->get<std::int64_t>();
    // Example: -14244198 is 0xff26a69a read as signed, and the cast to 32 bits restores it.
    if (v >= INT32_MIN && v <= 0xFFFFFFFFll)
      return static_cast<Argb>(static_cast<std::uint32_t>(v));
  }
  return std::nullopt;
}

bool validTime(double t) { return std::isfinite(t) && t > 0 && t <= kMaxAnchorTime; }

}  // namespace

// The span points at constant static data, so it stays valid for the life of the program.
std::span<const FibonacciLevel> defaultFibonacciLevels() { return kDefaultLevels; }

bool isPositionTool(DrawingTool tool) {
  return tool == DrawingTool::LongPosition || tool == DrawingTool::ShortPosition;
}

bool isMeasuringTool(DrawingTool tool) {
  // The position tools are not among these; isPositionTool answers for them.
  switch (tool) {
    case DrawingTool::Measure:
    case DrawingTool::DatePriceRange:
    case DrawingTool::PriceRange:
    case DrawingTool::DateRange:
    case DrawingTool::AngleRuler:
      return true;
    default:
      return false;
  }
}

std::size_t requiredPointCount(DrawingTool tool) {
  switch (tool) {
    case DrawingTool::Text:
    case DrawingTool::Horizontal:
      return 1;
    case DrawingTool::Channel:
    case DrawingTool::Triangle:
    case DrawingTool::LongPosition:
    case DrawingTool::ShortPosition:
      return 3;
    // For the pen, 2 is a minimum rather than an exact count, so isValidDrawing handles it before
    // comparing counts.
    default:
      return 2;
  }
}

bool isValidDrawing(DrawingTool tool, std::span<const DrawingPoint> a) {
  if (tool == DrawingTool::Cursor || tool == DrawingTool::Cross) return false;
  // Checked before the scan, so an oversized list costs nothing.
  if (a.size() > kMaxAnchors) return false;
  for (const auto& p : a)
    if (!validTime(p.time) || !std::isfinite(p.price)) return false;
  if (tool == DrawingTool::Pen) return a.size() >= 2;
  // The cases below index a[0] to a[2] and rely on this exact count.
  if (a.size() != requiredPointCount(tool)) return false;
  switch (tool) {
    case DrawingTool::Channel:
      // The first boundary's ends must differ by at least 1 ms: times 1000 and 1001 pass, 1000 and
      // 1000 fail.
      return std::fabs(a[0].time - a[1].time) >= 1;
    case DrawingTool::Fibonacci:
      // Equal prices would leave no range for the ratios to divide.
      return a[0].price != a[1].price;
    case DrawingTool::LongPosition:
      // Anchors are entry, target, stop: 100, 110, 90 passes, 100, 110, 0 does not. Only the stop
      // needs the test against 0, since entry and target lie above it.
      return a[1].price > a[0].price && a[2].price < a[0].price && a[2].price > 0;
    case DrawingTool::ShortPosition:
      // Mirrored: 100, 90, 110 passes. Here the target is the lowest price, so it carries the test
      // against 0.
      return a[1].price < a[0].price && a[1].price > 0 && a[2].price > a[0].price;
    default:
      return true;
  }
}

std::size_t utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto [bytes, u] = utf8Step(text, i);
    if (bytes == 0) {
      // Stepping over a single byte keeps the loop moving and lets it pick up the next valid
      // character.
      ++units;
      ++i;
    } else {
      units += u;
      i += bytes;
    }
  }
  return units;
}

std::string cutToUtf16Units(std::string_view text, std::size_t limit) {
  std::size_t units = 0, i = 0;
  while (i < text.size()) {
    const auto [bytes, u] = utf8Step(text, i);
    // Tested before adding, so a pair is kept or dropped whole: with a limit of 3, two letters
    // followed by an emoji (2 + 2 units) yield just the letters.
    if (bytes == 0 || units + u > limit) break;
    units += u;
    i += bytes;
  }
  return std::string(text.substr(0, i));
}

ordered fibonacciLevelToJson(const FibonacciLevel& level) {
  // ordered_json keeps insertion order, where plain json would sort the keys, so the order of
  // these assignments is the order in the document.
  ordered object = ordered::object();
  object["ratio"] = level.ratio;
  object["enabled"] = level.enabled;
  object["color"] = level.colour;
  return object;
}

ordered fibonacciSettingsToJson(const FibonacciSettings& s) {
  ordered levels = ordered::array();
  for (const auto& level : s.levels) levels.push_back(fibonacciLevelToJson(level));
  ordered object = ordered::object();
  object["extendLeft"] = s.extendLeft;
  object["extendRight"] = s.extendRight;
  object["width"] = s.width;
  // Stored by name; readFibonacciSettings looks the same name up again and takes Solid when it is
  // unknown.
  object["style"] = common::memberName(s.style);
  object["price"] = s.price;
  object["percent"] = s.percent;
  object["decimal"] = s.decimal;
  object["right"] = s.right;
  object["trend"] = s.trend;
  object["background"] = s.background;
  object["backgroundColor"] = s.backgroundColor;
  object["backgroundOpacity"] = s.backgroundOpacity;
  object["oneColor"] = s.oneColor;
  object["opacity"] = s.opacity;
  object["shared"] = s.shared;
  object["groups"] = s.groups;
  object["levels"] = std::move(levels);
  return object;
}

ordered drawingToJson(const DrawingRecord& d) {
  ordered points = ordered::array();
  // Each anchor is a [time, price] pair; readDrawingRecord refuses an entry of any other size.
  for (const auto& p : d.points) points.push_back(ordered::array({p.time, p.price}));
  ordered object = ordered::object();
  object["id"] = d.id;
  object["tool"] = common::memberName(d.tool);
  object["points"] = std::move(points);
  object["text"] = d.text;
  object["color"] = d.colour;
  // An absent option leaves its key out instead of writing null.
  if (d.fib) object["fib"] = fibonacciSettingsToJson(*d.fib);
  if (d.timeframe) object["timeframe"] = *d.timeframe;
  object["locked"] = d.locked;
  return object;
}

ordered drawingsToJson(std::span<const DrawingRecord> list) {
  ordered out = ordered::array();
  for (const auto& d : list) out.push_back(drawingToJson(d));
  return out;
}

namespace {

// The documents are written straight into text: the same JSON as the objects above give, a
// few times faster than building them first.
void appendString(std::string& out, std::string_view s) {
  out += '"';
  for (std::size_t i = 0; i < s.size();) {
    const auto [bytes, units] = utf8Step(s, i);
    // Each invalid byte becomes one replacement escape, so the result is valid UTF-8 even when `s`
    // is not. Dumping the object form of such a text would throw by default.
    if (bytes == 0) {
      out += "\\ufffd";
      ++i;
      continue;
    }
    const char ch = s[i];
    if (bytes == 1) {
      switch (ch) {
        case '"':
          out += "\\\"";
          break;
        case '\\':
          out += "\\\\";
          break;
        case '\n':
          out += "\\n";
          break;
        case '\r':
          out += "\\r";
          break;
        case '\t':
          out += "\\t";
          break;
        case '\b':
          out += "\\b";
          break;
        case '\f':
          out += "\\f";
          break;
        default:
          if (static_cast<unsigned char>(ch) < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[(ch >> 4) & 0xF];
            out += kHex[ch & 0xF];
          } else {
            out += ch;
          }
      }
    } else {
      // JSON allows raw UTF-8, so longer sequences are copied unescaped.
      out.append(s.substr(i, bytes));
    }
    i += bytes;
  }
  out += '"';
}

void appendNumber(std::string& out, double v) {
  // JSON has no NaN or infinity. A null anchor value makes the reader drop the drawing; a null
  // setting takes its default.
  if (!std::isfinite(v)) {
    out += "null";
    return;
  }
  char buffer[32];
  // Without a precision, to_chars gives the shortest text that reads back as the same double,
  // whatever the locale: 1.0 becomes 1 and 0.236 stays 0.236. The longest double fits in the
  // buffer.
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  out.append(buffer, ec == std::errc() ? end : buffer);
}

void appendBool(std::string& out, bool v) { out += v ? "true" : "false"; }

// The key is copied unescaped, so it must hold no quote, backslash or control character. `first`
// is true only right after an opening brace.
void appendKey(std::string& out, std::string_view key, bool first = false) {
  if (!first) out += ',';
  out += '"';
  out += key;
  out += "\":";
}

void appendSettings(std::string& out, const FibonacciSettings& s) {
  // The flags come in two groups because width and style stand between them in the key order of
  // fibonacciSettingsToJson.
  const std::pair<std::string_view, bool> flagsBefore[] = {{"extendLeft", s.extendLeft},
                                                           {"extendRight", s.extendRight}};
  out += '{';
  bool first = true;
  for (const auto& [key, v] : flagsBefore) {
    appendKey(out, key, first);
    first = false;
    appendBool(out, v);
  }
  appendKey(out, "width");
  appendNumber(out, s.width);
  appendKey(out, "style");
  appendString(out, common::memberName(s.style));
  const std::pair<std::string_view, bool> flags[] = {
      {"price", s.price}, {"percent", s.percent}, {"decimal", s.decimal},
      {"right", s.right}, {"trend", s.trend},     {"background", s.background}};
  for (const auto& [key, v] : flags) {
    appendKey(out, key);
    appendBool(out, v);
  }
  appendKey(out, "backgroundColor");
  out += std::to_string(s.backgroundColor);
  appendKey(out, "backgroundOpacity");
  appendNumber(out, s.backgroundOpacity);
  appendKey(out, "oneColor");
  appendBool(out, s.oneColor);
  appendKey(out, "opacity");
  appendNumber(out, s.opacity);
  appendKey(out, "shared");
  appendBool(out, s.shared);
  appendKey(out, "groups");
  out += '[';
  for (std::size_t i = 0; i < s.groups.size(); ++i) {
    if (i) out += ',';
    appendString(out, s.groups[i]);
  }
  out += ']';
  appendKey(out, "levels");
  out += '[';
  for (std::size_t i = 0; i < s.levels.size(); ++i) {
    if (i) out += ',';
    out += "{\"ratio\":";
    appendNumber(out, s.levels[i].ratio);
    appendKey(out, "enabled");
    appendBool(out, s.levels[i].enabled);
    appendKey(out, "color");
    out += std::to_string(s.levels[i].colour);
    out += '}';
  }
  out += "]}";
}

void appendDrawing(std::string& out, const DrawingRecord& d) {
  out += '{';
  appendKey(out, "id", true);
  appendString(out, d.id);
  appendKey(out, "tool");
  appendString(out, common::memberName(d.tool));
  appendKey(out, "points");
  out += '[';
  for (std::size_t i = 0; i < d.points.size(); ++i) {
    if (i) out += ',';
    out += '[';
    appendNumber(out, d.points[i].time);
    out += ',';
    appendNumber(out, d.points[i].price);
    out += ']';
  }
  out += ']';
  appendKey(out, "text");
  appendString(out, d.text);
  appendKey(out, "color");
  out += std::to_string(d.colour);
  if (d.fib) {
    appendKey(out, "fib");
    appendSettings(out, *d.fib);
  }
  if (d.timeframe) {
    appendKey(out, "timeframe");
    appendString(out, *d.timeframe);
  }
  appendKey(out, "locked");
  appendBool(out, d.locked);
  out += '}';
}

}  // namespace

std::string drawingsToText(std::span<const DrawingRecord> list) {
  std::string out;
  // 160 bytes per drawing is only an estimate; longer text makes the string grow.
  out.reserve(list.size() * 160);
  out += '[';
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i) out += ',';
    appendDrawing(out, list[i]);
  }
  out += ']';
  return out;
}

FibonacciSettings readFibonacciSettings(const json& v) {
  FibonacciSettings s;
  // A value that is not an object keeps the new defaults, with percent on. An empty object goes on
  // to the reader's defaults: percent off, decimal on, opacity 0.75.
  if (!v.is_object()) return s;
  s.levels.clear();
  if (const auto it = v.find("levels"); it != v.end() && it->is_array()) {
    // The limit counts entries looked at, not levels kept: a malformed entry among the first 24
    // still uses up a place.
    const std::size_t count = std::min(it->size(), kMaxFibLevels);
    for (std::size_t i = 0; i < count; ++i) {
      const json& entry = (*it)[i];
      if (!entry.is_object()) continue;
      const auto ratio = number(entry, "ratio");
      // Negative ratios are kept: -1.618 and 10 pass, 10.5 is skipped.
      if (!ratio || std::fabs(*ratio) > 10) continue;
      s.levels.push_back({*ratio, flag(entry, "enabled", true),
                          colour(entry, "color").value_or(kDefaultBackgroundColour)});
    }
  }
  s.extendLeft = flag(v, "extendLeft", true);
  s.extendRight = flag(v, "extendRight", true);
  s.price = flag(v, "price", true);
  s.percent = flag(v, "percent", false);
  s.decimal = flag(v, "decimal", true);
  s.right = flag(v, "right", false);
  s.trend = flag(v, "trend", true);
  s.background = flag(v, "background", false);
  s.oneColor = flag(v, "oneColor", false);
  s.shared = flag(v, "shared", false);
  // number() has already removed NaN, which clamp would let through. A width of 9 becomes 5, a
  // missing one 1.
  s.width = std::clamp(number(v, "width").value_or(1.0), 0.5, 5.0);
  s.opacity = std::clamp(number(v, "opacity").value_or(0.75), 0.1, 1.0);
  s.backgroundOpacity = std::clamp(number(v, "backgroundOpacity").value_or(0.12), 0.0, 1.0);
  s.style = FibLineStyle::Solid;
  if (const auto it = v.find("style"); it != v.end() && it->is_string())
    s.style = common::memberFromName<FibLineStyle>(it->get_ref<const std::string&>())
                  .value_or(FibLineStyle::Solid);
  s.backgroundColor = colour(v, "backgroundColor").value_or(kDefaultBackgroundColour);
  if (const auto it = v.find("groups"); it != v.end() && it->is_array()) {
    // Cleared only once an array is found: a missing list keeps all six units, an empty one shows
    // none.
    s.groups.clear();
    for (const auto& g : *it) {
      if (!g.is_string()) continue;
      const auto& unit = g.get_ref<const std::string&>();
      if (std::find(std::begin(kTimeframeUnits), std::end(kTimeframeUnits), unit) ==
          std::end(kTimeframeUnits))
        continue;
      if (std::find(s.groups.begin(), s.groups.end(), unit) == s.groups.end())
        s.groups.push_back(unit);
    }
  }
  // Also true for an empty list. The whole list is replaced, so levels stored as disabled are lost
  // too.
  if (std::none_of(s.levels.begin(), s.levels.end(), [](const auto& l) { return l.enabled; }))
    s.levels.assign(std::begin(kDefaultLevels), std::end(kDefaultLevels));
  return s;
}

std::optional<DrawingRecord> readDrawingRecord(const json& v) {
  if (!v.is_object()) return std::nullopt;
  const auto id = v.find("id");
  const auto tool = v.find("tool");
  const auto points = v.find("points");
  // These type tests must come before get_ref, which throws on a mismatch.
  if (id == v.end() || !id->is_string() || tool == v.end() || !tool->is_string() ||
      points == v.end() || !points->is_array())
    return std::nullopt;
  const auto which = common::memberFromName<DrawingTool>(tool->get_ref<const std::string&>());
  if (!which || *which == DrawingTool::Cursor || *which == DrawingTool::Cross) return std::nullopt;
  // A list longer than the limit fails without being read to its end.
  if (points->size() > kMaxAnchors) return std::nullopt;
  DrawingRecord d;
  d.id = id->get<std::string>();
  d.tool = *which;
  d.points.reserve(points->size());
  for (const auto& entry : *points) {
    if (!entry.is_array() || entry.size() != 2 || !finite(entry[0]) || !finite(entry[1]))
      return std::nullopt;
    const DrawingPoint p{entry[0].get<double>(), entry[1].get<double>()};
    if (!validTime(p.time)) return std::nullopt;
    d.points.push_back(p);
  }
  if (const auto text = v.find("text"); text != v.end() && text->is_string())
    d.text = text->get<std::string>();
  // Text that is too long refuses the drawing instead of being cut; a missing or non-string text
  // counts as empty.
  if (utf16Length(d.text) > kMaxTextUnits) return std::nullopt;
  if (!isValidDrawing(d.tool, d.points)) return std::nullopt;
  d.colour = colour(v, "color").value_or(kDefaultDrawingColour);
  // Only the Fibonacci tool carries settings: "fib" on another tool is ignored, and a missing one
  // here gives the new defaults.
  if (d.tool == DrawingTool::Fibonacci) {
    const auto fib = v.find("fib");
    d.fib = fib != v.end() && fib->is_object() ? readFibonacciSettings(*fib) : FibonacciSettings{};
  }
  if (const auto tf = v.find("timeframe"); tf != v.end() && tf->is_string())
    d.timeframe = tf->get<std::string>();
  if (const auto locked = v.find("locked"); locked != v.end() && locked->is_boolean())
    d.locked = locked->get<bool>();
  return d;
}

std::vector<DrawingRecord> readDrawingList(const json& value) {
  std::vector<DrawingRecord> out;
  if (!value.is_array()) return out;
  const std::size_t count = std::min(value.size(), kMaxStoredDrawings);
  out.reserve(count);
  std::unordered_set<std::string> seen;
  seen.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    auto d = readDrawingRecord(value[i]);
    // The id is recorded only after the record has passed its checks, so a broken entry does not
    // block a later valid one with the same id. Of two valid ones the first wins.
    if (!d || !seen.insert(d->id).second) continue;
    out.push_back(std::move(*d));
  }
  return out;
}

std::string newDrawingId() {
  static std::atomic<std::int64_t> last{0};
  const std::int64_t now = std::chrono::duration_cast<std::chrono::microseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
  std::int64_t previous = last.load();
  std::int64_t next = 0;
  do {
    // With last at 500 and the clock at 500 this gives 501; if the clock then falls back to 400,
    // the next id is 502.
    next = std::max(now, previous + 1);
  } while (!last.compare_exchange_weak(previous, next));
  return std::to_string(next);
}

}  // namespace drawings
