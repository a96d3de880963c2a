// What the alerts bar says for a trigger and where a tap on a server entry leads.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "alerts/notices/alert_entry_texts.h"

namespace {

using nlohmann::json;
namespace t = alerts::alert_entry_texts;

const texts::AppLocalizations& english() {
  return texts::localizationsFor(texts::Language::English);
}

// Fills just the fields the sentence needs. The target is text, as the alert keeps it, while the
// current price is a number, so the two can be formatted differently.
alerts::PriceAlertTrigger priceTrigger(const char* symbol, const char* direction,
                                       const char* target, double price) {
  alerts::PriceAlertTrigger trigger;
  trigger.alert.symbol = symbol;
  trigger.alert.direction = direction;
  trigger.alert.targetPrice = target;
  trigger.price = price;
  return trigger;
}

// Null and blank values give an empty label and not a bare "/USDT". The slash is the only sign of
// a finished pair: BTCUSDT has none and becomes BTCUSDT/USDT. A number is turned into text first.
TEST(AlertEntryTexts, APairIsTheTrimmedTextWithUsdtUnlessItHasASlash) {
  const std::pair<json, const char*> cases[] = {
      {"BTC", "BTC/USDT"}, {" ETH/USDT ", "ETH/USDT"},  {nullptr, ""},
      {"   ", ""},         {"BTCUSDT", "BTCUSDT/USDT"}, {7, "7/USDT"}};
  for (const auto& [value, pair] : cases) EXPECT_EQ(alerts::coinPairLabel(value), pair) << value;
}

// A target that reads as a number is formatted like a price, 150 becoming 150.00, and one that
// does not, such as "lots", is shown as stored. The symbol goes in unescaped because the result is
// plain text, not markup.
TEST(AlertEntryTexts, APriceTriggerSaysWhereItWentAndWhereItIs) {
  const struct {
    alerts::PriceAlertTrigger trigger;
    const char* text;
    bool rising;
  } cases[] = {
      {priceTrigger("SOL", "UP", "150", 150.25), "SOL/USDT has risen to 150.00 (now 150.25)", true},
      {priceTrigger("ETH", "DOWN", "0.5", 0.4987), "ETH/USDT has fallen to 0.5 (now 0.4987)",
       false},
      {priceTrigger("BTC", "UP", "lots", 1), "BTC/USDT has risen to lots (now 1.00)", true},
      {priceTrigger("A<b>", "UP", "1", 1), "A<b>/USDT has risen to 1.00 (now 1.00)", true}};
  for (const auto& c : cases) {
    const auto entry = alerts::priceAlertTriggerText(english(), c.trigger);
    EXPECT_EQ(entry.text, c.text);
    // Rising follows the alert's direction and not a comparison of prices: the last case has
    // target and price both at 1 and still counts as rising.
    EXPECT_EQ(entry.rising, c.rising) << c.text;
  }
  // The same trigger in another language changes the words but leaves pair and numbers alone.
  const auto malay = alerts::priceAlertTriggerText(texts::localizationsFor(texts::Language::Malay),
                                                   priceTrigger("SOL", "UP", "150", 150.25));
  EXPECT_EQ(malay.text, "SOL/USDT telah naik ke 150.00 (kini 150.25)");
}

// One trigger is changed step by step, so each check differs from the one before by a single flag.
TEST(AlertEntryTexts, AnEarlyRsiTriggerAddsItsSecondSentence) {
  alerts::RsiDivergenceTrigger trigger;
  trigger.alert.symbol = "BTC";
  trigger.alert.timeframe = "4h";
  trigger.up = true;
  const std::string first =
      "Up-type RSI divergence on BTC/USDT 4h: price made a lower low, RSI a higher low. A "
      "pattern, not a forecast.";
  EXPECT_EQ(alerts::rsiDivergenceTriggerText(english(), trigger).text, first);
  // Being early only appends a sentence after a space; the first sentence and the direction stay
  // the same.
  trigger.early = true;
  const auto early = alerts::rsiDivergenceTriggerText(english(), trigger);
  EXPECT_EQ(early.text, first + " Confirmed early: the 4h candle is still open.");
  EXPECT_TRUE(early.rising);
  // The direction flag picks both the opening word and the rising flag, and does so while the
  // trigger is still early.
  trigger.up = false;
  EXPECT_TRUE(alerts::rsiDivergenceTriggerText(english(), trigger).text.starts_with("Down-type"));
  EXPECT_FALSE(alerts::rsiDivergenceTriggerText(english(), trigger).rising);
}

// The default set shows rising in green. Choosing red for rising swaps both colours, so falling
// turns green and the two never share one.
TEST(AlertEntryTexts, TheMembersRisingColourDecides) {
  const common::ColorSet green{}, red{.rising = common::RisingColor::Red};
  EXPECT_EQ(alerts::triggerColour(green, true), common::kStandardGreen);
  EXPECT_EQ(alerts::triggerColour(green, false), common::kStandardRed);
  EXPECT_EQ(alerts::triggerColour(red, true), common::kStandardRed);
  EXPECT_EQ(alerts::triggerColour(red, false), common::kStandardGreen);
}

// The text before the colon in the key picks the kind, and the kind decides which other fields are
// filled. Message parameters that are an array give an empty text instead of an error, a symbol
// keeps its case in the pair label, and a market collapse names its table but leaves its symbol
// out. A null key makes the entry plain.
TEST(AlertEntryTexts, EachPrefixOpensItsPage) {
  using K = alerts::ServerEntryKind;
  const struct {
    const char* entry;
    K kind;
    const char* table;
    const char* column;
    const char* text;
  } cases[] = {
      {R"({"alert_key":"registration-review:1","message_params":{"account_email":"n@x.test"}})",
       K::RegistrationReview, "", "", "n@x.test"},
      {R"({"alert_key":"registration-review:2"})", K::RegistrationReview, "", "", ""},
      {R"({"alert_key":"registration-review:3","message_params":["n@x.test"]})",
       K::RegistrationReview, "", "", ""},
      {R"({"alert_key":"early-signal:9","symbol":"sol"})", K::EarlySignal, "", "", "sol/USDT"},
      {R"({"alert_key":"strategy-mega:4","symbol":"ETH/USDT"})", K::StrategyMega, "scanner_signals",
       "symbol", "ETH/USDT"},
      {R"({"alert_key":"market-collapse:5","symbol":"BTC"})", K::MarketCollapse,
       "market_collapse_states", "", ""},
      {R"({"alert_key":"manual-trade:6"})", K::ManualTrade, "", "", ""},
      {R"({"alert_key":null,"id":1})", K::Plain, "", "", ""}};
  for (const auto& c : cases) {
    const auto target = alerts::serverAlertTarget(json::parse(c.entry));
    EXPECT_EQ(target.kind, c.kind) << c.entry;
    EXPECT_EQ(target.table, c.table) << c.entry;
    EXPECT_EQ(target.searchColumn, c.column) << c.entry;
    EXPECT_EQ(target.text, c.text) << c.entry;
    // Highlighting depends on the kind alone, and manual trades and plain entries go without it.
    EXPECT_EQ(alerts::isHighlighted(target.kind), c.kind != K::ManualTrade && c.kind != K::Plain);
  }
}

// A row with one translation left out would show an empty label in that language only, so each
// listed row is checked in all four. The printed key tells which row failed.
TEST(AlertEntryTexts, EveryRowHasItsFourForms) {
  for (const auto* row : {&t::kHasRisen, &t::kHasFallen, &t::kScannerSignals,
                          &t::kMarketCollapseStates, &t::kStopSound, &t::kAlertsBar})
    for (auto language : {texts::Language::English, texts::Language::Malay,
                          texts::Language::SimplifiedChinese, texts::Language::TraditionalChinese})
      EXPECT_FALSE(row->form(language).empty()) << row->key;
}

}  // namespace
