#pragma once
// Registers the native plugins with the engine view, in a fixed order.

#include "engine/engine.h"

void fl_register_plugins(EnginePluginRegistry* registry);
