/*
 * Plays sound files through GStreamer, one playbin pipeline per player id. A play request checks
 * its arguments, drops the player's current stream, then starts a new one and keeps it in the
 * plugin's map. From there the main loop hands bus messages to the stream, and the first end or
 * error goes to the app as an event and erases the stream. GStreamer's functions are reached
 * through the table of gst(), so a play must load and initialise the library before it creates a
 * stream.
 */
#include "plugins/audio_player/audio_player_plugin.h"

#include <gst/gst.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "plugins/audio_player/audio_source.h"
#include "plugins/common/library_functions.h"
#include "plugins/common/method_args.h"

namespace {

using engine::MethodResult;
using nlohmann::json;

// GStreamer and the libraries it brings load at the first play (plugins::LibraryFunctions).
struct Gst {
  // decltype takes the signature from the header without linking the function. A further GStreamer
  // call needs a field here and a bind in gst(); macros such as GST_MESSAGE_TYPE need neither.
  decltype(&gst_is_initialized) isInitialized;
  decltype(&gst_init_check) initCheck;
  decltype(&gst_element_factory_make) elementFactoryMake;
  decltype(&gst_element_set_state) elementSetState;
  decltype(&gst_element_get_bus) elementGetBus;
  decltype(&gst_object_ref_sink) objectRefSink;
  decltype(&gst_object_unref) objectUnref;
  decltype(&gst_filename_to_uri) filenameToUri;
  decltype(&gst_bus_add_watch) busAddWatch;
  decltype(&gst_bus_pop_filtered) busPopFiltered;
  decltype(&gst_message_parse_error) messageParseError;
  decltype(&gst_mini_object_unref) miniObjectUnref;
};

// Null when the library or one of its functions is missing.
const Gst* gst() {
  // Runs once, at the first call, and keeps its outcome: after a failed load every later call gets
  // null too. The table is static, so the pointer stays valid.
  static const Gst* const loaded = []() -> const Gst* {
    static Gst api;
    plugins::LibraryFunctions library("libgstreamer-1.0.so.0");
    // The compiler cannot compare the text with the field, so each name must be that of the
    // function the field was declared from.
    library.bind(api.isInitialized, "gst_is_initialized");
    library.bind(api.initCheck, "gst_init_check");
    library.bind(api.elementFactoryMake, "gst_element_factory_make");
    library.bind(api.elementSetState, "gst_element_set_state");
    library.bind(api.elementGetBus, "gst_element_get_bus");
    library.bind(api.objectRefSink, "gst_object_ref_sink");
    library.bind(api.objectUnref, "gst_object_unref");
    library.bind(api.filenameToUri, "gst_filename_to_uri");
    library.bind(api.busAddWatch, "gst_bus_add_watch");
    library.bind(api.busPopFiltered, "gst_bus_pop_filtered");
    library.bind(api.messageParseError, "gst_message_parse_error");
    library.bind(api.miniObjectUnref, "gst_mini_object_unref");
    return library.complete() ? &api : nullptr;
  }();
  return loaded;
}

constexpr char kChannel[] = "vantyr/audio_player";
constexpr char kDefaultPlayer[] = "default";

// playbin's "flags" bits (GstPlayFlags lives in the plugin, not in a public header).
constexpr gint kPlayFlagVideo = 1 << 0;
constexpr gint kPlayFlagText = 1 << 2;

// Read by each Stream::start(), so a change leaves sounds already playing alone. An empty name
// leaves the choice of output to playbin.
std::string& audioSinkFactory() {
  static std::string name;
  return name;
}

class AudioPlayerPlugin;

// One play of one player: a playbin and its bus watch on the main loop.
class Stream {
 public:
  Stream(AudioPlayerPlugin* plugin, std::string player, json token)
      : plugin_(plugin), player_(std::move(player)), token_(std::move(token)) {}
  // Copes with a start() that stopped halfway, as watch and pipeline are released only if they
  // were set. GStreamer wants an element in the NULL state before its last reference goes.
  ~Stream() {
    if (watch_) g_source_remove(watch_);
    if (pipeline_) {
      gst()->elementSetState(pipeline_, GST_STATE_NULL);
      gst()->objectUnref(pipeline_);
    }
  }
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;

