// The Coins view's filter changes of TrendTrackerCard: all but the window and the sort only
// narrow the rows already loaded.

#include "analytics/trend/coins/trend_coin_filter.h"
#include "analytics/trend/trend_tracker_card.h"

namespace trend {

void TrendTrackerCard::chooseSymbol(const std::string& symbol) {
  // An empty value or the symbol already chosen ends here, so nothing is redrawn, passed on or
  // saved twice.
  if (symbol.empty() || symbol == preferences_.symbolFilter) return;
  preferences_.symbolFilter = symbol;
  changed();
  // The linked coin callback is optional; when it is unset the choice still applies to this card
  // and is saved.
  if (services_.selectLinkedCoin) services_.selectLinkedCoin(symbol);
  save();
}

void TrendTrackerCard::chooseDirection(const std::string& direction) {
  if (direction.empty() || direction == preferences_.directionFilter) return;
  preferences_.directionFilter = direction;
  changed();
  save();
}

void TrendTrackerCard::chooseSort(const std::string& sortKey) {
  if (sortKey.empty() || sortKey == preferences_.sortKey) return;
  preferences_.sortKey = sortKey;
  changed();
  save();
  // By the time the load starts, preferences_ already holds the new key and the card has been told
  // of it.
  loadTrendTracker();
}

void TrendTrackerCard::chooseChangedWithin(int minutes) {
  // 0 is a valid value here and only negative minutes are refused, while chooseWindow refuses 0 as
  // well.
  if (minutes < 0 || minutes == preferences_.changedWithinMinutes) return;
  preferences_.changedWithinMinutes = minutes;
  changed();
  save();
}

void TrendTrackerCard::chooseWindow(int hours) {
  if (hours <= 0 || hours == preferences_.windowHours) return;
  preferences_.windowHours = hours;
  changed();
  save();
  loadTrendTracker();
}

void TrendTrackerCard::tapStatusChip(const std::string& status) {
  // There is no early return: the new filter is worked out from the stored one and the tapped
  // chip.
  preferences_.statusFilter = tappedChipFilter(preferences_.statusFilter, status);
  changed();
  save();
}

void TrendTrackerCard::tapLifecycleChip(const std::string& lifecycle) {
  preferences_.lifecycleFilter = tappedChipFilter(preferences_.lifecycleFilter, lifecycle);
  changed();
  save();
}

}  // namespace trend
