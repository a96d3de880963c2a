// The in-app search without a window: text normalising, keyword lists, the ranking rules over
// coins, cards and settings in the user's language, the coin to add, the coin load's states and
// the member's coins read from the server's answer.

#include "common/search/app_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/search/app_search_entries.h"
#include "common/search/app_search_texts.h"

namespace {

using common::search::AppSearchState;
using texts::Language;
using Strings = std::vector<std::string>;

// Normalising lowers the case, beyond ASCII too, and drops blanks and separators, so "BTC/USDT"
// and "btcusdt" meet as the same text. A text of separators alone becomes empty.
TEST(AppSearchText, NormalisesAndSplits) {
  const std::pair<const char*, const char*> cases[] = {
      {"BTC/USDT", "btcusdt"},
      {"  Open \t Interest ", "openinterest"},
      {"L/S", "ls"},
      {"a\\b.c_d-e\u00b7f,g:h;i(j)k[l]m", "abcdefghijklm"},
      {"/", ""},
      {"K\u7ebf", "k\u7ebf"},
      {"\u00c9TAT", "\u00e9tat"},
  };
  for (auto [text, normalized] : cases)
    EXPECT_EQ(common::search::normalizeSearchText(text), normalized);

  EXPECT_EQ(common::search::splitKeywordList(" a, b\uff0cc\u3001 d ,, ,e f"),
            (Strings{"a", "b", "c", "d", "e f"}));
  EXPECT_TRUE(common::search::splitKeywordList(" , ").empty());
}

// Cards and settings as the dashboard hands them in; the card titles are the English ones in
// every language, which is enough for the keyword rules.
std::vector<common::search::SearchEntry> openerEntries(Language language, Strings* chosen) {
  std::vector<common::search::SearchEntry> entries;
  // Cards go in before settings, and this order shows in the results: an empty query lists it
  // unchanged, and entries of equal rank keep it.
  const std::pair<const char*, const char*> cards[] = {{"price_candlestick", "Price chart"},
                                                       {"market_pulse", "Market Pulse"},
                                                       {"trend_tracker", "Trend Tracker"}};
  // Each action owns a copy of the id but only a pointer to the caller's list, so chosen must
  // outlive the entries.
  for (auto [id, title] : cards) {
    entries.push_back(common::search::cardSearchEntry(
        {id, title, title, "Markets", "x-office-spreadsheet-symbolic",
         [chosen, id = std::string(id)] { chosen->push_back(id); }},
        language));
  }
  auto tell = [chosen](std::string id) { return [chosen, id] { chosen->push_back(id); }; };
  // The callbacks are matched by position, so their order here must follow the order of the
  // openers that settingsSearchEntries takes.
  for (auto& entry : common::search::settingsSearchEntries(
           language, {tell("settings"), tell("color_preferences"), tell("widget_settings"),
                      tell("my_coins"), tell("price_alerts"), tell("profiles")}))
    entries.push_back(std::move(entry));
  return entries;
}

// The loader calls done before it returns, so no main loop is needed for the coins to arrive.
// chosen collects what each opener was asked to open, with a prefix that tells the openers apart.
AppSearchState::Options optionsWith(Language language, Strings coins, Strings* chosen) {
  return {.entries = openerEntries(language, chosen),
          .loadCoins = [coins](auto done) { done(coins); },
          .openInMyChart = [chosen](const std::string& s) { chosen->push_back("chart " + s); },
          .openPriceAlerts = [chosen](const std::string& s) { chosen->push_back("alerts " + s); },
          .openMyCoins = [chosen] { chosen->push_back("my coins"); },
          .language = language};
}

// Flattens the groups in display order, so one comparison checks the group order and the ranking
// inside each group.
Strings shownIds(const AppSearchState::View& view) {
  Strings ids;
  for (const auto& group : view.groups) {
    for (const auto* entry : group.entries) ids.push_back(entry->id);
  }
  return ids;
}

TEST(AppSearchRanking, ByTitleThenKeywordGroupedByKind) {
  // shown and best are separate because the best entry need not be the first one shown: groups
  // keep their fixed order while rank is compared across all of them.
  struct Case {
    const char* name;
    Language language;
    Strings coins;
    const char* query;
    Strings shown;     // grouped: coins, cards, settings
    const char* best;  // what Enter opens; "" for nothing
    std::optional<std::string> addCoin;
    bool empty;
  };
  const Strings held = {"BTC/USDT", "ETH/USDT"};
  // Three groups in a row: the two held coins, the three cards, then the six settings, each in the
  // order it was handed in.
  const Strings everything = {"coin:BTC/USDT",     "coin:ETH/USDT",   "price_candlestick",
                              "market_pulse",      "trend_tracker",   "settings",
                              "color_preferences", "widget_settings", "my_coins",
                              "price_alerts",      "profiles"};
  // Take "pr": price_candlestick is the only card. Among the settings, profiles leads because its
  // title starts with the query, color_preferences follows with the query inside its title, and
  // settings and price_alerts match by keyword only, in list order. For "tr", the coin ATR/USDT is
  // shown first, yet trend_tracker is the best entry because its title starts with the query.
  const Case cases[] = {
      {"empty query: every entry in list order", Language::English, held, "", everything,
       "coin:BTC/USDT", std::nullopt, false},
      {"blank query counts as empty", Language::English, held, "   ", everything, "coin:BTC/USDT",
       std::nullopt, false},
      {"btc/usdt in small letters finds the held coin, nothing to add",
       Language::English,
       held,
       "btc/usdt",
       {"coin:BTC/USDT"},
       "coin:BTC/USDT",
       std::nullopt,
       false},
      {"btc/usdt not held: nothing found, BTC offered",
       Language::English,
       {"ETH/USDT"},
       " btc / usdt ",
       {},
       "",
       "BTC",
       true},
      {"USDT alone leaves no coin to add",
       Language::English,
       held,
       "USDT",
       {"coin:BTC/USDT", "coin:ETH/USDT"},
       "coin:BTC/USDT",
       std::nullopt,
       false},
      {"a lone slash normalises to nothing",
       Language::English,
       held,
       "/",
       {},
       "",
       std::nullopt,
       true},
      {"title start, title inside, then keyword; list order within a rank",
       Language::English,
       held,
       "pr",
       {"price_candlestick", "profiles", "color_preferences", "settings", "price_alerts"},
       "price_candlestick",
       "PR",
       false},
      {"a card title start outranks a coin containing it; Enter opens the card",
       Language::English,
       {"ATR/USDT"},
       "tr",
       {"coin:ATR/USDT", "trend_tracker", "price_candlestick"},
       "trend_tracker",
       "TR",
       false},
      {"Simplified Chinese title",
       Language::SimplifiedChinese,
       held,
       "颜色",
       {"color_preferences"},
       "color_preferences",
       std::nullopt,
       false},
      {"Traditional Chinese keyword",
       Language::TraditionalChinese,
       held,
       "紅",
       {"color_preferences"},
       "color_preferences",
       std::nullopt,
       false},
      {"Simplified Chinese card keyword",
       Language::SimplifiedChinese,
       held,
       "资金费率",
       {"price_candlestick"},
       "price_candlestick",
       std::nullopt,
       false},
      {"English keywords work in a Chinese language",
       Language::SimplifiedChinese,
       held,
       "Theme",
       {"settings"},
       "settings",
       "THEME",
       false},
      {"Malay keyword",
       Language::Malay,
       held,
       "senarai pantau",
       {"my_coins"},
       "my_coins",
       std::nullopt,
       false},
      {"the English title of a setting in Malay",
       Language::Malay,
       held,
       "all alerts",
       {"price_alerts"},
       "price_alerts",
       "ALLALERTS",
       false},
  };
  for (const auto& c : cases) {
    Strings chosen;
    // chosen is declared before the state, so the pointer held by the openers stays valid for as
    // long as the state lives.
    auto state = AppSearchState::open(optionsWith(c.language, c.coins, &chosen));
    state->setQuery(c.query);
    const auto view = state->view();
    EXPECT_EQ(shownIds(view), c.shown) << c.name;
    // Null when nothing matches; the table writes that as an empty id.
    const auto* best = state->best();
    EXPECT_EQ(best ? best->id : "", c.best) << c.name;
    EXPECT_EQ(view.addCoin, c.addCoin) << c.name;
    EXPECT_EQ(view.showEmpty, c.empty) << c.name;
    // The loader has already answered, so no query in the table may show progress.
    EXPECT_FALSE(view.showProgress) << c.name;
  }
}

// A coin is offered only when the list has loaded, the coin is not held, and its name without the
// USDT ending has 2 to 12 ASCII letters or digits.
TEST(AppSearchRanking, CoinAddRule) {
  const Strings held = {"BTC/USDT", "1000PEPE/USDT"};
  // "solusdt" and "sol usdt" both lose the ending and give SOL, while the hyphen in "sol-usdt"
  // rules it out. The length limits are pinned from both sides: one letter and thirteen are
  // refused, twelve are accepted.
  const std::tuple<const char*, bool, std::optional<std::string>> cases[] = {
      {"sol", true, "SOL"},
      {"solusdt", true, "SOL"},
      {"sol usdt", true, "SOL"},
      {"btc", true, std::nullopt},
      {"1000pepe", true, std::nullopt},
      {"sol", false, std::nullopt},  // still loading
      {"s", true, std::nullopt},
      {"abcdefghijklm", true, std::nullopt},
      {"abcdefghijkl", true, "ABCDEFGHIJKL"},
      {"sol-usdt", true, std::nullopt},
      {"币安", true, std::nullopt},
      {"", true, std::nullopt},
  };
  for (auto [query, loaded, coin] : cases)
    EXPECT_EQ(common::search::coinToAdd(query, held, loaded), coin)
        << query << " loaded " << loaded;
}

TEST(AppSearchState, CoinRowsFollowTheChartOpener) {
  for (const bool chart : {true, false}) {
    Strings chosen;
    auto options = optionsWith(Language::Malay, {"SOL/USDT"}, &chosen);
    // An empty function means there is no chart to open, so both the subtitle and the action of a
    // coin row must switch to price alerts.
    if (!chart) options.openInMyChart = nullptr;
    auto state = AppSearchState::open(std::move(options));
    // Coins stand before cards and settings in the entries, so the front one is the single coin.
    const auto& coin = state->entries().front();
    EXPECT_EQ(coin.id, "coin:SOL/USDT");
    EXPECT_EQ(coin.keywords, Strings{"SOL"});
    EXPECT_EQ(coin.subtitle, chart ? "Buka dalam Carta Saya" : "Makluman harga");
    coin.action();
    EXPECT_EQ(chosen, Strings{chart ? "chart SOL/USDT" : "alerts SOL/USDT"});
  }
}

TEST(AppSearchState, LoadingThenAFailedLoadLeavesCardsAndSettings) {
  Strings chosen;
  std::function<void(AppSearchState::Coins)> answer;
  auto options = optionsWith(Language::English, {}, &chosen);
  // Keeps the callback instead of calling it, which holds the state in loading until the test
  // answers by hand.
  options.loadCoins = [&answer](auto done) { answer = std::move(done); };
  auto state = AppSearchState::open(std::move(options));
  int notified = 0;
  auto subscription = state->observe([&] { ++notified; });

  EXPECT_TRUE(state->loading());
  EXPECT_FALSE(state->view().showProgress) << "no progress without a query";
  state->setQuery("zz");
  auto view = state->view();
  EXPECT_TRUE(view.showProgress);
  EXPECT_FALSE(view.showEmpty) << "no empty message while loading";
  EXPECT_FALSE(view.addCoin) << "no add row while loading";

  // A failed load still ends the loading, and the search goes on as if the member held no coins.
  answer(std::unexpected(platform::Failure::plain("offline")));
  EXPECT_FALSE(state->loading());
  // One notice came from setting the query "zz", the other from the answer.
  EXPECT_EQ(notified, 2);
  view = state->view();
  EXPECT_FALSE(view.showProgress);
  EXPECT_TRUE(view.showEmpty);
  // With loading over and no coin held, the two letters are enough for an offer.
  EXPECT_EQ(view.addCoin, "ZZ");
  state->setQuery("");
  EXPECT_EQ(state->entries().size(), 9u) << "three cards and six settings, no coins";

  // An answer after the screen closed is dropped.
  state->setQuery("x");
  auto late = answer;
  state.reset();
  // Nothing is asserted after this call; the test is that it runs to its end although the state is
  // gone.
  late(Strings{"BTC/USDT"});
}

// " btcusdt " is trimmed and split into BTC/USDT, "BTC" gives the same pair and is dropped as a
// repeat, and the number 12 is read as text. "ALL", a missing or null symbol and the bare string
// "SOL" give nothing, while "USDT" stays without a pair.
TEST(AppSearchCoins, SymbolsOfTheServersAnswer) {
  const auto answer = nlohmann::json::parse(R"([
    {"symbol": " btcusdt "}, {"symbol": "ALL"}, {"symbol": "eth/usdt"}, {"symbol": "USDT"},
    {"symbol": "BTC"}, {}, {"symbol": null}, {"symbol": 12}, "SOL", {"symbol": "ETH/USDT"}
  ])");
  EXPECT_EQ(common::search::searchCoinsFromAnswer(answer),
            (Strings{"BTC/USDT", "ETH/USDT", "USDT", "12/USDT"}));
  // An answer that is not an array gives no coins instead of an error.
  EXPECT_TRUE(common::search::searchCoinsFromAnswer(nlohmann::json::object()).empty());

