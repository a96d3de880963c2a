#pragma once
// What a test against the loopback service stands on: the test network, a started FakeService
// that is the chosen and only trusted server, and failure hooks cleared before the test and
// after it. A test's SetUp calls ServiceTest::SetUp() first.

#include <gtest/gtest.h>

#include <memory>

#include "core/rest/failure_hooks.h"
#include "core/rest/server_base_url.h"
#include "support/fakes/fake_service.h"
#include "support/fakes/test_network.h"

namespace support {

class ServiceTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(installTestNetwork());
    auto started = FakeService::start();
    ASSERT_TRUE(started) << started.error().message;
    service_ = std::move(*started);
    core::setTrustedServerAddresses({service_->baseUrl()});
    ASSERT_TRUE(core::setServerBaseUrl(service_->baseUrl()));
    core::failureHooks() = {};
  }
  void TearDown() override { core::failureHooks() = {}; }

  std::unique_ptr<FakeService> service_;
};

}  // namespace support
