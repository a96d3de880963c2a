/*
 * Runs the dialog's loading, editing and saving, and notifies observers after each change. Loading
 * is a chain: the settings answer starts the history call, and only the history answer publishes
 * both. Edits build a draft from the working copy, pass it through the free functions of
 * smc_settings_edit and store the result through edit().
 */
#include "analytics/smc/settings/smc_settings_dialog_state.h"

#include <utility>

#include "analytics/smc/settings/smc_alert_line.h"
#include "analytics/smc/settings/smc_settings_texts.h"

namespace smc {

SmcSettingsDialogState::SmcSettingsDialogState(core::SessionApi api, ::texts::Language language,
                                               std::function<void()> closeSaved)
    : api_(std::move(api)), language_(language), closeSaved_(std::move(closeSaved)) {}

void SmcSettingsDialogState::loadSmcSettings() {
  if (!api_.signedIn()) return;
  // The call is owned here: a closed dialog drops it and its answer never runs.
  settingsCall_ = fetchSmcSettings(api_, [this](platform::Result<SmcSettings> answer) {
    if (!answer) {
      // A cancelled call leaves the state as it was, with no error text and no notification.
      if (answer.error().kind == platform::Failure::Kind::Cancelled) return;
      errorText_ = std::string(texts::kLoadError.form(language_));
      changed_.notify();
      return;
    }
    loadHistory(boundSmcSettings(std::move(*answer)));
  });
}

// The settings travel inside the callback until the history answers, so settings_ stays empty and
// canSave() false until then.
void SmcSettingsDialogState::loadHistory(SmcSettings settings) {
  historyCall_ =
      fetchSmcAlertHistory(api_, [this, settings = std::move(settings)](
                                     platform::Result<std::vector<SmcAlertRecord>> answer) mutable {
        // A history that cannot be read is an empty one.
        std::vector<SmcAlertRecord> history;
        if (answer) history = std::move(*answer);
        if (history.size() > kSmcHistoryKept) history.resize(kSmcHistoryKept);
        // Read before the move on the next line empties `settings`. Later edits do not touch this
        // flag, which keeps it at the value that was loaded.
        loadedEnabled_ = settings.enabled();
        settings_ = std::move(settings);
        history_ = std::move(history);
        changed_.notify();
      });
}

void SmcSettingsDialogState::saveSmcSettingsFromDialog() {
  if (!api_.signedIn() || !canSave()) return;
  // Set before the call starts, so canSave() refuses a second save while this one runs.
  saving_ = true;
  errorText_.reset();
  changed_.notify();
  saveCall_ = saveSmcSettings(api_, *settings_, [this](platform::Result<void> saved) {
    if (saved) {
      // The callback is taken out of the member before it runs, so it cannot run twice, and no
      // member is used after it in case closing destroys this object. saving_ stays true after a
      // successful save.
      if (auto close = std::exchange(closeSaved_, {})) close();
      return;
    }
    saving_ = false;
    // A session that changed meanwhile is not the member's failure to read about.
    if (saved.error().kind != platform::Failure::Kind::Cancelled)
      errorText_ = std::string(texts::kSaveError.form(language_));
    changed_.notify();
  });
}

// Settings and revision are replaced together before the notification, so listeners never see one
// without the other.
void SmcSettingsDialogState::edit(SmcSettingsDraft draft) {
  settings_ = std::move(draft.settings);
  revision_ = draft.revision;
  changed_.notify();
}

void SmcSettingsDialogState::setSmcSetting(std::string_view key, nlohmann::json value) {
  if (!settings_) return;
  // The smc:: prefix is needed: inside the class the plain name finds this member function, which
  // hides the free one.
  edit(smc::setSmcSetting({*settings_, revision_}, key, std::move(value)));
}

void SmcSettingsDialogState::setEventChosen(std::string_view event, bool chosen) {
  if (!settings_) return;
  setSmcSetting("events", toggledSmcEvents(*settings_, event, chosen));
}

void SmcSettingsDialogState::applyStandardSettings() {
  if (!settings_) return;
  edit(smc::applyStandardSettings({*settings_, revision_}));
}

void SmcSettingsDialogState::setView(SmcDialogView view) {
  if (view == view_) return;
  view_ = view;
  changed_.notify();
}

}  // namespace smc
