#pragma once
// One coin card of the Coins view as plain values: its header (lifecycle, status, the intraday
// score line of words), the plain-words hint of its last-hour reading, the score line's values
// and the labelled numbers under it; the tooltip of one moment of the score line; and the point
// under the pointer. Texts in the member's language, colours resolved. No GTK.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/trend/trend_rankings.h"
#include "analytics/trend/trend_vocabulary.h"
#include "common/texts/app_localizations.h"

namespace trend {

// The first matching line of the hint table: a live turn, then the status words.
std::string liveReversalHint(const nlohmann::json& row, const ::texts::AppLocalizations& l10n);

// The window and "h+" for an age told only as longer than the window; "-" without an age;
// whole days from 1440 minutes; minutes under 60; else "1h 30m".
std::string formatTrendAge(const nlohmann::json& row, int windowHours);

// A point's "value", 0 when absent or no number.
double sparklinePointValue(const nlohmann::json& point);
// Every point of "series" in order.
std::vector<double> sparklineValues(const nlohmann::json& row);
// The point under x of a strip `width` wide; none for fewer than 2 values or no width.
std::optional<std::size_t> sparklineHoverIndex(double x, double width, std::size_t count);

struct TrendRowItem {
  std::string key{};  // element key; empty: none
  std::string label{};
  std::string value{};
  bool strong = true;                    // weight 600, else the normal weight
  std::optional<common::Argb> colour{};  // none: the main text colour
  std::optional<std::string> hover{};
  // The macro item's pill before its value.
  std::optional<std::string> badge{};
  TrendColour badgeColour{};
  bool operator==(const TrendRowItem&) const = default;
};

struct TrendRowModel {
  std::string symbol;
  std::string name;       // the symbol cleaned by displayText
  std::string lifecycle;  // "dormant" when absent
  std::string status;     // "quiet" when absent
  std::string score;      // "Intraday Short 43"
  TrendColour scoreColour;
  std::string hint;
  std::vector<double> values;
  std::vector<TrendRowItem> items;
};

TrendRowModel buildTrendRowModel(const nlohmann::json& row, int windowHours,
                                 const ::texts::AppLocalizations& l10n,
                                 const common::ColorSet& colours);

// A label, its value and the value's colour (none: the main text colour).
using TrendTooltipLine = RankingMetric;
struct TrendTooltip {
  std::string title;  // symbol · macro trend
  std::vector<TrendTooltipLine> lines;
};
TrendTooltip trendPointTooltip(const nlohmann::json& row, const nlohmann::json& point,
                               const ::texts::AppLocalizations& l10n,
                               const common::ColorSet& colours);

}  // namespace trend
