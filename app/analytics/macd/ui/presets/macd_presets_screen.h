#pragma once
// The administrators' MACD presets page: one card per preset (its name, key, profiles and
// description) with Edit, Refresh, and "Add preset". The dialog adds a preset (with its key) or
// edits one (the key in the path only); the stored preset then stands in the list, sorted by
// sort order. A save that fails brings the dialog back as it was typed.

#include <functional>
#include <memory>
#include <optional>

#include "admin/ui/systems/admin_page.h"
#include "analytics/macd/presets/macd_preset_editor.h"
#include "analytics/macd/presets/macd_preset_list_state.h"
#include "core/rest/api_client.h"

namespace macd::ui {

class MacdPresetsScreen : public admin::ui::AdminListPage {
 public:
  MacdPresetsScreen(common::ui::AppScope& scope, std::function<void()> onBack,
                    std::optional<core::ApiClient> client = std::nullopt);
  ~MacdPresetsScreen() override;

  MacdPresetListState& state() { return *state_; }

 private:
  void render();
  void edit(MacdPresetEditorStart form);
  void save(MacdPresetEditorStart form, nlohmann::ordered_json body);

  std::unique_ptr<MacdPresetListState> state_;
  std::vector<common::Subscription> subscriptions_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace macd::ui
