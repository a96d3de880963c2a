#pragma once
// The compact one-row header follows the dashboard's linked coin: after its set-up, after each
// change of its symbol selector and on each change of the linked coin, it picks the selector's
// option of that coin. While the selector keeps showing another coin after a pick (the server
// offers another one, or the pick did not take), it tries three more times, then waits for the
// next linked coin. Main-loop thread only.

#include <optional>
#include <string>

#include "chart/model/my_chart_state.h"
#include "common/selector_options.h"

namespace chart {

inline constexpr int kLinkedCoinMoreTries = 3;

class LinkedCoinFollower {
 public:
  // One following step; true when it called the selector's change handler.
  bool follow(const LinkedCoinView& linked, const common::SelectorOptions* selector, bool mounted);

 private:
  std::optional<std::string> remembered_;
  int tries_ = 0;
};

}  // namespace chart
