#pragma once
// Native plugin: screen_geometry.

#include "engine/engine.h"

void screen_geometry_plugin_register_with_registrar(EnginePluginRegistrar* registrar);
