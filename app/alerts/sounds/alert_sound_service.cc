/*
 * Keeps a member's alert sound choices in the preference store and plays the sound they describe.
 * Settings are read afresh for each play, under keys that carry the email when there is one. A
 * play goes down through playMemberSound, playRepeatedly and playOnce, and its result comes back
 * up through their callbacks. Preview and alarm each have a Slot with the running player and its
 * Cancel, so stopping one leaves the other sounding. The end of a play and the steps of a pick
 * test a weak copy of alive_ before touching members.
 */
#include "alerts/sounds/alert_sound_service.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "common/debug_log.h"
#include "platform/json_worker.h"
#include "platform/run_later.h"

namespace alerts {

namespace {

using platform::Failure;

std::string lower(std::string text) {
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which the
  // bytes of non-ASCII text can be where char is signed.
  std::ranges::transform(text, text.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

std::optional<std::string> textAt(const platform::PreferenceStore& store, const std::string& key) {
  const auto value = store.get(key);
  if (!value || !value->is_string()) return std::nullopt;
  return value->get<std::string>();
}

// Accepts only a JSON integer; a stored 3.0 or "3" counts as absent, so the caller's default
// applies.
std::optional<std::int64_t> integerAt(const platform::PreferenceStore& store,
                                      const std::string& key) {
  const auto value = store.get(key);
  if (!value || !value->is_number_integer()) return std::nullopt;
  return value->get<std::int64_t>();
}

// A count out of range becomes 1 and is not clamped to the nearest bound: 0 gives 1, and so does
// kMaxAlertBeepCount + 1.
int validBeepCount(std::int64_t count) {
  return count >= 1 && count <= kMaxAlertBeepCount ? static_cast<int>(count) : 1;
}

std::tm localTm(AlertSoundTime time) {
  const auto seconds = std::chrono::system_clock::to_time_t(time);
  std::tm parts{};
  localtime_r(&seconds, &parts);
  return parts;
}

// Either path is set and error is empty, or path is none and error tells why.
struct CopyOutcome {
  std::optional<std::string> path;
  std::string error;
};

// A temporary file beside the target, renamed over it once whole: a failed copy leaves nothing.
CopyOutcome copyFile(const std::filesystem::path& from, const std::filesystem::path& folder,
                     const std::string& fileName) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return {std::nullopt, "The sound folder could not be made: " + error.message()};
  const auto target = folder / fileName;
  // In the same folder as the target, so the rename stays within one file system and needs no
  // second copy.
  auto partial = target;
  partial += ".partial";
  {
    // The streams live in an inner block, so both are closed before the file is renamed.
    std::ifstream in(from, std::ios::binary);
    if (!in) return {std::nullopt, "The chosen sound could not be read"};
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    if (!out) return {std::nullopt, "The sound copy could not be written"};
    out << in.rdbuf();
    out.flush();
    // An empty source ends here too: inserting a stream buffer that yields no characters sets the
    // output's fail bit. The copy is closed before it is removed.
    if (in.bad() || !out) {
      out.close();
      std::filesystem::remove(partial, error);
      return {std::nullopt, "The sound copy could not be written"};
    }
  }
  std::filesystem::rename(partial, target, error);
  if (error) {
    std::filesystem::remove(partial, error);
    return {std::nullopt, "The sound copy could not be put in place"};
  }
  return {target.string(), {}};
}

}  // namespace

bool isAlertSoundMuted(const AlertSoundSettings& settings, AlertSoundTime now) {
  // Strictly later: at the very moment the mute ends, the sound is audible again.
  return settings.mutedUntil && *settings.mutedUntil > now;
}

bool alertSoundAudible(const AlertSoundSettings& settings, AlertSoundTime now) {
  return settings.enabled && !isAlertSoundMuted(settings, now);
}

// Case and surrounding blanks in the email make no difference to the key. A missing or blank email
// gives the bare key, which is then shared by everyone without one.
std::string alertSoundPreferenceKey(std::string_view key, const std::optional<std::string>& email) {
  const auto who = email ? lower(trimmed(*email)) : std::string();
  if (who.empty()) return std::string(key);
  return std::string(key) + "_" + who;
}

// Returned with its dot and in lower case: "Bell.MP3" gives ".mp3" and "a.tar.gz" gives ".gz". A
// name that only starts with a dot, such as ".mp3", or that ends in one has no extension.
std::string alertSoundExtension(std::string_view fileName) {
  const auto dot = fileName.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == fileName.size()) return {};
  return lower(std::string(fileName.substr(dot)));
}

platform::FileFilter alertSoundFileFilter() {
  return {"Audio",
          {"*.mp3", "*.wav", "*.m4a", "*.aac", "*.ogg", "*.aiff", "*.aif", "*.caf"},
          {"audio/mpeg", "audio/wav", "audio/mp4", "audio/aac", "audio/ogg", "audio/aiff",
           "audio/x-aiff", "audio/x-caf"}};
}

std::string formatMuteUntil(AlertSoundTime time) {
  const auto parts = localTm(time);
  char text[32];
  // tm_year counts from 1900 and tm_mon from 0, hence the two corrections.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", parts.tm_year + 1900,
                parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min);
  return text;
}

