#pragma once
// The message channel between the application and the native plugins: a call names a channel,
// a method and JSON arguments and is answered asynchronously, always on the main loop; plugins
// may also push events on a channel. Plain C++ and GLib idle sources, so logic tests need no
// display.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// What a method call answers: a value, or an error code with a message.
struct MethodResult {
  bool ok = true;
  nlohmann::json value;
  std::string errorCode;
  std::string errorMessage;

  static MethodResult success(nlohmann::json value = nullptr) {
    return {true, std::move(value), {}, {}};
  }
  static MethodResult error(std::string code, std::string message) {
    return {false, nullptr, std::move(code), std::move(message)};
  }
};

using Reply = std::function<void(MethodResult)>;
using MethodHandler =
    std::function<void(const std::string& method, const nlohmann::json& args, Reply reply)>;
using EventListener = std::function<void(const nlohmann::json& event)>;

class Messenger {
 public:
  Messenger();
  ~Messenger();
  Messenger(const Messenger&) = delete;
  Messenger& operator=(const Messenger&) = delete;

  // Plugin side: the handler of every method call on `channel` (replaces an earlier one).
  void setMethodHandler(const std::string& channel, MethodHandler handler);
  // Plugin side: pushes an event to the channel's listener, delivered on the main loop.
  void sendEvent(const std::string& channel, nlohmann::json event);

  // App side: calls a method; `reply` runs later on the main loop, exactly once, never inside
  // this call. A channel without a handler answers the error "missing_plugin".
  void invoke(const std::string& channel, const std::string& method, nlohmann::json args,
              Reply reply);
  // App side: the listener of the channel's events (replaces an earlier one; empty removes it).
  void setEventListener(const std::string& channel, EventListener listener);

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;  // outlives pending idle callbacks
};

}  // namespace engine
