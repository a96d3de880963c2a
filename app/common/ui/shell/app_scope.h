#pragma once
// What every screen is built with: the five application states, the process-wide site
// information and foreground state, and the root's shared widget services. Screens keep the
// reference; the root outlives every screen.

#include "common/texts/app_localizations.h"
#include "common/ui/shell/message_bar.h"
#include "common/ui/shell/modal_host.h"
#include "common/ui/shell/navigator.h"
#include "core/server/site_info_state.h"
#include "core/startup/app_foreground_state.h"
#include "core/startup/app_states.h"
#include "platform/clock.h"

namespace common {
using texts::AppLocalizations;
}

namespace common::ui {

struct AppScope {
  core::AppStates states;
  core::SiteInfoState& siteInfo;
  core::AppForegroundState& foreground;
  Navigator& navigator;
  MessageBar& messageBar;
  ModalHost& modals;
  platform::Clock& clock;
};

// The text object of the user's current language.
inline const AppLocalizations& localizationsOf(const AppScope& scope) {
  return scope.states.locale.localizations();
}

}  // namespace common::ui
