#include "platform/desktop/audio_player.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

namespace platform {

using nlohmann::json;

struct detail::AudioPlayerState {
  std::string id;
  int64_t latestToken = 0;  // the mark of the newest play; older events are stale
  double volume = 1.0;
  AudioPlayer::EventListener listener;
};

namespace {

// The channel has one event listener per messenger, while there may be many players: one
// fan-out per messenger owns that listener and hands each event to its player. The fan-out
// lives exactly as long as the messenger keeps the listener, so a later messenger at the same
// address starts afresh.
struct Fanout {
  explicit Fanout(engine::Messenger* m) : messenger(m) {}
  ~Fanout();
  void dispatch(const json& event);

  engine::Messenger* messenger;
  std::vector<std::weak_ptr<detail::AudioPlayerState>> players;
};

// Never freed: a fan-out may die after static destruction, with the last messenger.
std::map<engine::Messenger*, std::weak_ptr<Fanout>>& fanouts() {
  static auto* map = new std::map<engine::Messenger*, std::weak_ptr<Fanout>>();
  return *map;
}

Fanout::~Fanout() {
  auto it = fanouts().find(messenger);
  if (it != fanouts().end() && it->second.expired()) fanouts().erase(it);
}

void Fanout::dispatch(const json& event) {
  if (!event.is_object()) return;
  auto kind = event.find("event");
  if (kind == event.end() || !kind->is_string()) return;
  AudioPlayerEvent decoded;
  if (*kind == "completed") {
    decoded.kind = AudioPlayerEvent::Kind::Completed;
  } else if (*kind == "error") {
    decoded.kind = AudioPlayerEvent::Kind::Error;
    auto message = event.find("message");
    decoded.message = message != event.end() && message->is_string() ? message->get<std::string>()
                                                                     : "Sound playback failed";
  } else {
    return;
  }
  auto player = event.find("player");
  auto token = event.find("token");
  std::erase_if(players, [](const auto& weak) { return weak.expired(); });
  const auto receivers = players;  // a listener may create or drop players
  for (const auto& weak : receivers) {
    auto state = weak.lock();
    if (!state || !state->listener) continue;
    // An event naming no player (a plain fake of the plugin) is everyone's.
    if (player != event.end() && (!player->is_string() || *player != state->id)) continue;
    if (token != event.end() && token->is_number_integer() &&
        token->get<int64_t>() != state->latestToken)
      continue;
    auto listener = state->listener;
    listener(decoded);
  }
}

void join(engine::Messenger& messenger, const std::shared_ptr<detail::AudioPlayerState>& state) {
  auto& slot = fanouts()[&messenger];
  auto fanout = slot.lock();
  if (!fanout) {
    fanout = std::make_shared<Fanout>(&messenger);
    slot = fanout;
    messenger.setEventListener(AudioPlayer::kChannel,
                               [fanout](const json& event) { fanout->dispatch(event); });
  }
  std::erase_if(fanout->players, [](const auto& weak) { return weak.expired(); });
  fanout->players.push_back(state);
}

std::string newPlayerId() {
  static uint64_t next = 0;
  return "player-" + std::to_string(++next);
}

}  // namespace

AudioPlayer::AudioPlayer(engine::Messenger& messenger)
    : messenger_(messenger), state_(std::make_shared<detail::AudioPlayerState>()) {
  state_->id = newPlayerId();
  join(messenger_, state_);
}

AudioPlayer::~AudioPlayer() = default;  // the fan-out forgets the state on its own

void AudioPlayer::playAsset(const std::string& relativePath, Callback<void> done) {
  play({{"asset", relativePath}}, std::move(done));
}

void AudioPlayer::playFile(const std::string& absolutePath, Callback<void> done) {
  play({{"file", absolutePath}}, std::move(done));
}

void AudioPlayer::play(json args, Callback<void> done) {
  args["player"] = state_->id;
  args["volume"] = state_->volume;
  args["token"] = ++state_->latestToken;
  detail::callPluginVoid(messenger_, kChannel, "play", std::move(args), std::move(done));
}

void AudioPlayer::stop(Callback<void> done) {
  ++state_->latestToken;  // whatever the stopped play still reports is stale
  detail::callPluginVoid(messenger_, kChannel, "stop", {{"player", state_->id}}, std::move(done));
}

void AudioPlayer::setVolume(double volume, Callback<void> done) {
  state_->volume = std::isnan(volume) ? 0.0 : std::clamp(volume, 0.0, 1.0);
  detail::callPluginVoid(messenger_, kChannel, "setVolume",
                         {{"player", state_->id}, {"volume", state_->volume}}, std::move(done));
}

void AudioPlayer::setEventListener(EventListener listener) {
  state_->listener = std::move(listener);
}

}  // namespace platform
