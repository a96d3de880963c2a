#pragma once
// One page of the member's coin list as the service answers /user-coins/listing, read for what
// it can mean: counts only when they are finite whole-number-sized values in range, rows and
// removal notices bounded, so a hostile or broken answer can never flood the screen.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/texts/app_localizations.h"
#include "platform/failure.h"

namespace dashboard::my_coins {

inline constexpr int kPageSize = 50;
inline constexpr int kDefaultCoinLimit = 5;
// The most rows, removal notices and catalogue entries kept from one answer.
inline constexpr std::size_t kMaxRows = 200;
inline constexpr std::size_t kMaxRemovedNotices = 50;
inline constexpr std::size_t kMaxCatalogue = 1000;
// The longest symbol and reason kept, in characters.
inline constexpr std::size_t kMaxSymbolLength = 40;
inline constexpr std::size_t kMaxReasonLength = 200;

// One coin of the member's list; the whole object stays with it.
struct UserCoinRow {
  nlohmann::json raw;
  std::optional<std::int64_t> id;  // none: the row can be neither ticked nor deleted
  std::string symbol;              // the base coin ("BTC")
  std::string assetClass;          // upper-cased as sent; empty when missing
  bool historyFilling = false;

  static UserCoinRow fromJson(const nlohmann::json& j);
  bool operator==(const UserCoinRow&) const = default;
};

// A coin the service took out of the list.
struct RemovedCoinNotice {
  std::string symbol;
  std::string reason;  // trimmed; empty when none
  std::string source;  // "BINANCE", "COMPANY" or another value

  static RemovedCoinNotice fromJson(const nlohmann::json& j);
  bool operator==(const RemovedCoinNotice&) const = default;
};

struct UserCoinListing {
  std::vector<UserCoinRow> coins;
  int total = 0;
  int coinLimit = kDefaultCoinLimit;
  bool allowCustomCoin = false;
  bool privateWatchlist = false;
  bool manageCompanyCoins = false;
  std::vector<RemovedCoinNotice> removedCoins;

  // Fails when `data` or `removed_coins` is neither a list nor missing/null, or `j` is no object.
  static platform::Result<UserCoinListing> fromJson(const nlohmann::json& j);
};

// The integer part of a JSON number inside [low, high]; none for anything else (a text, a
// boolean, NaN, infinity, a value out of range).
std::optional<std::int64_t> wholeNumberIn(const nlohmann::json& value, std::int64_t low,
                                          std::int64_t high);

// The label of an asset class ("crypto" and "CRYPTO" both give "Crypto"; anything else "—").
std::string_view assetClassLabel(const texts::AppLocalizations& texts, std::string_view value);
// The line that tells the member why a coin left the list.
std::string removedCoinLine(const texts::AppLocalizations& texts, const RemovedCoinNotice& notice);
// "BTC" as the list shows it: "BTC/USDT".
std::string pairOf(std::string_view symbol);

}  // namespace dashboard::my_coins
