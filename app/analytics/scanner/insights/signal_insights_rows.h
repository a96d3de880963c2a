#pragma once
// The rows of the Scanner Signal Insights answer as the paging and the views read them: the
// whole-number observation time, the timeframe order, the merge of an older page under the rows
// on screen, and the zoom of a lane transform.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/layout_rules.h"

namespace scanner {

// "5m", "15m", "30m", "1h", "2h", "4h", "6h", "8h", "12h", "1d": 0 to 9; any other text 10.
int timeframeRank(std::string_view timeframe);
// False when either is not finite, else whether they differ by more than 0.0001.
bool valuesDiffer(double a, double b);

// "timestamp_ms" as a whole number of milliseconds (1.7e12 and 1700000000000 are one time);
// none when it is absent, not a number or not finite.
std::optional<std::int64_t> signalInsightTimeMs(const nlohmann::json& row);
// The smallest whole time among the object rows of `rows`; none without one.
std::optional<std::int64_t> oldestSignalInsightTime(const nlohmann::json& rows);
// The number of distinct whole times among the object rows of `rows`.
std::size_t distinctSignalInsightTimes(const nlohmann::json& rows);

// The object rows of `older` then `current`, one per time and timeframe, the later one kept (so
// a row on screen wins over the page's), sorted by whole time (0 when absent) and then by
// timeframeRank. A row without a whole time is keyed by its "timestamp" text.
nlohmann::json mergeSignalInsightRows(const nlohmann::json& older, const nlohmann::json& current);

// An older page merged under the answer on screen: a copy of `shown` whose rows are the merged
// ones, at most `cap` of them (the newest kept). More history only when the page says so, added a
// row older than `before`, and the cap was not reached. None for a page without a row.
struct MergedSignalInsights {
  std::shared_ptr<const nlohmann::json> answer;
  bool hasMoreHistory = false;
  int oldTimes = 0, newTimes = 0;  // distinct whole times before and after
};
std::optional<MergedSignalInsights> mergeOlderSignalInsights(const nlohmann::json& shown,
                                                             const nlohmann::json& page,
                                                             std::int64_t before, std::size_t cap);

// The largest scale of the first three axes of a lane transform, and its x translation.
double laneZoomOf(const common::Matrix4& transform);
inline double laneTranslationX(const common::Matrix4& transform) { return transform[12]; }
// The transform's linear part scaled by `factor`, panned to its oldest end (x translation 0).
common::Matrix4 rescaledLaneTransform(const common::Matrix4& transform, double factor);

}  // namespace scanner
