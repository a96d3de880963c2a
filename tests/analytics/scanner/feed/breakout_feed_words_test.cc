// What the breakout feed's cards and controls say: an episode's texts, the lifecycle words, the
// values the controls show when the answer no longer offers the member's choice, and the
// answer's choices read with their built-in lists.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/scanner/feed/breakout_episode.h"
#include "analytics/scanner/feed/breakout_feed_texts.h"
#include "analytics/scanner/feed/breakout_feed_words.h"
#include "common/selector_options.h"

namespace {

using nlohmann::json;
using texts::Language;
using namespace scanner;

// Joins a plan's metrics in their own order as "label value" pieces split by " | ", so one string
// comparison checks which metrics are present, their order and their wording at once. A metric
// that appears, vanishes or moves fails the comparison.
std::string metricsOf(const BreakoutEpisodePlan& plan) {
  std::string out;
  for (const auto& metric : plan.metrics) {
    if (!out.empty()) out += " | ";
    out += metric.label + " " + metric.value;
  }
  return out;
}

// Price, level, volume and ATR stand on the card even when the episode lacks them, while the other
// metrics disappear. The placeholders differ: a missing price or level is a plain hyphen, a
// missing ratio a long dash that still carries its "x".
TEST(BreakoutEpisodeTexts, EachEpisodeReadsAsItsCardShowsIt) {
  struct Case {
    const char* name;
    json episode;
    std::string metrics;
  };
  // Price and level are written differently: 2 reads "2.00" as a price but "2" as a level. One
  // event adds no metric, while the text "2" gives "Events 2". A present but unreadable percent is
  // not hidden; "soon" reads as 0.00%.
  const Case cases[] = {
      {"only the figures every card shows",
       {{"price", 1.5}, {"breakout_level", 1.25}},
       "Price 1.50 | Breakout level 1.25 | Volume —x | ATR —x"},
      {"no price and no level", json::object(), "Price - | Breakout level - | Volume —x | ATR —x"},
      {"percent, ratios and one event",
       {{"price", 2},
        {"breakout_level", 2},
        {"level_distance_pct", 1.234},
        {"mfe_pct", -0.5},
        {"mae_pct", 0},
        {"event_count", 1},
        {"volume_expansion_ratio", 1.456},
        {"atr_expansion_ratio", "2"}},
       "Price 2.00 | Breakout level 2 | From level +1.23% | MFE -0.50% | MAE 0.00% | "
       "Volume 1.46x | ATR 2.00x"},
      {"a percent text that is no number, two events",
       {{"level_distance_pct", "soon"}, {"event_count", "2"}},
       "Price - | Breakout level - | From level 0.00% | Events 2 | Volume —x | ATR —x"},
      {"the current price and aligned timeframes",
       {{"current_price", 3}, {"alignment_timeframes", {"15m", "1h", "4h"}}},
       "Price - | Breakout level - | Current 3.00 | Volume —x | ATR —x | "
       "Aligned 3 · 15m, 1h, 4h"},
      {"an empty or other aligned value hides it",
       {{"alignment_timeframes", json::array()}, {"current_price", nullptr}},
       "Price - | Breakout level - | Volume —x | ATR —x"},
      {"an aligned text is no list",
       {{"alignment_timeframes", "1h"}},
       "Price - | Breakout level - | Volume —x | ATR —x"},
  };
  const auto colours = common::ColorSet{};
  for (const auto& c : cases)
    EXPECT_EQ(metricsOf(breakoutEpisodePlan(c.episode, Language::English, colours)), c.metrics)
        << c.name;
}

// An age shows at most its two largest units and drops a zero remainder. 125 minutes are 2 x 60 +
// 5, so "2h 5m"; 1500 are 1440 + 60, so "1d 1h"; 60 is just "1h".
TEST(BreakoutEpisodeTexts, AgesPercentsAndRatios) {
  const std::pair<std::int64_t, const char*> ages[] = {
      {45, "45m"},  {59, "59m"},     {60, "1h"},     {125, "2h 5m"},
      {1440, "1d"}, {1500, "1d 1h"}, {3000, "2d 2h"}};
  for (const auto& [minutes, text] : ages) EXPECT_EQ(episodeAgeText(minutes), text) << minutes;
  // The age arrives as text here and is still read as a number. Its metric belongs between the
  // level and the volume.
  const auto aged = breakoutEpisodePlan({{"age_minutes", "125"}}, Language::English, {});
  EXPECT_EQ(metricsOf(aged), "Price - | Breakout level - | Age 2h 5m | Volume —x | ATR —x");
  // A positive percent gets a plus sign, and 0.005 rounds up to the second decimal. Null counts as
  // an unsigned zero here, whereas ratioText below turns null into a dash.
  EXPECT_EQ(signedPercentText(json(0.005)), "+0.01%");
  EXPECT_EQ(signedPercentText(json(nullptr)), "0.00%");
  EXPECT_EQ(ratioText(json(nullptr), 1), "—");
  // The second argument is the number of decimals, so 72.24 with 1 gives "72.2". The "x" seen on
  // the cards is not part of this result.
  EXPECT_EQ(ratioText(json(72.24), 1), "72.2");
}

// Direction and state treat letter case differently. Only the exact word "LONG" makes an episode
// long, so "long" does not, but "retesting" is raised to RETESTING. An absent state becomes
// PENDING, while an unknown one keeps its word in the state and borrows the label of ALL.
TEST(BreakoutEpisodeTexts, DirectionStateAndCoin) {
  common::ColorSet colours;
  const auto longColour = breakoutLongColour(colours);
  const auto shortColour = breakoutShortColour(colours);
  // The two colours have to differ, or the directionColour check in the loop would pass whichever
  // side the plan had picked.
  EXPECT_NE(longColour, shortColour);
  struct Case {
    const char* name;
    json episode;
    bool isLong;
    std::string directionLabel;
    std::string stateLabel;
    std::string state;
  };
  const Case cases[] = {
      {"long and lower-case state",
       {{"direction", "LONG"}, {"lifecycle_status", "retesting"}},
       true,
       "Long",
       "Retesting",
       "RETESTING"},
      {"short",
       {{"direction", "SHORT"}, {"lifecycle_status", "FAILED"}},
       false,
       "Short",
       "Failed",
       "FAILED"},
      {"no direction, no state", json::object(), false, "", "Pending", "PENDING"},
      {"a word the feed does not know",
       {{"direction", "long"}, {"lifecycle_status", "WEIRD"}},
       false,
       "",
       "All states",
       "WEIRD"},
  };
  for (const auto& c : cases) {
    const auto plan = breakoutEpisodePlan(c.episode, Language::English, colours);
    EXPECT_EQ(plan.isLong, c.isLong) << c.name;
    EXPECT_EQ(plan.directionColour, c.isLong ? longColour : shortColour) << c.name;
    // An empty label in the table means the label is not compared for that case; the side and the
    // colour still are.
    if (!c.directionLabel.empty()) {
      EXPECT_EQ(plan.directionLabel, c.directionLabel) << c.name;
    }
    EXPECT_EQ(plan.stateLabel, c.stateLabel) << c.name;
    EXPECT_EQ(plan.state, c.state) << c.name;
  }
  // Another word is shown as the server wrote it, an empty one not at all.
  EXPECT_EQ(
      breakoutEpisodePlan({{"direction", "SIDEWAYS"}}, Language::English, colours).directionLabel,
      "SIDEWAYS");
  EXPECT_EQ(lifecycleColour("WEIRD", colours), lifecycleColour("PENDING", colours));
  EXPECT_EQ(lifecycleColour("retesting", colours), lifecycleColour("PENDING", colours))
      << "the colour compares exactly";
  // Shows that RETESTING has a colour of its own, without which the two fallback checks above
  // would prove nothing. The plan's state is already in the upper-case form that this lookup
  // matches.
  EXPECT_NE(lifecycleColour("RETESTING", colours), lifecycleColour("PENDING", colours));

  // The server's texts stand as sent, markup and all; an empty coin links nowhere.
  const auto plan = breakoutEpisodePlan(
      {{"symbol", "<b>X</b>"}, {"detected_at", "2024-05-01 12:30 & later"}, {"confidence", 81.26}},
      Language::English, colours);
  EXPECT_EQ(plan.symbol, "<b>X</b>");
  EXPECT_TRUE(plan.tappable);
  EXPECT_EQ(plan.detectedLine, "Detected at: 2024-05-01 12:30 & later");
  EXPECT_EQ(plan.confidenceText, "81.3");
  const auto bare = breakoutEpisodePlan(json::object(), Language::Malay, colours);
  EXPECT_FALSE(bare.tappable);
  EXPECT_EQ(bare.detectedLine, "Dikesan pada: —");
  EXPECT_EQ(bare.confidenceText, "—");
}

// The state holds five choices that the answer does not offer, so each control must fall back to
// something it can display, while the state itself stays untouched.
TEST(BreakoutFeedWords, ShownValuesOfChoicesTheAnswerNoLongerOffers) {
  BreakoutFeedState state;
  state.symbol = "DOGEUSDT";
  state.minTimeframe = "3m";
  state.direction = "BOTH";
  state.lifecycleStatus = "GONE";
  state.windowHours = 168;
  auto answer =
      readBreakoutFeedAnswer({{"available_symbols", {"ETHUSDT", "", "BTCUSDT"}},
                              {"data", {{{"symbol", "SOLUSDT"}}, 7, {{"symbol", "ETHUSDT"}}}},
                              {"window_choices", {"6", 24.9, "x", 72}},
                              {"min_timeframe_choices", {"1h", "4h"}},
                              {"direction_choices", json::array()},
                              {"lifecycle_status_choices", {"ALL", "FRESH"}}});
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->rows.size(), 2u) << "entries that are no objects are skipped";
  // "6" is read as a number, 24.9 is cut to 24 and "x" is dropped. The empty direction list counts
  // as none given, so the built-in one takes its place.
  EXPECT_EQ(answer->windowChoices, (std::vector<int>{6, 24, 72}));
  EXPECT_EQ(answer->directionChoices, (std::vector<std::string>{"ALL", "LONG", "SHORT"}));
  // The answer is moved into the state here, so from this point it may only be read through
  // state.answer.
  state.answer = std::make_shared<const BreakoutFeedAnswer>(std::move(*answer));

