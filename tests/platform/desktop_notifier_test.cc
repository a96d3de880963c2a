// Desktop notifications through a fake notification server on a private session bus.

#include "platform/desktop/desktop_notifier.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/desktop/fake_notification_server.h"
#include "support/desktop/private_session_bus.h"
#include "support/main_loop.h"

namespace {

using platform::DesktopNotifier;
using platform::Notification;
using platform::Result;
using support::FakeNotificationServer;

class DesktopNotifierTest : public testing::Test {
 protected:
  // The bus comes first because the server and the client both connect to it. The client is a
  // connection of its own, so calls and signals really cross the bus.
  void SetUp() override {
    bus_ = support::PrivateSessionBus::start();
    // Skipping here leaves the test body out, but TearDown still runs, so its resets must cope
    // with members that were not set.
    if (!bus_) GTEST_SKIP() << "no dbus-daemon here to run a private session bus";
    server_ = FakeNotificationServer::start(bus_->address());
    ASSERT_TRUE(server_);
    client_ = bus_->connect();
    ASSERT_TRUE(client_);
    notifier_ = std::make_unique<DesktopNotifier>(client_.get());
  }

  // The notifier was given the client's bare pointer, so it has to go before the client; the bus
  // goes last, once its users are gone.
  void TearDown() override {
    notifier_.reset();
    server_.reset();
    support::pumpPending();  // lets GDBus release what the notifier's subscriptions held
    client_.reset();
    bus_.reset();
  }

  static Notification alert(std::string body) {
    Notification n;
    n.appName = "Vantyr";
    n.title = "Price alert";
    n.body = std::move(body);
    n.actions = {{"default", "Open"}};
    return n;
  }

  // Shows `n` and waits for the server's answer.
  Result<uint32_t> show(DesktopNotifier& notifier, const Notification& n) {
    // notify() answers later through the main loop. Pumping until the answer is in makes it read
    // like a blocking call, and running out of time becomes a Failure, so tests handle one kind of
    // result.
    std::optional<Result<uint32_t>> answer;
    notifier.notify(n, [&](Result<uint32_t> r) { answer = std::move(r); });
    EXPECT_TRUE(support::pumpUntil([&] { return answer.has_value(); }));
    return answer.value_or(std::unexpected(platform::Failure::plain("no answer")));
  }

