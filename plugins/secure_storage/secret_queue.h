#pragma once
// Runs the key store's operations one after the other, in the order they were asked for, so a
// write followed at once by a delete of the same key can never land the other way round.

#include <deque>
#include <functional>
#include <memory>

namespace plugins {

class SecretQueue : public std::enable_shared_from_this<SecretQueue> {
 public:
  // An operation gets `finished`, to be called once when it has completed (on the main loop).
  using Operation = std::function<void(std::function<void()> finished)>;

  void enqueue(Operation operation);

 private:
  void runNext();

  std::deque<Operation> waiting_;
  bool running_ = false;  // an operation has started and not yet called `finished`
};

}  // namespace plugins
