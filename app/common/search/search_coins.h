#pragma once
// The member's coins the in-app search offers, as the server lists them (/user-coins).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/session/session_api.h"
#include "platform/failure.h"

namespace common::search {

// GET /user-coins (only 200 succeeds) and the symbols of the answer; signed out an empty list,
// at once.
[[nodiscard]] core::ApiCall loadSearchCoins(
    const core::SessionApi& api,
    std::function<void(platform::Result<std::vector<std::string>>)> done);

}  // namespace common::search
