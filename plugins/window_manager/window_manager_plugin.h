#pragma once
// Native plugin: the window's close interception, focus and title, on the channel
// "vantyr/window_manager". It sends {"event": name} for "close" (a close request while
// interception is on; the window stays), "focus", "blur", "minimize", "restore", "maximize",
// "unmaximize", "enter-full-screen" and "leave-full-screen".

#include "engine/engine.h"

void window_manager_plugin_register_with_registrar(EnginePluginRegistrar* registrar);
