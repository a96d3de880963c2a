// The lenient readers and direction words every analytics card uses, the signal history answer
// taken apart into columns (gaps, bounds, lists of the wrong type), the bar refresh delay, the
// fitted window and the stored choices as they read back.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "analytics/macd/direction_words.h"
#include "analytics/macd/signal_history/signal_history_payload.h"
#include "analytics/macd/signal_history/signal_history_preferences.h"
#include "analytics/macd/signal_history/signal_history_timing.h"
#include "common/json_fields.h"
#include "common/preference_scope.h"
#include "support/temp_preferences.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using namespace macd;
using ::texts::Language;

// Both tables are data-driven and print the JSON value on failure, so a failing row can be found
// without a line of its own.
TEST(AnalyticsReaders, NumbersAndDirectionWordsReadLeniently) {
  // The two readers may disagree on one value, which is why a row holds both results. The text
  // "3.25" gives 3.25 as a double but 0 as an integer, since a text must be a whole number there,
  // while the JSON number 12.9 is cut to 12.
  struct NumberCase {
    json value;
    double asDouble;
    std::int64_t asInt;
  };
  // Whatever is no finite number reads as 0: null, a list, a boolean (true is 0, not 1), and texts
  // that name infinity or overflow a double, such as "1e999". Blanks around a number are ignored.
  const NumberCase numbers[] = {
      {"3.25", 3.25, 0}, {7, 7.0, 7},           {"42", 42, 42}, {"42.0", 42, 0},
      {"", 0, 0},        {nullptr, 0, 0},       {true, 0, 0},   {"abc", 0, 0},
      {"NaN", 0, 0},     {"Infinity", 0, 0},    {"-inf", 0, 0}, {"1e999", 0, 0},
      {12.9, 12.9, 12},  {json::array(), 0, 0}, {" 5 ", 5, 5},
  };
  for (const auto& c : numbers) {
    EXPECT_EQ(common::asDoubleOrZero(c.value), c.asDouble) << c.value.dump();
    EXPECT_EQ(common::asIntOrZero(c.value), c.asInt) << c.value.dump();
  }

  // An empty fallback leaves the choice to the function, which then answers "Neutral" for null, in
  // Malay as well as in English.
  struct WordCase {
    json value;
    std::optional<std::string_view> fallback;
    Language language;
    std::string expected;
  };
  // Words are matched without regard to case and by what they contain, so "STRONG_BEARISH" becomes
  // "Bearish". A word that matches nothing comes back as it was sent ("UP", "Sideways"); the
  // fallback rows are for null.
  const WordCase words[] = {
      {" long ", {}, Language::English, "Long"},
      {"bullish", {}, Language::English, "Bullish"},
      {"STRONG_BEARISH", {}, Language::English, "Bearish"},
      {"BEARISH_TO_BULLISH", {}, Language::English, "Bullish"},  // the bullish test is first
      {"Sideways", {}, Language::English, "Sideways"},
      {"UP", {}, Language::English, "UP"},
      {nullptr, "-", Language::English, "-"},
      {nullptr, {}, Language::English, "Neutral"},
      {nullptr, {}, Language::Malay, "Neutral"},
      {"SHORT", {}, Language::Malay, "Jual"},
      {"bear", {}, Language::SimplifiedChinese, "看跌"},
      {"BULL", {}, Language::TraditionalChinese, "看漲"},
  };
  for (const auto& c : words)
    EXPECT_EQ(localizeDirection(c.value, c.language, c.fallback), c.expected) << c.value.dump();
}

