/*
 * Picks the linked coin in the selector, while remembered_ and tries_ keep repeated calls from
 * picking it endlessly.
 */
#include "chart/tabs/linked_coin_follower.h"

#include "common/markets/dashboard_symbols.h"

namespace chart {

bool LinkedCoinFollower::follow(const LinkedCoinView& linked,
                                const common::SelectorOptions* selector, bool mounted) {
  if (!mounted || !selector || !linked.following || !linked.linkedCoin) return false;
  const auto coin = common::symbolFilterOrNull(*linked.linkedCoin);
  if (!coin) return false;
  const auto value =
      selector->selected ? common::symbolFilterOrNull(*selector->selected) : std::nullopt;
  if (value == coin || (!value && linked.holdActive)) {
    remembered_ = coin;
    return false;
  }
  // A new coin gets one first pick and up to three more; an empty selector uses up none of them.
  if (remembered_ != coin) {
    tries_ = 0;
  } else if (value) {
    if (tries_ >= kLinkedCoinMoreTries) return false;
    ++tries_;
  }
  for (const auto& choice : selector->choices) {
    if (!choice.enabled || common::symbolFilterOrNull(choice.value) != coin) continue;
    // Set before the handler runs, so a follow call made from within it counts as a further try.
    remembered_ = coin;
    if (selector->onChange) selector->onChange(choice.value);
    return true;
  }
  return false;
}

}  // namespace chart
