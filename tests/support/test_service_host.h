#pragma once
// A background service host for tests: the service runs on the test's own loop, the test plays
// the screens' side (posting messages, answering asks) and reads what the service sent and
// whether it asked to stop.

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/background_service.h"

namespace support {

class TestServiceHost final : public platform::ServiceHandle {
 public:
  struct Message {
    std::string name;
    platform::ServiceArgs args;
  };

  void on(const std::string& name, Listener listener) override {
    listeners_[name] = std::move(listener);
  }
  void send(const std::string& name, platform::ServiceArgs args) override {
    sent_.push_back({name, args});
    if (answer) answer(sent_.back());
  }
  void stopSelf() override {
    ++stopAsks_;
    listeners_.clear();
  }

  // A message from the screens' side, delivered at once.
  void post(const std::string& name, platform::ServiceArgs args = std::nullopt) {
    if (const auto it = listeners_.find(name); it != listeners_.end()) {
      auto listener = it->second;
      listener(args);
    }
  }
  size_t sentCount(const std::string& name) const {
    size_t count = 0;
    for (const auto& message : sent_) count += message.name == name;
    return count;
  }
  int stopAsks() const { return stopAsks_; }

  // The screens' side of the service's messages, when the test gives one.
  std::function<void(const Message&)> answer;

 private:
  std::map<std::string, Listener> listeners_;
  std::vector<Message> sent_;
  int stopAsks_ = 0;
};

}  // namespace support
