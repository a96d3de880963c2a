#pragma once
// What "Since your last visit" shows, decided without widgets: the member's price alerts that
// fired after the last visit (newest first), the count of everything new, the at most four rows,
// the window "See all" opens, the time since the visit in words and a fired alert's clock.

#include <chrono>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "alerts/price/price_alert_monitor.h"
#include "common/texts/language.h"

namespace confirmation {

inline constexpr std::size_t kSinceVisitRows = 4;

using BriefTime = std::chrono::system_clock::time_point;
using BriefElapsed = std::chrono::microseconds;

// One row: a fired price alert, or else an alert of the service.
struct SinceVisitRow {
  const alerts::PriceAlertRecord* priceAlert = nullptr;
  const nlohmann::json* alert = nullptr;
};

struct SinceVisitContent {
  BriefElapsed elapsed{0};
  std::vector<const alerts::PriceAlertRecord*> newPriceAlerts;  // newest first
  std::size_t totalNew = 0;
  std::vector<SinceVisitRow> rows;
  int seeAllWindow = 30;
  bool lastDayNote = false;  // more than a whole day ago: the list covers the last 24 hours
};

// The pointers in the result point into `alertsSince` and `priceAlerts`.
SinceVisitContent sinceVisitContent(BriefTime lastVisit, BriefTime now,
                                    std::span<const nlohmann::json> alertsSince,
                                    std::span<const alerts::PriceAlertRecord> priceAlerts);

// The first of 30, 360 and 1440 minutes not below the elapsed whole minutes; 1440 beyond.
int sinceVisitAlertWindow(BriefElapsed elapsed);
// "1 minute ago" up to 59 minutes (at least one), hours up to 47, then days.
std::string formatTimeAgo(texts::Language language, BriefElapsed elapsed);
// "HH:mm" when the alert fired on today's date in the zone, else "MM-dd HH:mm". An unknown zone
// reads as UTC.
std::string formatAlertClock(BriefTime fired, BriefTime now, std::string_view timeZone);
// The fired price, else the target read as a number, written as prices are; "—" without either.
std::string firedAlertPrice(const alerts::PriceAlertRecord& alert);
// "Your price alert: <symbol> rose to <price>" (or fell), in the language.
std::string firedAlertLine(texts::Language language, const alerts::PriceAlertRecord& alert);

}  // namespace confirmation
