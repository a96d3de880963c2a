// The linked coin: picks and the recent list, the switch, the stored values, and the keys kept
// per member so the next member on the device does not inherit the coin.

#include "cards/linked_coin_service.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>

#include "platform/storage/preference_store.h"
#include "support/temp_preferences.h"

namespace {

using nlohmann::json;

// Each test starts with the first member's scope restored from a store of its own. The store is
// declared before the service that uses its pointer, so it outlives it.
class LinkedCoin : public testing::Test {
 protected:
  void SetUp() override {
    service_ = std::make_unique<cards::LinkedCoinService>(store_.get());
    service_->useScope("ann@x.test");
    service_->restoreLinkedCoin();
    // Observing starts after the restore, so notices_ counts only what the test itself causes.
    subscription_ = service_->observe([this] { ++notices_; });
  }
  void TearDown() override {
    // The subscription is dropped while the service it came from still exists.
    subscription_.reset();
    service_.reset();
  }
  support::TempPreferences store_{"linked-coin"};
  std::unique_ptr<cards::LinkedCoinService> service_;
  common::Subscription subscription_;
  int notices_ = 0;
};

// Picks are brought to the BASE/USDT form before they are compared or stored, so "ethusdt", "btc"
// and "BNBUSDT" all end up alike.
TEST_F(LinkedCoin, PicksMoveToTheFrontOfFiveRecentCoins) {
  service_->selectLinkedCoin("ethusdt");
  EXPECT_EQ(service_->linkedCoin(), "ETH/USDT");
  EXPECT_EQ(service_->recentCoins(), (std::vector<std::string>{"ETH/USDT"}));
  EXPECT_EQ(notices_, 1);
  for (const char* text : {"ALL", "", "  "}) service_->selectLinkedCoin(text);
  EXPECT_EQ(notices_, 1) << "no coin, no notice";
  // With ETH already listed these make six coins, one more than the list holds, so ETH falls off
  // the end.
  for (const char* coin : {"btc", "SOL/USDT", "BNBUSDT", "XRP", "DOGE"})
    service_->selectLinkedCoin(coin);
  EXPECT_EQ(service_->recentCoins(),
            (std::vector<std::string>{"DOGE/USDT", "XRP/USDT", "BNB/USDT", "SOL/USDT", "BTC/USDT"}))
      << "the oldest dropped";
  // A coin already in the list moves to the front without a second entry, and the list stays at
  // five.
  service_->selectLinkedCoin("bnbusdt");
  EXPECT_EQ(service_->recentCoins(), (std::vector<std::string>{"BNB/USDT", "DOGE/USDT", "XRP/USDT",
                                                               "SOL/USDT", "BTC/USDT"}));
  const int before = notices_;
  service_->selectLinkedCoin("BNB/USDT");
  EXPECT_EQ(notices_, before) << "already the linked coin";
  EXPECT_EQ(store_->get("linked_coin_symbol_v1_ann@x.test"), json("BNB/USDT"));
  EXPECT_EQ(store_->get("quick_pick_recent_symbols_v1_ann@x.test")->size(), 5u);
}

TEST_F(LinkedCoin, TheSwitch) {
  service_->selectLinkedCoin("BTC");
  // The coin passed while switching off is not taken over; BTC stays linked.
  service_->setLinkedCoinEnabled(false, "ETH/USDT");
  EXPECT_EQ(service_->linkedCoin(), "BTC/USDT");
  const int before = notices_;
  service_->selectLinkedCoin("ETH");
  EXPECT_EQ(service_->linkedCoin(), "BTC/USDT") << "linking off keeps the linked coin";
  EXPECT_EQ(service_->recentCoins().front(), "ETH/USDT");
  EXPECT_EQ(notices_, before + 1) << "and still tells";
  // Switching on takes over the coin passed with it, but ALL names no coin, so BTC stays.
  service_->setLinkedCoinEnabled(true, "ALL");
  EXPECT_EQ(service_->linkedCoin(), "BTC/USDT");
  service_->setLinkedCoinEnabled(false, std::nullopt);
  service_->setLinkedCoinEnabled(true, "SOL/USDT");
  EXPECT_EQ(service_->linkedCoin(), "SOL/USDT");
  EXPECT_EQ(store_->get("linked_coin_enabled_v1_ann@x.test"), json(true));
  const int now = notices_;
  // Linking is already on, so even a different coin brings no notice.
  service_->setLinkedCoinEnabled(true, "ETH/USDT");
  EXPECT_EQ(notices_, now) << "no change";
}

TEST_F(LinkedCoin, StoredValuesComeBackForTheSameMemberOnly) {
  store_->set("linked_coin_symbol_v1_bob@x.test", "ALL");
  store_->set("linked_coin_enabled_v1_bob@x.test", false);
  // Restoring cleans the stored list: the number is skipped, "ethusdt" and "ETH/USDT" become one
  // entry, and "BTC" gains its quote, which leaves two coins.
  store_->set("quick_pick_recent_symbols_v1_bob@x.test",
              json::array({"ethusdt", 7, "ETH/USDT", "BTC"}));
  service_->selectLinkedCoin("XRP");
  // Changing the scope empties the coin and the recent list at once; the new member's values come
  // only with the restore.
  service_->useScope("bob@x.test");
  EXPECT_EQ(service_->linkedCoin(), std::nullopt) << "the next member does not inherit the coin";
  EXPECT_TRUE(service_->recentCoins().empty());
  service_->restoreLinkedCoin();
  EXPECT_EQ(service_->linkedCoin(), std::nullopt) << "a stored ALL is no coin";
  EXPECT_FALSE(service_->linkingOn());
  EXPECT_EQ(service_->recentCoins(), (std::vector<std::string>{"ETH/USDT", "BTC/USDT"}));
  service_->useScope("ann@x.test");
  service_->restoreLinkedCoin();
  EXPECT_EQ(service_->linkedCoin(), "XRP/USDT");
  EXPECT_TRUE(service_->linkingOn());
}

// A restore fills in the stored coin only when none was picked since the scope changed, so SOL
// wins over the stored ETH.
TEST_F(LinkedCoin, ACoinPickedBeforeTheLoadIsKept) {
  store_->set("linked_coin_symbol_v1_cy@x.test", "ETH/USDT");
  service_->useScope("cy@x.test");
  service_->selectLinkedCoin("SOL");
  service_->restoreLinkedCoin();
  EXPECT_EQ(service_->linkedCoin(), "SOL/USDT");
}

}  // namespace
