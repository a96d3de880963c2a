#pragma once
// The five application states every screen can reach, in their fixed order. They live for the
// whole run; screens borrow them and subscribe to their changes.

#include "common/states/locale_state.h"
#include "common/states/text_size_state.h"
#include "common/states/theme_mode_state.h"
#include "core/server/server_config.h"
#include "core/session/session_state.h"

namespace core {

struct AppStates {
  SessionState& session;
  ServerConfig& serverConfig;
  common::LocaleState& locale;
  common::ThemeModeState& themeMode;
  common::TextSizeState& textSize;
};

}  // namespace core
