#pragma once
// The administrators' MACD preset list: the list load with its busy state and the failure's
// snack, one record per preset, and the saves (POST for a new preset, PUT on its key for an
// update) whose stored preset then stands in the list, sorted. Each load takes the next run of a
// CardLoad, so only the newest answer is applied. Without a session nothing is asked and the
// busy state ends. Main-loop thread only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/macd/presets/macd_presets.h"
#include "cards/card_load.h"
#include "common/observable.h"
#include "core/session/session_api.h"
#include "core/session/session_state.h"
#include "platform/failure.h"

namespace macd {

inline constexpr char kMacdPresetsAdminPath[] = "/admin/macd-profile-presets";

// The presets of a list answer (a list, or an object holding it under "presets"); none for any
// other shape. Entries that are not objects are skipped; the list is bounded.
platform::Result<std::vector<MacdPresetRecord>> readMacdPresetList(const nlohmann::json& body);

class MacdPresetListState {
 public:
  // Loads at once unless `loadNow` is false (a screen's page cycle starts it).
  MacdPresetListState(core::SessionApi api, std::function<void(const platform::Failure&)> showError,
                      bool loadNow = true);
  ~MacdPresetListState();
  MacdPresetListState(const MacdPresetListState&) = delete;
  MacdPresetListState& operator=(const MacdPresetListState&) = delete;

  bool hasAccess() const { return api_.session().fields().isAdmin; }
  bool busy() const { return busy_; }
  const std::vector<MacdPresetRecord>& presets() const { return presets_; }
  void load();
  // `presetKey` none: a new preset. `done` tells whether it was saved (a failure already shown).
  void save(const std::optional<std::string>& presetKey, nlohmann::ordered_json body,
            std::function<void(bool saved)> done);

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  void finish(cards::CardLoad::Run run, platform::Result<nlohmann::json> answer);

  core::SessionApi api_;
  std::function<void(const platform::Failure&)> showError_;
  bool busy_ = true;
  std::vector<MacdPresetRecord> presets_;
  cards::CardLoad load_;
  cards::CardLoad saves_;
  common::ChangeNotifier changed_;
};

}  // namespace macd
