/*
 * Sorts the watched coins, builds their display rows and works out how many rows fit a given
 * height. Sorting yields positions in the caller's list rather than moved coins, so watchListRows
 * can still ask for quotes by the original position. Symbols are compared through
 * normalizeSymbolKey, which lets different spellings of one pair match. The sort choice is stored
 * as short text that readWatchListSort parses back.
 */
#include "chart/watch/watch_list.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "chart/watch/side_panel_sections.h"
#include "common/text_utilities.h"
#include "common/values/number_formats.h"
#include "platform/storage/preference_store.h"

namespace chart {
namespace {

// The value a price or change sort reads; none sorts last.
std::optional<double> sortValue(WatchListSortKey column,
                                const std::optional<market_data::TickerQuote>& quote) {
  if (!quote) return std::nullopt;
  if (column == WatchListSortKey::price) {
    // A NaN price would compare as equal to every other and break the consistent ordering the sort
    // requires, so it counts as missing.
    if (!std::isfinite(quote->last)) return std::nullopt;
    return quote->last;
  }
  return quoteChangePercent(quote);
}

}  // namespace

std::string_view watchListSortName(WatchListSortKey column) {
  switch (column) {
    case WatchListSortKey::price:
      return "price";
    case WatchListSortKey::change:
      return "change";
    case WatchListSortKey::symbol:
      break;
  }
  return "symbol";
}

std::string normalizeSymbolKey(std::string_view symbol) {
  std::string out;
  out.reserve(symbol.size());
  // "btc/usdt:USDT" becomes "BTCUSDT": the slash and the suffix are dropped and ASCII letters
  // raised. Other bytes are copied unchanged, so multi-byte characters survive.
  for (size_t i = 0; i < symbol.size();) {
    if (symbol[i] == '/') {
      ++i;
    } else if (symbol.substr(i, 5) == ":USDT") {
      i += 5;
    } else {
      const char c = symbol[i++];
      out.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    }
  }
  return out;
}

std::string watchListCoinLabel(std::string_view symbol) {
  auto key = normalizeSymbolKey(symbol);
  // "BTC/USDT" is shown as "BTC"; the suffix test also guarantees there are four characters to
  // cut.
  if (key.ends_with("USDT")) key.resize(key.size() - 4);
  return key;
}

WatchListSort toggleWatchListSort(WatchListSort sort, WatchListSortKey column) {
  // Repeated toggles of one column run through three states: price and change go descending,
  // ascending, unsorted; symbol goes ascending, descending, unsorted. Another column starts its
  // own cycle afresh.
  const bool firstDescending = column != WatchListSortKey::symbol;
  if (sort.column != column) return {column, firstDescending};
  if (sort.descending == firstDescending) return {column, !firstDescending};
  return {std::nullopt, sort.descending};
}

std::optional<std::string> watchListSortText(const WatchListSort& sort) {
  if (!sort.column) return std::nullopt;
  return fmt::format("{}:{}", watchListSortName(*sort.column), sort.descending ? "desc" : "asc");
}

WatchListSort readWatchListSort(std::string_view text) {
  // "price:desc" splits into column and direction. Without a colon the whole text is the name and
  // the direction ascending; an unknown name leaves the column empty, which means unsorted.
  const auto colon = text.find(':');
  const auto name = text.substr(0, colon);
  const auto direction =
      colon == std::string_view::npos ? std::string_view{} : text.substr(colon + 1);
  WatchListSort sort;
  for (auto column : {WatchListSortKey::symbol, WatchListSortKey::price, WatchListSortKey::change})
    if (name == watchListSortName(column)) sort.column = column;
  sort.descending = direction == "desc";
  return sort;
}

WatchListPreferences readWatchListPreferences(const platform::PreferenceStore& store) {
  WatchListPreferences out;
  // The type is checked first because get throws on a mismatch; a stored value of another type
  // leaves the default in place.
  if (auto expanded = store.get(kWatchListExpandedKey); expanded && expanded->is_boolean())
    out.expanded = expanded->get<bool>();
  if (auto sort = store.get(kWatchListSortKey); sort && sort->is_string())
    out.sort = readWatchListSort(sort->get<std::string>());
  return out;
}

void storeWatchListExpanded(platform::PreferenceStore& store, bool expanded) {
  store.set(std::string(kWatchListExpandedKey), expanded);
}

void storeWatchListSort(platform::PreferenceStore& store, const WatchListSort& sort) {
  // Unsorted has no text form, so it is stored by removing the entry; otherwise the previous sort
  // would come back on the next read.
  if (auto text = watchListSortText(sort))
    store.set(std::string(kWatchListSortKey), *text);
  else
    store.remove(std::string(kWatchListSortKey));
}

std::vector<size_t> sortedWatchListOrder(const std::vector<std::string>& coins,
                                         const WatchListSort& sort, const WatchQuotes& quotes) {
  std::vector<size_t> order(coins.size());
  // Starts as 0, 1, 2 and so on, which is already the answer for an unsorted list.
  std::iota(order.begin(), order.end(), size_t{0});
  if (!sort.column) return order;
  const auto column = *sort.column;
  // One label or value per coin, read once, not once per comparison.
  std::vector<std::string> labels;
  std::vector<std::optional<double>> values;
  if (column == WatchListSortKey::symbol) {
    labels.reserve(coins.size());
    for (const auto& coin : coins) labels.push_back(watchListCoinLabel(coin));
  } else {
    values.reserve(coins.size());
    // The quote callback may be unset; then no coin has a value and the list order stands.
    for (size_t i = 0; i < coins.size(); ++i)
      values.push_back(sortValue(column, quotes.quote ? quotes.quote(i, coins[i]) : std::nullopt));
  }
  const bool descending = sort.descending;
  std::ranges::sort(order, [&](size_t a, size_t b) {
    int c = 0;
    if (column == WatchListSortKey::symbol) {
      c = common::compareCodeUnits(labels[a], labels[b]);
      if (descending) c = -c;
    } else if (values[a].has_value() != values[b].has_value()) {
      return values[a].has_value();  // the one without a value goes last, whatever the direction
    } else if (values[a]) {
      c = *values[a] < *values[b] ? -1 : *values[a] > *values[b] ? 1 : 0;
      if (descending) c = -c;
    }
    if (c != 0) return c < 0;
    // Ties, including two coins without a value, fall back to list position. The sort is not
    // stable by itself, so this keeps equal coins from trading places. Values none, 5, none, 7
    // sorted descending give the order 3, 1, 0, 2.
    return a < b;
  });
  return order;
}

std::vector<std::string> sortedWatchListCoins(const std::vector<std::string>& coins,
                                              const WatchListSort& sort,
                                              const WatchQuotes& quotes) {
  std::vector<std::string> out;
  out.reserve(coins.size());
  for (const size_t position : sortedWatchListOrder(coins, sort, quotes))
    out.push_back(coins[position]);
  return out;
}

std::vector<WatchRowView> watchListRows(const std::vector<std::string>& coins,
                                        const WatchListSort& sort, const WatchQuotes& quotes,
                                        const std::optional<std::string>& selectedSymbol,
                                        std::string_view unavailableText, WatchRowCache* cache) {
  // Both sides are normalized, so a selected "BTC/USDT:USDT" marks a listed "BTCUSDT".
  const auto selectedKey = selectedSymbol ? normalizeSymbolKey(*selectedSymbol) : std::string();
  std::vector<WatchRowView> rows;
  rows.reserve(coins.size());
  if (cache) cache->refreshed = 0;
  for (const size_t position : sortedWatchListOrder(coins, sort, quotes)) {
    const auto& coin = coins[position];
    // The callbacks get the position in coins, not the row number on screen.
    const auto quote = quotes.quote ? quotes.quote(position, coin) : std::nullopt;
    const bool unavailable = quotes.unavailable && quotes.unavailable(position, coin);
    const bool selected = selectedSymbol && normalizeSymbolKey(coin) == selectedKey;
    if (cache) {
      // A kept row is reused only while its quote and unavailable flag are unchanged. Selection is
      // left out of that test and written onto the copy, so picking another coin rebuilds no row.
      const auto kept = cache->entries.find(coin);
      if (kept != cache->entries.end() && kept->second.quote == quote &&
          kept->second.unavailable == unavailable) {
        rows.push_back(kept->second.row);
        rows.back().selected = selected;
        continue;
      }
    }
    WatchRowView row;
    const auto change = quoteChangePercent(quote);
    row.label = watchListCoinLabel(coin);
    row.tone = changeTone(change);
    // The unavailable text takes the place of the price even when a quote exists; the change
    // column still follows the quote.
    if (unavailable)
      row.price = std::string(unavailableText);
    else
      row.price = quote ? values::formatPrice(nlohmann::json(quote->last)) : "—";
    row.change = formatSignedPercent(change);
    row.selected = selected;
    row.coin = coin;
    if (cache) {
      // The cache takes its copy before the row is moved into the result below; after the move its
      // strings could be empty.
      cache->entries[coin] = {quote, unavailable, row};
      ++cache->refreshed;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

int watchListRowHeight(double scaledFont11) {
  // A font size of 11 gives 15.4 + 8, rounded to 23.
  return static_cast<int>(std::lround(scaledFont11 * 1.4 + 8));
}

double sideRowHeight(double scaledFont10) { return scaledFont10 * 1.6; }

int collapsedWatchRows(int coinCount, double bodyHeight, int rowHeight) {
  // A body of 400 with rows of 28 gives 180 / 28, so 6 rows. The result is raised to at least 3,
  // then limited to 10 and to the number of coins.
  const int fit = rowHeight > 0 ? static_cast<int>(std::floor(0.45 * bodyHeight / rowHeight)) : 3;
  return std::min(std::min(coinCount, 10), std::max(3, fit));
}

int collapsedBookLevels(double h2, double sideRow) {
  if (!(sideRow > 0)) return 1;
  // Three rows are set aside and the rest is halved, since a level takes a row on both sides: h2 =
  // 500 with rows of 16 leaves 252, or 15.75 rows, so 7 levels.
  const double levels = std::floor((0.6 * h2 - 3 * sideRow) / sideRow / 2);
  // The clamp comes before the cast, as converting a double beyond int's range is undefined; NaN
  // would pass through the clamp, hence the finite test.
  return static_cast<int>(std::clamp(std::isfinite(levels) ? levels : 1.0, 1.0, 20.0));
}

int bookLevelsForHeight(double h, double sideRow) {
  if (!(sideRow > 0)) return 1;
  // Sets four rows aside and uses the full height: 300 with rows of 16 leaves 14.75 rows, so 7
  // levels per side. orderBookView relies on this when no level count is given.
  const double levels = std::floor((h - 4 * sideRow) / sideRow / 2);
  return static_cast<int>(std::clamp(std::isfinite(levels) ? levels : 1.0, 1.0, 20.0));
}

}  // namespace chart
