#pragma once
// Native plugin: timezone.

#include "engine/engine.h"

void timezone_plugin_register_with_registrar(EnginePluginRegistrar* registrar);
