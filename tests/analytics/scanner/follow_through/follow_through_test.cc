// The measured follow-through without a window: the dialog's content for small episodes and
// summaries, the button's label, and the times, figures and colours it writes.

#include "analytics/scanner/follow_through/follow_through.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analytics/scanner/follow_through/follow_through_texts.h"
#include "common/places/time_zone_names.h"

namespace {

using nlohmann::json;
using texts::Language;
using namespace scanner;

// Being a double, it puts a floating-point number into the JSON, not an integer. The value is far
// below 2^53, so it is held exactly.
constexpr double kMarch1 = 1740787200000;  // 2025-03-01 00:00:00 UTC

// Gives "plain" for a section without a tone, so that no tone and Secondary stay apart in the
// expected lines. The switch names each of the four tones, and "?" is reached only by a value
// outside them.
const char* toneName(std::optional<FollowThroughTone> tone) {
  if (!tone) return "plain";
  switch (*tone) {
    case FollowThroughTone::Rising:
      return "rising";
    case FollowThroughTone::Falling:
      return "falling";
    case FollowThroughTone::Caution:
      return "caution";
    case FollowThroughTone::Secondary:
      return "secondary";
  }
  return "?";
}

// The content as the lines a reader meets, top to bottom.
std::vector<std::string> shown(const FollowThroughDialogContent& c) {
  std::vector<std::string> out{c.caveat};
  if (c.message) out.push_back("message: " + *c.message);
  for (const auto& f : c.facts) out.push_back(f.label + ": " + f.value);
  // Windows and summary rows share one layout: a bracketed "[title | tone]" line, then the note
  // and lines indented by two spaces. Expected texts must carry that indent, which also keeps a
  // section's line from matching one of the dialog's facts.
  const auto sections = [&](const std::vector<FollowThroughSection>& list) {
    for (const auto& s : list) {
      out.push_back("[" + s.title + " | " + toneName(s.tone) + "]");
      if (s.note) out.push_back("  note: " + *s.note);
      for (const auto& l : s.lines) out.push_back("  " + l.label + ": " + l.value);
    }
  };
  sections(c.windows);
  out.push_back(c.summaryHeading);
  sections(c.summary);
  out.push_back(c.explanation);
  return out;
}

// Compares whole lines and ignores their position, so a hit does not tell which section a line
// came from. "  Excluded episodes: —", for instance, could belong to any summary row.
bool has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

// Wraps rows under "windows", the same key an episode uses for its own list, though the entries
// carry different fields.
json summaryOf(json rows) { return {{"windows", std::move(rows)}}; }

// The zone database is loaded once, before the first test of the suite, because the expected times
// depend on it. Tests that write times therefore belong to this fixture.
class FollowThroughTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(common::loadTimeZoneDatabase()); }
};

