#pragma once
// The Summary view's two rankings, Top Bullish and Top Bearish: from every row of the answer
// (no filter of the Coins view narrows them), the coins whose intraday side is still holding,
// those with the macro trend first, then by intraday score, one-hour strength and symbol. Plain
// values: texts in the member's language, colours resolved.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/trend/trend_vocabulary.h"

namespace trend {

struct RankingMetric {
  std::string label;
  std::string value;
  TrendColour colour;  // none: the subdued text colour
  bool operator==(const RankingMetric&) const = default;
};

struct RankingRow {
  std::string symbol;  // empty: the row cannot be tapped
  std::string title;   // the symbol cleaned by displayText
  std::string status;  // the status tag's label
  TrendColour statusColour;
  bool withMacro = false;  // the "With macro" tag
  std::string withMacroLabel;
  TrendColour withMacroColour;
  std::vector<RankingMetric> metrics;  // Intraday, 1h strength, Price <window>h
  RankingMetric macro;                 // drawn in the main text colour
  bool operator==(const RankingRow&) const = default;
};

// a before b.
bool compareRankedRows(const nlohmann::json& a, const nlohmann::json& b);

// The ranked rows of "LONG" or "SHORT", at most the answer's summary_top_limit (10 unless a
// number above 0).
std::vector<const nlohmann::json*> rankedSideRows(const nlohmann::json* answer,
                                                  std::string_view side);

RankingRow buildRankingRow(const nlohmann::json& row, int windowHours,
                           const ::texts::AppLocalizations& l10n, const common::ColorSet& colours);

}  // namespace trend