TEST(SignalHistoryColumns, AnAnswerIsTakenApartOnce) {
  // nlohmann reads a braced list as an object when all its elements are pairs starting with a
  // string, and as an array otherwise. Keep the brace depth when adding rows or events, or a list
  // of objects turns into something else.
  const json answer = {
      {"symbol", "BTCUSDT"},
      {"has_more_history", true},
      {"last_updated", 1700000000},
      {"available_timeframes", {"4h", "15m", "", "1h", "15m", nullptr}},
      {"available_symbols", {"BTCUSDT", 7, ""}},
      {"profiles", {"fast", "", "slow"}},
      {"data",
       {"not a row",
        {{"timestamp", " 2030-01-01T10:00:00+08:00 "},
         {"timestamp_ms", 1893463200000},
         {"macd_profiles",
          {{"fast", {{"histogram", "0.5"}, {"prev_histogram", 0.2}, {"direction", " long "}}},
           {"slow", {{"histogram", "n/a"}, {"role", "Trend"}}}}}},
        {{"timestamp", "2030-01-01T10:15:00+08:00"},
         {"timestamp_ms", "1893464100000"},
         {"trend", "BULLISH"},
         {"confidence_score", "71.5"},
         {"bullish", 12},
         {"macd_profiles", "no object"}}}},
      {"price_data",
       {{{"timestamp", "2030-01-01T10:00:00+08:00"}, {"close", "101.5"}},
        {{"timestamp", "2030-01-01T10:15:00+08:00"}, {"close", "NaN"}}}},
      {"signal_events", {{{"timestamp", "2030-01-01T10:15:00"}, {"type", "confirm_long"}}}},
      {"trade_events",
       {{{"entry_time", "2030-01-01T10:00"}, {"direction", "long"}, {"pnl", "-3"}},
        {{"exit_time", "2030-01-01T10:15"}}}},
  };
  // A copy goes in because the same answer is turned into text further down and must still be
  // whole there.
  auto payload = signalHistoryPayloadFrom(json(answer));
  ASSERT_TRUE(payload);
  // The answer has no timeframe field, so this is the value the payload holds when none is sent.
  EXPECT_EQ(payload->timeframe, "15m");
  EXPECT_TRUE(payload->hasMoreHistory);
  EXPECT_EQ(payload->lastUpdated, "1700000000");
  // The empty text, the null and the second "15m" are dropped, and the rest comes out in ascending
  // order instead of the order sent.
  EXPECT_EQ(payload->availableTimeframes, (std::vector<std::string>{"15m", "1h", "4h"}));
  // A number in a list of texts is kept as its text, while an empty text is dropped.
  EXPECT_EQ(payload->availableSymbols, (std::vector<std::string>{"BTCUSDT", "7"}));

  const auto& c = payload->columns;
  EXPECT_EQ(c.profiles, (std::vector<std::string>{"fast", "slow"}));
  // The first of the three data entries is a text and is left out, so row 0 is the second entry.
  // The other per-row columns use these same row numbers.
  ASSERT_EQ(c.rows.size(), 2u);
  // The key is the trimmed timestamp cut to the minute, without seconds or offset. It is what ties
  // events to rows.
  EXPECT_EQ(c.rows[0].timeKey, "2030-01-01T10:00");
  // 10:00 at +08:00 is 02:00 UTC, and this is that instant in milliseconds, so the number and the
  // text of the row agree.
  EXPECT_EQ(c.rows[0].timestampMs, 1893463200000);
  EXPECT_FALSE(c.rows[1].timestampMs);  // a text is no paging cursor
  EXPECT_EQ(c.signals[1].confidence, 71.5);
  EXPECT_EQ(c.breadth[1].bullish, 12);

  // Samples are indexed by profile first and row second, with profiles in the order of the
  // profiles column: 0 is fast, 1 is slow.
  const auto& fast = c.samples[0];
  const auto& slow = c.samples[1];
  EXPECT_TRUE(fast[0].present);
  EXPECT_EQ(fast[0].histogram, 0.5);
  EXPECT_EQ(fast[0].prevHistogram, 0.2);
  // The direction is trimmed and put in capitals here, so " long " is stored as "LONG".
  // Translating it for display is a separate step.
  EXPECT_EQ(fast[0].direction, "LONG");
  EXPECT_TRUE(slow[0].present);
  EXPECT_FALSE(slow[0].histogram);                               // there, but no number
  EXPECT_FALSE(fast[1].present);                                 // a gap
  // The older row gives slow the role "Trend", but the newest row has a text where the profiles
  // belong, so both roles stay empty and no older role is carried forward.
  EXPECT_EQ(c.latestRoles, (std::vector<std::string>{"", ""}));  // from the newest row only

  // The second price has "NaN" as its close and is dropped as a whole, not stored as 0, which
  // would draw a false price.
  ASSERT_EQ(c.prices.size(), 1u);
  EXPECT_EQ(c.prices[0].close, 101.5);
  ASSERT_EQ(c.signalEvents.size(), 1u);
  EXPECT_EQ(c.signalEvents[0].code, "CONFIRM_LONG");
  // The event time has no offset and the row time has one, yet both shorten to 2030-01-01T10:15,
  // so the event finds row 1.
  EXPECT_EQ(rowWithTimeKey(c, c.signalEvents[0].timeKey), 1u);
  ASSERT_EQ(c.trades.size(), 1u);  // no entry time: skipped
  EXPECT_TRUE(c.trades[0].isLong);
  EXPECT_EQ(c.trades[0].pnl, -3);
  // 10:01 falls between the rows at 10:00 and 10:15, so the later one, row 1, is the answer. A
  // time after the last row has no answer at all, as the next check shows.
  EXPECT_EQ(firstRowNotBefore(c, "2030-01-01T10:01"), 1u);
  EXPECT_FALSE(firstRowNotBefore(c, "2030-01-01T11:00"));

  // Read from the text, rows taken apart while parsing: the same columns.
  auto streamed = decodeSignalHistoryText(answer.dump());
  ASSERT_TRUE(streamed);
  const auto& s = streamed->columns;
  // This one asserts because the loop below indexes the streamed rows with the row count of the
  // other payload.
  ASSERT_EQ(s.rows.size(), c.rows.size());
  for (std::size_t r = 0; r < c.rows.size(); ++r) {
    EXPECT_EQ(s.rows[r].timeKey, c.rows[r].timeKey);
    EXPECT_EQ(s.rows[r].timestampMs, c.rows[r].timestampMs);
    for (std::size_t p = 0; p < c.profiles.size(); ++p) {
      EXPECT_EQ(s.samples[p][r].present, c.samples[p][r].present);
      EXPECT_EQ(s.samples[p][r].histogram, c.samples[p][r].histogram);
      EXPECT_EQ(s.samples[p][r].direction, c.samples[p][r].direction);
    }
  }
  EXPECT_EQ(s.profiles, c.profiles);
  EXPECT_EQ(s.prices.size(), c.prices.size());
  EXPECT_EQ(s.trades.size(), c.trades.size());
  EXPECT_EQ(streamed->availableTimeframes, payload->availableTimeframes);
  // Rows nested in rows and scalars in the list are no rows of their own.
  auto nested = decodeSignalHistoryText(
      R"({"data": [1, [{"timestamp": "x"}], {"timestamp": "a", "macd_profiles": {"p": {"histogram": 1}}}],
          "profiles": ["p"]})");
  ASSERT_TRUE(nested);
  // Of the three entries, the number and the inner list are skipped and the object with timestamp
  // "a" is left. The data also comes before the profiles in this text, so a row's samples must
  // survive until the profile names are known.
  ASSERT_EQ(nested->columns.rows.size(), 1u);
  EXPECT_EQ(nested->columns.rows[0].timestamp, "a");
  EXPECT_TRUE(nested->columns.samples[0][0].present);

  // An answer that is not an object, or a text that breaks off, gives an empty result, so callers
  // test the result instead of catching an exception.
  EXPECT_FALSE(signalHistoryPayloadFrom(json::array()));
  EXPECT_FALSE(decodeSignalHistoryText("[]"));
  EXPECT_FALSE(decodeSignalHistoryText("{\"data\": ["));
  // Nested past the bound, or anything after the answer: refused.
  EXPECT_FALSE(
      decodeSignalHistoryText("{\"x\":" + std::string(200, '[') + std::string(200, ']') + "}"));
  EXPECT_FALSE(decodeSignalHistoryText("{} x"));
  // A byte order mark and a blank before the answer are accepted. One hundred nested lists pass
  // and two hundred do not, so the bound lies between the two.
  EXPECT_TRUE(decodeSignalHistoryText("\xEF\xBB\xBF {\"x\":" + std::string(100, '[') +
                                      std::string(100, ']') + "}"));
}

