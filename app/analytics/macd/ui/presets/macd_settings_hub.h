#pragma once
// The administrators' MACD Settings page (Alert Controls, Profile Presets), the preset list as
// it stands until the full presets screen lands (the load, a row per preset, Refresh, Add) and
// the preset editor opened on one record or as new, showing the fields it starts with; it does
// not save yet.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtkmm.h>

#include "analytics/macd/presets/macd_preset_editor.h"
#include "analytics/macd/presets/macd_preset_list_state.h"
#include "common/observable.h"
#include "common/ui/shell/app_scope.h"
#include "common/ui/shell/page_header.h"
#include "common/ui/shell/screen_factory.h"
#include "core/rest/api_client.h"

namespace macd::ui {

class MacdSettingsHub : public Gtk::Box {
 public:
  // `alertControls` empty: a titled stand-in until the alerts' own page lands.
  MacdSettingsHub(common::ui::AppScope& scope, std::function<void()> onBack,
                  common::ui::ScreenFactory alertControls = {});

 private:
  void render();
  void push(std::unique_ptr<Gtk::Widget> page);

  common::ui::AppScope& scope_;
  common::ui::ScreenFactory alertControls_;
  common::ui::PageHeader header_;
  Gtk::Box holder_{Gtk::ORIENTATION_VERTICAL, 0};
  std::unique_ptr<Gtk::Widget> list_;
  std::optional<texts::Language> shownLanguage_;
  std::vector<common::Subscription> subscriptions_;
};

class MacdPresetListScreen : public Gtk::Box {
 public:
  MacdPresetListScreen(common::ui::AppScope& scope, std::function<void()> onBack,
                       std::optional<core::ApiClient> client = std::nullopt);
  ~MacdPresetListScreen() override;

  MacdPresetListState& state() { return *state_; }

 private:
  void render();
  void openEditor(const nlohmann::json* record);

  common::ui::AppScope& scope_;
  core::ApiClient client_;
  common::ui::PageHeader header_;
  Gtk::Button refresh_;
  Gtk::Button add_;
  Gtk::ScrolledWindow scroller_;
  Gtk::Box holder_{Gtk::ORIENTATION_VERTICAL, 0};
  std::unique_ptr<Gtk::Widget> body_;
  std::unique_ptr<MacdPresetListState> state_;
  std::vector<common::Subscription> subscriptions_;
};

// The editor's fields as it opens; read only until saving lands with the full presets screen.
class MacdPresetEditorPage : public Gtk::Box {
 public:
  MacdPresetEditorPage(common::ui::AppScope& scope, MacdPresetEditorStart start,
                       std::function<void()> onBack);

 private:
  common::ui::PageHeader header_;
  Gtk::ScrolledWindow scroller_;
  Gtk::Box column_{Gtk::ORIENTATION_VERTICAL, 8};
};

}  // namespace macd::ui
