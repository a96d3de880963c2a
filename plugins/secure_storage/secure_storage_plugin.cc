#include "plugins/secure_storage/secure_storage_plugin.h"

void secure_storage_plugin_register_with_registrar(EnginePluginRegistrar* /*registrar*/) {}
