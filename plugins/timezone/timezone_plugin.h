#pragma once
// Native plugin: the device's time-zone name on the channel "vantyr/timezone".

#include "engine/engine.h"

void timezone_plugin_register_with_registrar(EnginePluginRegistrar* registrar);
