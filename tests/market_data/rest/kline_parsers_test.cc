// Every answer shape of the three exchanges, from small recorded fixtures: candles in ascending
// order, open times as numbers or texts, and a clear failure for every malformed answer.

#include "market_data/rest/kline_parsers.h"

#include <gtest/gtest.h>

#include <string>

#include "market_data/exchange_fixture.h"
#include "market_data/rest/exchange_request.h"

namespace {

using namespace market_data;
using market_data_test::fixture;

enum class Shape { Binance, Bybit, Okx };

// The Binance parser takes the raw text, while the other two readers need parsed JSON. A text that
// does not parse is returned as the same kind of error, so the table can treat all three alike.
platform::Result<Candles> parse(Shape shape, const std::string& body) {
  if (shape == Shape::Binance) return parseBinanceKlines(body);
  auto answer = parseExchangeJson(body);
  if (!answer) return std::unexpected(answer.error());
  return shape == Shape::Bybit ? readBybitKlines(*answer) : readOkxKlines(*answer);
}

TEST(KlineParsers, AnswersOfEveryShape) {
  const Candle first{1704067200000, 42000, 42350, 41900, 42280.1, 1500.25};
  struct Case {
    std::string_view file;
    Shape shape;
    // The empty page also has none here although it is no failure; the loop picks it out by its
    // file name.
    std::optional<Candle> oldest;  // none: a failure
    size_t count = 0;
  } cases[] = {
      {"binance_klines.json", Shape::Binance, first, 2},
      {"binance_klines_text_times.json", Shape::Binance, first, 2},
      {"binance_klines_empty.json", Shape::Binance, std::nullopt, 0},
      {"binance_klines_short_row.json", Shape::Binance, std::nullopt},
      {"binance_klines_bad_number.json", Shape::Binance, std::nullopt},
      {"binance_klines_truncated.json", Shape::Binance, std::nullopt},
      {"binance_error.json", Shape::Binance, std::nullopt},
      {"bybit_klines.json", Shape::Bybit,
       Candle{1704067200000, 42010, 42340, 41890, 42285.5, 61000.4}, 2},
      {"bybit_error.json", Shape::Bybit, std::nullopt},
      {"binance_klines.json", Shape::Bybit, std::nullopt},
      {"okx_candles.json", Shape::Okx,
       Candle{1704067200000, 42005, 42330, 41880, 42290.1, 25000.25}, 2},
      {"okx_error.json", Shape::Okx, std::nullopt, 0},
      {"okx_candles_short_row.json", Shape::Okx, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto body = fixture(c.file);
    // A fixture that can't be found must not pass for a malformed answer, which the failure cases
    // would otherwise accept.
    ASSERT_FALSE(body.empty()) << c.file;
    auto candles = parse(c.shape, body);
    // An empty list is a good answer: a value without candles, and not an error.
    if (c.file == "binance_klines_empty.json") {
      ASSERT_TRUE(candles) << c.file;
      EXPECT_TRUE(candles->empty());
      continue;
    }
    if (!c.oldest) {
      EXPECT_FALSE(candles) << c.file << " gave " << (candles ? candles->size() : 0) << " candles";
      // The error may only be read when there is no value, so the check of its message sits behind
      // this condition.
      if (!candles) {
        EXPECT_FALSE(candles.error().message.empty()) << c.file;
      }
      continue;
    }
    ASSERT_TRUE(candles) << c.file << ": " << candles.error().message;
    ASSERT_EQ(candles->size(), c.count) << c.file;
    EXPECT_EQ(candles->front(), *c.oldest) << c.file;
    // Bybit and OKX list the newest candle first, so their readers have to turn the order round
    // for this to hold.
    EXPECT_LT(candles->front().openTimeMs, candles->back().openTimeMs) << c.file;
  }
}

// The quick reading of the usual answer and the full JSON reader agree on every answer.
TEST(KlineParsers, BothReadingsAgree) {
  for (auto file :
       {"binance_klines.json", "binance_klines_text_times.json", "binance_klines_empty.json",
        "binance_klines_short_row.json", "binance_klines_bad_number.json", "binance_error.json"}) {
    const auto body = fixture(file);
    const auto quick = parseBinanceKlines(body);
    // This parse throws on malformed JSON, so the list above has only files that are valid JSON,
    // even if not valid klines.
    const auto full = readBinanceKlines(nlohmann::json::parse(body));
    ASSERT_EQ(quick.has_value(), full.has_value()) << file;
    if (quick) {
      EXPECT_EQ(*quick, *full) << file;
    }
  }
  // Forms in which a hand-written reading easily differs from the JSON reader: spaces and signs
  // inside texts, exponents, an escaped digit, nested extra elements, trailing text and a trailing
  // comma. Only agreement is asked for, not whether a form is accepted.
  for (std::string body :
       {"[[1,\" 2\",\"+3\",4e0,5,6,null,{\"x\":[1]}]]", "[[\"1\",\"2\\u0030\",3,4,5,6]]",
        "[[1.5e3,2,3,4,5,6]]", "[[1,2,3,4,5,6]] x", "[[1,2,3,4,5,6],]"}) {
    const auto quick = parseBinanceKlines(body);
    // Exceptions are off because some of these bodies are no JSON at all; they come back as
    // discarded.
    auto parsed = nlohmann::json::parse(body, nullptr, false);
    // The discarded check has to come first: a failed parse counts as a failure of the full
    // reader, which is then not called.
    ASSERT_EQ(quick.has_value(), !parsed.is_discarded() && readBinanceKlines(parsed).has_value())
        << body;
    if (quick) {
      EXPECT_EQ(*quick, *readBinanceKlines(parsed)) << body;
    }
  }
}

TEST(KlineParsers, HostileBodiesFailCleanly) {
  // Valid JSON, but nested 5000 levels deep; it must give an error and not exhaust the stack.
  const std::string deep = std::string(5000, '[') + std::string(5000, ']');
  const std::string wide = "[" + [] {
    std::string rows;
    // With <= the loop writes one row more than kMaxKlineRows. Every row is good by itself, so
    // only the number of rows can be the reason for the failure.
    for (size_t i = 0; i <= kMaxKlineRows; ++i)
      rows += std::string(i ? "," : "") + "[1,\"1\",\"1\",\"1\",\"1\",\"1\"]";
    return rows;
  }() + "]";
  // The short bodies are an object cut off, bytes that are not UTF-8, a null open time, an open
  // time far beyond 64 bits and a price that reads "nan".
  for (const auto& body : {deep, wide, std::string("{\"a\":"), std::string("\xff\xfe"),
                           std::string("[[null,1,1,1,1,1]]"), std::string("[[1e300,1,1,1,1,1]]"),
                           std::string("[[1,\"nan\",1,1,1,1]]")})
    EXPECT_FALSE(parseBinanceKlines(body)) << body.substr(0, 40);
}

}  // namespace
