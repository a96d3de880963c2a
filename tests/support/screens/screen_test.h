#pragma once
// What a screen test stands on: the window and its lookups (WindowTest), the five application
// states, the site information, the foreground state and the root's widget services, against a
// loopback service that is the chosen server, under Xvfb, with a fresh folder for the
// preferences. A test's SetUp calls ScreenTest::SetUp() first and returns when IsSkipped().

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <string>
#include <vector>

#include "common/places/time_zone_names.h"
#include "common/states/locale_state.h"
#include "common/states/text_size_state.h"
#include "common/states/theme_mode_state.h"
#include "common/ui/shell/app_scope.h"
#include "core/rest/server_base_url.h"
#include "core/server/server_choice.h"
#include "core/server/site_info_state.h"
#include "core/session/session_state.h"
#include "support/fakes/fake_service.h"
#include "support/fakes/test_network.h"
#include "support/manual_clock.h"
#include "support/screens/widgets.h"
#include "support/screens/window_test.h"
#include "support/temp_dir.h"

namespace support {

class ScreenTest : public WindowTest {
 protected:
  // `languages`: the site's languages, English the default; none: every language the app has.
  explicit ScreenTest(std::vector<std::string> languages = {}) : languages_(std::move(languages)) {}

  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(installTestNetwork());
    auto started = FakeService::start();
    ASSERT_TRUE(started) << started.error().message;
    service_ = std::move(*started);
    preferences_ = platform::PreferenceStore::open(dir_ / "p.sqlite3");
    config_ = std::make_unique<core::ServerConfig>(core::ServerChoice::operationsOf(slot_));
    *slot_ =
        core::ServerChoice::create(*config_, *preferences_, platform::HttpClient::create(clock_));
    session_ = std::make_unique<core::SessionState>(core::SessionState::Services{
        clock_, nullptr, core::ApiClient(platform::HttpClient::create(clock_))});
    locale_ = std::make_unique<common::LocaleState>(*preferences_);
    if (!languages_.empty()) locale_->applyCompanyLanguages(languages_, "en");
    theme_ = std::make_unique<common::ThemeModeState>(*preferences_);
    textSize_ = std::make_unique<common::TextSizeState>(*preferences_);
    foreground_ = std::make_unique<core::AppForegroundState>(*clock_);
    navigator_ = std::make_unique<common::ui::Navigator>();
    bar_ = std::make_unique<common::ui::MessageBar>(*clock_);
    modals_ = std::make_unique<common::ui::ModalHost>();
    scope_ = std::make_unique<common::ui::AppScope>(
        common::ui::AppScope{{*session_, *config_, *locale_, *theme_, *textSize_},
                             siteInfo_,
                             *foreground_,
                             *navigator_,
                             *bar_,
                             *modals_,
                             *clock_});
    core::setTrustedServerAddresses({service_->baseUrl()});
    ASSERT_TRUE(core::setServerBaseUrl(service_->baseUrl()));
  }
  // A signed-in member in UTC: the chart screens show candle times in the member's zone.
  void signInMemberInUtc() {
    ASSERT_TRUE(common::loadTimeZoneDatabase());
    session_->update([](core::SessionState::Fields& f) {
      f.token = "member-token";
      f.timeZone = "UTC";
    });
  }

  void TearDown() override {
    WindowTest::TearDown();
    scope_.reset();
    navigator_.reset();
    if (slot_) slot_->reset();
  }

  std::vector<std::string> languages_;
  std::unique_ptr<FakeService> service_;
  TempDir dir_{"screen-test"};
  std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>();
  std::unique_ptr<platform::PreferenceStore> preferences_;
  core::ServerChoice::Slot slot_ = std::make_shared<std::shared_ptr<core::ServerChoice>>();
  std::unique_ptr<core::ServerConfig> config_;
  std::unique_ptr<core::SessionState> session_;
  core::SiteInfoState siteInfo_;
  std::unique_ptr<common::LocaleState> locale_;
  std::unique_ptr<common::ThemeModeState> theme_;
  std::unique_ptr<common::TextSizeState> textSize_;
  std::unique_ptr<core::AppForegroundState> foreground_;
  std::unique_ptr<common::ui::Navigator> navigator_;
  std::unique_ptr<common::ui::MessageBar> bar_;
  std::unique_ptr<common::ui::ModalHost> modals_;
  std::unique_ptr<common::ui::AppScope> scope_;
};

}  // namespace support