  // A member's list is cut at the cap, in answer order, repeats not counted.
  auto many = nlohmann::json::array({{{"symbol", "BTC"}}});
  // Goes 50 past the cap, so the cut must happen whatever value the cap has.
  for (std::size_t i = 0; i < common::search::kMaxSearchCoins + 50; ++i)
    many.push_back({{"symbol", "C" + std::to_string(i) + "USDT"}});
  const auto cut = common::search::searchCoinsFromAnswer(many);
  ASSERT_EQ(cut.size(), common::search::kMaxSearchCoins);
  EXPECT_EQ(cut.front(), "BTC/USDT");
  // BTC takes the first place and C0 the second, so the last place holds the number cap minus 2.
  // With a cap of 10 that would be C8.
  EXPECT_EQ(cut.back(), "C" + std::to_string(common::search::kMaxSearchCoins - 2) + "/USDT");
}

TEST(AppSearchTexts, EveryFormPresent) {
  for (const auto* row : common::search::search_texts::kAllRows) {
    for (const auto language : texts::kLanguages)
      EXPECT_FALSE(row->form(language).empty()) << row->key;
  }
  // Counted after splitting, so blank pieces between commas do not help a card reach three
  // keywords.
  for (const auto& card : common::search::search_texts::kCardKeywords) {
    for (const auto language : texts::kLanguages)
      EXPECT_GE(common::search::splitKeywordList(card.keywords.form(language)).size(), 3u)
          << card.cardId;
  }
}

}  // namespace
