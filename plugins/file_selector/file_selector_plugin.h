#pragma once
// Native plugin: file_selector.

#include "engine/engine.h"

void file_selector_plugin_register_with_registrar(EnginePluginRegistrar* registrar);
