/*
 * Turns the rows and lists of a signal history answer into parallel typed columns. Each row is
 * first drafted on its own, with its samples still keyed by profile name, and drafts queue up in a
 * deque that sheds its oldest entry once full. When the profile list is known, the drafts are
 * spread into one column per profile, so that index r means the same row in every per-row column.
 * Prices, events and trades are read separately and meet the rows only through their time keys,
 * which the two lookups at the end search.
 */
#include "analytics/macd/signal_history/signal_history_columns.h"

#include <algorithm>
#include <utility>

#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/values/number_formats.h"

namespace macd {
namespace {

using common::asDoubleOrZero;
using common::memberOrNull;

// A value with no text form reads as an empty string, so callers test for emptiness and never for
// a missing member.
std::string trimmedText(const nlohmann::json& value) {
  const auto text = common::textForm(value);
  return text ? common::trimText(*text) : std::string();
}

std::string upperText(const nlohmann::json& value) {
  return common::asciiUpper(trimmedText(value));
}

std::string lowerText(const nlohmann::json& value) {
  return common::asciiLower(trimmedText(value));
}

// A sample that is no object comes back with `entry` false and every default, just like a profile
// the row never named. An object without a `histogram` key gives `entry` true and `present` false,
// while a null histogram gives `present` true and no number.
ProfileSample sampleOf(const nlohmann::json& sample) {
  ProfileSample made;
  if (!sample.is_object()) return made;
  made.entry = true;
  const auto histogram = sample.find("histogram");
  made.present = histogram != sample.end();
  if (made.present) made.histogram = common::finiteNumberOrNone(*histogram);
  made.prevHistogram = common::finiteNumberOrNone(memberOrNull(sample, "prev_histogram"));
  made.direction = upperText(memberOrNull(sample, "direction"));
  made.bias = common::macdDirectionBiasFromServer(made.direction);
  made.role = lowerText(memberOrNull(sample, "role"));
  made.dif = asDoubleOrZero(memberOrNull(sample, "dif"));
  made.dea = asDoubleOrZero(memberOrNull(sample, "dea"));
  // Must come last: the text is built from `dif`, `dea` and `histogram` as they stand now and does
  // not follow later changes to them.
  made.numbers = profileSampleNumbers(made);
  return made;
}

}  // namespace

// A sample without a histogram still gets its "H" part, filled with the formatter's text for no
// value, so the three labels are there in every result.
std::string profileSampleNumbers(const ProfileSample& sample) {
  std::string text;
  text.reserve(64);
  text.append("  DIF ").append(values::formatQuantityNumber(sample.dif));
  text.append("  DEA ").append(values::formatQuantityNumber(sample.dea));
  text.append("  H ").append(sample.histogram ? values::formatQuantityNumber(*sample.histogram)
                                              : values::formatQuantity(nullptr));
  text.append("  ");
  return text;
}

// Missing counts, prices and scores become 0 instead of dropping the row, so a sparse row still
// takes its place on the time axis.
RowDraft draftSignalHistoryRow(const nlohmann::json& row) {
  RowDraft draft;
  auto& made = draft.row;
  made.timestamp = common::textForm(memberOrNull(row, "timestamp")).value_or("");
  made.timeKey = timeKey(made.timestamp);
  const auto& ms = memberOrNull(row, "timestamp_ms");
  // A timestamp sent as quoted digits is not a number here and leaves `timestampMs` unset.
  if (ms.is_number()) made.timestampMs = common::jsonInt(ms);
  draft.breadth = {asDoubleOrZero(memberOrNull(row, "bullish")),
                   asDoubleOrZero(memberOrNull(row, "neutral")),
                   asDoubleOrZero(memberOrNull(row, "bearish"))};
  draft.signal = {trimmedText(memberOrNull(row, "trend")),
                  asDoubleOrZero(memberOrNull(row, "confidence_score")),
                  asDoubleOrZero(memberOrNull(row, "price")),
                  asDoubleOrZero(memberOrNull(row, "rsi_value")),
                  trimmedText(memberOrNull(row, "macd_tag"))};
  const auto& profiles = memberOrNull(row, "macd_profiles");
  if (profiles.is_object()) {
    // The profile list is not known yet, so a row may hold names that are later ignored. Up to 32
    // samples, twice the profile limit, are kept to leave room for those; entries past that are
    // dropped unread.
    draft.samples.reserve(std::min(profiles.size(), kMaxSignalHistoryProfiles * 2));
    for (const auto& [name, sample] : profiles.items()) {
      if (draft.samples.size() >= kMaxSignalHistoryProfiles * 2) break;
      draft.samples.emplace_back(name, sampleOf(sample));
    }
  }
  return draft;
}

// Relies on rows arriving oldest first. Each call adds one draft, so removing one is enough: the
// 5001st row pushes out the first.
void addSignalHistoryRow(std::deque<RowDraft>& drafts, RowDraft&& draft) {
  drafts.push_back(std::move(draft));
  // The newest rows are the ones the card shows first; older ones come back by paging.
  if (drafts.size() > kMaxSignalHistoryRows) drafts.pop_front();
}

namespace {

// Needs `columns.profiles` filled beforehand, since it sets the number of sample columns. The
// drafts are emptied by moves and are of no use afterwards.
void readRows(std::deque<RowDraft>&& drafts, SignalHistoryColumns& columns) {
  const std::size_t count = drafts.size();
  columns.rows.reserve(count);
  columns.breadth.reserve(count);
  columns.signals.reserve(count);
  columns.samples.assign(columns.profiles.size(), {});
  for (auto& profile : columns.samples) profile.reserve(count);
  for (auto& draft : drafts) {
    columns.rows.push_back(std::move(draft.row));
    columns.breadth.push_back(draft.breadth);
    columns.signals.push_back(std::move(draft.signal));
    for (std::size_t p = 0; p < columns.profiles.size(); ++p) {
      // A profile this row lacks gets a default sample instead of being skipped. Without that
      // filler its column would be shorter than the rows, and every later sample would sit at the
      // wrong index.
      const auto found = std::ranges::find(draft.samples, columns.profiles[p],
                                           &std::pair<std::string, ProfileSample>::first);
      columns.samples[p].push_back(found != draft.samples.end() ? std::move(found->second)
                                                                : ProfileSample{});
    }
  }
  // With no rows each role stays empty; the count check keeps back() from being called on an empty
  // column.
  columns.latestRoles.assign(columns.profiles.size(), {});
  if (count > 0)
    for (std::size_t p = 0; p < columns.profiles.size(); ++p)
      columns.latestRoles[p] = columns.samples[p].back().role;
}

void readPrices(const nlohmann::json& list, SignalHistoryColumns& columns) {
  if (!list.is_array()) return;
  for (const auto& entry : list) {
    // The limit counts kept points, so entries skipped for lacking a finite close do not use it
    // up.
    if (columns.prices.size() >= kMaxSignalHistoryPrices) break;
    if (!entry.is_object()) continue;
    const auto close = common::finiteNumberOrNone(memberOrNull(entry, "close"));
    if (!close) continue;
    PricePoint point;
    point.timestamp = trimmedText(memberOrNull(entry, "timestamp"));
    point.timeKey = timeKey(point.timestamp);
    point.close = *close;
    columns.prices.push_back(std::move(point));
  }
}

void readEvents(const nlohmann::json& list, std::vector<SignalEvent>& events) {
  if (!list.is_array()) return;
  for (const auto& entry : list) {
    if (events.size() >= kMaxSignalHistoryEvents) break;
    if (!entry.is_object()) continue;
    SignalEvent event;
    event.timestamp = trimmedText(memberOrNull(entry, "timestamp"));
    event.timeKey = timeKey(event.timestamp);
    const auto& code = memberOrNull(entry, "event");
    // `type` is consulted only when `event` is missing or null; an `event` that is an empty string
    // stays an empty code. Events without a timestamp are kept too, with an empty time key.
    event.code = upperText(code.is_null() ? memberOrNull(entry, "type") : code);
    events.push_back(std::move(event));
  }
}

void readTrades(const nlohmann::json& list, SignalHistoryColumns& columns) {
  if (!list.is_array()) return;
  for (const auto& entry : list) {
    if (columns.trades.size() >= kMaxSignalHistoryTrades) break;
    if (!entry.is_object()) continue;
    TradeEvent trade;
    trade.entryTime = trimmedText(memberOrNull(entry, "entry_time"));
    // Without an entry time the trade has no place among the rows, so it is dropped. A missing
    // exit time is normal and leaves both exit fields unset.
    if (trade.entryTime.empty()) continue;
    trade.entryKey = timeKey(trade.entryTime);
    const auto exit = trimmedText(memberOrNull(entry, "exit_time"));
    if (!exit.empty()) {
      trade.exitTime = exit;
      trade.exitKey = timeKey(exit);
    }
    // Case and outer blanks do not matter: " long " counts as long, while "BUY" or a missing
    // direction counts as short.
    trade.isLong = upperText(memberOrNull(entry, "direction")) == "LONG";
    // Stays unset when there is no finite number, so an unknown result differs from a result of
    // exactly 0.
    trade.pnl = common::finiteNumberOrNone(memberOrNull(entry, "pnl"));
    trade.entryPrice = asDoubleOrZero(memberOrNull(entry, "entry_price"));
    trade.exitPrice = asDoubleOrZero(memberOrNull(entry, "exit_price"));
    trade.exitReason = trimmedText(memberOrNull(entry, "exit_reason"));
    columns.trades.push_back(std::move(trade));
  }
}

}  // namespace

// Seconds and any zone suffix fall away, so 12:30:05 and 12:30:59 of one day share a key. No time
// is parsed: "2025-01-15 12:30" with a blank does not match the form with a T. Shorter text is
// kept whole.
std::string timeKey(std::string_view text) {
  const std::string trimmed = common::trimText(text);
  return trimmed.substr(0, std::min<std::size_t>(trimmed.size(), 16));
}

// Profiles are read before the rows because readRows sizes and looks up its columns by them. A
// payload that is no object gives empty columns even when drafts were passed in.
SignalHistoryColumns signalHistoryColumns(const nlohmann::json& payload,
                                          std::deque<RowDraft>&& rows) {
  SignalHistoryColumns columns;
  if (!payload.is_object()) return columns;
  for (auto& name : common::textList(memberOrNull(payload, "profiles"))) {
    if (columns.profiles.size() >= kMaxSignalHistoryProfiles) break;
    columns.profiles.push_back(std::move(name));
  }
  readRows(std::move(rows), columns);
  readPrices(memberOrNull(payload, "price_data"), columns);
  readEvents(memberOrNull(payload, "signal_events"), columns.signalEvents);
  readEvents(memberOrNull(payload, "divergences"), columns.divergences);
  readTrades(memberOrNull(payload, "trade_events"), columns);
  return columns;
}

SignalHistoryColumns signalHistoryColumns(const nlohmann::json& payload) {
  std::deque<RowDraft> rows;
  const auto& data = memberOrNull(payload, "data");
  if (data.is_array())
    for (const auto& row : data)
      if (row.is_object()) addSignalHistoryRow(rows, draftSignalHistoryRow(row));
  return signalHistoryColumns(payload, std::move(rows));
}

// Scans from the oldest row, so when several rows share a key the first of them is returned.
std::optional<std::size_t> rowWithTimeKey(const SignalHistoryColumns& columns,
                                          std::string_view key) {
  for (std::size_t i = 0; i < columns.rows.size(); ++i)
    if (columns.rows[i].timeKey == key) return i;
  return std::nullopt;
}

// Compares keys as text, which follows time only while they share one zero-padded, year-first
// form. With rows at 12:00, 12:15 and 12:30, the key for 12:10 gives index 1 and the one for 12:45
// gives none. An empty key gives the first row, if there is one.
std::optional<std::size_t> firstRowNotBefore(const SignalHistoryColumns& columns,
                                             std::string_view key) {
  for (std::size_t i = 0; i < columns.rows.size(); ++i)
    if (columns.rows[i].timeKey >= key) return i;
  return std::nullopt;
}

}  // namespace macd
