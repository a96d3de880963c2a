// "Since your last visit" without widgets: the words and window of the time since the visit,
// which alerts are new and which rows show, and a fired alert's clock in the member's zone.

#include "analytics/confirmation/brief/brief_visit_rules.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "alerts/alerts_texts.h"
#include "analytics/confirmation/brief/brief_alerts_rules.h"
#include "analytics/confirmation/brief/brief_card_rules.h"
#include "analytics/confirmation/brief/brief_card_texts.h"
#include "analytics/confirmation/brief/brief_visit_texts.h"
#include "common/places/time_zone_names.h"
#include "dashboard/loaders/market_brief_load.h"

namespace {

using namespace std::chrono;
using confirmation::BriefTime;
using nlohmann::json;

// 2025-01-31 08:05:09 UTC, passed to the rules as the current time, so the results do not depend
// on when the tests run.
const BriefTime kNow = sys_days{2025y / 1 / 31} + 8h + 5min + 9s;

// An enabled alert that last fired at `at`. The target is a text, as the record holds it, so a
// test can also put in one that is no number.
alerts::PriceAlertRecord fired(int id, BriefTime at, bool rising = true) {
  alerts::PriceAlertRecord alert;
  alert.id = id;
  alert.symbol = "BTC/USDT";
  alert.enabled = true;
  alert.direction = rising ? "UP" : "DOWN";
  alert.targetPrice = "65000";
  alert.lastTriggeredAt = time_point_cast<microseconds>(at);
  return alert;
}

std::vector<json> serviceAlerts(int n) {
  std::vector<json> out;
  for (int i = 0; i < n; ++i) out.push_back({{"message", "alert " + std::to_string(i)}});
  return out;
}

TEST(BriefVisit, TheTimeSinceTheVisitItsWindowAndTheLastDayNote) {
  struct Case {
    const char* name;
    microseconds elapsed;
    const char* english;
    const char* malay;
    int window;
    bool lastDay;
  };
  // The rows sit on the edges. Under a minute still reads as 1 minute, hours run up to 48, and
  // parts are cut: 47 h 59 min is 47 hours. The window is the smallest of 30, 360 and 1440 that
  // covers the time, or 1440 beyond a day. The last-day note starts after 24 h, not at it.
  const Case cases[] = {
      {"30 s", 30s, "1 minute ago", "1 minit lalu", 30, false},
      {"59 min", 59min, "59 minutes ago", "59 minit lalu", 360, false},
      {"60 min", 60min, "1 hour ago", "1 jam lalu", 360, false},
      {"24 h", 24h, "24 hours ago", "24 jam lalu", 1440, false},
      {"47 h 59 min", 47h + 59min, "47 hours ago", "47 jam lalu", 1440, true},
      {"48 h", 48h, "2 days ago", "2 hari lalu", 1440, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(confirmation::formatTimeAgo(texts::Language::English, c.elapsed), c.english);
    EXPECT_EQ(confirmation::formatTimeAgo(texts::Language::Malay, c.elapsed), c.malay);
    // With no alerts passed in, the window and the note can come from the elapsed time alone.
    const auto content = confirmation::sinceVisitContent(kNow - c.elapsed, kNow, {}, {});
    EXPECT_EQ(content.seeAllWindow, c.window);
    EXPECT_EQ(content.lastDayNote, c.lastDay);
  }
  EXPECT_EQ(confirmation::formatTimeAgo(texts::Language::SimplifiedChinese, 2h), "2 小时前");
  EXPECT_EQ(confirmation::formatTimeAgo(texts::Language::TraditionalChinese, 3min), "3 分鐘前");
  // A visit exactly a day ago asks the service for the whole day.
  EXPECT_EQ(dashboard::minutesSinceLastVisit(24h), 1440);
}

TEST(BriefVisit, NewPriceAlertsComeFirstNewestFirstInAtMostFourRows) {
  const auto visit = kNow - 2h;
  struct Case {
    int priceAlerts;
    int others;
    std::size_t priceRows;
    std::size_t otherRows;
    std::size_t total;
  };
  // Price alerts take the four rows first and the others get what is left. With 6 and 3, four
  // price alerts fill the card; with 2 and 5, two of each show. The total counts the new alerts
  // without a row as well, so it is 9 and 7.
  for (const Case c : {Case{6, 3, 4, 0, 9}, Case{2, 5, 2, 2, 7}, Case{0, 0, 0, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.priceAlerts) + " + " + std::to_string(c.others));
    std::vector<alerts::PriceAlertRecord> records;
    // Each alert fires a minute after the one before it, so the highest id is the newest. All of
    // them fall between the visit and kNow.
    for (int i = 0; i < c.priceAlerts; ++i) records.push_back(fired(i, visit + minutes(10 + i)));
    // A named local because the rows point into this list, as the address check below shows. It
    // has to outlive `content`.
    const auto others = serviceAlerts(c.others);
    const auto content = confirmation::sinceVisitContent(visit, kNow, others, records);
    EXPECT_EQ(content.totalNew, c.total);
    ASSERT_EQ(content.rows.size(), c.priceRows + c.otherRows);
    for (std::size_t i = 0; i < content.rows.size(); ++i)
      EXPECT_EQ(content.rows[i].priceAlert != nullptr, i < c.priceRows) << i;
    if (c.priceRows > 0) {
      EXPECT_EQ(content.rows[0].priceAlert->id, c.priceAlerts - 1) << "newest";
    }
    if (c.otherRows > 0) {
      // The others keep the service's order, so the first of their rows is the first alert sent.
      EXPECT_EQ(content.rows[c.priceRows].alert, &others[0]);
    }
  }
}

TEST(BriefVisit, APriceAlertFiredAtTheVisitOrNeverIsNotNew) {
  const auto visit = kNow - 1h;
  auto never = fired(3, visit);
  // An alert that has not fired has no time to compare, and must be passed over rather than read.
  never.lastTriggeredAt.reset();
  const std::vector<alerts::PriceAlertRecord> records = {fired(1, visit), never,
                                                         fired(2, visit + 1us)};
  // New means strictly after the visit. The alert at the very moment of the visit is left out,
  // while the one a microsecond later is in, so the times must not be rounded before they are
  // compared.
  const auto content = confirmation::sinceVisitContent(visit, kNow, {}, records);
  ASSERT_EQ(content.newPriceAlerts.size(), 1u);
  EXPECT_EQ(content.newPriceAlerts[0]->id, 2);
}

TEST(BriefVisit, TheClockOfAFiredAlertIsTheMembersZones) {
  // The zone names below are looked up in this database, so it has to be loaded before the first
  // clock is formatted.
  ASSERT_TRUE(common::loadTimeZoneDatabase());
  // 08:05 UTC is 16:05 in +08:00; 20:30 UTC the day before is 04:30 today there.
  const BriefTime now = sys_days{2025y / 1 / 31} + 8h + 5min;
  struct Case {
    BriefTime fired;
    const char* zone;
    const char* clock;
  };
  // Whether the date is shown depends on the day in the member's zone. 20:30 UTC on the 30th is
  // already the 31st in Singapore and shows as a bare 04:30, but in UTC it is yesterday and gets
  // "01-30". 15:59 UTC is 23:59 on the 30th there, so it has the date too. An unknown zone name
  // falls back to UTC.
  const Case cases[] = {
      {now - 1h, "Asia/Singapore", "15:05"},
      {sys_days{2025y / 1 / 30} + 20h + 30min, "Asia/Singapore", "04:30"},
      {sys_days{2025y / 1 / 30} + 15h + 59min, "Asia/Singapore", "01-30 23:59"},
      {sys_days{2025y / 1 / 30} + 20h + 30min, "UTC", "01-30 20:30"},
      {now - 1h, "Nowhere/Else", "07:05"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(confirmation::formatAlertClock(c.fired, now, c.zone), c.clock) << c.zone;
}

TEST(BriefVisit, AFiredAlertReadsItsFiredPriceElseItsTarget) {
  auto alert = fired(1, kNow);
  // The fired price wins over the target of 65000 and is written with two decimals.
  alert.lastTriggeredPrice = 65123.4;
  EXPECT_EQ(confirmation::firedAlertLine(texts::Language::English, alert),
            "Your price alert: BTC/USDT rose to 65123.40");
  alert.lastTriggeredPrice.reset();
  alert.direction = "DOWN";
  EXPECT_EQ(confirmation::firedAlertLine(texts::Language::Malay, alert),
            "Amaran harga anda: BTC/USDT turun ke 65000.00");
  // With the fired price gone and a target that is no number, a dash is shown in place of a price.
  alert.targetPrice = "soon";
  EXPECT_EQ(confirmation::firedAlertPrice(alert), "—");
}

TEST(BriefAlerts, AWindowOfferedIsMarkedElseThirtyMinutes) {
  // 120 and 0 are not offered, so both are marked as 30.
  const std::pair<int, int> cases[] = {{30, 30}, {360, 360}, {1440, 1440}, {120, 30}, {0, 30}};
  for (auto [given, marked] : cases) {
    EXPECT_EQ(confirmation::briefAlertWindowChoice(given), marked) << given;
    // The label follows the same choice as the mark, so the two cannot name different windows.
    EXPECT_EQ(confirmation::alertWindowLabel(texts::Language::English, given),
              confirmation::alertWindowLabel(texts::Language::English, marked));
  }
  EXPECT_EQ(confirmation::alertWindowLabel(texts::Language::English, 120), "30 min");
  EXPECT_EQ(confirmation::alertWindowLabel(texts::Language::TraditionalChinese, 360), "6 小時");
}

TEST(BriefCard, TimeframeChoicesComeFromThePulseInTheirOwnOrder) {
  struct Case {
    json timeframes;
    std::vector<std::string> choices;
  };
  // An empty list, or a value that is no list, offers all three. A list with entries is narrowed
  // to the known ones in the card's order, so 4h, 15m comes out as 15m, 4h. A list of unknown
  // entries alone, such as 1d, offers nothing and does not fall back to all three.
  const Case cases[] = {
      {json::array(), {"15m", "1h", "4h"}},
      {"1h", {"15m", "1h", "4h"}},
      {{"1h", "1d"}, {"1h"}},
      {{"4h", "15m"}, {"15m", "4h"}},
      {{"1d"}, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(confirmation::briefTimeframeChoices(json{{"timeframes", c.timeframes}}), c.choices)
        << c.timeframes.dump();
  // The stored 4h is not offered: the first choice is marked, the card still reads 4h.
  EXPECT_EQ(confirmation::briefMarkedTimeframe({"15m", "1h"}, "4h"), "15m");
  EXPECT_EQ(confirmation::briefMarkedTimeframe({"15m", "1h"}, "1h"), "1h");
}

TEST(BriefCard, TheBenchmarkTakesThePolledPriceAboveZeroAndAChangeOnlyFromAReference) {
  // A loaded price of 100 with a reference of 80.
  const dashboard::MarketBriefPrice price{"BTC/USDT", 100, 80};
  EXPECT_DOUBLE_EQ(confirmation::briefBenchmarkShown(price, 120).price, 120);
  // Counted from the reference with the polled price: (120 - 80) / 80 is 50 percent. Counting from
  // the loaded 100 would give 20.
  EXPECT_DOUBLE_EQ(*confirmation::briefBenchmarkShown(price, 120).changePercent, 50);
  EXPECT_DOUBLE_EQ(confirmation::briefBenchmarkShown(price, 0).price, 100) << "a price of 0";
  EXPECT_DOUBLE_EQ(confirmation::briefBenchmarkShown(price, std::nullopt).price, 100);
  // A reference of 0 would mean dividing by zero, so it gives no change, the same as a missing
  // one. The price itself is still shown.
  EXPECT_FALSE(confirmation::briefBenchmarkShown({"BTC/USDT", 100, 0}, {}).changePercent);
  EXPECT_FALSE(confirmation::briefBenchmarkShown({"BTC/USDT", 100, {}}, {}).changePercent);
}

TEST(BriefVisitTexts, EveryRowHasItsFourForms) {
  std::vector<const texts::TextRow*> rows;
  // The three tables may differ in length, and as arrays they would then differ in type. Spans
  // give them one type, so a single loop can gather their rows.
  for (const auto& table :
       {std::span<const texts::TextRow* const>(confirmation::brief_visit_texts::kAll),
        std::span<const texts::TextRow* const>(confirmation::brief_card_texts::kAll),
        std::span<const texts::TextRow* const>(alerts::alerts_texts::kAll)})
    rows.insert(rows.end(), table.begin(), table.end());
  for (const auto* row : rows)
    for (auto language : {texts::Language::English, texts::Language::Malay,
                          texts::Language::SimplifiedChinese, texts::Language::TraditionalChinese})
      EXPECT_FALSE(row->form(language).empty()) << row->key;
}

}  // namespace
