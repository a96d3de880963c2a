#pragma once
// What the alert sounds play through: one player per play, which starts a bundled asset or a
// file, tells when the sound played out and stops. The app's player sits behind it; tests script
// one.

#include <functional>
#include <memory>
#include <string>

#include "platform/desktop/audio_player.h"
#include "platform/desktop/plugin_call.h"

namespace alerts {

class AlertSoundPlayer {
 public:
  using EventListener = std::function<void(const platform::AudioPlayerEvent& event)>;
  virtual ~AlertSoundPlayer() = default;

  // `started` answers once the sound plays or could not start.
  virtual void playAsset(const std::string& relativePath, platform::Callback<void> started) = 0;
  virtual void playFile(const std::string& path, platform::Callback<void> started) = 0;
  virtual void stop(platform::Callback<void> done) = 0;
  // None: no more events.
  virtual void setEventListener(EventListener listener) = 0;
};

using AlertSoundPlayerFactory = std::function<std::unique_ptr<AlertSoundPlayer>()>;

// The app's player as an alert sound player.
std::unique_ptr<AlertSoundPlayer> wrapAudioPlayer(std::unique_ptr<platform::AudioPlayer> player);

}  // namespace alerts
