#pragma once
// The bounded reader's builder, for the two trees it makes. Each tree is parsed in a file of its
// own (json_worker.cc, ordered_json_reading.cc), so each holds one instance of the parser; both
// are built with room to inline it (app/platform/CMakeLists.txt).

#include <cstddef>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/json_worker.h"

namespace platform::detail {

// Builds the value as json::parse does, but refuses to go deeper than kMaxJsonDepth: a value of
// unbounded depth cannot be copied, printed or compared without running out of stack.
template <typename Json>
class BoundedDomBuilder {
 public:
  using number_integer_t = typename Json::number_integer_t;
  using number_unsigned_t = typename Json::number_unsigned_t;
  using number_float_t = typename Json::number_float_t;
  using string_t = typename Json::string_t;
  using binary_t = typename Json::binary_t;

  explicit BoundedDomBuilder(Json& root) : dom_(root, /*allow_exceptions=*/false) {}

  bool null() { return dom_.null(); }
  bool boolean(bool value) { return dom_.boolean(value); }
  bool number_integer(number_integer_t value) { return dom_.number_integer(value); }
  bool number_unsigned(number_unsigned_t value) { return dom_.number_unsigned(value); }
  bool number_float(number_float_t value, const string_t& text) {
    return dom_.number_float(value, text);
  }
  bool string(string_t& value) { return dom_.string(value); }
  bool binary(binary_t& value) { return dom_.binary(value); }
  bool start_object(std::size_t size) { return deeper() && dom_.start_object(size); }
  bool key(string_t& value) { return dom_.key(value); }
  bool end_object() {
    --depth_;
    return dom_.end_object();
  }
  bool start_array(std::size_t size) { return deeper() && dom_.start_array(size); }
  bool end_array() {
    --depth_;
    return dom_.end_array();
  }
  bool parse_error(std::size_t at, const std::string& token,
                   const nlohmann::detail::exception& error) {
    position = at;
    return dom_.parse_error(at, token, error);
  }

  bool tooDeep = false;
  std::size_t position = 0;  // bytes read when the text went wrong, the failing one included

 private:
  bool deeper() {
    if (++depth_ <= kMaxJsonDepth) return true;
    tooDeep = true;
    return false;
  }

  nlohmann::detail::json_sax_dom_parser<Json> dom_;
  std::size_t depth_ = 0;
};

template <typename Json>
inline Result<Json> parseBounded(std::string_view text) {
  Json value;
  BoundedDomBuilder<Json> builder(value);
  if (Json::sax_parse(text, &builder, nlohmann::detail::input_format_t::json, true)) return value;
  if (builder.tooDeep) {
    return std::unexpected(Failure::plain(fmt::format(
        "The answer is not usable JSON (nested more than {} levels deep)", kMaxJsonDepth)));
  }
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
    return std::unexpected(Failure::plain("Expected JSON but the answer is empty"));
  // The position counts bytes read, the failing one included (so one past the end at its end).
  if (builder.position > text.size()) {
    return std::unexpected(Failure::plain(fmt::format(
        "The answer is not valid JSON (it ends too early, after {} bytes)", text.size())));
  }
  return std::unexpected(Failure::plain(fmt::format(
      "The answer is not valid JSON (at byte {} of {})", builder.position, text.size())));
}

}  // namespace platform::detail
