#pragma once
// The root's follow-up of a slow server: after the watchdog gave up, switch automatically or
// offer another server; "Try other server" switches and tells the outcome. Messages go to the
// root's message bar and only while the root's navigation has a screen.

#include "core/startup/app_seams.h"

namespace core::ui {

void plugSlowServerFollowUp(AppSeams& seams);

}  // namespace core::ui
