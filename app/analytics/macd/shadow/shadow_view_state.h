#pragma once
// The MACD Shadow Books card's view choices as a plain snapshot (the full-screen copy starts
// from one), with the bounds of its windows and pages.

#include <cstddef>
#include <cstdint>
#include <string>

namespace macd {

inline constexpr int kDefaultShadowWindowDays = 14;
// Windows outside these bounds are not offered, read or stored.
inline constexpr int kMinShadowWindowDays = 1;
inline constexpr int kMaxShadowWindowDays = 365;
// The server sends at most 100 trades; more than this many books is no real answer.
inline constexpr std::size_t kMaxShadowBooks = 1000;
inline constexpr std::size_t kMaxShadowTrades = 100;
inline constexpr int kShadowRowsPerPageChoices[] = {10, 25, 50};

// A plain snapshot of the card's view choices; the full-screen copy starts from one.
struct ShadowBooksViewState {
  int windowDays = kDefaultShadowWindowDays;
  bool showTrades = false;
  std::string bookFilter;
  std::string triggerFilter;
  std::string scannerFilter;
  std::string activityFilter;
  std::string symbolFilter;
  std::string timeframeFilter;
  std::string directionFilter;
  std::string statusFilter;
  std::string searchQuery;  // trimmed and lower-cased
  int bookSortColumn = 0;
  bool bookSortAscending = true;
  int tradeSortColumn = 4;  // the entry time
  bool tradeSortAscending = false;
  int pageIndex = 0;
  int rowsPerPage = 10;

  bool operator==(const ShadowBooksViewState&) const = default;
};

inline bool validShadowWindow(std::int64_t days) {
  return days >= kMinShadowWindowDays && days <= kMaxShadowWindowDays;
}

// The filters the header offers, by id.
enum class ShadowFilter { Book, Trigger, Scanner, Activity, Symbol, Timeframe, Direction, Status };

}  // namespace macd
