// The reader of whole drawing documents: the same rules as readDrawingRecord, applied while the
// text is parsed, so a document of thousands of drawings builds no JSON tree first. A
// differential test holds it to the tree reader.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "drawings/drawing_records.h"
#include "platform/json_events.h"

namespace drawings {
namespace {

using nlohmann::json;

bool inTimeRange(double t) { return std::isfinite(t) && t > 0 && t <= kMaxAnchorTime; }

// A value as the tree reader sees it: its kind and, for numbers, the double and the integer.
struct Scalar {
  enum Kind { Null, Bool, Signed, Unsigned, Float, String } kind = Null;
  bool boolean = false;
  std::int64_t signedValue = 0;
  std::uint64_t unsignedValue = 0;
  double number = 0;
  bool isNumber() const { return kind == Signed || kind == Unsigned || kind == Float; }
  bool finiteNumber() const { return isNumber() && std::isfinite(number); }
  // Takes whole numbers only, so a float gives no colour. Signed values are accepted down to
  // INT32_MIN and wrap to their 32-bit pattern: -16777216 becomes 0xFF000000, the same colour as
  // 4278190080.
  std::optional<Argb> colour() const {
    if (kind == Unsigned && unsignedValue <= 0xFFFFFFFFull) return static_cast<Argb>(unsignedValue);
    if (kind == Signed && signedValue >= INT32_MIN && signedValue <= 0xFFFFFFFFll)
      return static_cast<Argb>(static_cast<std::uint32_t>(signedValue));
    return std::nullopt;
  }
};

// One entry of "levels" while its object is open. close() turns it into a FibonacciLevel, or drops
// it when no usable ratio came.
struct LevelDraft {
  std::optional<double> ratio;  // a finite number
  bool ratioSeen = false;
  std::optional<bool> enabled;
  std::optional<Argb> colour;
};

// What readFibonacciSettings reads, gathered key by key (a later key of one name wins).
struct FibDraft {
  std::optional<bool> flags[10];  // extendLeft … shared, in kFlagKeys order
  std::optional<double> width, opacity, backgroundOpacity;
  std::optional<std::string> style;
  std::optional<Argb> backgroundColor;
  bool levelsIsArray = false;
  std::vector<FibonacciLevel> levels;
  // Counts every entry met, skipped ones too, because the limit in open() is on entries and not on
  // accepted levels.
  std::size_t levelEntries = 0;
  bool groupsIsArray = false;
  std::vector<std::string> groups;
};

// The order here is shared with kFlagDefaults and with the field pointers in settingsOf, which are
// matched by index alone. A new flag needs its place in all three and a larger FibDraft::flags.
constexpr std::string_view kFlagKeys[] = {"extendLeft", "extendRight", "price", "percent",
                                          "decimal",    "right",       "trend", "background",
                                          "oneColor",   "shared"};
constexpr bool kFlagDefaults[] = {true, true, true, false, true, false, true, false, false, false};

// Turns the draft into settings that are complete and in range: absent or wrongly typed values
// take defaults, and numbers outside their limits are pulled in, not refused. A width of 9 becomes
// 5 and one of 0.2 becomes 0.5.
FibonacciSettings settingsOf(const FibDraft& f) {
  FibonacciSettings s;
  bool* fields[] = {&s.extendLeft, &s.extendRight, &s.price,      &s.percent,  &s.decimal,
                    &s.right,      &s.trend,       &s.background, &s.oneColor, &s.shared};
  for (std::size_t i = 0; i < std::size(kFlagKeys); ++i)
    *fields[i] = f.flags[i].value_or(kFlagDefaults[i]);
  s.width = std::clamp(f.width.value_or(1.0), 0.5, 5.0);
  s.opacity = std::clamp(f.opacity.value_or(0.75), 0.1, 1.0);
  s.backgroundOpacity = std::clamp(f.backgroundOpacity.value_or(0.12), 0.0, 1.0);
  s.style = f.style ? common::memberFromName<FibLineStyle>(*f.style).value_or(FibLineStyle::Solid)
                    : FibLineStyle::Solid;
  s.backgroundColor = f.backgroundColor.value_or(kDefaultBackgroundColour);
  // Only an array replaces the groups that FibonacciSettings starts with, so an empty array gives
  // no groups while a missing key leaves the initial ones.
  if (f.groupsIsArray) s.groups = f.groups;
  s.levels = f.levelsIsArray ? f.levels : std::vector<FibonacciLevel>{};
  // none_of is true for an empty list, so missing, empty and wholly disabled levels all end in the
  // default levels. Disabled levels survive as long as one other level is enabled.
  if (std::none_of(s.levels.begin(), s.levels.end(), [](const auto& l) { return l.enabled; }))
    s.levels.assign(defaultFibonacciLevels().begin(), defaultFibonacciLevels().end());
  return s;
}

// Collects a drawing's fields in whatever order the keys come. Nothing is judged until finish(),
// since the tool may be read after the points and a later key may replace an earlier one.
struct DrawingDraft {
  std::optional<std::string> id, tool, text, timeframe;
  bool idWrong = false, toolWrong = false;
  bool pointsIsArray = false, pointsBad = false;
  std::size_t pointEntries = 0;
  std::vector<DrawingPoint> points;
  std::optional<Argb> colour;
  std::optional<bool> locked;
  bool fibIsObject = false;
  FibDraft fib;

