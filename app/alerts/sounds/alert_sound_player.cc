/*
 * Adapts the platform's audio player to the AlertSoundPlayer interface by handing each call
 * straight on, so the sound service depends on the interface alone.
 */
#include "alerts/sounds/alert_sound_player.h"

#include <utility>

namespace alerts {

namespace {

class WrappedAudioPlayer final : public AlertSoundPlayer {
 public:
  // Takes sole ownership. The methods use player_ without a check, so it must not be null;
  // wrapAudioPlayer ensures that.
  explicit WrappedAudioPlayer(std::unique_ptr<platform::AudioPlayer> player)
      : player_(std::move(player)) {}

  void playAsset(const std::string& relativePath, platform::Callback<void> started) override {
    player_->playAsset(relativePath, std::move(started));
  }
  void playFile(const std::string& path, platform::Callback<void> started) override {
    player_->playFile(path, std::move(started));
  }
  void stop(platform::Callback<void> done) override { player_->stop(std::move(done)); }
  void setEventListener(EventListener listener) override {
    player_->setEventListener(std::move(listener));
  }

 private:
  std::unique_ptr<platform::AudioPlayer> player_;
};

}  // namespace

std::unique_ptr<AlertSoundPlayer> wrapAudioPlayer(std::unique_ptr<platform::AudioPlayer> player) {
  // No player gives no wrapper, so a caller can test the result itself for null.
  if (!player) return nullptr;
  return std::make_unique<WrappedAudioPlayer>(std::move(player));
}

}  // namespace alerts
