#include "plugins/audio_player/audio_player_plugin.h"

void audio_player_plugin_register_with_registrar(EnginePluginRegistrar* /*registrar*/) {}
