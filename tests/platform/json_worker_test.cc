// Decoding JSON on a worker: the converter runs off the main thread, the answer arrives on the
// main loop, and bad text or a throwing converter becomes a Failure.

#include "platform/json_worker.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/main_loop.h"

namespace {

using nlohmann::json;
using platform::Failure;
using platform::Result;

// Runs one decode and waits on the main loop for its answer.
template <typename T>
Result<T> decode(std::string text, std::function<Result<T>(json&&)> convert) {
  // Stays empty until the callback has run, so has_value() tells that an answer arrived, be it a
  // value or a Failure.
  std::optional<Result<T>> answer;
  platform::decodeJsonAsync<T>(std::move(text), std::move(convert),
                               [&](Result<T> r) { answer = std::move(r); });
  // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a
  // function that returns a Result.
  EXPECT_TRUE(support::pumpUntil([&] { return answer.has_value(); }));
  // If nothing arrived the caller still gets a Failure, and its text matches none of the messages
  // the tests look for.
  return answer.value_or(std::unexpected(Failure::plain("no answer")));
}

// The converter notes its thread beside the prices, since the test can compare thread ids only
// after the answer has been delivered.
struct Closes {
  std::vector<double> values;
  std::thread::id convertedOn;
};

// at() throws for an absent key and get() for a wrong type. Neither is caught here:
// decodeJsonAsync has to turn a throw into a Failure, as a later test checks.
Result<Closes> readCloses(const json& j) {
  Closes closes;
  closes.convertedOn = std::this_thread::get_id();
  for (const auto& candle : j) closes.values.push_back(candle.at("close").get<double>());
  return closes;
}

TEST(DecodeJsonAsync, LargeArraysAreConvertedOnAWorkerAndDeliveredOnTheMainThread) {
  constexpr int kCandles = 60'000;  // a few megabytes of text, like a long candle history
  std::string text = "[";
  for (int i = 0; i < kCandles; ++i) {
    if (i) text += ',';
    // Integer division plus ".5" for odd i writes i * 0.5: 4 gives 2 and 5 gives 2.5. Halves are
    // exact in binary, so the last price can be compared with == below. The LL factor is needed
    // because 59,999 * 60,000 is about 3.6 billion, too large for a 32-bit int.
    text += R"({"open_time_ms":)" + std::to_string(1'700'000'000'000LL + i * 60'000LL) +
            R"(,"close":)" + std::to_string(i / 2) + (i % 2 ? ".5}" : "}");
  }
  text += ']';

  const auto mainThread = std::this_thread::get_id();
  constexpr int kDecodes = 3;  // at once, as several cards loading together do
  // Both vectors get their full size before the first decode starts, so the callbacks can write by
  // index in whatever order the answers arrive.
  std::vector<std::optional<Result<Closes>>> answers(kDecodes);
  std::vector<std::thread::id> deliveredOn(kDecodes);
  for (int n = 0; n < kDecodes; ++n) {
    // n is captured by value because the callbacks run after the loop has ended; the vectors are
    // captured by reference and outlive the wait.
    platform::decodeJsonAsync<Closes>(text, readCloses, [&, n](Result<Closes> r) {
      deliveredOn[n] = std::this_thread::get_id();
      answers[n] = std::move(r);
    });
  }
  // This tests whether the slot is filled, not whether the decode succeeded. An answer handed over
  // inside the call, or straight from the worker, could show up here.
  for (const auto& a : answers) EXPECT_FALSE(a) << "delivered before the main loop ran";
  ASSERT_TRUE(support::pumpUntil([&] {
    for (const auto& a : answers)
      if (!a) return false;
    return true;
  }));
  for (int n = 0; n < kDecodes; ++n) {
    // The first * reaches the Result inside the optional and the second, below, the Closes inside
    // the Result.
    ASSERT_TRUE(*answers[n]) << answers[n]->error().message;
    const Closes& closes = **answers[n];
    EXPECT_EQ(deliveredOn[n], mainThread);
    EXPECT_NE(closes.convertedOn, mainThread);
    ASSERT_EQ(closes.values.size(), static_cast<size_t>(kCandles));
    EXPECT_EQ(closes.values.back(), (kCandles - 1) * 0.5);
  }
}

TEST(DecodeJsonAsync, BadJsonIsAFailureThatSaysWhereButNeverQuotesTheText) {
  // Positions count from 1. In the sixth text the object takes 8 bytes and the blank is the ninth;
  // "tr" could still begin "true", so the first byte that cannot fit is the "a" at 12. The token
  // text ends after 24 bytes, with its closing brace absent.
  const std::pair<std::string, std::string> cases[] = {
      {"", "empty"},
      {" \n\t", "empty"},
      {R"({"token": "s3cr3t-value")", "not valid JSON (it ends too early, after 24 bytes)"},
      {"[1, 2", "not valid JSON (it ends too early, after 5 bytes)"},
      {"tru", "not valid JSON (it ends too early, after 3 bytes)"},
      {R"({"a": 1} trailing)", "not valid JSON (at byte 12 of 17)"},  // the "a" of "trailing"
      {"<html>502 Bad Gateway</html>", "not valid JSON (at byte 1 of 28)"},
  };
  for (const auto& [text, expected] : cases) {
    // The converter would turn any tree into a success, so a Failure here means that the text
    // never got as far as the converter.
    const auto answer = decode<int>(text, [](const json&) -> Result<int> { return 1; });
    ASSERT_FALSE(answer) << text;
    EXPECT_NE(answer.error().message.find(expected), std::string::npos)
        << text << " -> " << answer.error().message;
    EXPECT_EQ(answer.error().message.find("s3cr3t"), std::string::npos);
  }
}

// `levels` arrays one inside the other, inside an otherwise ordinary answer.
std::string nestedAnswer(size_t levels) {
  // nestedAnswer(2) gives {"company_name": [[]]}, which is three levels deep because the object
  // counts as one.
  return R"({"company_name": )" + std::string(levels, '[') + std::string(levels, ']') + "}";
}

TEST(DecodeJsonAsync, ValuesNestedDeeperThanTheBoundAreAFailureNeverATree) {
  const struct {
    size_t levels;
    bool usable;
  } cases[] = {
      {platform::kMaxJsonDepth - 1, true},  // the answer's own object is one level
      {platform::kMaxJsonDepth, false},
      {100'000, false},
  };
  for (const auto& c : cases) {
    const auto text = nestedAnswer(c.levels);
    // The same text goes through the direct parse and through the worker, because both have to
    // draw the line at the same depth.
    const auto parsed = platform::parseJson(text);
    // The converter copies and prints the tree, which a tree of any depth it is given survives.
    const auto decoded = decode<size_t>(text, [](json&& j) -> Result<size_t> {
      const json copy = j;
      return copy.dump().size();
    });
    EXPECT_EQ(parsed.has_value(), c.usable) << c.levels;
    ASSERT_EQ(decoded.has_value(), c.usable) << c.levels;
    if (!c.usable) {
      EXPECT_NE(decoded.error().message.find("nested more than"), std::string::npos)
          << decoded.error().message;
    }
  }
}

TEST(ParseOrderedJson, KeepsTheMembersInTheirOrderUnderTheSameBound) {
  const auto ordered = platform::parseOrderedJson(R"({"zeta": 1, "alpha": [2], "mid": null})");
  ASSERT_TRUE(ordered);
  // The printed text shows the order; a plain json would print alpha, mid, zeta.
  EXPECT_EQ(ordered->dump(), R"({"zeta":1,"alpha":[2],"mid":null})");
  // Adding the object to kMaxJsonDepth arrays gives one level too many, the smallest excess there
  // is. The check after the loop takes one array fewer and must succeed.
  for (const size_t levels : {size_t{platform::kMaxJsonDepth}, size_t{100'000}}) {
    const auto deep = platform::parseOrderedJson(nestedAnswer(levels));
    ASSERT_FALSE(deep) << levels;
    EXPECT_NE(deep.error().message.find("nested more than"), std::string::npos);
  }
  EXPECT_TRUE(platform::parseOrderedJson(nestedAnswer(platform::kMaxJsonDepth - 1)));
  EXPECT_FALSE(platform::parseOrderedJson(R"({"a": 1)"));
}

TEST(DecodeJsonAsync, AConverterThatThrowsGivesAFailureAndOneThatFailsKeepsItsFailure) {
  // The four cases throw different types: the first two json's own exceptions, the third another
  // standard exception, and the last an int, which a handler for std::exception alone would let
  // through.
  const std::pair<const char*, std::function<Result<int>(const json&)>> throwing[] = {
      {"a missing key", [](const json& j) -> Result<int> { return j.at("missing").get<int>(); }},
      {"a wrong type", [](const json& j) -> Result<int> { return j.at("name").get<int>(); }},
      {"a standard exception",
       [](const json&) -> Result<int> { throw std::runtime_error("no candles"); }},
      {"something else", [](const json&) -> Result<int> { throw 42; }},
  };
  for (const auto& [name, convert] : throwing) {
    // A converter that takes const json& fits the json&& signature decode() asks for, since a
    // const reference binds to a temporary.
    const auto answer = decode<int>(R"({"name": "BTCUSDT"})", convert);
    ASSERT_FALSE(answer) << name;
    EXPECT_NE(answer.error().message.find("unexpected shape"), std::string::npos) << name;
  }

  // A Failure the converter returns itself must arrive with its code and message intact, not
  // replaced by the "unexpected shape" text used for throws.
  Failure refused = Failure::plain("no such symbol");
  refused.code = "symbol_unknown";
  const auto answer =
      decode<int>("{}", [refused](const json&) -> Result<int> { return std::unexpected(refused); });
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error().code, "symbol_unknown");
  EXPECT_EQ(answer.error().message, "no such symbol");
}

}  // namespace

namespace {

// An answer's raw body is read by its content type's charset on the worker, as strictly as on the
// main thread.
TEST(DecodeJsonBodyAsync, ReadsTheBodyByItsCharsetBeforeParsing) {
  // The byte E9 is é in Latin-1, and C3 A9 is the same letter in UTF-8. The first three cases
  // therefore yield the same UTF-8 name from different bytes, while the last two hold bytes their
  // charset does not allow.
  const struct {
    std::optional<std::string> contentType;
    std::string body;
    std::optional<std::string> name;  // none: a failure
  } cases[] = {
      {"application/json", "{\"name\": \"caf\xc3\xa9\"}", "caf\xc3\xa9"},
      {"application/json; charset=ISO-8859-1", "{\"name\": \"caf\xe9\"}", "caf\xc3\xa9"},
      {std::nullopt, "{\"name\": \"caf\xe9\"}", "caf\xc3\xa9"},       // no type: Latin-1
      {"application/json", "{\"name\": \"caf\xe9\"}", std::nullopt},  // not UTF-8
      {"application/json; charset=us-ascii", "{\"name\": \"caf\xc3\xa9\"}", std::nullopt},
  };
  for (const auto& c : cases) {
    std::optional<Result<std::string>> answer;
    std::thread::id convertedOn;
    platform::decodeJsonBodyAsync<std::string>(
        c.contentType, c.body,
        [&convertedOn](json&& j) -> Result<std::string> {
          convertedOn = std::this_thread::get_id();
          return j.at("name").get<std::string>();
        },
        [&](Result<std::string> r) { answer = std::move(r); });
    ASSERT_TRUE(support::pumpUntil([&] { return answer.has_value(); }));
    // ASSERT, because the comparison below reads the value inside the answer whenever a name is
    // expected.
    ASSERT_EQ(answer->has_value(), c.name.has_value()) << c.contentType.value_or("none");
    if (c.name) {
      EXPECT_EQ(**answer, *c.name);
      EXPECT_NE(convertedOn, std::this_thread::get_id());
    }
  }
}

}  // namespace
