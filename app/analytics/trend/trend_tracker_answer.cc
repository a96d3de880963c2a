/*
 * Cuts a parsed answer to size in place and then reads rows from it without copying them. The
 * bounding is meant to run before the answer is shared, since it rewrites texts, lines and the row
 * list. The row pointers handed out point into the answer and hold only while it lives and its
 * "data" is unchanged.
 */
#include "analytics/trend/trend_tracker_answer.h"

#include <algorithm>

#include "common/json_fields.h"

namespace trend {
namespace {

void boundRow(nlohmann::json& row) {
  for (auto& [key, value] : row.items()) {
    if (value.is_string()) {
      boundTrendText(value.get_ref<std::string&>());
    } else if (key == "series" && value.is_array()) {
      auto& points = value.get_ref<nlohmann::json::array_t&>();
      // The newest points are the ones drawn at the right end.
      if (points.size() > kTrendSeriesPointLimit)
        points.erase(points.begin(),
                     points.end() - static_cast<std::ptrdiff_t>(kTrendSeriesPointLimit));
    } else if (value.is_array() || value.is_object()) {
      value = nullptr;  // no row member read here is nested but the line
    }
  }
}

}  // namespace

void boundTrendText(std::string& text) {
  if (text.size() <= kTrendTextLimit) return;
  // text[end] is the first byte to go. If it continues a UTF-8 character, the cut moves back to
  // that character's first byte: a three-byte character at 255 to 257 leaves 255 bytes.
  std::size_t end = kTrendTextLimit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
}

void boundTrendTrackerAnswer(nlohmann::json& answer) {
  if (!answer.is_object()) return;
  for (auto& [key, value] : answer.items())
    if (value.is_string())
      boundTrendText(value.get_ref<std::string&>());  // "last_updated" among them
  // operator[] adds a null "data" when there is none, so absent and wrongly typed both end as an
  // empty list.
  auto& data = answer["data"];
  if (!data.is_array()) {
    data = nlohmann::json::array();
    return;
  }
  auto& rows = data.get_ref<nlohmann::json::array_t&>();
  nlohmann::json::array_t kept;
  kept.reserve(std::min(rows.size(), kTrendCoinLimit));
  for (auto& row : rows) {
    // Counts kept rows, so skipped non-objects use up no place.
    if (kept.size() == kTrendCoinLimit) break;
    if (!row.is_object()) continue;
    boundRow(row);
    kept.push_back(std::move(row));
  }
  rows = std::move(kept);
}

std::vector<const nlohmann::json*> trendTrackerRows(const nlohmann::json* answer) {
  std::vector<const nlohmann::json*> rows;
  if (!answer) return rows;
  const auto& data = common::memberOrNull(*answer, "data");
  if (!data.is_array()) return rows;
  rows.reserve(data.size());
  for (const auto& row : data)
    if (row.is_object()) rows.push_back(&row);
  return rows;
}

std::string rowText(const nlohmann::json& row, std::string_view key) {
  return common::memberText(row, key).value_or("");
}

std::string formatMacroAge(const nlohmann::json& row, int windowHours) {
  const auto& hold = common::memberOrNull(row, "hold_minutes");
  if (hold.is_null()) return std::to_string(windowHours) + "h+";
  const auto minutes = common::asIntOrZero(hold);
  // Whole units, rounded down: 1439 gives "23h", 2879 gives "1d".
  if (minutes > 1439) return std::to_string(minutes / 1440) + "d";
  if (minutes < 60) return std::to_string(minutes) + "m";
  return std::to_string(minutes / 60) + "h";
}

}  // namespace trend
