#pragma once
// The application as the engine starts it: runs the start-up sequence inside the engine's view
// and ends it with the root, the configuration error screen, or the engine's failure report.
// Everything it made lives as long as the view.

#include <filesystem>
#include <memory>
#include <string>

#include "core/startup/app_seams.h"
#include "core/startup/startup_sequence.h"
#include "core/ui/root_screens.h"
#include "engine/app_entry.h"
#include "platform/clock.h"

namespace core::ui {

struct ApplicationOptions {
  std::filesystem::path preferenceFile;
  std::filesystem::path envFile;
  std::string buildServerAddress;
  std::shared_ptr<platform::Clock> clock;
  AppSeams seams;
  RootScreens screens;
  StartupSequence::Trace trace;
  // The folder of the icon theme copy the sign-in page's first frame draws from (none: the
  // whole theme from the start).
  std::filesystem::path startIcons;

  // The shipped program's: the user's preference file, the packaged ".env", the compiled-in
  // server address, the real clock, the default seams and screens, the packaged start icons.
  static ApplicationOptions ofBuild();
};

void startApplication(engine::AppHost& host, ApplicationOptions options);

}  // namespace core::ui
