// The sizes and parts of the dashboard's body and card frames: the body's spacing and the card
// height it leaves, the card body's height rule, the order of a header's actions, the dense
// filter decoration, the segments of a workspace's tab bar, the chips of the pinned strip, and
// the state a header writes (Refresh, legends, loading).

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "cards/card_frame_rules.h"
#include "cards/card_frame_texts.h"
#include "chart/export/export_texts.h"
#include "chart/panels/sub_panel_texts.h"
#include "common/preference_scope.h"
#include "dashboard/frame/workspace_tabs.h"
#include "dashboard/home_dashboard_state.h"
#include "dashboard/home_sections.h"
#include "support/dashboard_sections.h"
#include "support/temp_preferences.h"

namespace {

using cards::CardHeaderAction;
using cards::CardHeaderParts;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(SectionBody, SpacingAndAvailableHeightByWidth) {
  struct Case {
    double width, height;
    double spacing, available;
  };
  const Case cases[] = {
      {599, 800, 6, 788},   {600, 800, 12, 776},
      {1280, 800, 12, 776}, {kNaN, 800, 12, 776},  // a width that is not a number counts as wide
      {599, 10, 6, 0},  // too short for its spacing: nothing left, never negative
      {600, 24, 12, 0},     {600, 0, 12, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cards::sectionBodySpacing(c.width), c.spacing) << c.width;
    EXPECT_EQ(cards::availableCardHeight(c.width, c.height), c.available)
        << c.width << " x " << c.height;
  }
}

TEST(SectionBody, CardBodyHeight) {
  struct Case {
    double screen;
    std::optional<double> available;
    double minimum, reserved;
    double height;
  };
  const Case cases[] = {
      {1280, 700, 540, 58, 642},  // room to spare: the remainder
      {1280, 500, 540, 58, 540},  // short on a wide window: the page scrolls
      {400, 500, 540, 58, 442},   // short on a narrow one: the card scrolls inside
      {699, 500, 540, 58, 442},
      {700, 500, 540, 58, 540},
      {1280, std::nullopt, 540, 58, 540},  // no height known
      {400, std::nullopt, 620, 58, 620},
      {1280, 58, 540, 58, 540},  // nothing after the header
      {400, 58, 540, 58, 540},
      {1280, 0, 630, 0, 630},  // A = 0
      {400, 0, 700, 0, 700},
      {1280, 598, 540, 58, 540},  // equal to the minimum
      {400, 598, 540, 58, 540},
      {1280, kNaN, 630, 0, 630},
  };
  for (const auto& c : cases)
    EXPECT_EQ(cards::widgetBodyHeight(c.screen, c.available, c.minimum, c.reserved), c.height)
        << c.screen << " " << c.available.value_or(-1) << " " << c.minimum << " " << c.reserved;
}

TEST(CardHeader, ActionsStandInTheirOrderAndTheSpinnerTakesRefreshsPlace) {
  using A = CardHeaderAction;
  struct Case {
    CardHeaderParts parts;
    std::vector<CardHeaderAction> order;
  };
  const Case cases[] = {
      {{true, true, true, true, true, false},
       {A::Guide, A::LayoutToggle, A::Legend, A::FullScreen, A::Refresh}},
      {{true, true, true, true, true, true},
       {A::Guide, A::LayoutToggle, A::Legend, A::FullScreen, A::Progress}},
      {{false, false, false, true, true, false}, {A::FullScreen, A::Refresh}},
      // A missing guide leaves the others where they stand.
      {{false, true, false, false, true, true}, {A::LayoutToggle, A::Progress}},
      {{true, false, true, false, false, true}, {A::Guide, A::Legend}},  // no Refresh, no spinner
      {{}, {}},
      // "Remove widget" stands last, behind Refresh or its spinner.
      {{true, true, true, true, true, false, true},
       {A::Guide, A::LayoutToggle, A::Legend, A::FullScreen, A::Refresh, A::Remove}},
      {{false, false, true, false, true, true, true}, {A::Legend, A::Progress, A::Remove}},
      {{false, false, false, false, false, false, true}, {A::Remove}},
  };
  for (const auto& c : cases) EXPECT_EQ(cards::cardHeaderActionOrder(c.parts), c.order);
}

TEST(CardHeader, CompactInputDecoration) {
  const auto bare = cards::compactInputDecoration(std::nullopt, std::nullopt);
  EXPECT_TRUE(bare.dense);
  EXPECT_FALSE(bare.borders);
  EXPECT_EQ(bare.paddingTop + bare.paddingStart + bare.paddingEnd + bare.paddingBottom, 0);
  struct Case {
    std::optional<std::string> label, hint;
  };
  for (const auto& c : {Case{"Direction", std::nullopt}, Case{std::nullopt, "Search criteria..."},
                        Case{"Symbol", "BTC"}}) {
    const auto d = cards::compactInputDecoration(c.label, c.hint);
    EXPECT_EQ(d.label, c.label);
    EXPECT_EQ(d.hint, c.hint) << "both shown when both are given";
    EXPECT_TRUE(d.borders);
    EXPECT_EQ(std::tuple(d.paddingStart, d.paddingTop, d.paddingEnd, d.paddingBottom),
              std::tuple(0.0, 8.0, 4.0, 6.0));
    EXPECT_EQ(d.topRadius, 4);
    EXPECT_EQ(d.borderWidth, 1);
    EXPECT_EQ(d.focusedBorderWidth, 1.5);
  }
}

TEST(WorkspaceTabs, TheOfferingKeepsItsViewsAndOneSegmentIsNoBar) {
  const std::vector<dashboard::WorkspaceTab> tabs = {{"confirmation", "a", "Market Confirmation"},
                                                     {"sources", "b", "Source Agreement"}};
  dashboard::OfferingValue open;
  dashboard::OfferingValue restricted{true, {{"market_confirmation", {"sources"}}}};
  dashboard::OfferingValue both{true, {{"market_confirmation", {"sources", "confirmation"}}}};
  const std::optional<std::string> section = "market_confirmation";
  EXPECT_EQ(dashboard::offeredWorkspaceTabs(tabs, open, section), tabs);
  EXPECT_EQ(dashboard::offeredWorkspaceTabs(tabs, both, section), tabs) << "in the bar's order";
  const auto one = dashboard::offeredWorkspaceTabs(tabs, restricted, section);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].value, "sources");
  EXPECT_FALSE(dashboard::showsWorkspaceTabBar(one));
  EXPECT_TRUE(dashboard::showsWorkspaceTabBar(tabs));
  EXPECT_EQ(dashboard::offeredWorkspaceTabs(tabs, restricted, std::nullopt), tabs)
      << "no section: every segment";
  EXPECT_TRUE(dashboard::offeredWorkspaceTabs(tabs, restricted, "trends_info").empty());
}

