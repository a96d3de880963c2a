#include "cards/card_load.h"

#include <glib.h>

#include <memory>

#include "common/time/jitter.h"
#include "platform/run_later.h"

namespace cards {

void CardLoad::keep(core::ApiCall call) {
  // Answered calls are let go on a later turn (this may run inside one of their answers), so
  // the list holds only what is in flight.
  auto done = std::make_shared<std::vector<core::ApiCall>>();
  for (auto& c : calls_)
    if (!c.pending()) done->push_back(std::move(c));
  std::erase_if(calls_, [](const core::ApiCall& c) { return !c.pending(); });
  if (!done->empty()) platform::runLater([done] { done->clear(); });
  calls_.push_back(std::move(call));
}

RefreshTimer::RefreshTimer(platform::Clock& clock, const core::AppForegroundState& foreground,
                           std::chrono::milliseconds period, std::function<void()> tick,
                           std::function<double()> random)
    : period_(std::chrono::round<std::chrono::milliseconds>(
          common::jitterDuration(period, random ? random() : g_random_double()))) {
  timer_ = clock.every(period_, [&foreground, tick = std::move(tick)] {
    if (!foreground.away()) tick();
  });
}

}  // namespace cards
