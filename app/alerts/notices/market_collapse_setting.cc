/*
 * Mirrors one stored preference as a JSON value and passes each change of it through apply(),
 * where listeners are told and a timer is armed for the end of a pause. A read applies its answer
 * when it arrives, while a write applies first and sends afterwards. Both compare the apply
 * counter noted earlier with the one at the answer, so a late answer does not overwrite a newer
 * change.
 */
#include "alerts/notices/market_collapse_setting.h"

#include <ctime>
#include <utility>

#include "common/preference_sync/ui_preference_client.h"

namespace alerts {

using nlohmann::json;

MarketCollapseAlertSetting::MarketCollapseAlertSetting(std::shared_ptr<platform::Clock> clock)
    : clock_(std::move(clock)) {}

MarketCollapseAlertSetting& MarketCollapseAlertSetting::shared() {
  static auto* setting = new MarketCollapseAlertSetting(platform::glibClock());
  return *setting;
}

void MarketCollapseAlertSetting::bind(std::optional<core::SessionApi> api) {
  api_ = std::move(api);
}

std::optional<MarketCollapseAlertSetting::Instant> MarketCollapseAlertSetting::pausedUntil() const {
  if (!value_.is_object()) return std::nullopt;
  const auto it = value_.find("paused_until");
  if (it == value_.end() || !it->is_number_integer()) return std::nullopt;
  const Instant until{std::chrono::milliseconds(it->get<std::int64_t>())};
  // The end itself no longer counts as paused, so a timer firing exactly then finds the alerts on,
  // though the old object stays in value_.
  if (until <= clock_->now()) return std::nullopt;
  return until;
}

void MarketCollapseAlertSetting::apply(json value) {
  value_ = std::move(value);
  ++applied_;
  resume_.cancel();
  if (const auto until = pausedUntil()) {
    // Rounded up so the wait is not shorter than the pause: with 1500.4 ms left it is 1501 ms.
    // Rounded down, listeners could be told while the pause still held, with no second timer to
    // follow.
    const auto delay = std::chrono::ceil<std::chrono::milliseconds>(*until - clock_->now());
    resume_ = clock_->after(delay, [this] { notifier_.notify(); });
  }
  notifier_.notify();
}

void MarketCollapseAlertSetting::clear() {
  calls_.clear();
  apply(json());
}

void MarketCollapseAlertSetting::load(Done done) {
  if (!canSend()) return;
  const auto id = ++nextCall_;
  const auto before = applied_;
  calls_[id] = common::preference_sync::getUiPreference(
      *api_, kMarketCollapsePreferenceKey,
      [this, id, before, done = std::move(done)](platform::Result<std::optional<json>> answer) {
        // Taken out of the map first, so a clear() run by a listener or by `done` does not destroy
        // the call being answered.
        auto call = std::move(calls_[id]);
        calls_.erase(id);
        if (answer && applied_ == before) apply(answer->value_or(json()));
        if (done) done(answer ? platform::Result<void>{} : std::unexpected(answer.error()));
        call.detach();
      });
}

void MarketCollapseAlertSetting::write(json value, Done done) {
  if (!canSend()) return;
  auto previous = value_;
  apply(value);
  // Read after this write's own apply: if that made it 5, a later change makes it 6 and a failure
  // then restores nothing.
  const auto mine = applied_;
  const auto id = ++nextCall_;
  calls_[id] = common::preference_sync::putUiPreference(
      *api_, kMarketCollapsePreferenceKey, std::move(value),
      [this, id, mine, previous = std::move(previous),
       done = std::move(done)](platform::Result<void> written) mutable {
        auto call = std::move(calls_[id]);
        calls_.erase(id);
        // A later change stands; only this write's own value is taken back.
        if (!written && applied_ == mine) apply(std::move(previous));
        if (done) done(std::move(written));
        call.detach();
      });
}

void MarketCollapseAlertSetting::pause(int minutes, Done done) {
  // Whole milliseconds, because pausedUntil() accepts only an integer.
  const auto until =
      std::chrono::floor<std::chrono::milliseconds>(clock_->now()) + std::chrono::minutes(minutes);
  write(json{{"paused_until", until.time_since_epoch().count()}}, std::move(done));
}

std::string formatPauseUntil(MarketCollapseAlertSetting::Instant instant) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(instant);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", local.tm_hour % 100, local.tm_min % 100);
  return text;
}

}  // namespace alerts
