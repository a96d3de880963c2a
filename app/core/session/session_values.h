#pragma once
// The session's own reading rules; the lenient field readers are common/json_fields.h.

#include <chrono>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

namespace core {

// 0..2: numbers truncated (above 1 gives 2), the truth value true gives 1, all else 0.
int parseVipLevel(const nlohmann::json& value);

// Whether a token from the server can travel in an "Authorization" header: not empty, and no
// control character (a line break would end the header and every later request would fail).
bool isUsableToken(std::string_view token);

// Whole seconds since the epoch, truncated as the expiry comparisons need.
std::int64_t wholeSecondsSinceEpoch(std::chrono::system_clock::time_point now);

}  // namespace core
