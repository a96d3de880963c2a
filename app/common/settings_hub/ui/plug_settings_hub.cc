#include "common/settings_hub/ui/plug_settings_hub.h"

#include <utility>

#include "core/build_config.h"

namespace core::ui {

SettingsHubServices pluggedSettingsHub(const AppPlugs& plugs) {
  SettingsHubServices hub;
  hub.launchUrl = [platform = plugs.platform()](const std::string& url, auto done) {
    platform->openUrl(url, std::move(done));
  };
  hub.signInPage = plugs.rootScreen(&RootScreens::signInPage);
  hub.readVersion = [](auto done) {
    done(
        SettingsHubServices::VersionInfo{std::string(appVersion()), std::string(appBuildNumber())});
  };
  return hub;
}

}  // namespace core::ui
