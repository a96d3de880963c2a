#pragma once
// "Alert history": the lifecycle alerts the service raised for this account over 7 or 30 days,
// delivered or held by the cooldown, with their counts and a filter by status; each window and
// status asked for once while it is open. Shown over the lifecycle alerts dialog, which stays
// beneath; "Close" or Escape closes it.

#include "common/ui/shell/app_scope.h"
#include "core/session/session_api.h"

namespace trend::ui {

// Nothing without a session token. The dialog's root is keyed
// "trend-tracker-alert-history-dialog".
void openAlertHistoryDialog(common::ui::AppScope& scope, core::SessionApi api);

}  // namespace trend::ui
