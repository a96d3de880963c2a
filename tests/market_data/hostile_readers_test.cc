// Every reader of exchange data, REST and stream, against what a hostile or broken source can
// send: values nested 100,000 deep, impossible numbers, wrong types, integers out of range and
// duplicate rows. Each such row is dropped or the answer refused; nothing reaches the screen.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

#include "common/debug_log.h"
#include "market_data/agg_trade.h"
#include "market_data/book/order_book.h"
#include "market_data/json_readers.h"
#include "market_data/rest/futures_statistics.h"
#include "market_data/rest/kline_parsers.h"
#include "market_data/rest/ticker_cache.h"
#include "market_data/streams/liquidation_stream.h"
#include "market_data/streams/mini_ticker_stream.h"
#include "support/manual_clock.h"

namespace {

using namespace market_data;

// These are pieces of JSON text, pasted into the messages as they stand. The price carries its own
// quotes, while the time is a bare number.
constexpr char kGoodPrice[] = R"("100.5")";
constexpr char kGoodTime[] = "1704067200000";

// Chooses the list of impossible numbers a reader is tested with. Readers marked other skip that
// test: a funding rate, for one, may be negative.
enum class Value { price, quantity, other };

// One reader: an answer or message with one row built around a value and a time, and how many
// rows of it would be shown.
struct Reader {
  const char* name;
  Value value;
  // False where the shape ignores its time argument. Such a row stays good whatever time is
  // passed, so the tests of bad times must leave these readers out.
  bool hasTime;
  // Both arguments are raw JSON text, so a test can put in an object, a bare word or a deep nest
  // in place of a number.
  std::function<std::string(const std::string& value, const std::string& time)> shape;
  // Returns 0 both when the whole answer is refused and when only the row is dropped; the tests
  // don't tell the two apart.
  std::function<size_t(const std::string& text)> shown;
};

size_t rowsOf(const platform::Result<Candles>& candles) { return candles ? candles->size() : 0; }

// For readers that take parsed JSON instead of text. If the parser already refuses the text, the
// reader isn't called and the count is 0.
template <typename Read>
size_t parsedRows(const std::string& text, Read read) {
  auto json = parseExchangeJson(text);
  return json ? read(*json) : 0;
}

// One entry for each reader, so every test below covers a new reader as soon as it is added here.
// In the formatted templates a doubled brace stands for one literal brace, and a single pair takes
// the next argument.
std::vector<Reader> readers() {
  const auto clock = std::make_shared<support::ManualClock>();
  // Reading backup tickers is a method of the cache, so one is needed here. Its lambda below holds
  // a copy of the shared pointer, which keeps the cache alive after this function has returned.
  const auto cache = TickerCache::create(clock, {}, std::make_shared<ExchangeHostPause>(clock),
                                         std::make_shared<RestRateLimiter>(clock));
  return {
      {"Binance klines", Value::price, true,
       [](auto& v, auto& t) { return fmt::format(R"([[{},{},{},{},{},"1"]])", t, v, v, v, v); },
       [](auto& text) { return rowsOf(parseBinanceKlines(text)); }},
      {"Bybit klines", Value::price, true,
       [](auto& v, auto& t) {
         return fmt::format(R"({{"retCode":0,"result":{{"list":[[{},{},{},{},{},"1","2"]]}}}})", t,
                            v, v, v, v);
       },
       [](auto& text) {
         return parsedRows(text, [](auto& json) { return rowsOf(readBybitKlines(json)); });
       }},
      {"OKX klines", Value::price, true,
       [](auto& v, auto& t) {
         return fmt::format(R"({{"code":"0","data":[[{},{},{},{},{},"1","2","3","1"]]}})", t, v, v,
                            v, v);
       },
       [](auto& text) {
         return parsedRows(text, [](auto& json) { return rowsOf(readOkxKlines(json)); });
       }},
      {"taker volume klines", Value::quantity, true,
       [](auto& v, auto& t) {
         // The value goes into the fields at index 7 and 10, and the time into index 0 and 8, so a
         // bad integer is tried in both integer places at once.
         return fmt::format(R"([[{},"1","2","3","4","5","6",{},{},"9",{}]])", t, v, t, v);
       },
       [](auto& text) {
         auto rows = parseTakerVolumeKlines(text);
         return rows ? rows->size() : 0;
       }},
      {"futures statistics", Value::other, true,
       [](auto& v, auto& t) {
         return fmt::format(R"([{{"timestamp":{},"longShortRatio":{}}}])", t, v);
       },
       [](auto& text) {
         // The caller's lambda picks the number out of each row, so this entry covers both the
         // shared row handling and decimalOf.
         auto points = parseStatisticPoints(
             text, [](const nlohmann::json& row) { return decimalOf(row.at("longShortRatio")); });
         return points ? points->size() : 0;
       }},
      {"premium index", Value::other, true,
       [](auto& v, auto& t) {
         return fmt::format(R"({{"lastFundingRate":{},"nextFundingTime":{}}})", v, t);
       },
       [](auto& text) { return size_t{parsePremiumIndex(text).has_value()}; }},
      {"24-hour tickers", Value::price, false,
       [](auto& v, auto&) {
         return fmt::format(R"({{"symbol":"BTCUSDT","lastPrice":{},"openPrice":{}}})", v, v);
       },
       [](auto& text) {
         return parsedRows(text,
                           [](auto& json) { return size_t{readTickerQuote(json).has_value()}; });
       }},
      {"backup tickers", Value::price, false,
       [](auto& v, auto&) {
         return fmt::format(R"({{"data":[{{"instId":"BTC-USDT-SWAP","last":{},"open24h":{}}}]}})",
                            v, v);
       },
       [cache](auto& text) {
         auto json = parseExchangeJson(text);
         return json ? cache->readBackupTickers(*json, std::nullopt).size() : 0;
       }},
      {"mini-ticker stream", Value::price, false,
       [](auto& v, auto&) {
         return fmt::format(
             R"({{"stream":"btcusdt@miniTicker","data":{{"e":"24hrMiniTicker","s":"BTCUSDT",)"
             R"("c":{},"o":{},"h":{},"l":{},"q":"1"}}}})",
             v, v, v, v);
       },
       [](auto& text) { return size_t{MiniTickerStream::read(text).has_value()}; }},
      {"aggregated-trade stream", Value::price, true,
       [](auto& v, auto& t) {
         return fmt::format(
             R"({{"e":"aggTrade","E":{},"s":"BTCUSDT","a":1,"p":{},"q":"2","T":{},"m":true}})", t,
             v, t);
       },
       [](auto& text) { return size_t{parseAggTrade(text, true).has_value()}; }},
      {"liquidation stream", Value::price, true,
       [](auto& v, auto& t) {
         // The value fills both price fields and the time both the outer and the inner time, so
         // this entry shows that a row with all of them bad is dropped, not which field decided
         // it.
         return fmt::format(
             R"({{"e":"forceOrder","E":{},"o":{{"s":"BTCUSDT","S":"SELL","q":"1","p":{},)"
             R"("ap":{},"z":"1","T":{}}}}})",
             t, v, v, t);
       },
       [](auto& text) { return size_t{parseLiquidationEvent(text).has_value()}; }},
      {"depth snapshot", Value::price, true,
       [](auto& v, auto& t) {
         // This message has no row time; the time argument stands in for the update id, the
         // integer its reader has to range-check.
         return fmt::format(R"({{"lastUpdateId":{},"bids":[[{},"1"]],"asks":[]}})", t, v);
       },
       [](auto& text) {
         auto json = parseExchangeJson(text);
         // The type is spelled out because all returns of a lambda must deduce to the same type; a
         // plain 0 would be an int and not compile.
         if (!json) return size_t{0};
         OrderBook book;
         book.applyDepthSnapshot(*json);
         // A book left without an update id did not take the snapshot, so its bids are not
         // counted.
         return book.lastUpdateId() ? book.bids().size() : 0;
       }},
      {"depth stream", Value::price, true,
       [](auto& v, auto& t) {
         // Here the time argument becomes u. With U fixed at 1 a good value gives a range from 1
         // to a huge id, which spans the snapshot applied below.
         return fmt::format(R"({{"e":"depthUpdate","E":1,"T":1,"s":"BTCUSDT","U":1,"u":{},"pu":0,)"
                            R"("b":[[{},"1"]],"a":[]}})",
                            t, v);
       },
       [](auto& text) {
         auto event = readDepthUpdate(text);
         if (!event) return size_t{0};
         OrderBook book;
         // The book needs a snapshot before it takes any diff. This one has an id and no levels,
         // so a bid found afterwards can only come from the event.
         book.applyDepthSnapshot(nlohmann::json::parse(R"({"lastUpdateId":1})"));
         return book.applyDepthUpdate(*event) == ApplyResult::applied ? book.bids().size() : 0;
       }},
  };
}

// The brackets balance, so the text is valid JSON and depth is the only ground for refusing it.
std::string deeplyNested(size_t levels) {
  return std::string(levels, '[') + std::string(levels, ']');
}

// The control for all tests below. They expect 0 rows, which a mistake in a template would also
// produce; this one proves that each template is shown when its value and time are good.
TEST(HostileReaders, EveryReaderShowsAGoodRow) {
  for (const auto& reader : readers())
    EXPECT_EQ(reader.shown(reader.shape(kGoodPrice, kGoodTime)), 1u) << reader.name;
}

TEST(HostileReaders, ValuesNestedOneHundredThousandDeepAreRefused) {
  // A parser that calls itself for each level could run out of stack on this, so a reader has to
  // give up early and not after descending.
  const auto deep = deeplyNested(100'000);
  for (const auto& reader : readers()) {
    EXPECT_EQ(reader.shown(reader.shape(deep, kGoodTime)), 0u) << reader.name;
    if (reader.hasTime) {
      // The price is good here, so the nested time alone must cause the refusal.
      EXPECT_EQ(reader.shown(reader.shape(kGoodPrice, deep)), 0u) << reader.name;
    }
  }
}

TEST(HostileReaders, ImpossibleNumbersAreDropped) {
  // Several of these are ordinary finite doubles: 1e308 is below the largest double, 1e-320 is
  // above zero but subnormal, and 1e12 is a plain number. A check for finite and positive would
  // let them through, so the readers need bounds on both sides.
  const std::vector<std::string> prices = {R"("-1")",     R"("-0")", R"("0")", R"("1e308")",
                                           R"("1e-320")", "1e308",   "-5",     R"("1e12")"};
  // Zero is not in this list, so the test sets no rule for an interval in which nothing was
  // traded.
  const std::vector<std::string> quantities = {R"("-1")", "-1e308", R"("-0.5")"};
  for (const auto& reader : readers()) {
    if (reader.value == Value::other) continue;
    for (const auto& value : reader.value == Value::price ? prices : quantities)
      EXPECT_EQ(reader.shown(reader.shape(value, kGoodTime)), 0u) << reader.name << " " << value;
  }
}

TEST(HostileReaders, WrongTypesAreDropped) {
  for (const auto& reader : readers()) {
    // Applies to every reader, those marked other included: whatever range a field allows, it must
    // hold a number or a string that reads as one.
    for (const std::string value : {R"({"a":1})", "[1]", "true", "null", R"("abc")", R"("")"})
      EXPECT_EQ(reader.shown(reader.shape(value, kGoodTime)), 0u) << reader.name << " " << value;
    // Without a time field the rows below would all be good and be shown.
    if (!reader.hasTime) continue;
    for (const std::string time : {R"({"a":1})", "[1]", "true", "null", R"("abc")"})
      EXPECT_EQ(reader.shown(reader.shape(kGoodPrice, time)), 0u) << reader.name << " " << time;
  }
}

TEST(HostileReaders, IntegersOutOfRangeAreNeverConverted) {
  for (const auto& reader : readers()) {
    if (!reader.hasTime) continue;
    // 18446744073709551615 is 2^64 - 1, which fits an unsigned 64-bit integer but not a signed
    // one, and 9.3e18 lies just above the signed maximum of about 9.22e18. Converting a double
    // outside the target range is undefined behaviour in C++, so the check has to come before the
    // conversion.
    for (const std::string time : {"1e300", "-1e300", "18446744073709551615", "9.3e18"})
      EXPECT_EQ(reader.shown(reader.shape(kGoodPrice, time)), 0u) << reader.name << " " << time;
  }
}

// The 1st, 2nd, 4th, 8th ... drop of a reader is logged, so a hostile stream cannot flood it.
TEST(HostileReaders, DropsAreCountedInTheDebugLog) {
  // The counts are the process's: a reader of its own for each run of this test.
  static int runs = 0;
  // A new name starts a new count, so the test also holds when it is repeated within one process.
  const std::string reader = "test reader " + std::to_string(++runs);
  std::vector<std::string> lines;
  // The callback writes to lines, which is declared first and so outlives the capture.
  common::DebugLogCapture capture([&](const std::string& line) { lines.push_back(line); });
  // Nine drops log at 1, 2, 4 and 8, which makes four lines. The ninth is silent, so the last line
  // still says 8.
  for (int i = 0; i < 9; ++i) noteImpossibleRow(reader);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[3],
            "Market data: dropped a row with an impossible value from " + reader + " (8 so far)");
}

// Of rows sharing an open time the later one stays, in every kline reader.
TEST(HostileReaders, DuplicateOpenTimesKeepTheLaterRow) {
  struct Case {
    const char* name;
    std::string text;
    std::function<std::vector<std::pair<int64_t, double>>(const std::string&)> rows;
  };
  // A failed read becomes an empty list, which can't equal the expected rows, so it fails the
  // comparison without being dereferenced.
  const auto candles = [](const platform::Result<Candles>& read) {
    std::vector<std::pair<int64_t, double>> out;
    if (read)
      for (const auto& c : *read) out.emplace_back(c.openTimeMs, c.close);
    return out;
  };
  // Each text has open time 1 twice, with 1 and then 3 as its value. The Binance and taker rows
  // put time 2 between the two, while Bybit and OKX start with the newest row. The second Binance
  // text ends its last row with an extra object, which must not change the result.
  const std::vector<Case> cases = {
      {"Binance", R"([[1,"1","1","1","1","1"],[2,"2","2","2","2","2"],[1,"3","3","3","3","3"]])",
       [&](auto& text) { return candles(parseBinanceKlines(text)); }},
      {"Binance, read in full",
       R"([[1,"1","1","1","1","1"],[2,"2","2","2","2","2"],[1,"3","3","3","3","3",{}]])",
       [&](auto& text) { return candles(parseBinanceKlines(text)); }},
      {"Bybit",
       R"({"retCode":0,"result":{"list":[["2","2","2","2","2","2","2"],["1","1","1","1","1","1","1"],)"
       R"(["1","3","3","3","3","3","3"]]}})",
       [&](auto& text) { return candles(readBybitKlines(*parseExchangeJson(text))); }},
      {"OKX",
       R"({"code":"0","data":[["2","2","2","2","2","2","2"],["1","1","1","1","1","1","1"],)"
       R"(["1","3","3","3","3","3","3"]]})",
       [&](auto& text) { return candles(readOkxKlines(*parseExchangeJson(text))); }},
      {"taker volume",
       R"([[1,"","","","","","","5",1,"","1"],[2,"","","","","","","5",1,"","2"],)"
       R"([1,"","","","","","","5",1,"","3"]])",
       [](auto& text) {
         // These rows carry no close, so the taker buy volume from index 10 tells the two
         // duplicates apart.
         std::vector<std::pair<int64_t, double>> out;
         if (auto rows = parseTakerVolumeKlines(text))
           for (const auto& r : *rows) out.emplace_back(r.openTimeMs, r.takerBuy);
         return out;
       }},
  };
  // Ascending by time whatever the input order, with the later value 3 in place of the first one
  // for time 1.
  const std::vector<std::pair<int64_t, double>> expected = {{1, 3}, {2, 2}};
  for (const auto& c : cases) EXPECT_EQ(c.rows(c.text), expected) << c.name;
}

}  // namespace
