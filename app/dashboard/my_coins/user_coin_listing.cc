/*
 * Turns the service's coin list answer into typed rows, removal notices, counts and flags, and
 * words some of them for display. UserCoinListing::fromJson is the way in and hands each list
 * entry to the row or notice parser. It fails only when the answer is not an object or one of its
 * two lists has another type; a bad single field falls back to a default, so one odd coin does not
 * cost the member the page. The functions keep no state between calls.
 */
#include "dashboard/my_coins/user_coin_listing.h"

#include <cmath>

#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/texts/placeholder_format.h"
#include "dashboard/my_coins/my_coins_texts.h"

namespace dashboard::my_coins {
namespace {

namespace tx = texts_of;

// Ids are the service's database keys: whole numbers a double still holds exactly.
constexpr std::int64_t kMaxId = (std::int64_t{1} << 53);
// Fits a 32-bit int, so the casts of total and coin limit below lose nothing.
constexpr std::int64_t kMaxCount = 1'000'000'000;

// Trims before cutting, so blanks around the text do not use up the limit. Missing text comes back
// as an empty string.
std::string boundedText(const nlohmann::json& object, std::string_view member, std::size_t limit) {
  const auto text = common::textOrNone(object, member);
  return text ? common::cutToCodePoints(common::trimText(*text), limit) : std::string();
}

// Has three outcomes: a null pointer for a missing or null member, a failure for another type,
// else a pointer into `j`, good only while `j` lives.
platform::Result<const nlohmann::json*> listOrNone(const nlohmann::json& j, std::string_view key) {
  const auto& value = common::memberOrNull(j, key);
  if (value.is_null()) return nullptr;
  if (!value.is_array())
    return std::unexpected(
        platform::Failure::plain("The coin list's " + std::string(key) + " is not a list"));
  return &value;
}

}  // namespace

// Fractions are cut towards zero before the range check: 12.9 gives 12, and -0.5 passes a low of 0
// as 0. Text and booleans give nothing. `low` must not be above zero, because unsigned numbers are
// compared with `high` only.
std::optional<std::int64_t> wholeNumberIn(const nlohmann::json& value, std::int64_t low,
                                          std::int64_t high) {
  if (value.is_number_integer()) {
    if (value.is_number_unsigned()) {
      const auto n = value.get<std::uint64_t>();
      // Compared as unsigned, since a value above the signed range would turn negative if cast
      // first.
      if (n > static_cast<std::uint64_t>(high)) return std::nullopt;
      return static_cast<std::int64_t>(n);
    }
    const auto n = value.get<std::int64_t>();
    if (n < low || n > high) return std::nullopt;
    return n;
  }
  if (!value.is_number_float()) return std::nullopt;
  const double d = std::trunc(value.get<double>());
  // Has to come before the cast: converting NaN or an out-of-range double to an integer is
  // undefined.
  if (!std::isfinite(d) || d < static_cast<double>(low) || d > static_cast<double>(high))
    return std::nullopt;
  return static_cast<std::int64_t>(d);
}

UserCoinRow UserCoinRow::fromJson(const nlohmann::json& j) {
  UserCoinRow row;
  row.raw = j;
  // A missing or unusable id leaves this empty, and the row is still kept.
  row.id = wholeNumberIn(common::memberOrNull(j, "id"), -kMaxId, kMaxId);
  row.symbol = boundedText(j, "symbol", kMaxSymbolLength);
  row.assetClass = common::asciiUpper(boundedText(j, "asset_class", kMaxSymbolLength));
  // Only a JSON true counts; 1 or "true" does not.
  row.historyFilling = common::memberOrNull(j, "history_filling") == nlohmann::json(true);
  return row;
}

RemovedCoinNotice RemovedCoinNotice::fromJson(const nlohmann::json& j) {
  return {boundedText(j, "symbol", kMaxSymbolLength), boundedText(j, "reason", kMaxReasonLength),
          boundedText(j, "source", kMaxSymbolLength)};
}

platform::Result<UserCoinListing> UserCoinListing::fromJson(const nlohmann::json& j) {
  if (!j.is_object())
    return std::unexpected(platform::Failure::plain("The coin list is not a JSON object"));
  auto data = listOrNone(j, "data");
  if (!data) return std::unexpected(std::move(data.error()));
  auto removed = listOrNone(j, "removed_coins");
  if (!removed) return std::unexpected(std::move(removed.error()));
  UserCoinListing listing;
  // `!data` above asked about failure; `*data` asks whether there was a list at all.
  if (*data) {
    for (const auto& entry : **data) {
      // Counts rows kept, so skipped entries that are not objects take no place.
      if (listing.coins.size() == kMaxRows) break;
      if (entry.is_object()) listing.coins.push_back(UserCoinRow::fromJson(entry));
    }
  }
  if (*removed) {
    for (const auto& entry : **removed) {
      if (listing.removedCoins.size() == kMaxRemovedNotices) break;
      if (entry.is_object()) listing.removedCoins.push_back(RemovedCoinNotice::fromJson(entry));
    }
  }
  listing.total =
      static_cast<int>(wholeNumberIn(common::memberOrNull(j, "total"), 0, kMaxCount).value_or(0));
  // A limit of 0 is valid and stays 0; only a missing or out-of-range one becomes the default.
  listing.coinLimit =
      static_cast<int>(wholeNumberIn(common::memberOrNull(j, "coin_limit"), 0, kMaxCount)
                           .value_or(kDefaultCoinLimit));
  // A missing flag reads as false, even allow_custom_coin, which the screen's View starts as true.
  const auto isTrue = [&](std::string_view key) {
    return common::memberOrNull(j, key) == nlohmann::json(true);
  };
  listing.allowCustomCoin = isTrue("allow_custom_coin");
  listing.privateWatchlist = isTrue("private_watchlist");
  listing.manageCompanyCoins = isTrue("manage_company_coins");
  return listing;
}

std::string_view assetClassLabel(const texts::AppLocalizations& texts, std::string_view value) {
  const std::string upper = common::asciiUpper(value);
  const std::pair<std::string_view, const texts::TextRow*> labels[] = {
      {"CRYPTO", &tx::kAssetCrypto},       {"STOCK", &tx::kAssetStock},
      {"COMMODITY", &tx::kAssetCommodity}, {"INDEX", &tx::kAssetIndex},
      {"PRE_IPO", &tx::kAssetPreIpo},      {"FX", &tx::kAssetFx},
      {"OTHER", &tx::kAssetOther}};
  for (const auto& [code, row] : labels)
    if (upper == code) return texts.text(*row);
  return texts.text(tx::kAssetNone);
}

// The source wins over the reason and is matched exactly: "binance" in small letters falls through
// to the reason or plain line.
std::string removedCoinLine(const texts::AppLocalizations& texts, const RemovedCoinNotice& notice) {
  const texts::TextRow* row = &tx::kRemovedPlain;
  if (notice.source == "BINANCE")
    row = &tx::kRemovedBinance;
  else if (notice.source == "COMPANY")
    row = &tx::kRemovedCompany;
  else if (!notice.reason.empty())
    row = &tx::kRemovedReason;
  const auto symbol = common::displayText(notice.symbol);
  const auto reason = common::displayText(notice.reason);
  const texts::TextParam params[] = {{"symbol", symbol}, {"reason", reason}};
  return texts::fillPlaceholders(texts.text(*row), params);
}

std::string pairOf(std::string_view symbol) { return common::displayText(symbol) + "/USDT"; }

}  // namespace dashboard::my_coins
