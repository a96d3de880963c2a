#pragma once
// The Strategic Opportunity Insights card's state and its load. The answer is read into typed
// signals once, off the main loop; only the newest load's answer applies and the loading flag
// follows it, so an older answer arriving late is dropped. A failed reload keeps the signals
// shown and tells nothing; signed out nothing is asked and the card shows no signals. The
// settings live as long as the card: each change is told to the host, which may hand them to
// the next card it makes; nothing is stored. Main-loop thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "analytics/strategy/signals/strategy_signals.h"
#include "cards/load_cycle.h"
#include "common/observable.h"
#include "core/session/session_api.h"

namespace strategy {

struct StrategySignalsState : cards::CardStatus {
  std::shared_ptr<const StrategySignalsAnswer> answer;  // none before the first answer
  StrategySignalSettings settings;
  std::set<std::string> expanded;  // expansion keys; they outlive reloads
};

class StrategySignalsLoad {
 public:
  struct Parameters {
    std::int64_t refreshGeneration = 0;
    std::function<void(bool)> onLoadingChanged{};
    StrategySignalSettings settings{};
    std::function<void(const StrategySignalSettings&)> onSettingsChanged{};
    // The member chose a coin: the dashboard's linked coin follows ("ALL" is never handed).
    std::function<void(const std::string&)> selectLinkedCoin{};
  };

  // Loads at once.
  StrategySignalsLoad(core::SessionApi api, Parameters parameters);
  ~StrategySignalsLoad();
  StrategySignalsLoad(const StrategySignalsLoad&) = delete;
  StrategySignalsLoad& operator=(const StrategySignalsLoad&) = delete;

  const StrategySignalsState& state() const { return state_; }
  // The answer held, or three empty lists.
  const StrategySignalsAnswer& answer() const;

  void loadStrategySignals();
  void setRefreshGeneration(std::int64_t generation);

  // Each change is drawn, then told to the host once.
  void updateSettings(const StrategySignalSettings& settings);
  void selectCategory(StrategySignalCategory category);
  void selectSort(StrategySignalSort sort);
  void selectMinimumStrength(int minimum);
  // None or empty: "ALL".
  void selectSignalSymbol(const std::optional<std::string>& symbol);
  void applyQuickFilter(std::string_view key);
  // Tells no change: the signal's card draws itself.
  void toggleExpanded(const std::string& key);

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  Parameters parameters_;
  StrategySignalsState state_;
  common::ChangeNotifier changed_;
  cards::LoadCycle cycle_;  // last: dropping it silences the running calls
};

}  // namespace strategy
