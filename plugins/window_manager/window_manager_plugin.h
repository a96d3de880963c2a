#pragma once
// Native plugin: window_manager.

#include "engine/engine.h"

void window_manager_plugin_register_with_registrar(EnginePluginRegistrar* registrar);
