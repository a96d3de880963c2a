/*
 * Fills the hub's services with what the running program provides: a browser launch, the sign-in
 * page and the build's version.
 */
#include "common/settings_hub/ui/plug_settings_hub.h"

#include <utility>

#include "core/build_config.h"
#include "core/ui/app_plugs.h"

namespace common::settings_hub::ui {

void plugSettingsHub(core::ui::AppPlugs& plugs) {
  auto& hub = plugs.offer<SettingsHubServices>();
  hub.launchUrl = [platform = plugs.platform()](const std::string& url, auto done) {
    platform->openUrl(url, std::move(done));
  };
  hub.signInPage = plugs.rootScreen(&core::ui::RootScreens::signInPage);
  // Answers before returning, so the hub's constructor has the version before its first rebuild.
  hub.readVersion = [](auto done) {
    done(SettingsHubServices::VersionInfo{std::string(core::appVersion()),
                                          std::string(core::appBuildNumber())});
  };
}

}  // namespace common::settings_hub::ui
