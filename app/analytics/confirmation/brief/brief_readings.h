#pragma once
// The Market Brief's per-coin readings: how each of the six source cards reads a coin on the
// brief's timeframe (the server decides; the client only counts), the counts of one coin, and
// the ranking of each side for "Where to look next".

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/texts/language.h"

namespace confirmation {

// The six source cards, always in this order; every "of 6" of the brief counts these.
inline constexpr std::array<std::string_view, 6> kBriefSourceKeys = {
    "market_confirmation", "market_pulse",    "trend_tracker", "price_oi",
    "scanner_breakout",    "source_agreement"};
inline constexpr int kBriefSourceCount = static_cast<int>(kBriefSourceKeys.size());
// A coin-status answer is read to this many readings; the rest is never shown.
inline constexpr std::size_t kBriefReadingLimit = 2000;
inline constexpr int kBriefDefaultTopLimit = 10;

enum class BriefSide { Long, Short };

constexpr BriefSide oppositeSide(BriefSide side) {
  return side == BriefSide::Long ? BriefSide::Short : BriefSide::Long;
}
// "bullish" for the long side, "bearish" for the short side (element keys).
constexpr std::string_view briefSideWord(BriefSide side) {
  return side == BriefSide::Long ? "bullish" : "bearish";
}

// One coin of the coin-status answer: its symbol as sent and the side of each source card, by
// the position of its key in kBriefSourceKeys.
struct CoinReading {
  std::string symbol;
  std::array<std::optional<BriefSide>, kBriefSourceKeys.size()> sides{};
  bool operator==(const CoinReading&) const = default;
};

// The side of one source card in a raw reading: only the exact texts "LONG" and "SHORT" count.
std::optional<BriefSide> sourceSideOf(const nlohmann::json& reading, std::string_view key);
// The same on a read reading; a key that is not a source card has no side.
std::optional<BriefSide> sourceSideOf(const CoinReading& reading, std::string_view key);

CoinReading coinReadingFrom(const nlohmann::json& element);
// The answer's "data" objects in order, at most kBriefReadingLimit of them; none: empty.
std::vector<CoinReading> parseCoinReadings(const std::optional<nlohmann::json>& coinStatus);
// The answer's summary_top_limit read as a whole number when it is at least 1, else 10.
int briefSummaryTopLimit(const std::optional<nlohmann::json>& coinStatus);

struct BriefSideCounts {
  int longs = 0;
  int shorts = 0;
  bool operator==(const BriefSideCounts&) const = default;
};
BriefSideCounts countBriefSides(const CoinReading& reading);

// One ranked coin of a side.
struct SideAgreement {
  std::string symbol;
  int agree = 0;    // source cards on the ranked side
  int against = 0;  // source cards on the other side
  CoinReading reading;
};

// The coins with at least two source cards on `side` and more on it than against it: most
// agreeing first, then fewest against, then symbol by code units; cut to `topLimit`. Readings
// with the same symbol are not merged.
std::vector<SideAgreement> rankBriefSide(std::span<const CoinReading> readings, BriefSide side,
                                         int topLimit);

// The dashboard's "open a source card" action: the card's key and the coin it should show.
using BriefOpenCard = std::function<void(const std::string& cardKey, const std::string& symbol)>;

// The long and short names of a source card; any other key is shown as it is.
std::string_view briefSourceLabel(texts::Language language, std::string_view key);
std::string_view briefSourceShortLabel(texts::Language language, std::string_view key);

}  // namespace confirmation
