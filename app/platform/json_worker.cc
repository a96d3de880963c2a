#include "platform/json_worker.h"

#include "platform/bounded_json.h"

#include <gio/gio.h>
#include <malloc.h>

#include <mutex>

#include <fmt/format.h>

namespace platform {
namespace {

using nlohmann::json;

// The worker's half and the main loop's half of one job.
struct Job {
  std::function<void()> work;
  std::function<void()> deliver;
};

void runJob(GTask* task, gpointer, gpointer data, GCancellable*) {
  auto* job = static_cast<Job*>(data);
  job->work();
  job->work = nullptr;  // its captures (the text, the converter) die here, on the worker
  g_task_return_boolean(task, TRUE);
}

void deliverJob(GObject*, GAsyncResult*, gpointer data) {
  std::unique_ptr<Job> job(static_cast<Job*>(data));
  job->deliver();
}

}  // namespace

Result<json> parseJson(std::string_view text) { return detail::parseBounded<json>(text); }

namespace detail {

void runOnWorker(std::function<void()> work, std::function<void()> deliver) {
  // A large tree is a few hundred thousand small blocks, built on one worker and freed on
  // another. glibc parks small freed blocks in per-arena fast lists and sorts them all out on a
  // later, larger request in that arena, in whichever thread makes it: about 10 ms for one tree,
  // in a thread that may be holding one of GLib's global locks the main loop then waits on.
  // Without the fast lists each block is merged as it is freed, on the worker.
  static std::once_flag allocatorTuned;
  std::call_once(allocatorTuned, [] { mallopt(M_MXFAST, 0); });
  auto* job = new Job{std::move(work), std::move(deliver)};
  // The callback runs in the caller's thread-default context: the main loop for the main thread.
  GTask* task = g_task_new(nullptr, nullptr, deliverJob, job);
  g_task_set_name(task, "decodeJsonAsync");
  g_task_set_task_data(task, job, nullptr);  // the callback frees it
  g_task_run_in_thread(task, runJob);
  g_object_unref(task);
}

Failure converterThrew(const char* what) {
  return Failure::plain(what ? fmt::format("The answer has an unexpected shape: {}", what)
                             : std::string("The answer has an unexpected shape"));
}

}  // namespace detail

void releaseOffMainThread(nlohmann::json value) {
  const bool small = value.is_primitive() || value.empty();
  if (small) return;
  auto held = std::make_shared<json>(std::move(value));
  // The worker holds the only reference once the job has run; `deliver` has nothing to do.
  detail::runOnWorker([held = std::move(held)]() mutable { held.reset(); }, [] {});
}

std::shared_ptr<const json> shareReleasedOffMainThread(json value) {
  return std::shared_ptr<const json>(new json(std::move(value)), [](const json* held) {
    // The last holder: nobody reads the tree any more.
    releaseOffMainThread(std::move(*const_cast<json*>(held)));
    delete held;
  });
}

}  // namespace platform
