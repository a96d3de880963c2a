/*
 * Keeps each coin's sketches on the device and, for a signed-in member, in one server map keyed by
 * coin. Loads and edits both become a Job that waits its turn in a process-wide queue, then
 * reconcile picks the newer of the device and server documents by their revision t. From there
 * reconciled answers a load, or applies the edit, writes the device and pushes. Each job must call
 * its finished callback when it ends, or later operations on that coin never start.
 */
#include "drawings/sketch/sketch_store.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <map>
#include <utility>

#include "common/preference_sync/ui_preference_client.h"
#include "drawings/storage/drawing_storage.h"
#include "platform/json_worker.h"

namespace drawings {
namespace {

using nlohmann::json;

// One queue of operations per member and coin for the whole process: an operation starts once
// the one before it has ended, whichever store began it.
class CoinQueues {
 public:
  using Step = std::function<void(std::function<void()> finished)>;
  static CoinQueues& instance() {
    static CoinQueues queues;
    return queues;
  }
  void run(const std::string& key, Step step) {
    // The running step stays at the front until it ends, so a size of one after the push means
    // nothing else was running.
    auto& queue = queues_[key];
    queue.push_back(std::move(step));
    if (queue.size() == 1) start(key);
  }

 private:
  void start(const std::string& key) {
    // A copy, because a step that finishes before it returns pops its own queue entry while it is
    // still executing.
    auto step = queues_[key].front();
    step([this, key] {
      auto it = queues_.find(key);
      if (it == queues_.end()) return;
      it->second.pop_front();
      if (it->second.empty()) {
        // Removing the emptied queue keeps the map to coins with work pending; the next run
        // creates it afresh.
        queues_.erase(it);
        return;
      }
      start(key);
    });
  }
  std::map<std::string, std::deque<Step>> queues_;
};

SketchDocument sortedNewestFirst(SketchDocument document) {
  // Stable, so sketches saved in the same millisecond keep their stored order.
  std::stable_sort(
      document.sketches.begin(), document.sketches.end(),
      [](const SketchRecord& a, const SketchRecord& b) { return a.savedAt > b.savedAt; });
  return document;
}

// A local document read off the main loop when it is large.
std::optional<SketchDocument> readSketchText(std::string_view text) {
  // Checked before parsing, so oversized text costs no parse; writeLocalSketches refuses to write
  // beyond the same limit.
  if (text.size() > kMaxDrawingDocumentBytes) return std::nullopt;
  auto parsed = platform::parseJson(text);
  if (!parsed) return std::nullopt;
  return readSketchDocument(*parsed);
}

}  // namespace

std::string sketchStorageKey(std::string_view suffix, std::string_view coin) {
  return std::string(kSketchesKey) + std::string(suffix) + "_" + sketchCoinKey(coin);
}

// One operation: what it was asked and what it has found so far.
struct SketchStore::Job {
  std::string coin;
  std::optional<Edit> edit;  // none: a load
  std::function<void(Outcome, Sketches)> done;
  std::function<void()> finished;  // frees the coin's queue

