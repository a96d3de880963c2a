#pragma once
// Native plugin: secure_storage.

#include "engine/engine.h"

void secure_storage_plugin_register_with_registrar(EnginePluginRegistrar* registrar);
