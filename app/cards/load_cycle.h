#pragma once
// The one load cycle of a server card or server page. Each run takes the next number of its
// CardLoad: only the newest run's answer (or failure) is applied and only it ends the busy state,
// so an older, slower answer never replaces a newer one. With no session a run is busy once and
// sends nothing. A cancelled call (the session that asked is gone) keeps what shows; any other
// failure keeps the rows held and gives the card its error text. A quiet run (a refresh the member
// did not ask for) tells no busy state. The reader turns an answer into the card's typed rows
// once, on a worker, so no view reads JSON members. When the cycle goes no answer is delivered.
// A cycle in arrival order (a card whose every answer is whole and none stale) applies each run's
// answer as it arrives, the last to arrive standing, and stays busy while any run is in flight.
// Main-loop thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "cards/card_load.h"
#include "core/rest/api_client.h"
#include "core/session/session_api.h"
#include "platform/failure.h"
#include "platform/json_worker.h"

namespace cards {

// What every card's state shows of its load.
struct CardStatus {
  bool loading = false;
  std::optional<std::string> errorText;  // the newest failure's text; an answer clears it
};

struct LoadHooks {
  std::function<void(bool)> loadingChanged{};  // the host's loading mirror; may be empty
  std::function<void()> changed{};             // the card's state changed; may be empty
  // The newest run failed (not cancelled), its error text set: what the card drops of what it
  // shows, for a card that shows no stale rows beside an error; may be empty.
  std::function<void(const platform::Failure&)> failed{};
  // A host mirror counted over runs, for a host whose spinner waits for every load it was told
  // of: true when the first run that is not quiet starts, false when the last of them ends,
  // dropped and stopped ones and the cycle's going included; may be empty.
  std::function<void(bool)> runsBusy{};
  // The card's own text of a failure; texts::errorText when empty.
  std::function<std::string(const platform::Failure&)> errorText{};
};

class LoadCycle {
 public:
  using Run = CardLoad::Run;
  using Hooks = LoadHooks;
  // A quiet run's failure shows only while `showFailure` says so (empty: always): a card that
  // still shows rows may keep a failed refresh to itself.
  struct Quiet {
    std::function<bool()> showFailure{};
  };
  // Which answers apply: only the newest run's, or every run's in the order they arrive (fetch
  // only).
  enum class Order { Newest, Arrival };

  // `what` names the card in the debug log ("source agreement").
  LoadCycle(core::SessionApi api, CardStatus& status, std::string what, Hooks hooks = {},
            std::int64_t refreshGeneration = 0, Order order = Order::Newest);
  ~LoadCycle();
  LoadCycle(const LoadCycle&) = delete;
  LoadCycle& operator=(const LoadCycle&) = delete;

  const core::SessionApi& api() const { return api_; }
  bool signedIn() const { return api_.signedIn(); }
  Run newest() const { return load_.newest(); }

  // A run of `request`: `read` (plain values only; a throw is a failure) makes the rows on a
  // worker, `apply` takes them on the main loop while the run is the newest.
  // The rows of an answer, or a failure of the reader's own (its text is the card's error).
  template <typename Rows>
  using Reader = std::function<platform::Result<Rows>(nlohmann::json&&)>;

  template <typename Rows>
  void fetch(core::ApiRequest request, Reader<Rows> read, std::function<void(Rows)> apply,
             std::optional<Quiet> quiet = std::nullopt) {
    send<Rows>(
        std::move(request), std::move(read),
        [this, apply = std::move(apply), quiet](Run run, Rows rows) {
          status_.errorText.reset();
          apply(std::move(rows));
          settle(run, std::nullopt, quiet);
        },
        quiet);
  }