TEST(PinnedStrip, ChipsByListOfferingAndRights) {
  const std::vector<std::string> visible = {"market_pulse", "trend_tracker", "strategy_signals"};
  struct Case {
    bool admin;
    bool restricted;
    std::vector<std::string> pinned;
    std::vector<std::string> chips;  // empty: the hint
  };
  const Case cases[] = {
      {false, false, {"trend_tracker", "market_pulse"}, {"trend_tracker", "market_pulse"}},
      {false, false, {"overview", "me"}, {}},  // only these two: the hint stays
      {false, false, {"leverage_flush", "macd_shadow_books"}, {}},  // internal tools, no rights
      {true, false, {"leverage_flush", "trend_tracker"}, {"leverage_flush", "trend_tracker"}},
      {false, false, {"price_oi_analysis", "trend_tracker"}, {"trend_tracker"}},  // not listed
      {false, true, {"trend_tracker", "market_pulse"}, {"market_pulse"}},         // not offered
  };
  for (const auto& c : cases) {
    dashboard::SectionContext context = support::dashboardContext();
    context.adminRights = c.admin;
    context.visible = visible;
    if (c.restricted) context.offering = {true, {{"market_pulse", {}}}};
    EXPECT_EQ(dashboard::pinnedShortcuts(context, c.pinned), c.chips)
        << c.admin << c.restricted << c.pinned.front();
  }
}

TEST(CardHeader, EveryTextHasItsFourForms) {
  for (const auto* row : cards::card_frame_texts::kAll)
    for (auto language : texts::kLanguages) EXPECT_FALSE(row->form(language).empty()) << row->key;
}

// The chart stands below the card kit and keeps its own "Open full screen" rows: they say what
// the kit's row says, in every language.
TEST(CardHeader, LocalOpenFullScreenRowsSayTheKitsText) {
  const texts::TextRow* local[] = {&chart::export_texts::kOpenFullScreen,
                                   &chart::sub_panel_texts::kOpenFullScreen};
  const auto& shared = cards::card_frame_texts::kOpenFullScreen;
  for (const auto* row : local)
    for (auto language : texts::kLanguages)
      EXPECT_EQ(row->form(language), shared.form(language))
          << row->key << " " << texts::languageTag(language);
  EXPECT_EQ(shared.form(texts::Language::TraditionalChinese), "以全螢幕開啟");
}

TEST(CardHeader, RefreshLegendsAndLoadingInTheState) {
  support::TempPreferences store("card-frame");
  dashboard::HomeDashboardState state(store.get(), "ann@x.test", false,
                                      support::dashboardSections());
  int notices = 0;
  auto watch = state.observe([&] { ++notices; });
  const auto start = state.reloadCounter("strategy_signals");
  state.raiseReloadCounter("strategy_signals");
  state.raiseReloadCounter("strategy_signals");
  EXPECT_EQ(state.reloadCounter("strategy_signals"), start + 2) << "two presses, two raises";
  EXPECT_EQ(notices, 2);
  state.raiseReloadCounter("overview");  // no counter of its own
  EXPECT_EQ(state.reloadCounter("overview"), 0);

  EXPECT_TRUE(state.showLegend("strategy_signals"));
  state.toggleShowLegend("strategy_signals");
  EXPECT_FALSE(state.showLegend("strategy_signals"));
  EXPECT_EQ(store->get(common::scopedPreferenceKey("dashboard_strategy_signals_show_legend",
                                                   std::string("ann@x.test"))),
            nlohmann::json(false));
  dashboard::HomeDashboardState again(store.get(), "ann@x.test", false,
                                      support::dashboardSections());
  again.migrateDashboardLayout();
  EXPECT_FALSE(again.showLegend("strategy_signals")) << "read back with the layout";

  notices = 0;
  state.setCardLoading("strategy_signals", true);
  state.setCardLoading("strategy_signals", true);
  EXPECT_TRUE(state.cardLoading("strategy_signals"));
  EXPECT_EQ(notices, 1) << "only a change is announced";
  state.setCardLoading("strategy_signals", false);
  EXPECT_FALSE(state.cardLoading("strategy_signals"));
  EXPECT_EQ(notices, 2);
}

}  // namespace
