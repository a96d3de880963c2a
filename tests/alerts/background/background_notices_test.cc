// The background notices: the language a session's locale gives, the texts they carry, and how
// they reach a notification server on the test's own bus.

#include <gtest/gtest.h>

#include "alerts/background/background_texts.h"
#include "alerts/background/data_sync_session.h"
#include "alerts/background/desktop_background_notifier.h"
#include "alerts/divergence/rsi_divergence_notifications.h"
#include "support/desktop/fake_notification_server.h"
#include "support/desktop/private_session_bus.h"
#include "support/main_loop.h"

namespace {

namespace bg = alerts::background;
using texts::Language;

// Case is ignored, and both '_' and '-' separate the parts. Chinese is Traditional only where Hant
// is named, so "zh" and "zh_CN" give Simplified; an empty or unlisted locale falls back to
// English.
TEST(BackgroundNotices, TheLanguageOfALocale) {
  const std::pair<const char*, Language> cases[] = {{"zh_Hant", Language::TraditionalChinese},
                                                    {"ZH_HANT", Language::TraditionalChinese},
                                                    {"zh-Hant-TW", Language::TraditionalChinese},
                                                    {"zh", Language::SimplifiedChinese},
                                                    {"zh_CN", Language::SimplifiedChinese},
                                                    {"ms", Language::Malay},
                                                    {"MS_my", Language::Malay},
                                                    {"en", Language::English},
                                                    {"", Language::English},
                                                    {"fr", Language::English}};
  for (const auto& [locale, language] : cases)
    EXPECT_EQ(bg::backgroundNotificationLanguage(locale), language) << locale;
}

TEST(BackgroundNotices, TextsOfTheServiceInTheMembersLanguage) {
  const auto [title, body] = bg::appAlertNotificationText("Vantyr", Language::TraditionalChinese);
  EXPECT_EQ(title, "Vantyr");
  EXPECT_EQ(body, "有新的應用程式提醒。");

  alerts::RsiDivergenceAlertRecord alert;
  alert.id = 3;
  alert.symbol = "ETH";
  alert.timeframe = "15m";
  const auto confirmed = alerts::rsiDivergenceNotice(alert, true, 1000, false, Language::Malay);
  const auto early = alerts::rsiDivergenceNotice(alert, true, 1000, true, Language::Malay);
  // An early notice is the confirmed one with a sentence added that names the timeframe.
  EXPECT_EQ(early.body, confirmed.body + " Disahkan awal: lilin 15m masih terbuka.");
  // The key is built from the alert's id, 3, and the 1000 passed in, so the same alert with
  // another value there gets another key.
  EXPECT_EQ(early.key, "rsi-divergence:3:1000");
}

// Puts the notifier on a private bus with a fake server, so what it sends can be read back without
// touching the desktop's real session.
class DesktopBackgroundNotifierTest : public testing::Test {
 protected:
  void SetUp() override {
    bus_ = support::PrivateSessionBus::start();
    // Skipping leaves SetUp() at once, but GoogleTest still calls TearDown(), which therefore has
    // to cope with members that were never set.
    if (!bus_) GTEST_SKIP() << "no dbus-daemon here to run a private session bus";
    client_ = bus_->connect();
    ASSERT_TRUE(client_);
    server_ = support::FakeNotificationServer::start(bus_->address());
    ASSERT_TRUE(server_);
    // Each request for a connection is counted and answered before the call returns, with a new
    // DesktopNotifier over the one client connection that the fixture owns.
    notifier_ = std::make_unique<bg::DesktopBackgroundNotifier>("Vantyr", [this](auto done) {
      ++connects_;
      done(std::make_unique<platform::DesktopNotifier>(client_.get()));
    });
  }
  // Goes in reverse of the set-up. The pending main loop work runs after the notifier and the
  // server are gone but while the connection and the bus still exist, so late callbacks do not
  // meet a closed bus.
  void TearDown() override {
    notifier_.reset();
    server_.reset();
    support::pumpPending();
    client_.reset();
    bus_.reset();
  }

  std::unique_ptr<support::PrivateSessionBus> bus_;
  support::BusConnection client_;
  std::unique_ptr<support::FakeNotificationServer> server_;
  std::unique_ptr<bg::DesktopBackgroundNotifier> notifier_;
  int connects_ = 0;
};

TEST_F(DesktopBackgroundNotifierTest, EachNoticeHasANotifierOfItsOwnAndOneKeyOneNotification) {
  notifier_->show({"k1", "Vantyr", "A new application alert is available.", "k1"}, true);
  // The second k1 notice can replace the first only once the server's id for it is known, so the
  // test waits for that id before showing again.
  ASSERT_TRUE(support::pumpUntil([&] { return notifier_->shownId("k1").has_value(); }));
  notifier_->show({"k1", "Vantyr", "again", "k1"}, false);
  notifier_->show({"k2", "Vantyr", "other", "k2"}, true);
  ASSERT_TRUE(support::pumpUntil([&] { return server_->received().size() == 3; }));
  // Three notices made three connections, even though two of them share a key.
  EXPECT_EQ(connects_, 3);
  const auto& first = server_->received()[0];
  EXPECT_EQ(first.appName, "Vantyr");
  EXPECT_EQ(first.summary, "Vantyr");
  EXPECT_EQ(first.body, "A new application alert is available.");
  EXPECT_TRUE(first.actions.empty()) << "nothing waits for a click";
  // With sound on the hint is left out altogether rather than sent as false.
  EXPECT_FALSE(first.hints.contains("suppress-sound"));
  const auto& again = server_->received()[1];
  EXPECT_EQ(again.replacesId, first.id);
  EXPECT_EQ(again.hints.at("suppress-sound"), "true") << "sound off";
  // In the desktop notification protocol a replaces id of 0 asks for a new notification, so k2
  // does not take the place of k1.
  EXPECT_EQ(server_->received()[2].replacesId, 0u);
}

}  // namespace
