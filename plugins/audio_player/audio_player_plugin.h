#pragma once
// Native plugin: sound playback with GStreamer on the channel "vantyr/audio_player". Each
// player id (argument "player") plays one stream at a time; its end and its stream errors come
// back as the events {"event": "completed"} and {"event": "error", "message": ...}.

#include "engine/engine.h"

void audio_player_plugin_register_with_registrar(EnginePluginRegistrar* registrar);

// The GStreamer sink element every later stream plays into, e.g. "fakesink" where there is no
// sound device; nullptr goes back to the desktop's default output.
void audio_player_plugin_use_audio_sink(const char* factoryName);