  // Makes the record, or nothing when a required field is missing or wrong. It moves the strings
  // and points out, so the draft is spent afterwards and open() assigns a new one for the next
  // drawing.
  std::optional<DrawingRecord> finish() && {
    if (!id || idWrong || !tool || toolWrong || !pointsIsArray) return std::nullopt;
    const auto which = common::memberFromName<DrawingTool>(*tool);
    // These two are members of the enum but not things one can store, so a drawing that names them
    // is dropped.
    if (!which || *which == DrawingTool::Cursor || *which == DrawingTool::Cross)
      return std::nullopt;
    // One bad anchor or one too many loses the whole drawing; the points are not cut down to those
    // that could be read.
    if (pointEntries > kMaxAnchors || pointsBad) return std::nullopt;
    DrawingRecord d;
    d.id = std::move(*id);
    d.tool = *which;
    d.points = std::move(points);
    if (text) d.text = std::move(*text);
    if (utf16Length(d.text) > kMaxTextUnits) return std::nullopt;
    if (!isValidDrawing(d.tool, d.points)) return std::nullopt;
    d.colour = colour.value_or(kDefaultDrawingColour);
    // Other tools drop whatever "fib" held. A Fibonacci drawing without such an object still gets
    // settings, so its fib is set in each record made here.
    if (d.tool == DrawingTool::Fibonacci)
      d.fib = fibIsObject ? settingsOf(fib) : FibonacciSettings{};
    d.timeframe = std::move(timeframe);
    d.locked = locked.value_or(false);
    return d;
  }
};

// Where the parser is: the contexts from the document down to the value being read.
enum class At {
  Document,  // before the top-level value
  List,      // in the top-level array
  Drawing,   // in a drawing's object
  Points,    // in "points"
  Point,     // in one anchor
  Fib,       // in "fib"
  Levels,    // in "levels"
  Level,     // in one level
  Groups,    // in "groups"
  Path,      // in an object on the way to the list
  Skip,      // in a value nobody reads
};

// Receives the parser's events and keeps a stack of contexts: open() pushes one for every
// container, scalar() hands plain values to the context on top, and close() pops it and commits
// the finished anchor, level or drawing. Use one reader for one text, since its results and seen
// ids are not reset.
class Reader final : public platform::JsonEventTypes {
 public:
  // Keeps only a view of the path, so the caller's strings must outlive the reader. reached gets
  // one slot for each step, 0 until that step's key is met.
  explicit Reader(std::span<const std::string> path = {}) : path_(path) {
    at.reached.assign(path.size(), 0);
  }

  std::vector<DrawingRecord> out;
  bool failed = false;
  DrawingListAt at;
  // Counts all entries of the list, including those that were invalid, repeated or past the limit,
  // so it can exceed out.size().
  std::size_t entries() const { return entries_; }

