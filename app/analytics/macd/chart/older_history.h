#pragma once
// Older pages of the signal history: the MACD chart thins the merged rows to at most 4000 while
// keeping the newest and oldest rows, every event and trade bar and every direction change or
// zero crossing; the Signal Timeline keeps rows as received. Both drop page rows that are not
// older than the oldest held row, and neither grows past 4000 rows.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "analytics/macd/signal_history/signal_history_columns.h"

namespace macd {

inline constexpr std::size_t kMaxHistoryRows = 4000;

// At most `count` of the sorted list, spread evenly (both ends kept from two up).
std::vector<std::size_t> evenlySample(std::span<const std::size_t> sorted, long count);

// Any profile of rows `a` and `b` (next to each other) changes direction or crosses zero.
bool rowsDifferInProfileState(const SignalHistoryColumns& columns, std::size_t a, std::size_t b);

// The rows to keep, ascending: all when there are at most kMaxHistoryRows.
std::vector<std::size_t> downsampleHistoryRows(const SignalHistoryColumns& columns,
                                               const std::unordered_set<std::string>& important);

// The time keys of every event, divergence and trade time, without the empty key.
std::unordered_set<std::string> importantKeys(const SignalHistoryColumns& columns);

// The rows of `page` older than `held`'s oldest, in front of the held ones.
struct OlderMerge {
  SignalHistoryColumns columns;
  std::size_t added = 0;  // page rows taken, before any thinning
};
// The MACD chart's merge: events, divergences and trades of the page in front, rows thinned,
// prices kept only for kept rows.
OlderMerge mergeOlderMacdPage(const SignalHistoryColumns& held, SignalHistoryColumns&& page);
// The timeline's: rows only, none thinned; a full history takes no more.
OlderMerge mergeOlderTimelinePage(const SignalHistoryColumns& held, SignalHistoryColumns&& page);

}  // namespace macd
