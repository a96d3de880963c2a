/*
 * Reads observation times and timeframe ranks out of JSON rows, merges an older page of rows with
 * the ones on screen, and measures or rescales a lane's matrix. A row's time and timeframe form
 * its identity, and the same pair then sorts the merged array oldest first. Paging relies on that
 * order: the cap cuts rows from the front, and the oldest merged time helps decide whether more
 * history is offered. Nothing is kept between calls.
 */
#include "analytics/scanner/insights/signal_insights_rows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "common/json_fields.h"
#include "platform/json_worker.h"

namespace scanner {
namespace {

using nlohmann::json;

// An entry's position is its rank, so reordering this list reorders the merged rows. The match is
// exact: "1H" is not "1h" and ranks 10.
constexpr std::array<std::string_view, 10> kTimeframeOrder = {"5m", "15m", "30m", "1h",  "2h",
                                                              "4h", "6h",  "8h",  "12h", "1d"};

std::string timeframeOf(const json& row) {
  const json& timeframe = common::memberOrNull(row, "timeframe");
  return timeframe.is_null() ? std::string() : common::textOrJson(timeframe);
}

// A whole time and a text key apart, so that the number 1700000000000 and the text
// "1700000000000" of a row without one never meet.
struct RowKey {
  std::optional<std::int64_t> time;
  std::string text;
  std::string timeframe;
  bool operator==(const RowKey&) const = default;
};
// Rows without a whole time all take one constant here and are told apart by their text. A
// collision costs only speed, because RowKey's equality still compares the three fields.
struct RowKeyHash {
  std::size_t operator()(const RowKey& key) const {
    const std::size_t time = key.time ? std::hash<std::int64_t>{}(*key.time) : 0x9e3779b9u;
    return time ^ (std::hash<std::string>{}(key.text) << 1) ^
           (std::hash<std::string>{}(key.timeframe) << 2);
  }
};

}  // namespace

int timeframeRank(std::string_view timeframe) {
  const auto found = std::find(kTimeframeOrder.begin(), kTimeframeOrder.end(), timeframe);
  return static_cast<int>(found - kTimeframeOrder.begin());
}

bool valuesDiffer(double a, double b) {
  if (!std::isfinite(a) || !std::isfinite(b)) return false;
  return std::abs(a - b) > 0.0001;
}

std::optional<std::int64_t> signalInsightTimeMs(const json& row) {
  const json& value = common::memberOrNull(row, "timestamp_ms");
  // Integers are taken as they are, without a detour through double, which holds whole numbers
  // exactly only up to 2^53.
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (!value.is_number()) return std::nullopt;
  const double ms = value.get<double>();
  // Beyond the 64-bit range no whole number stands for it.
  if (!std::isfinite(ms) || std::abs(ms) >= 9.2e18) return std::nullopt;
  // Rounds to the nearest millisecond, halves away from zero: 1000.5 becomes 1001. The range check
  // above must come first, as llround has no defined result for a value that does not fit.
  return static_cast<std::int64_t>(std::llround(ms));
}

std::optional<std::int64_t> oldestSignalInsightTime(const json& rows) {
  std::optional<std::int64_t> oldest;
  if (!rows.is_array()) return oldest;
  for (const auto& row : rows)
    if (auto time = signalInsightTimeMs(row); time && (!oldest || *time < *oldest)) oldest = time;
  return oldest;
}

std::size_t distinctSignalInsightTimes(const json& rows) {
  std::unordered_set<std::int64_t> times;
  if (rows.is_array())
    for (const auto& row : rows)
      if (auto time = signalInsightTimeMs(row)) times.insert(*time);
  return times.size();
}

json mergeSignalInsightRows(const json& older, const json& current) {
  struct Kept {
    const json* row;
    std::int64_t time;
    int rank;
  };
  // Entries point into `older` and `current`, so no row is copied until the sorted result is
  // built. The map holds indexes into this vector, which stay valid when it grows.
  std::vector<Kept> kept;
  std::unordered_map<RowKey, std::size_t, RowKeyHash> slots;
  const auto add = [&](const json& rows) {
    if (!rows.is_array()) return;
    for (const auto& row : rows) {
      if (!row.is_object()) continue;
      RowKey key{signalInsightTimeMs(row), {}, timeframeOf(row)};
      if (!key.time) key.text = common::memberText(row, "timestamp").value_or("");
      const Kept entry{&row, key.time.value_or(0), timeframeRank(key.timeframe)};
      // kept.size() is the index the entry gets if it is pushed next. `entry` has to be built
      // before this line, because the key may be moved from here.
      auto [slot, added] = slots.try_emplace(std::move(key), kept.size());
      if (added)
        kept.push_back(entry);
      else
        kept[slot->second] = entry;
    }
  };
  add(older);
  add(current);
  // Equal time and rank can still be different rows, such as two unknown timeframes or two text
  // timestamps. The stable sort leaves those in the order they were first added.
  std::stable_sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) {
    return a.time != b.time ? a.time < b.time : a.rank < b.rank;
  });
  json merged = json::array();
  merged.get_ref<json::array_t&>().reserve(kept.size());
  for (const auto& entry : kept) merged.push_back(*entry.row);
  return merged;
}