  bool null() { return scalar({}); }
  bool boolean(bool v) {
    Scalar s;
    s.kind = Scalar::Bool;
    s.boolean = v;
    return scalar(s);
  }
  bool number_integer(number_integer_t v) {
    Scalar s;
    s.kind = Scalar::Signed;
    // The integer is kept next to the double because colour() works on the integer and goes by its
    // kind, while anchors, ratios and widths read the double.
    s.signedValue = v;
    s.number = static_cast<double>(v);
    return scalar(s);
  }
  bool number_unsigned(number_unsigned_t v) {
    Scalar s;
    s.kind = Scalar::Unsigned;
    s.unsignedValue = v;
    s.number = static_cast<double>(v);
    return scalar(s);
  }
  bool number_float(number_float_t v, std::string_view) {
    Scalar s;
    s.kind = Scalar::Float;
    s.number = v;
    return scalar(s);
  }
  bool string(string_t& v) {
    if (stack_.back() == At::Skip || stack_.back() == At::Document || stack_.back() == At::Path)
      return scalar({});
    // The characters travel in string_, not in the Scalar, so a handler may read string_ only when
    // the kind is String; otherwise it still holds an earlier value.
    string_ = std::move(v);
    Scalar s;
    s.kind = Scalar::String;
    return scalar(s);
  }
  bool binary(binary_t&) { return scalar({}); }

  bool key(string_t& k) {
    // One key is enough: an inner object overwrites it, but the outer object's next value comes
    // after a key of its own.
    key_ = std::move(k);
    return true;
  }

  bool start_object(std::size_t) { return open(true); }
  bool end_object() { return close(); }
  bool start_array(std::size_t) { return open(false); }
  bool end_array() { return close(); }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
    // Returning false stops the parse. Drawings already in out stay there, so the callers check
    // failed before they use them.
    failed = true;
    return false;
  }

 private:
  // A value that opens no container, in the context on top.
  bool scalar(const Scalar& s) {
    switch (stack_.back()) {
      case At::Document:
      case At::Skip:
        break;
      case At::Path:
        pathScalar(s);
        break;
      case At::List:
        ++entries_;  // a drawing that is no object
        break;
      case At::Drawing:
        drawingScalar(s);
        break;
      case At::Points:
        ++drawing_.pointEntries;
        drawing_.pointsBad = true;
        break;
      case At::Point:
        // Only the first two values are stored, but all are counted: [t, p, 7] reaches a count of
        // 3 and is marked bad, and [t] stays at 1, which close() refuses.
        if (pointValues_ < 2 && s.finiteNumber())
          pointNumbers_[pointValues_] = s.number;
        else
          pointBad_ = true;
        ++pointValues_;
        break;
      case At::Fib:
        fibScalar(s);
        break;
      case At::Levels:
        ++drawing_.fib.levelEntries;  // an entry that is no object is skipped
        break;
      case At::Level:
        levelScalar(s);
        break;
      case At::Groups:
        // Unknown units and repeats are left out without harm to the other settings. The list can
        // therefore grow no longer than kTimeframeUnits, which is why this array needs no entry
        // limit.
        if (s.kind == Scalar::String &&
            std::find(std::begin(kTimeframeUnits), std::end(kTimeframeUnits), string_) !=
                std::end(kTimeframeUnits) &&
            std::find(drawing_.fib.groups.begin(), drawing_.fib.groups.end(), string_) ==
                drawing_.fib.groups.end())
          drawing_.fib.groups.push_back(string_);
        break;
    }
    return true;
  }

  // A plain value in an object on the way: beside the list it is kept; where the way goes on,
  // it ends there.
  void pathScalar(const Scalar& s) {
    if (key_ == path_[pathDepth_]) {
      at.reached[pathDepth_] = s.kind == Scalar::Null ? 'n' : 's';
    } else if (pathDepth_ == path_.size() - 1) {
      // A plain sibling that is no number is entered with an empty value, which tells a key that
      // was present from one that was absent.
      at.siblings[key_] = s.isNumber() ? std::optional(s.number) : std::nullopt;
    }
  }

  // A container opening in an object on the way.
  At pathOpen(bool object) {
    // A container under another key is skipped with all it holds, even if the path's keys occur
    // again inside it.
    if (key_ != path_[pathDepth_]) return At::Skip;
    at.reached[pathDepth_] = object ? 'o' : 'a';
    if (pathDepth_ == path_.size() - 1) {
      if (object) return At::Skip;
      entries_ = 0;
      return At::List;
    }
    if (!object) return At::Skip;
    // The depth grows only while a further step remains, so path_[pathDepth_] stays in range. For
    // a path of two keys it is 0 in the top object and 1 in the object under the first key.
    ++pathDepth_;
    return At::Path;
  }

