// Reading an RSI-divergence alert as the service sends it, the notice of a divergence in each
// language, and the recent triggers' bounds.

#include "alerts/divergence/rsi_divergence_alert_record.h"

#include <gtest/gtest.h>

#include "alerts/divergence/rsi_divergence_notifications.h"
#include "core/session/session_state.h"
#include "platform/run_later.h"

namespace {

using texts::Language;

// The id is the one field a record cannot do without: as a string it refuses the record, as does
// an array in place of the object. A wrong type in the other fields tried here just leaves that
// field off or empty.
TEST(RsiDivergenceAlertRecord, ReadsEachFieldLeniently) {
  struct Case {
    const char* json;
    // Tells whether a record comes out at all; when it does not, the remaining columns are not
    // looked at.
    bool read, enabled;
    // Numbers with a fraction or an exponent are taken as whole milliseconds, so 1.7e12 becomes
    // 1'700'000'000'000, while the string "123" is not read as a number.
    std::optional<std::int64_t> signal;
    std::optional<std::string> kind;
    bool hasTime;
  };
  const Case cases[] = {
      {R"({"id":7.9,"symbol":"BTC","timeframe":"1h","enabled":true,"last_signal_ms":1.7e12,
           "last_kind":"UP","last_triggered_at":"2027-01-15T07:50:00Z"})",
       true, true, 1'700'000'000'000, "UP", true},
      {R"({"id":1,"enabled":"true","last_signal_ms":null,"last_kind":null,
           "last_triggered_at":"yesterday"})",
       true, false, std::nullopt, std::nullopt, false},
      {R"({"id":1,"last_signal_ms":"123","last_kind":5})", true, false, std::nullopt, std::nullopt,
       false},
      {R"({"id":"1"})", false, false, std::nullopt, std::nullopt, false},
      {R"([1])", false, false, std::nullopt, std::nullopt, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    const auto alert = alerts::readRsiDivergenceAlertRecord(nlohmann::json::parse(c.json));
    ASSERT_EQ(alert.has_value(), c.read);
    if (!alert) continue;
    EXPECT_EQ(alert->enabled, c.enabled);
    EXPECT_EQ(alert->lastSignalMs, c.signal);
    EXPECT_EQ(alert->lastKind, c.kind);
    EXPECT_EQ(alert->lastTriggeredAt.has_value(), c.hasTime);
  }
  // A fractional id is cut, not rounded: 7.9 gives 7.
  EXPECT_EQ(alerts::readRsiDivergenceAlertRecord(nlohmann::json::parse(R"({"id":7.9})"))->id, 7);
  // These have no timeframe entry, so callers must test the result before using it.
  for (const char* unchecked : {"5m", "1d", ""})
    EXPECT_FALSE(alerts::rsiDivergenceTimeframe(unchecked)) << unchecked;
  // The shorter candle used for early checks of an hourly alert is the half-hour one.
  EXPECT_EQ(alerts::rsiDivergenceTimeframe("1h")->earlyTimeframe, "30m");
  // The payload is the notice's key with the coin added: alert id, signal time, then symbol.
  EXPECT_EQ(alerts::rsiDivergencePayload(3, 42, "ETH"), "rsi-divergence:3:42:ETH");
}

// An up type pairs a lower low in price with a higher low in RSI, and a down type a higher high
// with a lower high. An early find adds one more sentence, saying that the candle is still open.
TEST(RsiDivergenceNotice, WordsPerLanguageKindAndEarlyFind) {
  alerts::RsiDivergenceAlertRecord alert;
  alert.id = 3;
  alert.symbol = "ETH";
  alert.timeframe = "1h";
  struct Case {
    Language language;
    bool up, early;
    const char* title;
    const char* body;
  };
  const Case cases[] = {
      {Language::English, true, false, "ETH/USDT 1h: RSI divergence",
       "Up-type RSI divergence on ETH/USDT 1h: price made a lower low, RSI a higher low. A "
       "pattern, not a forecast."},
      {Language::English, false, true, "ETH/USDT 1h: RSI divergence",
       "Down-type RSI divergence on ETH/USDT 1h: price made a higher high, RSI a lower high. A "
       "pattern, not a forecast. Confirmed early: the 1h candle is still open."},
      {Language::Malay, true, true, "ETH/USDT 1h: divergens RSI",
       "Divergens RSI jenis naik pada ETH/USDT 1h: harga membuat paras rendah lebih rendah, RSI "
       "paras rendah lebih tinggi. Satu corak, bukan ramalan. Disahkan awal: lilin 1h masih "
       "terbuka."},
      {Language::SimplifiedChinese, false, false, "ETH/USDT 1h：RSI 背离",
       "ETH/USDT 1h 出现向下型 RSI 背离：价格创更高高点，RSI 高点降低。这是形态，不是预测。"},
      {Language::TraditionalChinese, true, true, "ETH/USDT 1h：RSI 背離",
       "ETH/USDT 1h 出現向上型 RSI 背離：價格創更低低點，RSI 低點抬高。這是形態，不是預測。 "
       "提前確認：1h K線尚未收盤。"},
  };
  for (const auto& c : cases) {
    const auto notice = alerts::rsiDivergenceNotice(alert, c.up, 42, c.early, c.language);
    EXPECT_EQ(notice.title, c.title);
    EXPECT_EQ(notice.body, c.body);
    // Neither the language, the direction nor the early flag enters the key. An early find and its
    // later confirmation with the same signal time therefore share one.
    EXPECT_EQ(notice.key, "rsi-divergence:3:42");
  }
}

TEST(RsiDivergenceTriggers, NewestFirstAtMostTwentyOnePerKey) {
  core::SessionState session;
  // Triggers are only recorded here and the monitor is not started, so it gets by without a clock
  // or an HTTP client. The session is declared first and so outlives the monitor that refers to
  // it.
  alerts::RsiDivergenceAlertMonitor monitor(
      {nullptr, core::SessionApi(session, core::ApiClient(nullptr)), {}});
  alerts::RsiDivergenceAlertRecord alert;
  // Ids 1 to 25 all share the signal time 42, so it is the id that makes them different triggers.
  // With room for 20, the oldest five fall out and id 6 is the last one left.
  for (int id = 1; id <= 25; ++id) {
    alert.id = id;
    monitor.recordRsiDivergenceTrigger(alert, true, 42, true);
  }
  // The same id and signal time with the other direction: it takes the place of the entry it
  // repeats, so the next entry is still 24 and not a second 25.
  monitor.recordRsiDivergenceTrigger(alert, false, 42, true, true);  // id 25 again, early
  const auto& recent = monitor.recentTriggers();
  ASSERT_EQ(recent.size(), 20u);
  EXPECT_EQ(recent[0].alert.id, 25);
  EXPECT_TRUE(recent[0].early);
  EXPECT_EQ(recent[1].alert.id, 24);
  EXPECT_EQ(recent.back().alert.id, 6);
  // A trigger of more than half an hour ago is not listed.
  monitor.recordRsiDivergenceTrigger(alert, true, 7, false, false,
                                     std::chrono::time_point_cast<std::chrono::microseconds>(
                                         std::chrono::system_clock::now() - std::chrono::hours(1)));
  // The rejected trigger had signal time 7. Had it been listed, it would stand first as the
  // newest.
  EXPECT_EQ(recent[0].signalMs, 42);
}

}  // namespace
