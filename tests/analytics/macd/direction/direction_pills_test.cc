// The analysis row's pills and Direction details as the member reads them: labels, colours,
// icons and tooltips in the four languages, and the rising-colour choice.

#include "analytics/macd/direction/direction_pills.h"

#include <gtest/gtest.h>

#include <string>

#include "analytics/macd/direction/direction_texts.h"
#include "common/colors/chart_color_preferences.h"
#include "support/temp_preferences.h"

namespace {

using macd::AnalysisPill;
using macd::AnalysisPillKind;
using macd::MacdDirectionAnalysis;
using macd::RoleDirectionEntry;
using texts::Language;
using Bias = common::MacdDirectionBias;
using Status = common::MacdPropagationStatus;

// Differs from the other colours expected in these tests, so a pill that shows it can only have
// taken the accent passed in.
constexpr common::Argb kAccent = 0xFF123456;
// The null second member means no overrides, so these sets yield the built-in colours for the
// chosen rising colour.
const common::ColorSet kGreen{common::RisingColor::Green, nullptr};
const common::ColorSet kRed{common::RisingColor::Red, nullptr};

// Only the agreement and the strength total vary; the rest is fixed so that the expected texts can
// be spelled out. A test that needs other values changes the returned copy.
MacdDirectionAnalysis analysisOf(Bias bias, int agreeing, int total, int strength) {
  MacdDirectionAnalysis analysis;
  analysis.available = true;
  analysis.agreement = {bias, agreeing, total};
  // The parts stay the same whatever `strength` is: 41 + 15 + 13 + 0 - 5 is 64, while a test may
  // pass 86. The pill must therefore show the total it is given and not add the parts up again.
  analysis.strength = {strength, 41, 15, 13, 0, 5};
  analysis.stability = {5, 2, false};
  analysis.strengthening = 3;
  analysis.weakening = 1;
  // The first entry is complete. The second has an empty direction and neither time nor row, which
  // leads the texts into their neutral and no-change wording.
  analysis.roles = {
      {"early", "fast", "BULLISH", "03-14T09:45", 10},
      {"setup", "mid", "", std::nullopt, std::nullopt},
  };
  analysis.propagation = Status::InsufficientHistory;
  return analysis;
}

// Looks the pill up by its kind, so these tests do not depend on the order of the row. A missing
// kind is recorded as a failure and an empty pill returned, so the caller's own checks still run.
AnalysisPill pillOf(const MacdDirectionAnalysis& analysis, AnalysisPillKind kind,
                    Language language = Language::English,
                    const common::ColorSet& colours = kGreen) {
  for (auto& pill : macd::analysisPills(analysis, language, colours, kAccent))
    if (pill.kind == kind) return pill;
  ADD_FAILURE() << "no pill";
  return {};
}

// A default analysis is not available and gives an empty row; an available one gives one pill for
// each of strength, stability, momentum and agreement.
TEST(DirectionPills, NoPillsWithoutAnAnalysis) {
  EXPECT_TRUE(
      macd::analysisPills(MacdDirectionAnalysis{}, Language::English, kGreen, kAccent).empty());
  EXPECT_EQ(
      macd::analysisPills(analysisOf(Bias::Bullish, 3, 4, 60), Language::English, kGreen, kAccent)
          .size(),
      4u);
}

TEST(DirectionPills, StrengthColourBands) {
  // Totals on both sides of each limit: 44 and 45, then 69 and 70. The function and the pill are
  // checked together so that they cannot drift apart.
  const std::pair<int, common::Argb> cases[] = {
      {44, 0xFF9E9E9E}, {45, 0xFFFF8F00}, {69, 0xFFFF8F00}, {70, 0xFF4CAF50}, {100, 0xFF4CAF50}};
  for (auto [total, colour] : cases) {
    EXPECT_EQ(macd::signalStrengthColor(total, kGreen), colour) << total;
    EXPECT_EQ(pillOf(analysisOf(Bias::Bullish, 3, 4, total), AnalysisPillKind::Strength).colour,
              colour)
        << total;
  }
  // Only the top band uses the rising colour, so the same 70 turns red when red means rising.
  EXPECT_EQ(macd::signalStrengthColor(70, kRed), 0xFFF44336u);
}

TEST(DirectionPills, LabelsAndTooltips) {
  const auto analysis = analysisOf(Bias::Bullish, 3, 4, 86);
  const auto strength = pillOf(analysis, AnalysisPillKind::Strength);
  EXPECT_EQ(strength.label, "Signal strength: Bullish 86/100");
  // The maxima 55, 20, 15 and 10 add up to 100, the scale of the label. The penalty has no maximum
  // and is shown with a minus, though it is stored as the positive 5.
  EXPECT_EQ(strength.tooltip,
            "Agreement points: 41/55\nMomentum points: 15/20\nStability points: 13/15\n"
            "Crossover points: 0/10\nOpposition penalty: -5");
  EXPECT_EQ(pillOf(analysis, AnalysisPillKind::Stability).label,
            "Stable: Stable candles 5, Recent changes 2");
  const auto momentum = pillOf(analysis, AnalysisPillKind::Momentum);
  EXPECT_EQ(momentum.label, "Momentum: 3 strengthening, 1 weakening");
  // Momentum carries no bias in its colour and takes the caller's accent.
  EXPECT_EQ(momentum.colour, kAccent);
  const auto agreement = pillOf(analysis, AnalysisPillKind::Agreement);
  EXPECT_EQ(agreement.label, "Bullish 3/4");
  EXPECT_EQ(agreement.icon, "go-up-symbolic");
  EXPECT_TRUE(agreement.trailingIcon);
  // The tooltip gives one line to each role, without its profile. The empty direction reads as
  // Neutral, and the missing time is replaced by a sentence.
  EXPECT_EQ(agreement.tooltip,
            "Latest direction changes\nEarly: Bullish · 03-14T09:45\n"
            "Setup: Neutral · No change in selected period\n"
            "Profile agreement: Bullish 3/4\n"
            "Propagation: Insufficient direction-change history");
}

TEST(DirectionPills, ThePenaltyShowsItsMinusBeforeZero) {
  auto analysis = analysisOf(Bias::Bullish, 4, 4, 100);
  analysis.strength.oppositionPenalty = 0;
  // The minus belongs to the text and not to the number, so a penalty of 0 reads -0. The penalty
  // is also the last line, which is why the end of the tooltip is enough to check.
  EXPECT_TRUE(pillOf(analysis, AnalysisPillKind::Strength).tooltip.ends_with(": -0"));
}

TEST(DirectionPills, NoisyStability) {
  auto analysis = analysisOf(Bias::Bullish, 3, 4, 60);
  // The values are stable candles, recent changes and the noisy flag. The flag alone is flipped
  // further down, so the counts do not decide the colour.
  analysis.stability = {1, 9, true};
  const auto pill = pillOf(analysis, AnalysisPillKind::Stability, Language::Malay);
  EXPECT_EQ(pill.label, "Bising: Lilin stabil 1, Perubahan terkini 9");
  EXPECT_EQ(pill.colour, 0xFFFF9800u);
  EXPECT_EQ(pill.icon, "emblem-synchronizing-symbolic");
  analysis.stability.noisy = false;
  // A stable pill takes the rising red when red is rising, but with green rising it has a shade of
  // its own, 0xFF009688, and not the 0xFF4CAF50 of the bullish pills.
  EXPECT_EQ(pillOf(analysis, AnalysisPillKind::Stability, Language::English, kRed).colour,
            0xFFF44336u);
  EXPECT_EQ(pillOf(analysis, AnalysisPillKind::Stability).colour, 0xFF009688u);
}

TEST(DirectionPills, AgreementIconAndColourByBias) {
  // Each case brings its own colour set, because the same bias must change colour with the rising
  // choice while its icon and label stay as they are.
  struct Case {
    Bias bias;
    const char* icon;
    const char* label;
    common::ColorSet colours;
    common::Argb colour;
  };
  const Case cases[] = {
      {Bias::Mixed, "media-playlist-shuffle-symbolic", "Mixed 2/4", kGreen, 0xFFFFC107},
      {Bias::Neutral, "list-remove-symbolic", "Neutral 2/4", kGreen, 0xFF9E9E9E},
      {Bias::Bearish, "go-down-symbolic", "Bearish 2/4", kGreen, 0xFFF44336},
      // With red rising and no overrides, bullish is red and bearish green.
      {Bias::Bullish, "go-up-symbolic", "Bullish 2/4", kRed, 0xFFF44336},
      {Bias::Bearish, "go-down-symbolic", "Bearish 2/4", kRed, 0xFF4CAF50},
  };
  for (const auto& c : cases) {
    const auto pill = pillOf(analysisOf(c.bias, 2, 4, 50), AnalysisPillKind::Agreement,
                             Language::English, c.colours);
    EXPECT_EQ(pill.icon, c.icon) << c.label;
    EXPECT_EQ(pill.label, c.label);
    EXPECT_EQ(pill.colour, c.colour) << c.label;
  }
}

TEST(DirectionPills, AnOverriddenRisingColourReachesThePills) {
  support::TempPreferences store("macd-pills");
  common::ChartColorPreferences preferences(*store);
  // Overrides the rising token only. The bullish agreement pill and the top strength band must
  // both pick it up, which shows that neither holds a fixed colour.
  preferences.setTokenColour(common::ChartColor::Up, 0xFF00AAFF);
  const auto colours = preferences.colorSet();
  EXPECT_EQ(pillOf(analysisOf(Bias::Bullish, 3, 4, 80), AnalysisPillKind::Agreement,
                   Language::English, colours)
                .colour,
            0xFF00AAFFu);
  // 80 lies in the band from 70 upwards, the one that follows the rising colour.
  EXPECT_EQ(macd::signalStrengthColor(80, colours), 0xFF00AAFFu);
}

TEST(DirectionPills, DirectionWordsFallBackToNeutral) {
  // An empty direction gives the neutral word in each language. LONG keeps a word of its own and
  // is not turned into Bullish, although the analysis counts it as bullish.
  const std::tuple<std::string_view, Language, std::string_view> cases[] = {
      {"", Language::English, "Neutral"},
      {"", Language::Malay, "Neutral"},
      {"", Language::SimplifiedChinese, "中性"},
      {"", Language::TraditionalChinese, "中性"},
      {"BULLISH", Language::SimplifiedChinese, "看涨"},
      {"LONG", Language::English, "Long"},
  };
  for (auto [direction, language, word] : cases)
    EXPECT_EQ(macd::directionWord(direction, language), word) << direction;
}

TEST(DirectionPills, RoleLabels) {
  // Known roles are matched without regard to case or outer blanks. An unknown role comes back
  // exactly as it was sent, blanks included.
  const std::tuple<std::string_view, Language, std::string_view> cases[] = {
      {"early", Language::English, "Early"},      {"Confirm", Language::TraditionalChinese, "確認"},
      {" setup ", Language::Malay, "Persediaan"}, {"trend", Language::SimplifiedChinese, "趋势"},
      {" fifth ", Language::English, " fifth "},
  };
  for (auto [role, language, label] : cases)
    EXPECT_EQ(macd::directionRoleLabel(role, language), label) << role;
}

TEST(DirectionPills, PropagationLabelsInChinese) {
  // All five statuses are spelled out, so two statuses that shared one text would be noticed.
  const std::pair<Status, std::string_view> cases[] = {
      {Status::Sequential, "順序傳導"},
      {Status::Synchronized, "同步變化"},
      {Status::NotSequential, "非順序"},
      {Status::NotAligned, "未對齊"},
      {Status::InsufficientHistory, "方向變化歷史不足"},
  };
  for (auto [status, label] : cases)
    EXPECT_EQ(macd::propagationStatusLabel(status, Language::TraditionalChinese), label);
}

TEST(DirectionPills, DirectionDetailsRows) {
  auto analysis = analysisOf(Bias::Bullish, 3, 4, 80);
  analysis.roles[0].profile = "<b>fast</b>";  // shown as it stands, never as markup
  // The details view takes only roles, agreement and propagation, so it can be built without the
  // strength or stability of the analysis.
  const macd::DirectionDetails details{analysis.roles, analysis.agreement, analysis.propagation};
  const auto view = macd::directionDetailsView(details, Language::SimplifiedChinese, kGreen);
  EXPECT_EQ(view.title, "方向详情");
  ASSERT_EQ(view.rows.size(), 2u);
  EXPECT_EQ(view.rows[0].title, "早期");
  // Unlike the pill's tooltip, the row names the profile before the time of change.
  EXPECT_EQ(view.rows[0].subtitle, "<b>fast</b> · 03-14T09:45");
  EXPECT_EQ(view.rows[0].direction, "看涨");
  EXPECT_EQ(view.rows[0].icon, "go-up-symbolic");
  EXPECT_EQ(view.rows[1].subtitle, "mid · 所选时段内无变化");
  // The second role has an empty direction, so word, icon and colour must all fall back to neutral
  // together.
  EXPECT_EQ(view.rows[1].direction, "中性");
  EXPECT_EQ(view.rows[1].icon, "list-remove-symbolic");
  EXPECT_EQ(view.rows[1].iconColour, 0xFF9E9E9Eu);
  EXPECT_EQ(view.agreementLine, "配置一致性: 看涨 3/4");
  EXPECT_EQ(view.agreementColour, 0xFF4CAF50u);
  EXPECT_EQ(view.propagationLine, "传导: 方向变化历史不足");
  EXPECT_EQ(view.close, "关闭");
}

TEST(DirectionPills, EveryTextHasFourForms) {
  // Walks the whole table, so a text added later with one language left empty fails here, and the
  // message names its key.
  for (const auto* row : macd::texts::kDirectionTexts)
    for (auto language : texts::kLanguages) EXPECT_FALSE(row->form(language).empty()) << row->key;
}

}  // namespace