  const std::vector<std::string> host{"XRPUSDT", "BTCUSDT"};
  // The coins are the union of the answer's symbols, its episodes' symbols and the host's list,
  // sorted, without duplicates or empty texts. SOLUSDT comes only from an episode and XRPUSDT only
  // from the host; the member's own DOGEUSDT is not added.
  EXPECT_EQ(breakoutCoinChoices(state, host),
            (std::vector<std::string>{"BTCUSDT", "ETHUSDT", "SOLUSDT", "XRPUSDT"}));
  auto shown = shownBreakoutChoices(state, host);
  EXPECT_EQ(shown.symbol, "ALL");
  // The offered timeframes hold no ALL, so the first one, 1h, stands in for 3m. The window does
  // the same: 168 is not among 6, 24 and 72, so 6 is shown.
  EXPECT_EQ(shown.timeframe, "1h");
  EXPECT_EQ(shown.direction, "ALL");
  EXPECT_EQ(shown.status, "ALL");
  EXPECT_EQ(shown.windowHours, 6);
  EXPECT_EQ(breakoutFilterSummary(state, Language::English),
            "DOGEUSDT · 3m · BOTH · All states · 168h")
      << "the summary still names the member's own choices";

  state.symbol = "XRPUSDT";
  state.lifecycleStatus = "FRESH";
  state.windowHours = 72;
  // XRPUSDT is accepted although only the host list names it, so the fallback is judged against
  // the merged coins, not the answer's symbols alone.
  shown = shownBreakoutChoices(state, host);
  EXPECT_EQ(shown.symbol, "XRPUSDT");
  EXPECT_EQ(shown.status, "FRESH");
  EXPECT_EQ(shown.windowHours, 72);
  state.direction = "ALL";
  EXPECT_EQ(breakoutFilterSummary(state, Language::SimplifiedChinese),
            "XRPUSDT · 3m · 全部 · 刚发生 · 72h");
}

