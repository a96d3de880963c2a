// Names the service sends reach a label through each reader family's own road: each road shows
// the name cleaned (no direction overrides, isolates or line breaks), and what is a key keeps the
// value as sent.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/forecast/forecast_registry.h"
#include "analytics/macd/presets/macd_presets.h"
#include "analytics/macd/shadow_book_labels.h"
#include "analytics/scanner/feed/breakout_episode.h"
#include "analytics/scanner/signals/scanner_signals_rows.h"
#include "analytics/scanner/views/leader_summary.h"
#include "analytics/smc/company/company_smc_trades.h"
#include "analytics/trend/trend_rankings.h"
#include "common/selector_options.h"
#include "common/texts/app_localizations.h"
#include "dashboard/workspaces/trends_info.h"

namespace {

using nlohmann::json;
using texts::Language;

// At namespace scope these need no capture, so the lambdas below can use them with empty brackets.
const texts::AppLocalizations kEnglish(Language::English);
const common::ColorSet kColours{common::RisingColor::Green, nullptr};

// A right-to-left override, "BTC", an isolate opened, "USDT", the isolate closed, then a carriage
// return and line feed. Cleaning must leave just the seven letters "BTCUSDT".
constexpr const char* kHostile = "\u202EBTC\u2066USDT\u2069\r\n";

// One way from a sent name to the screen: `label` builds the smallest record its reader accepts
// around the name and returns the text shown, which must equal `shown`. `reader` only names the
// road in a failure.
struct Road {
  const char* reader;
  std::function<std::string(const std::string& name)> label;
  std::string shown;
};

TEST(ServerNames, EveryReaderShowsTheNameCleaned) {
  const std::vector<Road> roads = {
      {"scanner signal rows",
       [](const std::string& name) {
         // The nested braces make {"data": [{"symbol": name}]}, an array of one row.
         const json answer = {{"data", {{{"symbol", name}}}}};
         const auto rows = scanner::scannerSignalRows(&answer);
         // One row gives two labels, joined by a bar so that a single comparison covers both:
         // "BTC/USDT" and "BTCUSDT".
         return scanner::displaySymbol(rows.at(0).symbol) + "|" +
                scanner::shortSymbolLabel(rows.at(0).symbol);
       },
       "BTC/USDT|BTCUSDT"},
      {"scanner leaders",
       [](const std::string& name) {
         return scanner::leaderRowView({{"symbol", name}}, std::nullopt, Language::English).title;
       },
       "BTCUSDT"},
      {"breakout episodes",
       [](const std::string& name) {
         return scanner::breakoutEpisodePlan({{"symbol", name}}, Language::English, kColours).name;
       },
       "BTCUSDT"},
      {"shadow books",
       [](const std::string& name) {
         return macd::shadowTradeBookLabel({{"book_key", "x"}, {"book_label", name}},
                                           Language::English);
       },
       "BTCUSDT"},
      {"macd presets",
       [](const std::string& name) {
         const auto preset = macd::readMacdPresetRecord({{"name", name}, {"description", name}});
         return preset.name + "|" + preset.description;
       },
       "BTCUSDT|BTCUSDT"},
      {"trend rankings",
       [](const std::string& name) {
         return trend::buildRankingRow({{"symbol", name}}, 24, kEnglish, kColours).title;
       },
       "BTCUSDT"},
      {"forecast registry",
       [](const std::string& name) {
         const auto registry = forecast::readForecastRegistry({{"data", {{{"symbol", name}}}}});
         // at(0) throws if the reader dropped the coin, which fails the test instead of reading
         // past the end.
         return forecast::registryCoinView(registry.coins.at(0), Language::English, {kColours})
             .symbol;
       },
       "BTCUSDT"},
      {"company trade book",
       [](const std::string& name) {
         return smc::smcTradeLabel({{"symbol", name}}, "symbol");
       },
       "BTCUSDT"},
      {"server tables",
       [](const std::string& name) {
         // The title is found by the id "t1", which is why the id is given twice and only the name
         // is hostile.
         return dashboard::serverTableTitle(kEnglish, {{{"id", "t1"}, {"name", name}}}, "t1");
       },
       "BTCUSDT"},
      {"symbol choices",
       [](const std::string& name) {
         const std::string symbols[] = {name};
         const auto choices = common::symbolFilterItems(symbols);
         // The suffix appears only if the choice's value is still the name byte for byte. Cleaning
         // the value along with the label would lose it and fail the comparison.
         return choices.at(0).label + (choices.at(0).value == name ? "|sent as given" : "");
       },
       "BTCUSDT|sent as given"},
  };
  // EXPECT rather than ASSERT, so one failing road does not hide the others.
  for (const auto& road : roads) EXPECT_EQ(road.label(kHostile), road.shown) << road.reader;
}

// The counterpart of the test above: the same readers that clean a title must leave the symbol
// beside it untouched, since a cleaned key would no longer equal the one the service sent.
TEST(ServerNames, KeysKeepTheNameAsSent) {
  const json row = {{"symbol", kHostile}};
  EXPECT_EQ(scanner::leaderRowView(row, std::nullopt, Language::English).symbol, kHostile);
  EXPECT_EQ(scanner::breakoutEpisodePlan(row, Language::English, kColours).symbol, kHostile);
  EXPECT_EQ(trend::buildRankingRow(row, 24, kEnglish, kColours).symbol, kHostile);
  // smcTradeText gives the field as sent, where smcTradeLabel above gives it cleaned.
  EXPECT_EQ(smc::smcTradeText(row, "symbol"), kHostile);
  // The editor starts from the record, so a saved preset keeps its name as it came.
  EXPECT_EQ(macd::readMacdPresetRecord({{"name", kHostile}}).record["name"], kHostile);
}

}  // namespace
