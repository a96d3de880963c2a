#include "plugins/timezone/timezone_plugin.h"

void timezone_plugin_register_with_registrar(EnginePluginRegistrar* /*registrar*/) {}