  // Builds the pipeline and starts it; the text of the failure otherwise.
  std::optional<std::string> start(const std::string& path, double volume) {
    pipeline_ = gst()->elementFactoryMake("playbin", nullptr);
    if (!pipeline_) return "GStreamer's playbin is not installed";
    // A new element carries a floating reference; sinking it makes the stream an owner, matched by
    // the unref in the destructor.
    gst()->objectRefSink(pipeline_);
    // Audio only: cover art inside a sound file must not open a video window.
    gint flags = 0;
    // The other bits stay as playbin has them: flags of 7 would become 2, which leaves audio
    // alone.
    g_object_get(pipeline_, "flags", &flags, nullptr);
    g_object_set(pipeline_, "flags", flags & ~(kPlayFlagVideo | kPlayFlagText), nullptr);
    if (!audioSinkFactory().empty()) {
      GstElement* sink = gst()->elementFactoryMake(audioSinkFactory().c_str(), nullptr);
      if (!sink) return "No audio sink " + audioSinkFactory();
      g_object_set(pipeline_, "audio-sink", sink, nullptr);
    }
    g_autoptr(GError) error = nullptr;
    g_autofree gchar* uri = gst()->filenameToUri(path.c_str(), &error);
    if (!uri) return std::string(error->message);
    g_object_set(pipeline_, "uri", uri, "volume", volume, nullptr);

    GstBus* bus = gst()->elementGetBus(pipeline_);
    watch_ = gst()->busAddWatch(bus, onBusMessage, this);
    // Only an immediate failure shows here. The change to PLAYING may continue in the background,
    // and a later error arrives through the bus watch as an event.
    const bool failed =
        gst()->elementSetState(pipeline_, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE;
    std::optional<std::string> failure;
    // Takes the error off the bus before the watch can see it. The caller then destroys the
    // stream, so this failure reaches the app as the reply and not as an event.
    if (failed) failure = errorText(bus).value_or("The sound could not be started");
    gst()->objectUnref(bus);
    return failure;
  }

  // Needs a pipeline, which holds for the streams in streams_: they are stored only after start()
  // succeeded.
  void setVolume(double volume) { g_object_set(pipeline_, "volume", volume, nullptr); }

 private:
  // Discards queued messages until an error turns up, and gives nullopt when there is none. The
  // text is copied because the message and the GError are both freed here.
  static std::optional<std::string> errorText(GstBus* bus) {
    GstMessage* message = gst()->busPopFiltered(bus, GST_MESSAGE_ERROR);
    if (!message) return std::nullopt;
    g_autoptr(GError) error = nullptr;
    gst()->messageParseError(message, &error, nullptr);
    std::string text = error ? error->message : "Unknown stream error";
    gst()->miniObjectUnref(GST_MINI_OBJECT_CAST(message));
    return text;
  }

  static gboolean onBusMessage(GstBus*, GstMessage* message, gpointer data);

  AudioPlayerPlugin* plugin_;
  std::string player_;
  json token_;  // the caller's mark of this play, echoed in its events
  GstElement* pipeline_ = nullptr;
  guint watch_ = 0;
};

class AudioPlayerPlugin {
 public:
  explicit AudioPlayerPlugin(engine::Messenger& messenger)
      : messenger_(messenger), bundle_(plugins::bundleDirectory()) {}

  void handle(const std::string& method, const json& args, engine::Reply reply) {
    const std::string player = plugins::stringArg(args, "player").value_or(kDefaultPlayer);
    if (method == "play") return play(player, args, std::move(reply));
    if (method == "stop") {
      // Destroying the stream silences it without a "completed" event. A player with nothing
      // playing is answered with success as well.
      streams_.erase(player);
      return reply(MethodResult::success());
    }
    if (method == "setVolume") {
      const auto volume = plugins::numberArg(args, "volume");
      if (!volume) return reply(plugins::invalidArgument("A volume from 0 to 1 is required"));
      auto it = streams_.find(player);
      if (it != streams_.end()) it->second->setVolume(std::clamp(*volume, 0.0, 1.0));
      return reply(MethodResult::success());
    }
    reply(plugins::unknownMethod(method));
  }

