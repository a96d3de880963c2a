#pragma once
// The names and colours of the service's Price / OI classes (market action, regime, bias,
// direction, funding crowding, anomaly level, alignment and confluence status), the number
// formats of the readings and the layout of the card's views. Words are compared upper-cased;
// an unknown one takes the neutral name and grey. The client computes no class itself.

#include <optional>
#include <string>
#include <string_view>

#include "analytics/price_oi/price_oi_analysis.h"
#include "common/colors/chart_colors.h"
#include "common/texts/language.h"
#include "common/texts/text_row.h"

namespace price_oi {

inline constexpr common::Argb kGreen = 0xFF4CAF50;
inline constexpr common::Argb kRed = 0xFFF44336;
inline constexpr common::Argb kNeutralGrey = 0xFF9E9E9E;
inline constexpr common::Argb kWarningOrange = 0xFFFF9800;
// The rankings' side colours pair the green with a lighter red.
inline constexpr common::Argb kSideRed = 0xFFFF5252;

const ::texts::TextRow& priceOiActionName(std::string_view action);
common::Argb priceOiActionColor(const common::ColorSet& set, std::string_view action);
const ::texts::TextRow& regimeName(std::string_view regime);
common::Argb priceOiBiasColor(const common::ColorSet& set, std::string_view bias);
common::Argb priceOiDirectionColor(const common::ColorSet& set, std::string_view direction);
const ::texts::TextRow& fundingCrowdingName(std::string_view risk);
common::Argb fundingCrowdingColor(const common::ColorSet& set, std::string_view risk);
const ::texts::TextRow& oiAnomalyLevelLabel(std::string_view level);
common::Argb oiAnomalyLevelColor(const common::ColorSet& set, std::string_view level);
const ::texts::TextRow& alignmentStatusLabel(std::string_view status);
const ::texts::TextRow& confluenceStatusLabel(std::string_view status);
common::Argb confluenceStatusColor(const common::ColorSet& set, std::string_view status);
// The neutral token's colour, which a row label does not take.
common::Argb neutralTokenColor(const common::ColorSet& set);

// "+13" for 12.6, "-3" for -3.2, "-0" for -0.4: the sign of the value, then its rounding.
std::string formatSignedScore(double score);
// "▲1.23%", "▼1.23%", "0.00%".
std::string formatPercentChange(double percent);
// "+0.0100%", "-0.0125%".
std::string formatFundingRate(double percent);
// "+1.25%", "-0.50%".
std::string formatLiveChange(double percent);
// The 24 h change of a quote, none without an open price.
std::optional<double> liveChangePercent(double last, double open);
// "2.35× baseline; Z 3.10" with both figures, else "Samples: n".
std::string oiAnomalyDetail(::texts::Language language, const OiAnomaly& anomaly);

// The recovery strip: shown when the service says so, else while its repair catches up; its
// text, possibly empty.
bool showRecoveryNotice(const HistoricalRepair& repair);
std::string recoveryNoticeText(::texts::Language language, const HistoricalRepair& repair);

// Layout of the views, by the width or height they are given.
inline constexpr double kNarrowWidth = 600;
int factTileColumns(double width);
double factTileWidth(double width);
// Two side by side from 720 px; the breakdown tile always spans the width.
double insightTileWidth(double width, bool lastTile);
bool viewChoiceIconsOnly(double width);
// The body's height below the header row from the host's height.
double priceOiBodyHeight(std::optional<double> available, bool narrow);
// The summary line of the filter block: the timeframe alone in the Summary.
std::string filterSummaryLine(std::string_view view, const std::string& symbol,
                              const std::string& timeframe, int windowHours);

}  // namespace price_oi