AlertSoundTime startOfNextLocalDay(AlertSoundTime time) {
  auto parts = localTm(time);
  // mktime carries an overflowing day into the next month or year, so the 32nd of January becomes
  // the 1st of February.
  parts.tm_mday += 1;
  parts.tm_hour = parts.tm_min = parts.tm_sec = 0;
  // Lets mktime work out whether daylight saving holds at that midnight, as it may differ from the
  // time given. Adding 24 hours instead would miss midnight on days when the clock changes.
  parts.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&parts));
}

// A one-shot signal; firing it again does nothing.
struct AlertSoundService::Cancel {
  bool fired = false;
  std::vector<std::function<void()>> listeners;
  void fire() {
    if (fired) return;
    // Set before the listeners run, because a play that ends through one reads this flag to report
    // that it was cancelled. The list is emptied first as well, so each listener runs once and
    // what it holds is let go.
    fired = true;
    for (auto& listener : std::exchange(listeners, {})) listener();
  }
};

// What is playing in one role. Both members are empty while nothing plays, and a play clears them
// only if they are still its own.
struct AlertSoundService::Slot {
  std::shared_ptr<Cancel> cancel;
  std::shared_ptr<AlertSoundPlayer> player;
};

AlertSoundService::AlertSoundService(AlertSoundConnections connections)
    : connections_(std::move(connections)),
      preview_(std::make_unique<Slot>()),
      alarm_(std::make_unique<Slot>()) {}

AlertSoundService::~AlertSoundService() {
  // The running plays end without touching the slots; their players are not stopped, as the
  // channel behind them may be gone with the run.
  alive_.reset();
  // Firing ends the plays on the spot, so their done callbacks run before the destructor returns.
  for (auto* slot : {preview_.get(), alarm_.get()})
    if (const auto cancel = slot->cancel) cancel->fire();
}

AlertSoundTime AlertSoundService::now() const {
  return connections_.clock ? connections_.clock->now() : std::chrono::system_clock::now();
}

std::filesystem::path AlertSoundService::soundFolder() const {
  return connections_.supportFolder / kAlertSoundFolder;
}

// Without a store, and for each value that is missing or of the wrong type, the defaults of
// AlertSoundSettings stand.
AlertSoundSettings AlertSoundService::loadAlertSoundSettings(const Email& email) const {
  AlertSoundSettings settings;
  const auto* store = connections_.preferences;
  if (!store) return settings;
  const auto key = [&](const char* name) { return alertSoundPreferenceKey(name, email); };
  if (const auto until = integerAt(*store, key(kAlertSoundMutedUntilKey)))
    settings.mutedUntil = AlertSoundTime(std::chrono::milliseconds(*until));
  settings.customSoundPath = textAt(*store, key(kAlertSoundPathKey));
  settings.customSoundName = textAt(*store, key(kAlertSoundNameKey));
  settings.ringtoneUri = textAt(*store, key(kAlertSoundRingtoneUriKey));
  settings.ringtoneName = textAt(*store, key(kAlertSoundRingtoneNameKey));
  settings.beepCount = validBeepCount(integerAt(*store, key(kAlertBeepCountKey)).value_or(1));
  // Read as a boolean only; any other stored type leaves the default in place.
  if (const auto enabled = store->get(key(kAlertSoundEnabledKey)); enabled && enabled->is_boolean())
    settings.enabled = enabled->get<bool>();
  return settings;
}

