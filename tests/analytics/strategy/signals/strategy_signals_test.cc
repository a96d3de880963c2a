// The strategy signals as the card reads them: derived values from lenient fields, the filters,
// sorts and counts over the three categories, and what one signal's card says.

#include "analytics/strategy/signals/strategy_signals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/strategy/signals/signal_card_texts.h"

namespace {

using nlohmann::json;
using namespace strategy;
using Category = StrategySignalCategory;

// Feeds hand-written JSON through the signal readers and checks the derived values, the filtered
// and sorted lists, the counts and the card texts. Single entries go through this helper, whose
// second argument is the minimum count used for the strength; whole answers are read first and
// then passed, with a settings object, to the filter and view functions. Those functions return
// new values, so one answer can serve several cases. The shared answer further down is constant,
// and its scores, times and list order are chosen so that ties and gaps occur: changing an entry
// shifts expectations in several tests.
StrategySignal signalOf(const json& entry, const json& minimum = json()) {
  return readStrategySignal(entry, minimum);
}

std::vector<std::string> symbolsOf(const std::vector<const StrategySignal*>& shown) {
  std::vector<std::string> symbols;
  // Takes the symbol as the entry wrote it, so "eth/usdt" stays in lower case in the expectations.
  for (const auto* signal : shown) symbols.push_back(signal->symbol);
  return symbols;
}

const texts::AppLocalizations kEnglish(texts::Language::English);

TEST(StrategySignalValues, StrengthFromConfidenceOrCountAndFlags) {
  struct Case {
    json entry, minimum;
    int strength;
  };
  // A confidence score decides alone when its key is present: it is rounded and held within 0 to
  // 100, and "NaN" gives 0 even with a trade-ready flag. Without one, the count's share of the
  // minimum is worth 70 points and both flags together 30, capped at 100. So 1 of 3 gives 23, and
  // 1 without a usable minimum gives 35, as if the minimum were 2. A minimum of 0 yields nothing
  // for the count and leaves the 30 of the flags.
  const Case cases[] = {
      {{{"confidence_score", "85.5"}}, json(), 86},
      {{{"confidence_score", 120}}, json(), 100},
      {{{"confidence_score", -3}}, json(), 0},
      {{{"confidence_score", "NaN"}, {"trade_ready", true}}, json(), 0},
      {{{"count", 3}, {"trade_ready", "1"}, {"early_signal", true}}, 2, 100},
      {{{"count", 1}}, 3, 23},
      {{{"count", 3}, {"trade_ready", true}, {"early_signal", 1}}, 0, 30},
      {{{"count", 1}}, json(), 35},
      {{{"count", 1}}, "oops", 35},
      {{{"count", "inf"}}, 2, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(signalOf(c.entry, c.minimum).strength, c.strength) << c.entry << c.minimum;
}

TEST(StrategySignalValues, DirectionFromTheFirstKeyPresent) {
  // The key's presence decides, not whether its value is understood: "sideways" under direction
  // gives NEUTRAL and does not fall through to the trend's LONG. Upper and lower case are treated
  // alike.
  const std::pair<json, std::string> cases[] = {
      {{{"trend", "long"}}, "BULLISH"},
      {{{"direction", "SHORT"}, {"trend", "long"}}, "BEARISH"},
      {{{"htf_direction", "bullish"}}, "BULLISH"},
      {{{"direction", "sideways"}, {"trend", "LONG"}}, "NEUTRAL"},
      {json::object(), "NEUTRAL"},
  };
  for (const auto& [entry, direction] : cases)
    EXPECT_EQ(signalOf(entry).direction, direction) << entry;
}

TEST(StrategySignalValues, TimesSymbolsAndTimeframes) {
  // The text is cut, not parsed: the year and the seconds go, the separator stays as it was and no
  // time zone is applied. A text too short to hold a date comes back unchanged.
  EXPECT_EQ(shortSignalTime("2025-03-04 05:06:07"), "03-04 05:06");
  EXPECT_EQ(shortSignalTime("2025-03-04T05:06:07Z"), "03-04T05:06");
  EXPECT_EQ(shortSignalTime("05:06"), "05:06");
  EXPECT_EQ(signalOf({{"htf_timestamp", "b"}}).timeKey, "b");
  // The scanner's time wins over the other one whenever both are there.
  EXPECT_EQ(signalOf({{"htf_timestamp", "b"}, {"scanner_timestamp", "a"}}).timeKey, "a");
  // A bare coin is trimmed and gets the quote coin added; a symbol with a slash is left alone, and
  // an empty one must not turn into a lone "/USDT".
  EXPECT_EQ(signalDisplaySymbol(" BTC "), "BTC/USDT");
  EXPECT_EQ(signalDisplaySymbol("BTC/USDT"), "BTC/USDT");
  EXPECT_EQ(signalDisplaySymbol(""), "");
  // Filtering uses the upper-case coin without its quote part, so differently written entries of
  // one coin match.
  EXPECT_EQ(signalOf({{"symbol", "eth/usdt"}}).symbolFilter, "ETH");

  // The order is by duration, since plain text order would put "1d" before "5m". Nulls and repeats
  // are dropped, comma-separated text is split, and the list wins over the single timeframe.
  const std::pair<json, std::vector<std::string>> timeframes[] = {
      {{{"timeframes", {"4h", "15m", nullptr, "1h", "4h"}}}, {"15m", "1h", "4h"}},
      {{{"timeframes", "1d, 5m"}, {"timeframe", "1h"}}, {"5m", "1d"}},
      {{{"timeframe", "1h"}}, {"1h"}},
      {json::object(), {}},
  };
  for (const auto& [entry, expected] : timeframes)
    EXPECT_EQ(signalOf(entry).timeframes, expected) << entry;
}

TEST(StrategySignalsAnswer, ListsAreLenientAndBounded) {
  json many = json::array();
  // Five entries more than the limit, so the cap has something to cut off.
  for (std::size_t i = 0; i < kStrategySignalsPerCategory + 5; ++i)
    many.push_back({{"symbol", "X"}});
  // A text in place of a list reads as an empty category, and the number inside the upcoming list
  // is skipped while the object beside it is kept.
  const auto read = readStrategySignalsAnswer({{"mega", many},
                                               {"super", "none"},
                                               {"upcoming", {1, {{"symbol", "sol"}}}},
                                               {"last_updated", 1700}});
  EXPECT_EQ(read.of(Category::mega).size(), kStrategySignalsPerCategory);
  EXPECT_TRUE(read.of(Category::superSignal).empty());
  EXPECT_EQ(read.of(Category::upcoming).size(), 1u);
  // The choices are gathered over the categories, in upper case, sorted and without repeats: the
  // many X entries give one choice.
  EXPECT_EQ(read.symbolChoices, (std::vector<std::string>{"SOL", "X"}));
  EXPECT_EQ(read.lastUpdated, "1700");
  EXPECT_TRUE(readStrategySignalsAnswer(json::array()).of(Category::mega).empty());
}

// Three categories of a few signals each.
const json kAnswer = {
    {"mega",
     {{{"symbol", "BTC"}, {"confidence_score", 90}, {"direction", "LONG"}},
      {{"symbol", "ETH"}, {"confidence_score", 60}, {"direction", "SHORT"}}}},
    {"super",
     {{{"symbol", "eth/usdt"}, {"confidence_score", 80}, {"trade_ready", true}},
      {{"symbol", "SOL"}, {"confidence_score", 40}, {"trade_ready", true}}}},
    {"upcoming",
     {{{"symbol", "ADA"}, {"confidence_score", 55}, {"scanner_timestamp", "2025-01-02"}},
      {{"symbol", "XRP"}, {"confidence_score", 55}},
      {{"symbol", "DOT"},
       {"confidence_score", 75},
       {"htf_timestamp", "2025-01-03"},
       {"trade_ready", 1}},
      {{"symbol", "BNB"}, {"confidence_score", 55}, {"trade_ready", true}}}}};

TEST(StrategySignalsFilters, AStoredSymbolFiltersOnlyWhileTheAnswerOffersIt) {
  StrategySignalSettings settings;
  settings.symbol = "ETH";
  const auto without = readStrategySignalsAnswer({{"upcoming", {{{"symbol", "BTC"}}}}});
  // The answer offers only BTC, so the stored ETH counts as "ALL" and the list is not emptied by a
  // choice the user could not see. The setting itself remains ETH and applies again to the next
  // answer.
  EXPECT_EQ(effectiveSymbolFilter(without, settings.symbol), "ALL");
  EXPECT_EQ(filterAndSortCategory(without, settings, Category::upcoming).size(), 1u);

  const auto with = readStrategySignalsAnswer(kAnswer);
  settings.category = Category::superSignal;
  EXPECT_EQ(symbolsOf(filterAndSortCategory(with, settings, Category::superSignal)),
            (std::vector<std::string>{"eth/usdt"}));
  // The counts reach beyond the chosen category: ETH stands once under mega and once under super,
  // so the first count is 2 although the chosen category shows one signal.
  EXPECT_EQ(summaryCounts(with, settings), (StrategySignalCounts{2, 0, 1, 1, 1}));
}

TEST(StrategySignalsFilters, DirectionTradeReadyAndStrength) {
  const auto answer = readStrategySignalsAnswer(kAnswer);
  struct Case {
    std::string direction;
    bool tradeReady;
    int minimum;
    Category category;
    std::vector<std::string> shown;
  };
  // MIXED selects the signals read as NEUTRAL. The mega entries are LONG and SHORT, so none is
  // left; the super entries carry no direction, so both stay. With a minimum of 70, only DOT at 75
  // passes among scores of 55.
  const Case cases[] = {
      {"ALL", false, 0, Category::mega, {"BTC", "ETH"}},
      {"BULLISH", false, 0, Category::mega, {"BTC"}},
      {"MIXED", false, 0, Category::mega, {}},
      {"MIXED", false, 0, Category::superSignal, {"eth/usdt", "SOL"}},
      {"ALL", true, 0, Category::upcoming, {"DOT", "BNB"}},
      {"ALL", false, 70, Category::upcoming, {"DOT"}},
  };
  for (const auto& c : cases) {
    StrategySignalSettings settings;
    settings.direction = c.direction;
    settings.tradeReadyOnly = c.tradeReady;
    settings.minimumStrength = c.minimum;
    EXPECT_EQ(symbolsOf(filterAndSortCategory(answer, settings, c.category)), c.shown)
        << c.direction << c.tradeReady << c.minimum;
  }
}

TEST(StrategySignalsFilters, SortsKeepTheServerOrderOfEqualSignals) {
  const auto answer = readStrategySignalsAnswer(kAnswer);
  // The server sends ADA, XRP, DOT, BNB. By strength DOT leads with 75 and the three at 55 keep
  // that order, which needs a stable sort. By time DOT is a day newer than ADA, and XRP and BNB,
  // which have no time, follow in their sent order.
  const std::pair<StrategySignalSort, std::vector<std::string>> cases[] = {
      {StrategySignalSort::strongest, {"DOT", "ADA", "XRP", "BNB"}},
      {StrategySignalSort::newest, {"DOT", "ADA", "XRP", "BNB"}},
      {StrategySignalSort::symbol, {"ADA", "BNB", "DOT", "XRP"}},
  };
  for (const auto& [sort, shown] : cases) {
    StrategySignalSettings settings;
    settings.sort = sort;
    EXPECT_EQ(symbolsOf(filterAndSortCategory(answer, settings, Category::upcoming)), shown)
        << sortName(sort);
  }
}

TEST(StrategySignalsFilters, QuickFiltersMoveToTheCategoryWithMostConfirmedSetups) {
  struct Case {
    std::vector<int> tradeReady;  // per category: how many trade-ready signals
    Category expected;
  };
  // The highest number of trade-ready signals wins and a tie goes to the earlier category, so 2
  // and 2 ends on super. With none anywhere the result is mega, which is also where the settings
  // start.
  const Case cases[] = {
      {{0, 2, 2}, Category::superSignal},
      {{1, 0, 3}, Category::upcoming},
      {{0, 0, 0}, Category::mega},
  };
  for (const auto& c : cases) {
    json answer = {{"mega", json::array()}, {"super", json::array()}, {"upcoming", json::array()}};
    const char* keys[] = {"mega", "super", "upcoming"};
    for (int i = 0; i < 3; ++i)
      for (int n = 0; n < c.tradeReady[i]; ++n)
        answer[keys[i]].push_back({{"symbol", "BTC"}, {"trade_ready", true}});
    StrategySignalSettings settings;
    settings.category = Category::mega;
    // Set to something narrow, to show that the quick filter clears the direction; otherwise the
    // confirmed setups it jumps to might stay hidden.
    settings.direction = "BEARISH";
    const auto read = readStrategySignalsAnswer(answer);
    const auto ready = applyQuickFilter(read, settings, "TRADE_READY");
    EXPECT_TRUE(ready.tradeReadyOnly);
    EXPECT_EQ(ready.direction, "ALL");
    EXPECT_EQ(ready.category, c.expected) << c.tradeReady[0] << c.tradeReady[1];
    // Opportunities afterwards only turns the filter off.
    const auto all = applyQuickFilter(read, ready, "ALL");
    EXPECT_FALSE(all.tradeReadyOnly);
    EXPECT_EQ(all.category, c.expected);
  }
}

TEST(StrategySignalsView, TabsAndTheBannerOnUpComingOnly) {
  const auto answer = readStrategySignalsAnswer(kAnswer);
  StrategySignalSettings settings;
  auto view = strategySignalsView(answer, settings);
  EXPECT_EQ(view.tabCounts, (std::array<std::size_t, 3>{2, 2, 4}));
  // Untouched settings open on the upcoming tab, the one place where the banner counts the mega
  // signals.
  EXPECT_EQ(view.megaBanner, 2u);
  EXPECT_EQ(megaBannerText(kEnglish, 2), "2 MEGA opportunities need your attention");
  settings.minimumStrength = 85;
  // The banner counts after filtering: of the scores 90 and 60, only 90 reaches the minimum of 85.
  EXPECT_EQ(strategySignalsView(answer, settings).megaBanner, 1u);
  settings.category = Category::mega;
  settings.minimumStrength = 0;
  // On the mega tab itself the banner is gone, even though both signals pass the filters again.
  EXPECT_EQ(strategySignalsView(answer, settings).megaBanner, 0u);

  const auto onlyUpcoming = readStrategySignalsAnswer({{"upcoming", kAnswer["upcoming"]}});
  view = strategySignalsView(onlyUpcoming, StrategySignalSettings{});
  EXPECT_EQ(view.tabCounts, (std::array<std::size_t, 3>{0, 0, 4}));
  EXPECT_EQ(view.megaBanner, 0u);
  settings = {};
  settings.minimumStrength = 85;
  view = strategySignalsView(onlyUpcoming, settings);
  EXPECT_TRUE(view.shown.empty());
  // Tells a list emptied by the filters from a category without signals: the strongest upcoming
  // score is 75, below the minimum of 85.
  EXPECT_TRUE(view.categoryHasSignals);
  EXPECT_EQ(filterSummaryLine(kEnglish, settings, view.symbolFilter), "All · Strongest · ≥ 85");
}

TEST(StrategySignalCard, StepsAndEvidenceOnTheMegaTabAndElsewhere) {
  const auto bare = signalOf({{"quality_score", 2.9}});
  // Reduces the steps to their done flags, so the checks do not depend on the wording.
  const auto done = [](const auto& steps) {
    std::vector<bool> flags;
    for (const auto& step : steps) flags.push_back(step.done);
    return flags;
  };
  // Being in the mega category is enough for the three middle steps, although the entry holds
  // nothing but a low quality score. The first and last steps are not granted that way.
  EXPECT_EQ(done(confirmationPipeline(kEnglish, bare, Category::mega)),
            (std::vector<bool>{false, true, true, true, false}));
  EXPECT_EQ(done(confirmationPipeline(kEnglish, bare, Category::upcoming)),
            (std::vector<bool>{false, false, false, false, false}));
  // A quality score of 3, here given as text, completes the second step on its own, whereas 2.9
  // above completes none outside the mega tab.
  EXPECT_EQ(done(confirmationPipeline(kEnglish, signalOf({{"quality_score", "3"}}),
                                      Category::superSignal)),
            (std::vector<bool>{false, true, false, false, false}));
  std::vector<bool> confirmed;
  for (const auto& chip : confluenceEvidence(kEnglish, bare, Category::mega))
    confirmed.push_back(chip.confirmed);
  EXPECT_EQ(confirmed, (std::vector<bool>{true, true, true, true, false}));
}

TEST(StrategySignalCard, EvidenceTexts) {
  struct Case {
    json entry;
    std::string rsi, macd;
  };
  // A tag replaces the composed RSI text, value included, with its underscores turned into spaces.
  // For MACD a missing required number shows as a dash and a missing matching number as 0, hence
  // "2/-" and "0/3". The preset name appears only when neither number is there, and results by
  // timeframe are reduced to how many there are.
  const Case cases[] = {
      {{{"rsi_value", 63.44}, {"rsi_cross_candles_ago", 0}},
       "RSI 63.4 · crossed 50 on this candle",
       "-"},
      {{{"rsi_value", 63.44}, {"rsi_cross_candles_ago", 1}, {"macd_matching_profiles", 2}},
       "RSI 63.4 · crossed 50 on the previous candle",
       "2/-"},
      {{{"rsi_value", "63.44"},
        {"rsi_cross_candles_ago", 0},
        {"rsi_tag", "made_up_tag"},
        {"macd_by_timeframe", {{"1h", 1}, {"4h", 1}, {"1d", 1}}}},
       "made up tag",
       "3 TF"},
      {{{"macd_confirmation_required", 3}, {"macd_preset_name", "fast"}}, "-", "0/3"},
      {{{"macd_preset_name", "fast"}}, "-", "fast"},
  };
  for (const auto& c : cases) {
    const auto signal = signalOf(c.entry);
    EXPECT_EQ(rsiEvidenceText(kEnglish, signal), c.rsi) << c.entry;
    EXPECT_EQ(macdEvidenceText(signal), c.macd) << c.entry;
  }
}

TEST(StrategySignalCard, StretchedHintsAndFacts) {
  const std::string hint =
      "RSI at 80 or above (bullish) or below 30 (bearish): the move may already be extended.";
  EXPECT_EQ(stretchedHint(kEnglish, signalOf({{"stretched", true}})), hint);
  // A list of timeframes brings up the hint without the flag being set, and is appended to it.
  EXPECT_EQ(stretchedHint(kEnglish, signalOf({{"stretched_timeframes", {"1h", "4h"}}})),
            hint + " (1h, 4h)");
  EXPECT_FALSE(stretchedHint(kEnglish, signalOf({{"stretched", false}})));
  EXPECT_EQ(timeframesFact(signalOf(json::object())), "-");
  // Three cases are kept apart: an unreadable score shows a dash, a readable one is rounded, so
  // 71.6 reads 72, and without the key there is no such fact at all.
  EXPECT_EQ(confidenceFact(kEnglish, signalOf({{"confidence_score", "high"}})), "Confidence: -");
  EXPECT_EQ(confidenceFact(kEnglish, signalOf({{"confidence_score", 71.6}})), "Confidence: 72");
  EXPECT_FALSE(confidenceFact(kEnglish, signalOf(json::object())));
}

}  // namespace
