#include "plugins/window_to_front/window_to_front_plugin.h"

void window_to_front_plugin_register_with_registrar(EnginePluginRegistrar* /*registrar*/) {}
