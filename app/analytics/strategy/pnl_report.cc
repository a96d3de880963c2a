/*
 * Turns the report answer into display-ready texts and a month calendar, and manages the chosen
 * range and the loading. PnlReportLoad::load takes the query from a PnlRange, sends it, and stores
 * what readPnlReport keeps of the answer. From that stored report, readTotals, readTradeLine and
 * layoutCalendar build what is shown. Month stepping and the calendar's two arrows share
 * monthIndex, so both follow the same bounds. Calendar and range arithmetic goes through sys_days,
 * which carries it over month and year ends.
 */
#include "analytics/strategy/pnl_report.h"

#include <unicode/calendar.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>

#include "common/json_fields.h"
#include "common/values/number_formats.h"
#include "core/session/session_state.h"

namespace strategy {
namespace {

using namespace std::chrono;

std::string fixed2(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", value);
  std::string out = text;
  // A small negative value such as -0.004 rounds to "-0.00", and the sign is dropped so that zero
  // has a single spelling.
  if (out == "-0.00") out = "0.00";
  return out;
}

// Numbers months consecutively so that they compare across years: 2024-12 gives 24300 and 2025-01
// gives 24301.
int monthIndex(year_month month) {
  return static_cast<int>(month.year()) * 12 +
         static_cast<int>(static_cast<unsigned>(month.month()));
}

std::string textOf(const nlohmann::json& object, std::string_view key) {
  return common::memberText(object, key).value_or("");
}

}  // namespace

std::string formatReportDate(Date date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

std::optional<Date> parseReportDate(std::string_view text) {
  // The length is checked first, which keeps the fixed positions read here and in `digits` inside
  // the text.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  auto digits = [&](std::size_t from, std::size_t count) -> std::optional<int> {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
      if (text[i] < '0' || text[i] > '9') return std::nullopt;
      value = value * 10 + (text[i] - '0');
    }
    return value;
  };
  const auto y = digits(0, 4), m = digits(5, 2), d = digits(8, 2);
  if (!y || !m || !d) return std::nullopt;
  const Date date{year{*y}, month{static_cast<unsigned>(*m)}, day{static_cast<unsigned>(*d)}};
  // A text can have the right form and still name no day: "2025-02-30" passes the digit checks and
  // is refused here.
  if (!date.ok()) return std::nullopt;
  return date;
}

double readReportNumber(const nlohmann::json& value) { return common::asDoubleOrZero(value); }

std::string formatSignedAmount(double value) {
  // NaN and infinity are shown as zero.
  if (!std::isfinite(value)) value = 0;
  const auto text = fixed2(value);
  // The sign depends on the rounded text as well as the value, so 12.5 gives "+12.50" but 0.004
  // gives "0.00" without a plus.
  return value > 0 && text != "0.00" ? "+" + text : text;
}

PnlTone pnlTone(double value) {
  if (value > 0) return PnlTone::Up;
  if (value < 0) return PnlTone::Down;
  return PnlTone::Neutral;  // zero and NaN
}

std::optional<common::Argb> pnlColour(PnlTone tone, const common::ColorSet& colours) {
  constexpr common::Argb kGreen = 0xFF4CAF50;
  constexpr common::Argb kRed = 0xFFF44336;
  switch (tone) {
    case PnlTone::Up:
      return common::upColor(colours, kGreen, kRed);
    case PnlTone::Down:
      return common::downColor(colours, kGreen, kRed);
    case PnlTone::Neutral:
      break;
  }
  return std::nullopt;
}

// The answer is consumed: the totals and the trade objects are moved out of it instead of copied,
// so the caller must not read it afterwards.
PnlReport readPnlReport(nlohmann::json&& answer) {
  PnlReport report;
  if (!answer.is_object()) return report;
  report.start = textOf(answer, "start");
  report.end = textOf(answer, "end");
  report.today = textOf(answer, "today");
  // Indexing a mutable JSON object inserts null for an absent key, so a missing field simply fails
  // the type check. This relies on the object check above, since indexing by key throws on other
  // types such as arrays.
  if (auto& totals = answer["totals"]; totals.is_object()) report.totals = std::move(totals);
  if (const auto& days = answer["days"]; days.is_array()) {
    for (const auto& entry : days) {
      // The limit counts entries kept, not entries looked at, so skipped non-objects do not use it
      // up.
      if (report.days.size() == kPnlDayLimit) break;
      if (!entry.is_object()) continue;
      const auto& trades = common::memberOrNull(entry, "trades");
      report.days.emplace_back(textOf(entry, "date"),
                               PnlDay{readReportNumber(common::memberOrNull(entry, "pnl")),
                                      trades.is_number() ? common::asIntOrZero(trades) : 0});
    }
  }
  if (auto& trades = answer["trades"]; trades.is_array()) {
    for (auto& entry : trades) {
      if (report.trades.size() == kPnlTradeLimit) break;
      if (entry.is_object()) report.trades.push_back(std::move(entry));
    }
  }
  return report;
}

