#pragma once
// The session's own reading rules; the lenient field readers are common/json_fields.h.

#include <chrono>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace core {

// 0..2: numbers truncated (above 1 gives 2), the truth value true gives 1, all else 0.
int parseVipLevel(const nlohmann::json& value);

// Whole seconds since the epoch, truncated as the expiry comparisons need.
std::int64_t wholeSecondsSinceEpoch(std::chrono::system_clock::time_point now);

}  // namespace core
