// The readable names of the shadow books from their keys, in English and the other languages.

#include "analytics/macd/shadow_book_labels.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;
using texts::Language;

// Parts keep the order of the key here, so "btc_er0.3:short" names the trend before SHORT. The
// scanner always comes right after the trigger, and is strict when the key does not say "relaxed".
TEST(ShadowBookLabel, NamesTheKeysPartsInTheirOrder) {
  struct Case {
    json book;
    const char* expected;
  };
  // Numbers stay as written, so "0.50" is not shortened. A key without a colon is not taken apart:
  // it gives the server's "book_label" if there is one, else the key itself, as with "smc_bos_ob".
  // No key at all gives an empty name.
  const Case cases[] = {
      {{{"book_key", "balanced_intraday:cross:relaxed:btc_er0.3:short"}},
       "Balanced Intraday · Cross · Relaxed Scanner · BTC 1h trend (ER ≥ 0.3) · SHORT only"},
      {{{"book_key", "aggressive:slope_turn:trail1.5r:pullback0.50"}},
       "Aggressive · Slope Turn · Strict Scanner · Trailing SL from 1.5R · Pullback 0.50 ATR"},
      {{{"book_key", "aggressive:cross:trail2atr"}},
       "Aggressive · Cross · Strict Scanner · Trailing SL 2 ATR, no TP"},
      {{{"book_key", "system_baseline:cross:maxlate0.8"}},
       "System Baseline · Cross · Strict Scanner · maxlate0.8"},
      {{{"book_key", "aggressive:cross:short_vol1.5:trail"}},
       "Aggressive · Cross · Strict Scanner · SHORT only, volume > 1.5× · Trailing SL (live "
       "rules)"},
      {{{"book_key", "live"}, {"book_label", "Live book"}}, "Live book"},
      {{{"book_key", "smc_bos_ob"}}, "smc_bos_ob"},
      {{{"book_key", "smc_bos_ob:4h:s5"}},
       "SMC sweep + order block retest · swing 6 · sweep 10 · 1.5R · 4h"},
      {{{"book_key", "smc_market:15m:tight2r"}},
       "SMC sweep + order block · enter at detection · 15m 2R"},
      {{{"book_key", "wvf_stoch:4h"}}, "Williams Vix Fix + Stochastic · 4h"},
      {{{"book_key", "my_preset:cross"}, {"book_label", "Custom · v2"}},
       "Custom · Cross · Strict Scanner"},
      {{{"book_key", "balanced_intraday::relaxed"}}, "Balanced Intraday ·  · Relaxed Scanner"},
      {json::object(), ""},
  };
  // The dumped book identifies the failing case, as the whole table shares this one check.
  for (const auto& c : cases)
    EXPECT_EQ(macd::shadowBookLabel(c.book, Language::English), c.expected) << c.book.dump();
}

// A key whose three parts are all words, with no numbers, so each part of the name has to come
// from the translations.
TEST(ShadowBookLabel, FollowsTheLanguage) {
  const json book{{"book_key", "aggressive:cross:relaxed"}};
  EXPECT_EQ(macd::shadowBookLabel(book, Language::Malay), "Agresif · Silang · Pengimbas Longgar");
  EXPECT_EQ(macd::shadowBookLabel(book, Language::SimplifiedChinese), "激进 · 交叉 · 宽松扫描器");
  EXPECT_EQ(macd::shadowBookLabel(book, Language::TraditionalChinese), "積極 · 交叉 · 寬鬆掃描器");
}

}  // namespace
