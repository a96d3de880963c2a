// The three names of a shadow book side by side: from the key as written, from the trade's key
// with the rules in a fixed order, and from a book's rule fields.

#include <gtest/gtest.h>

#include "analytics/macd/shadow_book_labels.h"

namespace {

using nlohmann::json;
using texts::Language;

// A failed case prints this as a number, so the order matters when reading a message: 0 is Key, 1
// is Trade, 2 is Description.
enum class Label { Key, Trade, Description };

// Maps a table row to the function it checks, so one loop can cover three functions that take the
// same two arguments. English is the default because the big table below is written in it.
std::string labelOf(Label label, const json& object, Language language = Language::English) {
  switch (label) {
    case Label::Key:
      return macd::shadowBookLabel(object, language);
    case Label::Trade:
      return macd::shadowTradeBookLabel(object, language);
    case Label::Description:
      return macd::shadowBookDescription(object, language);
  }
  // Reached only with a value outside the enumerators. The switch has no default, so a compiler
  // that warns about unhandled enumerators can point here when one is added.
  return {};
}

// The same key goes through different functions to show where they part: for "maxlate0.8" the Key
// label repeats the part as written, while the Trade label reads it as "Lateness ≤ 0.8 ATR".
TEST(ShadowLabels, TheExamplesOfEachLabel) {
  struct Case {
    Label label;
    json object;
    const char* expected;
  };
  // A server's "book_label" is used in two ways by the Trade label. For
  // "balanced_intraday::relaxed", whose trigger is empty, it replaces the whole name. For
  // "my_preset:cross" just its first part, "Custom", stands in for the preset, and "v2" is
  // dropped. Descriptions are built from fields instead: a missing "scanner_mode" means strict, a
  // false flag such as "bear_divergence" adds nothing, and "day_stop_r" is stored positive, so 3.0
  // shows as "-3R". An empty object still keeps the places of preset and trigger, which gives " ·
  // · Strict Scanner".
  const Case cases[] = {
      {Label::Key,
       {{"book_key", "system_baseline:cross:maxlate0.8"}},
       "System Baseline · Cross · Strict Scanner · maxlate0.8"},
      {Label::Trade,
       {{"book_key", "system_baseline:cross:maxlate0.8"}},
       "System Baseline · Cross · Strict Scanner · Lateness ≤ 0.8 ATR"},
      {Label::Trade,
       {{"book_key", "aggressive:cross:short_vol2.0"}},
       "Aggressive · Cross · Strict Scanner · SHORT only, volume > 2×"},
      // The fixed order: short, entry rules, exit rules, whatever the key's order.
      {Label::Trade,
       {{"book_key",
         "aggressive:slope_turn:daystop2:trail1.5r:pullback0.50:no_direction_check:"
         "relaxed:no_neutral_guard:btc_er0.30:btc_dir:beardiv30m:ctx"}},
       "Aggressive · Slope Turn · Relaxed Scanner · No Neutral Guard · No Direction Check · "
       "Pullback 0.5 ATR · Trailing SL from 1.5R · BTC 1h trend (ER ≥ 0.3) · With BTC 1h "
       "direction · No LONG after 30m Bear div · LONG before trend confirms, SHORT confirmed · "
       "Day stop -2R"},
      {Label::Trade,
       {{"book_key", "balanced_intraday:cross:trail"}},
       "Balanced Intraday · Cross · Strict Scanner · Trailing SL (live rules)"},
      {Label::Trade,
       {{"book_key", "balanced_intraday:cross:trail2atr:short"}},
       "Balanced Intraday · Cross · Strict Scanner · SHORT only · Trailing SL 2 ATR, no TP"},
      // A number that does not parse leaves its rule out.
      {Label::Trade,
       {{"book_key", "aggressive:cross:pullbackx:short_volabc"}},
       "Aggressive · Cross · Strict Scanner · SHORT only"},
      {Label::Trade,
       {{"book_key", "balanced_intraday::relaxed"}, {"book_label", "Server name"}},
       "Server name"},
      {Label::Key,
       {{"book_key", "balanced_intraday::relaxed"}, {"book_label", "Server name"}},
       "Balanced Intraday ·  · Relaxed Scanner"},
      {Label::Trade,
       {{"book_key", "smc_bos_ob:4h:s5"}},
       "SMC sweep + order block retest · swing 6 · sweep 10 · 1.5R · 4h"},
      {Label::Trade, {{"book_key", "daily_breakout:1d"}}, "20-day breakout · daily"},
      {Label::Trade,
       {{"book_key", "my_preset:cross"}, {"book_label", "Custom · v2"}},
       "Custom · Cross · Strict Scanner"},
      {Label::Trade, {{"book_key", "nokey"}}, "nokey"},
      {Label::Description,
       {{"preset_key", "aggressive"}, {"trigger", "cross"}, {"direction_filter", "SHORT"}},
       "Aggressive · Cross · Strict Scanner · SHORT only"},
      {Label::Description,
       {{"preset_key", "aggressive"},
        {"trigger", "slope_turn"},
        {"scanner_mode", "not_opposed"},
        {"skips_neutral_guard", true},
        {"direction_filter", "SHORT"},
        {"min_volume_ratio", 1.5},
        {"skips_live_direction", true},
        {"pullback_atr", 0.25},
        {"max_lateness_atr", 1},
        {"trailing", "live"},
        {"min_market_er", 0.3},
        {"market_direction", true},
        {"bear_divergence", false},
        {"trend_split", true},
        {"day_stop_r", 3.0}},
       "Aggressive · Slope Turn · Relaxed Scanner · No Neutral Guard · SHORT only, volume > 1.5× "
       "· No Direction Check · Pullback 0.25 ATR · Lateness ≤ 1 ATR · Trailing SL (live rules) · "
       "BTC 1h trend (ER ≥ 0.3) · With BTC 1h direction · LONG before trend confirms, SHORT "
       "confirmed · Day stop -3R"},
      {Label::Description,
       {{"preset_key", "time_to_market"}, {"trigger", "cross"}, {"trailing", "2atr"}},
       "Time-to-Market · Cross · Strict Scanner · Trailing SL 2 ATR, no TP"},
      {Label::Description,
       {{"preset_key", "custom_x"}, {"preset_name", "My preset"}, {"trigger", "other"}},
       "My preset · other · Strict Scanner"},
      {Label::Description,
       {{"preset_key", "smc_market"}, {"book_key", "smc_market:15m:min0.5r"}},
       "SMC sweep + order block · enter at detection · target ≥ 0.5R · 15m"},
      {Label::Description, {{"preset_key", "macd_trail"}}, "MACD break-even + trail · 1h"},
      {Label::Description, json::object(), " ·  · Strict Scanner"},
  };
  // A failure in this loop always has the same source line, so the label's number and the object's
  // JSON are what tells the cases apart.
  for (const auto& c : cases)
    EXPECT_EQ(labelOf(c.label, c.object), c.expected)
        << static_cast<int>(c.label) << " " << c.object.dump();
}

// Guards what must not change with the language: the " · " between parts, the plain comma and
// space inside the SHORT rule, the numbers, and words such as SHORT and ATR.
TEST(ShadowLabels, TheOtherLanguagesKeepTheJoins) {
  // Three rules with a number each, so a translation that loses its value shows up: 1.5 for
  // volume, 0.8 for lateness, and 2, which gets a minus sign and an R.
  const json trade{{"book_key", "aggressive:cross:short_vol1.5:maxlate0.8:daystop2"}};
  struct Case {
    Language language;
    const char* expected;
  };
  // Expected texts are full lines, so a changed word in any of the parts, the preset and trigger
  // included, fails its language.
  const Case cases[] = {
      {Language::Malay,
       "Agresif · Silang · Pengimbas Ketat · SHORT sahaja, volum > 1.5× · Kelewatan ≤ 0.8 ATR · "
       "Henti harian -2R"},
      {Language::SimplifiedChinese,
       "激进 · 交叉 · 严格扫描器 · 仅做空, 成交量 > 1.5× · 滞后 ≤ 0.8 ATR · 单日止损 -2R"},
      {Language::TraditionalChinese,
       "積極 · 交叉 · 嚴格掃描器 · 僅做空, 成交量 > 1.5× · 滯後 ≤ 0.8 ATR · 單日停損 -2R"},
  };
  for (const auto& c : cases) EXPECT_EQ(macd::shadowTradeBookLabel(trade, c.language), c.expected);
}

// Numbers lose trailing zeros whether they come as a JSON number or as text: 2.0 gives "2" and
// "0.50" gives "0.5". Text that is no number gives "0" here, although the labels above leave such
// a rule out, so a "0" from this function does not prove that a value was sent.
TEST(ShadowLabels, RuleNumbers) {
  // The pair's first type is json and not double, because the text "0.50" and the number 0.25 have
  // to reach the function as different JSON types.
  const std::pair<json, const char*> cases[] = {{2.0, "2"},      {1.5, "1.5"}, {0.25, "0.25"},
                                                {"0.50", "0.5"}, {-3, "-3"},   {"x", "0"}};
  for (const auto& [value, expected] : cases)
    EXPECT_EQ(macd::formatRuleNumber(value), expected) << value.dump();
}

}  // namespace
