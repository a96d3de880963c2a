#pragma once
// The member's alert sounds: the settings kept per e-mail in the preference store (switch, a
// mute until some time, a copied sound file, how many times it repeats), the copy of a chosen
// file into the data folder's alert_sounds, and two playback slots, one for the preview of the
// Alert Sounds page and one for the alarm of new alerts. Starting a play of one kind stops the
// running one of that kind; a preview and an alarm leave each other alone. Every repetition of a
// sound ends when the player says it played out, at the latest after 15 s. One service for the
// run; main-loop thread only.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "alerts/sounds/alert_sound_player.h"
#include "common/observable.h"
#include "platform/clock.h"
#include "platform/desktop/file_dialogs.h"
#include "platform/storage/preference_store.h"

namespace alerts {

inline constexpr std::chrono::seconds kAlertSoundPlayLimit{15};
inline constexpr int kMaxAlertBeepCount = 5;
inline constexpr const char* kDefaultAlertSoundAsset = "sounds/default_sound.mp3";
inline constexpr const char* kAlertSoundFolder = "alert_sounds";

inline constexpr const char* kAlertSoundEnabledKey = "profile_alert_sound_enabled";
inline constexpr const char* kAlertSoundMutedUntilKey = "profile_alert_sound_muted_until";
inline constexpr const char* kAlertSoundPathKey = "profile_alert_sound_path";
inline constexpr const char* kAlertSoundNameKey = "profile_alert_sound_name";
inline constexpr const char* kAlertSoundRingtoneUriKey = "profile_alert_sound_ringtone_uri";
inline constexpr const char* kAlertSoundRingtoneNameKey = "profile_alert_sound_ringtone_name";
inline constexpr const char* kAlertBeepCountKey = "profile_alert_default_beep_count";

using AlertSoundTime = std::chrono::system_clock::time_point;

struct AlertSoundSettings {
  std::optional<std::string> customSoundPath;
  std::optional<std::string> customSoundName;
  std::optional<std::string> ringtoneUri;
  std::optional<std::string> ringtoneName;
  int beepCount = 1;
  bool enabled = true;
  std::optional<AlertSoundTime> mutedUntil;

  bool hasCustomSound() const { return customSoundPath && !customSoundPath->empty(); }
  bool hasRingtone() const { return ringtoneUri && !ringtoneUri->empty(); }
  bool operator==(const AlertSoundSettings&) const = default;
};

bool isAlertSoundMuted(const AlertSoundSettings& settings, AlertSoundTime now);
bool alertSoundAudible(const AlertSoundSettings& settings, AlertSoundTime now);

// The key followed by "_" and the e-mail trimmed and lower-cased; the bare key without one.
std::string alertSoundPreferenceKey(std::string_view key, const std::optional<std::string>& email);
// From the last "." on, lower-cased; empty when there is none or it is the first or last
// character.
std::string alertSoundExtension(std::string_view fileName);
// The "Audio" entry of the open dialog.
platform::FileFilter alertSoundFileFilter();

struct AlertSoundConnections {
  std::shared_ptr<platform::Clock> clock;
  platform::PreferenceStore* preferences = nullptr;
  AlertSoundPlayerFactory newPlayer;
  // Opens the file dialog on the filter: the chosen path, none when cancelled.
  std::function<void(platform::FileFilter, platform::Callback<std::optional<std::string>>)>
      pickFile;
  // The application-support folder; the copies go into its alert_sounds.
  std::filesystem::path supportFolder;
};

class AlertSoundService {
 public:
  using Email = std::optional<std::string>;
  using Done = platform::Callback<void>;
  using Picked = platform::Callback<std::optional<AlertSoundSettings>>;

  explicit AlertSoundService(AlertSoundConnections connections);
  ~AlertSoundService();
  AlertSoundService(const AlertSoundService&) = delete;
  AlertSoundService& operator=(const AlertSoundService&) = delete;

  // The store's memory is its truth (this process alone writes it), so a read sees every write.
  AlertSoundSettings loadAlertSoundSettings(const Email& email) const;
  // Off also stops a sounding alarm.
  void setAlertSoundEnabled(const Email& email, bool enabled);
  // Outside 1..5 is stored as 1.
  void setAlertSoundBeepCount(const Email& email, int count);
  // Also stops a sounding alarm.
  void muteAlertSoundUntil(const Email& email, AlertSoundTime until);
  void clearAlertSoundMute(const Email& email);
  // The dialog, then a copy of the chosen file in place of the previous one. Calls made while
  // one runs share its outcome. Cancelled: none, nothing changes.
  void pickCustomAlertSound(const Email& email, Picked done);
  // Forgets the chosen sound and ringtone and deletes the copy.
  void restoreDefaultAlertSound(const Email& email);

  // The member's sound beep-count times in the preview slot; done when it ended, stopped or
  // failed. A chosen file that fails gives way to the default sound.
  void playAlertSound(const Email& email, Done done);
  void stopActiveAlertSound(Done done);
  // The same in the alarm slot, only while the sound is switched on and not muted.
  void playAlarmSound(const Email& email, Done done);
  void stopAlarmSound();
  // True while an alarm sounds.
  bool alarmSoundPlaying() const { return alarmPlaying_.value(); }
  [[nodiscard]] common::Subscription observeAlarmSoundPlaying(std::function<void(bool)> listener) {
    return alarmPlaying_.observe([listener = std::move(listener)](bool on) { listener(on); });
  }

  std::filesystem::path soundFolder() const;

 private:
  struct Cancel;
  struct Slot;
  using Source = std::pair<bool, std::string>;  // (asset, path)
  using Repeated = platform::Callback<bool>;    // whether the play was cancelled

  void playOnce(std::shared_ptr<AlertSoundPlayer> player, Source source,
                std::shared_ptr<Cancel> cancel, Repeated done);
  void playRepeatedly(std::shared_ptr<AlertSoundPlayer> player, Source source, int count,
                      std::shared_ptr<Cancel> cancel, Repeated done);
  // The member's chosen file (the default sound when none, or when it fails) beep-count times.
  void playMemberSound(std::shared_ptr<AlertSoundPlayer> player, const AlertSoundSettings& settings,
                       std::shared_ptr<Cancel> cancel, std::string_view failureLog, Repeated done);
  void stopSlot(Slot& slot, Done done);
  void release(const std::shared_ptr<AlertSoundPlayer>& player);
  void deleteAlertSoundFile(const std::optional<std::string>& path) const;
  void finishPick(platform::Result<std::optional<AlertSoundSettings>> outcome);
  AlertSoundTime now() const;

  AlertSoundConnections connections_;
  std::unique_ptr<Slot> preview_;
  std::unique_ptr<Slot> alarm_;
  common::Observable<bool> alarmPlaying_{false};
  std::vector<Picked> pickWaiting_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// "2025-03-07 09:05" in local time.
std::string formatMuteUntil(AlertSoundTime time);
// Local midnight at the start of the next calendar day.
AlertSoundTime startOfNextLocalDay(AlertSoundTime time);

}  // namespace alerts
