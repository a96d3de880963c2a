#pragma once
// Today's PnL card without widgets: the totals of the last 1, 7 and 30 days of the profit
// report, their signed texts and tones, and the six values the eye button masks together.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "common/colors/chart_colors.h"
#include "common/texts/language.h"

namespace dashboard {

struct PeriodTotals {
  double pnl = 0;
  double roi = 0;  // pnl ÷ margin × 100 while the margin sum is above 0, else 0
  std::int64_t trades = 0;
  friend bool operator==(const PeriodTotals&, const PeriodTotals&) = default;
};
// The totals of the last `days` entries of the report's "days" (oldest first). A report that
// is none or not an object, a "days" that is not a list and days that are not objects count as
// nothing; "pnl" and "margin" are numbers or texts holding numbers, else 0; "trades" is a whole
// number from 0 to kMaxDayTrades, else 0.
inline constexpr std::int64_t kMaxDayTrades = 1'000'000'000;
PeriodTotals periodTotals(const std::optional<nlohmann::json>& report, std::size_t days);

// "+" above 0, then the value with two decimals ("+12.50", "-3.10", "0.00", "-0.00").
std::string signedNumberText(double value);

enum class PnlTone { Up, Down, Muted };
// Above 0 rises, below 0 falls, 0 and every masked value are muted.
PnlTone pnlTone(double value, bool shown);
// The colour of a tone: rising and falling from green 0xFF4CAF50 and red 0xFFF44336 by the
// member's colours; none for the muted text colour of the theme.
std::optional<common::Argb> pnlToneColor(PnlTone tone, const common::ColorSet& colors);

inline constexpr std::string_view kPnlMask = "****";

struct PnlFigure {
  std::string text;
  PnlTone tone = PnlTone::Muted;
  friend bool operator==(const PnlFigure&, const PnlFigure&) = default;
};
// The card's six values: today's amount and ROI line, and amount and ROI of both tiles.
struct TodaysPnlFigures {
  PnlFigure todayAmount;
  PnlFigure todayLine;  // always in the muted colour
  PnlFigure weekAmount;
  PnlFigure weekRoi;
  PnlFigure monthAmount;
  PnlFigure monthRoi;
};
TodaysPnlFigures todaysPnlFigures(const std::optional<nlohmann::json>& report, bool shown,
                                  texts::Language language);

}  // namespace dashboard
