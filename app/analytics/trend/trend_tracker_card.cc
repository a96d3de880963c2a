/*
 * Runs the card's state: preferences choose the request, the load cycle fetches and decodes it,
 * and apply() swaps in the new answer. Listeners are told through changed(), which falls silent
 * once the card is being destroyed. Visible loads and silent refreshes share one path and differ
 * only in the Quiet options. The answer is shared by pointer, so code that alters it or gives it
 * up first looks at the use count. Setters that only affect the view notify and save but send no
 * request.
 */
#include "analytics/trend/trend_tracker_card.h"

#include <utility>

#include "analytics/trend/trend_tracker_answer.h"
#include "common/json_fields.h"
#include "core/session/session_state.h"
#include "platform/json_worker.h"

namespace trend {

core::ApiRequest trendTrackerRequest(int windowHours, const std::string& sortKey,
                                     const std::string& timeZone) {
  core::ApiRequest request;
  request.path = std::string(kTrendTrackerPath);
  request.repeatedQuery.emplace_back("window_hours", std::to_string(windowHours));
  request.repeatedQuery.emplace_back("sort", sortKey);
  if (!timeZone.empty()) request.repeatedQuery.emplace_back("timezone", timeZone);
  request.statusRule = core::StatusRule::Only200;
  request.shape = core::BodyShape::Object;
  // Every coin with its score line: megabytes, parsed off the main loop.
  request.decodeOffMainThread = true;
  return request;
}

TrendTrackerCard::TrendTrackerCard(Services services, Host host)
    : services_(std::move(services)),
      cycle_(services_.api, status_, "trend tracker",
             {.loadingChanged = std::move(host.onLoadingChanged), .changed = [this] { changed(); }},
             host.refreshGeneration) {}

TrendTrackerCard::~TrendTrackerCard() {
  // Set before the cycle stops, so a change reported while stopping no longer reaches listeners.
  disposed_ = true;
  cycle_.stop();  // every answer still on its way is dropped; the host's busy state ends
  timer_.reset();
  resume_.cancel();
  foregroundWatch_.reset();
  // Freeing a large JSON tree takes time, so the sole owner hands the contents to a worker; with
  // other owners, the last of them frees it.
  if (answer_ && answer_.use_count() == 1) platform::releaseOffMainThread(std::move(*answer_));
}

void TrendTrackerCard::changed() {
  if (!disposed_) changed_.notify();
}

std::chrono::milliseconds TrendTrackerCard::timerPeriod() const {
  return timer_ ? timer_->period() : std::chrono::milliseconds(0);
}

bool TrendTrackerCard::lifecycleAlertsEnabled() const {
  if (!answer_) return false;
  const auto& settings = common::memberOrNull(*answer_, "alert_settings");
  const auto& enabled = common::memberOrNull(settings, "enabled");
  // Anything but a real boolean reads as off, for example the number 1 or the text "true".
  return enabled.is_boolean() && enabled.get<bool>();
}

void TrendTrackerCard::replaceAlertSettings(nlohmann::json settings) {
  if (disposed_) return;
  // Copied when a worker may still read the answer; else changed where it stands.
  if (!answer_ || answer_.use_count() > 1)
    answer_ = std::make_shared<nlohmann::json>(
        answer_ && answer_->is_object() ? *answer_ : nlohmann::json::object());
  (*answer_)["alert_settings"] = std::move(settings);
  changed();
}

void TrendTrackerCard::start() {
  if (started_) return;
  started_ = true;
  // Must come before the load, which takes its window and sort from these preferences.
  preferences_ = readTrendTrackerPreferences(services_.preferences, services_.scope);
  changed();
  loadTrendTracker();
  foregroundWatch_ = services_.foreground.observe([this] { onForegroundChange(); });
  refreshEveryMinute();
}

void TrendTrackerCard::setRefreshGeneration(std::int64_t generation) {
  cycle_.setRefreshGeneration(generation, [this] { loadTrendTracker(); });
}

void TrendTrackerCard::loadTrendTracker(bool silent) {
  if (disposed_) return;
  if (silent && status_.loading) return;  // a refresh never overlaps a visible load
  const auto& p = preferences_;
  const std::string timeZone =
      services_.api.signedIn() ? services_.api.session().fields().timeZone : std::string();
  // Left empty for a visible load; only a silent one gets the quiet rules.
  std::optional<cards::LoadCycle::Quiet> quiet;
  // A failed refresh keeps the answer that shows to itself.
  if (silent) quiet = cards::LoadCycle::Quiet{.showFailure = [this] { return !answer_; }};
  // The decoding step captures nothing of the card, so it can run on a worker. The applying step
  // uses the card, which is why the destructor stops the cycle.
  cycle_.fetch<std::shared_ptr<nlohmann::json>>(
      trendTrackerRequest(p.windowHours, p.sortKey, timeZone),
      [](nlohmann::json&& answer) {
        boundTrendTrackerAnswer(answer);
        return std::make_shared<nlohmann::json>(std::move(answer));
      },
      [this](std::shared_ptr<nlohmann::json> answer) { apply(std::move(answer)); },
      std::move(quiet));
}

void TrendTrackerCard::apply(std::shared_ptr<nlohmann::json> answer) {
  auto old = std::exchange(answer_, std::move(answer));
  if (old && old.use_count() == 1) platform::releaseOffMainThread(std::move(*old));
}

void TrendTrackerCard::refreshEveryMinute() {
  timer_.reset();
  // While away no timer is made; onForegroundChange() starts one again on return.
  if (services_.foreground.away()) return;
  timer_.emplace(
      services_.clock, services_.foreground, kTrendTrackerRefreshPeriod,
      [this] { loadTrendTracker(true); }, services_.random);
}

void TrendTrackerCard::onForegroundChange() {
  if (disposed_) return;
  if (services_.foreground.away()) {
    timer_.reset();
    resume_.cancel();
    return;
  }
  timer_.reset();
  resume_ = services_.clock.after(kTrendTrackerResumeDelay, [this] {
    // The member may leave again within the delay, so the state is checked once more. The load
    // comes before the new timer, so the next tick is counted from this refresh.
    if (disposed_ || services_.foreground.away()) return;
    loadTrendTracker(true);
    refreshEveryMinute();
  });
}

void TrendTrackerCard::save() {
  writeTrendTrackerPreferences(services_.preferences, services_.scope, preferences_);
}

void TrendTrackerCard::setSummarySide(std::string side) {
  if (side == summarySide_) return;
  summarySide_ = std::move(side);
  changed();
}

void TrendTrackerCard::setViewMode(std::string view) {
  if (view == preferences_.viewMode) return;
  preferences_.viewMode = std::move(view);
  changed();
  save();
}

void TrendTrackerCard::setShowLegend(bool shown) {
  preferences_.showLegend = shown;
  changed();
  save();
}

void TrendTrackerCard::openRankedCoin(const std::string& symbol) {
  if (symbol.empty()) return;
  // Any other filter left in force could hide the tapped coin, so all are cleared. The fields are
  // set directly, not through the setters, so that listeners are told once and never see a
  // half-changed set. Window and sort stay as they are, so the present answer still fits.
  auto& p = preferences_;
  p.viewMode = std::string(kCoinsView);
  p.symbolFilter = symbol;
  p.statusFilter = std::string(kAll);
  p.lifecycleFilter = std::string(kAll);
  p.directionFilter = std::string(kAll);
  p.changedWithinMinutes = 0;
  changed();
  if (services_.selectLinkedCoin) services_.selectLinkedCoin(symbol);
  save();
}

}  // namespace trend
