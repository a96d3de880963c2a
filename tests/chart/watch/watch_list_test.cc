// The watch panel's logic: the sort cycle and what it stores, the stored text read back, coins
// without a quote last in either direction, the panel's layout numbers, the order book's rows
// for uneven sides, and a trade's time in the member's zone.

#include "chart/watch/watch_list.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>

#include "chart/watch/side_panel_sections.h"
#include "chart/watch/watch_list_texts.h"
#include "common/places/time_zone_names.h"
#include "platform/storage/preference_store.h"
#include "support/temp_dir.h"

namespace {

using chart::WatchListSort;
using chart::WatchListSortKey;
using market_data::TickerQuote;

constexpr auto kSymbol = WatchListSortKey::symbol;
constexpr auto kPrice = WatchListSortKey::price;
constexpr auto kChange = WatchListSortKey::change;

// The lookup keeps a reference to the map, not a copy, so the map must outlive the returned quotes
// and must not be a temporary. Later edits to the map show up at the next lookup, which the cache
// test below relies on. The second callback answers false for every coin.
chart::WatchQuotes quotesFrom(const std::map<std::string, TickerQuote>& table) {
  return {[&table](size_t, const std::string& s) -> std::optional<TickerQuote> {
            const auto it = table.find(s);
            if (it == table.end()) return std::nullopt;
            return it->second;
          },
          [](size_t, const std::string&) { return false; }};
}

TEST(WatchListSort, ThreeTapsGoFirstDirectionReversedOffAndTheStoreFollows) {
  const support::TempDir dir{"watch-list-sort"};
  {
    auto store = platform::PreferenceStore::open(dir / "preferences.sqlite3");
    // The rows are one sequence, not separate cases: each tap acts on the sort the row before it
    // left. Symbol starts ascending, while price and change start descending, so the first
    // direction belongs to the column and does not come from the old flag.
    const struct {
      WatchListSortKey tap;
      WatchListSort after;
      std::optional<std::string> stored;
    } steps[] = {
        {kSymbol, {kSymbol, false}, "symbol:asc"},
        {kSymbol, {kSymbol, true}, "symbol:desc"},
        {kSymbol, {std::nullopt, true}, std::nullopt},  // off; the flag keeps its value
        {kPrice, {kPrice, true}, "price:desc"},
        {kChange, {kChange, true}, "change:desc"},  // another column starts at its first direction
        {kChange, {kChange, false}, "change:asc"},
        {kChange, {std::nullopt, false}, std::nullopt},
    };
    WatchListSort sort;
    for (const auto& step : steps) {
      sort = chart::toggleWatchListSort(sort, step.tap);
      chart::storeWatchListSort(*store, sort);
      EXPECT_EQ(sort, step.after) << step.stored.value_or("off");
      // Switching the sort off must leave no value under the key, so the third and last rows
      // expect an empty result here rather than an empty text.
      const auto kept = store->get(chart::kWatchListSortKey);
      // The stored JSON value is turned into an optional text first, so that a missing value and a
      // wrong text are both caught by one comparison.
      EXPECT_EQ(kept ? std::optional<std::string>(kept->get<std::string>()) : std::nullopt,
                step.stored);
      // What was stored reads back as the same order.
      if (step.stored) {
        // The off state is left out because its flag is not stored. After the third tap the sort
        // is off with the flag still true, and nothing in the store could bring that true back.
        EXPECT_EQ(chart::readWatchListPreferences(*store).sort, sort);
      }
    }
    chart::storeWatchListExpanded(*store, true);
    EXPECT_TRUE(chart::readWatchListPreferences(*store).expanded);
  }
}

TEST(WatchListSort, StoredTextsReadBackLeniently) {
  // Column and direction are read independently. Only the exact lower-case "desc" sets the flag,
  // so "symbol:DESC" is ascending, and "volume:desc" loses its column but keeps the flag.
  const std::pair<const char*, WatchListSort> cases[] = {
      {"price", {kPrice, false}},  // no direction: ascending
      {"change:desc", {kChange, true}},
      {"symbol:asc", {kSymbol, false}},
      {"symbol:DESC", {kSymbol, false}},
      {"volume:desc", {std::nullopt, true}},  // an unknown column: no sorting
      {"", {std::nullopt, false}},
  };
  for (const auto& [text, sort] : cases) EXPECT_EQ(chart::readWatchListSort(text), sort) << text;
}

TEST(WatchListSort, CoinsWithoutAValueStayLastInEitherDirection) {
  const std::vector<std::string> coins = {"AAA/USDT",  "NOQ/USDT", "BBB/USDT",
                                          "ZERO/USDT", "CCC/USDT", "TIE/USDT"};
  // NOQ is missing on purpose and so has neither price nor change. ZERO has a price, but a change
  // relative to an open of 0 cannot be computed, so it counts as missing in the change order only.
  const std::map<std::string, TickerQuote> table = {
      {"AAA/USDT", {.last = 10, .open = 8}},    // +25 %
      {"BBB/USDT", {.last = 30, .open = 40}},   // -25 %
      {"ZERO/USDT", {.last = 5, .open = 0}},    // a price, but no change
      {"CCC/USDT", {.last = 20, .open = 20}},   // 0 %
      {"TIE/USDT", {.last = 10, .open = 10}}};  // 0 %, the price of AAA
  const auto quotes = quotesFrom(table);
  // Equal values keep the order of the list in both directions: CCC stays before TIE at 0 %, and
  // AAA before TIE at a price of 10. Descending is therefore not the ascending result reversed.
  // Sorting by symbol needs no quote, so NOQ takes its normal place there. Without a column the
  // list comes back as given, whatever the flag says.
  const struct {
    WatchListSort sort;
    std::vector<std::string> order;
  } cases[] = {
      {{kChange, true}, {"AAA/USDT", "CCC/USDT", "TIE/USDT", "BBB/USDT", "NOQ/USDT", "ZERO/USDT"}},
      {{kChange, false}, {"BBB/USDT", "CCC/USDT", "TIE/USDT", "AAA/USDT", "NOQ/USDT", "ZERO/USDT"}},
      {{kPrice, true}, {"BBB/USDT", "CCC/USDT", "AAA/USDT", "TIE/USDT", "ZERO/USDT", "NOQ/USDT"}},
      {{kPrice, false}, {"ZERO/USDT", "AAA/USDT", "TIE/USDT", "CCC/USDT", "BBB/USDT", "NOQ/USDT"}},
      {{kSymbol, true}, {"ZERO/USDT", "TIE/USDT", "NOQ/USDT", "CCC/USDT", "BBB/USDT", "AAA/USDT"}},
      {{std::nullopt, true}, coins},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(chart::sortedWatchListCoins(coins, c.sort, quotes), c.order)
        << chart::watchListSortText(c.sort).value_or("none");
  }
}

TEST(WatchListRows, LabelsPricesChangesAndTheSelectedRow) {
  const std::map<std::string, TickerQuote> table = {{"BTC/USDT", {.last = 64000, .open = 64000}},
                                                    {"ETHUSDT", {.last = 3000, .open = 3100}}};
  // The default sort keeps the input order, which lets the checks below address rows by index. The
  // three coins use three spellings of a symbol, and the selected one is written without the slash
  // its row has.
  const auto rows = chart::watchListRows({"BTC/USDT", "ETHUSDT", "sol/usdt:USDT"}, {},
                                         quotesFrom(table), "BTCUSDT", "Unavailable");
  // The checks below index into the rows, so a wrong count has to end the test here.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].label, "BTC");
  EXPECT_EQ(rows[0].price, "64000.00");
  EXPECT_EQ(rows[0].change, "+0.00%");
  EXPECT_EQ(rows[0].tone, chart::ChangeTone::Neutral);
  EXPECT_TRUE(rows[0].selected) << "the chart's symbol in another form";
  // 3000 against an open of 3100 is -100 / 3100, or -3.226 %, rounded to two decimals.
  EXPECT_EQ(rows[1].change, "-3.23%");
  EXPECT_EQ(rows[1].tone, chart::ChangeTone::Falling);
  EXPECT_EQ(rows[2].label, "SOL");
  // This coin has no quote and the second callback said false, so the dash appears and not the
  // "Unavailable" text passed in.
  EXPECT_EQ(rows[2].price, "—");
  EXPECT_EQ(rows[2].change, "—");
  EXPECT_FALSE(rows[2].selected);
}

TEST(WatchListRows, TheKeptTextsGiveWhatAFreshRefreshGives) {
  std::map<std::string, TickerQuote> table = {{"BTC/USDT", {.last = 64000, .open = 63000}},
                                              {"ETH/USDT", {.last = 3000, .open = 3100}}};
  const std::vector<std::string> coins = {"BTC/USDT", "ETH/USDT", "XRP/USDT"};
  const auto quotes = quotesFrom(table);
  // One cache serves all steps. A new one for each step would have no old texts to reuse, and the
  // test could not notice a stale row.
  chart::WatchRowCache cache;
  const WatchListSort sort{kChange, true};
  // Step 0 fills the cache and step 1 repeats the same input. In step 2 ETH goes from -3.23 % to
  // +6.45 % and passes BTC at +1.59 %, so the order changes with the texts. In step 3 a row that
  // had a price must lose it.
  for (int step = 0; step < 4; ++step) {
    if (step == 2) table["ETH/USDT"].last = 3300;  // ETH moves above BTC
    if (step == 3) table.erase("BTC/USDT");        // and BTC loses its quote
    const auto kept = chart::watchListRows(coins, sort, quotes, "ETH/USDT", "Unavailable", &cache);
    // The call without a cache is the reference: it builds each row from the quotes alone.
    EXPECT_EQ(kept, chart::watchListRows(coins, sort, quotes, "ETH/USDT", "Unavailable"))
        << "step " << step;
  }
  // ETH is the only coin still quoted, so it comes first. A text kept from before step 2 would
  // read 3000.00.
  EXPECT_EQ(chart::watchListRows(coins, sort, quotes, "ETH/USDT", "Unavailable", &cache)[0].price,
            "3300.00");
}

TEST(WatchListLayout, RowsAndBookLevelsByHeight) {
  const int row = chart::watchListRowHeight(14);
  EXPECT_EQ(row, 28);
  // At 28 px a row, 400 px could hold fourteen rows but gives 6, so the list takes only part of
  // the height. 2000 px still stops at 10. The count never exceeds the coins: two coins in 100 px
  // give 2 where twelve give 3, and no coins give 0.
  const struct {
    int coins;
    double height;
    int rows;
  } cases[] = {{12, 2000, 10}, {12, 100, 3}, {2, 100, 2}, {12, 400, 6}, {0, 400, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(chart::collapsedWatchRows(c.coins, c.height, row), c.rows) << c.coins << c.height;
  const double r = chart::sideRowHeight(12);
  EXPECT_DOUBLE_EQ(r, 19.2);
  // 300 / 19.2 is 15.6 rows. Five levels use ten of them for the two sides, and the middle price
  // needs a row as well.
  EXPECT_EQ(chart::bookLevelsForHeight(300, r), 5);  // the expanded panel's 300 px box
  EXPECT_EQ(chart::collapsedBookLevels(400, r), 4);
  // The collapsed book keeps at least one level even when 10 px cannot hold a single row, and
  // stops at 20 however tall the panel is.
  EXPECT_EQ(chart::collapsedBookLevels(10, r), 1);
  EXPECT_EQ(chart::collapsedBookLevels(10000, r), 20);
}

// Each side is a JSON array of price and quantity texts, best price first. Malformed text makes
// the parser throw, which fails the calling test. The fixed update id is enough because each book
// gets a single snapshot.
market_data::OrderBook bookOf(const char* bids, const char* asks) {
  market_data::OrderBook book;
  book.applyDepthSnapshot({{"lastUpdateId", 1},
                           {"bids", nlohmann::json::parse(bids)},
                           {"asks", nlohmann::json::parse(asks)}});
  return book;
}

TEST(OrderBookView, UnevenSidesShowWhatTheyHaveWithBarsOfTheLargestShownLevel) {
  const auto book =
      bookOf(R"([["99","1"],["98","2"],["97","3"],["96","4"],["95","5"],["94","6"],["93","70"]])",
             R"([["100","8"],["101","2"],["102","1"]])");
  // The explicit count of five levels comes with a height of 0, so the count cannot have been
  // worked out from the height.
  const auto view = chart::orderBookView(&book, true, 5, 0, 19.2, TickerQuote{99.5, 99.5});
  EXPECT_FALSE(view.waiting);
  // These two sizes guard front(), back() and the index 4 below, which would be undefined on a
  // shorter list.
  ASSERT_EQ(view.asks.size(), 3u);
  ASSERT_EQ(view.bids.size(), 5u) << "five of seven bids";
  EXPECT_EQ(view.asks.front().price, "102.00") << "the highest shown ask on top";
  EXPECT_EQ(view.asks.back().price, "100.00") << "the best ask just above the middle";
  EXPECT_EQ(view.bids.front().price, "99.00");
  EXPECT_EQ(view.middlePrice, "99.50");
  // The largest of the eight shown is 8 (the 70 below the fifth bid is not shown).
  EXPECT_DOUBLE_EQ(view.asks.back().barShare, 1.0);
  // The fifth bid has quantity 5 against the largest shown, 8, so 0.625. Both sides share that one
  // maximum.
  EXPECT_DOUBLE_EQ(view.bids[4].barShare, 5.0 / 8);
  EXPECT_EQ(view.bids[4].quantity, "5");

  EXPECT_EQ(chart::orderBookView(&book, true, 5, 0, 19.2, std::nullopt).middlePrice, "")
      << "no quote: an empty middle row";

  // Not in step with its stream, or none: "…" with the levels' room.
  EXPECT_TRUE(chart::orderBookView(&book, false, 5, 0, 19.2, std::nullopt).waiting);
  // With no explicit count the levels come from the height, 300 px giving 5 as in the layout test,
  // even though there is no book to show.
  const auto none = chart::orderBookView(nullptr, true, std::nullopt, 300, 19.2, std::nullopt);
  EXPECT_TRUE(none.waiting);
  EXPECT_EQ(none.levels, 5);
}

TEST(SidePanelFormats, PercentsCompactNumbersAndTheSelectedCoin) {
  EXPECT_EQ(chart::formatSignedPercent(std::nullopt), "—");
  // The sign is decided after rounding: -0.004 rounds to zero and must not print as "-0.00", while
  // -0.006 rounds to -0.01 and keeps its minus.
  const std::pair<double, const char*> percents[] = {{0.0, "+0.00%"},
                                                     {-0.0, "+0.00%"},
                                                     {-0.004, "+0.00%"},
                                                     {-0.404, "-0.40%"},
                                                     {-0.006, "-0.01%"}};
  for (const auto& [value, text] : percents)
    EXPECT_EQ(chart::formatSignedPercent(value), text) << value;
  // The unit is chosen by size without the sign, so -1000.004 becomes -1.00K. Only a true zero
  // loses its minus; tiny values keep it in exponent form. A missing number is a plain hyphen
  // here, not the long dash of the percents.
  const std::pair<std::optional<double>, const char*> compact[] = {
      {1234567890, "1.23B"}, {4500000, "4.50M"},  {-12000, "-12.00K"}, {950, "950"},
      {0.042, "0.042"},      {std::nullopt, "-"}, {-0.0, "0"},         {-1e-9, "-1e-09"},
      {-1000.004, "-1.00K"}, {-4e-7, "-4e-07"}};
  for (const auto& [value, text] : compact)
    EXPECT_EQ(chart::formatCompactNumber(value), text) << value.value_or(0);
  EXPECT_EQ(chart::selectedCoinView("BTC/USDT", TickerQuote{100, 100, 110, 90, -0.0}).volume,
            "0 USDT");

  const auto flat = chart::selectedCoinView("BTC/USDT", TickerQuote{100, 100, 110, 90, 1234567890});
  EXPECT_EQ(flat.changeLine, "+0  +0.00%");
  EXPECT_EQ(flat.tone, chart::ChangeTone::Neutral);
  EXPECT_EQ(flat.volume, "1.23B USDT");
  const auto falling = chart::selectedCoinView("BTC/USDT", TickerQuote{90, 100, 100, 90, 0});
  EXPECT_EQ(falling.changeLine, "-10.00  -10.00%");
  const auto none = chart::selectedCoinView(std::nullopt, std::nullopt);
  EXPECT_EQ(none.symbol, "—");
  EXPECT_EQ(none.price, "—");
  // The change line is left unset when there is no quote, unlike the other fields, which hold a
  // dash.
  EXPECT_FALSE(none.changeLine);
  EXPECT_EQ(none.high, "—");
}

TEST(LatestTrades, NewestFirstAtMostSixtyInTheMembersZone) {
  // Looking up a zone by name needs the database, so the test stops here if it cannot be loaded.
  ASSERT_TRUE(common::loadTimeZoneDatabase());
  // 2024-03-05 01:05:03 UTC is 09:05:03 in Kuala Lumpur.
  const std::int64_t at = 1709600703000;
  const auto zone = chart::LocalTimeZone::forSession("Asia/Kuala_Lumpur");
  EXPECT_EQ(chart::formatTradeTime(at, zone), "09:05:03");
  EXPECT_EQ(chart::formatTradeTime(at, chart::LocalTimeZone()), "01:05:03");

  std::deque<market_data::AggTrade> trades;
  // Trades go in oldest first, one second and one price unit apart, with even ids bought by the
  // taker. The newest is id 69: price 169, 69 seconds after 09:05:03, and not a taker buy. The
  // sixty kept are ids 69 down to 10.
  for (int i = 0; i < 70; ++i)
    trades.push_back({.id = i,
                      .time = at + i * 1000,
                      .price = 100.0 + i,
                      .quantity = 1500,
                      .takerBuy = i % 2 == 0});
  const auto rows = chart::latestTradeRows(&trades, zone);
  ASSERT_EQ(rows.size(), 60u);
  EXPECT_EQ(rows.front().price, "169.00");
  EXPECT_EQ(rows.front().time, "09:06:12");
  EXPECT_FALSE(rows.front().buy) << "the buyer was the maker: a sell";
  EXPECT_EQ(rows.front().quantity, "1.50K");
  EXPECT_TRUE(chart::latestTradeRows(nullptr, zone).empty());
}

TEST(WatchListTexts, EveryRowHasItsFourForms) {
  // This catches a text added without one of its translations. It checks only that each form is
  // present, not what it says.
  for (const auto* row : chart::watch_list_texts::kAll) {
    EXPECT_FALSE(row->en.empty()) << row->key;
    EXPECT_FALSE(row->ms.empty()) << row->key;
    EXPECT_FALSE(row->zhHans.empty()) << row->key;
    EXPECT_FALSE(row->zhHant.empty()) << row->key;
  }
}

}  // namespace