  // The stream of `player` ended: tell the app, then let it go. Called from the stream's own
  // bus watch, so the stream must not be touched by the caller afterwards.
  void finish(const std::string& player, json event) {
    messenger_.sendEvent(kChannel, std::move(event));
    streams_.erase(player);
  }

 private:
  void play(const std::string& player, const json& args, engine::Reply reply) {
    const Gst* api = gst();
    // Skips the initialisation if the process has already done it. initCheck reports a failure,
    // where gst_init would end the program.
    if (!api || (!api->isInitialized() && !api->initCheck(nullptr, nullptr, nullptr)))
      return reply(MethodResult::error("unavailable", "GStreamer could not be started"));
    std::optional<std::string> path;
    // An asset wins over a file when both are given. A value that is not text counts as absent.
    if (auto asset = plugins::stringArg(args, "asset")) {
      path = plugins::assetPath(bundle_, *asset);
      if (!path)
        return reply(plugins::invalidArgument("An asset is a path inside the assets folder"));
    } else if (auto file = plugins::stringArg(args, "file")) {
      if (!g_path_is_absolute(file->c_str()))
        return reply(plugins::invalidArgument("A file is given by its absolute path"));
      path = std::move(file);
    } else {
      return reply(plugins::invalidArgument("An asset or a file is required"));
    }
    if (!g_file_test(path->c_str(), G_FILE_TEST_IS_REGULAR))
      return reply(MethodResult::error("not_found", "No sound file at " + *path));

    const double volume = std::clamp(plugins::numberArg(args, "volume").value_or(1.0), 0.0, 1.0);
    const json* token = plugins::member(args, "token");
    // The argument checks come before this, so a rejected request leaves the current sound
    // playing. A failure in start() does not: the old stream is gone by then.
    streams_.erase(player);  // a new play replaces the player's current one
    auto stream = std::make_unique<Stream>(this, player, token ? *token : json());
    if (auto failure = stream->start(*path, volume))
      return reply(MethodResult::error("play_failed", *failure));
    streams_[player] = std::move(stream);
    reply(MethodResult::success());
  }

  engine::Messenger& messenger_;  // the plugin lives inside its handler, so never longer
  std::string bundle_;
  std::map<std::string, std::unique_ptr<Stream>> streams_;  // the playing ones, by player
};

gboolean Stream::onBusMessage(GstBus*, GstMessage* message, gpointer data) {
  auto* self = static_cast<Stream*>(data);
  json event;
  if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS) {
    event = {{"event", "completed"}};
  } else if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
    g_autoptr(GError) error = nullptr;
    gst()->messageParseError(message, &error, nullptr);
    event = {{"event", "error"}, {"message", error ? error->message : "Unknown stream error"}};
  } else {
    return G_SOURCE_CONTINUE;
  }
  event["player"] = self->player_;
  if (!self->token_.is_null()) event["token"] = self->token_;
  // Cleared before finish(), or the destructor would remove the source while its callback is still
  // running.
  self->watch_ = 0;  // the watch ends by the return below
  // A copy, because finish() still needs the name for the erase that destroys self and player_
  // with it.
  const std::string player = self->player_;
  self->plugin_->finish(player, std::move(event));  // destroys self
  return G_SOURCE_REMOVE;
}

}  // namespace

void audio_player_plugin_use_audio_sink(const char* factoryName) {
  audioSinkFactory() = factoryName ? factoryName : "";
}

// The handler's copy of the shared pointer keeps the plugin, and so its streams, alive for as long
// as the handler exists.
void audio_player_plugin_register_with_registrar(EnginePluginRegistrar* registrar) {
  engine::Messenger& messenger = engine::messengerOf(registrar);
  auto plugin = std::make_shared<AudioPlayerPlugin>(messenger);
  messenger.setMethodHandler(
      kChannel, [plugin](const std::string& method, const json& args, engine::Reply reply) {
        plugin->handle(method, args, std::move(reply));
      });
}
