// The trade's own readings and the price and time texts the trade screens share.

#include "analytics/strategy/trade_record.h"

#include <gtest/gtest.h>

namespace {

// Checks how a trade's JSON is read and how prices and times become text. Tables pair a value with
// the exact text expected from the two price formatters, and the later tests call the parsers and
// the record readers on literals. A value that cannot be read gives an empty text or an empty
// optional, so callers test for that.
TEST(TradeRecord, PriceTextsReadAsTheScreensShowThem) {
  struct Case {
    nlohmann::json value;
    const char* text;
  };
  const Case cases[] = {
      {65000, "65000"},   {"0.00012", "0.00012"},
      {0.000000004, "0"}, {"1.50000", "1.5"},
      {" 42 ", "42"},     {"abc", ""},
      {nullptr, ""},      {nlohmann::json::array(), ""},
      {-2.25, "-2.25"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(strategy::formatTradePriceText(c.value), c.text) << c.value.dump();
}

TEST(TradeRecord, AnEditablePriceKeepsTheDecimalsOfItsSize) {
  struct Case {
    double price;
    const char* text;
  };
  // Large prices keep fewer decimals: 65432.129 is rounded to two, 999.999 keeps three, and
  // 0.000123456 keeps eight. Rounding can carry over, so 999.99999 becomes 1000, and trailing
  // zeros are then dropped.
  const Case cases[] = {
      {65432.129, "65432.13"},     {1000, "1000"}, {999.99999, "1000"},
      {999.999, "999.999"},        {1.5, "1.5"},   {0.5, "0.5"},
      {0.000123456, "0.00012346"},
  };
  for (const auto& c : cases) EXPECT_EQ(strategy::formatEditablePrice(c.price), c.text) << c.price;
}

TEST(TradeRecord, TypedPricesAndNumbersReadOnlyWhenWhole) {
  EXPECT_EQ(strategy::cleanPriceInput(" 1,234.5 "), "1234.5");
  EXPECT_EQ(strategy::parseDecimal(" 101.5 "), 101.5);
  // Common number parsers accept "nan" and "inf", so they are listed here as refused. "1,5" fails
  // because commas are removed by cleanPriceInput, not by parseDecimal.
  for (const char* text : {"", " ", "1.2.3", "12x", "nan", "inf", "1,5"})
    EXPECT_FALSE(strategy::parseDecimal(text)) << text;
  EXPECT_EQ(strategy::parseWhole("25"), 25);
  for (const char* text : {"", "5.5", "x", "2 5"}) EXPECT_FALSE(strategy::parseWhole(text)) << text;
}

TEST(TradeRecord, TheRecordIsReadKeyByKey) {
  const auto trade = nlohmann::json::parse(
      R"({"id":"41","status":"OPEN","entry_price":"100.5","pnl":null,"signal_candle_time":"x"})");
  EXPECT_EQ(strategy::tradeId(trade), 41);
  EXPECT_FALSE(strategy::tradeIsOpen(trade));  // exact text
  EXPECT_EQ(strategy::tradeNumber(trade, "entry_price"), 100.5);
  EXPECT_FALSE(strategy::tradeNumber(trade, "pnl"));
  EXPECT_FALSE(strategy::isPremiumTrade(trade));
  // A null or absent signal_candle_time makes a trade premium; the text "x" above does not.
  EXPECT_TRUE(strategy::isPremiumTrade(nlohmann::json{{"signal_candle_time", nullptr}}));
  EXPECT_TRUE(strategy::isPremiumTrade(nlohmann::json::object()));
  EXPECT_FALSE(strategy::tradeId(nlohmann::json{{"id", 4.5}}));
}

TEST(TradeRecord, AnEntryTimeIsWrittenToTheMinute) {
  // The input carries no seconds, so they are written as 00. The year is padded to four digits,
  // which turns 987 into 0987.
  EXPECT_EQ(strategy::formatEntryTime({2027, 1, 3, 9, 5}), "2027-01-03T09:05:00");
  EXPECT_EQ(strategy::formatEntryTime({987, 12, 31, 23, 59}), "0987-12-31T23:59:00");
}

}  // namespace