  // The device's document as read at the start of the job; it stays as it was even when the
  // server's replaces it in inUse.
  std::optional<SketchDocument> local;
  // The winner of the reconciliation: what an edit is given, and what is reported back when
  // nothing new gets stored.
  std::optional<SketchDocument> inUse;
  // The server's map as read, for a push; none when it could not be read.
  std::optional<json> serverValue;
  core::ApiCall call;
};

// self_ is a shared pointer to this store's address. Callbacks hold it weakly and lock it before
// touching the store, so once the store is destroyed they only free the coin's queue.
SketchStore::SketchStore(platform::PreferenceStore* store, std::string scopeSuffix,
                         std::optional<core::SessionApi> api,
                         std::shared_ptr<platform::Clock> clock, Writer writer)
    : store_(store),
      suffix_(std::move(scopeSuffix)),
      api_(std::move(api)),
      clock_(std::move(clock)),
      writer_(std::move(writer)),
      self_(std::make_shared<SketchStore*>(this)) {}

SketchStore::~SketchStore() = default;

std::int64_t SketchStore::nowMs() const {
  const auto now = clock_ ? clock_->now() : std::chrono::system_clock::now();
  return std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
}

std::optional<SketchDocument> SketchStore::readLocalSketches(std::string_view coin) const {
  if (!store_) return std::nullopt;
  const auto value = store_->get(sketchStorageKey(suffix_, coin));
  if (!value || !value->is_string()) return std::nullopt;
  return readSketchText(value->get_ref<const std::string&>());
}

bool SketchStore::writeLocalSketches(std::string_view coin, const SketchDocument& document) {
  const auto key = sketchStorageKey(suffix_, coin);
  // The replace handler writes invalid UTF-8 as the replacement character, where the default
  // handler would throw.
  std::string text =
      sketchDocumentToJson(document).dump(-1, ' ', false, json::error_handler_t::replace);
  if (text.size() > kMaxDrawingDocumentBytes) return false;
  // A given writer takes the place of the store entirely, and its result is the answer.
  if (writer_) return writer_(key, std::move(text));
  if (!store_) return false;
  store_->set(key, std::move(text));
  return store_->keepsChanges();
}

// A load is a job without an edit, so it also brings a newer server document to the device. The
// wrapper drops the outcome and accepts an empty callback.
void SketchStore::loadSketches(std::string_view symbol, std::function<void(Sketches)> done) {
  auto job = std::make_shared<Job>();
  job->coin = sketchCoinKey(symbol);
  job->done = [done = std::move(done)](Outcome, Sketches list) {
    if (done) done(std::move(list));
  };
  std::weak_ptr<SketchStore*> self = self_;
  CoinQueues::instance().run(suffix_ + "|" + job->coin, [self, job](std::function<void()> end) {
    job->finished = std::move(end);
    const auto alive = self.lock();
    if (!alive) return job->finished();  // the chart went: nothing to answer
    (*alive)->reconcile(job);
  });
}

void SketchStore::updateSketches(std::string_view symbol, Edit edit,
                                 std::function<void(Outcome, Sketches)> done) {
  auto job = std::make_shared<Job>();
  job->coin = sketchCoinKey(symbol);
  job->edit = std::move(edit);
  job->done = std::move(done);
  std::weak_ptr<SketchStore*> self = self_;
  // The scope suffix is part of the queue's key, so the same coin under two scopes doesn't wait on
  // itself.
  CoinQueues::instance().run(suffix_ + "|" + job->coin, [self, job](std::function<void()> end) {
    job->finished = std::move(end);
    const auto alive = self.lock();
    if (!alive) return job->finished();
    (*alive)->reconcile(job);
  });
}

void SketchStore::saveSketches(std::string_view symbol, Sketches list,
                               std::function<void(Outcome)> done) {
  updateSketches(
      symbol, [list = std::move(list)](const Sketches&) { return std::optional(list); },
      [done = std::move(done)](Outcome outcome, Sketches) {
        if (done) done(outcome);
      });
}

void SketchStore::reconcile(std::shared_ptr<Job> job) {
  // Read only once the job's turn has come, so it sees what the operation before it wrote.
  job->local = readLocalSketches(job->coin);
  job->inUse = job->local;
  if (!api_ || !api_->signedIn()) return reconciled(job);
  // Read on a worker: the coin's entry and the whole map for a later push.
  struct Read {
    std::string coin;
    std::optional<json> value;  // the map, when it is one
    bool valueIsObject = false;
    std::optional<SketchDocument> remote;
  };
  // Shared by the two callbacks below: the first fills it from the body, the second takes the
  // results out.
  auto read = std::make_shared<Read>();
  read->coin = job->coin;
  const std::string session = api_->sessionKey();
  std::weak_ptr<SketchStore*> self = self_;
  job->call = common::preference_sync::readUiPreferenceOffMain(
      *api_, kServerSketchesKey,
      [read](std::optional<std::string>&& body) {
        try {
          // No body counts as an empty map, as does a missing or null value below, so a push can
          // still add the coin's entry.
          if (!body) {
            read->valueIsObject = true;
            read->value = json::object();
            return;
          }
          auto parsed = platform::parseJson(*body);
          std::string().swap(*body);
          // valueIsObject stays false here, so no map reaches the job and a push won't replace
          // content that could not be understood.
          if (!parsed || !parsed->is_object()) return;
          auto value = parsed->find("value");
          if (value == parsed->end() || value->is_null()) {
            read->valueIsObject = true;
            read->value = json::object();
            return;
          }
          if (!value->is_object()) return;
          read->valueIsObject = true;
          // The coin's entry has to be read before the map is moved away.
          if (auto entry = value->find(read->coin); entry != value->end())
            read->remote = readSketchDocument(*entry);
          read->value = std::move(*value);
        } catch (const std::exception&) {
          // Without a map, push skips the server and the job goes on with the device copy.
          read->value.reset();
          read->remote.reset();
        }
      },
      [self, job, read, session](platform::Result<void> got) {
        const auto alive = self.lock();
        if (!alive) return job->finished();
        auto& store = **alive;
        // Failures of the server leave the device copy in use; an answer for an earlier session
        // is no answer.
        if (!got || !store.api_ || store.api_->sessionKey() != session || !read->valueIsObject)
          return store.reconciled(job);
        job->serverValue = std::move(read->value);
        // Also the case when the coin's entry exists but is unreadable: a device copy, if there is
        // one, is sent in its place.
        if (!read->remote) {
          if (job->local)
            return store.push(job, *job->local, [&store, job] { store.reconciled(job); });
          return store.reconciled(job);
        }
        auto& remote = *read->remote;
        // The higher t wins: device 5 and server 8 takes the server's document, device 8 and
        // server 5 pushes the device's, and equal values move nothing. The server's document is
        // used even if writing it to the device fails.
        if (!job->local || job->local->t < remote.t) {
          store.writeLocalSketches(job->coin, remote);
          job->inUse = remote;
          return store.reconciled(job);
        }
        if (remote.t < job->local->t)
          return store.push(job, *job->local, [&store, job] { store.reconciled(job); });
        store.reconciled(job);
      });
}

void SketchStore::reconciled(std::shared_ptr<Job> job) {
  // Ends the job. Both callbacks are moved out of it first, and done runs before finished, so the
  // caller has its answer before the coin's next operation starts.
  const auto finish = [job](Outcome outcome, std::optional<SketchDocument> document) {
    Sketches list;
    if (document) list = sortedNewestFirst(std::move(*document)).sketches;
    auto done = std::move(job->done);
    auto finished = std::move(job->finished);
    job->call.detach();
    if (done) done(outcome, std::move(list));
    if (finished) finished();
  };
  if (!job->edit) return finish(Outcome::Saved, job->inUse);
  const Sketches existing = job->inUse ? sortedNewestFirst(*job->inUse).sketches : Sketches{};
  // The edit sees the list newest first; returning none leaves device and server as they are.
  auto edited = (*job->edit)(existing);
  if (!edited) return finish(Outcome::Unchanged, job->inUse);
  // The reader takes no more than this many, so the surplus at the end is cut before writing.
  if (edited->size() > kMaxSketchesPerCoin) edited->resize(kMaxSketchesPerCoin);
  SketchDocument document;
  document.t = nowMs();
  // The new revision must exceed those already known, even if the clock is behind: with the clock
  // at 1000 and a document at 1005 it becomes 1006. Otherwise the next reconciliation could prefer
  // the older document.
  if (job->inUse && job->inUse->t >= document.t) document.t = job->inUse->t + 1;
  if (job->local && job->local->t >= document.t) document.t = job->local->t + 1;
  document.sketches = std::move(*edited);
  // The device comes first: if its write fails, the edit is not sent to the server either.
  if (!writeLocalSketches(job->coin, document)) return finish(Outcome::DeviceFailed, job->inUse);
  if (!api_ || !api_->signedIn()) return finish(Outcome::Saved, document);
  // Saved refers to the device; the push's result does not change it.
  push(job, document, [finish, document] { finish(Outcome::Saved, document); });
}

void SketchStore::push(std::shared_ptr<Job> job, SketchDocument document,
                       std::function<void()> then) {
  // Without a map that was read there is nothing to merge into, and sending this coin alone would
  // drop the other coins' entries. The job simply continues.
  if (!api_ || !api_->signedIn() || !job->serverValue) return then();
  // The map as read with this coin's entry: the server keeps what it is sent.
  json value = *job->serverValue;
  value[job->coin] = json(sketchDocumentToJson(document));
  // One job can push twice, first the newer device copy and then the edit; the second push builds
  // on the map the first one sent.
  job->serverValue = value;
  std::weak_ptr<SketchStore*> self = self_;
  job->call.detach();
  job->call = common::preference_sync::putUiPreference(*api_, kServerSketchesKey, std::move(value),
                                                       [self, job, then](platform::Result<void>) {
                                                         // With the store gone, then is not run, since it may
                                                         // use the store; only the queue is freed.
                                                         if (!self.lock()) return job->finished();
                                                         then();  // a failure is absorbed
                                                       });
}

}  // namespace drawings
