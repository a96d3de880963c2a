#pragma once
// The plugin wrappers of one run, built once by the application from the message channel.
// Plugs and screens reach the plugins through this object and never see the channel itself.

#include <functional>
#include <memory>
#include <string>

#include "engine/messenger.h"
#include "platform/desktop/audio_player.h"
#include "platform/desktop/file_dialogs.h"
#include "platform/desktop/screen_geometry.h"
#include "platform/desktop/url_launcher.h"
#include "platform/desktop/window_manager.h"
#include "platform/desktop/window_to_front.h"
#include "platform/storage/secure_store.h"
#include "platform/time_zone_name.h"

namespace platform {

class PlatformServices {
 public:
  explicit PlatformServices(engine::Messenger& messenger);
  PlatformServices(const PlatformServices&) = delete;
  PlatformServices& operator=(const PlatformServices&) = delete;

  SecureStore& secureStore() { return secureStore_; }
  UrlLauncher& urlLauncher() { return urlLauncher_; }
  FileDialogs& fileDialogs() { return fileDialogs_; }
  TimeZoneName& timeZoneName() { return timeZoneName_; }
  ScreenGeometry& screenGeometry() { return screenGeometry_; }
  WindowManager& windowManager() { return windowManager_; }
  WindowToFront& windowToFront() { return windowToFront_; }
  // A player of its own for each caller: a player's events are its own sound's.
  std::unique_ptr<AudioPlayer> newAudioPlayer() const;

  // Opens a web address in the browser; `done(false)` when it could not.
  void openUrl(const std::string& url, std::function<void(bool opened)> done);

 private:
  engine::Messenger& messenger_;
  SecureStore secureStore_;
  UrlLauncher urlLauncher_;
  FileDialogs fileDialogs_;
  TimeZoneName timeZoneName_;
  ScreenGeometry screenGeometry_;
  WindowManager windowManager_;
  WindowToFront windowToFront_;
};

}  // namespace platform
