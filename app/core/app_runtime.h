#pragma once
// The process-wide objects the start-up sequence creates, in creation order; the root borrows
// them. Members are destroyed in reverse order, so nothing outlives what it refers to.

#include <memory>

#include "common/locale_state.h"
#include "common/text_size_state.h"
#include "common/theme_mode_state.h"
#include "core/app_foreground_state.h"
#include "core/app_states.h"
#include "core/company_context.h"
#include "core/env_configuration.h"
#include "core/server_config.h"
#include "core/session_state.h"
#include "core/site_info_state.h"
#include "platform/clock.h"
#include "platform/preference_store.h"
#include "platform/window_manager.h"

namespace core {

struct AppRuntime {
  std::shared_ptr<platform::Clock> clock;
  std::unique_ptr<platform::PreferenceStore> preferences;
  EnvEntries env;
  std::unique_ptr<ServerConfig> serverConfig;
  std::unique_ptr<platform::WindowManager> windowManager;
  std::unique_ptr<SessionState> session;
  std::unique_ptr<AppForegroundState> foreground;
  std::unique_ptr<common::LocaleState> locale;
  std::unique_ptr<SiteInfoState> siteInfo;
  std::unique_ptr<CompanyContext> companyContext;
  std::unique_ptr<common::ThemeModeState> themeMode;
  std::unique_ptr<common::TextSizeState> textSize;

  // Valid once the sequence has run the root.
  AppStates states() const { return {*session, *serverConfig, *locale, *themeMode, *textSize}; }
};

}  // namespace core
