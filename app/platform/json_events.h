#pragma once
// A JSON text read as the library's SAX events, without its lexer: drawing documents and large
// answers are megabytes of short keys and numbers, which the library's lexer takes a character
// at a time. The same events in the same order, the same values (numbers as strtod reads them) and
// the same verdict on every text: strict JSON, a byte order mark first allowed, UTF-8 checked.
// A failure's position is not the library's: a reader that reports one asks the library again.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// False where the text is not one JSON value or an event asked to stop (as sax_parse).
bool readJsonEvents(std::string_view text, nlohmann::json_sax<nlohmann::json>& events);

// The value types a handler of readJsonEventsWith is called with, named as json_sax names them.
struct JsonEventTypes {
  using number_integer_t = nlohmann::json::number_integer_t;
  using number_unsigned_t = nlohmann::json::number_unsigned_t;
  using number_float_t = nlohmann::json::number_float_t;
  using string_t = nlohmann::json::string_t;
  using binary_t = nlohmann::json::binary_t;
};

namespace detail {

// The reader, for any handler with json_sax's member functions (called directly, not virtually:
// the bounded reader and the decoders of large answers read through it). A handler whose
// number_float takes a std::string_view is given the number's text in place; the text is copied
// into a string only for one that takes json_sax's.
template <typename Handler>
class JsonEventReader {
 public:
  JsonEventReader(std::string_view text, Handler& events)
      : p_(text.data()), end_(text.data() + text.size()), begin_(text.data()), events_(events) {}

  bool read() {
    // A byte order mark before the value, as the library's lexer skips it.
    if (end_ - p_ >= 3 && static_cast<unsigned char>(p_[0]) == 0xEF &&
        static_cast<unsigned char>(p_[1]) == 0xBB && static_cast<unsigned char>(p_[2]) == 0xBF)
      p_ += 3;
    // Each open container: true for an object.
    std::vector<bool> open;
    for (;;) {
      space();
      if (!open.empty() && open.back()) {
        // In an object, before a key: the name, then the colon.
        if (p_ == end_ || *p_ != '"') return fail();
        ++p_;
        if (!text()) return false;
        if (!events_.key(string_)) return false;
        space();
        if (p_ == end_ || *p_ != ':') return fail();
        ++p_;
        space();
      }
      if (p_ == end_) return fail();
      bool opened = false;
      switch (*p_) {
        case '{':
          ++p_;
          if (!events_.start_object(static_cast<std::size_t>(-1))) return false;
          space();
          if (p_ != end_ && *p_ == '}') {
            ++p_;
            if (!events_.end_object()) return false;
          } else {
            open.push_back(true);
            opened = true;
          }
          break;
        case '[':
          ++p_;
          if (!events_.start_array(static_cast<std::size_t>(-1))) return false;
          space();
          if (p_ != end_ && *p_ == ']') {
            ++p_;
            if (!events_.end_array()) return false;
          } else {
            open.push_back(false);
            opened = true;
          }
          break;
        case '"':
          ++p_;
          if (!text() || !events_.string(string_)) return false;
          break;
        case 't':
          if (!word("true") || !events_.boolean(true)) return false;
          break;
        case 'f':
          if (!word("false") || !events_.boolean(false)) return false;
          break;
        case 'n':
          if (!word("null") || !events_.null()) return false;
          break;
        default:
          if (!number()) return false;
      }
      if (opened) continue;
      // After a value: a comma for the next, or the containers it ends.
      for (;;) {
        space();
        if (open.empty()) return p_ == end_ || fail();
        if (p_ == end_) return fail();
        if (*p_ == ',') {
          ++p_;
          break;
        }
        if (*p_ != (open.back() ? '}' : ']')) return fail();
        ++p_;
        const bool object = open.back();
        open.pop_back();
        if (!(object ? events_.end_object() : events_.end_array())) return false;
      }
    }
  }

 private:
  bool fail() {
    const auto at = static_cast<std::size_t>(p_ - begin_);
    return events_.parse_error(
        at, std::string(), nlohmann::detail::parse_error::create(101, at, "syntax error", nullptr));
  }

  void space() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r')) ++p_;
  }

  bool word(std::string_view w) {
    if (static_cast<std::size_t>(end_ - p_) < w.size() || std::string_view(p_, w.size()) != w)
      return fail();
    p_ += w.size();
    return true;
  }

