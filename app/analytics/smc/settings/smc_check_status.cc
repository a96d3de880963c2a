/*
 * Turns the time and age of the last check into one line of text and an overdue flag, which are
 * decided separately.
 */
#include "analytics/smc/settings/smc_check_status.h"

#include "analytics/smc/settings/smc_settings_edit.h"
#include "analytics/smc/settings/smc_settings_texts.h"
#include "common/text_utilities.h"
#include "common/texts/placeholder_format.h"

namespace smc {

std::optional<SmcCheckStatus> smcCheckStatus(const SmcSettings& settings, bool loadedEnabled,
                                             ::texts::Language language) {
  if (!loadedEnabled) return std::nullopt;
  const std::string last = common::cutToCodePoints(settings.lastCheckedAt(), kSmcShownTextLimit);
  const auto age = settings.lastCheckedAgeSeconds();
  const auto limit = settings.checkStaleSeconds();
  SmcCheckStatus status;
  // Needs both numbers; without either, nothing is overdue. The limit itself still passes: with a
  // limit of 600, an age of 600 is fine and 601 is overdue.
  status.overdue = age && limit && *age > *limit;
  const ::texts::TextParam params[] = {{"time", last}};
  // Tested before overdue, as the other two texts need a time to fill in; the flag stays set
  // beside the waiting text.
  if (last.empty())
    status.text = std::string(texts::kCheckWaiting.form(language));
  else if (status.overdue)
    status.text = ::texts::fillPlaceholders(texts::kCheckOverdue.form(language), params);
  else
    status.text = ::texts::fillPlaceholders(texts::kCheckLast.form(language), params);
  return status;
}

}  // namespace smc
