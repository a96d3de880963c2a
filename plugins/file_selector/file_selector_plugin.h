#pragma once
// Native plugin: the open-file and save-file dialogs on the channel "vantyr/file_selector",
// modal over the window. A choice answers the path, a cancelled dialog answers null.

#include "engine/engine.h"

void file_selector_plugin_register_with_registrar(EnginePluginRegistrar* registrar);
