#pragma once
// The follow-up of a lost company: the session moves to another workspace and the member reads,
// for 4 seconds, which company was left.

#include "core/startup/app_seams.h"

namespace core::ui {

void plugLostCompanyFollowUp(AppSeams& seams);

}  // namespace core::ui
