// The standard studies against values computed by an independent library (Tulip Indicators) on a
// random walk with a flat stretch and a gap; the fixtures are made by
// scripts/make-indicator-fixtures. Where the reference seeds its smoothing differently (DMI and
// ADX), the values are compared once the seed has faded.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "indicators/derived_series.h"
#include "indicators/macd.h"
#include "indicators/moving_averages.h"
#include "indicators/oscillators.h"
#include "indicators/trend_overlays.h"

namespace {

using indicators::IndicatorSeries;

using Table = std::map<std::string, std::vector<double>>;

Table readCsv(const std::string& name) {
  std::ifstream file(std::string(VANTYR_SOURCE_DIR) + "/tests/indicators/reference/" + name);
  EXPECT_TRUE(file.good()) << name;
  std::string line;
  std::getline(file, line);
  std::vector<std::string> header;
  std::stringstream names(line);
  for (std::string cell; std::getline(names, cell, ',');) header.push_back(cell);
  Table table;
  while (std::getline(file, line)) {
    std::size_t column = 0;
    std::size_t from = 0;
    while (column < header.size()) {
      const std::size_t to = std::min(line.find(',', from), line.size());
      double value = std::nan("");
      if (to > from) std::from_chars(line.data() + from, line.data() + to, value);
      table[header[column++]].push_back(value);
      from = to + 1;
    }
  }
  return table;
}

struct Reference : testing::Test {
  static void SetUpTestSuite() {
    candles = new Table(readCsv("candles.csv"));
    expected = new Table(readCsv("tulip_values.csv"));
  }
  static void TearDownTestSuite() {
    delete candles;
    delete expected;
  }
  static const std::vector<double>& in(const char* field) { return candles->at(field); }

  // Every entry from `from` on agrees at 1e-9 relative (1e-9 absolute below 1), and an entry has
  // a value exactly where the reference has one.
  static void expectMatches(const char* name, const IndicatorSeries& actual, std::size_t from = 0) {
    const auto& reference = expected->at(name);
    ASSERT_EQ(actual.size(), reference.size()) << name;
    std::size_t compared = 0;
    for (std::size_t i = from; i < actual.size(); ++i) {
      ASSERT_EQ(std::isnan(actual[i]), std::isnan(reference[i])) << name << " at " << i;
      if (std::isnan(reference[i])) continue;
      EXPECT_NEAR(actual[i], reference[i], 1e-9 * std::max(1.0, std::fabs(reference[i])))
          << name << " at " << i;
      ++compared;
    }
    EXPECT_GT(compared, 100u) << name;
  }

  static inline Table* candles = nullptr;
  static inline Table* expected = nullptr;
};

TEST_F(Reference, MovingAveragesBandsAndChannels) {
  const auto& close = in("close");
  const auto ma = indicators::movingAverageLines(close);
  const auto ema = indicators::emaLines(close);
  const char* maNames[] = {"sma7", "sma25", "sma99"};
  const char* emaNames[] = {"ema7", "ema25", "ema99"};
  for (int k = 0; k < 3; ++k) {
    expectMatches(maNames[k], ma[k]);
    expectMatches(emaNames[k], ema[k]);
  }
  const auto boll = indicators::computeBollinger(close);
  expectMatches("boll_upper", boll.upper);
  expectMatches("boll_middle", boll.middle);
  expectMatches("boll_lower", boll.lower);
  const auto dc = indicators::computeDonchian(in("high"), in("low"));
  expectMatches("dc_upper", dc.upper);
  expectMatches("dc_middle", dc.middle);
  expectMatches("dc_lower", dc.lower);
  expectMatches("atr14", indicators::averageTrueRange(in("high"), in("low"), close));
  const auto kc = indicators::computeKeltner(in("high"), in("low"), close);
  expectMatches("kc_upper", kc.upper);
  expectMatches("kc_middle", kc.middle);
  expectMatches("kc_lower", kc.lower);
}

TEST_F(Reference, IchimokuLinesAndTheAwesomeOscillator) {
  const auto lines = indicators::computeIchimoku(in("high"), in("low"), in("close"));
  expectMatches("tenkan", lines.tenkan);
  expectMatches("kijun", lines.kijun);
  expectMatches("span_a", lines.spanA);
  expectMatches("span_b", lines.spanB);
  expectMatches("chikou", lines.chikou);
  expectMatches("ao", indicators::computeAo(in("high"), in("low")));
}

TEST_F(Reference, MacdComposedFromSeededAverages) {
  const auto macd = indicators::computeMacd(in("close"));
  expectMatches("macd_dif", macd.dif);
  expectMatches("macd_dea", macd.dea);
  expectMatches("macd_histogram", macd.histogram);
}

TEST_F(Reference, RsiStochRsiDmiAndObv) {
  const auto rsi = indicators::computeRsiLines(in("close"));
  expectMatches("rsi6", rsi[0]);
  expectMatches("rsi12", rsi[1]);
  expectMatches("rsi24", rsi[2]);
  const auto stoch = indicators::computeStochRsi(in("close"));
  expectMatches("stochrsi_k", stoch.k);
  expectMatches("stochrsi_d", stoch.d);
  // The reference seeds DI with 13 true ranges and ADX one candle earlier; after 400 candles the
  // seed weighs less than 1e-12.
  const auto dmi = indicators::computeDmi(in("high"), in("low"), in("close"));
  expectMatches("plus_di", dmi.plusDi, 400);
  expectMatches("minus_di", dmi.minusDi, 400);
  expectMatches("adx", dmi.adx, 400);
  expectMatches("obv", indicators::computeObv(in("close"), in("volume")));
}

}  // namespace
