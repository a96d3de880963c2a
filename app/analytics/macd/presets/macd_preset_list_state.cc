/*
 * Loads the preset list and saves single presets through the session's API, then tells observers
 * that the list or busy state changed. An answer to load goes through finish, which drops outdated
 * runs and replaces the list, while a saved preset is merged into the list without a reload. Both
 * report failures through showError_, except cancelled calls.
 */
#include "analytics/macd/presets/macd_preset_list_state.h"

#include <utility>

#include "analytics/macd/presets/macd_preset_editor.h"

namespace macd {

platform::Result<std::vector<MacdPresetRecord>> readMacdPresetList(const nlohmann::json& body) {
  const nlohmann::json* list = &body;
  if (body.is_object()) {
    const auto found = body.find("presets");
    // An object without "presets" becomes null here and fails below like any other wrong shape.
    list = found == body.end() ? nullptr : &*found;
  }
  if (!list || !list->is_array())
    return std::unexpected(platform::Failure::plain("not a list of presets"));
  std::vector<MacdPresetRecord> presets;
  for (const auto& entry : *list) {
    if (!entry.is_object()) continue;
    if (presets.size() == kMaxMacdPresets) break;
    presets.push_back(readMacdPresetRecord(entry));
  }
  return presets;
}

MacdPresetListState::MacdPresetListState(core::SessionApi api,
                                         std::function<void(const platform::Failure&)> showError,
                                         bool loadNow)
    : api_(std::move(api)), showError_(std::move(showError)) {
  // Without this load busy() stays true, its initial value, until load is called.
  if (loadNow) load();
}

MacdPresetListState::~MacdPresetListState() {
  // The callbacks capture this, so pending calls are dropped before the members go.
  load_.dropAll();
  saves_.dropAll();
}

void MacdPresetListState::save(const std::optional<std::string>& presetKey,
                               nlohmann::ordered_json body, std::function<void(bool)> done) {
  // Signed out, it returns without calling done.
  if (!api_.signedIn()) return;
  core::ApiRequest request;
  request.method = presetKey ? "PUT" : "POST";
  request.path = presetKey ? macdPresetUpdatePath(*presetKey) : kMacdPresetsAdminPath;
  request.body = std::move(body);
  saves_.keep(api_.call(
      std::move(request), [this, done = std::move(done)](platform::Result<nlohmann::json> answer) {
        if (answer) {
          mergeSavedMacdPreset(presets_, *answer);
          changed_.notify();
        } else if (answer.error().kind != platform::Failure::Kind::Cancelled && showError_) {
          showError_(answer.error());
        }
        // Runs last, so done already sees the merged list.
        if (done) done(answer.has_value());
      }));
}

void MacdPresetListState::load() {
  if (!api_.signedIn() || !hasAccess()) {
    // Taking a new run makes an earlier answer outdated, so finish ignores it. The presets already
    // held stay.
    load_.begin();
    busy_ = false;
    changed_.notify();
    return;
  }
  const auto run = load_.begin();
  busy_ = true;
  changed_.notify();
  core::ApiRequest request;
  request.path = kMacdPresetsAdminPath;
  request.shape = core::BodyShape::Any;
  load_.keep(api_.call(std::move(request), [this, run](platform::Result<nlohmann::json> answer) {
    finish(run, std::move(answer));
  }));
}

void MacdPresetListState::finish(cards::CardLoad::Run run,
                                 platform::Result<nlohmann::json> answer) {
  // Must come before busy_ is cleared, since a newer load may still be running.
  if (!load_.current(run)) return;
  auto read =
      answer ? readMacdPresetList(*answer)
             : platform::Result<std::vector<MacdPresetRecord>>(std::unexpected(answer.error()));
  // On failure the previous list is kept.
  if (read)
    presets_ = std::move(*read);
  else if (read.error().kind != platform::Failure::Kind::Cancelled && showError_)
    showError_(read.error());
  busy_ = false;
  changed_.notify();
}

}  // namespace macd
