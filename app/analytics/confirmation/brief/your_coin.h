#pragma once
// What the "Your coin" panel decides, without widgets: the readings by symbol, the coin shown,
// its summary of the six source cards, the member's active price alerts on it, the other coins
// offered as chips, and the levels of each coin and timeframe, asked for once per panel.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/confirmation/brief/brief_readings.h"
#include "analytics/confirmation/brief/coin_levels.h"
#include "platform/failure.h"

namespace confirmation {

inline constexpr std::size_t kBriefOtherCoinLimit = 5;
inline constexpr std::string_view kBriefDefaultCoin = "BTC/USDT";

// One of the member's price alerts as the panel reads it (the monitor's record holds more).
struct BriefPriceAlert {
  std::string symbol;
  bool enabled = false;
};

// The readings by symbol in the order symbols first appear; a later reading of a symbol
// replaces the earlier one; empty symbols are left out.
class ReadingsBySymbol {
 public:
  explicit ReadingsBySymbol(std::span<const CoinReading> readings);
  const CoinReading* find(std::string_view symbol) const;
  // Symbols in first-appearance order.
  const std::vector<std::string>& symbols() const { return order_; }
  // Symbols by code units.
  std::vector<std::string> sortedSymbols() const;
  bool empty() const { return order_.empty(); }

 private:
  std::vector<std::string> order_;
  std::map<std::string, CoinReading, std::less<>> bySymbol_;
};

// The linked coin when linking is on, else the panel's own choice, when it has a reading; else
// BTC/USDT when it has one; else the first symbol by code units; none without readings.
std::optional<std::string> chooseBriefCoin(const ReadingsBySymbol& readings, bool linkingOn,
                                           const std::optional<std::string>& linkedCoin,
                                           const std::optional<std::string>& ownChoice);

// Trimmed, upper-cased, "/" removed, "USDT" appended unless it ends so: BTC, btc/usdt and
// BTCUSDT are all BTCUSDT.
std::string briefCoinKey(std::string_view symbol);

// The enabled alerts whose coin key is the coin's.
int activePriceAlertCount(std::span<const BriefPriceAlert> alerts, std::string_view coin);

// At most five other coins with a reading: the alerts' coins in list order (enabled or not),
// then the recent coins; never the chosen coin, never twice.
std::vector<std::string> otherBriefCoins(const ReadingsBySymbol& readings,
                                         std::span<const BriefPriceAlert> alerts,
                                         std::span<const std::string> recentCoins,
                                         std::string_view chosen);

// The six source cards of one coin: more long than short reads bullish, more short bearish.
struct YourCoinSummary {
  std::optional<BriefSide> side;  // none: "No clear side"
  int count = 0;                  // cards on that side
  bool operator==(const YourCoinSummary&) const = default;
};
YourCoinSummary yourCoinSummary(const CoinReading& reading);

// The candle answer of one coin and timeframe (300 candles); the handle silences the answer.
using BriefCandleDone = std::function<void(platform::Result<nlohmann::json>)>;
using BriefCandleSource = std::function<std::shared_ptr<void>(
    const std::string& coin, const std::string& timeframe, BriefCandleDone done)>;

// The levels of each coin and timeframe, asked for once and kept while the cache lives; a
// failed answer is kept as no levels and logged. Main-loop thread only.
class BriefLevelsCache {
 public:
  struct Entry {
    bool done = false;
    std::optional<CoinLevels> levels;
  };

  explicit BriefLevelsCache(BriefCandleSource source);
  BriefLevelsCache(const BriefLevelsCache&) = delete;
  BriefLevelsCache& operator=(const BriefLevelsCache&) = delete;

  // The entry of the coin and timeframe, asking for it the first time; `changed` runs when an
  // answer of this cache arrives (never inside this call).
  const Entry& loadCoinLevels(const std::string& coin, const std::string& timeframe);
  void onChanged(std::function<void()> changed) { changed_ = std::move(changed); }

 private:
  struct Slot;
  BriefCandleSource source_;
  std::function<void()> changed_;
  std::map<std::string, std::shared_ptr<Slot>, std::less<>> slots_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace confirmation