TEST(SignalHistoryColumns, EveryListIsBounded) {
  json rows = json::array();
  // The timestamps count up from "0", so the first one left tells how many rows were cut and from
  // which end.
  for (std::size_t i = 0; i < kMaxSignalHistoryRows + 3; ++i)
    rows.push_back({{"timestamp", std::to_string(i)}});
  json profiles = json::array();
  for (std::size_t i = 0; i < kMaxSignalHistoryProfiles + 2; ++i)
    profiles.push_back("p" + std::to_string(i));
  json events = json::array();
  for (std::size_t i = 0; i < kMaxSignalHistoryEvents + 1; ++i)
    events.push_back({{"timestamp", "t"}, {"event", "EXIT"}});
  json trades = json::array();
  for (std::size_t i = 0; i < kMaxSignalHistoryTrades + 1; ++i)
    trades.push_back({{"entry_time", "t"}});
  json choices = json::array();
  // The names all differ, because repeated ones could be merged and leave the list short of its
  // bound for another reason.
  for (std::size_t i = 0; i < kMaxSignalHistoryChoices + 1; ++i)
    choices.push_back("C" + std::to_string(i));
  // The same events go in twice, under signals and divergences, and each list must reach the full
  // bound by itself: they share no common limit.
  auto payload = signalHistoryPayloadFrom({{"data", rows},
                                           {"profiles", profiles},
                                           {"signal_events", events},
                                           {"divergences", events},
                                           {"trade_events", trades},
                                           {"available_symbols", choices}});
  ASSERT_TRUE(payload);
  const auto& c = payload->columns;
  EXPECT_EQ(c.rows.size(), kMaxSignalHistoryRows);
  // Rows are sent oldest first and three too many, so "0", "1" and "2" are cut from the front.
  EXPECT_EQ(c.rows.front().timestamp, "3");  // the newest rows stay
  EXPECT_EQ(c.profiles.size(), kMaxSignalHistoryProfiles);
  EXPECT_EQ(c.samples.size(), kMaxSignalHistoryProfiles);
  // These rows hold no profile data, yet a profile still has one sample per row. Readers can
  // therefore index samples with any row number.
  EXPECT_EQ(c.samples[0].size(), kMaxSignalHistoryRows);
  EXPECT_EQ(c.signalEvents.size(), kMaxSignalHistoryEvents);
  EXPECT_EQ(c.divergences.size(), kMaxSignalHistoryEvents);
  EXPECT_EQ(c.trades.size(), kMaxSignalHistoryTrades);
  EXPECT_EQ(payload->availableSymbols.size(), kMaxSignalHistoryChoices);
}

