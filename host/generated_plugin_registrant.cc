/*
 * Gives each plugin a registrar of its own, fetched from the registry under the plugin's name, and
 * hands it to that plugin's register function. The calls run one after another, in the order
 * written.
 */
#include "generated_plugin_registrant.h"

#include "plugins/audio_player/audio_player_plugin.h"
#include "plugins/file_selector/file_selector_plugin.h"
#include "plugins/screen_geometry/screen_geometry_plugin.h"
#include "plugins/secure_storage/secure_storage_plugin.h"
#include "plugins/timezone/timezone_plugin.h"
#include "plugins/url_launcher/url_launcher_plugin.h"
#include "plugins/window_manager/window_manager_plugin.h"
#include "plugins/window_to_front/window_to_front_plugin.h"

namespace {

void registerOne(EnginePluginRegistry* registry, const char* name,
                 void (*registerWith)(EnginePluginRegistrar*)) {
  EnginePluginRegistrar* registrar =
      engine_plugin_registry_get_registrar_for_plugin(registry, name);
  registerWith(registrar);
  // The reference fetched above is released here, so a plugin that uses its registrar after
  // registering must hold a reference of its own.
  g_object_unref(registrar);
}

}  // namespace

// The application calls this on activation, once the view is realized and before it takes the
// focus.
void fl_register_plugins(EnginePluginRegistry* registry) {
  registerOne(registry, "AudioPlayerPlugin", audio_player_plugin_register_with_registrar);
  registerOne(registry, "FileSelectorPlugin", file_selector_plugin_register_with_registrar);
  registerOne(registry, "SecureStoragePlugin", secure_storage_plugin_register_with_registrar);
  registerOne(registry, "TimezonePlugin", timezone_plugin_register_with_registrar);
  registerOne(registry, "ScreenGeometryPlugin", screen_geometry_plugin_register_with_registrar);
  registerOne(registry, "UrlLauncherPlugin", url_launcher_plugin_register_with_registrar);
  registerOne(registry, "WindowManagerPlugin", window_manager_plugin_register_with_registrar);
  registerOne(registry, "WindowToFrontPlugin", window_to_front_plugin_register_with_registrar);
}
