/*
 * Sends the settings requests and leads their answers through `finish`, which ends the request's
 * flag, drops an outdated run, applies the data, sets the poll for the new status and then
 * notifies. The poll comes back through `tick` and a load without the indicator. The callbacks
 * capture `this`, so the requests must not outlive the state.
 */
#include "analytics/macd/presets/macd_profile_settings_state.h"

#include <utility>

#include "core/rest/api_error.h"

namespace macd {

core::ApiCall fetchMacdProfiles(const core::SessionApi& api, core::ApiClient::JsonDone done) {
  core::ApiRequest request;
  request.path = kMacdProfilesPath;
  request.shape = core::BodyShape::Object;
  return api.call(std::move(request), std::move(done));
}

core::ApiCall saveMacdProfile(const core::SessionApi& api, const std::string& presetKey,
                              core::ApiClient::JsonDone done) {
  core::ApiRequest request;
  request.method = "PUT";
  request.path = kMacdProfilesPath;
  request.body = nlohmann::ordered_json{{"preset_key", presetKey}};
  request.shape = core::BodyShape::Object;
  return api.call(std::move(request), std::move(done));
}

MacdProfileSettingsState::MacdProfileSettingsState(Services services, Window window)
    : services_(std::move(services)), window_(std::move(window)) {
  // When signed out, `showError` is called from inside this constructor, so it must not rely on
  // the finished object.
  load(true);
}

MacdProfileSettingsState::~MacdProfileSettingsState() {
  poll_.reset();
  load_.begin();
}

void MacdProfileSettingsState::load(bool showLoading) {
  if (showLoading && !loading_) {
    loading_ = true;
    changed_.notify();
  }
  // No request goes out here, so `finish` will not run and the indicator has to be cleared on the
  // spot.
  if (!services_.api.signedIn()) {
    report(core::apiError(std::string(core::kInvalidToken)));
    if (showLoading) {
      loading_ = false;
      changed_.notify();
    }
    return;
  }
  const auto run = load_.begin();
  // Set before the call: if it were set after, an answer arriving during the call would leave it
  // set, and `tick` would stay silent.
  inFlight_ = run;
  const Ask ask = showLoading ? Ask::LoadWithIndicator : Ask::Load;
  load_.keep(
      fetchMacdProfiles(services_.api, [this, run, ask](platform::Result<nlohmann::json> answer) {
        finish(run, ask, std::move(answer));
      }));
}

void MacdProfileSettingsState::choose(std::string_view presetKey) {
  if (preparing()) return;
  const auto* preset = findMacdPreset(data_.presets, presetKey);
  if (!preset) return;
  // `preset` points into `data_.presets`, which this call leaves alone, so the key can still be
  // read afterwards. Nothing is sent until `save`.
  applyPresetProfiles(data_, preset->profiles ? &*preset->profiles : nullptr);
  data_.shownPresetKey = preset->presetKey;
  changed_.notify();
}

void MacdProfileSettingsState::save() {
  // Whether the shown preset differs from the current one is not tested here; `saveOffered` tells
  // that.
  if (saving_ || preparing() || !data_.shownPresetKey) return;
  saving_ = true;
  changed_.notify();
  if (!services_.api.signedIn()) {
    saving_ = false;
    report(core::apiError(std::string(core::kInvalidToken)));
    changed_.notify();
    return;
  }
  const auto run = load_.begin();
  inFlight_ = run;
  load_.keep(saveMacdProfile(services_.api, *data_.shownPresetKey,
                             [this, run](platform::Result<nlohmann::json> answer) {
                               finish(run, Ask::Save, std::move(answer));
                             }));
}

void MacdProfileSettingsState::finish(cards::CardLoad::Run run, Ask ask,
                                      platform::Result<nlohmann::json> answer) {
  // The save's and the indicator's flags end with their own request, current or not.
  if (ask == Ask::Save) saving_ = false;
  if (ask == Ask::LoadWithIndicator) loading_ = false;
  // If a save overtakes a load, the load's answer ends only its own indicator. `inFlight_` stays,
  // as it belongs to the save.
  if (!load_.current(run)) {
    changed_.notify();
    return;  // a newer request is out; its answer decides
  }
  inFlight_.reset();
  auto read = answer ? readMacdProfilesAnswer(*answer)
                     : platform::Result<MacdProfilesAnswer>(std::unexpected(answer.error()));
  if (!read) {
    // The poll is left as it was, so a running one asks again at a later tick.
    report(read.error());
    changed_.notify();
    return;
  }
  applyMacdProfiles(data_, *read);
  // The poll is set before the notice, so listeners asking `pollRunning` see the new state.
  updatePoll();
  changed_.notify();
  if (ask == Ask::Save && window_.showSaved) window_.showSaved();
}

void MacdProfileSettingsState::updatePoll() {
  if (!preparing()) {
    poll_.reset();
    return;
  }
  // A running timer is kept; replacing it at every answer would start its period anew.
  if (poll_) return;
  // The period exactly: the preparation's poll is not spread like the cards' refreshes.
  poll_.emplace(
      services_.clock, services_.foreground, kMacdPreparationPoll, [this] { tick(); },
      [] { return 0.5; });
}

void MacdProfileSettingsState::tick() {
  // One request at a time; and a member signed out meanwhile is not told every 3 s.
  if (inFlight_ || !services_.api.signedIn()) return;
  load(false);
}

void MacdProfileSettingsState::report(const platform::Failure& failure) {
  // An answer for an earlier session is no failure of this screen's.
  if (failure.kind == platform::Failure::Kind::Cancelled) return;
  if (window_.showError) window_.showError(failure);
}

}  // namespace macd
