// Reading a price alert as the service sends it, the trigger price text, and what one check
// asks of the service for each alert.

#include "alerts/price/price_alert_record.h"

#include <gtest/gtest.h>

#include <limits>

#include "alerts/price/price_alert_check.h"

namespace {

using alerts::PriceAlertFrequency;
using Step = alerts::PriceAlertStep;

// Covers three parts of a price alert's way: reading it from JSON, writing a trigger price as
// text, and turning alerts plus polled prices into report and rearm steps. They are tested apart,
// on plain values; alertOf() makes the records for the check without going through the reader. A
// field of the wrong kind falls back to a default, but a text id or a non-object gives no record.
TEST(PriceAlertRecord, ReadsEachFieldLeniently) {
  struct Case {
    const char* json;
    bool read, rising, enabled, armed;
    int triggerCount;
    PriceAlertFrequency frequency;
    bool hasTime;
    const char* target;
  };
  // Types and letter case count: up is not rising, 1 and "true" are not true, and HOURLY becomes
  // once. A count of 3.0 reads as 3 and a target of 7 as the text 7.
  const Case cases[] = {
      {R"({"id":4.9,"symbol":"BTC","direction":"UP","target_price":"100.50","frequency":"EVERY_TIME",
           "enabled":true,"armed":true,"trigger_count":3.0,"last_triggered_at":"2026-05-01T10:00:00Z"})",
       true, true, true, true, 3, PriceAlertFrequency::everyTime, true, "100.50"},
      {R"({"id":1,"direction":"up","frequency":"HOURLY","enabled":1,"armed":"true",
           "last_triggered_at":"yesterday"})",
       true, false, false, false, 0, PriceAlertFrequency::once, false, ""},
      {R"({"id":2,"target_price":7,"frequency":"DAILY","trigger_count":null,"last_triggered_at":null})",
       true, false, false, false, 0, PriceAlertFrequency::daily, false, "7"},
      {R"({"id":"3"})", false, false, false, false, 0, PriceAlertFrequency::once, false, ""},
      {R"([1])", false, false, false, false, 0, PriceAlertFrequency::once, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    const auto alert = alerts::readPriceAlertRecord(nlohmann::json::parse(c.json));
    ASSERT_EQ(alert.has_value(), c.read);
    // The refused inputs end here, so the other columns in their rows are fillers.
    if (!alert) continue;
    EXPECT_EQ(alert->rising(), c.rising);
    EXPECT_EQ(alert->enabled, c.enabled);
    EXPECT_EQ(alert->armed, c.armed);
    EXPECT_EQ(alert->triggerCount, c.triggerCount);
    EXPECT_EQ(alert->frequency, c.frequency);
    EXPECT_EQ(alert->lastTriggeredAt.has_value(), c.hasTime);
    EXPECT_EQ(alert->targetPrice, c.target);
  }
}

TEST(PriceAlertRecord, TriggerPriceTextReadsBackAsTheNumber) {
  // 1e-7 is written out without an exponent, and a whole number keeps one decimal, as in 2.0.
  const std::pair<double, const char*> cases[] = {
      {1e-7, "0.0000001"}, {2, "2.0"}, {1.5, "1.5"}, {65000.25, "65000.25"}, {0.1, "0.1"}};
  for (auto [price, text] : cases) EXPECT_EQ(alerts::formatTriggerPrice(price), text) << price;
}

alerts::PriceAlertRecord alertOf(int id, const char* symbol, bool rising, const char* target,
                                 bool armed, PriceAlertFrequency frequency) {
  alerts::PriceAlertRecord alert;
  alert.id = id;
  alert.symbol = symbol;
  alert.direction = rising ? "UP" : "DOWN";
  alert.targetPrice = target;
  alert.enabled = true;
  alert.armed = armed;
  alert.frequency = frequency;
  return alert;
}

TEST(PriceAlertCheck, ReportsReachedTargetsAndRearmsOnlyEveryTimeAlertsThatMovedBack) {
  constexpr auto once = PriceAlertFrequency::once, every = PriceAlertFrequency::everyTime;
  struct Case {
    alerts::PriceAlertRecord alert;
    double price;
    std::vector<Step> steps;
  };
  // Equality counts as reached in both directions, while 99.99 is short of a rising 100. Rearming
  // needs the price back past the target: a falling everyTime alert waits at 100 and is rearmed at
  // 100.5. 1e2 is read as 100, so 101 reaches it. A step carries the polled price, not the target.
  const Case cases[] = {
      {alertOf(1, "BTC", true, "100", true, once), 100, {{Step::Kind::report, 1, 100}}},
      {alertOf(2, "BTC", false, "100", true, once), 100, {{Step::Kind::report, 2, 100}}},
      {alertOf(3, "BTC", true, "100", true, once), 99.99, {}},
      {alertOf(4, "BTC", false, "100", false, every), 100, {}},
      {alertOf(5, "BTC", false, "100", false, every), 100.5, {{Step::Kind::rearm, 5, 100.5}}},
      {alertOf(6, "BTC", false, "100", false, once), 100.5, {}},
      {alertOf(7, "btc/usdt", true, "1e2", true, once), 101, {{Step::Kind::report, 7, 101}}},
      {alertOf(8, "BTC", true, "n/a", true, once), 101, {}},
      {alertOf(9, "DOGE", true, "1", true, once), 101, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.alert.id);
    const alerts::TickerPrices prices{{"BTCUSDT", c.price}};
    EXPECT_EQ(alerts::priceAlertSteps({&c.alert, 1}, prices, {}), c.steps);
  }
  // A number-less target leaves the others checked; disabled and in-flight alerts wait.
  std::vector<alerts::PriceAlertRecord> list = {
      alertOf(1, "BTC", true, "x", true, once), alertOf(2, "BTC", true, "90", true, once),
      alertOf(3, "BTC", true, "90", true, once), alertOf(4, "BTC", true, "90", true, once)};
  list[2].enabled = false;
  // 95 is past 90 for alerts 2, 3 and 4, so 3 and 4 are left out by their state alone; the {4}
  // below names the one in flight.
  const alerts::TickerPrices prices{{"BTCUSDT", 95}};
  EXPECT_EQ(alerts::priceAlertSteps(list, prices, {4}),
            (std::vector<Step>{{Step::Kind::report, 2, 95}}));
}

}  // namespace
