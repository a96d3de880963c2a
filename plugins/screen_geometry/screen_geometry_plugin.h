#pragma once
// Native plugin: the geometry of the monitor holding the window (else the primary one), on the
// channel "vantyr/screen_geometry".

#include "engine/engine.h"

void screen_geometry_plugin_register_with_registrar(EnginePluginRegistrar* registrar);
