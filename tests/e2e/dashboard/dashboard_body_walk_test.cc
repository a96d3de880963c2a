// The dashboard's body as a member meets it: the overview's pinned strip says how to pin until
// something is pinned, then a chip opens its card; a card's header is reached by Tab with its
// focus showing and used (legends hidden, full screen and back with Escape, the Brief's Refresh
// asking the service again); the chips and the cards they open in each of the four languages.
// The expected texts come from the program's own text tables.

#include <string>

#include "analytics/strategy/signals/strategy_signals_texts.h"
#include "analytics/trend/trend_texts.h"
#include "cards/card_frame_texts.h"
#include "common/settings_hub/settings_hub_texts.h"
#include "common/texts/language.h"
#include "dashboard/dashboard_data_texts.h"
#include "dashboard/home_texts.h"
#include "dashboard/navigation/navigation_texts.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace ht = dashboard::home_texts;
namespace cf = cards::card_frame_texts;
namespace dt = dashboard::data_texts;
namespace st = common::settings_hub::settings_texts;
using texts::Language;

// The next language in the walk's round and its entry in the hub's menu.
struct Step {
  Language language;
  const texts::TextRow* next;  // the entry of the next language
};
constexpr Step kRound[] = {
    {Language::English, &st::kLanguageMalay},
    {Language::Malay, &st::kLanguageSimplified},
    {Language::SimplifiedChinese, &st::kLanguageTraditional},
    {Language::TraditionalChinese, &st::kLanguageEnglish},
};

std::string in(Language language, const texts::TextRow& row) {
  return std::string(row.form(language));
}

class DashboardBodyWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    service_->route("GET", "/users/me/ui-preferences/dashboard.widget_settings",
                    FakeService::Response::json(200, R"({"value":{}})"));
    service_->route("PUT", "/users/me/ui-preferences/dashboard.widget_settings",
                    FakeService::Response::json(200, "{}"));
    serveChartCandles();
    service_->route("GET", "/dashboard/strategy-signals", FakeService::Response::json(200, "{}"));
    service_->route("GET", "/dashboard/coin-status",
                    FakeService::Response::json(200, R"({"data":[],"timeframe":"1h"})"));
    service_->route("GET", "/dashboard/market-pulse",
                    FakeService::Response::json(200, R"({"combined_heatmap":[]})"));
    service_->route("GET", "/dashboard/common-announcements",
                    FakeService::Response::json(200, R"({"data":[]})"));
  }

  int asked(const std::string& path) const {
    int n = 0;
    for (const auto& r : service_->requests()) n += r.path == path;
    return n;
  }

  void pin(const std::string& title) {
    // The pin stands beside the section in the unfolded sidebar.
    if (auto unfold =
            user().find(ATSPI_ROLE_PUSH_BUTTON,
                        in(Language::English, dashboard::navigation_texts::kExpandSidebar)))
      user().click(unfold);
    openSidebarEntry(title);
    if (HasFatalFailure()) return;
    auto button = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, in(Language::English, ht::kPin), 5s);
    ASSERT_TRUE(button) << user().describeShowing();
    user().click(button);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, in(Language::English, ht::kUnpin), 5s))
        << user().describeShowing();
  }

  // A chip on the overview opens its card: the card's title and its `line`.
  void openByChip(Language language, const texts::TextRow& section, const texts::TextRow& line) {
    SCOPED_TRACE(in(language, section));
    auto onOverview = rightmostButton(in(language, section), 10s);
    ASSERT_TRUE(onOverview) << "no chip; showing:\n" << user().describeShowing();
    user().click(onOverview);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, in(language, section), 10s))
        << user().describeShowing();
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, in(language, line), 10s))
        << user().describeShowing();
  }
};

