// Sound playback through the AudioPlayer wrapper and the GStreamer plugin, into a fakesink
// (there is no sound device on a test machine).

#include <glib/gstdio.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/desktop/audio_player.h"
#include "plugins/audio_player/audio_player_plugin.h"
#include "plugins/audio_player/audio_source.h"
#include "support/main_loop.h"

namespace {

using platform::AudioPlayer;
using platform::AudioPlayerEvent;
using platform::Result;

constexpr auto kPatience = std::chrono::seconds(30);  // the first run builds GStreamer's registry

// Appends the low `bytes` bytes of value, least significant first, as RIFF wants them whatever the
// host's byte order. putLe(out, 8000, 4) takes 0x1f40 and appends 40 1f 00 00.
void putLe(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// 0.1 s of 16-bit mono silence at 8 kHz as a RIFF/WAVE file.
std::string silentWav() {
  constexpr uint32_t kRate = 8000;
  // A tenth of a second is 800 samples of two bytes each, so 1600 bytes.
  constexpr uint32_t kDataBytes = kRate / 10 * 2;
  std::string wav = "RIFF";
  // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of the fmt chunk with its
  // header, 8 of the data header, then the samples. That is 36 + 1600 = 1636 here.
  putLe(wav, 36 + kDataBytes, 4);
  wav += "WAVEfmt ";
  // Length of the fmt chunk's body, the six fields that follow: 2 + 2 + 4 + 4 + 2 + 2. Adding a
  // field means changing this and the 36 above.
  putLe(wav, 16, 4);
  putLe(wav, 1, 2);  // PCM
  putLe(wav, 1, 2);  // mono
  putLe(wav, kRate, 4);
  // Bytes per second, 16000, then bytes per frame, 2, then bits per sample, 16. The three must
  // agree with the rate and the mono format.
  putLe(wav, kRate * 2, 4);
  putLe(wav, 2, 2);
  putLe(wav, 16, 2);
  wav += "data";
  putLe(wav, kDataBytes, 4);
  wav.append(kDataBytes, '\0');
  return wav;
}

class AudioPlayerTest : public testing::Test {
 protected:
  void SetUp() override {
    // The sink is chosen before the plugin is registered, and so before a test can play anything.
    audio_player_plugin_use_audio_sink("fakesink");
    EnginePluginRegistrar* registrar =
        engine::newDetachedRegistrar(messenger_, "AudioPlayerPlugin");
    audio_player_plugin_register_with_registrar(registrar);
    g_object_unref(registrar);
    dir_ = g_dir_make_tmp("audio-player-XXXXXX", nullptr);
    // A failed ASSERT here skips the test body, but TearDown still runs, which is why it checks
    // dir_ for null.
    ASSERT_NE(dir_, nullptr);
  }
  void TearDown() override {
    // g_rmdir removes only an empty directory, so the files have to go first.
    for (const auto& file : files_) g_unlink(file.c_str());
    if (dir_) g_rmdir(dir_);
    g_free(dir_);
  }

  // The temporary stream is closed at the end of its statement, so the bytes are on their way to
  // the player only after they are flushed. The path is remembered for TearDown; a file made in
  // dir_ by other means would keep the directory from being removed.
  std::string writeFile(const std::string& name, const std::string& bytes) {
    const std::string path = std::string(dir_) + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    files_.push_back(path);
    return path;
  }

  // Collects a player's events.
  static void record(AudioPlayer& player, std::vector<AudioPlayerEvent>& events) {
    // The listener refers to the caller's vector, so the main loop may be pumped only while that
    // vector lives.
    player.setEventListener([&events](const AudioPlayerEvent& e) { events.push_back(e); });
  }

  // Turns a callback call into a returned Result: it starts the call with a callback that fills
  // `answer`, then runs the main loop until the answer is there. Silence for kPatience becomes a
  // failure with the text "no answer", so the caller's own check reports it.
  static Result<void> await(const std::function<void(platform::Callback<void>)>& call) {
    std::optional<Result<void>> answer;
    call([&](Result<void> r) { answer = std::move(r); });
    if (!support::pumpUntil([&] { return answer.has_value(); }, kPatience))
      return std::unexpected(platform::Failure::plain("no answer"));
    return std::move(*answer);
  }

  engine::Messenger messenger_;
  gchar* dir_ = nullptr;
  std::vector<std::string> files_;
};

TEST_F(AudioPlayerTest, PlaysAShortFileAndReportsItsEnd) {
  const std::string wav = writeFile("silence.wav", silentWav());
  AudioPlayer player(messenger_);
  std::vector<AudioPlayerEvent> events;
  record(player, events);

  auto started = await([&](auto done) { player.playFile(wav, done); });
  ASSERT_TRUE(started) << started.error().message;
  // The answer to playFile says only that the play started. Its end comes separately, as an event.
  ASSERT_TRUE(support::pumpUntil([&] { return !events.empty(); }, kPatience));
  EXPECT_EQ(events.front().kind, AudioPlayerEvent::Kind::Completed) << events.front().message;

  // The same player plays again after its end.
  events.clear();
  // The events were emptied first; otherwise the wait below would be met at once by the end of the
  // first play.
  ASSERT_TRUE(await([&](auto done) { player.playFile(wav, done); }));
  ASSERT_TRUE(support::pumpUntil([&] { return !events.empty(); }, kPatience));
  EXPECT_EQ(events.front().kind, AudioPlayerEvent::Kind::Completed);
}

// Two players sound side by side, and a play that replaces an unfinished one is reported once.
TEST_F(AudioPlayerTest, EachPlayerReportsOnlyItsOwnNewestPlay) {
  const std::string wav = writeFile("silence.wav", silentWav());
  AudioPlayer alarm(messenger_);
  AudioPlayer preview(messenger_);
  std::vector<AudioPlayerEvent> alarmEvents;
  std::vector<AudioPlayerEvent> previewEvents;
  record(alarm, alarmEvents);
  record(preview, previewEvents);

  // The three calls go out without pumping the loop in between, and nobody waits for their
  // answers.
  alarm.playFile(wav, {});
  alarm.playFile(wav, {});  // replaces the first before it could end
  preview.playFile(wav, {});
  ASSERT_TRUE(support::pumpUntil([&] { return !alarmEvents.empty() && !previewEvents.empty(); },
                                 kPatience));
  support::pumpFor(std::chrono::milliseconds(300));  // a stale end would arrive by now
  // Two plays on this player give one event: the replaced play reports neither an end nor an
  // error. The extra 300 ms matter because the wait above stops at the first event of each player
  // and could not see a second.
  EXPECT_EQ(alarmEvents.size(), 1u);
  EXPECT_EQ(previewEvents.size(), 1u);
}

TEST_F(AudioPlayerTest, ABrokenFileIsAnErrorEvent) {
  // Only the name says WAV: 4096 equal bytes hold no RIFF header.
  const std::string bad = writeFile("broken.wav", std::string(4096, '\x5a'));
  AudioPlayer player(messenger_);
  std::vector<AudioPlayerEvent> events;
  record(player, events);

  // The play starts; the stream finds out that the bytes are no sound a moment later.
  auto started = await([&](auto done) { player.playFile(bad, done); });
  ASSERT_TRUE(started) << started.error().message;
  ASSERT_TRUE(support::pumpUntil([&] { return !events.empty(); }, kPatience));
  EXPECT_EQ(events.front().kind, AudioPlayerEvent::Kind::Error);
  EXPECT_FALSE(events.front().message.empty());
}

TEST_F(AudioPlayerTest, RefusesSourcesOutsideTheAssetsAndMissingFiles) {
  AudioPlayer player(messenger_);
  struct Case {
    const char* name;
    // The same type as await's parameter, so a case is handed over as it stands.
    std::function<void(platform::Callback<void>)> play;
    const char* code;
  };
  // The first three are refused for the form of the path, even if such a file exists. The last two
  // are well formed but name nothing. The separate codes let a caller tell the two apart.
  const Case cases[] = {
      {"asset climbing out", [&](auto done) { player.playAsset("../lib/libengine.so", done); },
       "invalid_argument"},
      {"absolute asset", [&](auto done) { player.playAsset("/etc/passwd", done); },
       "invalid_argument"},
      {"relative file", [&](auto done) { player.playFile("sounds/a.wav", done); },
       "invalid_argument"},
      {"missing file",
       [&](auto done) { player.playFile(std::string(dir_) + "/missing.wav", done); }, "not_found"},
      {"missing asset", [&](auto done) { player.playAsset("sounds/no_such_sound.mp3", done); },
       "not_found"},
  };
  for (const auto& c : cases) {
    auto answer = await(c.play);
    // Stops at a wrongly accepted source, because a successful Result has no error to read below.
    ASSERT_FALSE(answer) << c.name;
    EXPECT_EQ(answer.error().code, c.code) << c.name;
  }
}

// The wrapper's bookkeeping against a scripted plugin: ends of superseded or stopped plays are
// dropped, and the volume carries over to later plays.
TEST(AudioPlayerEvents, DeliversOnlyTheEndOfTheCurrentPlay) {
  using nlohmann::json;
  engine::Messenger messenger;
  std::vector<json> plays;
  messenger.setMethodHandler(AudioPlayer::kChannel,
                             [&](const std::string& method, const json& args, engine::Reply reply) {
                               // Only the arguments of "play" are kept, but every method, the
                               // volume and stop calls included, is answered with success.
                               if (method == "play") plays.push_back(args);
                               reply(engine::MethodResult::success());
                             });
  AudioPlayer player(messenger);
  std::vector<AudioPlayerEvent> events;
  player.setEventListener([&](const AudioPlayerEvent& e) { events.push_back(e); });
  // Speaks for the plugin: it echoes the player and token of a recorded play, by which the wrapper
  // decides whether the end still counts, then runs the loop so that the event is delivered.
  const auto end = [&](const json& play) {
    messenger.sendEvent(
        AudioPlayer::kChannel,
        {{"event", "completed"}, {"player", play["player"]}, {"token", play["token"]}});
    support::pumpPending();
  };

  player.playFile("/sounds/a.wav", {});
  // Set between the two plays, so a.wav must go out with the default 1.0 and b.wav with 0.25.
  player.setVolume(0.25, {});
  player.playFile("/sounds/b.wav", {});
  ASSERT_TRUE(support::pumpUntil([&] { return plays.size() == 2; }));
  EXPECT_EQ(plays[0]["volume"], 1.0);
  EXPECT_EQ(plays[1]["volume"], 0.25);

  end(plays[0]);  // the first play was replaced
  EXPECT_TRUE(events.empty());
  end(plays[1]);
  EXPECT_EQ(events.size(), 1u);
  player.stop({});
  // Repeats the very token that was accepted just before; after stop() it must add nothing.
  end(plays[1]);  // too late: stopped
  EXPECT_EQ(events.size(), 1u);

  // A plugin fake that names no player reaches every player.
  messenger.sendEvent(AudioPlayer::kChannel, {{"event", "error"}, {"message", "device lost"}});
  support::pumpPending();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].kind, AudioPlayerEvent::Kind::Error);
  EXPECT_EQ(events[1].message, "device lost");
}

TEST(AudioSource, AssetPathsStayInsideTheAssetsFolder) {
  // Only a whole ".." segment is refused, so "a..b/c.wav" passes while "sounds/.." does not. Empty
  // segments are refused too, which covers the empty path, a leading or trailing slash and
  // "sounds//a.wav".
  const std::pair<std::string_view, std::optional<std::string>> cases[] = {
      {"sounds/default_sound.mp3", "/opt/app/assets/sounds/default_sound.mp3"},
      {"beep.wav", "/opt/app/assets/beep.wav"},
      {"a..b/c.wav", "/opt/app/assets/a..b/c.wav"},
      {"", std::nullopt},
      {"/etc/passwd", std::nullopt},
      {"../lib/x.so", std::nullopt},
      {"sounds/../../x", std::nullopt},
      {"sounds/..", std::nullopt},
      {"sounds//a.wav", std::nullopt},
      {"sounds/", std::nullopt},
  };
  for (const auto& [relative, expected] : cases)
    EXPECT_EQ(plugins::assetPath("/opt/app", relative), expected) << relative;
}

}  // namespace