// Each case is rendered in English and UTC, then checked for lines that must and must not appear.
// With no usable window the dialog shows a message in place of the facts; with one, the facts and
// window sections replace the message.
TEST_F(FollowThroughTest, TheDialogShowsWhatTheEpisodeAndSummaryHold) {
  const std::string caveat(follow_through_texts::kCaveat.en);
  const std::string heading(follow_through_texts::kSummaryHeading.en);
  const std::string explanation(follow_through_texts::kExplanation.en);
  // The LONG row has its rate as a number and reads 50.00%, the SHORT row has it as text and reads
  // as a dash. The bare string stands for an entry that is skipped.
  const json longAndShort = summaryOf(json::array(
      {{{"direction", "LONG"}, {"minutes", 60}, {"continuation_rate", 0.5}, {"continued", 3}},
       {{"direction", "SHORT"}, {"minutes", 240}, {"continuation_rate", "0.5"}},
       "not a row"}));
  // An absent episode or summary is nullopt, which is kept apart from an object that lacks fields.
  struct Case {
    const char* name;
    std::optional<json> episode;
    std::optional<json> summary;
    std::vector<std::string> lines;   // shown, in any order
    std::vector<std::string> absent;  // not shown
  };
  // An episode's direction limits the summary to rows of that direction; without one it reads
  // "Neutral" and both directions stay. Times and figures sent as text become dashes, 15 minutes
  // has no name and gives a dash in the title, and a lower-case "reversed" is still recognised.
  // Without a reclaim time the complete window says "No observed reclaim", but the DATA_GAP
  // window, which has no "mature" flag, shows a dash because nothing can be concluded yet.
  const Case cases[] = {
      {"no episode and no summary",
       std::nullopt,
       std::nullopt,
       {caveat, "message: Select a confirmed breakout to inspect its measured outcome.", heading,
        explanation},
       {}},
      {"left-censored without windows, its summary rows limited to its direction",
       json{{"status", "LEFT_CENSORED"}, {"direction", "SHORT"}},
       longAndShort,
       {"message: This episode started before the replay window, or its origin is unknown. It "
        "is excluded from measurements; try a wider window.",
        "[Short · 4h | plain]", "  Observed +1 ATR-first rate: —", "  +1 ATR first: —"},
       {"[Long · 1h | plain]", "Direction: Short"}},
      {"windows that are no list and no objects count as none",
       json{{"direction", "LONG"}, {"windows", json::array({1, "x"})}},
       std::nullopt,
       {"message: Select a confirmed breakout to inspect its measured outcome."},
       {"Direction: Long"}},
      {"a 15-minute window, complete",
       json{{"direction", "LONG"},
            {"confirmed_at_ms", kMarch1},
            {"as_of_ms", "1740787200000"},
            {"original_level", 65000},
            {"reference_price", 0.00012345},
            {"atr", "12"},
            {"windows", json::array({{{"minutes", 15},
                                      {"status", "CONTINUED"},
                                      {"mature", true},
                                      {"directional_return_pct", 12.5},
                                      {"mfe_atr", -0.456},
                                      {"observed_until_ms", kMarch1}}})}},
       longAndShort,
       {"Direction: Long", "First confirmation: 2025-03-01 00:00:00 +00:00 (UTC)",
        "Measured as of: —", "Original breakout level: 65000.00",
        "First confirmation price: 0.0001234500", "Frozen ATR (price units): —",
        "[— · +1 ATR first | rising]",
        "  Last measured candle close: 2025-03-01 00:00:00 +00:00 (UTC)",
        "  First barrier-touch candle close: —", "  Move in signal direction (%): 12.50%",
        "  Favorable excursion (ATR): -0.46", "  Adverse excursion (ATR): —",
        "  5m close reclaimed the level: No observed reclaim", "[Long · 1h | plain]",
        "  Observed +1 ATR-first rate: 50.00%", "  +1 ATR first: 3", "  Excluded episodes: —"},
       {"  note: Only closed candles so far; the window is not complete.", "[Short · 4h | plain]",
        "message: Select a confirmed breakout to inspect its measured outcome."}},
      {"\"mature\" as the text true is not complete; reclaim with a time and without both",
       json{{"direction", "SHORT"},
            {"windows", json::array({{{"minutes", 30},
                                      {"status", "reversed"},
                                      {"mature", "true"},
                                      {"level_reclaimed_at_ms", kMarch1}},
                                     {{"minutes", 240}, {"status", "DATA_GAP"}}})}},
       std::nullopt,
       {"[30m · −1 ATR first | falling]",
        "  note: Only closed candles so far; the window is not complete.",
        "  5m close reclaimed the level: 2025-03-01 00:00:00 +00:00 (UTC)",
        "[4h · Missing / invalid candle data | caution]", "  5m close reclaimed the level: —"},
       {}},
      {"a status the table lacks, a small sample and every direction without one",
       json{{"windows",
             json::array({{{"minutes", 60}, {"status", "LEFT_CENSORED"}, {"mature", true}}})}},
       summaryOf(json::array({{{"direction", "LONG"},
                               {"minutes", 30},
                               {"insufficient_evidence", true},
                               {"eligible", 2},
                               {"excluded", 0}},
                              {{"direction", "SHORT"}, {"minutes", 60}}})),
       {"Direction: Neutral", "[1h · Reference price / ATR unavailable | secondary]",
        "[Long · 30m | plain]", "  note: Small sample — descriptive only",
        "  Eligible mature episodes: 2", "  Excluded episodes: 0", "[Short · 1h | plain]"},
       {}},
  };
  for (const auto& c : cases) {
    // A single shared zone, UTC, keeps the expected times independent of the machine that runs the
    // test.
    const auto lines = shown(followThroughDialog(c.episode, c.summary, Language::English, "UTC"));
    for (const auto& line : c.lines)
      EXPECT_TRUE(has(lines, line)) << c.name << "\n  wanted: " << line << "\n" << joined(lines);
    for (const auto& line : c.absent)
      EXPECT_FALSE(has(lines, line)) << c.name << "\n  unwanted: " << line << "\n" << joined(lines);
  }
  // Nothing but the four parts when there is nothing to show.
  EXPECT_EQ(shown(followThroughDialog(std::nullopt, std::nullopt, Language::English, "UTC")).size(),
            4u);
}

