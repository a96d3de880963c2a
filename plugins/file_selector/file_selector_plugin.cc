#include "plugins/file_selector/file_selector_plugin.h"

void file_selector_plugin_register_with_registrar(EnginePluginRegistrar* /*registrar*/) {}