PnlTotals readTotals(const PnlReport& report) {
  const auto& t = report.totals;
  auto number = [&](std::string_view key) {
    return readReportNumber(common::memberOrNull(t, key));
  };
  // Counts are shown as the service wrote them, without number formatting, and cleaned for
  // display. A missing or null count reads "0".
  auto asSent = [&](std::string_view key) {
    const auto& value = common::memberOrNull(t, key);
    return value.is_null() ? std::string("0") : common::displayText(common::textOrJson(value));
  };
  PnlTotals totals;
  totals.pnl = formatSignedAmount(number("pnl"));
  totals.pnlTone = pnlTone(number("pnl"));
  totals.roi = formatSignedAmount(number("roi_percent"));
  totals.roiTone = pnlTone(number("roi_percent"));
  totals.trades = asSent("trades");
  totals.wins = asSent("wins");
  totals.losses = asSent("losses");
  totals.winRate = fixed2(number("win_rate"));
  // An absent factor has to be told apart from a real zero: null gives "-", while 0 gives "0.00".
  totals.profitFactor =
      common::memberOrNull(t, "profit_factor").is_null() ? "-" : fixed2(number("profit_factor"));
  totals.margin = fixed2(number("margin"));
  return totals;
}

PnlTradeLine readTradeLine(const nlohmann::json& trade) {
  PnlTradeLine line;
  auto symbol = common::displayText(textOf(trade, "symbol"));
  // Removes the first occurrence, five characters long, so "BTC/USDT" becomes "BTC". A symbol with
  // another quote stays whole.
  if (auto at = symbol.find("/USDT"); at != std::string::npos) symbol.erase(at, 5);
  line.symbol = std::move(symbol);
  line.isShort = textOf(trade, "direction") == "SHORT";
  const auto& leverage = common::memberOrNull(trade, "leverage");
  // Only a missing or null leverage becomes 1. A value that is present goes through the integer
  // reading instead.
  line.leverage = leverage.is_null() ? 1 : common::asIntOrZero(leverage);
  line.isolated = textOf(trade, "margin_mode") == "ISOLATED";
  line.entryPrice = values::formatPrice(common::memberOrNull(trade, "entry_price"));
  line.exitPrice = values::formatPrice(common::memberOrNull(trade, "exit_price"));
  if (const auto& points = common::memberOrNull(trade, "points"); !points.is_null())
    line.points = values::formatPrice(points);
  line.exitTime = common::displayText(textOf(trade, "exit_time"));
  line.exitReason = common::displayText(textOf(trade, "exit_reason"));
  const double pnl = readReportNumber(common::memberOrNull(trade, "pnl"));
  line.pnl = formatSignedAmount(pnl);
  line.pnlTone = pnlTone(pnl);
  // The return stays unset when the trade has none, which differs from a return of zero, shown as
  // "0.00".
  if (const auto& roi = common::memberOrNull(trade, "roi_percent"); !roi.is_null()) {
    line.roi = formatSignedAmount(readReportNumber(roi));
    line.roiTone = pnlTone(readReportNumber(roi));
  }
  return line;
}

int firstWeekdayOfLocale(const std::string& localeId) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Calendar> calendar(
      icu::Calendar::createInstance(icu::Locale::createCanonical(localeId.c_str()), status));
  // Monday is the fallback when ICU cannot provide a calendar. Otherwise the shift below maps
  // Sunday from 1 to 0, Monday from 2 to 1 and Saturday from 7 to 6.
  if (U_FAILURE(status) || !calendar) return 1;
  // ICU counts Sunday = 1 to Saturday = 7.
  return (static_cast<int>(calendar->getFirstDayOfWeek(status)) + 6) % 7;
}

