#include "analytics/macd/presets/macd_preset_list_state.h"

#include <utility>

namespace macd {

platform::Result<std::vector<MacdPresetRecord>> readMacdPresetList(const nlohmann::json& body) {
  const nlohmann::json* list = &body;
  if (body.is_object()) {
    const auto found = body.find("presets");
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
                                         std::function<void(const platform::Failure&)> showError)
    : api_(std::move(api)), showError_(std::move(showError)) {
  load();
}

MacdPresetListState::~MacdPresetListState() { load_.begin(); }

void MacdPresetListState::load() {
  if (!api_.signedIn() || !hasAccess()) {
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
  if (!load_.current(run)) return;
  auto read =
      answer ? readMacdPresetList(*answer)
             : platform::Result<std::vector<MacdPresetRecord>>(std::unexpected(answer.error()));
  if (read)
    presets_ = std::move(*read);
  else if (read.error().kind != platform::Failure::Kind::Cancelled && showError_)
    showError_(read.error());
  busy_ = false;
  changed_.notify();
}

}  // namespace macd
