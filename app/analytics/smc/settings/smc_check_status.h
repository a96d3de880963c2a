#pragma once
// The line under the SMC alerts switch: whether the server's alert checker has run for the
// member, when, and whether it is overdue. Shown only when the alerts were on as loaded.

#include <optional>
#include <string>

#include "analytics/smc/smc_requests.h"
#include "common/texts/language.h"

namespace smc {

struct SmcCheckStatus {
  std::string text;
  bool overdue = false;  // the warning triangle and colour, even before a first check
};

// None when the loaded settings had the alerts off (a switch turned on since shows nothing until
// the dialog is opened again).
std::optional<SmcCheckStatus> smcCheckStatus(const SmcSettings& settings, bool loadedEnabled,
                                             ::texts::Language language);

}  // namespace smc