TEST(SignalHistoryRequest, TheKeyAndTheQueryFollowTheParameters) {
  const SignalHistoryParameters p{SignalHistoryMode::Macd, "BTCUSDT", "15m", 24, "UTC"};
  // The key is built from the parameters alone. The paging time is a separate argument of the
  // request and does not appear in it.
  EXPECT_EQ(signalHistoryRequestKey(p), "macd|BTCUSDT|15m|24|UTC");
  const auto request = signalHistoryRequest(p, 1893463200000);
  EXPECT_EQ(request.repeatedQuery, (core::QueryList{{"mode", "macd"},
                                                    {"window_hours", "24"},
                                                    {"symbol", "BTCUSDT"},
                                                    {"timeframe", "15m"},
                                                    {"before_time_ms", "1893463200000"},
                                                    {"timezone", "UTC"}}));
  EXPECT_EQ(request.statusRule, core::StatusRule::Only200);
  EXPECT_TRUE(request.decodeOffMainThread);
}

TEST(SignalHistoryTiming, TheRefreshFollowsTheBars) {
  // 2030-01-01T10:00:00Z.
  const auto ten = std::chrono::system_clock::time_point(std::chrono::seconds(1893492000));
  // The start time is a whole multiple of 5 minutes, 15 minutes and an hour, so the time since it
  // is also the time since the current bar opened.
  struct Case {
    std::string timeframe;
    std::chrono::milliseconds since;
    std::chrono::milliseconds delay;
  };
  // The refresh falls 18 seconds after a bar opens. For 1h bars at 10:00:30 that moment has
  // passed, so the next is 11:00:18, which is 59 minutes and 48 seconds away.
  const Case cases[] = {
      {"15m", 5s, 13s},           // 10:00:18
      {"15m", 17500ms, 1s},       // half a second away: the lower clamp
      {"15m", 7min, 8min + 18s},  // 10:15:18
      {"1h", 5s, 13s},            // 10:00:18
      {"1h", 30s, 59min + 48s},   // 11:00:18
      {"15m", 18s, 15min},        // at the offset: the next bar
      {"odd", 1min, 4min + 18s},  // unreadable: 5 minute bars
  };
  for (const auto& c : cases)
    EXPECT_EQ(delayToNextBar(c.timeframe, ten + c.since, kSignalHistoryBarOffset), c.delay)
        << c.timeframe << " +" << c.since.count();

  // Longer bars need a longer window: 1h bars raise 6 hours to 24, and 4h bars raise 6 or 24 to
  // 168. A window that is long enough stays as it is.
  struct Window {
    std::string timeframe;
    int window;
    int fitted;
  };
  const Window windows[] = {{"15m", 24, 24}, {"4h", 24, 168}, {"4h", 6, 168},
                            {"1h", 6, 24},   {"1d", 24, 168}, {"30m", 6, 6}};
  for (const auto& w : windows)
    EXPECT_EQ(fitSignalHistoryWindow(w.timeframe, w.window), w.fitted) << w.timeframe;

  // This is the opposite direction: the window is kept and the timeframe gives way. At 24 hours 1d
  // does not fit, and 1h is chosen over the shorter 15m. No value means no change, either because
  // the timeframe fits already or because the list offers none that does.
  const std::vector<std::string> available{"15m", "1h", "1d"};
  EXPECT_EQ(fittedSignalHistoryTimeframe("1d", 24, available), "1h");
  EXPECT_EQ(fittedSignalHistoryTimeframe("15m", 24, available), std::nullopt);
  EXPECT_EQ(fittedSignalHistoryTimeframe("1d", 24, std::vector<std::string>{"1d"}), std::nullopt);
}

