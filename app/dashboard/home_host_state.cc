/*
 * Ties the settings sync to a readiness flag and a rebuild key that listeners watch. A completed
 * sync start and a revision change both pass through afterSync, which hands the current scope to
 * the service and then announces the key if it differs. Readiness comes from whichever is first,
 * the completed start or the timer, and never reverts.
 */
#include "dashboard/home_host_state.h"

#include <fmt/format.h>

namespace dashboard {

// Generation 2 with counter 5 gives "dashboard-2-settings-5", so a change in either number yields
// a new key.
std::string dashboardRebuildKey(std::int64_t workspaceGeneration, int changeCounter) {
  return fmt::format("dashboard-{}-settings-{}", workspaceGeneration, changeCounter);
}

bool showFirstLoginTipsOf(const nlohmann::json& answer) {
  if (!answer.is_object()) return false;
  auto it = answer.find("show_first_login_tips");
  // The type check comes first because get<bool> throws on other types; 1 or "true" therefore
  // gives false.
  return it != answer.end() && it->is_boolean() && it->get<bool>();
}

HomeHostState::HomeHostState(core::SessionState& session, core::AppForegroundState& foreground,
                             common::preference_sync::PreferenceSyncService& sync,
                             platform::Clock& clock, Services services, bool showFirstLoginTips)
    : session_(session),
      sync_(sync),
      clock_(clock),
      services_(std::move(services)),
      showFirstLoginTips_(showFirstLoginTips),
      seenGeneration_(session.fields().workspaceGeneration) {
  sessionChanges_ = session_.observe([this] {
    const auto generation = session_.fields().workspaceGeneration;
    // Without a token the generation stays unseen, so a later notification with a token still
    // starts the sync.
    if (generation == seenGeneration_ || !session_.hasToken()) return;
    seenGeneration_ = generation;
    startSync();
    announceKey();
  });
  revisionChanges_ = sync_.revision().observe([this](const int&) { afterSync(); });
  // Set before the first start, so afterSync has a key to compare with.
  shownKey_ = rebuildKey();
  startSync();
  startLimit_ = clock_.after(kSettingsStartLimit, [this] {
    // Covers a start that completed before this timer was set.
    if (ready_) return;
    ready_ = true;
    notifier_.notify();
  });
  foregroundPulls_ = sync_.pullWhenForegrounded(foreground);
}

HomeHostState::~HomeHostState() { *alive_ = false; }

void HomeHostState::startSync() {
  ++syncStarts_;
  const auto scope = services_.scope ? services_.scope() : std::nullopt;
  sync_.startPreferenceSync(scope, [this, alive = std::weak_ptr<bool>(alive_)] {
    if (alive.expired()) return;
    afterSync();
    if (!ready_) {
      ready_ = true;
      startLimit_.cancel();
    }
    notifier_.notify();
  });
}

void HomeHostState::afterSync() {
  // The scope is read afresh, not taken from the start of the sync.
  if (services_.afterSync) services_.afterSync(services_.scope ? services_.scope() : std::nullopt);
  announceKey();
}

void HomeHostState::announceKey() {
  const auto key = rebuildKey();
  if (key == shownKey_) return;
  shownKey_ = key;
  notifier_.notify();
}

std::string HomeHostState::rebuildKey() const {
  return dashboardRebuildKey(session_.fields().workspaceGeneration, sync_.revision().value());
}

bool HomeHostState::firstLoginTips() const {
  return showFirstLoginTips_ && session_.fields().workspaceGeneration == 0 &&
         sync_.revision().value() == 0;
}

}  // namespace dashboard