std::array<std::string, 7> narrowWeekdayNames(const std::string& localeId) {
  // English initials starting at Sunday stand in when ICU cannot load the locale's symbols.
  std::array<std::string, 7> names{"S", "M", "T", "W", "T", "F", "S"};
  UErrorCode status = U_ZERO_ERROR;
  const auto locale = icu::Locale::createCanonical(localeId.c_str());
  icu::DateFormatSymbols symbols(locale, status);
  // Holds the names in Sunday-first order until the rotation below. Starting from the fallback
  // keeps each slot filled even if ICU returns fewer names.
  std::array<std::string, 7> bySunday = names;
  if (U_SUCCESS(status)) {
    int count = 0;
    const auto* ucal = symbols.getWeekdays(count, icu::DateFormatSymbols::STANDALONE,
                                           icu::DateFormatSymbols::NARROW);
    // Index 1 is Sunday; index 0 is empty.
    for (int i = 1; i < count && i <= 7; ++i) {
      bySunday[static_cast<std::size_t>(i - 1)].clear();
      ucal[i].toUTF8String(bySunday[static_cast<std::size_t>(i - 1)]);
    }
  }
  // With Monday as the first day, `first` is 1, so the result takes slots 1 to 6 and then slot 0,
  // which puts Sunday last.
  const int first = firstWeekdayOfLocale(localeId);
  for (int i = 0; i < 7; ++i)
    names[static_cast<std::size_t>(i)] = bySunday[static_cast<std::size_t>((first + i) % 7)];
  return names;
}

int leadingBlanks(year_month month, int firstWeekday) {
  // Monday = 1 to Sunday = 7.
  const auto w = static_cast<int>(weekday{sys_days{month / 1}}.iso_encoding());
  // January 2025 begins on a Wednesday, so w is 3: a Monday start gives 2 blanks and a Sunday
  // start gives 3. Adding 7 before the second remainder keeps the result within 0 to 6 when w is
  // the smaller number, as with a Monday in a week starting on Saturday: 1 - 6 gives -5, then 2.
  return ((w - firstWeekday) % 7 + 7) % 7;
}

std::optional<PnlCalendar> layoutCalendar(const PnlReport& report, year_month shown,
                                          int firstWeekday) {
  const auto start = parseReportDate(report.start);
  const auto end = parseReportDate(report.end);
  if (!start || !end) return std::nullopt;
  PnlCalendar calendar;
  calendar.month = shown;
  char title[16];
  std::snprintf(title, sizeof title, "%04d-%02u", static_cast<int>(shown.year()),
                static_cast<unsigned>(shown.month()));
  calendar.title = title;
  // The arrows compare whole months, so a report that starts on the 20th still allows its first
  // month to be shown.
  calendar.canPrevious = monthIndex(shown) > monthIndex(start->year() / start->month());
  calendar.canNext = monthIndex(shown) < monthIndex(end->year() / end->month());
  calendar.blanks = leadingBlanks(shown, firstWeekday);
  // The calendar library supplies the length of the month, leap years included.
  const auto last = static_cast<unsigned>((shown / std::chrono::last).day());
  for (unsigned d = 1; d <= last; ++d) {
    const Date date = shown / day{d};
    PnlDayCell cell;
    cell.date = formatReportDate(date);
    cell.day = d;
    cell.today = cell.date == report.today;
    // Both ends belong to the range. Days outside it still get a cell, but with no amount and no
    // background.
    cell.inRange = sys_days{date} >= sys_days{*start} && sys_days{date} <= sys_days{*end};
    if (cell.inRange) {
      // A day in range that the report does not list keeps the defaults, so it shows "0.00" on a
      // neutral background. If a date is listed twice, the first entry wins.
      PnlDay entry;
      for (const auto& [key, value] : report.days) {
        if (key == cell.date) {
          entry = value;
          break;
        }
      }
      cell.pnl = formatSignedAmount(entry.pnl);
      cell.tone = pnlTone(entry.pnl);
      // Tinting needs at least one trade and a result that is neither zero nor NaN, so a day whose
      // trades cancel out exactly stays neutral.
      cell.background = entry.trades < 1 || entry.pnl == 0 || std::isnan(entry.pnl)
                            ? PnlDayCell::Background::Neutral
                            : PnlDayCell::Background::Tinted;
    }
    calendar.days.push_back(std::move(cell));
  }
  return calendar;
}

bool PnlRange::choosePreset(int days) {
  // While a custom range is in use no preset counts as selected, so picking one then always takes
  // effect.
  if (presetSelected(days)) return false;
  preset_ = days;
  custom_.reset();
  return true;
}

