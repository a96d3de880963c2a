#include "platform/desktop/url_launcher.h"

namespace platform {

void UrlLauncher::launch(const std::string& url, Callback<void> done) {
  detail::callPluginVoid(messenger_, kChannel, "launch", {{"url", url}}, std::move(done));
}

}  // namespace platform
