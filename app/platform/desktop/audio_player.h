#pragma once
// The app's sound player: plays a bundled asset or a file and reports the end of the play.
// Every AudioPlayer is its own player in the plugin, so an alarm and a preview can sound at
// the same time and stopping one leaves the other alone.

#include <functional>
#include <memory>
#include <string>

#include "engine/messenger.h"
#include "platform/desktop/plugin_call.h"

namespace platform {
namespace detail {
struct AudioPlayerState;
}

struct AudioPlayerEvent {
  enum class Kind { Completed, Error };
  Kind kind = Kind::Completed;
  std::string message;  // what went wrong, for Error
};

class AudioPlayer {
 public:
  static constexpr const char* kChannel = "vantyr/audio_player";
  using EventListener = std::function<void(const AudioPlayerEvent& event)>;

  explicit AudioPlayer(engine::Messenger& messenger);
  ~AudioPlayer();
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;

  // Starts the sound, replacing this player's current one; `done` answers once it plays (or
  // could not start). Its end is the event Completed, a broken stream the event Error. Events
  // of an earlier play that arrive after a new one started are dropped.
  void playAsset(const std::string& relativePath, Callback<void> done);
  void playFile(const std::string& absolutePath, Callback<void> done);
  // Ends the current sound without an event. Dropping the player does not stop its sound (the
  // messenger may be gone by then), so a caller that cares stops first.
  void stop(Callback<void> done);
  // 0 to 1; applies to the current sound and to later ones.
  void setVolume(double volume, Callback<void> done);

  // This player's events; not called after the player is gone.
  void setEventListener(EventListener listener);

 private:
  void play(nlohmann::json args, Callback<void> done);

  engine::Messenger& messenger_;
  std::shared_ptr<detail::AudioPlayerState> state_;  // weakly known to the channel's fan-out
};

}  // namespace platform
