#pragma once
// "Forward validation": how the Trend Tracker's lifecycle changes turned out, for a window and a
// horizon chosen in two segmented rows, each pair asked for once while the dialog is open.
// Shown over the window's pages; "Close" or Escape closes it and drops what it fetched.

#include "common/ui/shell/app_scope.h"
#include "core/session/session_api.h"

namespace trend::ui {

// Nothing without a session token. The dialog's root is keyed "trend-tracker-validation-dialog".
void openForwardValidationDialog(common::ui::AppScope& scope, core::SessionApi api);

}  // namespace trend::ui
