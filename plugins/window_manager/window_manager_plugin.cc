#include "plugins/window_manager/window_manager_plugin.h"

void window_manager_plugin_register_with_registrar(EnginePluginRegistrar* /*registrar*/) {}
