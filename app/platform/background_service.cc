#include "platform/background_service.h"

namespace platform {
namespace {

// The window's own monitors keep the member informed here; no worker runs apart from them.
class DesktopServiceHost final : public BackgroundServiceHost {
 public:
  bool available() const override { return false; }
  Result<void> start(const std::string&) override {
    return std::unexpected(Failure::plain("No background service host on the desktop"));
  }
  bool running() const override { return false; }
};

}  // namespace

BackgroundServiceHost& desktopServiceHost() {
  static DesktopServiceHost host;
  return host;
}

}  // namespace platform
