#pragma once
// The app's way to open a web or e-mail address in the desktop's default application. The
// plugin refuses every other kind of address: the failure then has the code "refused".

#include <string>

#include "engine/messenger.h"
#include "platform/desktop/plugin_call.h"

namespace platform {

class UrlLauncher {
 public:
  static constexpr const char* kChannel = "vantyr/url_launcher";

  explicit UrlLauncher(engine::Messenger& messenger) : messenger_(messenger) {}

  void launch(const std::string& url, Callback<void> done);

 private:
  engine::Messenger& messenger_;
};

}  // namespace platform
