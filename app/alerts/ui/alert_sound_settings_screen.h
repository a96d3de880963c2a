#pragma once
// The Alert Sounds page: the member's sound switch, a temporary mute and its end, a stop for an
// alarm that sounds now, the current sound (a chosen file or the default), the beep count, a
// preview and a way back to the default sound. Each change is stored as it is made; leaving the
// page stops its preview, never an alarm.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtkmm.h>

#include "alerts/sounds/alert_sound_service.h"
#include "common/observable.h"
#include "common/ui/shell/app_scope.h"
#include "common/ui/shell/page_header.h"

namespace alerts::ui {

// The plain 4-second message at the foot of the window.
void showMessageSnackBar(common::ui::AppScope& scope, const std::string& text);

class AlertSoundSettingsScreen : public Gtk::Box {
 public:
  // Busy stays on this long after a sound choice ends, so a double click opens no second dialog.
  static constexpr std::chrono::milliseconds kPickSettle{350};

  AlertSoundSettingsScreen(common::ui::AppScope& scope, AlertSoundService& service,
                           std::function<void()> onBack);
  ~AlertSoundSettingsScreen() override;

  bool busy() const { return busy_; }
  bool previewPlaying() const { return previewPlaying_; }

 private:
  struct Row {
    Gtk::Button button;
    Gtk::Box line{Gtk::ORIENTATION_HORIZONTAL, 12};
    Gtk::Image icon;
    Gtk::Box words{Gtk::ORIENTATION_VERTICAL, 2};
    Gtk::Label title;
    Gtk::Label subtitle;
  };
  void buildRow(Row& row, const std::string& name, const char* icon, const texts::TextRow& title);
  void render();
  void switchSound(bool on);
  void mute(const std::string& choice);
  void resume();
  void chooseBeepCount();
  void chooseFile();
  void togglePreview();
  void restoreDefault();
  AlertSoundService::Email email() const;
  const texts::AppLocalizations& words() const;

  common::ui::AppScope& scope_;
  AlertSoundService& service_;
  common::ui::PageHeader header_;
  Gtk::ScrolledWindow scroller_;
  Gtk::Box column_{Gtk::ORIENTATION_VERTICAL, 0};
  // Row 1: the switch.
  Gtk::Box switchRow_{Gtk::ORIENTATION_HORIZONTAL, 12};
  Gtk::Image switchIcon_;
  Gtk::Box switchWords_{Gtk::ORIENTATION_VERTICAL, 2};
  Gtk::Label switchTitle_;
  Gtk::Label switchSubtitle_;
  Gtk::Switch switch_;
  // Row 2: the mute menu.
  Gtk::MenuButton muteButton_;
  Gtk::Box muteLine_{Gtk::ORIENTATION_HORIZONTAL, 12};
  Gtk::Image muteIcon_;
  Gtk::Box muteWords_{Gtk::ORIENTATION_VERTICAL, 2};
  Gtk::Label muteTitle_;
  Gtk::Label muteSubtitle_;
  Gtk::Popover muteMenu_;
  Gtk::Box muteChoices_{Gtk::ORIENTATION_VERTICAL, 0};
  Row resume_;
  Row stopAlarm_;
  Row current_;
  Gtk::Box beepRow_{Gtk::ORIENTATION_HORIZONTAL, 12};
  Gtk::Image beepIcon_;
  Gtk::Label beepTitle_;
  Gtk::ComboBoxText beepCount_;
  Row preview_;
  Row useDefault_;

  std::optional<AlertSoundSettings> settings_;
  int beeps_ = 1;
  bool enabled_ = true;
  std::optional<AlertSoundTime> mutedUntil_;
  bool previewPlaying_ = false;
  bool busy_ = false;
  bool rendering_ = false;  // widget updates made by render() are no choices
  platform::Timer settle_;
  common::Subscription alarmWatch_;
  std::shared_ptr<char> alive_ = std::make_shared<char>();  // gone first when the page closes
};

}  // namespace alerts::ui
