// The forecast registry as an administrator meets it: Settings, Systems, Forecast registry; a
// coin's tile opened and closed by keyboard, Refresh, and back through the Systems menu to the
// hub, in each of the four languages. The expected texts are the application's own.

#include <string>

#include "analytics/forecast/forecast_registry_texts.h"
#include "analytics/forecast/forecast_texts.h"
#include "analytics/forecast/ui/forecast_card_texts.h"
#include "common/settings_hub/settings_hub_texts.h"
#include "common/texts/placeholder_format.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace rt = forecast::registry_texts;
namespace ft = forecast::texts;
namespace st = common::settings_hub::settings_texts;
using texts::Language;

struct Step {
  Language language;
  const texts::TextRow* next;  // the next language's entry in the language menu; none: the last
};

const Step kSteps[] = {
    {Language::English, &st::kLanguageMalay},
    {Language::Malay, &st::kLanguageSimplified},
    {Language::SimplifiedChinese, &st::kLanguageTraditional},
    {Language::TraditionalChinese, nullptr},
};

std::string text(const texts::TextRow& row, Language language) {
  return std::string(row.form(language));
}

std::string filled(const texts::TextRow& row, Language language,
                   std::initializer_list<texts::TextParam> params) {
  return texts::fillPlaceholders(row.form(language), std::span(params.begin(), params.size()));
}

json registryAnswer() {
  return {
      {"data",
       {{{"symbol", "BTCUSDT"},
         {"active_version", "0123456789abcdef0123456789abcdef01234567"},
         {"trained_at", "2025-03-01T00:00:00Z"},
         {"horizons",
          {{{"horizon_minutes", 60},
            {"quality", "PROMISING"},
            {"variant", "linear"},
            {"drift_status", "INPUT_DRIFT"},
            {"drifted_features", {"funding", "oi"}},
            {"inputs", {"funding", "oi"}},
            {"brier_skill", 0.0412},
            {"train_effective_n", 400}},
           {{"horizon_minutes", 240},
            {"quality", "NO_EDGE"},
            {"variant", "boosted_stumps"},
            {"drift_status", "OK"},
            {"advantage_established", false}}}},
         {"versions",
          {{{"version", "0123456789abcdef0123456789abcdef01234567"},
            {"trained_at", "2025-03-01T00:00:00Z"},
            {"active", true},
            {"quality", {{"60", "PROMISING"}, {"240", "NO_EDGE"}}}}}},
         {"events",
          {{{"created_at", "2025-03-01 08:00"},
            {"horizon_minutes", 240},
            {"event_type", "DRIFT_DETECTED"}}}}},
        {{"symbol", "ETHUSDT"}, {"horizons", {{{"horizon_minutes", 60}, {"variant", "linear"}}}}}}},
      {"counts", {{"promising", 1}, {"drift", 1}, {"horizons", 3}}}};
}

class ForecastRegistryWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    service_->route("GET", "/dashboard/market-forecast/registry",
                    FakeService::Response::json(200, registryAnswer().dump()));
    serveAnAdministrator();
  }

  std::size_t registryRequests() const {
    std::size_t n = 0;
    for (const auto& r : service_->requests()) n += r.path == "/dashboard/market-forecast/registry";
    return n;
  }

  // From the hub to the registry, its tile by keyboard, Refresh, and back to the hub.
  void walkTheRegistry(Language language) {
    const std::string tag(texts::languageTag(language));
    auto systems = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(st::kSystems, language), 10s);
    ASSERT_TRUE(systems) << "no Systems row; showing:\n" << user().describeShowing();
    user().click(systems);
    auto entry = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(rt::kTitle, language), 10s);
    ASSERT_TRUE(entry) << "no registry entry; showing:\n" << user().describeShowing();
    seePage("forecast_registry_menu_" + tag + ".png", ATSPI_ROLE_PUSH_BUTTON,
            text(rt::kTitle, language));
    user().click(entry);

    const std::string counts =
        filled(rt::kCounts, language, {{"promising", 1}, {"drift", 1}, {"horizons", 3}});
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, counts, 20s)) << user().describeShowing();
    EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, text(rt::kExplanation, language)));
    // The tile reads its coin and, as its description, its horizons' chips.
    auto tile = user().find(ATSPI_ROLE_TOGGLE_BUTTON, "BTCUSDT");
    ASSERT_TRUE(tile) << user().describeShowing();
    EXPECT_EQ(tile.description(), "1h · " + text(ft::kQualityPromising, language) + ", 4h · " +
                                      text(ft::kFamilyBoostedStumps, language));
    seePage("forecast_registry_" + tag + ".png", ATSPI_ROLE_LABEL, counts);

    // The tile by keyboard: opened on the horizon sections, versions and events, then closed.
    const std::string inputs = filled(rt::kInputs, language, {{"inputs", "funding, oi"}});
    const std::string event = "2025-03-01 08:00  4h " + text(ft::kEventDriftDetected, language);
    EXPECT_FALSE(user().find(ATSPI_ROLE_LABEL, inputs)) << "the tile starts closed";
    ASSERT_TRUE(tabTo(ATSPI_ROLE_TOGGLE_BUTTON, "BTCUSDT", 40))
        << "Tab does not reach the coin; focus on " << user().focused().describe();
    user().press("Return");
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, inputs, 10s)) << user().describeShowing();
    EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, event)) << user().describeShowing();
    EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, filled(rt::kDriftedInputs, language,
                                                     {{"status", text(ft::kDriftInput, language)},
                                                      {"inputs", "funding, oi"}})))
        << user().describeShowing();
    EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL,
                            filled(rt::kFailingChecks, language,
                                   {{"checks", text(ft::kCheckAdvantageInterval, language)}})))
        << user().describeShowing();
    seePage("forecast_registry_tile_" + tag + ".png", ATSPI_ROLE_LABEL, inputs);
    user().press("Return");
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, inputs, 10s)) << user().describeShowing();

    // Refresh loads again and leaves the coins standing.
    const auto before = registryRequests();
    auto refresh = user().waitFor(ATSPI_ROLE_PUSH_BUTTON,
                                  text(forecast::ui::card_texts::kRefresh, language), 5s);
    ASSERT_TRUE(refresh) << user().describeShowing();
    user().click(refresh);
    for (int i = 0; i < 100 && registryRequests() == before; ++i) user().settle(100ms);
    EXPECT_EQ(registryRequests(), before + 1);
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, counts, 10s)) << user().describeShowing();

    // Back to the Systems menu, then to the hub.
    user().press("Escape");
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, counts, 10s)) << user().describeShowing();
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(rt::kTitle, language), 10s))
        << "not back in the Systems menu; showing:\n"
        << user().describeShowing();
    user().press("Escape");
    // The Systems row it was opened from (the hub is taller than the window).
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(st::kSystems, language), 10s))
        << "not back in the hub; showing:\n"
        << user().describeShowing();
  }

  // In the hub: the language row, the next language, and the hub in it.
  void nextLanguage(Language from, const texts::TextRow& entry, Language to) {
    auto row =
        user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, text(st::kLanguage, from) + ":", 5s);
    ASSERT_TRUE(row) << user().describeShowing();
    user().click(row);
    auto item = user().waitFor(ATSPI_ROLE_RADIO_MENU_ITEM, text(entry, from), 5s);
    ASSERT_TRUE(item) << user().describeShowing();
    user().activate(item);
    // The hub's first row in the new language (a lower row may be out of view).
    ASSERT_TRUE(
        user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, text(st::kLanguage, to) + ":", 10s))
        << user().describeShowing();
  }
};

TEST_F(ForecastRegistryWalk, AnAdministratorReadsTheRegistryInFourLanguages) {
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  auto settings = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(st::kTitle, Language::English), 20s);
  ASSERT_TRUE(settings) << user().describeShowing();
  user().click(settings);
  for (std::size_t i = 0; i < std::size(kSteps); ++i) {
    const auto& step = kSteps[i];
    SCOPED_TRACE(std::string(texts::languageTag(step.language)));
    walkTheRegistry(step.language);
    if (HasFatalFailure()) return;
    if (step.next) {
      nextLanguage(step.language, *step.next, kSteps[i + 1].language);
      if (HasFatalFailure()) return;
    }
  }
  for (const auto& r : service_->requests())
    if (r.path == "/dashboard/market-forecast/registry") {
      EXPECT_EQ(r.method, "GET");
      EXPECT_EQ(r.rawQuery, "timezone=UTC");
    }
}

}  // namespace
}  // namespace e2e
