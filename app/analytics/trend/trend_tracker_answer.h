#pragma once
// The Trend Tracker's answer: one row per coin under "data", with the counts, choices and the
// length of the summary rankings beside them. An answer from outside is cut to size before it is
// kept: a bounded number of coins, of points per score line and of characters per text, and no
// row that is not an object.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace trend {

inline constexpr std::size_t kTrendCoinLimit = 1000;
inline constexpr std::size_t kTrendSeriesPointLimit = 500;
inline constexpr std::size_t kTrendTextLimit = 256;  // bytes, cut at a character's start

// A text cut to kTrendTextLimit bytes at the start of a character.
void boundTrendText(std::string& text);

// In place: "data" a list of objects within the limits above (none: an empty list), every row's
// "series" within its limit, every text of the answer and of a row within its limit.
void boundTrendTrackerAnswer(nlohmann::json& answer);

// The rows of "data" in the server's order (objects only).
std::vector<const nlohmann::json*> trendTrackerRows(const nlohmann::json* answer);

// A row's text member as its text form; empty when absent or null.
std::string rowText(const nlohmann::json& row, std::string_view key);

// "h+" after the window when "hold_minutes" is absent; else days from 1440 minutes, minutes
// under 60, whole hours between ("1h" for 90).
std::string formatMacroAge(const nlohmann::json& row, int windowHours);

}  // namespace trend
