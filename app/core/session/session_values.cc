#include "core/session/session_values.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace core {

bool isUsableToken(std::string_view token) {
  return !token.empty() && std::none_of(token.begin(), token.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
  });
}

int parseVipLevel(const nlohmann::json& value) {
  if (value.is_number()) {
    const double level = std::trunc(value.get<double>());
    if (level > 1) return 2;
    return level == 1 ? 1 : 0;
  }
  return value.is_boolean() && value.get<bool>() ? 1 : 0;
}

std::int64_t wholeSecondsSinceEpoch(std::chrono::system_clock::time_point now) {
  const auto micros =
      std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
  // Floor to milliseconds, then truncate to seconds.
  const std::int64_t millis = micros >= 0 ? micros / 1000 : -((-micros + 999) / 1000);
  return millis / 1000;
}

}  // namespace core