  // Stores the value under key_ and ignores unknown keys. A wrong kind clears an optional field
  // such as "text", which then takes its default, but makes the drawing fail for "id", "tool" and
  // "points".
  void drawingScalar(const Scalar& s) {
    auto& d = drawing_;
    const bool str = s.kind == Scalar::String;
    if (key_ == "id") {
      // An earlier id may still be stored when a wrong one follows, so the flag is what makes
      // finish() refuse; a later string lowers it again.
      d.idWrong = !str;
      if (str) d.id = string_;
    } else if (key_ == "tool") {
      d.toolWrong = !str;
      if (str) d.tool = string_;
    } else if (key_ == "points") {
      d.pointsIsArray = false;
    } else if (key_ == "text") {
      d.text = str ? std::optional(string_) : std::nullopt;
    } else if (key_ == "color") {
      d.colour = s.colour();
    } else if (key_ == "fib") {
      d.fibIsObject = false;
    } else if (key_ == "timeframe") {
      d.timeframe = str ? std::optional(string_) : std::nullopt;
    } else if (key_ == "locked") {
      d.locked = s.kind == Scalar::Bool ? std::optional(s.boolean) : std::nullopt;
    }
  }

  void fibScalar(const Scalar& s) {
    auto& f = drawing_.fib;
    for (std::size_t i = 0; i < std::size(kFlagKeys); ++i) {
      if (key_ != kFlagKeys[i]) continue;
      f.flags[i] = s.kind == Scalar::Bool ? std::optional(s.boolean) : std::nullopt;
      return;
    }
    // A number that is missing, infinite or of another kind becomes empty here, and settingsOf
    // then supplies the default.
    const auto number = s.finiteNumber() ? std::optional(s.number) : std::nullopt;
    if (key_ == "width")
      f.width = number;
    else if (key_ == "opacity")
      f.opacity = number;
    else if (key_ == "backgroundOpacity")
      f.backgroundOpacity = number;
    else if (key_ == "style")
      f.style = s.kind == Scalar::String ? std::optional(string_) : std::nullopt;
    else if (key_ == "backgroundColor")
      f.backgroundColor = s.colour();
    else if (key_ == "levels")
      f.levelsIsArray = false, f.levels.clear();
    else if (key_ == "groups")
      f.groupsIsArray = false, f.groups.clear();
  }

  void levelScalar(const Scalar& s) {
    if (key_ == "ratio") {
      level_.ratioSeen = true;
      level_.ratio = s.finiteNumber() ? std::optional(s.number) : std::nullopt;
    } else if (key_ == "enabled") {
      level_.enabled = s.kind == Scalar::Bool ? std::optional(s.boolean) : std::nullopt;
    } else if (key_ == "color") {
      level_.colour = s.colour();
    }
  }

  // Picks the context for the new container and pushes exactly one entry, Skip included, so that
  // close() can pop one without looking. Inside Skip the default branch pushes Skip again, which
  // passes over whole subtrees.
  bool open(bool object) {
    At next = At::Skip;
    switch (stack_.back()) {
      case At::Document:
        at.topIsObject = object;
        if (path_.empty()) {
          next = object ? At::Skip : At::List;
        } else if (object) {
          pathDepth_ = 0;
          next = At::Path;
        }
        break;
      case At::Path:
        next = pathOpen(object);
        break;
      case At::List:
        // The limit is on entries, not on good drawings: if the first kMaxStoredDrawings entries
        // are all broken, valid ones after them are still skipped.
        if (entries_++ < kMaxStoredDrawings && object) {
          drawing_ = DrawingDraft{};
          next = At::Drawing;
        }
        break;
      case At::Drawing:
        if (key_ == "points") {
          drawing_.pointsIsArray = !object;
          // A repeated "points" key starts over, so anchors and faults of the earlier value do not
          // leak into the later one.
          drawing_.points.clear();
          drawing_.pointEntries = 0;
          drawing_.pointsBad = false;
          if (!object) next = At::Points;
        } else if (key_ == "fib") {
          drawing_.fibIsObject = object;
          drawing_.fib = FibDraft{};
          if (object) next = At::Fib;
        } else {
          // An empty Scalar has the kind Null, so an object or array under "id" counts as wrong
          // just as a null would.
          drawingScalar({});  // a container where a field wants a plain value
        }
        break;
      case At::Points:
        // Entries past the limit fail the drawing without being looked at.
        if (++drawing_.pointEntries > kMaxAnchors || object) {
          drawing_.pointsBad = true;
        } else {
          // pointNumbers_ need not be cleared: close() reads it only after exactly two good
          // values, and by then both places have been written.
          pointValues_ = 0;
          pointBad_ = false;
          next = At::Point;
        }
        break;
      case At::Point:
        pointBad_ = true;
        ++pointValues_;
        break;
      case At::Fib:
        if (key_ == "levels") {
          drawing_.fib.levelsIsArray = !object;
          drawing_.fib.levels.clear();
          drawing_.fib.levelEntries = 0;
          if (!object) next = At::Levels;
        } else if (key_ == "groups") {
          drawing_.fib.groupsIsArray = !object;
          drawing_.fib.groups.clear();
          if (!object) next = At::Groups;
        } else {
          fibScalar({});
        }
        break;
      case At::Levels:
        // Extra levels are skipped and the first kMaxFibLevels entries stand, unlike extra
        // anchors, which fail their drawing.
        if (drawing_.fib.levelEntries++ < kMaxFibLevels && object) {
          level_ = LevelDraft{};
          next = At::Level;
        }
        break;
      case At::Level:
        levelScalar({});
        break;
      default:
        break;
    }
    stack_.push_back(next);
    return true;
  }

