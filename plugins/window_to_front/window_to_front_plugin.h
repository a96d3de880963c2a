#pragma once
// Native plugin: bringing the window to the front, restoring it when minimised, on the channel
// "vantyr/window_to_front".

#include "engine/engine.h"

void window_to_front_plugin_register_with_registrar(EnginePluginRegistrar* registrar);
