#include "market_data/book/order_book.h"

#include <charconv>

#include "market_data/json_readers.h"

namespace market_data {
namespace {

double decimalOf(std::string_view text) {
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  return value + 0.0;  // -0 reads 0
}

// A small forward reader over one JSON text: enough to pick the depth fields and skip anything
// else, with a nesting bound.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool atEnd() {
    space();
    return pos_ == text_.size();
  }
  bool take(char c) {
    space();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  bool peek(char c) {
    space();
    return pos_ < text_.size() && text_[pos_] == c;
  }
  // A string's raw content (escapes left as they are; none of the fields read here has any).
  bool string(std::string_view& out) {
    if (!take('"')) return false;
    const size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != '"') {
      if (text_[pos_] == '\\') ++pos_;
      ++pos_;
    }
    if (pos_ >= text_.size()) return false;
    out = text_.substr(start, pos_ - start);
    ++pos_;
    return true;
  }
  // A number's or string's text; false for anything else.
  bool scalarText(std::string_view& out) {
    if (peek('"')) return string(out);
    const size_t start = pos_;
    while (pos_ < text_.size() && (isNumberChar(text_[pos_]))) ++pos_;
    if (pos_ == start) return false;
    out = text_.substr(start, pos_ - start);
    return true;
  }
  bool skipValue(int depth = 0) {
    if (depth > kMaxDepth) return false;
    space();
    if (pos_ >= text_.size()) return false;
    const char c = text_[pos_];
    if (c == '"') {
      std::string_view ignored;
      return string(ignored);
    }
    if (c == '{' || c == '[') {
      const char close = c == '{' ? '}' : ']';
      ++pos_;
      if (take(close)) return true;
      do {
        if (c == '{') {
          std::string_view key;
          if (!string(key) || !take(':')) return false;
        }
        if (!skipValue(depth + 1)) return false;
      } while (take(','));
      return take(close);
    }
    const size_t start = pos_;
    while (pos_ < text_.size() && (isNumberChar(text_[pos_]) || isLetter(text_[pos_]))) ++pos_;
    return pos_ > start;
  }

 private:
  static constexpr int kMaxDepth = 16;
  static bool isNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
  }
  static bool isLetter(char c) { return c >= 'a' && c <= 'z'; }
  void space() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\n' ||
                                   text_[pos_] == '\r' || text_[pos_] == '\t'))
      ++pos_;
  }

  std::string_view text_;
  size_t pos_ = 0;
};

// [[price, quantity], ...]: entries that are lists of at least two items; other entries are
// skipped, unreadable numbers read as 0.
bool readLevels(Reader& reader, std::vector<PriceLevel>& out) {
  if (!reader.take('[')) return false;
  if (reader.take(']')) return true;
  do {
    if (!reader.peek('[')) {
      if (!reader.skipValue(1)) return false;
      continue;
    }
    reader.take('[');
    std::string_view items[2];
    int count = 0;
    if (!reader.take(']')) {
      do {
        std::string_view item;
        if (count < 2 && reader.scalarText(item)) {
          items[count] = item;
        } else if (!reader.skipValue(2)) {
          return false;
        }
        ++count;
      } while (reader.take(','));
      if (!reader.take(']')) return false;
    }
    if (count >= 2) {
      if (out.size() >= kMaxLevelsPerSide) return false;
      out.push_back({decimalOf(items[0]), decimalOf(items[1])});
    }
  } while (reader.take(','));
  return reader.take(']');
}

bool readWhole(std::string_view text, int64_t& out) {
  int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
}

// The fields of one object; `inner` is set when a "data" object was read in its place.
bool readObject(Reader& reader, DepthUpdateEvent& event, bool& isDepth, bool allowEnvelope,
                bool& hadData) {
  if (!reader.take('{')) return false;
  if (reader.take('}')) return true;
  do {
    std::string_view key;
    if (!reader.string(key) || !reader.take(':')) return false;
    if (key == "data" && allowEnvelope && reader.peek('{')) {
      DepthUpdateEvent inner;
      bool innerDepth = false;
      bool ignored = false;
      if (!readObject(reader, inner, innerDepth, false, ignored)) return false;
      event = std::move(inner);
      isDepth = innerDepth;
      hadData = true;
      continue;
    }
    if (hadData) {
      if (!reader.skipValue(1)) return false;
      continue;
    }
    if (key == "e") {
      std::string_view value;
      if (reader.peek('"')) {
        if (!reader.string(value)) return false;
        isDepth = value == "depthUpdate";
      } else if (!reader.skipValue(1)) {
        return false;
      }
    } else if (key == "U" || key == "u" || key == "pu") {
      std::string_view value;
      int64_t number = 0;
      if (reader.scalarText(value)) {
        if (readWhole(value, number))
          (key == "U"   ? event.firstUpdateId
           : key == "u" ? event.finalUpdateId
                        : event.previousFinalUpdateId) = number;
      } else if (!reader.skipValue(1)) {
        return false;
      }
    } else if ((key == "b" || key == "a") && reader.peek('[')) {
      auto& side = key == "b" ? event.bids : event.asks;
      side.clear();
      if (!readLevels(reader, side)) return false;
    } else if (!reader.skipValue(1)) {
      return false;
    }
  } while (reader.take(','));
  return reader.take('}');
}

