/*
 * Asks the server for the member's coins and hands `done` either the request's error as it came or
 * the symbols that searchCoinsFromAnswer takes from the JSON array.
 */
#include "common/search/search_coins.h"

#include <utility>

#include "common/search/app_search.h"

namespace common::search {

core::ApiCall loadSearchCoins(
    const core::SessionApi& api,
    std::function<void(platform::Result<std::vector<std::string>>)> done) {
  if (!api.signedIn()) {
    // Here `done` runs before this function returns, so the caller must be ready for the answer
    // when it calls.
    done(std::vector<std::string>{});
    return {};
  }
  core::ApiRequest request{.method = "GET",
                           .path = "/user-coins",
                           .statusRule = core::StatusRule::Only200,
                           .shape = core::BodyShape::Array};
  return api.call(std::move(request),
                  [done = std::move(done)](platform::Result<nlohmann::json> answer) {
                    if (!answer) {
                      done(std::unexpected(std::move(answer.error())));
                      return;
                    }
                    done(common::search::searchCoinsFromAnswer(*answer));
                  });
}

}  // namespace common::search
