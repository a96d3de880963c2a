// The alert sounds with a scripted player on a manual clock: the stored settings and their keys,
// the preview and alarm slots, repetitions and their time limit, and the copy of a chosen file.

#include "alerts/sounds/alert_sound_service.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/fakes/scripted_sound_player.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/temp_dir.h"
#include "support/temp_preferences.h"

namespace {

using alerts::AlertSoundService;
using namespace std::chrono_literals;

// The scripted player records what it plays with a prefix, "asset:" for a bundled sound and
// "file:" for one on disk.
const std::string kDefault = std::string("asset:") + alerts::kDefaultAlertSoundAsset;
// Mixed case on purpose: the tests look up lower-case keys, so a missing normalisation would show.
const std::optional<std::string> kEmail = "Member@Example.Test";

// The trimmed, lower-cased email is appended to the base key after an underscore. A blank email
// counts as none, and both use the bare key.
TEST(AlertSoundKeys, ScopedByTheTrimmedLowerCasedEmail) {
  const struct {
    std::optional<std::string> email;
    const char* key;
  } cases[] = {{" Member@Example.TEST ", "profile_alert_sound_path_member@example.test"},
               {"  ", "profile_alert_sound_path"},
               {std::nullopt, "profile_alert_sound_path"}};
  for (const auto& c : cases)
    EXPECT_EQ(alerts::alertSoundPreferenceKey(alerts::kAlertSoundPathKey, c.email), c.key);
}

// "a.b.Mp3" gives ".mp3" because only the last dot counts. A dot at the very start or the very end
// gives no extension, so ".mp3" is a name and "alarm." has nothing after its dot.
TEST(AlertSoundKeys, TheExtensionFromTheLastDotLowerCased) {
  const std::pair<const char*, const char*> cases[] = {
      {"Ping.WAV", ".wav"}, {"a.b.Mp3", ".mp3"}, {"alarm", ""}, {".mp3", ""}, {"alarm.", ""}};
  for (const auto& [name, extension] : cases)
    EXPECT_EQ(alerts::alertSoundExtension(name), extension) << name;
}

// One minute before midnight, the next local day starts exactly one minute later, and it is
// formatted with the new day and 00:00.
TEST(AlertSoundKeys, MuteTimesInLocalTime) {
  // The tests run with TZ=UTC.
  const auto evening = std::chrono::sys_days{2025y / 3 / 7} + 23h + 59min;
  EXPECT_EQ(alerts::formatMuteUntil(evening), "2025-03-07 23:59");
  EXPECT_EQ(alerts::startOfNextLocalDay(evening), evening + 1min);
  EXPECT_EQ(alerts::formatMuteUntil(alerts::startOfNextLocalDay(evening)), "2025-03-08 00:00");
}

// Runs the service with a player, clock and file dialog that the tests control. Playback moves
// only when clock_ advances, and script_ records what was started and how many sounds are on.
// Copying a chosen file is the exception and needs the main loop to be pumped.
class AlertSoundServiceTest : public testing::Test {
 protected:
  void SetUp() override { remake(); }
  void remake() {
    // The old service goes first, so two of them never work on the same preferences and folder at
    // once.
    service_.reset();
    service_ = std::make_unique<AlertSoundService>(alerts::AlertSoundConnections{
        .clock = clock_,
        .preferences = preferences_.get(),
        .newPlayer = support::scriptedSoundPlayers(script_),
        .pickFile =
            [this](platform::FileFilter filter,
                   platform::Callback<std::optional<std::string>> done) {
              // The dialog only stores its callback. The test answers it later, which makes it
              // possible to act while a choice is still open.
              filters_.push_back(filter.name);
              dialogs_.push_back(std::move(done));
            },
        .supportFolder = data_.path()});
  }
  std::string write(const std::string& name, const std::string& bytes = "RIFF") {
    const auto path = data_ / name;
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // its path is handed out.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  // Starts a preview; the flag turns true when it ended.
  std::shared_ptr<bool> preview() {
    // The flag is shared and captured by value because the sound may end long after this helper
    // has returned.
    auto ended = std::make_shared<bool>(false);
    service_->playAlertSound(kEmail, [ended](platform::Result<void> r) {
      EXPECT_TRUE(r) << r.error().message;
      *ended = true;
    });
    return ended;
  }
  // The same as preview() but for the alarm slot, which has its own rules for muting and stopping.
  std::shared_ptr<bool> alarm() {
    auto ended = std::make_shared<bool>(false);
    service_->playAlarmSound(kEmail, [ended](platform::Result<void> r) {
      EXPECT_TRUE(r) << r.error().message;
      *ended = true;
    });
    return ended;
  }
  // Chooses `path` in the dialog and waits for the copy.
  platform::Result<std::optional<alerts::AlertSoundSettings>> pick(
      std::optional<std::string> path) {
    // Three layers: no answer yet, a failure of the copy, and a success that is empty when the
    // dialog was cancelled.
    std::optional<platform::Result<std::optional<alerts::AlertSoundSettings>>> outcome;
    service_->pickCustomAlertSound(kEmail, [&](auto r) { outcome = std::move(r); });
    EXPECT_EQ(dialogs_.size(), 1u);
    // Taken out of the list before it is called, so the next pick starts with no dialog and the
    // count of one holds again.
    auto answer = std::move(dialogs_.back());
    dialogs_.clear();
    answer(std::move(path));
    EXPECT_TRUE(support::pumpUntil([&] { return outcome.has_value(); }));
    return outcome.value_or(std::unexpected(platform::Failure::plain("no answer")));
  }

  // Order matters: the script is built from the clock, and the service comes last so that it is
  // destroyed first, while the preferences it points to still exist.
  support::TempDir data_{"alert-sounds"};
  support::TempPreferences preferences_;
  std::shared_ptr<support::ManualClock> clock_ = std::make_shared<support::ManualClock>();
  std::shared_ptr<support::SoundScript> script_ = std::make_shared<support::SoundScript>(clock_);
  std::vector<std::string> filters_;
  std::vector<platform::Callback<std::optional<std::string>>> dialogs_;
  std::unique_ptr<AlertSoundService> service_;
};

TEST_F(AlertSoundServiceTest, SettingsReadBackWithTheirDefaults) {
  EXPECT_EQ(service_->loadAlertSoundSettings(kEmail), alerts::AlertSoundSettings{});
  // A count out of range reads back as 1 and is not moved to the nearest limit: 6 gives 1, not 5.
  const struct {
    int stored;
    int read;
  } counts[] = {{3, 3}, {5, 5}, {0, 1}, {6, 1}};
  for (const auto& c : counts) {
    service_->setAlertSoundBeepCount(kEmail, c.stored);
    EXPECT_EQ(service_->loadAlertSoundSettings(kEmail).beepCount, c.read) << c.stored;
  }
  // Writes past the setter, so the check has to happen on reading too and not only on storing.
  preferences_->set(alerts::alertSoundPreferenceKey(alerts::kAlertBeepCountKey, kEmail), 9);
  EXPECT_EQ(service_->loadAlertSoundSettings(kEmail).beepCount, 1) << "stored out of range";

  service_->setAlertSoundEnabled(kEmail, false);
  // The key is written out in full to pin down the stored name, which a renamed constant would
  // otherwise change unnoticed.
  EXPECT_TRUE(preferences_->get("profile_alert_sound_enabled_member@example.test"));
  EXPECT_FALSE(service_->loadAlertSoundSettings(kEmail).enabled);
  EXPECT_TRUE(service_->loadAlertSoundSettings(std::nullopt).enabled) << "another user's keys";

  const auto now = clock_->now();
  // A mute time in the past is not an active mute.
  service_->muteAlertSoundUntil(kEmail, now - 1s);
  EXPECT_FALSE(alerts::isAlertSoundMuted(service_->loadAlertSoundSettings(kEmail), now));
  // The extra 500 microseconds are lost because the time is kept in milliseconds.
  service_->muteAlertSoundUntil(kEmail, now + 1h + 500us);
  const auto muted = service_->loadAlertSoundSettings(kEmail);
  EXPECT_EQ(muted.mutedUntil, now + 1h) << "whole milliseconds";
  EXPECT_TRUE(alerts::isAlertSoundMuted(muted, now));
  service_->clearAlertSoundMute(kEmail);
  EXPECT_FALSE(service_->loadAlertSoundSettings(kEmail).mutedUntil);
}

// Previews share one slot, so a new one ends the running one. The first then reports success and
// not an error, as the helper's callback checks.
TEST_F(AlertSoundServiceTest, ASecondPreviewStopsTheFirstAndOnlyItPlays) {
  const auto first = preview();
  EXPECT_EQ(script_->sounding, 1);
  const auto second = preview();
  EXPECT_TRUE(*first);
  EXPECT_FALSE(*second);
  EXPECT_EQ(script_->sounding, 1);
  EXPECT_EQ(script_->played, (std::vector<std::string>{kDefault, kDefault}));
  // Stopping also completes the stopped preview's own callback, without the clock moving.
  service_->stopActiveAlertSound([](platform::Result<void>) {});
  EXPECT_TRUE(*second);
  EXPECT_EQ(script_->sounding, 0);
  // Stopping with nothing playing is a success too, so callers need not ask first.
  service_->stopActiveAlertSound([](platform::Result<void> r) { EXPECT_TRUE(r); });
}

// Three repetitions of a 2 second sound take 6 seconds. When the length is unknown each repetition
// is cut at its limit, and 45 seconds for three makes that 15 each.
TEST_F(AlertSoundServiceTest, RepetitionsFollowTheBeepCountAndEachEndsAtTheLimit) {
  const struct {
    std::optional<std::chrono::milliseconds> length;
    std::chrono::milliseconds whole;
  } cases[] = {{2s, 6s}, {std::nullopt, 45s}};
  service_->setAlertSoundBeepCount(kEmail, 3);
  for (const auto& c : cases) {
    script_->length = c.length;
    script_->played.clear();
    const auto ended = preview();
    // One millisecond before the end the third repetition is still running. The last millisecond
    // ends it, and the unchanged count shows that no fourth one starts.
    clock_->advance(c.whole - 1ms);
    EXPECT_FALSE(*ended);
    EXPECT_EQ(script_->played.size(), 3u);
    clock_->advance(1ms);
    EXPECT_TRUE(*ended);
    EXPECT_EQ(script_->played.size(), 3u);
  }
}

// The failed attempt does not use up a repetition: with a beep count of 2 the player sees the file
// once and then the default twice. At 1 second each, the whole still takes 2 seconds.
TEST_F(AlertSoundServiceTest, AFileThatFailsGivesWayToTheDefaultSound) {
  script_->length = 1s;
  service_->setAlertSoundBeepCount(kEmail, 2);
  const auto gone = (data_ / "gone.mp3").string();
  preferences_->set(alerts::alertSoundPreferenceKey(alerts::kAlertSoundPathKey, kEmail), gone);
  // The script must be told the player's source to fail on, and the stored path is that source
  // without its prefix.
  script_->broken.insert(gone);
  const auto previewed = preview();
  clock_->advance(2s);
  EXPECT_TRUE(*previewed);
  EXPECT_EQ(script_->played, (std::vector<std::string>{"file:" + gone, kDefault, kDefault}));

  script_->played.clear();
  // The alarm tries the file again, so the failure during the preview is not remembered.
  const auto alarmed = alarm();
  clock_->advance(2s);
  EXPECT_TRUE(*alarmed);
  EXPECT_EQ(script_->played, (std::vector<std::string>{"file:" + gone, kDefault, kDefault}));
}

TEST_F(AlertSoundServiceTest, TheAlarmSoundsOnlyWhenAudibleAndMutingStopsIt) {
  std::vector<bool> flags;
  // The watcher hears changes only. Nothing is reported on subscribing, which is why the flags
  // later begin with true.
  auto watch = service_->observeAlarmSoundPlaying([&](bool on) { flags.push_back(on); });
  const auto ringing = alarm();
  EXPECT_TRUE(service_->alarmSoundPlaying());
  const auto previewing = preview();
  EXPECT_EQ(script_->sounding, 2) << "a preview and an alarm side by side";

  // Muting ends the alarm at once, while the preview, which the user started by hand, continues.
  service_->muteAlertSoundUntil(kEmail, clock_->now() + 1h);
  EXPECT_TRUE(*ringing);
  EXPECT_FALSE(*previewing);
  // The preview running beside it adds no flags, so these changes belong to the alarm slot alone.
  EXPECT_EQ(flags, (std::vector<bool>{true, false}));

  script_->played.clear();
  // The flag is already true when the helper returns, with no time passing. A silent alarm still
  // completes, so nobody waits for it.
  EXPECT_TRUE(*alarm()) << "muted: ends at once";
  service_->clearAlertSoundMute(kEmail);
  service_->setAlertSoundEnabled(kEmail, false);
  EXPECT_TRUE(*alarm()) << "switched off: ends at once";
  EXPECT_TRUE(script_->played.empty());
  EXPECT_FALSE(*previewing) << "the preview goes on";

  service_->setAlertSoundEnabled(kEmail, true);
  const auto again = alarm();
  // Switching off must stop a ringing alarm as muting does, not merely prevent the next one.
  service_->setAlertSoundEnabled(kEmail, false);
  EXPECT_TRUE(*again) << "switching off stops it";
  EXPECT_FALSE(service_->alarmSoundPlaying());
}

// The copy is named after the clock's time in microseconds plus the lower-cased extension, while
// the settings keep the original file name for display. That way names from outside never decide
// where a file is written.
TEST_F(AlertSoundServiceTest, AChosenFileIsCopiedInPlaceOfThePreviousOne) {
  clock_->advance(1234ms);
  const auto micros =
      std::chrono::floor<std::chrono::microseconds>(clock_->now()).time_since_epoch().count();
  const auto first = pick(write("Ping.WAV", "first"));
  ASSERT_TRUE(first && *first);
  const auto copy = data_ / "alert_sounds" / ("alert_" + std::to_string(micros) + ".wav");
  EXPECT_EQ((*first)->customSoundPath, copy.string());
  EXPECT_EQ((*first)->customSoundName, "Ping.WAV");
  EXPECT_EQ(filters_, (std::vector<std::string>{"Audio"}));
  EXPECT_EQ(service_->loadAlertSoundSettings(kEmail).customSoundName, "Ping.WAV");
  EXPECT_TRUE(std::filesystem::exists(copy));

  // A copy that fails keeps the previous sound.
  EXPECT_FALSE(pick((data_ / "missing.mp3").string()));
  // The old copy may only go once the new one exists; otherwise a failed choice would leave the
  // user without a sound.
  EXPECT_EQ(service_->loadAlertSoundSettings(kEmail).customSoundPath, copy.string());
  EXPECT_TRUE(pick(std::nullopt).value() == std::nullopt) << "cancelled";

  // Plants a ringtone to show that choosing a file clears it, so the two kinds of custom sound are
  // not set together.
  preferences_->set(alerts::alertSoundPreferenceKey(alerts::kAlertSoundRingtoneUriKey, kEmail),
                    "content://ring");
  // Moves the time on so that the second copy gets a name of its own.
  clock_->advance(1s);
  const auto second = pick(write("alarm", "second"));
  ASSERT_TRUE(second && *second);
  // A source without an extension is copied without one; none is made up.
  EXPECT_EQ(std::filesystem::path(*(*second)->customSoundPath).extension(), "");
  EXPECT_FALSE(std::filesystem::exists(copy)) << "the previous copy is deleted";
  EXPECT_FALSE(service_->loadAlertSoundSettings(kEmail).hasRingtone());

  // Restoring deletes the current copy as well as the settings, so no unused files are left in the
  // folder.
  service_->restoreDefaultAlertSound(kEmail);
  EXPECT_FALSE(std::filesystem::exists(*(*second)->customSoundPath));
  EXPECT_EQ(service_->loadAlertSoundSettings(kEmail), alerts::AlertSoundSettings{});
}

// The stored path begins with the sound folder but leads out of it through "..". Comparing only
// its beginning would delete the member's own file. The setting is cleared even though the file
// stays.
TEST_F(AlertSoundServiceTest, OnlyCopiesInTheSoundFolderAreDeleted) {
  const auto outside = write("mine.mp3");
  // The folder has to exist, or the path through it would not reach the file and the test would
  // prove nothing.
  std::filesystem::create_directories(data_ / "alert_sounds");
  preferences_->set(alerts::alertSoundPreferenceKey(alerts::kAlertSoundPathKey, kEmail),
                    (data_ / "alert_sounds" / ".." / "mine.mp3").string());
  service_->restoreDefaultAlertSound(kEmail);
  EXPECT_TRUE(std::filesystem::exists(outside));
  EXPECT_FALSE(service_->loadAlertSoundSettings(kEmail).hasCustomSound());
}

// The second call comes before the dialog is answered, so it joins the open choice. Both callbacks
// then get the same settings, from one dialog and one answer.
TEST_F(AlertSoundServiceTest, CallsDuringAChoiceShareItsDialogAndOutcome) {
  int answered = 0;
  for (int i = 0; i < 2; ++i)
    service_->pickCustomAlertSound(kEmail, [&](auto r) {
      EXPECT_TRUE(r && *r && (*r)->customSoundName == "x.ogg");
      ++answered;
    });
  // Fatal, because the next line indexes the list.
  ASSERT_EQ(dialogs_.size(), 1u);
  dialogs_[0](write("x.ogg"));
  ASSERT_TRUE(support::pumpUntil([&] { return answered == 2; }));
}

}  // namespace
