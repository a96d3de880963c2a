#pragma once
// What a test of the whole application stands on: a window as the host builds it, the
// application started in-process on its engine view, the options of a test build (a private
// preference file, no ".env", the build's server address, a manual clock, the default seams and
// screens), and, when asked, the loopback service as the chosen server. Inline: only programs
// that link the root and the plugins include it.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/build_config.h"
#include "core/rest/failure_hooks.h"
#include "core/server/region_registry.h"
#include "core/ui/application.h"
#include "engine/engine.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/secure_store.h"
#include "support/fakes/fake_service.h"
#include "support/fakes/test_network.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/screens/app_window.h"
#include "support/screens/view_app_host.h"
#include "support/screens/widgets.h"
#include "support/temp_dir.h"

namespace support {

// A key store in memory on the view's channel, for the tests that need no Secret Service.
inline void fakeKeyStore(engine::Messenger& messenger, std::map<std::string, std::string>& values) {
  messenger.setMethodHandler(
      platform::SecureStore::kChannel,
      [&values](const std::string& method, const nlohmann::json& args, engine::Reply reply) {
        const std::string key = args.value("key", "");
        if (method == "read") {
          const auto found = values.find(key);
          reply(engine::MethodResult::success(
              found == values.end() ? nlohmann::json(nullptr) : nlohmann::json(found->second)));
          return;
        }
        if (method == "write") values[key] = args["value"].get<std::string>();
        if (method == "delete") values.erase(key);
        reply(engine::MethodResult::success());
      });
}

class InViewTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!ensureGtk()) GTEST_SKIP() << "no display";
    core::failureHooks() = {};
    options_.preferenceFile = dir_ / "preferences.sqlite3";
    options_.envFile = dir_ / ".env";
    options_.buildServerAddress = std::string(core::defaultServerBaseUrl());
    options_.clock = clock_;
    options_.seams = core::defaultAppSeams();
    options_.screens = core::ui::defaultRootScreens();
  }
  void TearDown() override {
    closeWindow();
    core::failureHooks() = {};
    dir_.clear();  // a test may set up again
  }

  // Starts the loopback service, healthy and with an empty profile, and names it in the region
  // cache, so the automatic choice takes it.
  void serveFromRegionCache() {
    ASSERT_TRUE(installTestNetwork());
    auto started = FakeService::start();
    ASSERT_TRUE(started) << started.error().message;
    service_ = std::move(*started);
    service_->route("GET", "/health", FakeService::Response::json(200, R"({"status":"ok"})"));
    service_->route("GET", "/profile", FakeService::Response::json(200, "{}"));
    auto preferences = platform::PreferenceStore::open(options_.preferenceFile);
    preferences->set(std::string(core::kRegionRegistryKey),
                     nlohmann::json::array({{{"region_code", "test"},
                                             {"display_name", "Test"},
                                             {"base_url", service_->baseUrl()},
                                             {"sort_order", 1}}})
                         .dump());
  }

  void openWindow(int width, int height) {
    view_ = newAppWindow(window_, width, height);
    host_ = std::make_unique<ViewAppHost>(view_);
  }
  // The application on the open window's view; returns once the window is shown.
  void startApp(core::ui::ApplicationOptions options) {
    core::ui::startApplication(*host_, std::move(options));
    ASSERT_TRUE(pumpUntil([&] { return window_ && gtk_widget_get_mapped(window_); }))
        << host_->failure.value_or("the window was never shown");
  }
  void closeWindow() {
    if (window_) gtk_widget_destroy(window_);
    pumpFor(std::chrono::milliseconds(50));  // the preference store's last writes
    host_.reset();
  }

  GtkWidget* find(const char* name) const { return window_ ? findWidget(window_, name) : nullptr; }
  std::string title() const {
    const char* text = window_ ? gtk_window_get_title(GTK_WINDOW(window_)) : nullptr;
    return text ? text : "";
  }

  std::unique_ptr<FakeService> service_;
  TempDir dir_{"in-view-test"};
  GtkWidget* window_ = nullptr;
  EngineView* view_ = nullptr;
  std::unique_ptr<ViewAppHost> host_;
  std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>();
  core::ui::ApplicationOptions options_;
};

}  // namespace support