TEST(SignalHistoryChoices, StoredChoicesReadBackWithinTheirRanges) {
  support::TempPreferences prefs;
  const std::optional<std::string> scope = "ann@example.com";
  // Values are written raw under the scoped key, past the normal writer, so the reader can be
  // given types and numbers that writer would not produce.
  const auto put = [&](std::string_view key, json value) {
    prefs->set(common::scopedPreferenceKey(key, scope), std::move(value));
  };
  // An empty store must read as the default choices.
  EXPECT_EQ(readSignalHistoryChoices(prefs.get(), scope), SignalHistoryChoices{});

  struct Case {
    json mode;
    json window;
    SignalHistoryMode expectedMode;
    int expectedWindow;
  };
  // An unknown mode or one of the wrong type falls back to Macd, and an unaccepted window to 24. A
  // whole number is not enough: 12 is refused, and so are the text "6" and 24.5.
  const Case cases[] = {{"breadth", 6, SignalHistoryMode::Breadth, 6},
                        {"signals", 168, SignalHistoryMode::Signals, 168},
                        {"timeline", 12, SignalHistoryMode::Macd, 24},
                        {"MACD", "6", SignalHistoryMode::Macd, 24},
                        {3, 24.5, SignalHistoryMode::Macd, 24}};
  for (const auto& c : cases) {
    put(kSignalHistoryModeKey, c.mode);
    put(kSignalHistoryWindowKey, c.window);
    const auto read = readSignalHistoryChoices(prefs.get(), scope);
    EXPECT_EQ(read.mode, c.expectedMode) << c.mode.dump();
    EXPECT_EQ(read.windowHours, c.expectedWindow) << c.window.dump();
  }

  SignalHistoryChoices written;
  written.symbol = "ETHUSDT";
  // The default is true, so false is the value that would show up below if the legend were stored
  // after all.
  written.showLegend = false;
  written.options.showEvents = true;
  writeSignalHistoryChoices(prefs.get(), scope, written, /*writeLegend=*/false);
  auto read = readSignalHistoryChoices(prefs.get(), scope);
  EXPECT_EQ(read.symbol, "ETHUSDT");
  EXPECT_TRUE(read.options.showEvents);
  EXPECT_TRUE(read.showLegend);  // the host's to store
  // Another member's choices are their own.
  EXPECT_EQ(readSignalHistoryChoices(prefs.get(), std::string("bob@example.com")).symbol, "");
}

}  // namespace