  bool close() {
    const At closing = stack_.back();
    stack_.pop_back();
    switch (closing) {
      case At::Path:
        // The top object is itself on the way at depth 0, so its end must not take the unsigned
        // depth below zero.
        if (pathDepth_ > 0) --pathDepth_;
        break;
      case At::Drawing:
        // The id is claimed only after finish() succeeded. A broken drawing leaves its id free for
        // a later valid one, and of two valid drawings with one id the first stays.
        if (auto d = std::move(drawing_).finish(); d && seen_.insert(d->id).second)
          out.push_back(std::move(*d));
        break;
      case At::Point:
        if (pointBad_ || pointValues_ != 2 || !inTimeRange(pointNumbers_[0])) {
          drawing_.pointsBad = true;
        } else {
          drawing_.points.push_back({pointNumbers_[0], pointNumbers_[1]});
        }
        break;
      case At::Level:
        // The bound includes both ends: 10 and -1.5 are kept, 10.5 is dropped. A level that does
        // not say whether it is enabled counts as enabled.
        if (level_.ratio && std::fabs(*level_.ratio) <= 10)
          drawing_.fib.levels.push_back({*level_.ratio, level_.enabled.value_or(true),
                                         level_.colour.value_or(kDefaultBackgroundColour)});
        break;
      default:
        break;
    }
    return true;
  }

  std::span<const std::string> path_;
  std::size_t pathDepth_ = 0;  // of the innermost object on the way
  // Document lies at the bottom before the first event, so stack_.back() has an element to return
  // even for a text that is one plain value.
  std::vector<At> stack_{At::Document};
  std::string key_, string_;
  std::size_t entries_ = 0;
  DrawingDraft drawing_;
  LevelDraft level_;
  double pointNumbers_[2] = {0, 0};
  std::size_t pointValues_ = 0;
  bool pointBad_ = false;
  std::unordered_set<std::string> seen_;
};

}  // namespace

// All or nothing: an error at the end of the text gives an empty list, even if drawings before it
// were read well. A text whose top is no array also gives an empty list.
std::vector<DrawingRecord> readDrawingListText(std::string_view text) {
  Reader reader;
  const bool ok = platform::readJsonEventsWith(text, reader);
  if (!ok || reader.failed) return {};
  return std::move(reader.out);
}

// Walks the objects named by the path and reads the array under its last key, noting on the way
// what was found at each step. An empty path means the list is the top-level value.
DrawingListAt readDrawingListAt(std::string_view text, std::span<const std::string> path) {
  if (path.empty()) {
    DrawingListAt at;
    at.drawings = readDrawingListText(text);
    at.parsed = true;
    return at;
  }
  Reader reader(path);
  const bool ok = platform::readJsonEventsWith(text, reader);
  // The default result is returned, so nothing gathered before the error reaches the caller.
  if (!ok || reader.failed) return {};
  reader.at.parsed = true;
  if (reader.at.listFound()) {
    reader.at.drawings = std::move(reader.out);
    // The entry count goes along with the drawings so that a caller can see when some entries were
    // left out.
    reader.at.listEntries = reader.entries();
  }
  return std::move(reader.at);
}

}  // namespace drawings
