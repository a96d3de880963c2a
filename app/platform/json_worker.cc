#include "platform/json_worker.h"

#include <gio/gio.h>

#include <fmt/format.h>

namespace platform {
namespace {

using nlohmann::json;

// Accepts everything and notes where parsing failed; used only once a text was found bad, to
// say where (the second pass costs nothing on good answers).
struct ErrorLocator : nlohmann::json_sax<json> {
  size_t position = 0;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t at, const std::string&,
                   const nlohmann::detail::exception&) override {
    position = at;
    return false;
  }
};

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

Result<json> parseJson(std::string_view text) {
  json value = json::parse(text, nullptr, false);
  if (!value.is_discarded()) return value;
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
    return std::unexpected(Failure::plain("Expected JSON but the answer is empty"));
  ErrorLocator locator;
  json::sax_parse(text, &locator, nlohmann::detail::input_format_t::json, true);
  // The position counts bytes read, the failing one included (so one past the end at its end).
  if (locator.position > text.size()) {
    return std::unexpected(Failure::plain(fmt::format(
        "The answer is not valid JSON (it ends too early, after {} bytes)", text.size())));
  }
  return std::unexpected(Failure::plain(fmt::format(
      "The answer is not valid JSON (at byte {} of {})", locator.position, text.size())));
}

namespace detail {

void runOnWorker(std::function<void()> work, std::function<void()> deliver) {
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
}  // namespace platform
