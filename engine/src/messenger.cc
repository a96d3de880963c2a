/*
 * Carries events and method calls by channel name, queueing each on the main loop instead of
 * running it inside the caller. The queued closures hold the shared tables, not the messenger, and
 * look the channel up only when their turn comes. So a handler set after a call but before its
 * turn still receives it.
 */
#include "engine/messenger.h"

#include <glib.h>

namespace engine {

struct Messenger::Shared {
  std::map<std::string, MethodHandler> handlers;
  std::map<std::string, EventListener> listeners;
  bool alive = true;
};

namespace {

// Runs `fn` on the next main-loop turn, so no answer ever arrives inside the call that asked.
void post(std::function<void()> fn) {
  auto* boxed = new std::function<void()>(std::move(fn));
  // Default priority runs ahead of ordinary idle work; the destroy callback frees the box once the
  // source is removed.
  g_idle_add_full(
      G_PRIORITY_DEFAULT,
      [](gpointer data) -> gboolean {
        (*static_cast<std::function<void()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      boxed, [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

}  // namespace

Messenger::Messenger() : shared_(std::make_shared<Shared>()) {}

Messenger::~Messenger() {
  // Closures still queued keep the tables alive, so this flag is what stops them.
  shared_->alive = false;
  shared_->handlers.clear();
  shared_->listeners.clear();
}

void Messenger::setMethodHandler(const std::string& channel, MethodHandler handler) {
  if (handler)
    shared_->handlers[channel] = std::move(handler);
  else
    shared_->handlers.erase(channel);
}

void Messenger::setEventListener(const std::string& channel, EventListener listener) {
  if (listener)
    shared_->listeners[channel] = std::move(listener);
  else
    shared_->listeners.erase(channel);
}

void Messenger::sendEvent(const std::string& channel, nlohmann::json event) {
  post([shared = shared_, channel, event = std::move(event)] {
    if (!shared->alive) return;
    auto it = shared->listeners.find(channel);
    if (it != shared->listeners.end()) {
      auto listener = it->second;  // a listener may replace itself
      listener(event);
    }
  });
}

void Messenger::invoke(const std::string& channel, const std::string& method, nlohmann::json args,
                       Reply reply) {
  post([shared = shared_, channel, method, args = std::move(args), reply = std::move(reply)] {
    // The reply is posted again, so a handler that answers at once still answers asynchronously.
    auto deliver = [reply](MethodResult result) {
      post([reply, result = std::move(result)] { reply(result); });
    };
    // A call whose turn comes after destruction is dropped without a reply.
    if (!shared->alive) return;
    auto it = shared->handlers.find(channel);
    if (it == shared->handlers.end()) {
      deliver(MethodResult::error("missing_plugin", "No handler for channel " + channel));
      return;
    }
    // Copied, as in sendEvent: the handler may replace or clear its own entry while it runs.
    auto handler = it->second;
    handler(method, args, deliver);
  });
}

}  // namespace engine
