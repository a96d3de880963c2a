// The card's stored choices: the defaults, the view honoured only once the Summary was
// introduced, a window out of range, and what is written.

#include "analytics/price_oi/price_oi_card_settings.h"

#include <gtest/gtest.h>

#include "common/preference_scope.h"
#include "support/temp_preferences.h"

namespace {

using nlohmann::json;
using namespace price_oi;
// Stores and reads the card's choices under keys scoped to one user, with a throwaway preference
// store for each case. Reading falls back to the default for each value that does not fit, and it
// also marks the Summary as introduced. Writing leaves that mark alone, so the two directions are
// not mirror images.
const std::optional<std::string> kScope = "ann@example.com";

// An empty `read` means all defaults. A stored view counts only if the introduced flag was already
// set, and it is matched without regard to case: "overview" reads as "OVERVIEW". A window of 12 or
// the text "24" gives the default of 6.
TEST(PriceOiCardSettings, StoredChoicesAsTheyReadBack) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string_view, json>> stored;
    PriceOiChoices read;
  };
  const Case cases[] = {
      {"none stored", {}, {}},
      {"a lower-case view, introduced",
       {{kViewKey, "overview"}, {kSummaryIntroducedKey, true}},
       {"", "5m", 6, "OVERVIEW", true}},
      {"a lower-case view, not introduced", {{kViewKey, "overview"}}, {}},
      {"an unknown view", {{kViewKey, "radar"}, {kSummaryIntroducedKey, true}}, {}},
      {"a window of 12", {{kWindowKey, 12}}, {}},
      {"every choice",
       {{kSymbolKey, "ETHUSDT"},
        {kTimeframeKey, "1h"},
        {kWindowKey, 168},
        {kShowLegendKey, false},
        {kViewKey, "CHART"},
        {kSummaryIntroducedKey, true}},
       {"ETHUSDT", "1h", 168, "CHART", false}},
      {"values of another type", {{kSymbolKey, 3}, {kShowLegendKey, "no"}, {kWindowKey, "24"}}, {}},
  };
  for (const auto& c : cases) {
    // Made anew for each case, because reading sets the introduced flag and a shared store would
    // carry it into the next one.
    support::TempPreferences prefs;
    for (const auto& [key, value] : c.stored)
      prefs->set(common::scopedPreferenceKey(key, kScope), value);
    EXPECT_EQ(readPriceOiChoices(prefs.get(), kScope), c.read) << c.name;
    EXPECT_EQ(prefs->get(common::scopedPreferenceKey(kSummaryIntroducedKey, kScope)), json(true))
        << c.name;
  }
  // With no store at all, reading still gives the defaults.
  EXPECT_EQ(readPriceOiChoices(nullptr, kScope), PriceOiChoices{});
}

TEST(PriceOiCardSettings, WritingStoresTheFiveChoicesAndNotTheFlag) {
  support::TempPreferences prefs;
  writePriceOiChoices(prefs.get(), kScope, {"SOLUSDT", "15m", 24, "OUTCOMES", false});
  const auto key = [](std::string_view name) { return common::scopedPreferenceKey(name, kScope); };
  EXPECT_EQ(prefs->get(key(kSymbolKey)), json("SOLUSDT"));
  EXPECT_EQ(prefs->get(key(kTimeframeKey)), json("15m"));
  EXPECT_EQ(prefs->get(key(kWindowKey)), json(24));
  EXPECT_EQ(prefs->get(key(kViewKey)), json("OUTCOMES"));
  EXPECT_EQ(prefs->get(key(kShowLegendKey)), json(false));
  // The flag belongs to the reader. Were it set here, a later read could not tell that the Summary
  // had not been introduced.
  EXPECT_FALSE(prefs->get(key(kSummaryIntroducedKey)));
}

}  // namespace
