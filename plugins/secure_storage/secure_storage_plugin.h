#pragma once
// Native plugin: the secure key store on the channel "vantyr/secure_storage". Values live in the
// desktop's Secret Service under one schema of the application, one item per key.

#include "engine/engine.h"

void secure_storage_plugin_register_with_registrar(EnginePluginRegistrar* registrar);
