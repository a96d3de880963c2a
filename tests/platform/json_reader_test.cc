// The bounded reader against the library's parser alone: where the event reader takes a text the
// tree is the one the library builds, and where it refuses one the library's failure text stands.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/bounded_json.h"

namespace {

using nlohmann::json;
using nlohmann::ordered_json;
using platform::detail::BoundedDomBuilder;
using platform::detail::parseBounded;
using platform::detail::parseWithLibrary;

// Equal as trees, not as json's operator== has it: 1 and 1u and 1.0 differ here, so do 0.0 and
// -0.0, and members count in their order.
template <typename Json>
bool sameTree(const Json& a, const Json& b) {
  // The stored kinds are compared first because json's own == compares numbers by value across
  // kinds: without this check 1 read as unsigned would equal 1 read as signed.
  if (a.type() != b.type()) return false;
  switch (a.type()) {
    case nlohmann::detail::value_t::object: {
      if (a.size() != b.size()) return false;
      // Only i is tested against its end; the size check above keeps j in step with it. Pairing by
      // position makes order count: for ordered_json, {"a":1,"b":2} differs from {"b":2,"a":1},
      // while json keeps sorted keys, so both walks meet the same key at the same step.
      for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
        if (i.key() != j.key() || !sameTree(*i, *j)) return false;
      return true;
    }
    case nlohmann::detail::value_t::array: {
      if (a.size() != b.size()) return false;
      for (std::size_t i = 0; i < a.size(); ++i)
        if (!sameTree(a[i], b[i])) return false;
      return true;
    }
    case nlohmann::detail::value_t::number_float:
      // The bits are compared because == holds for 0.0 and -0.0. A result that is off by its last
      // binary digit differs here too.
      return std::bit_cast<std::uint64_t>(a.template get<double>()) ==
             std::bit_cast<std::uint64_t>(b.template get<double>());
    default:
      // Strings, booleans, null and both whole-number kinds end here. The kinds are already known
      // to match, so == has nothing to convert.
      return a == b;
  }
}

// The bounded reader's answer is the library's own parse: the same tree, or a failure where the
// library fails (with the text the library's positions give) or where the text is too deep.
template <typename Json>
testing::AssertionResult agrees(const std::string& text) {
  const auto ours = parseBounded<Json>(text);
  // With exceptions off, a text the library refuses comes back as a discarded value instead of a
  // throw, and that decides which of the two comparisons below applies.
  const auto library = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (library.is_discarded()) {
    const auto expected = parseWithLibrary<Json>(text);
    // The order of the tests matters: error() may be called only on a result that holds no value,
    // and the two checks before it establish that for both sides.
    if (ours || expected || ours.error().message != expected.error().message)
      return testing::AssertionFailure()
             << "not the library's failure for " << testing::PrintToString(text);
    return testing::AssertionSuccess();
  }
  if (!ours) {
    // The library's plain parse sets no depth bound, so it can accept a text that parseBounded
    // refuses. The message tells this refusal from others, and any other refusal of a valid text
    // counts as a disagreement.
    if (ours.error().message.find("nested more than") != std::string::npos)
      return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << ours.error().message << " for valid " << testing::PrintToString(text);
  }
  if (!sameTree(*ours, library)) {
    return testing::AssertionFailure() << ours->dump() << " against " << library.dump() << " for "
                                       << testing::PrintToString(text);
  }
  return testing::AssertionSuccess();
}

// Whether the event reader takes the text, the library not asked.
template <typename Json>
bool readerTakes(const std::string& text) {
  // The tree built here is dropped. What counts is the reader's yes or no; agrees() checks the
  // content of the tree.
  Json value;
  BoundedDomBuilder<Json> builder(value);
  return platform::detail::readJsonEventsWith(text, builder);
}

// nested(3) gives "[[[]]]", so the count includes the innermost, empty array.
std::string nested(std::size_t levels) {
  return std::string(levels, '[') + std::string(levels, ']');
}

// Both checks are needed for each text. agrees() would pass just as well if the answer had come
// from the library, so readerTakes() shows that the event reader managed the text by itself.
TEST(BoundedReader, TakesValidTextsWithoutTheLibraryAndBuildsItsTree) {
  // The last entry lies just under half of the least double above zero (about 4.94e-324), so the
  // nearest double is -0.0, and the bit comparison in sameTree() notices if the sign is lost.
  // 1e-400 likewise becomes 0.0 and is no failure, unlike 1e400 in the next test.
  const std::string texts[] = {
      "0",
      "-0",
      "7",
      "-7",
      " \t\r\n[1] \n",
      "[]",
      "{}",
      "[[[]],{}]",
      R"("")",
      // Whole numbers: unsigned up to 2^64 - 1, signed down to -2^63, a double past either.
      "18446744073709551615",
      "18446744073709551616",
      "-9223372036854775808",
      "-9223372036854775809",
      "9223372036854775808",
      "123456789012345678901234567890",
      // Fractions and exponents, every spelling, the nearest double each.
      "0.1",
      "-0.0",
      "1e5",
      "1E5",
      "1e+5",
      "1e-5",
      "-1.5E-3",
      "2.2250738585072014e-308",
      "1.7976931348623157e308",
      "0.30000000000000004",
      "3.141592653589793238462643383279",
      "4.9406564584124654e-324",
      "100000000000000000000000.5",
      // Strings: every escape, both hex cases, surrogate pairs, raw UTF-8 at each range's edges.
      R"("\" \\ \/ \b \f \n \r \t")",
      R"("\u0000\u001f\u0041\u00e9\u07FF\u0800\uFFFF")",
      R"("\ud83d\ude00\uD800\uDC00\udbff\udfff")",
      "\"\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\"",
      "\"\xEE\x80\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF\"",
      "\"\x7F\"",
      // Literals, and repeated keys (the last value, where the first stood).
      "[true,false,null]",
      R"({"b":1,"a":2,"b":[3],"a":{"x":null}})",
      R"({"z":1,"a":2,"m":3})",
      R"({"k": {"k": {"k": []}}})",
      nested(platform::kMaxJsonDepth),
      // A byte-order mark first; a number strtod takes below the least double.
      "\xEF\xBB\xBF[1]",
      "1e-400",
      "-2.4703282292062327e-324",
  };
  for (const auto& text : texts) {
    // The two tree types store members differently. For {"b":1,"a":2,"b":[3],...} json lists a
    // before b, while ordered_json keeps b first and gives it the later value [3].
    EXPECT_TRUE(readerTakes<json>(text)) << text;
    EXPECT_TRUE(readerTakes<ordered_json>(text)) << text;
    EXPECT_TRUE(agrees<json>(text));
    EXPECT_TRUE(agrees<ordered_json>(text));
  }
}

