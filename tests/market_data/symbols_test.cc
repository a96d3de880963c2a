// The symbol forms, the futures base address, timeframe lengths and the lenient readers.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/build_config.h"
#include "market_data/json_readers.h"
#include "market_data/search_values.h"
#include "market_data/symbols.h"
#include "market_data/ticker_quote.h"
#include "market_data/timeframe.h"

namespace {

using nlohmann::json;
using namespace market_data;

// The cases pin the order of work in normalizeSymbol: trim, upper-case, drop the slash, then
// append USDT unless the text already ends in it. So "  BTC/usdt " becomes "BTCUSDT" with no
// second suffix, while "ETHBTC" gets one, because no other quote coin is recognised. Empty input
// gives "USDT", not an empty text.
TEST(Symbols, NormalizeAndCoin) {
  const std::pair<std::string_view, std::string_view> exchange[] = {
      {"btc", "BTCUSDT"},          {"  BTC/usdt ", "BTCUSDT"},
      {"BTCUSDT", "BTCUSDT"},      {"", "USDT"},
      {"ETHBTC", "ETHBTCUSDT"},    {"BTC/USDT:USDT", "BTCUSDT:USDT"},
      {"1000pepe", "1000PEPEUSDT"}};
  for (auto [in, out] : exchange) EXPECT_EQ(normalizeSymbol(in), out) << in;
  EXPECT_EQ(normalizeSymbol(jsonText(json(42))), "42USDT");

  // An empty result means that no coin was found. "USDT" and "/USDT" leave nothing before the
  // quote, and a blank inside the symbol, ASCII or Unicode, rejects it whole, whereas the outer
  // blanks of " sol " are trimmed.
  const std::pair<std::string_view, std::string_view> coins[] = {
      {"btc/usdt", "BTC"}, {"ETHUSDT", "ETH"},      {"USDT", ""}, {"/USDT", ""}, {"BTC USDT", ""},
      {" sol ", "SOL"},    {"BTC\xe2\x80\x83X", ""}};  // an em space inside
  for (auto [in, out] : coins) EXPECT_EQ(coinOfSymbol(in), out) << in;
}

TEST(Symbols, OnlyLettersAndDigitsReachARequest) {
  const std::string tooLong(40, 'A');
  // requestSymbolOf normalizes first and then checks, so "btc" passes as "BTCUSDT".
  // "BTC/USDT:USDT" loses its slash but keeps the colon, which fails the check; "&limit=1" would
  // otherwise add a parameter to the query. The 40 letters fail on length alone.
  const std::pair<std::string_view, std::optional<std::string>> cases[] = {
      {"btc", "BTCUSDT"},
      {"1000PEPE", "1000PEPEUSDT"},
      {"BTC/USDT:USDT", std::nullopt},
      {"BTC&limit=1", std::nullopt},
      {"BTC USDT", std::nullopt},
      {"../BTC", std::nullopt},
      {"caf\xc3\xa9", std::nullopt},
      {tooLong, std::nullopt}};
  for (const auto& [in, out] : cases) EXPECT_EQ(requestSymbolOf(in), out) << in;
  // The bare check does not normalize: lower case fails here although requestSymbolOf accepts
  // "btc".
  EXPECT_FALSE(isRequestSymbol("btcusdt"));
  EXPECT_FALSE(isRequestSymbol(""));
}

TEST(Symbols, CoinListsAndRows) {
  const auto items = json::parse(R"([{"symbol":"btc/usdt"},{"symbol":"ETHUSDT"},{"other":1},
                                     {"symbol":"USDT"},7])");
  // Entries without a symbol, entries that are no object and "USDT", whose coin is empty, are
  // skipped, so the set holds no empty name.
  EXPECT_EQ(coinSetOfSymbolList(items), (std::set<std::string>{"BTC", "ETH"}));

  const auto rows = json::parse(R"([{"symbol":"BTCUSDT","v":1},{"symbol":"SOLUSDT"},"x",
                                    {"symbol":"ETH/USDT","v":2}])");
  // Rows are matched by coin, so both spellings of a pair fit, and they come back whole and in
  // their old order.
  EXPECT_EQ(rowsForCoins(rows, {"BTC", "ETH"}),
            json::parse(R"([{"symbol":"BTCUSDT","v":1},{"symbol":"ETH/USDT","v":2}])"));
  // An empty coin set selects nothing; it does not mean "no filter".
  EXPECT_TRUE(rowsForCoins(rows, {}).empty());
}

TEST(FuturesBase, SpotAndServiceAddressesGiveTheDefault) {
  // Blanks and trailing slashes are cut first. The spot host, in any letter case, and an address
  // with a path such as /api/v1 then fall back to the default.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {" https://relay.example.net/// ", "https://relay.example.net"},
      {"https://fapi.binance.com/", "https://fapi.binance.com"},
      {"https://api.binance.com", "https://fapi.binance.com"},
      {"https://API.Binance.com", "https://fapi.binance.com"},
      {"https://relay.example.net/api/v1", "https://fapi.binance.com"}};
  for (auto [in, out] : cases) EXPECT_EQ(core::resolveFuturesRestBaseUrl(in), out) << in;
  EXPECT_EQ(core::futuresRestBaseUrl(), "https://fapi.binance.com");
}

