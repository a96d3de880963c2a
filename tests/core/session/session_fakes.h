#pragma once
// What the session tests share: an in-memory key store answering on the secure-storage channel
// (with switchable failures, and calls held back to answer late, in order), and a session wired
// to the loopback service with a manual clock.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/rest/api_client.h"
#include "core/rest/server_base_url.h"
#include "core/session/remembered_session.h"
#include "core/session/session_state.h"
#include "engine/messenger.h"
#include "platform/storage/secure_store.h"

namespace session_test {

class FakeKeyStore {
 public:
  explicit FakeKeyStore(engine::Messenger& messenger) {
    messenger.setMethodHandler(
        platform::SecureStore::kChannel,
        [this](const std::string& method, const nlohmann::json& args, engine::Reply reply) {
          if (hold) {
            held_.push_back({method, args, std::move(reply)});
            return;
          }
          answer(method, args, std::move(reply));
        });
  }

  // Answers the calls held so far, in the order they came, and answers at once from then on.
  void release() {
    hold = false;
    auto held = std::move(held_);
    for (auto& call : held) answer(call.method, call.args, std::move(call.reply));
  }
  size_t heldCalls() const { return held_.size(); }
  // What the store's cancel does to the calls held so far: each fails as cancelled.
  void cancelHeld() {
    auto held = std::move(held_);
    for (auto& call : held)
      call.reply(engine::MethodResult::error(platform::SecureStore::kCancelled, "cancelled"));
  }

  std::map<std::string, std::string> values;
  std::vector<std::string> calls;
  bool failWrites = false;
  bool unavailable = false;
  bool hold = false;  // a prompt is open: calls wait for release()

 private:
  struct Held {
    std::string method;
    nlohmann::json args;
    engine::Reply reply;
  };

  void answer(const std::string& method, const nlohmann::json& args, engine::Reply reply) {
    calls.push_back(method +
                    (args.contains("key") ? ":" + args["key"].get<std::string>() : std::string()));
    if (unavailable || (failWrites && method == "write")) {
      reply(engine::MethodResult::error("store_failed", "the key store is locked"));
      return;
    }
    const std::string key = args.value("key", "");
    if (method == "read") {
      const auto found = values.find(key);
      reply(engine::MethodResult::success(found == values.end() ? nlohmann::json(nullptr)
                                                                : nlohmann::json(found->second)));
    } else if (method == "write") {
      values[key] = args["value"].get<std::string>();
      reply(engine::MethodResult::success());
    } else if (method == "delete") {
      values.erase(key);
      reply(engine::MethodResult::success());
    } else {
      reply(engine::MethodResult::error("unknown", method));
    }
  }

  std::vector<Held> held_;
};

// Makes `address` the chosen server for the REST calls of this process.
inline bool useServer(const std::string& address) {
  core::setTrustedServerAddresses({address});
  return core::setServerBaseUrl(address);
}

}  // namespace session_test
