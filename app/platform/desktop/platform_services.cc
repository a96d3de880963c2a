#include "platform/desktop/platform_services.h"

#include <utility>

namespace platform {

PlatformServices::PlatformServices(engine::Messenger& messenger)
    : messenger_(messenger),
      secureStore_(messenger),
      urlLauncher_(messenger),
      fileDialogs_(messenger),
      timeZoneName_(messenger),
      screenGeometry_(messenger),
      windowManager_(messenger),
      windowToFront_(messenger) {}

std::unique_ptr<AudioPlayer> PlatformServices::newAudioPlayer() const {
  return std::make_unique<AudioPlayer>(messenger_);
}

void PlatformServices::openUrl(const std::string& url, std::function<void(bool opened)> done) {
  urlLauncher_.launch(url, [done = std::move(done)](Result<void> result) {
    if (done) done(result.has_value());
  });
}

}  // namespace platform
