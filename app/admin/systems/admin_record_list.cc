/*
 * Loads the records through counted runs: load() starts a run, finish() reads its answer and, when
 * the source has a side path, finishSide() ends the same run. Each step first asks load_ whether
 * its run is still current. Listeners are told after the state has changed. Writes and the server
 * re-check run apart from this and leave the records alone.
 */
#include "admin/systems/admin_record_list.h"

#include <memory>
#include <utility>

#include "core/server/session_recheck.h"

namespace admin {

AdminRecordList::AdminRecordList(core::SessionApi api, Source source,
                                 std::function<void(const platform::Failure&)> showError)
    : api_(std::move(api)), source_(std::move(source)), showError_(std::move(showError)) {}

// The callbacks hold a bare `this`, so the timer and both sets of calls are ended before the
// members go.
AdminRecordList::~AdminRecordList() {
  recheckBound_.cancel();
  load_.dropAll();
  writes_.dropAll();
}

void AdminRecordList::report(const platform::Failure& failure) const {
  if (failure.kind != platform::Failure::Kind::Cancelled && showError_) showError_(failure);
}

void AdminRecordList::load() {
  if (!api_.signedIn() || !hasAccess()) {
    load_.dropAll();
    busy_ = false;
    changed_.notify();
    return;
  }
  const auto run = load_.begin();
  busy_ = true;
  changed_.notify();
  core::ApiRequest request;
  request.path = source_.path;
  request.shape = core::BodyShape::Any;
  load_.keep(api_.call(std::move(request), [this, run](platform::Result<nlohmann::json> answer) {
    finish(run, std::move(answer));
  }));
}

void AdminRecordList::finish(cards::CardLoad::Run run, platform::Result<nlohmann::json> answer) {
  if (!load_.current(run)) return;
  // A failed request and an answer the reader refuses become one failure here, and either one
  // leaves the earlier records in place.
  auto read = answer
                  ? source_.read(*answer)
                  : platform::Result<std::vector<nlohmann::json>>(std::unexpected(answer.error()));
  if (!read) {
    report(read.error());
    busy_ = false;
    changed_.notify();
    return;
  }
  if (!source_.sidePath) {
    records_ = std::move(*read);
    busy_ = false;
    changed_.notify();
    return;
  }
  // The list is held back in the callback and busy_ stays true, so records and side list change
  // together in finishSide().
  core::ApiRequest request;
  request.path = *source_.sidePath;
  request.shape = core::BodyShape::Any;
  load_.keep(api_.call(std::move(request), [this, run, records = std::move(*read)](
                                               platform::Result<nlohmann::json> side) mutable {
    finishSide(run, std::move(records), std::move(side));
  }));
}

void AdminRecordList::finishSide(cards::CardLoad::Run run, std::vector<nlohmann::json> records,
                                 platform::Result<nlohmann::json> answer) {
  if (!load_.current(run)) return;
  side_ = answer && source_.readSide ? source_.readSide(*answer) : std::vector<nlohmann::json>{};
  records_ = std::move(records);
  busy_ = false;
  changed_.notify();
}

// Without a session `done` is never called, so a caller must not wait for it.
void AdminRecordList::write(std::string method, std::string path,
                            std::optional<nlohmann::ordered_json> body, WriteDone done) {
  if (!api_.signedIn()) return;
  core::ApiRequest request;
  request.method = std::move(method);
  request.path = std::move(path);
  request.body = std::move(body);
  request.shape = core::BodyShape::Any;
  writes_.keep(api_.call(std::move(request),
                         [this, done = std::move(done)](platform::Result<nlohmann::json> answer) {
                           // The failure is reported before `done`, because the answer is moved
                           // away there.
                           if (!answer) report(answer.error());
                           if (done) done(std::move(answer));
                         }));
}

void AdminRecordList::recheckServer(core::ServerConfig& config, platform::Clock& clock,
                                    std::function<void()> done) {
  const auto run = ++recheckRun_;
  // The timer and the re-check each hold a copy of `finish`, so the callback is shared and the
  // first to arrive empties it.
  auto pending = std::make_shared<std::function<void()>>(std::move(done));
  // Whichever comes first ends the wait: the re-check's answer or the bound. A newer call and
  // the list's end leave this wait unanswered; the answer may come after both.
  auto finish = [this, alive = lifetime_.watch(), run, pending] {
    if (alive.expired() || run != recheckRun_) return;
    auto call = std::exchange(*pending, nullptr);
    if (!call) return;
    // The bound is cancelled before the callback runs: `done` may start another re-check, whose
    // new timer must not be the one cancelled.
    recheckBound_.cancel();
    call();
  };
  recheckBound_ = clock.after(kRecheckBound, finish);
  core::recheckServerForSession(config, api_.session(), [finish](bool) { finish(); });
}

}  // namespace admin
