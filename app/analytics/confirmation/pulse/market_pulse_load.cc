#include "analytics/confirmation/pulse/market_pulse_load.h"

#include <utility>

#include "analytics/confirmation/pulse/pulse_heatmap_model.h"
#include "analytics/confirmation/pulse/pulse_readings.h"
#include "cards/linked_coin_service.h"
#include "cards/shared_symbol_selection.h"
#include "cards/stored_settings.h"
#include "common/debug_log.h"
#include "common/text_utilities.h"
#include "core/session/session_state.h"
#include "platform/json_worker.h"

namespace confirmation {
namespace {

using nlohmann::json;

// A stored coin is only ever compared and offered to the shared selection, which checks it
// again; a text no coin could be is no coin.
bool storableCoin(const std::string& text) {
  const std::string coin = common::trimText(text);
  return !coin.empty() && coin.size() <= cards::kMaxSymbolLength;
}

// The four keys in the order they are written; another type leaves the default.
cards::StoredSettings settingsTable(platform::PreferenceStore* store,
                                    const std::optional<std::string>& scope,
                                    MarketPulseSettings& settings) {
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
  if (*shared == kPulseAllCoins) return std::string(kPulseAllCoins);
  return coinOfSymbol(std::string_view(*shared));
}

MarketPulseSettings readMarketPulseSettings(platform::PreferenceStore* store,
                                            const std::optional<std::string>& scope,
                                            const std::optional<std::string>& sharedSymbol) {
  MarketPulseSettings settings;
  settingsTable(store, scope, settings).read();
  settings.coin = common::trimText(settings.coin);
  if (auto coin = sharedPulseCoin(sharedSymbol)) settings.coin = std::move(*coin);
  return settings;
}

void writeMarketPulseSettings(platform::PreferenceStore* store,
                              const std::optional<std::string>& scope,
                              const MarketPulseSettings& settings) {
  auto written = settings;
  settingsTable(store, scope, written).write();
}

MarketPulseCardState::MarketPulseCardState(Services services, int refreshGeneration,
                                           std::function<void(bool)> onLoadingChanged)
    : services_(std::move(services)),
      requests_(services_.api),
      refreshGeneration_(refreshGeneration),
      onLoadingChanged_(std::move(onLoadingChanged)) {
  auto* shared = services_.sharedSymbol;
  if (shared) sharedWatch_ = shared->observe([this] { followSharedPulseSymbol(); });
  // The dashboard restored the shared selection before any card was made.
  settings_ = readMarketPulseSettings(services_.preferences, services_.scope,
                                      shared ? shared->symbol() : std::nullopt);
  if (shared) {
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
  if (generation == refreshGeneration_) return;
  refreshGeneration_ = generation;
  loadMarketPulse();
}

void MarketPulseCardState::setMarketPulseLoading(bool value) {
  if (loading_ == value) return;
  loading_ = value;
  changed_.notify();
  if (onLoadingChanged_) onLoadingChanged_(value);
}

void MarketPulseCardState::loadMarketPulse() {
  ++running_;
  setMarketPulseLoading(true);
  if (!services_.api.signedIn()) {
    finish(std::nullopt);
    return;
  }
  const std::string zone = services_.api.session().fields().timeZone;
  // The call is owned by load_: when the card goes, no answer reaches it.
  load_.keep(requests_.fetchMarketPulse(
      zone, [this](platform::Result<json> answer) { finish(std::move(answer)); }));
}

void MarketPulseCardState::finish(std::optional<platform::Result<json>> answer) {
  if (!answer || !*answer) {
    if (answer) common::logDebug("Error fetching market pulse: " + answer->error().message);
    endLoad(false);
    return;
  }
  auto tree = std::make_shared<const json>(std::move(**answer));
  auto facts = std::make_shared<PulseAnswerFacts>();
  platform::detail::runOnWorker(
      [tree, facts] {
        // Worker thread. Without facts the card reads them itself.
        try {
          *facts = pulseAnswerFacts(tree.get());
        } catch (...) {
          facts->reset();
        }
      },
      [this, alive = std::weak_ptr<int>(alive_), arrival = ++arrived_, tree, facts] {
        if (!alive.expired()) apply(arrival, tree, std::move(*facts));
      });
}

void MarketPulseCardState::apply(std::uint64_t arrival, std::shared_ptr<const json> answer,
                                 PulseAnswerFacts facts) {
  const bool newest = arrival > applied_;
  if (newest) {
    applied_ = arrival;
    answer_ = std::move(answer);
    facts_ = std::move(facts);
  }
  endLoad(newest);
}

void MarketPulseCardState::endLoad(bool changed) {
  // Another load still running keeps the flag on.
  if (--running_ == 0) setMarketPulseLoading(false);
  if (changed) changed_.notify();
}

void MarketPulseCardState::followSharedPulseSymbol() {
  if (writingShared_ || !services_.sharedSymbol) return;
  auto coin = sharedPulseCoin(services_.sharedSymbol->symbol());
  if (!coin || *coin == settings_.coin) return;
  settings_.coin = std::move(*coin);
  changed_.notify();
  saveMarketPulsePreferences();
}

void MarketPulseCardState::selectPulseCoin(const std::string& coin) {
  if (coin == settings_.coin) return;
  settings_.coin = coin;
  changed_.notify();
  const bool all = coin == kPulseAllCoins;
  const std::string symbol = all ? coin : pulseSymbolForCoin(answerOrNull(), coin);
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
  settings_.view = std::string(kPulseHeatmapView);
  settings_.alignment = std::string(kPulseAllCoins);
  changed_.notify();
  selectPulseCoin(coinOfSymbol(std::string_view(symbol)));
  saveMarketPulsePreferences();
}

void MarketPulseCardState::saveMarketPulsePreferences() const {
  writeMarketPulseSettings(services_.preferences, services_.scope, settings_);
}

}  // namespace confirmation