TEST_F(DashboardBodyWalk, PinnedChipsAndACardsHeaderInFourLanguages) {
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  const auto en = Language::English;
  // Nothing pinned: the strip says how to pin.
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, in(en, cf::kPinnedHint), 20s))
      << user().describeShowing();
  seePage("dashboard_body_pinned_hint_en.png", ATSPI_ROLE_LABEL, in(en, cf::kPinnedHint));

  // The Brief's Refresh asks the service again.
  ASSERT_TRUE(
      user().waitFor(ATSPI_ROLE_PUSH_BUTTON, in(en, cards::card_frame_texts::kRefresh), 10s))
      << user().describeShowing();
  for (int i = 0; i < 100 && asked("/dashboard/market-pulse") == 0; ++i) user().settle(100ms);
  const int before = asked("/dashboard/market-pulse");
  ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, in(en, cards::card_frame_texts::kRefresh), 90))
      << "Tab does not reach Refresh; showing:\n"
      << user().describeShowing();
  user().press("Return");
  for (int i = 0; i < 100 && asked("/dashboard/market-pulse") == before; ++i) user().settle(100ms);
  EXPECT_GT(asked("/dashboard/market-pulse"), before) << "Refresh did not load the Brief again";

  pin(in(en, ht::kTrendTracker));
  if (HasFatalFailure()) return;
  pin(in(en, ht::kStrategySignals));
  if (HasFatalFailure()) return;
  openSidebarEntry(in(en, ht::kOverview));
  if (HasFatalFailure()) return;
  ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, in(en, cf::kPinnedHint), 10s))
      << "the hint stays with two chips; showing:\n"
      << user().describeShowing();
  seePage("dashboard_body_pinned_chips_en.png", ATSPI_ROLE_LABEL, in(en, cf::kPinned));
  openByChip(en, ht::kStrategySignals, strategy::signals_texts::kNoFresh);
  if (HasFatalFailure()) return;

  // The card's header by keyboard: "How to read" shows its focus ring.
  auto guide = tabTo(ATSPI_ROLE_PUSH_BUTTON, in(en, cards::card_frame_texts::kHowToRead), 90);
  ASSERT_TRUE(guide && guide.box()) << "Tab does not reach How to read; showing:\n"
                                    << user().describeShowing();
  const auto contrast = focusRingContrast(guide);
  ASSERT_TRUE(contrast);
  EXPECT_GT(*contrast, 0.002) << "no focus ring shows on How to read";
  EXPECT_TRUE(user().screenshot(screenshotPath("dashboard_body_header_focus_en.png")));
  // Legends hidden by keyboard: the toggle turns into "Show legends" and keeps the focus.
  ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, in(en, cf::kHideLegends), 10))
      << user().describeShowing();
  user().press("Return");
  EXPECT_TRUE(user().waitForFocus(ATSPI_ROLE_PUSH_BUTTON, in(en, cf::kShowLegends), 5s))
      << user().describeShowing();
  // Refresh keeps the focus where it was.
  ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, in(en, cards::card_frame_texts::kRefresh), 10))
      << user().describeShowing();
  user().press("Return");
  EXPECT_TRUE(
      user().waitForFocus(ATSPI_ROLE_PUSH_BUTTON, in(en, cards::card_frame_texts::kRefresh), 5s))
      << user().describeShowing();
  // Full screen, the action before Refresh, and back with Escape.
  user().press("shift+Tab");
  ASSERT_TRUE(user().waitForFocus(ATSPI_ROLE_PUSH_BUTTON,
                                  in(en, cards::card_frame_texts::kOpenFullScreen), 5s))
      << user().describeShowing();
  user().press("Return");
  ASSERT_TRUE(
      user().waitFor(ATSPI_ROLE_PUSH_BUTTON, in(en, cards::card_frame_texts::kExitFullScreen), 10s))
      << user().describeShowing();
  seePage("dashboard_body_full_screen_en.png", ATSPI_ROLE_PUSH_BUTTON,
          in(en, cards::card_frame_texts::kExitFullScreen));
  user().press("Escape");
  ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON,
                              in(en, cards::card_frame_texts::kExitFullScreen), 10s))
      << user().describeShowing();
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, in(en, strategy::signals_texts::kNoFresh), 10s))
      << "not back on the card; showing:\n"
      << user().describeShowing();

  // The chips and their cards in every language.
  for (std::size_t i = 0; i < std::size(kRound); ++i) {
    const auto language = kRound[i].language;
    const auto next = kRound[(i + 1) % std::size(kRound)].language;
    const std::string tag(texts::languageTag(language));
    SCOPED_TRACE(tag);
    openSidebarEntry(in(language, ht::kOverview));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, in(language, cf::kPinned), 10s))
        << user().describeShowing();
    seePage("dashboard_body_chips_" + tag + ".png", ATSPI_ROLE_LABEL, in(language, cf::kPinned));
    openByChip(language, ht::kTrendTracker, trend::texts::kSubtitle);
    if (HasFatalFailure()) return;
    seePage("dashboard_body_trend_tracker_" + tag + ".png", ATSPI_ROLE_LABEL,
            in(language, trend::texts::kSubtitle));
    switchLanguage(in(language, ht::kSettings), in(language, st::kLanguage),
                   in(language, *kRound[i].next), in(next, st::kTitle), in(next, ht::kOverview),
                   10s);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace e2e
