/*
 * Takes the plugs' own seams by reference, not a copy, and runs the four connecting calls on them
 * in a fixed order.
 */
#include "core/ui/plug_core.h"

#include "core/startup/server_steps.h"
#include "core/startup/session_steps.h"
#include "core/ui/app_plugs.h"
#include "core/ui/server_messages.h"
#include "core/ui/workspace_messages.h"

namespace core::ui {

void plugCore(AppPlugs& plugs) {
  auto& seams = plugs.options().seams;
  plugServerSteps(seams);
  plugSlowServerFollowUp(seams);
  plugSessionSteps(seams);
  plugLostCompanyFollowUp(seams);
}

}  // namespace core::ui
