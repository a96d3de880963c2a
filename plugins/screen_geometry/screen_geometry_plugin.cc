#include "plugins/screen_geometry/screen_geometry_plugin.h"

void screen_geometry_plugin_register_with_registrar(EnginePluginRegistrar* /*registrar*/) {}
