/*
 * Reduces a number of minutes to a window the menu offers and names it; both functions fall back
 * to 30, so 45 is marked as 30 and labelled so.
 */
#include "analytics/confirmation/brief/brief_alerts_rules.h"

#include <algorithm>

#include "dashboard/dashboard_data_texts.h"

namespace confirmation {

int briefAlertWindowChoice(int minutes) {
  return std::ranges::find(kBriefAlertWindows, minutes) != kBriefAlertWindows.end() ? minutes : 30;
}

std::string_view alertWindowLabel(texts::Language language, int minutes) {
  namespace dt = dashboard::data_texts;
  if (minutes == 1440) return dt::kWindow1440.form(language);
  if (minutes == 360) return dt::kWindow360.form(language);
  return dt::kWindow30.form(language);
}

}  // namespace confirmation
