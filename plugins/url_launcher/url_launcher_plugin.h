#pragma once
// Native plugin: opening web and e-mail addresses in the desktop's default application, on the
// channel "vantyr/url_launcher". Other addresses are refused with the error code "refused".

#include "engine/engine.h"

void url_launcher_plugin_register_with_registrar(EnginePluginRegistrar* registrar);