// The last three texts are well-formed and only too deep, so agrees() accepts them through its
// depth branch; the others must give the library's own failure text.
TEST(BoundedReader, LeavesEveryOtherTextToTheLibrarysFailures) {
  // Four hundred nines are a well-formed number near 1e400, beyond the largest double of about
  // 1.8e308, so they fail for range as 1e400 does. The text with a zero byte inside passes its
  // length of 5, since a string built from the bare literal would stop at that byte.
  const std::string texts[] = {
      "",
      " ",
      "\xEF\xBB",
      "[1,]",
      "{\"a\":1,}",
      "{,}",
      "[,1]",
      "{\"a\" 1}",
      "{\"a\":}",
      "{1:2}",
      "[1 2]",
      "01",
      "-",
      "-a",
      "1.",
      ".5",
      "1e",
      "1e+",
      "+1",
      "1.e5",
      "0x10",
      "[1]x",
      "[1] [2]",
      "tru",
      "truex",
      "nul",
      "[nulL]",
      "1e400",
      "-1e400",
      std::string(400, '9'),
      "\"abc",
      "\"\\x\"",
      "\"\\u12\"",
      "\"\\u12G4\"",
      "\"\\ud800\"",
      "\"\\ud800x\"",
      "\"\\ud800\\u0041\"",
      "\"\\udc00\"",
      "\"\\ud800\\\"",
      std::string("\"a\0b\"", 5),
      "\"\t\"",
      "\"\x1F\"",
      "\"\x80\"",
      "\"\xC1\xBF\"",
      "\"\xC2\"",
      "\"\xE0\x9F\x80\"",
      "\"\xED\xA0\x80\"",
      "\"\xF0\x8F\xBF\xBF\"",
      "\"\xF4\x90\x80\x80\"",
      "\"\xF5\x80\x80\x80\"",
      "\"\xFF\"",
      "\"\xE2\x82\"",
      nested(platform::kMaxJsonDepth + 1),
      "{\"a\":" + nested(platform::kMaxJsonDepth) + "}",
      nested(100'000),
  };
  for (const auto& text : texts) {
    // The text is printed through PrintToString because several entries hold control bytes, a zero
    // byte or broken UTF-8.
    EXPECT_FALSE(readerTakes<json>(text)) << testing::PrintToString(text);
    EXPECT_TRUE(agrees<json>(text));
    EXPECT_TRUE(agrees<ordered_json>(text));
  }
}

// Random texts in JSON's every form: blanks anywhere, escapes and raw UTF-8, numbers near the
// edges of their kinds, repeated keys.
class TextMaker {
 public:
  // The seed fixes the whole sequence of draws, so a failing text comes up again on the next run
  // with the same standard library. Adding or reordering a pick() call changes every text drawn
  // after it.
  explicit TextMaker(std::uint32_t seed) : random_(seed) {}

  // The text follows the JSON grammar by construction. What can still make it invalid is the edge
  // number 2e308, which is too large for a double.
  std::string make() {
    std::string text;
    blanks(text);
    value(text, 0);
    blanks(text);
    return text;
  }

  // One to three faults: a byte changed, dropped or added, or the text cut short.
  std::string broken(std::string text) {
    static const char kBytes[] = {'"',    '\\',   '{',    '}',    '[',    ']',    ',',    ':',
                                  '0',    '9',    '-',    '+',    'e',    '.',    'u',    'd',
                                  't',    ' ',    '\0',   '\x1F', '\x7F', '\x80', '\xBF', '\xC0',
                                  '\xC2', '\xE0', '\xED', '\xEF', '\xF0', '\xF4', '\xF5', '\xFF'};
    // The emptiness test must come before each draw: once a cut at position 0 has removed
    // everything, pick(0) would ask for a number from the impossible range 0 to -1.
    for (int faults = 1 + pick(3); faults > 0 && !text.empty(); --faults) {
      const auto at = static_cast<std::size_t>(pick(static_cast<int>(text.size())));
      // sizeof gives the number of entries because each is one byte, and a braced list adds no
      // closing zero.
      const char byte = kBytes[pick(sizeof kBytes)];
      switch (pick(4)) {
        case 0:
          text[at] = byte;
          break;
        case 1:
          text.erase(at, 1);
          break;
        case 2:
          text.insert(at, 1, byte);
          break;
        default:
          text.resize(at);
          break;
      }
    }
    return text;
  }

 private:
  // Gives 0 to n - 1, so n must be at least 1.
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  void blanks(std::string& text) {
    static const char kBlanks[] = {' ', '\t', '\n', '\r'};
    // Blanks appear in about one call of three, and then one to three of them, because the loop
    // counts down to and including 0.
    if (pick(3) == 0)
      for (int n = pick(3); n >= 0; --n) text += kBlanks[pick(4)];
  }

  void value(std::string& text, int depth) {
    // Past depth 4 the draw leaves out the two container cases, which ends the recursion. make()
    // starts at 0 and each container passes depth + 1, so containers nest at most five deep
    // (depths 0 to 4).
    switch (pick(depth > 4 ? 4 : 6)) {
      case 0:
        number(text);
        break;
      case 1:
        string(text);
        break;
      case 2:
        text += pick(3) == 0 ? "null" : pick(2) ? "true" : "false";
        break;
      case 3:
        number(text);
        break;
      case 4:
        array(text, depth + 1);
        break;
      default:
        object(text, depth + 1);
        break;
    }
  }

  void array(std::string& text, int depth) {
    text += '[';
    blanks(text);
    // The count is drawn once, before the loop, and may be 0; the blanks above then give empty
    // arrays such as "[ ]".
    for (int n = pick(5), i = 0; i < n; ++i) {
      if (i) text += ',';
      blanks(text);
      value(text, depth);
      blanks(text);
    }
    text += ']';
  }

  void object(std::string& text, int depth) {
    static const char* kKeys[] = {"a", "b", "symbol", "opportunity_score", "", "\\u00e9", "z"};
    text += '{';
    blanks(text);
    for (int n = pick(5), i = 0; i < n; ++i) {
      if (i) text += ',';
      blanks(text);
      if (pick(2))
        text += std::string("\"") + kKeys[pick(7)] + "\"";
      else
        string(text);
      blanks(text);
      text += ':';
      blanks(text);
      value(text, depth);
      blanks(text);
    }
    text += '}';
  }

  void digits(std::string& text, int most) {
    // Writes one to `most` digits and may begin with 0. Callers therefore use it only after a
    // non-zero digit, a point or an exponent mark, where JSON allows leading zeros.
    for (int n = 1 + pick(most); n > 0; --n) text += static_cast<char>('0' + pick(10));
  }

  void number(std::string& text) {
    static const char* kEdges[] = {"18446744073709551615",
                                   "18446744073709551616",
                                   "-9223372036854775808",
                                   "-9223372036854775809",
                                   "9223372036854775807",
                                   "-0",
                                   "0",
                                   "1e308",
                                   "2e308",
                                   "1e-320",
                                   "5e-324",
                                   "2.4703282292062327e-324"};
    if (pick(4) == 0) {
      text += kEdges[pick(12)];
      return;
    }
    if (pick(2)) text += '-';
    // JSON forbids a leading zero before further digits, so a whole part is either a lone 0 or
    // begins with 1 to 9.
    if (pick(4) == 0)
      text += '0';
    else {
      text += static_cast<char>('1' + pick(9));
      // With 22 as the limit the whole part reaches 23 digits, past the 20 of the largest unsigned
      // value, so some numbers must turn into doubles.
      if (pick(2)) digits(text, pick(4) ? 6 : 22);
    }
    if (pick(3) == 0) {
      text += '.';
      digits(text, pick(4) ? 4 : 25);
    }
    if (pick(4) == 0) {
      text += pick(2) ? 'e' : 'E';
      if (pick(2)) text += pick(2) ? '+' : '-';
      // Two exponent digits keep these numbers in range: 23 whole digits with e99 stay below
      // 1e122.
      digits(text, 2);
    }
  }

  void string(std::string& text) {
    // Each piece is complete in itself, with both halves of a surrogate pair or all bytes of a
    // UTF-8 character, so that any sequence of pieces is still a valid string.
    static const char* kPieces[] = {"abc",
                                    "COIN12/USDT",
                                    "\\\"",
                                    "\\\\",
                                    "\\/",
                                    "\\b\\f\\n\\r\\t",
                                    "\\u0000",
                                    "\\u00E9",
                                    "\\u20ac",
                                    "\\ud83d\\ude00",
                                    "\\uDBFF\\uDFFF",
                                    "\xC3\xA9",
                                    "\xE2\x82\xAC",
                                    "\xF0\x9F\x98\x80",
                                    "\xED\x9F\xBF",
                                    "\x7F",
                                    " ",
                                    "2027-01-01T10:00:00+00:00"};
    text += '"';
    for (int n = pick(4); n > 0; --n) text += kPieces[pick(18)];
    text += '"';
  }

  std::mt19937 random_;
};

TEST(BoundedReader, AgreesWithTheLibraryOnGeneratedAndBrokenTexts) {
  TextMaker maker(96);
  int valid = 0, taken = 0, broken = 0;
  for (int n = 0; n < 4000; ++n) {
    const auto text = maker.make();
    // ASSERT ends the test at the first disagreement, so one difference is not reported thousands
    // of times.
    ASSERT_TRUE(agrees<json>(text));
    if (n % 4 == 0) {
      ASSERT_TRUE(agrees<ordered_json>(text));
    }
    // The library is asked directly, so the count of valid texts does not depend on the reader
    // under test.
    if (!json::parse(text, nullptr, false).is_discarded()) {
      ++valid;
      taken += readerTakes<json>(text);
    }
    for (int k = 0; k < 4; ++k) {
      // broken() takes its text by value, so each of the four rounds damages the same intact text
      // anew.
      const auto faulty = maker.broken(text);
      ASSERT_TRUE(agrees<json>(faulty));
      if (k == 0) {
        ASSERT_TRUE(agrees<ordered_json>(faulty));
      }
      broken += json::parse(faulty, nullptr, false).is_discarded();
    }
  }
  // Without this floor a generator that went wrong could give hardly any valid text, and the
  // equality below would hold for nothing. The floor for broken texts is half of the 4000 * 4 =
  // 16000 damaged ones.
  EXPECT_GT(valid, 3000);
  EXPECT_EQ(taken, valid);  // the library read none of them again
  EXPECT_GT(broken, 8000);  // most faults make the text bad; the rest are compared all the same
}

}  // namespace