std::optional<MergedSignalInsights> mergeOlderSignalInsights(const json& shown, const json& page,
                                                             std::int64_t before, std::size_t cap) {
  const json& current = common::memberOrNull(shown, "data");
  const json& older = common::memberOrNull(page, "data");
  if (!older.is_array() ||
      std::none_of(older.begin(), older.end(), [](const json& r) { return r.is_object(); }))
    return std::nullopt;
  json merged = mergeSignalInsightRows(older, current);
  // A server that ignores the time asked for would be asked again and again.
  const auto oldest = oldestSignalInsightTime(merged);
  // With `before` at 1000, a page reaching back to 900 can offer more, while one whose oldest row
  // is at 1000 ends the paging.
  bool more = common::flagOr(page, "has_more_history", false) && oldest && *oldest < before;
  // Reaching the cap exactly also ends the history, though nothing is cut. With a cap of 500, 520
  // merged rows lose their first 20, and rows without a whole time go first because they sort as
  // 0.
  if (merged.size() >= cap) {
    if (merged.size() > cap)
      merged.erase(merged.begin(),
                   merged.begin() + static_cast<std::ptrdiff_t>(merged.size() - cap));
    more = false;
  }
  MergedSignalInsights result;
  result.hasMoreHistory = more;
  result.oldTimes = static_cast<int>(distinctSignalInsightTimes(current));
  // Counted after the cut, and before the rows are moved into the copy below.
  result.newTimes = static_cast<int>(distinctSignalInsightTimes(merged));
  json copy = json::object();
  // The old rows are skipped rather than copied, since the merged ones take their place.
  if (shown.is_object())
    for (auto it = shown.begin(); it != shown.end(); ++it)
      if (it.key() != "data") copy[it.key()] = *it;
  copy["data"] = std::move(merged);
  result.answer = platform::shareReleasedOffMainThread(std::move(copy));
  return result;
}

double laneZoomOf(const common::Matrix4& m) {
  double zoom = 0;
  for (int column = 0; column < 3; ++column) {
    // The matrix is stored column by column, four values each, and the length of a column's first
    // three values is that axis's scale. Scales of 2, 1 and 1 give a zoom of 2.
    const double* c = &m[static_cast<std::size_t>(column) * 4];
    zoom = std::max(zoom, std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]));
  }
  return zoom;
}

common::Matrix4 rescaledLaneTransform(const common::Matrix4& m, double factor) {
  common::Matrix4 result = m;
  // The first twelve values are the three axis columns, so a zoom of 2 with factor 1.5 becomes 3.
  // Of the translation column only x is reset; y and z stay.
  for (std::size_t i = 0; i < 12; ++i) result[i] *= factor;
  result[12] = 0;
  return result;
}

}  // namespace scanner
