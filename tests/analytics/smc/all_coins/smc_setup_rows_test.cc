// How the SMC "All coins" view shows its setups: the two sides, the status chips and their
// colours, the result in R, the five values, the side labels, the about text and the windows.

#include "analytics/smc/all_coins/smc_setup_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nlohmann::json;
using namespace smc;
using L = ::texts::Language;

// The expected colours of gain and loss under the default rising colour. The test with red rising
// expects the same two values in swapped places.
constexpr common::Argb kGreen = 0xFF4CAF50;
constexpr common::Argb kRed = 0xFFFF5252;
// After the colour set come the accent seen on open setups and the entry price, the muted colour
// of the setup time, and the optional second muted colour used for missing results and for setups
// that ran out of time.
const SmcSetupPalette kPalette{{}, 0xFF42A5F5, 0xFF9E9E9E, 0xFF777777};

// Sends the row through the answer's reader, so these tests cover reading and display together. If
// the reader dropped the row, at(0) would throw and fail the test. The row is returned by value
// because the answer is a temporary.
SmcSetupRow rowWith(json row) {
  return readSmcSetupsAnswer({{"data", json::array({row})}}).data.at(0);
}

// Eight entries go in and the reader drops the one that is plain text, leaving seven. Of these,
// three are LONG and two are SHORT. "long" and "FLAT" stay in the data but join neither side,
// because the direction must match exactly.
TEST(SmcSetupSides, OnlyLongAndShortAsSent) {
  json data = json::array();
  for (auto direction : {"LONG", "SHORT", "LONG", "long", "SHORT", "LONG", "FLAT"})
    data.push_back({{"symbol", std::string(direction) + "USDT"}, {"direction", direction}});
  data.insert(data.begin() + 2, "a text among the rows");
  const auto answer = readSmcSetupsAnswer({{"data", data}});
  ASSERT_EQ(answer.data.size(), 7u);
  const auto sides = splitSmcSetups(answer.data);
  EXPECT_EQ(sides.longs.size(), 3u);
  EXPECT_EQ(sides.shorts.size(), 2u);
  EXPECT_EQ(smcLongSetupsLabel(L::English, 3), "Long setups (3)");
  EXPECT_EQ(smcShortSetupsLabel(L::English, 2), "Short setups (2)");
  EXPECT_EQ(smcLongSetupsLabel(L::SimplifiedChinese, 3), "多头设置（3）");
  EXPECT_EQ(smcShortSetupsLabel(L::TraditionalChinese, 0), "空頭設定（0）");
  EXPECT_EQ(smcShortSetupsLabel(L::Malay, 2), "Persediaan Short (2)");
}

// The plus sign and the gain colour need a result above zero, so 0 is shown in the loss colour.
// -0.001 rounds to zero and must lose its minus sign. The text "1.5" is not accepted as a number
// and shows the dash, just like null.
TEST(SmcSetupRows, TheResultInR) {
  struct Case {
    json rMultiple;
    std::string text;
    common::Argb colour;
  };
  const Case cases[] = {
      {0, "0.00R", kRed},   {1.5, "+1.50R", kGreen},         {"1.5", "\u2014", 0xFF777777},
      {-1, "-1.00R", kRed}, {nullptr, "\u2014", 0xFF777777}, {-0.001, "0.00R", kRed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rMultiple.dump());
    const auto model =
        smcSetupRowModel(rowWith({{"r_multiple", c.rMultiple}}), L::English, kPalette);
    ASSERT_EQ(model.values.size(), 5u);
    EXPECT_EQ(model.values[4].label, "Result");
    EXPECT_EQ(model.values[4].value, c.text);
    EXPECT_EQ(model.values[4].colour, c.colour);
  }
  // Works on a copy, so the shared palette keeps its second muted colour for the other tests.
  auto noSecond = kPalette;
  noSecond.secondMuted.reset();
  EXPECT_EQ(smcSetupRowModel(rowWith(json::object()), L::English, noSecond).values[4].colour,
            0xFF9E9E9Eu)
      << "the muted colour stands in for the second one";
}

// Status is matched after trimming and without regard to case, so " tp " is a take profit. A null
// status is shown as waiting, the same as PENDING. The orange of that chip is not part of the
// palette passed in, so changing the palette does not change it.
TEST(SmcSetupRows, StatusChips) {
  struct Case {
    json status;
    std::string label;
    common::Argb colour;
  };
  const Case cases[] = {
      {"TP", "Take profit", kGreen},      {"SL", "Stop loss", kRed},
      {"TIME_LIMIT", "Time", 0xFF777777}, {"EXPIRED", "Expired", 0xFF777777},
      {"OPEN", "Open", 0xFF42A5F5},       {"PENDING", "Waiting", 0xFFFF9800},
      {nullptr, "Waiting", 0xFFFF9800},   {" tp ", "Take profit", kGreen},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status.dump());
    const auto model =
        smcSetupRowModel(rowWith({{"id", 42}, {"status", c.status}}), L::English, kPalette);
    EXPECT_EQ(model.statusLabel, c.label);
    EXPECT_EQ(model.statusColour, c.colour);
    // The numeric id becomes text in the key, which ties the chip to its setup.
    EXPECT_EQ(model.statusKey, "smc-setup-status:42");
  }
  EXPECT_EQ(
      smcSetupRowModel(rowWith({{"status", "OPEN"}}), L::SimplifiedChinese, kPalette).statusLabel,
      "持仓中");
}