void AlertSoundService::setAlertSoundEnabled(const Email& email, bool enabled) {
  if (connections_.preferences)
    connections_.preferences->set(alertSoundPreferenceKey(kAlertSoundEnabledKey, email), enabled);
  // Switching off silences an alarm that is already sounding; a running preview goes on.
  if (!enabled) stopAlarmSound();
}

void AlertSoundService::setAlertSoundBeepCount(const Email& email, int count) {
  if (connections_.preferences)
    connections_.preferences->set(alertSoundPreferenceKey(kAlertBeepCountKey, email),
                                  validBeepCount(count));
}

void AlertSoundService::muteAlertSoundUntil(const Email& email, AlertSoundTime until) {
  // Stored as whole milliseconds since the epoch, the unit loadAlertSoundSettings reads. Rounding
  // down means the stored mute never ends later than asked.
  const auto ms = std::chrono::floor<std::chrono::milliseconds>(until).time_since_epoch().count();
  if (connections_.preferences)
    connections_.preferences->set(alertSoundPreferenceKey(kAlertSoundMutedUntilKey, email), ms);
  stopAlarmSound();
}

void AlertSoundService::clearAlertSoundMute(const Email& email) {
  if (connections_.preferences)
    connections_.preferences->remove(alertSoundPreferenceKey(kAlertSoundMutedUntilKey, email));
}

// The stored path is text that could name any file, so both it and the sound folder are resolved
// through links and ".." before they are compared. The file must lie directly in the folder; one
// in a subfolder is kept.
void AlertSoundService::deleteAlertSoundFile(const std::optional<std::string>& path) const {
  if (!path || path->empty()) return;
  std::error_code error;
  const auto real = std::filesystem::canonical(*path, error);
  if (error) return;  // gone already
  const auto folder = std::filesystem::canonical(soundFolder(), error);
  if (error) return;
  // Only a copy of ours: a stored path that points elsewhere is never deleted.
  if (real.parent_path() != folder) return;
  std::filesystem::remove(real, error);
  if (error) common::logDebug("Alert sound not deleted: " + error.message());
}

void AlertSoundService::restoreDefaultAlertSound(const Email& email) {
  auto* store = connections_.preferences;
  if (!store) return;
  // Read before the keys are removed, since the path is the only record of which copy to delete.
  // The switch, the mute and the beep count are left as they are.
  const auto old = textAt(*store, alertSoundPreferenceKey(kAlertSoundPathKey, email));
  for (const auto* name : {kAlertSoundPathKey, kAlertSoundNameKey, kAlertSoundRingtoneUriKey,
                           kAlertSoundRingtoneNameKey})
    store->remove(alertSoundPreferenceKey(name, email));
  deleteAlertSoundFile(old);
}

