#pragma once
// A test against the loopback service whose interface preferences are a stateful store
// (FakePreferences): a signed-in session, a client on a manual clock, and the store for the
// test's keys, replacing whole values as a plain key-value server does. SetUp calls
// servePreferences once the base is set up.

#include <memory>
#include <string>
#include <vector>

#include "core/rest/api_client.h"
#include "core/session/session_api.h"
#include "core/session/session_state.h"
#include "support/fakes/fake_preferences.h"
#include "support/manual_clock.h"
#include "support/service_test.h"

namespace support {

class PreferenceServiceTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    if (HasFatalFailure()) return;
    session_.update([](auto& f) {
      f.token = "tok-1";
      f.timeZone = "UTC";
    });
    client_ = core::ApiClient(platform::HttpClient::create(clock_));
  }
  void servePreferences(std::vector<std::string> keys) {
    server_ = std::make_unique<FakePreferences>(*service_, std::move(keys),
                                                FakePreferences::Mode::Replace);
  }
  core::SessionApi api() { return core::SessionApi(session_, client_); }

  std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>();
  core::ApiClient client_{nullptr};
  core::SessionState session_;
  std::unique_ptr<FakePreferences> server_;
};

}  // namespace support
