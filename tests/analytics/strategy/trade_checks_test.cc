// The trade forms' checks as one table: which message each field's text gives, by direction.

#include "analytics/strategy/trade_checks.h"

#include <gtest/gtest.h>

namespace {

using texts::Language;

// Feeds literal field texts to the trade forms' checks and compares the message each one gives,
// where std::nullopt means the text passes. The first test sends a table through one of three
// validators picked by Field, and the others call the leverage check and the edit check directly.
// The expected English sentences stand here as constants, so a changed wording fails these tests
// too.
constexpr const char* kRequired = "This field is required";
constexpr const char* kAmount = "Enter a valid amount";
constexpr const char* kLongStop = "Stop loss must be below the entry price for a LONG trade";
constexpr const char* kShortStop = "Stop loss must be above the entry price for a SHORT trade";
constexpr const char* kLongTarget = "Take profit must be above the entry price for a LONG trade";
constexpr const char* kShortTarget = "Take profit must be below the entry price for a SHORT trade";

enum class Field { Stop, Target, OptionalTarget };

TEST(TradeChecks, EachFieldGivesItsFirstFailingRule) {
  struct Case {
    Field field;
    const char* text;
    const char* entry;
    const char* direction;
    const char* message;  // null: passes
  };
  // The blank rule comes first, then the number rule, then the side rule: " " asks for the field,
  // "9x" for a valid amount, and "100" against an entry of 100 gets the side message. Equality is
  // on the wrong side for a stop as for a target, so a LONG stop of 100 fails while 99 passes.
  const Case cases[] = {
      {Field::Stop, " ", "100", "LONG", kRequired},
      {Field::Stop, "9x", "100", "LONG", kAmount},
      {Field::Stop, "100", "100", "LONG", kLongStop},
      {Field::Stop, "99", "100", "LONG", nullptr},
      {Field::Stop, "99", "100", "SHORT", kShortStop},
      {Field::Stop, "99", "", "SHORT", nullptr},  // no entry: no side
      {Field::Target, "", "100", "LONG", kRequired},
      {Field::Target, "100", "100", "LONG", kLongTarget},
      {Field::Target, "100", "100", "SHORT", kShortTarget},
      {Field::Target, "90", "100", "SHORT", nullptr},
      {Field::OptionalTarget, "  ", "100", "LONG", nullptr},
      {Field::OptionalTarget, "abc", "100", "LONG", kAmount},
      {Field::OptionalTarget, "95", "100", "LONG", kLongTarget},
  };
  for (const auto& c : cases) {
    strategy::CheckMessage got;
    switch (c.field) {
      case Field::Stop:
        got = strategy::validateStopLoss(c.text, c.entry, c.direction, Language::English);
        break;
      case Field::Target:
        got = strategy::validateTakeProfit(c.text, c.entry, c.direction, Language::English);
        break;
      case Field::OptionalTarget:
        got = strategy::validateOptionalTakeProfit(c.text, c.entry, c.direction, Language::English);
        break;
    }
    // The explicit CheckMessage gives both arms of the condition one type, as a const char* and
    // std::nullopt share none. The field is cast to int because a scoped enum has no stream output
    // of its own.
    EXPECT_EQ(got, c.message ? strategy::CheckMessage(c.message) : std::nullopt)
        << static_cast<int>(c.field) << " '" << c.text << "' " << c.direction;
  }
}

TEST(TradeChecks, LeverageIsAWholeNumberFrom1To200) {
  // An empty text gets the same range message as 0 or 201, so leverage has no separate "required"
  // message.
  for (const char* text : {"0", "201", "5.5", "", "x"})
    EXPECT_EQ(strategy::validateLeverage(text, Language::English), "Enter a leverage from 1 to 200")
        << text;
  // Both ends of the range pass, and spaces around the number are ignored.
  for (const char* text : {"1", " 75 ", "200"})
    EXPECT_FALSE(strategy::validateLeverage(text, Language::English)) << text;
  EXPECT_EQ(strategy::validateLeverage("0", Language::SimplifiedChinese), "请输入 1 至 200 的杠杆");
}

TEST(TradeChecks, AnEditChecksTheStopAndFirstTargetOnlyWhenAllAreNumbers) {
  // The entry price is text in one trade and a number in the other, so the check has to read both
  // forms.
  const strategy::StrategyTrade longTrade = {{"entry_price", "100"}, {"direction", "LONG"}};
  const strategy::StrategyTrade shortTrade = {{"entry_price", 100}, {"direction", "SHORT"}};
  EXPECT_EQ(strategy::validateTradeEdit(longTrade, "100", "110", Language::English), kLongStop);
  // Commas are dropped before the number is read: "1,00" counts as 100, which is not above the
  // entry, while "1,234.5" below counts as 1234.5 and passes.
  EXPECT_EQ(strategy::validateTradeEdit(longTrade, "90", "1,00", Language::English), kLongTarget);
  // An empty stop gives no message here, although validateStopLoss asks for the field.
  EXPECT_FALSE(strategy::validateTradeEdit(longTrade, "", "110", Language::English));
  EXPECT_FALSE(strategy::validateTradeEdit(longTrade, "90", "1,234.5", Language::English));
  EXPECT_EQ(strategy::validateTradeEdit(shortTrade, "99", "90", Language::Malay),
            "Henti rugi mesti di atas harga masuk untuk dagangan SHORT");
  // Stop 100 and target 90 are the wrong way round for a LONG trade, yet without an entry price
  // there is nothing to compare them with.
  EXPECT_FALSE(
      strategy::validateTradeEdit({{"direction", "LONG"}}, "100", "90", Language::English));
}

}  // namespace