void AlertSoundService::pickCustomAlertSound(const Email& email, Picked done) {
  // The list doubles as the running flag: the first entry opens the dialog, and later ones wait
  // for its answer. Each way a running choice ends must therefore go through finishPick, or later
  // choices would wait on a dialog that is gone.
  pickWaiting_.push_back(std::move(done));
  if (pickWaiting_.size() > 1) return;  // the running choice answers this one too
  if (!connections_.pickFile) {
    finishPick(std::unexpected(Failure::plain("No file dialog")));
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  connections_.pickFile(
      alertSoundFileFilter(),
      [this, alive, email](platform::Result<std::optional<std::string>> chosen) {
        if (alive.expired()) return;
        if (!chosen) {
          finishPick(std::unexpected(std::move(chosen.error())));
          return;
        }
        // The member closed the dialog without choosing: a success with no settings, not a
        // failure.
        if (!*chosen) {
          finishPick(std::optional<AlertSoundSettings>{});
          return;
        }
        const std::filesystem::path from = **chosen;
        const auto name = trimmed(from.filename().string());
        // The time makes a new file name for each choice, so a copy does not overwrite the sound
        // in use. Only the extension comes from the chosen file; its full name is kept for
        // display.
        const auto micros =
            std::chrono::floor<std::chrono::microseconds>(now()).time_since_epoch().count();
        const auto fileName = "alert_" + std::to_string(micros) + alertSoundExtension(name);
        auto outcome = std::make_shared<CopyOutcome>();
        // The copy runs on the worker and touches no members: it gets its folder and name by value
        // and answers through the shared outcome. The second function reads that outcome once the
        // copy is over.
        platform::detail::runOnWorker(
            [outcome, from, folder = soundFolder(), fileName] {
              *outcome = copyFile(from, folder, fileName);
            },
            [this, alive, email, outcome, name] {
              if (alive.expired()) return;
              if (!outcome->path) {
                finishPick(std::unexpected(Failure::plain(outcome->error)));
                return;
              }
              auto* store = connections_.preferences;
              if (!store) {
                finishPick(std::unexpected(Failure::plain("No preference store")));
                return;
              }
              const auto key = [&](const char* k) { return alertSoundPreferenceKey(k, email); };
              // Read before it is overwritten. The old copy is deleted only after the new path is
              // stored, so the store does not point at a deleted file in between. A chosen file
              // also replaces a chosen ringtone, whose two keys go.
              const auto previous = textAt(*store, key(kAlertSoundPathKey));
              store->set(key(kAlertSoundPathKey), *outcome->path);
              store->set(key(kAlertSoundNameKey), name);
              store->remove(key(kAlertSoundRingtoneUriKey));
              store->remove(key(kAlertSoundRingtoneNameKey));
              if (previous != outcome->path) deleteAlertSoundFile(previous);
              // Only the path and the name are filled in; the other fields keep their defaults,
              // and their stored values come from loadAlertSoundSettings.
              AlertSoundSettings settings;
              settings.customSoundPath = outcome->path;
              settings.customSoundName = name;
              finishPick(std::optional<AlertSoundSettings>(std::move(settings)));
            });
      });
}

void AlertSoundService::finishPick(platform::Result<std::optional<AlertSoundSettings>> outcome) {
  // The list is emptied before the callbacks run, so one that starts a new choice opens a new
  // dialog instead of joining the finished one.
  for (auto& waiting : std::exchange(pickWaiting_, {})) waiting(outcome);
}

// Plays the source once and answers done exactly once: true when cancelled, false when the sound
// ended or ran out of time, or the failure.
void AlertSoundService::playOnce(std::shared_ptr<AlertSoundPlayer> player, Source source,
                                 std::shared_ptr<Cancel> cancel, Repeated done) {
  struct Wait {
    bool over = false;
    platform::Timer limit;
    std::shared_ptr<AlertSoundPlayer> player;
    std::shared_ptr<Cancel> cancel;
    Repeated done;
  };
  auto wait = std::make_shared<Wait>();
  wait->player = player;
  wait->cancel = cancel;
  wait->done = std::move(done);
  // Whichever comes first: the end of the sound, the time limit, the cancel or a failure.
  auto finish = [wait](platform::Result<void> outcome) {
    // Several signals can arrive for one play, and only the first counts. Listeners of earlier
    // repetitions also stay in the Cancel and end here when it fires later.
    if (wait->over) return;
    wait->over = true;
    // The player holds the listener, the listener holds wait and wait holds the player. Clearing
    // the listener and resetting the members breaks that circle, which would otherwise keep the
    // player alive.
    wait->player->setEventListener(nullptr);
    wait->limit.cancel();
    // Read before the cancel is let go below. The callback is moved out as well, so wait holds
    // nothing when done starts the next repetition.
    const bool cancelled = wait->cancel->fired;
    auto done = std::move(wait->done);
    wait->player.reset();
    wait->cancel.reset();
    if (!outcome)
      done(std::unexpected(std::move(outcome.error())));
    else
      done(cancelled);
  };
  player->setEventListener([finish](const platform::AudioPlayerEvent& event) {
    if (event.kind == platform::AudioPlayerEvent::Kind::Completed)
      finish({});
    else
      finish(std::unexpected(Failure::plain(event.message)));
  });
  // A Cancel that has already fired never calls listeners added later, so this case has to be
  // handled here, before anything starts.
  if (cancel->fired) {
    finish({});
    return;
  }
  cancel->listeners.push_back([finish] { finish({}); });
  // Without a clock there is no time limit, and the play lasts until an event, a cancel or a
  // failure.
  if (connections_.clock)
    wait->limit = connections_.clock->after(kAlertSoundPlayLimit, [finish] { finish({}); });
  // A successful start ends nothing; only a failed one finishes the play here.
  auto started = [finish](platform::Result<void> outcome) {
    if (!outcome) finish(std::move(outcome));
  };
  // The first half of a source tells a bundled asset from a file, the second is its path.
  if (source.first)
    player->playAsset(source.second, std::move(started));
  else
    player->playFile(source.second, std::move(started));
}

// Plays one after another on the same player, counting down: 3 plays, then calls itself with 2, 1
// and 0, where it answers false for not cancelled. A failure or a cancel stops the count and is
// passed on as it came.
void AlertSoundService::playRepeatedly(std::shared_ptr<AlertSoundPlayer> player, Source source,
                                       int count, std::shared_ptr<Cancel> cancel, Repeated done) {
  if (count <= 0) {
    done(false);
    return;
  }
  playOnce(player, source, cancel,
           [this, player, source, count, cancel,
            done = std::move(done)](platform::Result<bool> cancelled) mutable {
             if (!cancelled || *cancelled) {
               done(std::move(cancelled));
               return;
             }
             playRepeatedly(std::move(player), std::move(source), count - 1, std::move(cancel),
                            std::move(done));
           });
}

void AlertSoundService::release(const std::shared_ptr<AlertSoundPlayer>& player) {
  // A repetition cut off by the time limit may still sound.
  if (player) player->stop([player](platform::Result<void>) {});
}

void AlertSoundService::stopSlot(Slot& slot, Done done) {
  // The cancelled play empties the slot as it ends, while its player still sounds.
  const auto cancel = slot.cancel;
  // Both are copied out before firing, because the end of the cancelled play resets the slot's own
  // pointers during fire(). An empty slot answers success at once.
  const auto player = slot.player;
  if (cancel) cancel->fire();
  if (!player) {
    done({});
    return;
  }
  player->stop([player, done = std::move(done)](platform::Result<void> stopped) {
    done(std::move(stopped));
  });
}

void AlertSoundService::stopActiveAlertSound(Done done) { stopSlot(*preview_, std::move(done)); }

void AlertSoundService::stopAlarmSound() {
  stopSlot(*alarm_, [](platform::Result<void> stopped) {
    if (!stopped)
      common::logDebug("Unable to stop active alert player: " + stopped.error().message);
  });
}

// Plays the preview without asking whether sounds are muted or switched off, unlike
// playAlarmSound. The earlier preview must have stopped first; if that fails, no new one starts
// and the failure is the answer.
void AlertSoundService::playAlertSound(const Email& email, Done done) {
  std::weak_ptr<bool> alive = alive_;
  stopActiveAlertSound(
      [this, alive, email, done = std::move(done)](platform::Result<void> stopped) mutable {
        if (alive.expired()) return;
        if (!stopped) {
          done(std::move(stopped));
          return;
        }
        auto cancel = std::make_shared<Cancel>();
        preview_->cancel = cancel;
        const auto settings = loadAlertSoundSettings(email);
        std::shared_ptr<AlertSoundPlayer> player =
            !cancel->fired && connections_.newPlayer ? connections_.newPlayer() : nullptr;
        auto end = [this, alive, cancel, player,
                    done = std::move(done)](platform::Result<bool> outcome) mutable {
          if (!alive.expired()) {
            // Compared by pointer, since a newer preview may hold the slot by the time this one
            // ends. The player is then stopped in either case.
            if (preview_->player == player) preview_->player.reset();
            if (preview_->cancel == cancel) preview_->cancel.reset();
            release(player);
          }
          if (!outcome)
            done(std::unexpected(std::move(outcome.error())));
          else
            done({});
        };
        if (cancel->fired) {
          end(true);
          return;
        }
        if (!player) {
          end(std::unexpected(Failure::plain("No sound player")));
          return;
        }
        preview_->player = player;
        playMemberSound(player, settings, cancel,
                        "Unable to preview custom alert sound: ", std::move(end));
      });
}

void AlertSoundService::playAlarmSound(const Email& email, Done done) {
  const auto settings = loadAlertSoundSettings(email);
  // A muted or disabled alarm answers success without making a player, and an alarm already
  // sounding is not touched.
  if (!alertSoundAudible(settings, now())) {
    done({});
    return;
  }
  // Ends the earlier alarm before the slot is filled: its end callback empties the slot and sets
  // alarmPlaying_ to false within this call, so it cannot undo what is set below.
  stopAlarmSound();
  auto cancel = std::make_shared<Cancel>();
  std::shared_ptr<AlertSoundPlayer> player =
      connections_.newPlayer ? connections_.newPlayer() : nullptr;
  if (!player) {
    done(std::unexpected(Failure::plain("No sound player")));
    return;
  }
  // The slot is filled before the sound starts, so a stop that comes at any point of the play
  // finds its Cancel and its player.
  alarm_->cancel = cancel;
  alarm_->player = player;
  alarmPlaying_.set(true);
  std::weak_ptr<bool> alive = alive_;
  auto end = [this, alive, cancel, player,
              done = std::move(done)](platform::Result<bool> outcome) mutable {
    if (!alive.expired()) {
      if (alarm_->cancel == cancel) alarm_->cancel.reset();
      // Only the alarm that still owns the slot may report silence; a late end of an older one
      // must not turn alarmPlaying_ off under its successor.
      if (alarm_->player == player) {
        alarm_->player.reset();
        alarmPlaying_.set(false);
      }
      release(player);
    }
    if (!outcome)
      done(std::unexpected(std::move(outcome.error())));
    else
      done({});
  };
  playMemberSound(player, settings, cancel, "Unable to play custom alert sound: ", std::move(end));
}

void AlertSoundService::playMemberSound(std::shared_ptr<AlertSoundPlayer> player,
                                        const AlertSoundSettings& settings,
                                        std::shared_ptr<Cancel> cancel, std::string_view failureLog,
                                        Repeated done) {
  const int count = settings.beepCount;
  // Captures the count by value, because settings is a reference that may be gone when a failed
  // custom sound calls this later. The default starts with the full count: if a custom sound set
  // to 3 fails on its second play, the default still plays 3 times.
  auto playDefault = [this, player, cancel, count](Repeated then) {
    playRepeatedly(player, {true, kDefaultAlertSoundAsset}, validBeepCount(count), cancel,
                   std::move(then));
  };
  if (!settings.hasCustomSound()) {
    playDefault(std::move(done));
    return;
  }
  // A chosen file that fails gives way to the default sound, unless the play was stopped.
  playRepeatedly(player, {false, *settings.customSoundPath}, count, cancel,
                 [playDefault, cancel, failureLog,
                  done = std::move(done)](platform::Result<bool> outcome) mutable {
                   if (outcome) {
                     done(std::move(outcome));
                     return;
                   }
                   // The custom sound's failure goes only to the log; the caller gets the result
                   // of the default sound in its place.
                   common::logDebug(std::string(failureLog) + outcome.error().message);
                   if (cancel->fired) {
                     // Stopped while failing: reported as cancelled, so the default does not start
                     // after the member has silenced the sound.
                     done(true);
                     return;
                   }
                   playDefault(std::move(done));
                 });
}

}  // namespace alerts