  static int hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }
  bool fourHex(unsigned& out) {
    if (end_ - p_ < 4) return false;
    out = 0;
    for (int i = 0; i < 4; ++i) {
      const int h = hex(p_[i]);
      if (h < 0) return false;
      out = out << 4 | static_cast<unsigned>(h);
    }
    p_ += 4;
    return true;
  }

  // A string's content after its opening quote, into string_: runs of plain bytes at once.
  bool text() {
    string_.clear();
    for (;;) {
      const char* run = p_;
      while (p_ != end_) {
        const auto c = static_cast<unsigned char>(*p_);
        if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
        ++p_;
      }
      string_.append(run, p_);
      if (p_ == end_) return fail();
      const auto c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        ++p_;
        return true;
      }
      if (c < 0x20) return fail();
      if (c == '\\') {
        ++p_;
        if (p_ == end_) return fail();
        const char e = *p_++;
        switch (e) {
          case '"':
            string_ += '"';
            break;
          case '\\':
            string_ += '\\';
            break;
          case '/':
            string_ += '/';
            break;
          case 'b':
            string_ += '\b';
            break;
          case 'f':
            string_ += '\f';
            break;
          case 'n':
            string_ += '\n';
            break;
          case 'r':
            string_ += '\r';
            break;
          case 't':
            string_ += '\t';
            break;
          case 'u': {
            unsigned code = 0;
            if (!fourHex(code)) return fail();
            if (code >= 0xDC00 && code <= 0xDFFF) return fail();
            if (code >= 0xD800 && code <= 0xDBFF) {
              unsigned low = 0;
              if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return fail();
              p_ += 2;
              if (!fourHex(low) || low < 0xDC00 || low > 0xDFFF) return fail();
              code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            }
            utf8(code);
            break;
          }
          default:
            return fail();
        }
        continue;
      }
      // A multi-byte character, checked as the library checks it.
      if (!character()) return fail();
    }
  }

  void utf8(unsigned code) {
    if (code < 0x80) {
      string_ += static_cast<char>(code);
    } else if (code < 0x800) {
      string_ += static_cast<char>(0xC0 | (code >> 6));
      string_ += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      string_ += static_cast<char>(0xE0 | (code >> 12));
      string_ += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      string_ += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      string_ += static_cast<char>(0xF0 | (code >> 18));
      string_ += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      string_ += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      string_ += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  bool character() {
    const auto byte = [&](std::ptrdiff_t i) { return static_cast<unsigned char>(p_[i]); };
    const unsigned char c = byte(0);
    int length = 0;
    unsigned char secondLow = 0x80, secondHigh = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
      length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      length = 3;
      if (c == 0xE0) secondLow = 0xA0;
      if (c == 0xED) secondHigh = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      length = 4;
      if (c == 0xF0) secondLow = 0x90;
      if (c == 0xF4) secondHigh = 0x8F;
    } else {
      return false;
    }
    if (end_ - p_ < length) return false;
    if (byte(1) < secondLow || byte(1) > secondHigh) return false;
    for (int i = 2; i < length; ++i)
      if (byte(i) < 0x80 || byte(i) > 0xBF) return false;
    string_.append(p_, static_cast<std::size_t>(length));
    p_ += length;
    return true;
  }

  // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?: unsigned, signed where it fits, else float.
  bool number() {
    const char* start = p_;
    const auto digits = [&] {
      const char* from = p_;
      while (p_ != end_ && *p_ >= '0' && *p_ <= '9') ++p_;
      return p_ - from;
    };
    const bool negative = p_ != end_ && *p_ == '-';
    if (negative) ++p_;
    if (p_ == end_ || *p_ < '0' || *p_ > '9') return fail();
    if (*p_ == '0')
      ++p_;
    else
      digits();
    bool integer = true;
    if (p_ != end_ && *p_ == '.') {
      ++p_;
      if (digits() == 0) return fail();
      integer = false;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (digits() == 0) return fail();
      integer = false;
    }
    if (integer) {
      if (negative) {
        std::int64_t v = 0;
        const auto r = std::from_chars(start, p_, v);
        if (r.ec == std::errc() && r.ptr == p_) return events_.number_integer(v);
      } else {
        std::uint64_t v = 0;
        const auto r = std::from_chars(start, p_, v);
        if (r.ec == std::errc() && r.ptr == p_) return events_.number_unsigned(v);
      }
    }
    double v = 0;
    const auto r = std::from_chars(start, p_, v);
    if (r.ec != std::errc() || r.ptr != p_) {
      // Out of range: what strtod makes of it (none for an overflow, below).
      const std::string copy(start, p_);
      v = std::strtod(copy.c_str(), nullptr);
    }
    if (!std::isfinite(v)) return fail();
    const std::string_view raw(start, static_cast<std::size_t>(p_ - start));
    if constexpr (requires { events_.number_float(v, raw); }) {
      return events_.number_float(v, raw);
    } else {
      const std::string copy(raw);
      return events_.number_float(v, copy);
    }
  }

  const char* p_;
  const char* end_;
  const char* begin_;
  Handler& events_;
  std::string string_;
};

}  // namespace detail

// As readJsonEvents, for a handler of any type, its events called directly.
template <typename Handler>
bool readJsonEventsWith(std::string_view text, Handler& events) {
  return detail::JsonEventReader<Handler>(text, events).read();
}

namespace detail {
using platform::readJsonEventsWith;
}  // namespace detail

}  // namespace platform