void PnlRange::chooseCustom(Date first, Date last) {
  // The dates may come in either order. Storing them sorted lets the query, the label and the file
  // name rely on first not being after last.
  if (sys_days{last} < sys_days{first}) std::swap(first, last);
  custom_ = std::pair{first, last};
  // Choosing one kind of range clears the other, so exactly one of preset_ and custom_ is set at a
  // time.
  preset_.reset();
}

dashboard::PnlReportQuery PnlRange::query(std::string timeZone) const {
  dashboard::PnlReportQuery query;
  query.timeZone = std::move(timeZone);
  // The query carries either the two dates or a number of days, never both.
  if (custom_) {
    query.start = formatReportDate(custom_->first);
    query.end = formatReportDate(custom_->second);
  } else {
    query.days = preset_.value_or(kPnlDefaultPreset);
  }
  return query;
}

std::optional<std::string> PnlRange::customLabel() const {
  if (!custom_) return std::nullopt;
  return formatReportDate(custom_->first) + " - " + formatReportDate(custom_->second);
}

std::pair<std::string, std::string> PnlRange::dates(Date today) const {
  if (custom_) return {formatReportDate(custom_->first), formatReportDate(custom_->second)};
  // Today counts as one of the days, hence the minus one: a preset of 7 on 2025-01-10 starts on
  // 2025-01-04.
  const auto first = sys_days{today} - days{preset_.value_or(kPnlDefaultPreset) - 1};
  return {formatReportDate(Date{first}), formatReportDate(today)};
}

PnlPickerStart pickerStart(Date today, const PnlRange& range) {
  PnlPickerStart start;
  start.latest = today;
  start.earliest = Date{sys_days{today} - days{365}};
  if (range.custom()) {
    start.first = range.custom()->first;
    start.last = range.custom()->second;
  } else {
    // Going back 29 days gives 30 days with today included.
    start.first = Date{sys_days{today} - days{29}};
    start.last = today;
  }
  return start;
}

Date localToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The C library counts years from 1900 and months from 0, so both are shifted to calendar
  // numbers.
  return Date{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
              day{static_cast<unsigned>(local.tm_mday)}};
}

PnlReportLoad::PnlReportLoad(core::SessionApi api, std::function<void()> changed)
    : requests_(std::move(api)), changed_(std::move(changed)) {}

void PnlReportLoad::load(const PnlRange& range) {
  auto& session = requests_.api().session();
  // Without a token nothing changes: no request is counted and `changed_` does not run.
  if (!session.hasToken()) return;
  const int asked = ++counter_;
  loading_ = true;
  error_.reset();
  // Listeners are told before the request is sent, so they can show the loading state. The
  // previous report is still in place at this point, and only the previous error has been cleared.
  if (changed_) changed_();
  const auto& zone = session.fields().timeZone;
  // A newer load replaces the call: its answer can no longer arrive.
  call_ = requests_.fetchPnlReport(
      range.query(zone.empty() ? "UTC" : zone), [this, asked](platform::Result<nlohmann::json> r) {
        // The number taken when this request began must still be the current one. Otherwise the
        // answer would overwrite the state of a newer load.
        if (asked != counter_) return;
        loading_ = false;
        if (!r) {
          error_ = std::move(r.error());
        } else {
          report_ = readPnlReport(std::move(*r));
          // A new report opens on the month of its last day, or on the current month when its end
          // date cannot be read. This also replaces any month the member had stepped to.
          const auto end = parseReportDate(report_->end).value_or(localToday());
          shown_ = end.year() / end.month();
        }
        if (changed_) changed_();
      });
}

void PnlReportLoad::stepMonth(int by) {
  if (!shown_ || !report_) return;
  const auto start = parseReportDate(report_->start);
  const auto end = parseReportDate(report_->end);
  if (!start || !end) return;
  // Month arithmetic carries into the year, so one step on from 2024-12 is 2025-01.
  const auto next = *shown_ + months{by};
  // A step past the report's first or last month is ignored as a whole: the shown month stays and
  // `changed_` does not run.
  if (monthIndex(next) < monthIndex(start->year() / start->month()) ||
      monthIndex(next) > monthIndex(end->year() / end->month()))
    return;
  shown_ = next;
  if (changed_) changed_();
}

}  // namespace strategy
