// Alert notices on a fake notification server of the test's own bus: what the server is asked,
// one key's notices replacing each other while shown, a server that comes late, and a click
// reaching the tap with the clicked notice's payload.

#include "alerts/notices/desktop_alert_notifier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "alerts/notices/notification_taps.h"
#include "support/desktop/fake_notification_server.h"
#include "support/desktop/private_session_bus.h"
#include "support/main_loop.h"

namespace {

using support::FakeNotificationServer;
using namespace std::chrono_literals;

// The last argument is the payload a click hands back; it ends in the coin.
alerts::AlertNotice notice(const std::string& key, const std::string& body) {
  return {key, "BTC/USDT price alert", body, key + ":BTC"};
}

class DesktopAlertNotifierTest : public testing::Test {
 protected:
  void SetUp() override {
    bus_ = support::PrivateSessionBus::start();
    // The skip leaves SetUp and the test body does not run, but TearDown still does, with these
    // members empty.
    if (!bus_) GTEST_SKIP() << "no dbus-daemon here to run a private session bus";
    client_ = bus_->connect();
    ASSERT_TRUE(client_);
    notifier_ = std::make_unique<alerts::DesktopAlertNotifier>(
        [this](const std::string& payload) { taps_.tapped(payload); },
        [this](auto done) {
          // The count goes up before the failure is decided, so a failed connect is included in
          // `connects_`.
          if (++connects_ == 1 && noBusFirst_)
            return done(std::unexpected(platform::Failure::plain("No session bus")));
          done(std::make_unique<platform::DesktopNotifier>(client_.get()));
        });
  }
  void TearDown() override {
    // The notifier works over `client_`, so it goes first. Pending loop work is then run while the
    // connection still exists, and the bus goes last because the client and the server are both
    // attached to it.
    notifier_.reset();
    server_.reset();
    support::pumpPending();
    client_.reset();
    bus_.reset();
  }
  void startServer() {
    server_ = FakeNotificationServer::start(bus_->address());
    ASSERT_TRUE(server_);
  }
  bool receivedAll(size_t count) {
    // Waits for exactly this many: one notice too many makes it fail just as one too few does.
    return support::pumpUntil([&] { return server_->received().size() == count; });
  }

  std::unique_ptr<support::PrivateSessionBus> bus_;
  support::BusConnection client_;
  std::unique_ptr<FakeNotificationServer> server_;
  int connects_ = 0;
  bool noBusFirst_ = false;
  std::vector<std::string> opened_;
  alerts::NotificationTaps taps_{{
      .raiseWindow = [] {},
      .signedIn = [] { return true; },
      .openInMyChart = [this](std::string symbol) { opened_.push_back(std::move(symbol)); },
  }};
  // Declared last and so destroyed first, before the `taps_` its click callback reaches.
  std::unique_ptr<alerts::DesktopAlertNotifier> notifier_;
};

TEST_F(DesktopAlertNotifierTest, SilentWithOneOpenActionAndOneKeyReplacingItsNoticeWhileShown) {
  startServer();
  // Sent back to back: the second waits for the first's id, so it replaces rather than adds.
  notifier_->show(notice("price-alert:1:1", "first"));
  notifier_->show(notice("price-alert:1:1", "second"));
  notifier_->show(notice("price-alert:2:1", "other"));
  ASSERT_TRUE(receivedAll(3));
  const auto& got = server_->received();
  EXPECT_EQ(got[0].summary, "BTC/USDT price alert");
  EXPECT_EQ(got[0].hints.at("suppress-sound"), "true");
  EXPECT_EQ(got[0].actions, (std::vector<std::string>{"default", "Open"}));
  EXPECT_EQ(got[0].replacesId, 0u);
  // Looked up by its body because its place is not fixed: "second" is held back until the first id
  // is known, and "other", with a key of its own, may overtake it.
  const auto first = std::ranges::find(got, "second", &FakeNotificationServer::Received::body);
  ASSERT_NE(first, got.end());
  EXPECT_EQ(first->replacesId, got[0].id);
  EXPECT_EQ(first->id, got[0].id) << "one visible notice for the key";
  EXPECT_EQ(notifier_->shownId("price-alert:1:1"), got[0].id);
  EXPECT_NE(notifier_->shownId("price-alert:2:1"), got[0].id);
  // Three notices share one connect, so a working connection is kept.
  EXPECT_EQ(connects_, 1);

  // Once dismissed the key's id is let go: the next notice is a new one.
  server_->emitClosed(got[0].id, 2);
  ASSERT_TRUE(support::pumpUntil([&] { return !notifier_->shownId("price-alert:1:1"); }));
  notifier_->show(notice("price-alert:1:1", "third"));
  ASSERT_TRUE(receivedAll(4));
  EXPECT_EQ(server_->received().back().replacesId, 0u);
}

TEST_F(DesktopAlertNotifierTest, WithNoBusOrNoServerANoticeIsLostAndTheNextOneTriesAgain) {
  noBusFirst_ = true;
  notifier_->show(notice("price-alert:1:1", "no bus"));
  notifier_->show(notice("price-alert:1:2", "no server"));
  // The failed first attempt is not remembered: the second notice asks for a connection again.
  EXPECT_EQ(connects_, 2);
  // Time for the call to fail on a bus that has no notification server; no id may remain for its
  // key.
  support::pumpFor(300ms);
  EXPECT_FALSE(notifier_->shownId("price-alert:1:2"));
  startServer();
  notifier_->show(notice("price-alert:1:3", "shown"));
  // Exactly one notice arrives, so the two lost ones are not sent again once a server is there.
  ASSERT_TRUE(receivedAll(1));
  EXPECT_EQ(server_->received()[0].body, "shown");
}

TEST_F(DesktopAlertNotifierTest, AClickOpensTheClickedNoticesCoin) {
  startServer();
  notifier_->show({"price-alert:1:1", "t", "b", "price-alert:1:1:BTC"});
  notifier_->show({"price-alert:2:1", "t", "b", "price-alert:2:1:SOL"});
  ASSERT_TRUE(receivedAll(2));
  // The server having received the notice is not enough: its id still has to travel back to the
  // notifier before it can be read below.
  ASSERT_TRUE(
      support::pumpUntil([&] { return notifier_->shownId("price-alert:2:1").has_value(); }));
  server_->invokeAction(*notifier_->shownId("price-alert:2:1"), "default");
  ASSERT_TRUE(support::pumpUntil([&] { return !opened_.empty(); }));
  // The coin comes from the end of the clicked payload, "price-alert:2:1:SOL", and not from the
  // notice that was shown first.
  EXPECT_EQ(opened_, std::vector<std::string>{"SOL"});
  EXPECT_EQ(taps_.tapCount(), 1);
}

}  // namespace
