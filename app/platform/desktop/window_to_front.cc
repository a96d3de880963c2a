/*
 * Forwards activation to the plugin channel with an empty argument object, handing over `done`.
 */
#include "platform/desktop/window_to_front.h"

namespace platform {

void WindowToFront::activate(Callback<void> done) {
  detail::callPluginVoid(messenger_, kChannel, "activate", nlohmann::json::object(),
                         std::move(done));
}

}  // namespace platform
