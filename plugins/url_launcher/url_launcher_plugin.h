#pragma once
// Native plugin: url_launcher.

#include "engine/engine.h"

void url_launcher_plugin_register_with_registrar(EnginePluginRegistrar* registrar);
