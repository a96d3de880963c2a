#pragma once
// The SMC settings dialog without its widgets: the working copy of the member's settings and the
// recent alerts (loaded one after the other when the dialog opens), the edits, the view shown,
// and the save. Answers that come after the state is gone are dropped with it; a failed history
// reads as empty; a failed save keeps the edits. Main-loop thread only.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/smc/settings/smc_settings_edit.h"
#include "analytics/smc/smc_requests.h"
#include "common/observable.h"
#include "common/texts/language.h"
#include "core/session/session_api.h"

namespace smc {

enum class SmcDialogView { Settings, AllCoins };

class SmcSettingsDialogState {
 public:
  // `closeSaved` closes the dialog with a true answer; it runs at most once.
  SmcSettingsDialogState(core::SessionApi api, ::texts::Language language,
                         std::function<void()> closeSaved);
  SmcSettingsDialogState(const SmcSettingsDialogState&) = delete;
  SmcSettingsDialogState& operator=(const SmcSettingsDialogState&) = delete;

  // The settings, then the history; nothing without a session (the busy state stays).
  void loadSmcSettings();
  // Nothing without a session or before the settings are in, nor while a save runs.
  void saveSmcSettingsFromDialog();
  void setSmcSetting(std::string_view key, nlohmann::json value);
  void setEventChosen(std::string_view event, bool chosen);
  void applyStandardSettings();
  void setView(SmcDialogView view);

  const std::optional<SmcSettings>& settings() const { return settings_; }
  const std::vector<SmcAlertRecord>& history() const { return history_; }
  bool saving() const { return saving_; }
  bool canSave() const { return settings_.has_value() && !saving_; }
  SmcDialogView view() const { return view_; }
  bool loadedEnabled() const { return loadedEnabled_; }
  const std::optional<std::string>& errorText() const { return errorText_; }
  int revision() const { return revision_; }
  const core::SessionApi& api() const { return api_; }
  ::texts::Language language() const { return language_; }

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  void loadHistory(SmcSettings settings);
  void edit(SmcSettingsDraft draft);

  core::SessionApi api_;
  ::texts::Language language_;
  std::function<void()> closeSaved_;
  std::optional<SmcSettings> settings_;
  std::vector<SmcAlertRecord> history_;
  bool saving_ = false;
  SmcDialogView view_ = SmcDialogView::Settings;
  bool loadedEnabled_ = false;
  std::optional<std::string> errorText_;
  int revision_ = 0;
  common::ChangeNotifier changed_;
  // Last: their answers reach the members above. One each, so that a call is never replaced
  // from inside its own answer.
  core::ApiCall settingsCall_;
  core::ApiCall historyCall_;
  core::ApiCall saveCall_;
};

}  // namespace smc
