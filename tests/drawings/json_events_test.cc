// The drawing documents' JSON reading against the library's own SAX parse of the same texts:
// the same events with the same values, and the same verdict, over a table of edge cases
// (numbers at the limits of each kind, escapes, surrogates, bad UTF-8, bad syntax) and over a
// document with bytes changed at random.

#include "platform/json_events.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <string>
#include <vector>

#include "drawings/drawing_records.h"

namespace {

using nlohmann::json;

// Every event as a line; a callback may be told to stop at the n-th event.
struct Log final : nlohmann::json_sax<json> {
  std::vector<std::string> lines;
  std::size_t stopAt = SIZE_MAX;
  bool add(std::string line) {
    lines.push_back(std::move(line));
    return lines.size() != stopAt;
  }
  bool null() override { return add("null"); }
  bool boolean(bool v) override { return add(v ? "true" : "false"); }
  bool number_integer(number_integer_t v) override { return add("i " + std::to_string(v)); }
  bool number_unsigned(number_unsigned_t v) override { return add("u " + std::to_string(v)); }
  bool number_float(number_float_t v, const string_t& s) override {
    return add("f " + std::to_string(std::bit_cast<std::uint64_t>(v)) + " " + s);
  }
  bool string(string_t& v) override { return add("s " + v); }
  bool binary(binary_t&) override { return add("binary"); }
  bool key(string_t& k) override { return add("k " + k); }
  bool start_object(std::size_t) override { return add("{"); }
  bool end_object() override { return add("}"); }
  bool start_array(std::size_t) override { return add("["); }
  bool end_array() override { return add("]"); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    lines.push_back("error");
    return false;
  }
};

void expectSameAsTheLibrary(const std::string& text, std::size_t stopAt = SIZE_MAX) {
  Log theirs, ours;
  theirs.stopAt = ours.stopAt = stopAt;
  const bool theirResult = json::sax_parse(text, &theirs);
  const bool ourResult = platform::readJsonEvents(text, ours);
  EXPECT_EQ(ourResult, theirResult) << text;
  EXPECT_EQ(ours.lines, theirs.lines) << text;
}

TEST(JsonEvents, EdgeCasesReadAsTheLibraryReadsThem) {
  const char* texts[] = {
      // Containers and literals.
      "{}", "[]", " [ ] ", "{\"a\":[1,{\"b\":null}],\"c\":{}}", "[true,false,null]",
      "\xEF\xBB\xBF[1]", "\xEF\xBB[1]", "", "  ", "[1]x", "[1] [2]", "[1,]", "{\"a\":1,}",
      "{\"a\" 1}", "{1:2}", "[1 2]", "[", "{\"a\":", "]", "tru", "nul", "[True]", "[1]\n",
      // Numbers of every kind and at their limits.
      "[0,-0,1,-1,0.5,-0.0,1e3,1E-2,2.5e+10,123456789.123456789,0.1]",
      "[18446744073709551615,18446744073709551616,9223372036854775807]",
      "[-9223372036854775808,-9223372036854775809]", "[1e-400,4.9e-324,2.2250738585072014e-308]",
      "[1e400]", "[-1e400]", "[01]", "[-]", "[1.]", "[.5]", "[1e]", "[1e+]", "[+1]", "[0x10]",
      "[1.7e12,100.125,1700000000000000000]",
      // Strings: escapes, surrogates, UTF-8 as it must be and as it must not.
      R"(["a\"b\\c\/d\b\f\n\r\t"])", R"(["\u00e9\u20AC\ud83d\ude00"])", R"(["\u0000"])",
      R"(["\ud83d"])", R"(["\ude00"])", R"(["\ud83d\u0041"])", R"(["\u12"])", R"(["\x"])",
      "[\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\"]", "[\"\xC0\x80\"]", "[\"\xC2\"]",
      "[\"\xE0\x80\x80\"]", "[\"\xED\xA0\x80\"]", "[\"\xF4\x90\x80\x80\"]",
      "[\"\xF5\x80\x80\x80\"]", "[\"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF\xEF\xBF\xBF\xDF\xBF\"]",
      "[\"\xF0\x8F\xBF\xBF\"]", "[\"\xFF\"]", "[\"\x7F\"]", "[\"a\x01\"]", "[\"a\tb\"]", "[\"open",
      "{\"k\xC3\xA9y\":1}"};
  for (const char* t : texts) expectSameAsTheLibrary(t);
  // An event that asks to stop stops the reading there, as it stops the library's.
  for (std::size_t n = 1; n <= 6; ++n) expectSameAsTheLibrary(R"({"a":[1,"x",{"b":2.5}]})", n);
}

TEST(JsonEvents, ADocumentWithBytesChangedAtRandomReadsAsTheLibraryReadsIt) {
  std::vector<drawings::DrawingRecord> list(3);
  for (std::size_t i = 0; i < list.size(); ++i) {
    list[i].id = "d" + std::to_string(i);
    list[i].tool = i == 1 ? drawings::DrawingTool::Fibonacci : drawings::DrawingTool::TrendLine;
    list[i].points = {{1.7e12 + i, 100.25}, {1.7e12 + 60000.0 * i, 99.5 - i}};
    if (i == 1) list[i].fib = drawings::FibonacciSettings{};
    list[i].text = "note \xC3\xA9 \"quoted\"";
  }
  const std::string document = drawings::drawingsToText(list);
  expectSameAsTheLibrary(document);
  std::mt19937 random(7);
  const std::string bytes = "{}[],:\"\\0123456789.eE+-tfnu \x80\xC3\xFF";
  for (int round = 0; round < 2000; ++round) {
    std::string text = document;
    for (int k = 0; k < 1 + round % 3; ++k)
      text[random() % text.size()] = bytes[random() % bytes.size()];
    expectSameAsTheLibrary(text);
  }
}

}  // namespace