TEST_F(FollowThroughTest, TheDialogKeepsItsListsBoundedAndItsWordsInTheLanguage) {
  json windows = json::array();
  json rows = json::array();
  // Forty entries exceed both limits, which differ in purpose and are checked separately below.
  // The entries are all identical, so the counts also show that equal windows and rows are not
  // merged.
  for (int i = 0; i < 40; ++i) {
    windows.push_back({{"minutes", 60}, {"status", "PENDING"}});
    rows.push_back({{"direction", "LONG"}, {"minutes", 60}});
  }
  const json episode{{"direction", "LONG"}, {"windows", windows}};
  const auto content =
      followThroughDialog(episode, summaryOf(rows), Language::SimplifiedChinese, "UTC");
  EXPECT_EQ(content.windows.size(), kFollowThroughWindowLimit);
  EXPECT_EQ(content.summary.size(), kFollowThroughSummaryRowLimit);
  // The title keeps the "duration · status" shape of the English dialog: the duration stays "1h"
  // and only the status is translated.
  EXPECT_EQ(content.windows[0].title, "1h · 观察窗口尚未结束");
  EXPECT_EQ(content.close, "关闭");
  EXPECT_EQ(content.title, "实测后续走势");

  // The check covers just the texts entered in kAllTexts, so a text left out of that table could
  // lack a language unnoticed.
  for (const auto* row : follow_through_texts::kAllTexts) {
    EXPECT_FALSE(row->en.empty()) << row->key;
    EXPECT_FALSE(row->ms.empty()) << row->key;
    EXPECT_FALSE(row->zhHans.empty()) << row->key;
    EXPECT_FALSE(row->zhHant.empty()) << row->key;
  }
}