  std::unique_ptr<support::PrivateSessionBus> bus_;
  std::unique_ptr<FakeNotificationServer> server_;
  support::BusConnection client_;
  std::unique_ptr<DesktopNotifier> notifier_;
};

TEST_F(DesktopNotifierTest, ServerReceivesTheNotificationWithItsBodyEscaped) {
  // The body holds each of the five characters that markup reserves, since a notification server
  // may read the body as markup. The title has an "&" too, to show that it is passed on unescaped.
  Notification n = alert("BTC < 65,000 & \"rising\" > 'fast'");
  n.title = "BTC & co";
  n.iconName = "vantyr";
  n.timeoutMs = 8000;
  n.suppressSound = true;
  n.actions = {{"default", "Open"}, {"mute", "Mute 1 h"}};
  const auto id = show(*notifier_, n);
  ASSERT_TRUE(id) << id.error().message;

  ASSERT_EQ(server_->received().size(), 1u);
  const auto& got = server_->received()[0];
  EXPECT_EQ(got.id, *id);
  EXPECT_EQ(got.appName, "Vantyr");
  EXPECT_EQ(got.summary, "BTC & co");  // the summary is plain text by definition
  EXPECT_EQ(got.body, "BTC &lt; 65,000 &amp; &quot;rising&quot; &gt; &apos;fast&apos;");
  EXPECT_EQ(got.icon, "vantyr");
  EXPECT_EQ(got.timeoutMs, 8000);
  // Each action goes out as two neighbouring strings, key and then label, so two actions make four
  // entries in the order given.
  EXPECT_EQ(got.actions, (std::vector<std::string>{"default", "Open", "mute", "Mute 1 h"}));
  EXPECT_EQ(got.hints.at("suppress-sound"), "true");

  // Replacing keeps the id; a new one gets the next.
  Notification again = alert("second");
  again.replacesId = *id;
  // value_or(0) turns a failed call into a failed comparison, because 0 is not an id a server
  // hands out.
  EXPECT_EQ(show(*notifier_, again).value_or(0), *id);
  EXPECT_EQ(server_->received().back().replacesId, *id);
  EXPECT_GT(show(*notifier_, alert("third")).value_or(0), *id);
}

// The notification list finds the program's name and icon by the installed desktop entry.
TEST_F(DesktopNotifierTest, EveryNotificationNamesTheProgramsDesktopEntry) {
  Notification quiet = alert("quiet");
  quiet.suppressSound = true;
  // One notification has a hint of its own and one has none, so the desktop entry must be added in
  // both cases.
  for (const auto& n : {alert("plain"), quiet}) ASSERT_TRUE(show(*notifier_, n));
  ASSERT_EQ(server_->received().size(), 2u);
  for (const auto& got : server_->received()) {
    ASSERT_TRUE(got.hints.contains("desktop-entry")) << got.body;
    // The inner single quotes belong to the expected text: GVariant prints a string that way.
    EXPECT_EQ(got.hints.at("desktop-entry"), "'com.vantyr.desktop'");
  }
}

TEST_F(DesktopNotifierTest, OnlyTheServersClicksOnOurNotificationsReachTheListener) {
  std::vector<std::pair<uint32_t, std::string>> clicks;
  notifier_->setActionListener([&](uint32_t id, std::string key) { clicks.emplace_back(id, key); });
  const uint32_t id = show(*notifier_, alert("body")).value_or(0);
  ASSERT_NE(id, 0u);

  // Another client forges a click, sent straight to us so no match rule stops it.
  support::BusConnection impostor = bus_->connect();
  ASSERT_TRUE(impostor);
  ASSERT_TRUE(g_dbus_connection_emit_signal(
      impostor.get(), g_dbus_connection_get_unique_name(client_.get()),
      "/org/freedesktop/Notifications", "org.freedesktop.Notifications", "ActionInvoked",
      g_variant_new("(us)", id, "forged"), nullptr));
  // A round trip to the bus: the daemon has routed the forgery before anything sent after this.
  GVariant* pong = g_dbus_connection_call_sync(
      impostor.get(), "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
      "GetId", nullptr, nullptr, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
  ASSERT_TRUE(pong);
  g_variant_unref(pong);

  // The foreign click is sent before the real one on the same connection, so it has been handled
  // by the time the real one arrives. Swapped, the wait below could end before the foreign click
  // came in.
  server_->invokeAction(id + 100, "default");  // another program's notification
  server_->invokeAction(id, "default");
  ASSERT_TRUE(support::pumpUntil([&] { return !clicks.empty(); }));
  // The wait ends at the first click; this pump lets a surplus one show up before the lists are
  // compared.
  support::pumpPending();
  EXPECT_EQ(clicks, (std::vector<std::pair<uint32_t, std::string>>{{id, "default"}}));
}

TEST_F(DesktopNotifierTest, CloseReachesTheServerAndItsSignalTheListener) {
  std::vector<std::pair<uint32_t, uint32_t>> closed;
  notifier_->setClosedListener(
      [&](uint32_t id, uint32_t reason) { closed.emplace_back(id, reason); });
  const uint32_t id = show(*notifier_, alert("body")).value_or(0);
  ASSERT_NE(id, 0u);

  notifier_->close(id);
  // close() hands back no result here, so the closing signal is what the test waits for. By then
  // the server has recorded the request.
  ASSERT_TRUE(support::pumpUntil([&] { return !closed.empty(); }));
  EXPECT_EQ(server_->closeRequests(), std::vector<uint32_t>{id});
  EXPECT_EQ(closed, (std::vector<std::pair<uint32_t, uint32_t>>{{id, 3u}}));
}

TEST_F(DesktopNotifierTest, WithoutAServerTheCallerGetsAFailure) {
  server_.reset();
  const auto answer = show(*notifier_, alert("body"));
  ASSERT_FALSE(answer);
  // The code is the bus's own error name for a call to a name nobody owns. Checking it also rules
  // out show()'s own "no answer" failure.
  EXPECT_EQ(answer.error().code, "org.freedesktop.DBus.Error.ServiceUnknown");
  EXPECT_FALSE(answer.error().message.empty());
}

TEST_F(DesktopNotifierTest, AnAnswerArrivingAfterTheNotifierIsGoneIsDropped) {
  bool delivered = false;
  // A second notifier on the same connection can be destroyed while notifier_ stays usable for the
  // follow-up call. The loop isn't pumped between notify() and reset(), so the answer is still
  // outstanding when the notifier goes.
  auto early = std::make_unique<DesktopNotifier>(client_.get());
  early->notify(alert("first"), [&](Result<uint32_t>) { delivered = true; });
  early.reset();
  // Answers on one connection come in order: once the second is in, the first was handled.
  ASSERT_TRUE(show(*notifier_, alert("second")));
  EXPECT_FALSE(delivered);
  // Both notifications reached the server: destroying the notifier drops the answer, not the
  // request already sent.
  EXPECT_EQ(server_->received().size(), 2u);
}

TEST_F(DesktopNotifierTest, TheSessionBusIsFoundWithoutBlocking) {
  // The private bus is this process's session bus now (GTestDBus set the address).
  std::optional<Result<std::unique_ptr<DesktopNotifier>>> found;
  DesktopNotifier::connectSessionBus([&](auto r) { found = std::move(r); });
  ASSERT_TRUE(support::pumpUntil([&] { return found.has_value(); }));
  ASSERT_TRUE(*found) << found->error().message;
  EXPECT_TRUE(show(*found->value(), alert("over the session bus")));
  EXPECT_EQ(server_->received().back().body, "over the session bus");
  // The found notifier is destroyed before the pump, so that what it leaves to the main loop is
  // released before TearDown takes the bus away.
  found.reset();
  support::pumpPending();
}

}  // namespace
