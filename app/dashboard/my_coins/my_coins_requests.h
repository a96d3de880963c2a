#pragma once
// The requests of My Coins, on the member's session-bound client: the list's pages, deleting,
// the catalogue, adding one coin and checking a typed symbol (with the exchange's futures
// market as the fallback when the service has no check of its own). Every answer arrives on the
// main loop; a dropped handle never calls back. Main-loop thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/rest/api_client.h"
#include "core/session/session_api.h"
#include "dashboard/my_coins/user_coin_listing.h"
#include "market_data/market_data_context.h"
#include "market_data/rest/fetch_handle.h"
#include "platform/failure.h"

namespace dashboard::my_coins {

inline constexpr int kDefaultSuggestionLimit = 20;
inline constexpr int kCatalogueLimit = 1000;
// The longest exchange symbol base the client asks about.
inline constexpr std::size_t kMaxExchangeBase = 20;

// GET /user-coins/listing: `page`, `page_size` 50 and the trimmed search when not empty. Only a
// 200 with a JSON object that reads as a listing succeeds.
[[nodiscard]] core::ApiCall fetchUserCoins(
    const core::SessionApi& api, int page, std::string_view search,
    std::function<void(platform::Result<UserCoinListing>)> done);

// DELETE /user-coins with `coin_ids` once per id, in order. The answer must be a JSON object.
[[nodiscard]] core::ApiCall deleteUserCoins(const core::SessionApi& api,
                                            const std::vector<std::int64_t>& ids,
                                            std::function<void(platform::Result<void>)> done);

// GET /user-coins/catalog-search: the symbols of `data` as texts, empty ones dropped, order kept,
// at most kMaxCatalogue. An answer that is no object gives none; a `data` that is no list fails.
[[nodiscard]] core::ApiCall searchCoinCatalog(
    const core::SessionApi& api, std::string_view search, int limit,
    std::function<void(platform::Result<std::vector<std::string>>)> done);

// POST /user-coins {"symbol": symbol}: the answer object, or {"data": answer} for anything else.
[[nodiscard]] core::ApiCall addUserCoin(const core::SessionApi& api, const std::string& symbol,
                                        std::function<void(platform::Result<nlohmann::json>)> done);

// What a symbol check answered: the server's object (or the client's own check) with
// `_statusCode` added.
struct UserCoinValidation {
  nlohmann::json value = nlohmann::json::object();

  bool valid() const;
  int statusCode() const;
  std::optional<std::string> symbol() const;  // the text form of `symbol`, when present
  std::optional<std::string> detail() const;  // `detail` when it is a text
};

// The exchange's base and market of a typed symbol: trimmed, upper-cased, "/" removed and one
// trailing "USDT" cut. None when what is left is not 1 to kMaxExchangeBase capitals and digits,
// so nothing else ever reaches the exchange's address.
struct FuturesMarket {
  std::string base;
  std::string market;
};
std::optional<FuturesMarket> futuresMarketOf(std::string_view symbol);

// The client's own check against the exchange's USD-M futures last price (8 s); never fails.
[[nodiscard]] market_data::FetchHandle checkFuturesSymbol(
    const market_data::MarketDataContext& exchange, std::string_view symbol,
    std::function<void(UserCoinValidation)> done);

// GET /user-coin-validate?symbol=...: a 404 (whatever its body) hands over to checkFuturesSymbol;
// else the body must be JSON. No status ends the session here: a 401 is an answer like another.
[[nodiscard]] market_data::FetchHandle validateUserCoin(
    const core::SessionApi& api, const market_data::MarketDataContext& exchange,
    const std::string& symbol, std::function<void(platform::Result<UserCoinValidation>)> done);

// Why a check that did not pass refuses the coin, as the failure the save shows.
platform::Failure refusalOf(const UserCoinValidation& validation);

}  // namespace dashboard::my_coins
