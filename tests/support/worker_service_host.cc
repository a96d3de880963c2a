/*
 * Carries messages between a test's thread and a worker thread. Inward, invokeOn() hands a call to
 * the worker's context, so the listeners need no lock. Outward, send() counts messages by name
 * under the mutex, and the waits sleep until a count or the end flag is reached. start() comes
 * before post(), as it creates the context.
 */
#include "support/worker_service_host.h"

namespace support {
namespace {

void invokeOn(GMainContext* context, std::function<void()> fn) {
  g_main_context_invoke_full(
      context, G_PRIORITY_DEFAULT,
      [](gpointer data) -> gboolean {
        (*static_cast<std::function<void()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      new std::function<void()>(std::move(fn)),
      [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

}  // namespace

WorkerServiceHost::~WorkerServiceHost() {
  if (!thread_.joinable()) return;
  // Queued on the context, because a direct quit made before g_main_loop_run() begins would be
  // lost.
  invokeOn(context_, [this] { g_main_loop_quit(loop_); });
  thread_.join();
  g_main_loop_unref(loop_);
  g_main_context_unref(context_);
}

void WorkerServiceHost::start(Entry entry) {
  context_ = g_main_context_new();
  loop_ = g_main_loop_new(context_, FALSE);
  thread_ = std::thread([this, entry = std::move(entry)] {
    workerThread_ = std::this_thread::get_id();
    g_main_context_push_thread_default(context_);
    std::shared_ptr<void> kept;
    invokeOn(context_, [&] { kept = entry(*this); });
    g_main_loop_run(loop_);
    // The service goes while its context is still the thread's default, so clean-up it queues
    // there can run in the turns below, which are capped in case a source is always ready.
    kept.reset();
    listeners_.clear();
    // What the service left behind goes with its loop, on its own thread.
    for (int turn = 0; turn < 100 && g_main_context_iteration(context_, FALSE); ++turn) {
    }
    g_main_context_pop_thread_default(context_);
    const std::scoped_lock lock(mutex_);
    ended_ = true;
    changed_.notify_all();
  });
}

void WorkerServiceHost::post(const std::string& name, platform::ServiceArgs args) {
  invokeOn(context_, [this, name, args] {
    if (const auto it = listeners_.find(name); it != listeners_.end()) {
      // A copy, since the listener may call stopSelf(), which clears the map while it runs.
      auto listener = it->second;
      listener(args);
    }
  });
}

bool WorkerServiceHost::waitForSent(const std::string& name, size_t count,
                                    std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  // Counts run from the start of the host, not from this call: after two sends, waiting for 2
  // returns at once.
  return changed_.wait_for(lock, limit, [&] { return sent_[name] >= count; });
}

bool WorkerServiceHost::waitForEnd(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, limit, [&] { return ended_; });
}

void WorkerServiceHost::on(const std::string& name, Listener listener) {
  listeners_[name] = std::move(listener);
}

void WorkerServiceHost::send(const std::string& name, platform::ServiceArgs) {
  const std::scoped_lock lock(mutex_);
  ++sent_[name];
  changed_.notify_all();
}

void WorkerServiceHost::stopSelf() {
  listeners_.clear();
  // After the call that asked has returned.
  invokeOn(context_, [this] { g_main_loop_quit(loop_); });
}

}  // namespace support