// The label takes its outcome from the first window of exactly 60 minutes. In the pending case a
// REVERSED hour follows the PENDING one and is ignored. Without such a window, the label is the
// bare name with no outcome after it.
TEST_F(FollowThroughTest, TheButtonNamesTheOneHourOutcome) {
  const struct {
    const char* name;
    std::optional<json> episode;
    Language language;
    std::string label;
  } cases[] = {
      {"no episode", std::nullopt, Language::English, "Measured follow-through"},
      {"no 60-minute window",
       json{{"windows", json::array({{{"minutes", 30}, {"status", "CONTINUED"}}})}},
       Language::English, "Measured follow-through"},
      {"a pending hour",
       json{{"windows", json::array({{{"minutes", 30}, {"status", "CONTINUED"}},
                                     {{"minutes", 60}, {"status", "PENDING"}},
                                     {{"minutes", 60}, {"status", "REVERSED"}}})}},
       Language::English, "Measured follow-through · 1h: Window still developing"},
      {"in Malay", json{{"windows", json::array({{{"minutes", 60}, {"status", "CONTINUED"}}})}},
       Language::Malay, "Susulan diukur · 1h: +1 ATR dahulu"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(followThroughButtonLabel(c.episode, c.language), c.label) << c.name;
}

// The same instant is written in the given zone with its offset: midnight UTC is 08:00 at +08:00,
// and 20:30 on the previous day at -03:30. An unknown zone gives a dash and does not fall back to
// UTC. Fractions of a second are cut downwards, so -1 ms belongs to 23:59:59 and not to 00:00:00.
// 1e300 does not even fit a 64-bit integer, so it has to be refused before any conversion, which
// C++ leaves undefined for such values.
TEST_F(FollowThroughTest, TimesInTheMembersZone) {
  const struct {
    json value;
    const char* zone;
    const char* text;
  } cases[] = {
      {kMarch1, "Asia/Kuala_Lumpur", "2025-03-01 08:00:00 +08:00 (Asia/Kuala_Lumpur)"},
      {kMarch1, "UTC", "2025-03-01 00:00:00 +00:00 (UTC)"},
      {kMarch1, "Mars/Olympus_Mons", "—"},
      {kMarch1, "America/St_Johns", "2025-02-28 20:30:00 -03:30 (America/St_Johns)"},
      {1740787200999.9, "UTC", "2025-03-01 00:00:00 +00:00 (UTC)"},  // cut, not rounded
      {-1, "UTC", "1969-12-31 23:59:59 +00:00 (UTC)"},
      {"1740787200000", "UTC", "—"},  // a text is no time
      {nullptr, "UTC", "—"},
      {1e16, "UTC", "—"},  // beyond the years the zone database tells
      {1e300, "UTC", "—"},
  };
  // The value is dumped into the failure message, which tells the number 1740787200000 from the
  // same digits sent as text.
  for (const auto& c : cases)
    EXPECT_EQ(followThroughTime(c.value, c.zone), c.text) << c.value.dump() << " " << c.zone;
}

TEST_F(FollowThroughTest, FiguresAndColours) {
  // Figures carry seven significant digits with trailing zeros kept, so the number of decimals
  // follows the size: 65000 gets two, 0.5 gets seven and -1.23456789 is rounded to six. The price
  // 0.00012345 in the dialog test becomes 0.0001234500 by the same rule.
  EXPECT_EQ(followThroughNumber(65000), "65000.00");
  EXPECT_EQ(followThroughNumber(0.5), "0.5000000");
  EXPECT_EQ(followThroughNumber(-1.23456789), "-1.234568");
  EXPECT_EQ(followThroughNumber("1"), "—");
  EXPECT_EQ(followThroughTwoDecimals(12.5), "12.50");
  // A default-constructed json is null, and null gives a dash rather than 0.00.
  EXPECT_EQ(followThroughTwoDecimals(json()), "—");

  // The default set shows rising in green, the second one in red. CONTINUED follows that choice,
  // so its colour changes with the set, while the last argument picks between two shades of the
  // same colour.
  const common::ColorSet green;
  const common::ColorSet red{common::RisingColor::Red};
  EXPECT_EQ(followThroughStatusColor("CONTINUED", green, true), 0xFF66BB6A);
  EXPECT_EQ(followThroughStatusColor("CONTINUED", green, false), 0xFF2E7D32);
  EXPECT_EQ(followThroughStatusColor("REVERSED", green, false), 0xFFC62828);
  EXPECT_EQ(followThroughStatusColor("CONTINUED", red, true), 0xFFE57373) << "rising in red";
  EXPECT_EQ(followThroughStatusColor("AMBIGUOUS", green, true), 0xFFFFD54F);
  // A status without a colour of its own yields nullopt, as does null, so the caller has to be
  // ready for no colour at all.
  EXPECT_EQ(followThroughStatusColor("UNRESOLVED", green, true), std::nullopt);
  EXPECT_EQ(followThroughStatusColor(json(), green, true), std::nullopt);
}

}  // namespace
