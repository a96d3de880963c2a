#include "analytics/scanner/feed/breakout_feed_load.h"

#include <algorithm>

#include "cards/linked_coin_service.h"
#include "common/preference_scope.h"
#include "core/session/session_state.h"

namespace scanner {
namespace {

std::optional<std::string> scopeOf(const core::SessionApi& api) {
  const auto& fields = api.session().fields();
  return common::preferenceScopeOf(fields.email, fields.tenantType, fields.tenantId);
}

bool notEmpty(const std::string& text) { return !text.empty(); }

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
    : services_(std::move(services)),
      scope_(scopeOf(services_.api)),
      host_(std::move(host)),
      cycle_(services_.api, state_, "breakout feed",
             {.loadingChanged = services_.onLoadingChanged,
              .changed = [this] { changed_.notify(); }}) {
  state_.symbol = host_.symbol;
  if (host_.timeframe) state_.minTimeframe = *host_.timeframe;
  loadPreferences();
  load();
}

// Answers still in flight are dropped with the load cycle.
BreakoutFeedLoad::~BreakoutFeedLoad() = default;

cards::StoredSettings BreakoutFeedLoad::settingsOf(BreakoutFeedState& state, bool reading) const {
  cards::StoredSettings settings(services_.preferences, scope_, "Breakout Feed",
                                 cards::StoredSettings::OnWrongType::StopReading);
  // A window of no hours is never asked for; the stored one is not held against the choices.
  settings.integer(kBreakoutWindowKey, state.windowHours,
                   [](int hours) { return hours > 0 && hours <= 24 * 366; });
  // The coin always comes from the host, so its stored value is never read.
  if (!reading) settings.text(kBreakoutSymbolKey, state.symbol);
  settings.text(kBreakoutDirectionKey, state.direction, notEmpty);
  if (!reading || !host_.timeframe)
    settings.text(kBreakoutTimeframeKey, state.minTimeframe, notEmpty);
  settings.text(kBreakoutStatusKey, state.lifecycleStatus, notEmpty);
  settings.flag(kBreakoutLegendKey, state.legendPreference);
  return settings;
}

void BreakoutFeedLoad::loadPreferences() {
  // Read as one change: a value of another type fails the reading, and then no stored filter is
  // taken, so the feed starts on its first values with the host's coin and timeframe.
  BreakoutFeedState next = state_;
  if (settingsOf(next, true).read()) state_ = std::move(next);
}

void BreakoutFeedLoad::load() {
  const auto& zone = cycle_.api().session().fields().timeZone;
  // No token: nothing is asked; the body says there are no episodes.
  cycle_.fetch<BreakoutFeedAnswer>(
      breakoutFeedRequest(state_, zone),
      [](nlohmann::json&& body) { return readBreakoutFeedAnswer(std::move(body)); },
      [this](BreakoutFeedAnswer answer) { apply(std::move(answer)); });
}

void BreakoutFeedLoad::apply(BreakoutFeedAnswer answer) {
  const auto& symbols = answer.availableSymbols;
  const bool unavailable = state_.symbol != "ALL" && std::find(symbols.begin(), symbols.end(),
                                                               state_.symbol) == symbols.end();
  state_.answer = std::make_shared<const BreakoutFeedAnswer>(std::move(answer));
  if (!unavailable) return;
  // The coin has no episodes in these filters: all coins, once (ALL never falls back). The new
  // load is the newest, so this one's end is not told.
  state_.symbol = "ALL";
  changed_.notify();
  if (services_.onSymbolChanged) services_.onSymbolChanged("ALL");
  saveAndLoad();
}

void BreakoutFeedLoad::saveAndLoad() {
  settingsOf(state_, false).write();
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
  if (due) settingsOf(state_, false).write();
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
