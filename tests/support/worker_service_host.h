#pragma once
// A background service host that runs its service as a real one would: on a thread of its own
// with its own main context, which that thread alone iterates. The test is the screens' side:
// it posts messages into the worker and waits for what the service sends, without ever
// iterating its own loop for the service.

#include <glib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/background_service.h"

namespace support {

class WorkerServiceHost final : public platform::ServiceHandle {
 public:
  // Runs on the worker, inside its loop; what it returns lives until the worker ends.
  using Entry = std::function<std::shared_ptr<void>(platform::ServiceHandle&)>;

  WorkerServiceHost() = default;
  // Ends the worker if the service has not.
  ~WorkerServiceHost();
  WorkerServiceHost(const WorkerServiceHost&) = delete;
  WorkerServiceHost& operator=(const WorkerServiceHost&) = delete;

  void start(Entry entry);
  // A message into the worker, delivered on its loop.
  void post(const std::string& name, platform::ServiceArgs args = std::nullopt);
  // Waits (real time) until the service has sent `count` messages of `name`.
  bool waitForSent(const std::string& name, size_t count,
                   std::chrono::milliseconds limit = std::chrono::seconds(10));
  // Waits until the service asked to stop and its worker ended.
  bool waitForEnd(std::chrono::milliseconds limit = std::chrono::seconds(10));
  bool ranOnWorker() const { return workerThread_ != std::thread::id(); }
  std::thread::id workerThread() const { return workerThread_; }

  // The worker's side.
  void on(const std::string& name, Listener listener) override;
  void send(const std::string& name, platform::ServiceArgs args) override;
  void stopSelf() override;

 private:
  std::thread thread_;
  std::thread::id workerThread_;
  GMainContext* context_ = nullptr;
  GMainLoop* loop_ = nullptr;
  std::map<std::string, Listener> listeners_;  // worker only
  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, size_t> sent_;
  bool ended_ = false;
};

}  // namespace support
