/*
 * Turns a report's list of days into the masked or visible texts and tones of the PnL card. Totals
 * are summed over the last entries of the list, then formatted, and each figure gets its tone from
 * the sign of its value. Bad or missing input counts as zero throughout, so a damaged report still
 * gives figures.
 */
#include "dashboard/workspaces/todays_pnl.h"

#include <cmath>

#include "common/values/loose_number.h"
#include "common/values/number_text.h"
#include "dashboard/workspaces/trends_texts.h"

namespace dashboard {
namespace {

double amountOf(const nlohmann::json& day, const char* field) {
  const auto it = day.find(field);
  if (it == day.end()) return 0;
  const auto value = values::parseLooseNumber(*it);
  return value && std::isfinite(*value) ? *value : 0;
}

std::int64_t countOf(const nlohmann::json& day) {
  const auto it = day.find("trades");
  if (it == day.end() || !it->is_number()) return 0;
  const double count = it->get<double>();
  // The range is checked before the cast, because converting a double that doesn't fit the integer
  // type is undefined. A fraction is cut off: 2.7 counts as 2.
  if (!std::isfinite(count) || count < 0 || count > static_cast<double>(kMaxDayTrades)) return 0;
  return static_cast<std::int64_t>(count);
}

PnlFigure figure(std::string text, double value, bool shown) {
  // Hiding drops the tone along with the text, so the colour can't give away a gain or a loss.
  if (!shown) return {std::string(kPnlMask), PnlTone::Muted};
  return {std::move(text), pnlTone(value, true)};
}

}  // namespace

PeriodTotals periodTotals(const std::optional<nlohmann::json>& report, std::size_t days) {
  PeriodTotals totals;
  if (!report || !report->is_object()) return totals;
  const auto list = report->find("days");
  if (list == report->end() || !list->is_array()) return totals;
  // With 40 entries and 30 days the sum starts at index 10; with 5 entries it starts at 0, as the
  // unsigned subtraction would otherwise wrap round.
  const std::size_t first = list->size() > days ? list->size() - days : 0;
  double margin = 0;
  for (std::size_t i = first; i < list->size(); ++i) {
    const auto& day = (*list)[i];
    // A skipped entry still uses up its place in the window.
    if (!day.is_object()) continue;
    totals.pnl += amountOf(day, "pnl");
    margin += amountOf(day, "margin");
    totals.trades += countOf(day);
  }
  // Return on the summed margin, not a mean of daily rates: days of 5 and -2 on margins of 20 and
  // 40 give 3 / 60, or 5%.
  totals.roi = margin > 0 ? totals.pnl / margin * 100 : 0;
  if (!std::isfinite(totals.roi)) totals.roi = 0;
  return totals;
}

std::string signedNumberText(double value) {
  if (!std::isfinite(value)) value = 0;
  return values::signedFixedText(value, 2, values::ZeroSign::None);
}

PnlTone pnlTone(double value, bool shown) {
  // NaN fails both comparisons and so comes out muted, like zero.
  if (!shown || !(value > 0 || value < 0)) return PnlTone::Muted;
  return value > 0 ? PnlTone::Up : PnlTone::Down;
}

std::optional<common::Argb> pnlToneColor(PnlTone tone, const common::ColorSet& colors) {
  constexpr common::Argb kGreen = 0xFF4CAF50u;
  constexpr common::Argb kRed = 0xFFF44336u;
  switch (tone) {
    case PnlTone::Up:
      return common::upColor(colors, kGreen, kRed);
    case PnlTone::Down:
      return common::downColor(colors, kGreen, kRed);
    case PnlTone::Muted:
      break;
  }
  return std::nullopt;
}

TodaysPnlFigures todaysPnlFigures(const std::optional<nlohmann::json>& report, bool shown,
                                  texts::Language language) {
  const auto today = periodTotals(report, 1);
  const auto week = periodTotals(report, 7);
  const auto month = periodTotals(report, 30);
  auto amount = [](double v) { return signedNumberText(v) + " USDT"; };
  auto percent = [](double v) { return signedNumberText(v) + "%"; };
  TodaysPnlFigures out;
  out.todayAmount = figure(amount(today.pnl), today.pnl, shown);
  // This line stays muted even when shown, whatever the sign of its return.
  out.todayLine = {shown ? std::string(trends_texts::kRoiWord.form(language)) + " " +
                               signedNumberText(today.roi) + "%  ·  " +
                               std::string(trends_texts::kTradesWord.form(language)) + " " +
                               std::to_string(today.trades)
                         : std::string(kPnlMask),
                   PnlTone::Muted};
  out.weekAmount = figure(amount(week.pnl), week.pnl, shown);
  out.weekRoi = figure(percent(week.roi), week.roi, shown);
  out.monthAmount = figure(amount(month.pnl), month.pnl, shown);
  out.monthRoi = figure(percent(month.roi), month.roi, shown);
  return out;
}

}  // namespace dashboard
