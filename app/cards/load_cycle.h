#pragma once
// The one load cycle of a server card or server page. Each run takes the next number of its
// CardLoad: only the newest run's answer (or failure) is applied and only it ends the busy state,
// so an older, slower answer never replaces a newer one. With no session a run is busy once and
// sends nothing. A cancelled call (the session that asked is gone) keeps what shows; any other
// failure keeps the rows held and gives the card its error text. The reader turns an answer into
// the card's typed rows once, on a worker, so no view reads JSON members. When the cycle goes no
// answer is delivered. Main-loop thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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
};

class LoadCycle {
 public:
  using Run = CardLoad::Run;
  using Hooks = LoadHooks;

  // `what` names the card in the debug log ("source agreement").
  LoadCycle(core::SessionApi api, CardStatus& status, std::string what, Hooks hooks = {},
            std::int64_t refreshGeneration = 0);
  LoadCycle(const LoadCycle&) = delete;
  LoadCycle& operator=(const LoadCycle&) = delete;

  const core::SessionApi& api() const { return api_; }
  bool signedIn() const { return api_.signedIn(); }
  Run newest() const { return load_.newest(); }

  // The rows of an answer, or a failure of the reader's own (its text is the card's error).
  template <typename Rows>
  using Reader = std::function<platform::Result<Rows>(nlohmann::json&&)>;

  // A run of `request`: `read` (plain values only; a throw is a failure) makes the rows on a
  // worker, `apply` takes them on the main loop while the run is the newest.
  template <typename Rows>
  void fetch(core::ApiRequest request, Reader<Rows> read, std::function<void(Rows)> apply) {
    const auto run = start();
    if (!run) return;
    load_.keep(api_.call(std::move(request),
                         [this, run = *run, read = std::move(read),
                          apply = std::move(apply)](platform::Result<nlohmann::json> answer) {
                           if (!load_.current(run)) return;
                           if (!answer) return settle(run, std::move(answer.error()));
                           platform::convertJsonAsync<Rows>(
                               std::move(*answer),
                               [read](nlohmann::json&& value) -> platform::Result<Rows> {
                                 return read(std::move(value));
                               },
                               [alive = std::weak_ptr<LoadCycle*>(self_), run,
                                apply](platform::Result<Rows> rows) mutable {
                                 const auto cycle = alive.lock();
                                 if (!cycle || !(*cycle)->load_.current(run)) return;
                                 if (!rows) return (*cycle)->settle(run, std::move(rows.error()));
                                 (*cycle)->status_.errorText.reset();
                                 apply(std::move(*rows));
                                 (*cycle)->settle(run, std::nullopt);
                               });
                         }));
  }

  // The host's counter: a new value starts `reload` once; the same one does nothing.
  void setRefreshGeneration(std::int64_t generation, const std::function<void()>& reload);
  std::int64_t refreshGeneration() const { return generation_; }

  // Every run in flight is dropped (never applied) and the busy state ends.
  void stop();

 private:
  // The new run's number, or none when signed out (the busy state told and ended).
  std::optional<Run> start();
  void settle(Run run, std::optional<platform::Failure> failure);
  void setLoading(bool loading);
  void changed();

  core::SessionApi api_;
  CardStatus& status_;
  std::string what_;
  Hooks hooks_;
  std::int64_t generation_;
  CardLoad load_;
  // Worker deliveries find the cycle through this; it goes with the cycle.
  std::shared_ptr<LoadCycle*> self_ = std::make_shared<LoadCycle*>(this);
};

}  // namespace cards
