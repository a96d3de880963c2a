#pragma once
// The lenient readers of session answers and stored session records: the server and older
// builds send numbers as texts, flags as numbers and names with stray white space.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace core {

// An integer as it stands; other numbers truncated toward zero; anything else read as decimal
// text. None for null, a missing value or text that is no integer.
std::optional<std::int64_t> jsonInt(const nlohmann::json& value);
// The value as text, trimmed, every run of white space one blank; none when null or empty.
std::optional<std::string> normalizeWhitespace(const nlohmann::json& value);
// The value as text, trimmed; none when null or empty.
std::optional<std::string> trimmedTextOrNone(const nlohmann::json& value);
// 0..2: numbers truncated (above 1 gives 2), the truth value true gives 1, all else 0.
int parseVipLevel(const nlohmann::json& value);

// The text of a JSON text member, none for any other type.
std::optional<std::string> textOrNone(const nlohmann::json& object, const char* member);
// A truth-value member, else `fallback`.
bool flagOr(const nlohmann::json& object, const char* member, bool fallback);

// Whether a token from the server can travel in an "Authorization" header: not empty, and no
// control character (a line break would end the header and every later request would fail).
bool isUsableToken(std::string_view token);

// Whole seconds since the epoch, truncated as the expiry comparisons need.
std::int64_t wholeSecondsSinceEpoch(std::chrono::system_clock::time_point now);

}  // namespace core
