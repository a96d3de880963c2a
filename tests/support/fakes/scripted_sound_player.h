#pragma once
// A sound player for the alert sounds that plays nothing: it writes down what it was asked to
// play and stop, and a sound "plays out" after the script's length on the test's clock (never
// without one). Paths in `broken` fail to start.

#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "alerts/sounds/alert_sound_player.h"
#include "platform/clock.h"

namespace support {

struct SoundScript {
  explicit SoundScript(std::shared_ptr<platform::Clock> c) : clock(std::move(c)) {}
  std::shared_ptr<platform::Clock> clock;
  std::optional<std::chrono::milliseconds> length;
  std::set<std::string> broken;
  std::vector<std::string> played;  // "asset:<path>" or "file:<path>", in order
  int stops = 0;
  int players = 0;   // made so far
  int sounding = 0;  // players whose sound has neither played out nor been stopped
};

class ScriptedSoundPlayer final : public alerts::AlertSoundPlayer {
 public:
  explicit ScriptedSoundPlayer(std::shared_ptr<SoundScript> script) : script_(std::move(script)) {
    ++script_->players;
  }
  ~ScriptedSoundPlayer() override { quiet(); }

  void playAsset(const std::string& path, platform::Callback<void> started) override {
    play("asset:" + path, path, std::move(started));
  }
  void playFile(const std::string& path, platform::Callback<void> started) override {
    play("file:" + path, path, std::move(started));
  }
  void stop(platform::Callback<void> done) override {
    ++script_->stops;
    quiet();
    done({});
  }
  void setEventListener(EventListener listener) override { listener_ = std::move(listener); }

 private:
  void play(std::string entry, const std::string& path, platform::Callback<void> started) {
    script_->played.push_back(std::move(entry));
    if (script_->broken.contains(path)) {
      started(std::unexpected(platform::Failure::plain("not playable")));
      return;
    }
    quiet();
    ++script_->sounding;
    sounding_ = true;
    if (script_->length)
      end_ = script_->clock->after(*script_->length, [this] {
        quiet();
        if (auto listener = listener_) listener({platform::AudioPlayerEvent::Kind::Completed, {}});
      });
    started({});
  }
  void quiet() {
    end_.cancel();
    if (sounding_) --script_->sounding;
    sounding_ = false;
  }

  std::shared_ptr<SoundScript> script_;
  EventListener listener_;
  platform::Timer end_;
  bool sounding_ = false;
};

inline alerts::AlertSoundPlayerFactory scriptedSoundPlayers(std::shared_ptr<SoundScript> script) {
  return [script]() -> std::unique_ptr<alerts::AlertSoundPlayer> {
    return std::make_unique<ScriptedSoundPlayer>(script);
  };
}

}  // namespace support
