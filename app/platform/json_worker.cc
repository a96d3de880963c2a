#include "platform/json_worker.h"

#include <gio/gio.h>
#include <malloc.h>

#include <mutex>

#include <fmt/format.h>

namespace platform {
namespace {

using nlohmann::json;

// Builds the value as json::parse does, but refuses to go deeper than kMaxJsonDepth: a value of
// unbounded depth cannot be copied, printed or compared without running out of stack.
template <typename Json>
class BoundedDomBuilder {
 public:
  using number_integer_t = typename Json::number_integer_t;
  using number_unsigned_t = typename Json::number_unsigned_t;
  using number_float_t = typename Json::number_float_t;
  using string_t = typename Json::string_t;
  using binary_t = typename Json::binary_t;

  explicit BoundedDomBuilder(Json& root) : dom_(root, /*allow_exceptions=*/false) {}

  bool null() { return dom_.null(); }
  bool boolean(bool value) { return dom_.boolean(value); }
  bool number_integer(number_integer_t value) { return dom_.number_integer(value); }
  bool number_unsigned(number_unsigned_t value) { return dom_.number_unsigned(value); }
  bool number_float(number_float_t value, const string_t& text) {
    return dom_.number_float(value, text);
  }
  bool string(string_t& value) { return dom_.string(value); }
  bool binary(binary_t& value) { return dom_.binary(value); }
  bool start_object(std::size_t size) { return deeper() && dom_.start_object(size); }
  bool key(string_t& value) { return dom_.key(value); }
  bool end_object() {
    --depth_;
    return dom_.end_object();
  }
  bool start_array(std::size_t size) { return deeper() && dom_.start_array(size); }
  bool end_array() {
    --depth_;
    return dom_.end_array();
  }
  bool parse_error(std::size_t at, const std::string& token,
                   const nlohmann::detail::exception& error) {
    position = at;
    return dom_.parse_error(at, token, error);
  }

  bool tooDeep = false;
  std::size_t position = 0;  // bytes read when the text went wrong, the failing one included

 private:
  bool deeper() {
    if (++depth_ <= kMaxJsonDepth) return true;
    tooDeep = true;
    return false;
  }

  nlohmann::detail::json_sax_dom_parser<Json> dom_;
  std::size_t depth_ = 0;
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

namespace {

template <typename Json>
Result<Json> parseBounded(std::string_view text) {
  Json value;
  BoundedDomBuilder<Json> builder(value);
  if (Json::sax_parse(text, &builder, nlohmann::detail::input_format_t::json, true)) return value;
  if (builder.tooDeep) {
    return std::unexpected(Failure::plain(fmt::format(
        "The answer is not usable JSON (nested more than {} levels deep)", kMaxJsonDepth)));
  }
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
    return std::unexpected(Failure::plain("Expected JSON but the answer is empty"));
  // The position counts bytes read, the failing one included (so one past the end at its end).
  if (builder.position > text.size()) {
    return std::unexpected(Failure::plain(fmt::format(
        "The answer is not valid JSON (it ends too early, after {} bytes)", text.size())));
  }
  return std::unexpected(Failure::plain(fmt::format(
      "The answer is not valid JSON (at byte {} of {})", builder.position, text.size())));
}

}  // namespace

Result<json> parseJson(std::string_view text) { return parseBounded<json>(text); }

Result<nlohmann::ordered_json> parseOrderedJson(std::string_view text) {
  return parseBounded<nlohmann::ordered_json>(text);
}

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
