#pragma once
// The bounded reader, for the two trees it makes. Each tree is parsed in a file of its own
// (json_worker.cc, ordered_json_reading.cc), so each holds one instance of the parser; both are
// built with room to inline it (app/platform/CMakeLists.txt).
//
// A text is read first by the reader of json_events.h, which gives the builder the events the
// library's parser gives it at a fraction of the cost; only a text it refuses (or one nested past
// the bound) is read again by the library's parser, so every failure says what it always said.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/json_events.h"
#include "platform/json_worker.h"

namespace platform::detail {

// Builds the value as json::parse does, but refuses to go deeper than kMaxJsonDepth: a value of
// unbounded depth cannot be copied, printed or compared without running out of stack. Strings
// and keys are moved in, not copied, and a key after the last one goes in without a search; a
// repeated key keeps its first place and its last value, as in the library's own builder.
template <typename Json>
class BoundedDomBuilder {
  static_assert(!JSON_DIAGNOSTICS, "the builder keeps no links to parents");

 public:
  using number_integer_t = typename Json::number_integer_t;
  using number_unsigned_t = typename Json::number_unsigned_t;
  using number_float_t = typename Json::number_float_t;
  using string_t = typename Json::string_t;
  using binary_t = typename Json::binary_t;

  explicit BoundedDomBuilder(Json& root) : root_(root) {}

  bool null() { return put(Json()); }
  bool boolean(bool value) { return put(Json(value)); }
  bool number_integer(number_integer_t value) { return put(Json(value)); }
  bool number_unsigned(number_unsigned_t value) { return put(Json(value)); }
  // The text as a string, not in place: the parser inlined around a view measured slower.
  bool number_float(number_float_t value, const string_t&) { return put(Json(value)); }
  bool string(string_t& value) { return put(Json(std::move(value))); }
  bool binary(binary_t& value) { return put(Json(std::move(value))); }
  bool start_object(std::size_t) {
    if (!deeper()) return false;
    open_.push_back(place(Json(nlohmann::detail::value_t::object)));
    return true;
  }
  bool key(string_t& value) {
    auto& members = *open_.back()->template get_ptr<typename Json::object_t*>();
    if constexpr (requires { members.emplace_hint(members.end(), std::move(value), Json()); })
      member_ = &members.emplace_hint(members.end(), std::move(value), Json())->second;
    else
      member_ = &members[std::move(value)];
    return true;
  }
  bool end_object() {
    open_.pop_back();
    return true;
  }
  bool start_array(std::size_t) {
    if (!deeper()) return false;
    open_.push_back(place(Json(nlohmann::detail::value_t::array)));
    return true;
  }
  bool end_array() {
    open_.pop_back();
    return true;
  }
  bool parse_error(std::size_t at, const std::string&, const nlohmann::detail::exception&) {
    position = at;
    return false;
  }

  bool tooDeep = false;
  std::size_t position = 0;  // bytes read when the text went wrong, the failing one included

 private:
  bool deeper() {
    if (open_.size() < kMaxJsonDepth) return true;
    tooDeep = true;
    return false;
  }

  // Where the value goes: the root, the end of the open array, or the open object's last key.
  Json* place(Json&& value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    if (auto* items = open_.back()->template get_ptr<typename Json::array_t*>()) {
      items->push_back(std::move(value));
      return &items->back();
    }
    *member_ = std::move(value);
    return member_;
  }
  bool put(Json&& value) {
    place(std::move(value));
    return true;
  }

  Json& root_;
  std::vector<Json*> open_;  // the open objects and arrays, innermost last
  Json* member_ = nullptr;   // the slot of the open object's last key
};

// The library's parser under the bound, with the failure texts every answer has always had.
template <typename Json>
inline Result<Json> parseWithLibrary(std::string_view text) {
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

template <typename Json>
inline Result<Json> parseBounded(std::string_view text) {
  {
    Json value;
    BoundedDomBuilder<Json> builder(value);
    if (readJsonEventsWith(text, builder)) return value;
  }
  return parseWithLibrary<Json>(text);
}

}  // namespace platform::detail
