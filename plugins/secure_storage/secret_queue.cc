#include "plugins/secure_storage/secret_queue.h"

namespace plugins {

void SecretQueue::enqueue(Operation operation) {
  waiting_.push_back(std::move(operation));
  if (!running_) runNext();
}

void SecretQueue::runNext() {
  if (waiting_.empty()) return;
  running_ = true;
  auto operation = std::move(waiting_.front());
  waiting_.pop_front();
  operation([weak = weak_from_this()] {
    auto self = weak.lock();
    if (!self) return;  // the plugin went away while the store was busy
    self->running_ = false;
    self->runNext();
  });
}

}  // namespace plugins