TEST(SmcSetupRows, TitleAndValues) {
  // Prices use two decimals at 64000.5 but keep the significant digits of a small price such as
  // 0.000123456, which two decimals would turn into 0.00. A price sent as text, like the stop
  // here, shows the dash.
  const auto model = smcSetupRowModel(rowWith({{"symbol", "BTCUSDT"},
                                               {"timeframe", "15m"},
                                               {"setup_time", "01-02 09:15"},
                                               {"limit_price", 64000.5},
                                               {"stop_price", "63000"},
                                               {"target_price", 0.000123456}}),
                                      L::English, kPalette);
  EXPECT_EQ(model.title, "BTCUSDT");
  EXPECT_EQ(model.timeframe, "15m");
  // The order is part of the contract: the other tests here, for example, read the result at index
  // 4 and the stop loss at index 2.
  const std::vector<std::pair<std::string, std::string>> expected = {{"Setup", "01-02 09:15"},
                                                                     {"Entry", "64000.50"},
                                                                     {"Stop loss", "\u2014"},
                                                                     {"Take profit", "0.000123456"},
                                                                     {"Result", "\u2014"}};
  // Stops the test on a wrong count, because the loop and the colour checks below index into the
  // values.
  ASSERT_EQ(model.values.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(model.values[i].label, expected[i].first);
    EXPECT_EQ(model.values[i].value, expected[i].second);
  }
  EXPECT_EQ(model.values[0].colour, 0xFF9E9E9Eu);
  EXPECT_EQ(model.values[1].colour, 0xFF42A5F5u);
  // The colour goes with the kind of value and not with its content: the stop loss is in the loss
  // colour although it shows just a dash.
  EXPECT_EQ(model.values[2].colour, kRed);
  EXPECT_EQ(model.values[3].colour, kGreen);
  const auto bare = smcSetupRowModel(rowWith(json::object()), L::English, kPalette);
  EXPECT_EQ(bare.values[0].value, "\u2014");
  EXPECT_FALSE(bare.timeframe);
}

// Red rising swaps the whole pair. A take profit and a result of 2 turn red, and the stop loss
// price turns green.
TEST(SmcSetupRows, RedRisingSwapsTheColours) {
  const SmcSetupPalette red{{common::RisingColor::Red, nullptr}, 0xFF42A5F5, 0xFF9E9E9E, {}};
  const auto model =
      smcSetupRowModel(rowWith({{"status", "TP"}, {"r_multiple", 2}}), L::English, red);
  EXPECT_EQ(model.statusColour, kRed);
  EXPECT_EQ(model.values[4].colour, kRed);
  EXPECT_EQ(model.values[2].colour, kGreen);
}

// The standard text has its timeframes fixed, so the "30m" passed with it has no effect. The
// company text names the rule's own timeframe.
TEST(SmcAllCoinsAbout, StandardOrTheCompanysRule) {
  EXPECT_EQ(smcAllCoinsAbout(L::English, false, "30m"),
            "Every setup of the standard rule (15m, 1h EMA 200) on every monitored coin, recorded "
            "as it completes. Newest first. Results come from 5m candles.");
  const auto company30 = readSmcSetupsAnswer({{"scope", "company"}, {"timeframe", "30m"}});
  EXPECT_TRUE(company30.companyScope);
  EXPECT_EQ(smcAllCoinsAbout(L::English, company30.companyScope, company30.timeframe),
            "Only setups generated by this company's 30m rule on its enabled company coins since "
            "the rule was activated. Newest first. Results come from 5m candles.");
  // A company answer without a timeframe reads as 15m, so the sentence still names one.
  const auto company = readSmcSetupsAnswer({{"scope", "company"}});
  EXPECT_EQ(smcAllCoinsAbout(L::English, company.companyScope, company.timeframe),
            "Only setups generated by this company's 15m rule on its enabled company coins since "
            "the rule was activated. Newest first. Results come from 5m candles.");
  EXPECT_FALSE(readSmcSetupsAnswer({{"scope", "standard"}}).companyScope);
}

// A window of one day is labelled in hours, the others in days. The label takes no language, so
// one check of the list covers them all, along with the order of the windows.
TEST(SmcSetupWindows, LabelsInEveryLanguage) {
  std::vector<std::string> labels;
  for (int days : kSmcSetupWindows) labels.push_back(smcWindowLabel(days));
  EXPECT_EQ(labels, (std::vector<std::string>{"24h", "7d", "30d"}));
}

}  // namespace
