/*
 * Joins a page of older rows to the history already held and keeps the result within fixed limits.
 * Both merges first pick the page rows that are strictly older than the oldest held one, then
 * append page and held rows column by column so that rows, breadth, signals and profile samples
 * stay aligned by index. They differ in what gives way at the row limit: the MACD merge thins the
 * whole joined history by importance, while the timeline merge keeps all held rows and takes only
 * as much of the page as fits.
 */
#include "analytics/macd/chart/older_history.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>

namespace macd {
namespace {

// The columns of rows [from, to) of `source` appended to `into`, profile by profile by name.
void appendRows(SignalHistoryColumns& into, const SignalHistoryColumns& source,
                std::span<const std::size_t> rows) {
  // The rows are given as a list of indices into the source and copied in that order. The count is
  // taken before anything is appended, because a profile seen for the first time needs that many
  // blank samples to line up with the rows already present.
  const std::size_t before = into.rows.size();
  for (std::size_t p = 0; p < source.profiles.size() && p < source.samples.size(); ++p) {
    auto found = std::find(into.profiles.begin(), into.profiles.end(), source.profiles[p]);
    if (found == into.profiles.end()) {
      into.profiles.push_back(source.profiles[p]);
      into.samples.emplace_back(before);
      into.latestRoles.emplace_back();
      found = into.profiles.end() - 1;
    }
  }
  for (auto r : rows) {
    into.rows.push_back(source.rows[r]);
    // Side columns shorter than the rows are filled with default values, so index r means the same
    // bar in each of them.
    into.breadth.push_back(r < source.breadth.size() ? source.breadth[r] : BreadthCounts{});
    into.signals.push_back(r < source.signals.size() ? source.signals[r] : SignalRow{});
  }
  // Goes over the target's profiles, not the source's, so that a profile the source lacks still
  // grows by one blank sample per row. Skipping it would shift its later samples onto the wrong
  // bars.
  for (std::size_t p = 0; p < into.profiles.size(); ++p) {
    auto& column = into.samples[p];
    const auto at = std::find(source.profiles.begin(), source.profiles.end(), into.profiles[p]);
    const auto q = static_cast<std::size_t>(at - source.profiles.begin());
    for (auto r : rows)
      column.push_back(at != source.profiles.end() && q < source.samples.size() &&
                               r < source.samples[q].size()
                           ? source.samples[q][r]
                           : ProfileSample{});
  }
}

std::vector<std::size_t> allRows(std::size_t n) {
  std::vector<std::size_t> rows(n);
  for (std::size_t i = 0; i < n; ++i) rows[i] = i;
  return rows;
}

// Page rows older than the held oldest, in page order; the page is oldest first.
std::vector<std::size_t> olderPageRows(const SignalHistoryColumns& held,
                                       const SignalHistoryColumns& page) {
  std::vector<std::size_t> rows;
  // Stays empty when nothing is held or the oldest row has no timestamp; the comparison below then
  // falls back to keys.
  const auto oldestMs = held.rows.empty() ? std::nullopt : held.rows.front().timestampMs;
  const std::string oldestKey = held.rows.empty() ? std::string() : held.rows.front().timeKey;
  for (std::size_t i = 0; i < page.rows.size(); ++i) {
    const auto& row = page.rows[i];
    // Timestamps decide only when both sides have one; otherwise the keys are compared as text,
    // which needs a key format that sorts by time. The comparison is strict, so a page row equal
    // to the oldest held one is not taken and the boundary bar is not doubled. With nothing held,
    // the whole page is taken.
    const bool older = oldestMs && row.timestampMs
                           ? *row.timestampMs < *oldestMs
                           : !row.timeKey.empty() && row.timeKey < oldestKey;
    if (held.rows.empty() || older) rows.push_back(i);
  }
  return rows;
}

}  // namespace

// Picks up to count entries spread over the list, first and last included once count is at least
// 2. The input has to be sorted for the result to be in order.
std::vector<std::size_t> evenlySample(std::span<const std::size_t> sorted, long count) {
  const auto s = static_cast<long>(sorted.size());
  if (count <= 0 || s == 0) return {};
  if (count >= s) return {sorted.begin(), sorted.end()};
  // A single pick is the middle entry, index 2 of 5; it also keeps the division by count - 1 below
  // from being a division by zero.
  if (count == 1) return {sorted[static_cast<std::size_t>(s / 2)]};
  std::vector<std::size_t> out;
  out.reserve(static_cast<std::size_t>(count));
  for (long k = 0; k < count; ++k) {
    // Five entries sampled to four give positions 0, 1.33, 2.67 and 4, rounded to 0, 1, 3 and 4.
    // As count is below the size here, the step exceeds 1 and no position repeats.
    const auto at = static_cast<std::size_t>(std::llround(double(s - 1) * k / double(count - 1)));
    if (out.empty() || out.back() != sorted[at]) out.push_back(sorted[at]);
  }
  return out;
}

// Looks for one profile that changes direction or whose histogram leaves zero or crosses it
// between the two rows. Profiles lacking an entry on either row are ignored.
bool rowsDifferInProfileState(const SignalHistoryColumns& columns, std::size_t a, std::size_t b) {
  for (const auto& column : columns.samples) {
    if (a >= column.size() || b >= column.size()) continue;
    const auto& x = column[a];
    const auto& y = column[b];
    if (!x.entry || !y.entry) continue;
    if (x.direction != y.direction) return true;
    if (!x.histogram || !y.histogram) continue;
    // Zero counts as the starting side only: -1 to 0 is no change, 0 to 2 is one. A crossing that
    // pauses on zero is therefore reported once, on the step that leaves it.
    if (*x.histogram <= 0 && *y.histogram > 0) return true;
    if (*x.histogram >= 0 && *y.histogram < 0) return true;
  }
  return false;
}

// Collects the time keys of events, divergences and of both ends of each trade. Empty keys are
// removed at the end, as they identify no row.
std::unordered_set<std::string> importantKeys(const SignalHistoryColumns& columns) {
  std::unordered_set<std::string> keys;
  for (const auto* list : {&columns.signalEvents, &columns.divergences})
    for (const auto& event : *list) keys.insert(event.timeKey);
  for (const auto& trade : columns.trades) {
    keys.insert(trade.entryKey);
    if (trade.exitKey) keys.insert(*trade.exitKey);
  }
  keys.erase(std::string());
  return keys;
}

// Fills the row limit in stages: the two ends, then important rows, then rows around profile
// changes, then an even spread of the rest. A stage with more candidates than room is sampled
// evenly and leaves nothing for the later ones. A history within the limit is returned whole.
std::vector<std::size_t> downsampleHistoryRows(const SignalHistoryColumns& columns,
                                               const std::unordered_set<std::string>& important) {
  const std::size_t n = columns.rows.size();
  if (n <= kMaxHistoryRows) return allRows(n);
  std::unordered_map<std::string_view, std::size_t> index;
  index.reserve(n);
  // The keys are views into the rows, which stay untouched during this call. If two rows share a
  // key, the later one is found.
  for (std::size_t i = 0; i < n; ++i)
    if (!columns.rows[i].timeKey.empty()) index[columns.rows[i].timeKey] = i;
  std::vector<char> kept(n, 0);
  std::size_t keptCount = 0;
  const auto keep = [&](std::size_t i) {
    // Counting only first-time marks keeps the budget exact when a row is offered twice.
    if (!kept[i]) {
      kept[i] = 1;
      ++keptCount;
    }
  };
  keep(0);
  keep(n - 1);
  // Recomputed on each call, so every stage sees the room that the earlier ones left.
  const auto budget = [&] { return static_cast<long>(kMaxHistoryRows) - long(keptCount); };
  // Sorting is needed because the important keys come from an unordered set. Duplicates and rows
  // already kept are dropped so that they don't use up places in the sample.
  const auto notKept = [&](std::vector<std::size_t> bars) {
    std::sort(bars.begin(), bars.end());
    bars.erase(std::unique(bars.begin(), bars.end()), bars.end());
    std::erase_if(bars, [&](std::size_t i) { return kept[i] != 0; });
    return bars;
  };
  std::vector<std::size_t> mustKeep;
  for (const auto& key : important)
    if (auto found = index.find(key); found != index.end()) mustKeep.push_back(found->second);
  for (auto i : evenlySample(notKept(std::move(mustKeep)), budget())) keep(i);
  if (budget() > 0) {
    std::vector<std::size_t> transitions;
    for (std::size_t j = 1; j < n; ++j)
      if (rowsDifferInProfileState(columns, j - 1, j)) {
        // Both sides of a change are offered, so the step can stay visible between neighbouring
        // bars.
        transitions.push_back(j - 1);
        transitions.push_back(j);
      }
    for (auto i : evenlySample(notKept(std::move(transitions)), budget())) keep(i);
  }
  if (budget() > 0) {
    std::vector<std::size_t> rest;
    for (std::size_t i = 1; i + 1 < n; ++i)
      if (!kept[i]) rest.push_back(i);
    for (auto i : evenlySample(rest, budget())) keep(i);
  }
  std::vector<std::size_t> out;
  out.reserve(keptCount);
  // Walking the marks in index order restores time order, whichever stage kept a row.
  for (std::size_t i = 0; i < n; ++i)
    if (kept[i]) out.push_back(i);
  return out;
}

// The second value returned counts the page rows that were older than the held ones, before any
// thinning, so it can exceed the growth in rows.
OlderMerge mergeOlderMacdPage(const SignalHistoryColumns& held, SignalHistoryColumns&& page) {
  const auto taken = olderPageRows(held, page);
  SignalHistoryColumns joined;
  // Starting from the held profiles keeps their order and latest roles; profiles found only in the
  // page are added after them.
  joined.profiles = held.profiles;
  joined.samples.resize(held.profiles.size());
  joined.latestRoles = held.latestRoles;
  joined.latestRoles.resize(held.profiles.size());
  // The page's rows must go in first, since the row order is the time order. This also has to
  // precede the moves out of the page below.
  appendRows(joined, page, taken);
  appendRows(joined, held, allRows(held.rows.size()));
  // Older first: the page's lists, then the held ones.
  joined.signalEvents = std::move(page.signalEvents);
  joined.signalEvents.insert(joined.signalEvents.end(), held.signalEvents.begin(),
                             held.signalEvents.end());
  joined.divergences = std::move(page.divergences);
  joined.divergences.insert(joined.divergences.end(), held.divergences.begin(),
                            held.divergences.end());
  joined.trades = std::move(page.trades);
  joined.trades.insert(joined.trades.end(), held.trades.begin(), held.trades.end());
  // Bounded: the newest entries (the held ones) win over the page's oldest.
  const auto cut = [](auto& list, std::size_t cap) {
    // Erases from the front, where the older entries are: with a cap of 3, a list of 5 loses its
    // first 2.
    if (list.size() > cap) list.erase(list.begin(), list.end() - static_cast<long>(cap));
  };
  cut(joined.signalEvents, kMaxSignalHistoryEvents);
  cut(joined.divergences, kMaxSignalHistoryEvents);
  cut(joined.trades, kMaxSignalHistoryTrades);

  // Runs after the cuts, so an event or trade that was just dropped no longer makes its row
  // important.
  const auto keptRows = downsampleHistoryRows(joined, importantKeys(joined));
  SignalHistoryColumns merged;
  // Equal sizes mean that no row was dropped, so the joined columns can be moved instead of being
  // copied row by row.
  if (keptRows.size() == joined.rows.size()) {
    merged = std::move(joined);
  } else {
    merged.profiles = joined.profiles;
    merged.samples.resize(joined.profiles.size());
    merged.latestRoles = joined.latestRoles;
    appendRows(merged, joined, keptRows);
    merged.signalEvents = std::move(joined.signalEvents);
    merged.divergences = std::move(joined.divergences);
    merged.trades = std::move(joined.trades);
  }
  // Prices are matched against the rows that survived, so a price whose row was thinned out goes
  // too. The views point into the merged rows, which must not change while the set is in use.
  std::unordered_set<std::string_view> keys;
  for (const auto& row : merged.rows)
    if (!row.timeKey.empty()) keys.insert(row.timeKey);
  const std::vector<PricePoint>* lists[] = {&page.prices, &held.prices};
  for (const auto* list : lists)
    for (const auto& price : *list)
      if (keys.contains(price.timeKey) && merged.prices.size() < kMaxSignalHistoryPrices)
        merged.prices.push_back(price);
  return {std::move(merged), taken.size()};
}

OlderMerge mergeOlderTimelinePage(const SignalHistoryColumns& held, SignalHistoryColumns&& page) {
  auto taken = olderPageRows(held, page);
  // The test comes before the subtraction because the sizes are unsigned and would wrap around
  // when the held rows exceed the limit.
  const std::size_t room =
      held.rows.size() >= kMaxHistoryRows ? 0 : kMaxHistoryRows - held.rows.size();
  // The newest of the page when it does not fit.
  if (taken.size() > room) taken.erase(taken.begin(), taken.end() - static_cast<long>(room));
  SignalHistoryColumns merged;
  merged.profiles = held.profiles;
  merged.samples.resize(held.profiles.size());
  merged.latestRoles = held.latestRoles;
  merged.latestRoles.resize(held.profiles.size());
  appendRows(merged, page, taken);
  appendRows(merged, held, allRows(held.rows.size()));
  // Prices, events, divergences and trades stay as held; from the page only the row columns are
  // taken.
  merged.prices = held.prices;
  merged.signalEvents = held.signalEvents;
  merged.divergences = held.divergences;
  merged.trades = held.trades;
  // Here the count is taken after the trim, so it is 0 once the held rows fill the limit.
  return {std::move(merged), taken.size()};
}

}  // namespace macd
