// Patterns over hostile or non-ASCII text: whole-text matches, optional groups, escaping, and
// a time limit that turns a runaway match into no match.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "common/values/text_pattern.h"
#include "common/values/value_text.h"

namespace values {
namespace {

using Case = TextPattern::Case;

TEST(TextPattern, WholeTextGroupsAndCase) {
  const auto pattern = TextPattern::fixed(R"(^(\S+)\s+(bull|bear)(✓)?$)", Case::Insensitive);
  const auto both = pattern.match("週期\u3000BULL✓");  // Unicode word and ideographic space
  ASSERT_TRUE(both);
  EXPECT_EQ((*both)[1], "週期");
  EXPECT_EQ((*both)[2], "BULL");
  EXPECT_EQ((*both)[3], "✓");
  const auto without = pattern.match("4h bear");
  ASSERT_TRUE(without);
  EXPECT_FALSE((*without)[3].has_value());  // an optional group that took no part
  EXPECT_FALSE(pattern.matches("4h bearish"));
  EXPECT_FALSE(TextPattern::fixed("^bull$", Case::Sensitive).matches("BULL"));
}

TEST(TextPattern, RunawayMatchesStopAtTheTimeLimit) {
  // Unbounded, this match backtracks for many seconds (about a second at 34 letters).
  const auto nested = TextPattern::fixed("^(a|aa)+$", Case::Sensitive);
  const std::string hostile = std::string(40, 'a') + "!";
  const auto begin = std::chrono::steady_clock::now();
  EXPECT_FALSE(nested.matches(hostile));
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(2));
  EXPECT_TRUE(nested.matches("aaaa"));  // the same matcher still works afterwards
}

TEST(TextPattern, EscapedTextMatchesOnlyItself) {
  const std::string literal = R"(a.b*c (d) [e] {f} \g $h ^i |j +k ?l 週)";
  std::string anchored = "^";
  anchored += escapePatternText(literal);
  anchored += "$";
  const auto pattern = TextPattern::compile(anchored, Case::Sensitive);
  ASSERT_TRUE(pattern);
  EXPECT_TRUE(pattern->matches(literal));
  EXPECT_FALSE(pattern->matches("aXb*c (d) [e] {f} \\g $h ^i |j +k ?l 週"));
  EXPECT_FALSE(TextPattern::compile("(unclosed", Case::Sensitive));
}

TEST(ValueText, TrimCollapseAndCase) {
  EXPECT_EQ(trimSpace("\u00a0\t x y \u3000"), "x y");
  EXPECT_EQ(trimSpace(" \u3000 "), "");
  EXPECT_EQ(collapseSpace("  a \t\u2003 b  ", "_"), "a_b");
  EXPECT_EQ(upperCase("straße"), "STRASSE");
  EXPECT_EQ(lowerCase("ÉTÉ Long"), "été long");
  EXPECT_EQ(columnCode("high-volatility now"), "HIGH_VOLATILITY_NOW");
  EXPECT_EQ(valueText(nlohmann::json::array({1, "a"})), R"([1,"a"])");
  EXPECT_EQ(valueText(true), "true");
  EXPECT_EQ(valueText(nullptr), "");
  EXPECT_EQ(valueText(-12), "-12");
}

}  // namespace
}  // namespace values
