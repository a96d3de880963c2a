#pragma once
// Native plugin: audio_player.

#include "engine/engine.h"

void audio_player_plugin_register_with_registrar(EnginePluginRegistrar* registrar);
