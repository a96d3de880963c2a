/*
 * Turns a pulse answer into the rows the card shows, and keeps the card's settings in step with
 * the preference store and the shared selection. A load builds its request, has the answer read
 * into rows, then swaps them in and tells the listeners. A settings change runs in a fixed order:
 * the field is set, listeners are told, a picked coin is handed to the other cards, and the
 * settings are stored. Changes of the shared selection come in through one watcher, which a flag
 * mutes while the card itself writes there.
 */
#include "analytics/confirmation/pulse/market_pulse_load.h"

#include <utility>

#include "analytics/confirmation/pulse/pulse_readings.h"
#include "cards/linked_coin_service.h"
#include "cards/server_requests.h"
#include "cards/shared_symbol_selection.h"
#include "cards/stored_settings.h"
#include "common/debug_log.h"
#include "common/text_utilities.h"
#include "core/session/session_state.h"

namespace confirmation {
namespace {

using nlohmann::json;

// A stored coin is only ever compared and offered to the shared selection, which checks it
// again; a text no coin could be is no coin.
bool storableCoin(const std::string& text) {
  // Only a trimmed copy is checked, so an accepted text may still carry blanks around it;
  // readMarketPulseSettings trims the coin after the read for that reason.
  const std::string coin = common::trimText(text);
  return !coin.empty() && coin.size() <= cards::kMaxSymbolLength;
}

// The four keys in the order they are written; another type leaves the default.
cards::StoredSettings settingsTable(platform::PreferenceStore* store,
                                    const std::optional<std::string>& scope,
                                    MarketPulseSettings& settings) {
  // Reading and writing both go through this one table, so a key or a check changed here holds for
  // both directions. The table works on the caller's `settings`, which must outlive it.
  cards::StoredSettings table(store, scope, "Market Pulse");
  table.text(kPulseSymbolKey, settings.coin, storableCoin);
  table.text(kPulseAlignmentKey, settings.alignment);
  table.flag(kPulseShowLegendKey, settings.legendShown);
  // Only the exact word: a stored HEATMAP is not it.
  table.text(kPulseViewKey, settings.view,
             [](const std::string& view) { return view == kPulseHeatmapView; });
  return table;
}

}  // namespace

std::optional<std::string> sharedPulseCoin(const std::optional<std::string>& shared) {
  if (!shared) return std::nullopt;
  // "ALL" is tested first because it is no symbol and must not go through coinOfSymbol.
  if (*shared == kPulseAllCoins) return std::string(kPulseAllCoins);
  return coinOfSymbol(std::string_view(*shared));
}

MarketPulseSettings readMarketPulseSettings(platform::PreferenceStore* store,
                                            const std::optional<std::string>& scope,
                                            const std::optional<std::string>& sharedSymbol) {
  MarketPulseSettings settings;
  settingsTable(store, scope, settings).read();
  // A stored " BTC " passes the check and becomes "BTC" here, so that later comparisons with a
  // picked coin match. This comes before the shared coin is applied, which replaces the result
  // when there is one.
  settings.coin = common::trimText(settings.coin);
  if (auto coin = sharedPulseCoin(sharedSymbol)) settings.coin = std::move(*coin);
  return settings;
}

void writeMarketPulseSettings(platform::PreferenceStore* store,
                              const std::optional<std::string>& scope,
                              const MarketPulseSettings& settings) {
  // The table needs settings it may change, since the same one serves reading, so a copy is handed
  // over and the caller's stay untouched.
  auto written = settings;
  settingsTable(store, scope, written).write();
}

core::ApiRequest marketPulseRequest(std::string_view timeZone) {
  core::ApiRequest request;
  request.path = cards::marketPulsePath(timeZone);  // the query is in it, in its own order
  request.statusRule = core::StatusRule::Only200;
  request.shape = core::BodyShape::Object;
  // Every coin's readings: decoded off the main loop.
  request.decodeOffMainThread = true;
  return request;
}

std::shared_ptr<const PulseRows> readMarketPulseAnswer(json&& answer) {
  // The tree goes with the worker's turn; the main loop keeps the rows only.
  return std::make_shared<const PulseRows>(readPulseRows(&answer));
}

PulseHeatmapIndex MarketPulseCardState::heatmapIndex() const {
  // Built anew on each call and not kept, so a caller needing several lookups should hold on to
  // the result.
  return rows_ ? pulseHeatmapIndex(*rows_) : pulseHeatmapIndex(nullptr);
}

MarketPulseCardState::MarketPulseCardState(Services services, int refreshGeneration,
                                           std::function<void(bool)> onLoadingChanged)
    : services_(std::move(services)),
      onLoadingChanged_(std::move(onLoadingChanged)),
      cycle_(services_.api, status_, "market pulse",
             {.loadingChanged =
                  [this](bool on) {
                    changed_.notify();
                    if (onLoadingChanged_) onLoadingChanged_(on);
                  }},
             refreshGeneration, cards::LoadCycle::Order::Arrival) {
  auto* shared = services_.sharedSymbol;
  if (shared) sharedWatch_ = shared->observe([this] { followSharedPulseSymbol(); });
  // The dashboard restored the shared selection before any card was made.
  settings_ = readMarketPulseSettings(services_.preferences, services_.scope,
                                      shared ? shared->symbol() : std::nullopt);
  if (shared) {
    // With the flag up, a notification sent during the offer makes followSharedPulseSymbol return
    // at once, so taking over our own coin neither redraws nor stores anything. The flag covers
    // only what runs inside the call.
    writingShared_ = true;
    shared->setSharedSymbolIfUnset(settings_.coin);
    writingShared_ = false;
  }
  loadMarketPulse();
}

MarketPulseCardState::~MarketPulseCardState() = default;

void MarketPulseCardState::setOnLoadingChanged(std::function<void(bool)> onLoadingChanged) {
  onLoadingChanged_ = std::move(onLoadingChanged);
}

void MarketPulseCardState::setRefreshGeneration(int generation) {
  cycle_.setRefreshGeneration(generation, [this] { loadMarketPulse(); });
}

void MarketPulseCardState::loadMarketPulse() {
  // The time zone is read from the session at each load, so a changed zone counts from the next
  // one. The reading step captures nothing because it runs on a worker; only the last step touches
  // the card.
  cycle_.fetch<std::shared_ptr<const PulseRows>>(
      marketPulseRequest(cycle_.api().session().fields().timeZone),
      [](json&& answer) { return readMarketPulseAnswer(std::move(answer)); },
      [this](std::shared_ptr<const PulseRows> rows) {
        rows_ = std::move(rows);
        changed_.notify();
      });
}

void MarketPulseCardState::followSharedPulseSymbol() {
  if (writingShared_ || !services_.sharedSymbol) return;
  auto coin = sharedPulseCoin(services_.sharedSymbol->symbol());
  // No value in the selection leaves the card's coin as it is, and an equal coin ends here without
  // a redraw or a write.
  if (!coin || *coin == settings_.coin) return;
  settings_.coin = std::move(*coin);
  changed_.notify();
  saveMarketPulsePreferences();
}

void MarketPulseCardState::selectPulseCoin(const std::string& coin) {
  if (coin == settings_.coin) return;
  // Set before the shared write, so whoever reads the card during the notifications below already
  // sees the new coin.
  settings_.coin = coin;
  changed_.notify();
  const bool all = coin == kPulseAllCoins;
  // The other cards are given a symbol, not the bare coin, looked up in the index of the rows now
  // shown; "ALL" is passed as it stands.
  const std::string symbol = all ? coin : pulseSymbolForCoin(heatmapIndex(), coin);
  if (services_.sharedSymbol) {
    // Our own write comes back as a change: the coin is already this one.
    writingShared_ = true;
    services_.sharedSymbol->setSharedSymbol(symbol);
    writingShared_ = false;
  }
  if (!all && services_.linkedCoin) services_.linkedCoin->selectLinkedCoin(symbol);
  saveMarketPulsePreferences();
}

void MarketPulseCardState::setPulseAlignment(const std::string& value) {
  if (value == settings_.alignment) return;
  settings_.alignment = value;
  changed_.notify();
  saveMarketPulsePreferences();
}

void MarketPulseCardState::tapPulseAlignment(const std::string& value) {
  setPulseAlignment(value);
  saveMarketPulsePreferences();
}

void MarketPulseCardState::setPulseView(const std::string& view) {
  if (view != settings_.view) {
    settings_.view = view;
    changed_.notify();
  }
  // Outside the comparison, unlike in setPulseAlignment: choosing the view already shown stores
  // the settings again but causes no redraw.
  saveMarketPulsePreferences();
}

void MarketPulseCardState::setPulseLegendShown(bool shown) {
  if (shown != settings_.legendShown) {
    settings_.legendShown = shown;
    changed_.notify();
  }
  saveMarketPulsePreferences();
}

void MarketPulseCardState::setPulseSummarySide(const std::string& side) {
  if (side == summarySide_) return;
  summarySide_ = side;
  changed_.notify();
}

void MarketPulseCardState::openSummaryRow(const std::string& symbol) {
  // Both fields are set directly and not through their setters, so listeners are told once, with
  // view and alignment already matching.
  settings_.view = std::string(kPulseHeatmapView);
  settings_.alignment = std::string(kPulseAllCoins);
  changed_.notify();
  selectPulseCoin(coinOfSymbol(std::string_view(symbol)));
  // Needed even though selectPulseCoin stores too: when the row's coin is already selected, say
  // BTC on BTC, that call returns early and the new view and alignment would not be stored.
  saveMarketPulsePreferences();
}

void MarketPulseCardState::saveMarketPulsePreferences() const {
  writeMarketPulseSettings(services_.preferences, services_.scope, settings_);
}

}  // namespace confirmation
