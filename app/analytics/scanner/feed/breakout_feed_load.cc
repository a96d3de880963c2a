#include "analytics/scanner/feed/breakout_feed_load.h"

#include <algorithm>

#include "cards/linked_coin_service.h"
#include "common/debug_log.h"
#include "common/json_fields.h"
#include "common/preference_scope.h"
#include "common/texts/api_error_info.h"
#include "platform/storage/preference_store.h"

namespace scanner {
namespace {

using nlohmann::json;

constexpr char kPreferenceFailure[] = "Error loading Breakout Feed preferences: ";

void logTypeFailure(const char* key) {
  common::logDebug(std::string(kPreferenceFailure) + "the value under " + key +
                   " is not of its type");
}

}  // namespace

core::ApiRequest breakoutFeedRequest(const BreakoutFeedState& state, const std::string& timeZone) {
  core::ApiRequest request;
  request.path = kBreakoutFeedPath;
  request.repeatedQuery = {{"window_hours", std::to_string(state.windowHours)},
                           {"symbol", state.symbol},
                           {"direction", state.direction},
                           {"min_timeframe", state.minTimeframe},
                           {"lifecycle_status", state.lifecycleStatus}};
  if (!timeZone.empty()) request.repeatedQuery.emplace_back("timezone", timeZone);
  request.statusRule = core::StatusRule::Only200;
  request.shape = core::BodyShape::Object;
  // Up to two thousand episodes: parsed off the main loop.
  request.decodeOffMainThread = true;
  return request;
}

BreakoutFeedLoad::BreakoutFeedLoad(Services services, BreakoutFeedHost host)
    : services_(std::move(services)), host_(std::move(host)) {
  const auto& fields = services_.api.session().fields();
  scope_ = common::preferenceScopeOf(fields.email, fields.tenantType, fields.tenantId);
  state_.symbol = host_.symbol;
  if (host_.timeframe) state_.minTimeframe = *host_.timeframe;
  loadPreferences();
  load();
}

// Answers still in flight are dropped with the load's calls.
BreakoutFeedLoad::~BreakoutFeedLoad() = default;

std::string BreakoutFeedLoad::key(const char* name) const {
  return common::scopedPreferenceKey(name, scope_);
}

void BreakoutFeedLoad::loadPreferences() {
  const auto* store = services_.preferences;
  if (!store) return;
  // Read as one change: a value of another type fails the reading, and then no stored filter is
  // taken, so the feed starts on its first values with the host's coin and timeframe. The coin
  // always comes from the host, so its stored value is never read.
  BreakoutFeedState next = state_;
  const auto text = [&](const char* name, std::string& into) {
    const auto stored = store->get(key(name));
    if (!stored) return true;
    if (!stored->is_string()) {
      logTypeFailure(name);
      return false;
    }
    if (auto value = stored->get<std::string>(); !value.empty()) into = std::move(value);
    return true;
  };
  if (auto window = store->get(key(kBreakoutWindowKey))) {
    if (!window->is_number_integer()) {
      logTypeFailure(kBreakoutWindowKey);
      return;
    }
    // A window of no hours is never asked for; the stored one is not held against the choices.
    if (const auto hours = window->get<std::int64_t>(); hours > 0 && hours <= 24 * 366)
      next.windowHours = static_cast<int>(hours);
  }
  if (!text(kBreakoutDirectionKey, next.direction)) return;
  if (!host_.timeframe && !text(kBreakoutTimeframeKey, next.minTimeframe)) return;
  if (!text(kBreakoutStatusKey, next.lifecycleStatus)) return;
  if (auto legend = store->get(key(kBreakoutLegendKey))) {
    if (!legend->is_boolean()) {
      logTypeFailure(kBreakoutLegendKey);
      return;
    }
    next.legendPreference = legend->get<bool>();
  }
  state_ = std::move(next);
}

void BreakoutFeedLoad::savePreferences() {
  auto* store = services_.preferences;
  if (!store) return;
  store->set(key(kBreakoutWindowKey), state_.windowHours);
  store->set(key(kBreakoutSymbolKey), state_.symbol);
  store->set(key(kBreakoutDirectionKey), state_.direction);
  store->set(key(kBreakoutTimeframeKey), state_.minTimeframe);
  store->set(key(kBreakoutStatusKey), state_.lifecycleStatus);
  store->set(key(kBreakoutLegendKey), state_.legendPreference);
}

void BreakoutFeedLoad::setLoading(bool loading) {
  if (state_.loading == loading) return;
  state_.loading = loading;
  if (services_.onLoadingChanged) services_.onLoadingChanged(loading);
}

void BreakoutFeedLoad::load() {
  const auto run = load_.begin();
  setLoading(true);
  changed_.notify();
  if (!services_.api.signedIn()) {
    // No token: nothing is asked; the body says there are no episodes.
    setLoading(false);
    changed_.notify();
    return;
  }
  const auto& zone = services_.api.session().fields().timeZone;
  load_.keep(services_.api.call(
      breakoutFeedRequest(state_, zone),
      [this, run](platform::Result<json> body) { finish(run, std::move(body)); }));
}

void BreakoutFeedLoad::finish(cards::CardLoad::Run run, platform::Result<json> body) {
  // An older load's answer: the newest one decides what shows and when the feed is idle.
  if (!load_.current(run)) return;
  auto answer = body ? readBreakoutFeedAnswer(std::move(*body))
                     : platform::Result<BreakoutFeedAnswer>(std::unexpected(body.error()));
  if (answer) {
    const auto& symbols = answer->availableSymbols;
    const bool unavailable = state_.symbol != "ALL" && std::find(symbols.begin(), symbols.end(),
                                                                 state_.symbol) == symbols.end();
    state_.answer = std::make_shared<const BreakoutFeedAnswer>(std::move(*answer));
    state_.errorText.reset();
    if (unavailable) {
      // The coin has no episodes in these filters: all coins, once (ALL never falls back).
      state_.symbol = "ALL";
      changed_.notify();
      if (services_.onSymbolChanged) services_.onSymbolChanged("ALL");
      saveAndLoad();
      return;
    }
  } else if (answer.error().kind == platform::Failure::Kind::Cancelled) {
    // The member who asked is gone; nothing to tell the next one.
  } else {
    const auto text = texts::errorText(answer.error());
    common::logDebug("Error fetching breakout feed: " + text);
    state_.errorText = text;
  }
  setLoading(false);
  changed_.notify();
}

void BreakoutFeedLoad::saveAndLoad() {
  savePreferences();
  load();
}

void BreakoutFeedLoad::update(const BreakoutFeedHost& host) {
  const bool counted = host.refreshGeneration != host_.refreshGeneration;
  host_ = host;
  bool due = false;
  if (host.symbol != state_.symbol) {
    state_.symbol = host.symbol;
    due = true;
  }
  if (host.timeframe && *host.timeframe != state_.minTimeframe) {
    state_.minTimeframe = *host.timeframe;
    due = true;
  }
  if (due) savePreferences();
  // A new coin and a new counter at once ask once.
  if (due || counted) load();
}

void BreakoutFeedLoad::pickSymbol(const std::string& symbol) {
  if (symbol.empty() || symbol == state_.symbol) return;
  state_.symbol = symbol;
  changed_.notify();
  if (services_.onSymbolChanged) services_.onSymbolChanged(symbol);
  if (services_.linkedCoin) services_.linkedCoin->selectLinkedCoin(symbol);
  saveAndLoad();
}

void BreakoutFeedLoad::pickTimeframe(const std::string& timeframe) {
  if (timeframe.empty() || timeframe == state_.minTimeframe) return;
  state_.minTimeframe = timeframe;
  changed_.notify();
  if (services_.onTimeframeChanged) services_.onTimeframeChanged(timeframe);
  saveAndLoad();
}

void BreakoutFeedLoad::pickDirection(const std::string& direction) {
  if (direction.empty() || direction == state_.direction) return;
  state_.direction = direction;
  saveAndLoad();
}

void BreakoutFeedLoad::pickStatus(const std::string& status) {
  if (status.empty() || status == state_.lifecycleStatus) return;
  state_.lifecycleStatus = status;
  saveAndLoad();
}

void BreakoutFeedLoad::pickWindow(int hours) {
  if (hours <= 0) return;
  // The same window loads again: the member's way to ask for the newest episodes.
  state_.windowHours = hours;
  saveAndLoad();
}

}  // namespace scanner
