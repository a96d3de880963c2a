// The price alert form's rules at a coin's price: decimals, steps, the typed text, the direction,
// the distance and what blocks a new alert.

#include "alerts/price/price_alert_form.h"

#include <gtest/gtest.h>

#include <limits>

#include "alerts/price/price_alert_texts.h"

namespace {

using alerts::PriceAlertProblem;

// Calls the form's functions directly on plain numbers and text. The coin's current price, which
// may be missing, picks the decimals and the step; the typed text becomes a number or nothing, and
// that number is then judged against the current price and the monitor's alerts. The last test
// only checks that the texts are there in four languages.
TEST(PriceAlertForm, DecimalsAndStepFollowThePriceSize) {
  const struct {
    std::optional<double> current;
    int decimals;
    double step;
    const char* written;
  } cases[] = {
      {500, 2, 0.1, "500.00"},          {2.5, 4, 0.001, "2.5000"}, {0.05, 6, 0.00001, "0.050000"},
      {std::nullopt, 2, 0.001, "1.00"}, {0, 2, 0.001, "0.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.current.value_or(-1));
    EXPECT_EQ(alerts::alertPriceDecimals(c.current), c.decimals);
    EXPECT_NEAR(alerts::alertPriceStep(c.current), c.step, c.step * 1e-9);
    // Writes the price itself, 1 when there is no price and 0 at 0, so the missing price reads
    // 1.00 with two decimals.
    EXPECT_EQ(
        alerts::formatAlertPrice(c.current.value_or(1) > 0 ? c.current.value_or(1) : 0, c.current),
        c.written);
  }
}

TEST(PriceAlertForm, TheTypedTextReadsWithoutCommasAndWithinTheField) {
  const struct {
    const char* text;
    std::optional<double> read;
  } cases[] = {
      {" 5,10 ", 510},
      {"1,234.5", 1234.5},
      {".", std::nullopt},
      {",", std::nullopt},
      {"", std::nullopt},
      {"1e999", std::nullopt},
      {"nan", std::nullopt},
      {"12a", std::nullopt},
      {"1234567890123456789012345", std::nullopt},  // 25 characters
      {"123456789012345678901234", 123456789012345678901234.0},
  };
  // Commas are dropped wherever they stand, so 5,10 is 510 and not 5.1. The field takes 24
  // characters and refuses 25; 1e999 and nan give no number, so neither reaches the price rules.
  for (const auto& c : cases) EXPECT_EQ(alerts::parseAlertPriceInput(c.text), c.read) << c.text;
}

TEST(PriceAlertForm, DirectionDistanceStepsAndSlider) {
  // At 500: 5,10 rises without a warning, 400 falls 20 % away, the exact price keeps the side.
  EXPECT_TRUE(alerts::resolveAlertDirection(false, 510, 500));
  EXPECT_NEAR(*alerts::priceDistancePercent(510, 500), 2, 1e-9);
  EXPECT_FALSE(alerts::resolveAlertDirection(true, 400, 500));
  EXPECT_NEAR(*alerts::priceDistancePercent(400, 500), 20, 1e-9);
  EXPECT_FALSE(alerts::resolveAlertDirection(false, 500, 500));
  EXPECT_FALSE(alerts::priceDistancePercent(std::nullopt, 500));
  // Decrease on an empty field at 2.5, and on a value of one step.
  EXPECT_EQ(alerts::formatAlertPrice(*alerts::steppedAlertPrice(std::nullopt, 2.5, -1), 2.5),
            "2.4990");
  // 0.001 less one step of 0.001 is 0, which is no target for an alert, so the step yields
  // nothing.
  EXPECT_FALSE(alerts::steppedAlertPrice(0.001, 2.5, -1));
  // Without a price the step starts from 0: 0 + 0.001 is 0.001, which two decimals show as 0.00.
  EXPECT_EQ(alerts::formatAlertPrice(*alerts::steppedAlertPrice(std::nullopt, std::nullopt, 1),
                                     std::nullopt),
            "0.00");
  EXPECT_NEAR(alerts::alertSliderPercent(105, 100), 5, 1e-9);
  // 400 is 300 % above 100, but the slider ends at 10.
  EXPECT_DOUBLE_EQ(alerts::alertSliderPercent(400, 100), 10);
  EXPECT_EQ(alerts::formatAlertPrice(100 * 1.05, 100), "105.00");
  EXPECT_EQ(alerts::formatAlertPrice(2.5 * 1.05, 2.5), "2.6250");
}

alerts::PriceAlertRecord alertAt(int id, const char* target, bool enabled, const char* symbol) {
  alerts::PriceAlertRecord alert;
  alert.id = id;
  alert.symbol = symbol;
  alert.direction = "UP";
  alert.targetPrice = target;
  alert.enabled = enabled;
  return alert;
}

TEST(PriceAlertForm, ProblemsInTheirOrder) {
  alerts::PriceAlertMonitor monitor;
  monitor.setAlerts({alertAt(1, "510", false, "BTC"), alertAt(2, "520", true, "BTCUSDT"),
                     alertAt(3, "530", true, "ETH")});
  const struct {
    std::optional<double> typed;
    PriceAlertProblem problem;
  } cases[] = {
      {510, PriceAlertProblem::none},  // a switched-off alert does not block
      {520, PriceAlertProblem::duplicate},     {530, PriceAlertProblem::none},  // another coin's
      {500, PriceAlertProblem::samePrice},     {0, PriceAlertProblem::none},
      {std::nullopt, PriceAlertProblem::none},
  };
  // 520 is a duplicate although the alert says BTCUSDT and the form BTC/USDT, since both name one
  // coin. Neither 0 nor an empty field is reported as a problem here.
  for (const auto& c : cases)
    EXPECT_EQ(alerts::priceAlertProblem(monitor, "BTC/USDT", c.typed, 500, false), c.problem)
        << c.typed.value_or(-1);
  std::vector<alerts::PriceAlertRecord> full;
  for (int id = 1; id <= 10; ++id) full.push_back(alertAt(id, "900", id % 2 == 0, "BTC"));
  monitor.setAlerts(full);  // the limit is 10 until a list says otherwise
  // 500 is also the current price, so this shows that the limit is reported first. Half of the ten
  // alerts are switched off and still count.
  EXPECT_EQ(alerts::priceAlertProblem(monitor, "BTC", 500, 500, true), PriceAlertProblem::limit);
}

TEST(PriceAlertTexts, EveryRowHasItsFourForms) {
  for (const auto* row : alerts::price_alert_texts::kAll)
    for (auto language : {texts::Language::English, texts::Language::Malay,
                          texts::Language::SimplifiedChinese, texts::Language::TraditionalChinese})
      EXPECT_FALSE(row->form(language).empty()) << row->key;
}

}  // namespace
