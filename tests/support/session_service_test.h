#pragma once
// A test against the loopback service whose requests go through the session-bound client, as
// a screen's do: the session the test signs in and the client on the main loop's clock. A
// test's SetUp calls SessionServiceTest::SetUp() first and then signs in.

#include <optional>
#include <string>

#include "core/rest/api_client.h"
#include "core/session/session_api.h"
#include "core/session/session_state.h"
#include "platform/net/http_client.h"
#include "support/service_test.h"

namespace support {

class SessionServiceTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    if (HasFatalFailure()) return;
    api_ = core::SessionApi(session_,
                            core::ApiClient(platform::HttpClient::create(platform::glibClock())));
  }

  // Signs `email` in with `token`; the time zone stays as it is unless one is given.
  void signIn(const std::string& token, const std::string& email, bool admin = false,
              const std::optional<std::string>& zone = std::nullopt) {
    session_.update([&](core::SessionState::Fields& f) {
      f.token = token;
      f.email = email;
      f.isAdmin = admin;
      if (zone) f.timeZone = *zone;
    });
  }

  core::SessionState session_;
  // Made after the test network is in place.
  core::SessionApi api_{session_, core::ApiClient(nullptr)};
};

}  // namespace support
