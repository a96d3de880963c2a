#pragma once
// The five application states every screen can reach, in their fixed order. They live for the
// whole run; screens borrow them and subscribe to their changes.

#include "common/locale_state.h"
#include "common/text_size_state.h"
#include "common/theme_mode_state.h"
#include "core/server_config.h"
#include "core/session_state.h"

namespace core {

struct AppStates {
  SessionState& session;
  ServerConfig& serverConfig;
  common::LocaleState& locale;
  common::ThemeModeState& themeMode;
  common::TextSizeState& textSize;
};

}  // namespace core