  // The same with one more call the rows may ask for (`followUp`, asked when they are in; none:
  // no call): the run stays busy until it is answered, and its answer or failure comes to
  // `apply` with the rows; it never fails the run.
  using FollowUpAnswer = std::optional<platform::Result<nlohmann::json>>;
  template <typename Rows>
  void fetchWithFollowUp(core::ApiRequest request, Reader<Rows> read,
                         std::function<std::optional<core::ApiRequest>()> followUp,
                         std::function<void(Rows, FollowUpAnswer)> apply) {
    send<Rows>(
        std::move(request), std::move(read),
        [this, followUp = std::move(followUp), apply = std::move(apply)](Run run, Rows rows) {
          auto show = [this, run, apply,
                       rows = std::make_shared<Rows>(std::move(rows))](FollowUpAnswer answer) {
            if (!load_.current(run)) return endRun(run);
            status_.errorText.reset();
            apply(std::move(*rows), std::move(answer));
            settle(run, std::nullopt, std::nullopt);
          };
          auto next = followUp ? followUp() : std::nullopt;
          if (!next) return show(std::nullopt);
          load_.keep(api_.call(std::move(*next), [show](platform::Result<nlohmann::json> answer) {
            show(std::move(answer));
          }));
        },
        std::nullopt);
  }

  // `ended` runs once when the newest run ends however it ends: applied, failed, dropped by a
  // newer run or never sent. stop() and the cycle's going drop it untold.
  void whenNewestEnds(std::function<void()> ended);

  // The host's counter: a new value starts `reload` once; the same one does nothing.
  void setRefreshGeneration(std::int64_t generation, const std::function<void()>& reload);
  std::int64_t refreshGeneration() const { return generation_; }

  // Every run in flight is dropped (never applied) and the busy state ends.
  void stop();

 private:
  // Starts a run and hands its rows to `land` on the main loop while it is the newest.
  template <typename Rows>
  void send(core::ApiRequest request, Reader<Rows> read, std::function<void(Run, Rows)> land,
            std::optional<Quiet> quiet) {
    const auto run = start(quiet.has_value());
    if (!run) return;
    load_.keep(api_.call(std::move(request),
                         [this, run = *run, read = std::move(read), land = std::move(land),
                          quiet = std::move(quiet)](platform::Result<nlohmann::json> answer) {
                           if (!applies(run)) {
                             // An older answer can be megabytes: freed off the main loop.
                             if (answer) platform::releaseOffMainThread(std::move(*answer));
                             return endRun(run);
                           }
                           if (!answer) return settle(run, std::move(answer.error()), quiet);
                           platform::convertJsonAsync<Rows>(
                               std::move(*answer),
                               [read](nlohmann::json&& value) -> platform::Result<Rows> {
                                 return read(std::move(value));
                               },
                               [alive = std::weak_ptr<LoadCycle*>(self_), run, land, quiet,
                                arrival = ++arrived_](platform::Result<Rows> rows) mutable {
                                 const auto cycle = alive.lock();
                                 if (!cycle) return;
                                 if (!(*cycle)->applies(run)) return (*cycle)->endRun(run);
                                 if (!rows)
                                   return (*cycle)->settle(run, std::move(rows.error()), quiet);
                                 // A later arrival read sooner stands.
                                 if (arrival < (*cycle)->landed_)
                                   return (*cycle)->settle(run, std::nullopt, quiet);
                                 (*cycle)->landed_ = arrival;
                                 land(run, std::move(*rows));
                               });
                         }));
  }

  // The new run's number, or none when signed out (the busy state told and ended, unless the
  // run is quiet).
  std::optional<Run> start(bool quiet);
  Run sent(Run run);
  // The runs the host mirror counts.
  void beginRun(Run run, bool quiet);
  void endRun(Run run);
  bool applies(Run run) const {
    return order_ == Order::Arrival ? run > stopped_ : load_.current(run);
  }
  void settle(Run run, std::optional<platform::Failure> failure, const std::optional<Quiet>& quiet);
  void setLoading(bool loading);
  void changed();

  core::SessionApi api_;
  CardStatus& status_;
  std::string what_;
  Hooks hooks_;
  std::int64_t generation_;
  Order order_;
  int inFlight_ = 0;  // runs sent and not yet settled, in arrival order
  std::uint64_t arrived_ = 0, landed_ = 0;
  Run stopped_ = 0;                             // the runs up to this one were dropped
  std::set<Run> hostRuns_;                      // the runs not quiet and not yet ended
  std::map<Run, std::function<void()>> ended_;  // whenNewestEnds, by run
  Run sentless_ = 0;                            // the newest run that was not sent
  CardLoad load_;
  // Worker deliveries find the cycle through this; it goes with the cycle.
  std::shared_ptr<LoadCycle*> self_ = std::make_shared<LoadCycle*>(this);
};

}  // namespace cards
