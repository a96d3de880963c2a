#pragma once
// What a test against the loopback exchange stands on: the test network and a started
// FakeExchange. A test's SetUp calls ExchangeTest::SetUp() first and stops on its failure.

#include <gtest/gtest.h>

#include <memory>

#include "support/fakes/fake_exchange.h"
#include "support/fakes/test_network.h"

namespace support {

class ExchangeTest : public testing::Test {
 protected:
  void SetUp() override {
    auto network = installTestNetwork();
    ASSERT_TRUE(network) << network.error().message;
    auto started = FakeExchange::start();
    ASSERT_TRUE(started) << started.error().message;
    exchange_ = std::move(*started);
  }

  std::unique_ptr<FakeExchange> exchange_;
};

}  // namespace support
