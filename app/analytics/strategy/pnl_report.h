#pragma once
// The profit-and-loss report of simulated trades: the range it covers (a preset of days or a
// picked pair of dates), its reading from the service's answer, the totals and trade texts and
// the month calendar the screen lays out, and the load that keeps only the latest answer.
// Report dates are local calendar dates written YYYY-MM-DD. No GTK here; main-loop thread only.

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/colors/chart_colors.h"
#include "core/rest/api_client.h"
#include "core/session/session_api.h"
#include "dashboard/loaders/dashboard_requests.h"
#include "platform/failure.h"

namespace strategy {

using Date = std::chrono::year_month_day;

inline constexpr std::array<int, 4> kPnlPresets = {7, 30, 90, 180};
inline constexpr int kPnlDefaultPreset = 30;
// A longer list in an answer is cut: the screen lays out every entry it keeps.
inline constexpr std::size_t kPnlDayLimit = 400;
inline constexpr std::size_t kPnlTradeLimit = 5000;

// Year in 4 digits, month and day in 2.
std::string formatReportDate(Date date);
// Only a text of exactly that form naming a real day.
std::optional<Date> parseReportDate(std::string_view text);

// A number, a decimal text, else 0.
double readReportNumber(const nlohmann::json& value);
// Exactly 2 decimals, "+" in front above 0; zero reads "0.00".
std::string formatSignedAmount(double value);

enum class PnlTone { Up, Down, Neutral };
PnlTone pnlTone(double value);
// The rising and falling colours of green #4CAF50 and red #F44336 (the member's rising-colour
// choice swaps them); none for the theme's secondary text.
std::optional<common::Argb> pnlColour(PnlTone tone, const common::ColorSet& colours);

struct PnlDay {
  double pnl = 0;
  std::int64_t trades = 0;
};

struct PnlReport {
  std::string start;
  std::string end;
  std::string today;
  nlohmann::json totals = nlohmann::json::object();
  std::vector<std::pair<std::string, PnlDay>> days;  // by date text, as sent
  std::vector<nlohmann::json> trades;                // objects, in the service's order
};
// Never fails on a field: what is not there reads empty; non-object entries are skipped.
PnlReport readPnlReport(nlohmann::json&& answer);

struct PnlTotals {
  std::string pnl;  // signed, without the unit
  PnlTone pnlTone = PnlTone::Neutral;
  std::string roi;  // signed, without "%"
  PnlTone roiTone = PnlTone::Neutral;
  std::string trades;
  std::string wins;
  std::string losses;
  std::string winRate;       // 2 decimals, without "%"
  std::string profitFactor;  // "-" when absent or null
  std::string margin;        // 2 decimals, without the unit
};
PnlTotals readTotals(const PnlReport& report);

struct PnlTradeLine {
  std::string symbol;  // "/USDT" removed, cleaned for a label
  bool isShort = false;
  std::int64_t leverage = 1;
  bool isolated = false;
  std::string entryPrice;
  std::string exitPrice;
  std::optional<std::string> points;
  std::string exitTime;
  std::string exitReason;
  std::string pnl;
  PnlTone pnlTone = PnlTone::Neutral;
  std::optional<std::string> roi;
  PnlTone roiTone = PnlTone::Neutral;
};
PnlTradeLine readTradeLine(const nlohmann::json& trade);

// The locale's first day of the week, Sunday = 0 to Saturday = 6.
int firstWeekdayOfLocale(const std::string& localeId);
// The locale's narrow weekday names, starting at its first day of the week.
std::array<std::string, 7> narrowWeekdayNames(const std::string& localeId);

// Blank cells before the month's first day in a week starting at `firstWeekday` (Sunday = 0).
int leadingBlanks(std::chrono::year_month month, int firstWeekday);

struct PnlDayCell {
  std::string date;
  unsigned day = 0;
  bool today = false;
  bool inRange = false;
  std::optional<std::string> pnl;  // in range only
  PnlTone tone = PnlTone::Neutral;
  enum class Background { None, Neutral, Tinted } background = Background::None;
};

struct PnlCalendar {
  std::chrono::year_month month;
  std::string title;  // "2025-01"
  bool canPrevious = false;
  bool canNext = false;
  int blanks = 0;
  std::vector<PnlDayCell> days;
};
// None without readable bounds.
std::optional<PnlCalendar> layoutCalendar(const PnlReport& report, std::chrono::year_month shown,
                                          int firstWeekday);

// The range the member reads: a preset, or a picked pair of dates.
class PnlRange {
 public:
  std::optional<int> preset() const { return preset_; }
  const std::optional<std::pair<Date, Date>>& custom() const { return custom_; }
  bool presetSelected(int days) const { return !custom_ && preset_ == days; }
  // True when the choice changed the range, so a load is due.
  bool choosePreset(int days);
  // Always changes the range, even to the same dates.
  void chooseCustom(Date first, Date last);
  dashboard::PnlReportQuery query(std::string timeZone) const;
  // First and last day; none while a preset is in use.
  std::optional<std::string> customLabel() const;
  // The dates a report of this range is named by before it has its own.
  std::pair<std::string, std::string> dates(Date today) const;

 private:
  std::optional<int> preset_ = kPnlDefaultPreset;
  std::optional<std::pair<Date, Date>> custom_;
};

// What the date-range picker opens on: a year back to today, on the custom range or the 30
// days ending today.
struct PnlPickerStart {
  Date earliest;
  Date latest;
  Date first;
  Date last;
};
PnlPickerStart pickerStart(Date today, const PnlRange& range);
Date localToday();

// The report's load: each load counts, an answer of an older one is dropped, a failure keeps
// the report there is. `changed` runs after every change of what it holds.
class PnlReportLoad {
 public:
  PnlReportLoad(core::SessionApi api, std::function<void()> changed);

  void load(const PnlRange& range);
  bool loading() const { return loading_; }
  const std::optional<PnlReport>& report() const { return report_; }
  const std::optional<platform::Failure>& error() const { return error_; }
  std::optional<std::chrono::year_month> shownMonth() const { return shown_; }
  // One calendar month, within the report's months.
  void stepMonth(int by);
  int requestCount() const { return counter_; }

 private:
  dashboard::DashboardRequests requests_;
  std::function<void()> changed_;
  core::ApiCall call_;
  int counter_ = 0;
  bool loading_ = false;
  std::optional<PnlReport> report_;
  std::optional<platform::Failure> error_;
  std::optional<std::chrono::year_month> shown_;
};

}  // namespace strategy