TEST(BreakoutFeedWords, WindowChoicesAndBuiltInLists) {
  auto answer = readBreakoutFeedAnswer({{"window_choices", {6, 24, 72}}});
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->windowChoices, (std::vector<int>{6, 24, 72}));
  std::vector<std::string> labels;
  // The labels turn to days by 72 hours ("3d"), yet 24 stays "24h". The filter summary in the test
  // above writes the same window as "72h".
  for (const auto& choice : common::windowChoiceLabel(answer->windowChoices))
    labels.push_back(choice.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"6h", "24h", "3d"}));
  // An answer without a list gets the built-in one, here ten timeframes and a status list that
  // begins with ALL.
  EXPECT_EQ(answer->timeframeChoices.size(), 10u);
  EXPECT_EQ(answer->statusChoices.front(), "ALL");
  EXPECT_EQ(answer->longCount, 0);
  EXPECT_FALSE(answer->lastUpdated);

  // The episodes stop at two thousand; counts read leniently.
  json many = json::array();
  // 2100 episodes exceed the limit, so the size check below can only pass if the reader cuts the
  // list.
  for (int i = 0; i < 2100; ++i) many.push_back({{"symbol", "C" + std::to_string(i)}});
  answer = readBreakoutFeedAnswer({{"data", many}, {"long", "7"}, {"short", 2.9}});
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->rows.size(), kMaxBreakoutEpisodes);
  EXPECT_EQ(answer->longCount, 7);
  // 2.9 is cut to 2, not rounded, and the text "7" above counts as a number.
  EXPECT_EQ(answer->shortCount, 2);
}

TEST(BreakoutFeedWords, EveryTextHasItsFourForms) {
  // Only texts listed in kAllTexts are checked, so a new text has to be entered there for a
  // missing translation to show up.
  for (const auto* row : feed_texts::kAllTexts) {
    EXPECT_FALSE(row->en.empty()) << row->key;
    EXPECT_FALSE(row->ms.empty()) << row->key;
    EXPECT_FALSE(row->zhHans.empty()) << row->key;
    EXPECT_FALSE(row->zhHant.empty()) << row->key;
  }
  EXPECT_EQ(breakoutDirectionFilterLabel("ALL", Language::Malay), "Semua");
  EXPECT_EQ(lifecycleLabel("ALL", Language::TraditionalChinese), "全部狀態");
  EXPECT_EQ(lifecycleLabel("EXPIRED", Language::Malay), "Tamat");
}

}  // namespace