template <typename Side>
void setLevel(Side& side, const PriceLevel& level) {
  if (!isPossiblePrice(level.price) || !isPossibleQuantity(level.quantity)) {
    noteImpossibleRow("order book levels");
    return;
  }
  if (level.quantity <= 0) {
    side.erase(level.price);
  } else {
    side.insert_or_assign(level.price, level.quantity);
  }
}

bool names(const std::vector<PriceLevel>& levels, double price) {
  for (const auto& level : levels)
    if (level.price == price && level.quantity > 0) return true;
  return false;
}

template <typename Side>
void readSnapshotSide(const nlohmann::json& snapshot, const char* key, Side& side) {
  auto it = snapshot.find(key);
  if (it == snapshot.end() || !it->is_array()) return;
  for (const auto& entry : *it) {
    if (!entry.is_array() || entry.size() < 2) continue;
    auto read = [](const nlohmann::json& item) -> std::optional<double> {
      const std::string text = item.is_string() ? item.get<std::string>() : item.dump();
      double value = 0;
      auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
      if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
      return value;
    };
    auto price = read(entry[0]);
    auto quantity = read(entry[1]);
    if (!price || !quantity) continue;
    setLevel(side, {*price, *quantity});
  }
}

}  // namespace

std::optional<DepthUpdateEvent> readDepthUpdate(std::string_view text) {
  Reader reader(text);
  DepthUpdateEvent event;
  bool isDepth = false;
  bool hadData = false;
  if (!readObject(reader, event, isDepth, true, hadData) || !reader.atEnd() || !isDepth)
    return std::nullopt;
  return event;
}

std::optional<double> OrderBook::bestBid() const {
  if (bids_.empty()) return std::nullopt;
  return bids_.begin()->first;
}

std::optional<double> OrderBook::bestAsk() const {
  if (asks_.empty()) return std::nullopt;
  return asks_.begin()->first;
}

std::optional<double> OrderBook::midPrice() const {
  if (bids_.empty() || asks_.empty()) return std::nullopt;
  return (bids_.begin()->first + asks_.begin()->first) / 2;
}

void OrderBook::applyDepthSnapshot(const nlohmann::json& snapshot) {
  ++snapshotVersion_;
  bids_.clear();
  asks_.clear();
  lastUpdateId_.reset();
  appliedSinceSnapshot_ = false;
  if (!snapshot.is_object()) return;
  readSnapshotSide(snapshot, "bids", bids_);
  readSnapshotSide(snapshot, "asks", asks_);
  auto id = snapshot.find("lastUpdateId");
  if (id != snapshot.end() && id->is_number_integer()) {
    if (auto whole = wholeNumberOf(*id); whole && *whole >= 0) lastUpdateId_ = whole;
  }
}

ApplyResult OrderBook::applyDepthUpdate(const DepthUpdateEvent& event) {
  if (!lastUpdateId_) return ApplyResult::waitingForSnapshot;
  if (!appliedSinceSnapshot_) {
    if (event.finalUpdateId < *lastUpdateId_) return ApplyResult::stale;
    if (*lastUpdateId_ < event.firstUpdateId) return ApplyResult::gap;
  } else if (event.previousFinalUpdateId != *lastUpdateId_) {
    return ApplyResult::gap;
  }
  for (const auto& level : event.bids) setLevel(bids_, level);
  for (const auto& level : event.asks) setLevel(asks_, level);
  // A diff's own levels are the newest word on their prices: a best level of the other side
  // that one of them crosses is stale and goes. A cross this rule cannot settle is a break.
  while (!bids_.empty() && !asks_.empty() && bids_.begin()->first >= asks_.begin()->first) {
    const bool bidNamed = names(event.bids, bids_.begin()->first);
    const bool askNamed = names(event.asks, asks_.begin()->first);
    if (bidNamed == askNamed) return ApplyResult::gap;
    if (bidNamed)
      asks_.erase(asks_.begin());
    else
      bids_.erase(bids_.begin());
  }
  lastUpdateId_ = event.finalUpdateId;
  appliedSinceSnapshot_ = true;
  return ApplyResult::applied;
}

void OrderBook::clear() {
  bids_.clear();
  asks_.clear();
  lastUpdateId_.reset();
  appliedSinceSnapshot_ = false;
}

}  // namespace market_data
