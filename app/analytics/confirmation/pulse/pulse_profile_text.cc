/*
 * Reads a profile list in its simple written form straight from the text: an array whose entries
 * are flat objects or plain values. A scanner walks the text once, and whatever it does not
 * handle, such as nesting, escapes or characters beyond ASCII, makes the whole read return
 * nullopt, so the caller can turn to the full JSON parser. Nothing half read is ever returned.
 */
#include "analytics/confirmation/pulse/pulse_profile_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "common/json_fields.h"
#include "common/text_utilities.h"

namespace confirmation {
namespace {

// A cursor over text it does not own: the views it returns live as long as that text. After a
// failed read the cursor may stand midway, so the caller has to give up rather than try another
// form.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  void blanks() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
      ++at_;
  }
  bool take(char c) {
    blanks();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  bool peek(char c) {
    blanks();
    return at_ < text_.size() && text_[at_] == c;
  }
  // The next character after blanks; 0 at the end.
  char next() {
    blanks();
    return at_ < text_.size() ? text_[at_] : '\0';
  }
  bool done() {
    blanks();
    return at_ == text_.size();
  }

  // A text of printable ASCII without escapes.
  std::optional<std::string_view> string() {
    if (!take('"')) return std::nullopt;
    const std::size_t start = at_;
    while (at_ < text_.size()) {
      const unsigned char c = static_cast<unsigned char>(text_[at_]);
      // The length is taken before the cursor steps past the closing quote, so the view holds the
      // text between the quotes.
      if (c == '"') return text_.substr(start, at_++ - start);
      if (c == '\\' || c < 0x20 || c >= 0x7F) return std::nullopt;
      ++at_;
    }
    return std::nullopt;
  }

  // A number by the JSON grammar.
  std::optional<double> number() {
    blanks();
    const std::size_t start = at_;
    if (at_ < text_.size() && text_[at_] == '-') ++at_;
    // A leading zero ends the whole part. "012" reads as 0 and leaves "12", which the list loop
    // then refuses for lack of a comma.
    if (at_ < text_.size() && text_[at_] == '0') {
      ++at_;
    } else if (!digits()) {
      return std::nullopt;
    }
    if (at_ < text_.size() && text_[at_] == '.') {
      ++at_;
      if (!digits()) return std::nullopt;
    }
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
      ++at_;
      if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
      if (!digits()) return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text_.data() + start, text_.data() + at_, value);
    // A figure out of double's range, such as 1e999, is refused here too.
    if (error != std::errc() || end != text_.data() + at_) return std::nullopt;
    return value;
  }

  bool word(std::string_view literal) {
    blanks();
    // Compares a prefix only; with "truex" the caller stumbles over the remaining "x".
    if (text_.substr(at_, literal.size()) != literal) return false;
    at_ += literal.size();
    return true;
  }

 private:
  bool digits() {
    const std::size_t start = at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
    return at_ > start;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

// One plain value: a text, a number, or a literal (none of them is read further).
struct Value {
  enum class Kind { Text, Number, Other } kind = Kind::Other;
  std::string_view text;
  double number = 0;
};

// The first character picks the form. An opening bracket or brace falls through to number(), which
// refuses it, so nested values end the plain read.
std::optional<Value> value(Scanner& in) {
  switch (in.next()) {
    case '"': {
      auto text = in.string();
      if (!text) return std::nullopt;
      return Value{Value::Kind::Text, *text, 0};
    }
    case 't':
      return in.word("true") ? std::optional(Value{}) : std::nullopt;
    case 'f':
      return in.word("false") ? std::optional(Value{}) : std::nullopt;
    case 'n':
      return in.word("null") ? std::optional(Value{}) : std::nullopt;
    default:
      break;
  }
  auto number = in.number();
  if (!number) return std::nullopt;
  return Value{Value::Kind::Number, {}, *number};
}

// A figure as the lenient reader takes it: a finite number, or a text holding one.
double real(const Value& v) {
  if (v.kind == Value::Kind::Number) return std::isfinite(v.number) ? v.number : 0;
  if (v.kind == Value::Kind::Text)
    return common::asDoubleOrZero(nlohmann::json(std::string(v.text)));
  return 0;
}

}  // namespace

std::optional<std::vector<PulseProfileDetail>> readPlainProfileList(std::string_view text,
                                                                    std::size_t limit) {
  Scanner in(text);
  std::vector<PulseProfileDetail> details;
  if (!in.take('[')) return std::nullopt;
  details.reserve(std::min<std::size_t>(limit, 8));
  bool first = true;
  // A comma is required before each entry but the first. In "[1,]" the comma is taken and value()
  // then fails on the bracket, so a trailing comma is refused; a text that ends early fails
  // likewise.
  while (!in.take(']')) {
    if (!first && !in.take(',')) return std::nullopt;
    first = false;
    if (!in.peek('{')) {
      // An entry that is no object is checked and skipped, without counting towards the limit.
      if (!value(in)) return std::nullopt;
      continue;
    }
    in.take('{');
    PulseProfileDetail detail;
    bool firstMember = true;
    while (!in.take('}')) {
      if (!firstMember && !in.take(',')) return std::nullopt;
      firstMember = false;
      const auto key = in.string();
      if (!key || !in.take(':')) return std::nullopt;
      const auto v = value(in);
      if (!v) return std::nullopt;
      // Unknown members leave this null and are passed over once their value has been read. A name
      // that occurs twice keeps its last value.
      std::string* field = nullptr;
      if (*key == "macd_profile")
        field = &detail.profile;
      else if (*key == "source_status")
        field = &detail.status;
      else if (*key == "direction")
        field = &detail.direction;
      if (field) {
        // A number or a truth value as a name reads in its JSON form: the general road's.
        if (v->kind != Value::Kind::Text) return std::nullopt;
        *field = std::string(v->text);
      } else if (*key == "histogram") {
        detail.histogram = real(*v);
      } else if (*key == "histogram_delta") {
        detail.histogramDelta = real(*v);
      }
    }
    // Entries beyond the limit are still read to the end, so a fault late in the text refuses the
    // list as a whole.
    if (details.size() < limit) {
      detail.status = common::asciiUpper(detail.status);
      details.push_back(std::move(detail));
    }
  }
  // Text after the closing bracket, other than blanks, refuses the list.
  if (!in.done()) return std::nullopt;
  return details;
}

}  // namespace confirmation
