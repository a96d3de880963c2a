#pragma once
// The process-wide objects the start-up sequence creates, in creation order; the root borrows
// them. Members are destroyed in reverse order, so nothing outlives what it refers to. Owned by
// the sequence through a shared pointer: what must outlive a step's call keeps a weak one.

#include <memory>

#include "common/states/locale_state.h"
#include "common/states/text_size_state.h"
#include "common/states/theme_mode_state.h"
#include "core/server/server_config.h"
#include "core/server/site_info_state.h"
#include "core/session/company_context.h"
#include "core/session/session_state.h"
#include "core/startup/app_foreground_state.h"
#include "core/startup/app_states.h"
#include "core/startup/env_configuration.h"
#include "platform/clock.h"
#include "platform/desktop/window_manager.h"
#include "platform/net/http_client.h"
#include "platform/storage/preference_store.h"

namespace core {

struct AppRuntime : std::enable_shared_from_this<AppRuntime> {
  std::shared_ptr<platform::Clock> clock;
  // The run's one HTTP session to the service: its requests share connections and the name
  // lookup, so a sign-in never waits on a lookup of its own.
  std::shared_ptr<platform::HttpClient> http;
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
