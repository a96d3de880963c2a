// The notice of a price-alert trigger: its plain-text words in each language, its key and
// payload, and the live entry it leaves among the recent triggers.

#include "alerts/notices/alert_notifications.h"

#include <gtest/gtest.h>

namespace {

using texts::Language;

// Keeps a copy of each notice instead of showing it, so a test can count what reached the
// notifier.
struct Recorded final : alerts::AlertNotifier {
  void show(const alerts::AlertNotice& notice) override { shown.push_back(notice); }
  std::vector<alerts::AlertNotice> shown;
};

// The id becomes part of the notice's key. The target is text with one decimal, which lets the
// tests see it reformatted to two.
alerts::PriceAlertRecord btcAlert(bool rising) {
  alerts::PriceAlertRecord alert;
  alert.id = 12;
  alert.symbol = "BTC";
  alert.direction = rising ? "UP" : "DOWN";
  alert.targetPrice = "65000.0";
  return alert;
}

// The current price lies above the target in each case, yet the DOWN alerts still say "fallen":
// the words come from the alert's direction, not from comparing prices.
TEST(PriceAlertNotice, WordsPerLanguageAndDirection) {
  struct Case {
    Language language;
    bool rising;
    const char* title;
    const char* body;
  };
  const Case cases[] = {
      {Language::English, true, "BTC/USDT price alert",
       "BTC/USDT has risen to 65000.00 (now 65010.50)"},
      {Language::English, false, "BTC/USDT price alert",
       "BTC/USDT has fallen to 65000.00 (now 65010.50)"},
      {Language::Malay, true, "Makluman harga BTC/USDT",
       "BTC/USDT telah naik ke 65000.00 (kini 65010.50)"},
      {Language::SimplifiedChinese, false, "BTC/USDT 价格提醒",
       "BTC/USDT 已跌到 65000.00（现价 65010.50）"},
      {Language::TraditionalChinese, true, "BTC/USDT 價格提醒",
       "BTC/USDT 已漲到 65000.00（現價 65010.50）"},
  };
  for (const auto& c : cases) {
    const auto notice = alerts::priceAlertNotice(btcAlert(c.rising), 65010.5, 3, c.language);
    EXPECT_EQ(notice.title, c.title);
    EXPECT_EQ(notice.body, c.body);
    // The key joins the alert's id, 12, with the trigger count, 3, so each trigger of one alert
    // has its own. The payload adds the symbol to the same key.
    EXPECT_EQ(notice.key, "price-alert:12:3");
    EXPECT_EQ(notice.payload, "price-alert:12:3:BTC");
  }
}

TEST(PriceAlertNotice, ATriggerShownIsListedLiveOnceAndNewestFirst) {
  alerts::PriceAlertMonitor monitor;
  Recorded notifier;
  alerts::showPriceAlertNotification(monitor, &notifier, Language::English, btcAlert(true), 1, 1);
  alerts::showPriceAlertNotification(monitor, &notifier, Language::English, btcAlert(true), 2, 2);
  // Repeats trigger count 1 at a new price. Its key is already listed, so the older entry gives
  // way and the new one goes to the front.
  alerts::showPriceAlertNotification(monitor, &notifier, Language::English, btcAlert(true), 3, 1);
  ASSERT_EQ(monitor.recentTriggers().size(), 2u) << "one entry per key";
  // Count 1 is first again and carries the price 3 of the latest call, not the 1 it was first
  // listed with.
  EXPECT_EQ(monitor.recentTriggers()[0].triggerCount, 1);
  EXPECT_EQ(monitor.recentTriggers()[0].price, 3);
  EXPECT_TRUE(monitor.recentTriggers()[0].live);
  // Only the list merges equal keys; the notifier received all three calls.
  EXPECT_EQ(notifier.shown.size(), 3u);
  // Thirty further counts give thirty new keys, enough to reach the list's limit. The null
  // notifier shows that a trigger is recorded even when there is nothing to show it with.
  for (int count = 10; count < 40; ++count)
    alerts::showPriceAlertNotification(monitor, nullptr, Language::English, btcAlert(true), 1,
                                       count);
  EXPECT_EQ(monitor.recentTriggers().size(), alerts::kRecentTriggerLimit);
}

}  // namespace
