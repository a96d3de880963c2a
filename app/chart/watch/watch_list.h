#pragma once
// The watch list beside the wide chart, as plain values: the coin labels, the sort cycle and its
// stored text, the two device-wide preferences, the rows with their prices and changes, and the
// panel's layout numbers. No widgets; the panel (ui/watch_list_panel.h) only copies these.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "chart/tabs/coin_tab_chip.h"
#include "market_data/ticker_quote.h"

namespace platform {
class PreferenceStore;
}

namespace chart {

inline constexpr std::string_view kWatchListExpandedKey = "my_chart_watch_list_expanded";
inline constexpr std::string_view kWatchListSortKey = "my_chart_watch_list_sort";

enum class WatchListSortKey { symbol, price, change };

struct WatchListSort {
  std::optional<WatchListSortKey> column;
  bool descending = false;
  friend bool operator==(const WatchListSort&, const WatchListSort&) = default;
};

std::string_view watchListSortName(WatchListSortKey column);

// Every "/" and every ":USDT" removed, then upper case ("btc/usdt:USDT" gives "BTCUSDT").
std::string normalizeSymbolKey(std::string_view symbol);
// The normalised symbol without a trailing "USDT" ("BTC/USDT" gives "BTC").
std::string watchListCoinLabel(std::string_view symbol);
// The first tap gives the column's first direction (ascending for symbol, descending for price
// and change), the second the other direction, the third no sorting (the flag stays).
WatchListSort toggleWatchListSort(WatchListSort sort, WatchListSortKey column);
// "price:desc"; none without a sort column.
std::optional<std::string> watchListSortText(const WatchListSort& sort);
// The stored text back: an unknown column means no sorting, a missing direction ascending.
WatchListSort readWatchListSort(std::string_view text);

struct WatchListPreferences {
  bool expanded = false;
  WatchListSort sort;
};
// Missing or unreadable values give the defaults.
WatchListPreferences readWatchListPreferences(const platform::PreferenceStore& store);
void storeWatchListExpanded(platform::PreferenceStore& store, bool expanded);
void storeWatchListSort(platform::PreferenceStore& store, const WatchListSort& sort);

// What the rows read of the live prices: the quote of a coin and whether the backups that serve
// while the exchange is blocked leave it out. Each is asked with the coin and its position in the
// list given to the call, so a caller may keep what it found per position.
struct WatchQuotes {
  std::function<std::optional<market_data::TickerQuote>(size_t position, const std::string& coin)>
      quote;
  std::function<bool(size_t position, const std::string& coin)> unavailable;
};

// A copy of the coins in the sort's order; coins without a value (no quote, or an open of 0 for
// the change) come last in either direction, in their given order; ties keep the given order.
std::vector<std::string> sortedWatchListCoins(const std::vector<std::string>& coins,
                                              const WatchListSort& sort, const WatchQuotes& quotes);
// The same order as positions in the given list.
std::vector<size_t> sortedWatchListOrder(const std::vector<std::string>& coins,
                                         const WatchListSort& sort, const WatchQuotes& quotes);

struct WatchRowView {
  std::string coin;    // as given ("BTC/USDT")
  std::string label;   // "BTC"
  std::string price;   // "Unavailable" (in the member's language), the last price, or "—"
  std::string change;  // "+1.25%", "-0.40%", or "—"
  ChangeTone tone = ChangeTone::Neutral;
  bool selected = false;
  friend bool operator==(const WatchRowView&, const WatchRowView&) = default;
};

// The texts of each coin's last refresh with the quote they were made from, so a refresh formats
// only the coins whose quote moved.
struct WatchRowCache {
  struct Entry {
    std::optional<market_data::TickerQuote> quote;
    bool unavailable = false;
    WatchRowView row;
  };
  std::unordered_map<std::string, Entry> entries;
  size_t refreshed =
      0;  // coins formatted anew (their quote or availability moved) by the last call
};

// The rows in the sort's order; `unavailableText` is the member's word for a coin the backups
// do not list.
std::vector<WatchRowView> watchListRows(const std::vector<std::string>& coins,
                                        const WatchListSort& sort, const WatchQuotes& quotes,
                                        const std::optional<std::string>& selectedSymbol,
                                        std::string_view unavailableText,
                                        WatchRowCache* cache = nullptr);

// A row's height for the panel's 11-unit font size, to the nearest whole pixel.
int watchListRowHeight(double scaledFont11);
// The book's and the trades' row height for the 10-unit font size.
double sideRowHeight(double scaledFont10);

// Collapsed: the rows the watch list shows in a body of height h (at most 10, at least three
// when that many coins exist).
int collapsedWatchRows(int coinCount, double bodyHeight, int rowHeight);
// Collapsed: the book's levels per side in the height h2 left under the selected coin.
int collapsedBookLevels(double h2, double sideRow);
// The book's levels per side when it fills a box of height h.
int bookLevelsForHeight(double h, double sideRow);

}  // namespace chart
