/*
 * Loads the setups for the chosen window and tells observers of each change. A load clears the
 * rows and notifies before the request starts, so a view can show it is busy; the answer then
 * fills rows_ or sets loadFailed_.
 */
#include "analytics/smc/all_coins/smc_setups_state.h"

#include <algorithm>
#include <utility>

#include "analytics/smc/all_coins/smc_setup_rows.h"

namespace smc {

SmcSetupsState::SmcSetupsState(core::SessionApi api) : api_(std::move(api)) {}

void SmcSetupsState::loadAllCoinsSetups() {
  if (!api_.signedIn()) return;
  rows_.reset();
  loadFailed_ = false;
  changed_.notify();
  call_ = fetchSmcSetups(api_, windowDays_, [this](platform::Result<SmcSetupsAnswer> answer) {
    if (!answer) {
      // A cancelled call leaves the state alone, since a newer load may already own it.
      if (answer.error().kind == platform::Failure::Kind::Cancelled) return;
      loadFailed_ = true;
      changed_.notify();
      return;
    }
    companyScope_ = answer->companyScope;
    ruleTimeframe_ = answer->timeframe;
    auto rows = std::move(answer->data);
    if (rows.size() > kSmcSetupRowsKept) rows.resize(kSmcSetupRowsKept);
    rows_ = std::move(rows);
    changed_.notify();
  });
}

// Choosing the current window again also reloads it.
void SmcSetupsState::setWindowDays(int days) {
  if (std::find(kSmcSetupWindows.begin(), kSmcSetupWindows.end(), days) == kSmcSetupWindows.end())
    return;
  windowDays_ = days;
  loadAllCoinsSetups();
}

void SmcSetupsState::setSide(std::string side) {
  if (side != "BULLISH" && side != "BEARISH") return;
  if (side == side_) return;
  side_ = std::move(side);
  changed_.notify();
}

}  // namespace smc
