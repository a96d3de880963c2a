#pragma once
// Native plugin: window_to_front.

#include "engine/engine.h"

void window_to_front_plugin_register_with_registrar(EnginePluginRegistrar* registrar);
