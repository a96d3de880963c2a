#include "core/session/session_values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "common/text_utilities.h"

namespace core {
namespace {

// Numbers print without exponent or locale; texts stay as they are.
std::optional<std::string> asText(const nlohmann::json& value) {
  if (value.is_null()) return std::nullopt;
  if (value.is_string()) return value.get<std::string>();
  return value.dump();
}

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string trim(const std::string& text) { return std::string(common::trimAscii(text)); }

}  // namespace

std::optional<std::int64_t> jsonInt(const nlohmann::json& value) {
  // Above the signed range an unsigned number would read as a negative one: it is out of range.
  if (value.is_number_unsigned() &&
      value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
    return std::nullopt;
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (value.is_number_float()) {
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > 9.2e18) return std::nullopt;
    return static_cast<std::int64_t>(std::trunc(number));
  }
  const auto text = asText(value);
  if (!text) return std::nullopt;
  const std::string trimmed = trim(*text);
  std::int64_t parsed = 0;
  const char* first = trimmed.data();
  const char* last = first + trimmed.size();
  if (first != last && *first == '+') ++first;
  auto [end, error] = std::from_chars(first, last, parsed);
  if (error != std::errc() || end != last || first == last) return std::nullopt;
  return parsed;
}

bool isUsableToken(std::string_view token) {
  return !token.empty() && std::none_of(token.begin(), token.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
  });
}

std::optional<std::string> normalizeWhitespace(const nlohmann::json& value) {
  const auto text = asText(value);
  if (!text) return std::nullopt;
  std::string result;
  bool pendingBlank = false;
  for (char c : *text) {
    if (isSpace(c)) {
      pendingBlank = !result.empty();
      continue;
    }
    if (pendingBlank) result += ' ';
    pendingBlank = false;
    result += c;
  }
  if (result.empty()) return std::nullopt;
  return result;
}

std::optional<std::string> trimmedTextOrNone(const nlohmann::json& value) {
  const auto text = asText(value);
  if (!text) return std::nullopt;
  auto trimmed = trim(*text);
  if (trimmed.empty()) return std::nullopt;
  return trimmed;
}

int parseVipLevel(const nlohmann::json& value) {
  if (value.is_number()) {
    const double level = std::trunc(value.get<double>());
    if (level > 1) return 2;
    return level == 1 ? 1 : 0;
  }
  return value.is_boolean() && value.get<bool>() ? 1 : 0;
}

std::optional<std::string> textOrNone(const nlohmann::json& object, const char* member) {
  if (!object.is_object()) return std::nullopt;
  const auto found = object.find(member);
  if (found == object.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

bool flagOr(const nlohmann::json& object, const char* member, bool fallback) {
  if (!object.is_object()) return fallback;
  const auto found = object.find(member);
  if (found == object.end() || !found->is_boolean()) return fallback;
  return found->get<bool>();
}

std::int64_t wholeSecondsSinceEpoch(std::chrono::system_clock::time_point now) {
  const auto micros =
      std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
  // Floor to milliseconds, then truncate to seconds.
  const std::int64_t millis = micros >= 0 ? micros / 1000 : -((-micros + 999) / 1000);
  return millis / 1000;
}

}  // namespace core
