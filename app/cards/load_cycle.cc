/*
 * Drives a card's loads from start to settle and keeps its status, busy signs and end callbacks in
 * step. Each start takes a run number from the CardLoad; when the member is signed in the caller
 * gets that number back to send its request with, and settle later closes the run. Runs that are
 * not quiet are also tracked in a set for the host's busy hook.
 */
#include "cards/load_cycle.h"

#include "common/debug_log.h"
#include "common/texts/api_error_info.h"

namespace cards {

LoadCycle::LoadCycle(core::SessionApi api, CardStatus& status, std::string what, Hooks hooks,
                     std::int64_t refreshGeneration, Order order)
    : api_(std::move(api)),
      status_(status),
      what_(std::move(what)),
      hooks_(std::move(hooks)),
      generation_(refreshGeneration),
      order_(order) {}

LoadCycle::~LoadCycle() {
  // Clears the host's busy sign if runs are still open, since no answer will end them now.
  if (!hostRuns_.empty() && hooks_.runsBusy) hooks_.runsBusy(false);
}

void LoadCycle::beginRun(Run run, bool quiet) {
  if (quiet || !hooks_.runsBusy) return;
  // The hook fires only at the edges: if runs 3 and 4 overlap, it hears true at 3 and false once
  // both have ended.
  if (hostRuns_.empty()) hooks_.runsBusy(true);
  hostRuns_.insert(run);
}

void LoadCycle::endRun(Run run) {
  // No test for the hook is needed, as beginRun adds a run only when there is one.
  if (hostRuns_.erase(run) && hostRuns_.empty()) hooks_.runsBusy(false);
  if (auto it = ended_.find(run); it != ended_.end()) {
    // Taken out of the map before the call, so the callback can register another without
    // disturbing this entry.
    auto ended = std::move(it->second);
    ended_.erase(it);
    ended();
  }
}

void LoadCycle::whenNewestEnds(std::function<void()> ended) {
  if (!ended) return;
  const auto run = load_.newest();
  // A run that was never sent has ended already.
  if (run == sentless_) return ended();
  ended_[run] = std::move(ended);
}

std::optional<LoadCycle::Run> LoadCycle::start(bool quiet) {
  const auto run = load_.begin();
  beginRun(run, quiet);
  if (quiet) {
    if (api_.signedIn()) return sent(run);
    if (inFlight_ == 0) setLoading(false);  // a run it replaced may have been busy
    sentless_ = run;
    return std::nullopt;
  }
  setLoading(true);
  changed();
  if (api_.signedIn()) return sent(run);
  if (inFlight_ == 0) setLoading(false);
  changed();
  endRun(run);
  sentless_ = run;
  return std::nullopt;
}

LoadCycle::Run LoadCycle::sent(Run run) {
  // Only arrival order counts calls; otherwise inFlight_ stays 0 and the newest run alone decides
  // the busy state.
  if (order_ == Order::Arrival) ++inFlight_;
  return run;
}

void LoadCycle::settle(Run run, std::optional<platform::Failure> failure,
                       const std::optional<Quiet>& quiet) {
  if (!applies(run)) return endRun(run);
  // A cancelled call: the member who asked is gone; nothing to tell the next one.
  if (failure && failure->kind != platform::Failure::Kind::Cancelled) {
    const auto text = hooks_.errorText ? hooks_.errorText(*failure) : texts::errorText(*failure);
    common::logDebug("Error fetching " + what_ + ": " + text);
    // A quiet run's failure is logged regardless, but reaches the card only if showFailure is
    // absent or agrees.
    if (!quiet || !quiet->showFailure || quiet->showFailure()) {
      status_.errorText = text;
      if (hooks_.failed) hooks_.failed(*failure);
    }
  }
  // In arrival order a run still in flight keeps the busy state.
  if (order_ == Order::Arrival && --inFlight_ > 0) {
    changed();
    return endRun(run);
  }
  setLoading(false);
  changed();
  endRun(run);
}

void LoadCycle::setLoading(bool loading) {
  if (status_.loading == loading) return;
  status_.loading = loading;
  if (hooks_.loadingChanged) hooks_.loadingChanged(loading);
}

void LoadCycle::changed() {
  if (hooks_.changed) hooks_.changed();
}

void LoadCycle::setRefreshGeneration(std::int64_t generation, const std::function<void()>& reload) {
  if (generation == generation_) return;
  // Stored before the reload, so a repeat of the same number from inside it does nothing.
  generation_ = generation;
  if (reload) reload();
}

void LoadCycle::stop() {
  load_.dropAll();
  stopped_ = load_.newest();
  // The dropped calls will never settle, so the count must be reset by hand.
  inFlight_ = 0;
  setLoading(false);
  changed();
  if (!hostRuns_.empty() && hooks_.runsBusy) hooks_.runsBusy(false);
  hostRuns_.clear();
  // Waiting end callbacks are discarded, not called.
  ended_.clear();
}

}  // namespace cards
