#pragma once
// The member's coins the in-app search offers, as the server lists them (/user-coins).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/rest/api_client.h"
#include "platform/failure.h"

namespace common::search {

// GET /user-coins (only 200 succeeds) and the symbols of the answer; without a token an empty
// list, at once.
[[nodiscard]] core::ApiCall loadSearchCoins(
    const core::ApiClient& api, const std::optional<std::string>& token,
    std::function<void(platform::Result<std::vector<std::string>>)> done);

}  // namespace common::search
