/*
 * Turns what happened since a visit into a capped list of rows, and turns times, prices and alert
 * directions into short texts. Fired price alerts come ahead of service alerts, and the rows point
 * into the caller's spans, so the data behind both must outlive the result. No state is kept
 * between calls, and the current time is passed in rather than read here.
 */
#include "analytics/confirmation/brief/brief_visit_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "analytics/confirmation/brief/brief_visit_texts.h"
#include "common/places/time_zone_location.h"
#include "common/places/time_zone_names.h"
#include "common/texts/placeholder_format.h"
#include "common/values/number_formats.h"

namespace confirmation {
namespace {

namespace vt = brief_visit_texts;
using std::chrono::duration_cast;

std::string filled(texts::Language language, const texts::TextRow& row,
                   std::initializer_list<texts::TextParam> params) {
  // The list's backing array lives only as long as the calling expression, so this span must not
  // be kept.
  return texts::fillPlaceholders(row.form(language), std::span(params.begin(), params.size()));
}

common::TimeZoneLocation zoneOf(std::string_view name) {
  auto zone = common::timeZoneLocation(common::normalizeTimeZoneName(name));
  return zone ? *zone : common::TimeZoneLocation::utc();
}

}  // namespace

SinceVisitContent sinceVisitContent(BriefTime lastVisit, BriefTime now,
                                    std::span<const nlohmann::json> alertsSince,
                                    std::span<const alerts::PriceAlertRecord> priceAlerts) {
  SinceVisitContent content;
  // A `now` before the visit gives a negative span, which ends up as the 30-minute window and "1
  // minute ago".
  content.elapsed = duration_cast<BriefElapsed>(now - lastVisit);
  const auto visit = duration_cast<BriefElapsed>(lastVisit.time_since_epoch());
  for (const auto& alert : priceAlerts)
    // Strictly later: one that fired at the visit itself was seen then.
    if (alert.lastTriggeredAt && alert.lastTriggeredAt->time_since_epoch() > visit)
      content.newPriceAlerts.push_back(&alert);
  // The optional times can be dereferenced because the loop above admits only alerts that have
  // one. Equal times keep their input order.
  std::stable_sort(
      content.newPriceAlerts.begin(), content.newPriceAlerts.end(),
      [](const auto* a, const auto* b) { return *a->lastTriggeredAt > *b->lastTriggeredAt; });
  // Counted before the row cap: 3 price alerts and 6 service alerts give a total of 9, but only 3
  // and 1 of them become rows.
  content.totalNew = alertsSince.size() + content.newPriceAlerts.size();
  for (const auto* alert : content.newPriceAlerts) {
    if (content.rows.size() == kSinceVisitRows) break;
    content.rows.push_back({alert, nullptr});
  }
  for (const auto& alert : alertsSince) {
    if (content.rows.size() == kSinceVisitRows) break;
    content.rows.push_back({nullptr, &alert});
  }
  content.seeAllWindow = sinceVisitAlertWindow(content.elapsed);
  content.lastDayNote = content.elapsed > std::chrono::hours(24);
  return content;
}

int sinceVisitAlertWindow(BriefElapsed elapsed) {
  // Whole minutes are cut, not rounded: 30 min 59 s still picks 30, while 31 min picks 360. The
  // windows must stay ascending, or the first match would not be the smallest.
  const auto minutes = duration_cast<std::chrono::minutes>(elapsed).count();
  for (int window : {30, 360, 1440})
    if (window >= minutes) return window;
  return 1440;
}

std::string formatTimeAgo(texts::Language language, BriefElapsed elapsed) {
  const auto us = elapsed.count();
  const auto n = [](std::int64_t value) { return std::to_string(value); };
  if (const auto minutes = us / 60'000'000; minutes <= 59) {
    const auto shown = std::max<std::int64_t>(1, minutes);
    // `n` is passed for the singular row too, since its forms in the other languages still contain
    // {n}.
    return filled(language, shown == 1 ? vt::kMinuteAgo : vt::kMinutesAgo, {{"n", n(shown)}});
  }
  // 90 minutes reads as 1 hour, and 48 hours is the first span told in days, as 2.
  if (const auto hours = us / 3'600'000'000; hours <= 47)
    return filled(language, hours == 1 ? vt::kHourAgo : vt::kHoursAgo, {{"n", n(hours)}});
  const auto days = us / 86'400'000'000;
  return filled(language, days == 1 ? vt::kDayAgo : vt::kDaysAgo, {{"n", n(days)}});
}

std::string formatAlertClock(BriefTime fired, BriefTime now, std::string_view timeZone) {
  const auto zone = zoneOf(timeZone);
  const auto seconds = [](BriefTime t) {
    return std::chrono::floor<std::chrono::seconds>(t).time_since_epoch().count();
  };
  const auto at = zone.wallClockAt(seconds(fired));
  // Both instants go through the same zone, so the dates compared are local ones: fired at 23:50
  // and viewed at 00:10 gives the dated form.
  const auto today = zone.wallClockAt(seconds(now));
  if (!at) return {};
  if (today && today->year == at->year && today->month == at->month && today->day == at->day)
    return fmt::format("{:02}:{:02}", at->hour, at->minute);
  return fmt::format("{:02}-{:02} {:02}:{:02}", at->month, at->day, at->hour, at->minute);
}

std::string firedAlertPrice(const alerts::PriceAlertRecord& alert) {
  if (alert.lastTriggeredPrice) return values::formatPrice(*alert.lastTriggeredPrice);
  const auto& text = alert.targetPrice;
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return values::formatPrice(nullptr);
  double value = 0;
  const auto* end = text.data() + text.size();
  // from_chars skips no leading spaces, hence the search above, and stops at the first character
  // that does not fit. The end check therefore turns "65000 USD" into no price, and isfinite drops
  // "inf" and "nan", which from_chars accepts.
  const auto [ptr, ec] = std::from_chars(text.data() + first, end, value);
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return values::formatPrice(nullptr);
  return values::formatPrice(value);
}

std::string firedAlertLine(texts::Language language, const alerts::PriceAlertRecord& alert) {
  return filled(language, alert.rising() ? vt::kRoseTo : vt::kFellTo,
                {{"symbol", alert.symbol}, {"price", firedAlertPrice(alert)}});
}

}  // namespace confirmation