TEST(Timeframe, Duration) {
  using std::chrono::minutes;
  // Whatever can't be read as a positive count of m, h or d gives 5 minutes. The unit is
  // case-sensitive, so "1M" is not one minute, and a count that is too large falls back instead of
  // wrapping.
  const std::pair<std::string_view, minutes> cases[] = {
      {"15m", minutes(15)}, {" 4h ", minutes(240)},      {"3d", minutes(3 * 1440)},
      {"1w", minutes(5)},   {"1M", minutes(5)},          {"m", minutes(5)},
      {"0m", minutes(5)},   {"-3h", minutes(5)},         {"", minutes(5)},
      {"1.5h", minutes(5)}, {"99999999999d", minutes(5)}};
  for (auto [in, out] : cases) EXPECT_EQ(timeframeDuration(in), out) << in;
}

TEST(JsonReaders, NumbersFromNumbersAndTexts) {
  EXPECT_EQ(jsonToDouble(json(3)), 3.0);
  EXPECT_EQ(jsonToDouble(json("2.5")), 2.5);
  EXPECT_EQ(jsonToDouble(json(" -1e3 ")), -1000.0);
  EXPECT_EQ(jsonToDouble(json("two")), 0.0);
  EXPECT_EQ(jsonToDouble(json()), 0.0);
  // Common number parsers accept "inf", so a reader has to turn out non-finite values itself.
  EXPECT_EQ(jsonToDouble(json("inf")), 0.0);
  EXPECT_EQ(jsonToDouble(json("1,5")), 0.0);  // never a locale's decimal comma

  // Unlike jsonToDouble, which gives 0.0 for unreadable input, timestampOf reports it as nullopt.
  // 2^63 is one more than int64_t can hold, and 1e300 is far outside its range.
  const std::pair<json, std::optional<int64_t>> stamps[] = {
      {json(1700000000000), 1700000000000},
      {json("1700000000000"), 1700000000000},
      {json(" 1700000000000 "), 1700000000000},
      {json(1.7e12), 1700000000000},
      {json("1.7e12"), 1700000000000},
      {json("x"), std::nullopt},
      {json(nullptr), std::nullopt},
      {json("1e300"), std::nullopt},
      {json(uint64_t{1} << 63), std::nullopt}};
  for (const auto& [in, out] : stamps) EXPECT_EQ(timestampOf(in), out) << in.dump();
}

// An exchange's "-0" is a quantity of 0: every reader gives a zero without a sign, which no
// formatter can draw as "-0".
TEST(JsonReaders, ANegativeZeroReadsZero) {
  const json zeros[] = {json(-0.0), json("-0"), json(" -0.000 "), json("-0e5")};
  // -0.0 == 0.0 holds, so an equality check would pass with the sign still there; signbit tells
  // them apart.
  for (const auto& zero : zeros) {
    SCOPED_TRACE(zero.dump());
    ASSERT_TRUE(decimalOf(zero));
    EXPECT_FALSE(std::signbit(*decimalOf(zero)));
    EXPECT_FALSE(std::signbit(jsonToDouble(zero)));
  }
  EXPECT_FALSE(std::signbit(*parseDecimal("-0")));
  EXPECT_EQ(decimalOf(json("-0.5")), -0.5) << "a true negative keeps its sign";
  const auto quote = readTickerQuote(json{{"c", "1.5"}, {"o", "1.4"}, {"q", "-0"}});
  ASSERT_TRUE(quote);
  EXPECT_FALSE(std::signbit(quote->quoteVolume));
}

TEST(JsonReaders, StringList) {
  // Numbers become text, while empty texts and null are dropped. A null in place of the list is an
  // empty list, but a bare text is a failure.
  EXPECT_EQ(toStringList(json::parse(R"([1,"","a",2.5,null])")).value(),
            (std::vector<std::string>{"1", "a", "2.5"}));
  EXPECT_TRUE(toStringList(json()).value().empty());
  EXPECT_FALSE(toStringList(json("a")));
}

TEST(SearchValues, BlankOnesLeftOutAndThePrimaryOne) {
  using Values = std::vector<std::string>;
  // Blank values are left out, but the kept ones are not trimmed: "btc " keeps its trailing blank.
  EXPECT_EQ(usedSearchValues({" ", "btc ", "", "__SQL_NULL__"}), (Values{"btc ", "__SQL_NULL__"}));
  // The first ordinary value wins even when a marker stands before it, as "eth" does. The first
  // marker is taken when there is nothing else.
  const std::pair<Values, std::optional<std::string>> cases[] = {
      {{"  ", "__SQL_NULL__", "eth"}, "eth"},
      {{"__SQL_NULL__", "__SQL_NOT_NULL__"}, "__SQL_NULL__"},
      {{"", " \t"}, std::nullopt},
      {{}, std::nullopt}};
  for (const auto& [values, primary] : cases) EXPECT_EQ(primarySearchValue(values), primary);
}

}  // namespace
