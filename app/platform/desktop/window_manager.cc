#include "platform/desktop/window_manager.h"

namespace platform {

using nlohmann::json;

void WindowManager::ensureInitialized(Callback<void> done) {
  detail::callPluginVoid(messenger_, kChannel, "ensureInitialized", json::object(),
                         std::move(done));
}

void WindowManager::setPreventClose(bool value, Callback<void> done) {
  detail::callPluginVoid(messenger_, kChannel, "setPreventClose", {{"value", value}},
                         std::move(done));
}

void WindowManager::isPreventClose(Callback<bool> done) {
  detail::callPlugin<bool>(messenger_, kChannel, "isPreventClose", json::object(), std::move(done),
                           [](const json& value) -> Result<bool> {
                             if (!value.is_boolean()) return detail::wrongShape();
                             return value.get<bool>();
                           });
}

void WindowManager::destroy(Callback<void> done) {
  detail::callPluginVoid(messenger_, kChannel, "destroy", json::object(), std::move(done));
}

void WindowManager::focus(Callback<void> done) {
  detail::callPluginVoid(messenger_, kChannel, "focus", json::object(), std::move(done));
}

void WindowManager::setTitle(std::string title, Callback<void> done) {
  detail::callPluginVoid(messenger_, kChannel, "setTitle", {{"title", std::move(title)}},
                         std::move(done));
}

void WindowManager::setEventListener(EventListener listener) {
  if (!listener) {
    listener_.reset();
    messenger_.setEventListener(kChannel, {});
    return;
  }
  listener_ = std::make_shared<EventListener>(std::move(listener));
  messenger_.setEventListener(kChannel,
                              [weak = std::weak_ptr<EventListener>(listener_)](const json& event) {
                                auto listener = weak.lock();
                                if (!listener || !event.is_object()) return;
                                auto name = event.find("event");
                                if (name == event.end() || !name->is_string()) return;
                                (*listener)(name->get<std::string>());
                              });
}

}  // namespace platform
