#pragma once
// A direction word from the server (LONG, SHORT, BULLISH ...) in the member's language, as the
// analytics cards and the forecast's trade rows show it.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/texts/language.h"

namespace macd {

// Other words come back trimmed with their case unchanged; an empty one gives the fallback, or
// the neutral word without one.
std::string localizeDirection(const nlohmann::json& value, ::texts::Language language,
                              std::optional<std::string_view> fallback = std::nullopt);

}  // namespace macd
