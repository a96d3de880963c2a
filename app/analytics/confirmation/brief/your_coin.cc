/*
 * Picks the coin to show, the other coins to offer and the figures beside them, and fetches each
 * coin's levels once per timeframe. Readings are looked up by their exact symbol, while alerts and
 * recent coins are matched through a normalized key, so different spellings of one coin meet. The
 * cache hands out an entry at once and fills it when the answer arrives, so callers check `done`
 * and read again after the change callback.
 */
#include "analytics/confirmation/brief/your_coin.h"

#include <algorithm>

#include "alerts/price/price_alert_monitor.h"
#include "common/debug_log.h"
#include "common/text_utilities.h"

namespace confirmation {

ReadingsBySymbol::ReadingsBySymbol(std::span<const CoinReading> readings) {
  for (const auto& reading : readings) {
    if (reading.symbol.empty()) continue;
    // A repeated symbol replaces the reading but keeps its first place in `order_`: A, B, A leaves
    // the order A, B with the second A's data.
    auto [it, added] = bySymbol_.insert_or_assign(reading.symbol, reading);
    if (added) order_.push_back(reading.symbol);
  }
}

const CoinReading* ReadingsBySymbol::find(std::string_view symbol) const {
  const auto it = bySymbol_.find(symbol);
  // Points into the map, so it must not outlive this object.
  return it == bySymbol_.end() ? nullptr : &it->second;
}

std::vector<std::string> ReadingsBySymbol::sortedSymbols() const {
  std::vector<std::string> sorted;
  sorted.reserve(bySymbol_.size());
  for (const auto& [symbol, reading] : bySymbol_) sorted.push_back(symbol);
  return sorted;  // the map keeps them by code units
}

std::optional<std::string> chooseBriefCoin(const ReadingsBySymbol& readings, bool linkingOn,
                                           const std::optional<std::string>& linkedCoin,
                                           const std::optional<std::string>& ownChoice) {
  // With linking on, a linked coin that is unset or has no reading leads to the default coin, not
  // to the member's own choice.
  const auto& candidate = linkingOn ? linkedCoin : ownChoice;
  if (candidate && readings.find(*candidate)) return *candidate;
  if (readings.find(kBriefDefaultCoin)) return std::string(kBriefDefaultCoin);
  if (readings.empty()) return std::nullopt;
  return readings.sortedSymbols().front();
}

std::string briefCoinKey(std::string_view symbol) {
  // The price alerts' own form, so the panel counts the alerts the monitor holds for the coin.
  return alerts::normalizeAlertSymbol(symbol);
}

int activePriceAlertCount(std::span<const BriefPriceAlert> alerts, std::string_view coin) {
  const auto key = briefCoinKey(coin);
  return static_cast<int>(std::ranges::count_if(alerts, [&](const BriefPriceAlert& a) {
    return a.enabled && briefCoinKey(a.symbol) == key;
  }));
}

std::vector<std::string> otherBriefCoins(const ReadingsBySymbol& readings,
                                         std::span<const BriefPriceAlert> alerts,
                                         std::span<const std::string> recentCoins,
                                         std::string_view chosen) {
  std::vector<std::string> candidates;
  candidates.reserve(alerts.size() + recentCoins.size());
  for (const auto& alert : alerts) candidates.push_back(alert.symbol);
  // The five are taken before filtering, so a recent coin without a reading still uses up one of
  // them.
  for (std::size_t i = 0; i < std::min<std::size_t>(recentCoins.size(), 5); ++i)
    candidates.push_back(recentCoins[i]);

  // Each reading's key once, in map order, so the first symbol of a key wins.
  std::vector<std::pair<std::string, const std::string*>> keys;
  keys.reserve(readings.symbols().size());
  // The pointers refer to strings owned by `readings`, which stays put for the whole call.
  for (const auto& symbol : readings.symbols()) keys.emplace_back(briefCoinKey(symbol), &symbol);

  std::vector<std::string> others;
  for (const auto& candidate : candidates) {
    const auto key = briefCoinKey(candidate);
    const auto it =
        std::ranges::find(keys, key, &std::pair<std::string, const std::string*>::first);
    if (it == keys.end()) continue;
    // The reading's own spelling is returned, not the candidate's: an alert on "btcusdt" yields
    // "BTC/USDT" if that is the reading's symbol.
    const auto& symbol = *it->second;
    if (symbol == chosen || std::ranges::find(others, symbol) != others.end()) continue;
    others.push_back(symbol);
    if (others.size() == kBriefOtherCoinLimit) break;
  }
  return others;
}

YourCoinSummary yourCoinSummary(const CoinReading& reading) {
  const auto counts = countBriefSides(reading);
  if (counts.longs > counts.shorts) return {BriefSide::Long, counts.longs};
  if (counts.shorts > counts.longs) return {BriefSide::Short, counts.shorts};
  // A tie, including no cards on either side, gives no side and a count of 0.
  return {};
}

struct BriefLevelsCache::Slot {
  Entry entry;
  std::shared_ptr<void> call;  // the candle request while it runs
};

BriefLevelsCache::BriefLevelsCache(BriefCandleSource source) : source_(std::move(source)) {}

// The returned reference stays valid while the cache lives, because slots sit on the heap and are
// never erased. An entry that is done but has no levels covers a failed answer, an unusable one
// and a missing source.
const BriefLevelsCache::Entry& BriefLevelsCache::loadCoinLevels(const std::string& coin,
                                                                const std::string& timeframe) {
  const auto key = coin + "|" + timeframe;
  if (const auto it = slots_.find(key); it != slots_.end()) return it->second->entry;
  auto slot = std::make_shared<Slot>();
  slots_.emplace(key, slot);
  if (!source_) {
    slot->entry.done = true;
    return slot->entry;
  }
  // Stored before the request, so a rebuild while it runs never asks again; an answer given at
  // once (signed out) is kept the same way but tells no one, since the caller reads it now.
  auto inside = std::make_shared<bool>(true);
  // The callback holds the slot weakly, because the slot may own the request that owns the
  // callback, and a strong pointer would close a cycle.
  std::weak_ptr<Slot> weakSlot = slot;
  // Expires with the cache, so a late answer does not reach a destroyed `this`. `alive_` is
  // declared last and thus destroyed first, before the slots and their requests go.
  std::weak_ptr<bool> alive = alive_;
  auto call =
      source_(coin, timeframe,
              [this, weakSlot, alive, inside, coin](platform::Result<nlohmann::json> answer) {
                auto target = weakSlot.lock();
                if (!target || alive.expired()) return;
                // Set before `changed_` runs, so a listener that calls back in finds the finished
                // entry.
                target->entry.done = true;
                if (!answer) {
                  common::logDebug("Unable to load " + coin +
                                   " for Market Brief: " + answer.error().message);
                } else {
                  target->entry.levels = parseCoinLevels(*answer, coin);
                }
                target->call.reset();
                if (!*inside && changed_) changed_();
              });
  *inside = false;
  // If the answer already came, its reset of `call` has run, and storing the handle now would keep
  // it for the life of the slot.
  if (!slot->entry.done) slot->call = std::move(call);
  return slot->entry;
}

}  // namespace confirmation
