// The dashboard's navigation as plain logic and against the loopback service: the sidebar's
// groups by role and offering, the fold kept per member and workspace, the Me menu's Telegram
// entry by workspace and site, the search's sections, six settings and coin hooks, and the coin
// notice: once per dashboard, never with the first-login flag, never for a dashboard or session
// that is gone, and no request signed out (for the notice and the search's coins).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/debug_log.h"
#include "common/search/search_coins.h"
#include "dashboard/home_dashboard_state.h"
#include "dashboard/home_texts.h"
#include "dashboard/navigation/dashboard_navigation.h"
#include "dashboard/navigation/dashboard_search_entries.h"
#include "dashboard/navigation/navigation_texts.h"
#include "support/dashboard_sections.h"
#include "support/main_loop.h"
#include "support/session_service_test.h"
#include "support/temp_preferences.h"

namespace {

using namespace std::chrono_literals;
using dashboard::HomeDashboardState;
using dashboard::MeEntry;
using dashboard::NavGroup;
using dashboard::SectionContext;
using support::FakeService;
using texts::Language;
using Ids = std::vector<std::string>;

// Tests the dashboard's navigation at two levels: plain functions fed with a hand-built context,
// and coin checks that send real requests to a loopback service. The plain tests change a
// context's visible sections or rights and compare the returned groups and entries in exact order.
// The fold test goes through the preference store, so a value has to survive from one state object
// to the next. The coin tests share a fixture that signs a member in, serves a coin list and
// counts notices. Since answers arrive through the main loop, those tests pump it before they read
// the counts.
const Ids kAllSections = dashboard::availableSections(support::dashboardSections(), true);

// Keeps only the group of each entry, so a case can list the expected groups without labels or
// section ids. The language is fixed because the label is thrown away.
std::vector<NavGroup> groupsOf(const SectionContext& context) {
  std::vector<NavGroup> out;
  for (const auto& group : dashboard::navigationGroups(context, Language::English))
    out.push_back(group.group);
  return out;
}

TEST(DashboardNavigation, GroupsFollowTheRoleAndTheOffering) {
  SectionContext member = support::dashboardContext();
  // This list was built with admin rights, so it also holds the internal sections. The member case
  // still expects no Internal group, which shows that the rights decide it and not the visible
  // list.
  member.visible = kAllSections;
  SectionContext admin = member;
  admin.adminRights = true;
  // The company offers nothing of Signals.
  SectionContext noSignals = member;
  noSignals.offering.restricted = true;
  for (const char* id : {"price_candlestick", "price_oi_analysis", "market_forecast",
                         "market_confirmation", "trends_info"})
    noSignals.offering.sections[id] = {};
  SectionContext onlyOverview = support::dashboardContext();
  // With no visible section at all, Explore and Analyze disappear, but the Overview group stays.
  onlyOverview.visible = {};
  const std::pair<const SectionContext*, std::vector<NavGroup>> cases[] = {
      {&member, {NavGroup::Overview, NavGroup::Explore, NavGroup::Analyze}},
      {&admin, {NavGroup::Overview, NavGroup::Explore, NavGroup::Analyze, NavGroup::Internal}},
      {&noSignals, {NavGroup::Overview, NavGroup::Analyze}},
      {&onlyOverview, {NavGroup::Overview}},
  };
  for (const auto& [context, groups] : cases) EXPECT_EQ(groupsOf(*context), groups);

  const auto shown = dashboard::navigationGroups(admin, Language::English);
  // The fixed indexes work because the admin context yields all four groups: 0 is Overview, 1
  // Explore, 2 Analyze and 3 Internal. With a group missing, the later ones would move up.
  EXPECT_EQ(shown[1].ids,
            (Ids{"market_pulse", "trend_tracker", "strategy_signals", "scanner_intelligence"}));
  EXPECT_EQ(shown[2].ids, (Ids{"price_candlestick", "price_oi_analysis", "market_forecast",
                               "market_confirmation", "trends_info"}));
  EXPECT_EQ(shown[3].ids, (Ids{"macd_shadow_books", "leverage_flush"}));
  // A section the member took off keeps its group's order without it.
  SectionContext fewer = member;
  // The ids are given out of order and across two groups on purpose. Analyze comes back as
  // price_candlestick, trends_info although trends_info stands first here, so the group's own
  // order wins over the visible list's.
  fewer.visible = {"trends_info", "market_pulse", "price_candlestick"};
  const auto few = dashboard::navigationGroups(fewer, Language::English);
  EXPECT_EQ(few[1].ids, (Ids{"market_pulse"}));
  EXPECT_EQ(few[2].ids, (Ids{"price_candlestick", "trends_info"}));
  for (auto language : texts::kLanguages) {
    // The admin context is needed here, since index 3 exists only when the Internal group is
    // shown.
    const auto labelled = dashboard::navigationGroups(admin, language);
    EXPECT_EQ(labelled[0].label, dashboard::home_texts::kNavHome.form(language));
    EXPECT_EQ(labelled[1].label, dashboard::home_texts::kNavSignals.form(language));
    EXPECT_EQ(labelled[3].label, dashboard::home_texts::kNavInternal.form(language));
  }
}

TEST(DashboardNavigation, TelegramByWorkspaceAndSiteInformation) {
  const Ids withTelegram = {"me-profiles",   "me-my-coins",
                            "me-settings",   "me_company_telegram_groups",
                            "me-contact-us", "me-logout"};
  const Ids without = {"me-profiles", "me-my-coins", "me-settings", "me-contact-us", "me-logout"};
  struct Case {
    const char* tenantType;
    bool telegramUrl;
    // A reference to one of the two lists above, which therefore have to outlive the table.
    const Ids& entries;
  };
  // A company workspace has the Telegram entry with or without a link, while a personal one has it
  // only with a link. The entry sits between the settings and the contact entry, and the rest keep
  // their order.
  const Case cases[] = {{"COMPANY", false, withTelegram},
                        {"COMPANY", true, withTelegram},
                        {"PERSONAL", true, withTelegram},
                        {"PERSONAL", false, without}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.tenantType) + (c.telegramUrl ? " with link" : " without"));
    Ids names;
    for (auto entry : dashboard::meMenuEntries(c.tenantType, c.telegramUrl))
      names.push_back(dashboard::meEntryName(entry));
    EXPECT_EQ(names, c.entries);
  }
}

TEST(DashboardNavigation, TheFoldIsKeptPerMemberAndWorkspace) {
  support::TempPreferences store;
  {
    // The scope joins member and workspace in one string. This state lives in its own block and is
    // gone before the next one is made, so what later states know can only come from the store.
    HomeDashboardState ann(store.get(), "ann@x.test|5", false, support::dashboardSections());
    ann.migrateDashboardLayout();
    EXPECT_FALSE(ann.navigationExpanded()) << "folded by default";
    int told = 0;
    // Observing starts after the migration, so the count covers the toggle alone: one toggle, one
    // notification.
    auto watch = ann.observe([&] { ++told; });
    ann.toggleNavigationExpanded();
    EXPECT_TRUE(ann.navigationExpanded());
    EXPECT_EQ(told, 1);
  }
  // Either half of the scope is enough to separate the values: the same member in workspace 9 and
  // another member in workspace 5 both start folded, while the exact scope finds the stored true.
  const std::pair<const char*, bool> cases[] = {
      {"ann@x.test|5", true}, {"ann@x.test|9", false}, {"bob@x.test|5", false}};
  for (const auto& [scope, expanded] : cases) {
    SCOPED_TRACE(scope);
    HomeDashboardState next(store.get(), scope, false, support::dashboardSections());
    next.migrateDashboardLayout();
    EXPECT_EQ(next.navigationExpanded(), expanded);
  }
  // The store holds true at this point, so this toggle turns it to false. If only the expanded
  // value were written, the state made after it would still read true and open unfolded.
  HomeDashboardState again(store.get(), "ann@x.test|5", false, support::dashboardSections());
  again.migrateDashboardLayout();
  again.toggleNavigationExpanded();
  HomeDashboardState last(store.get(), "ann@x.test|5", false, support::dashboardSections());
  last.migrateDashboardLayout();
  EXPECT_FALSE(last.navigationExpanded()) << "folded again, stored again";
}

TEST(DashboardSearchEntries, SectionsAsTheSidebarThenSixSettingsAndTheChartOnlyWhenShown) {
  SectionContext context = support::dashboardContext();
  // Expected below are the overview, these three in sidebar order and then the six settings
  // entries, which do not depend on the visible sections.
  context.visible = {"market_pulse", "price_candlestick", "trends_info"};
  std::vector<std::string> opened;
  std::string charted;
  dashboard::DashboardSearchActions actions;
  // The actions write to the locals above by reference, so the options may only be used while this
  // test runs.
  actions.openSection = [&](const std::string& id) { opened.push_back(id); };
  actions.openInMyChart = [&](const std::string& coin) { charted = coin; };
  // Of the settings actions only this one is filled in, and it is the only one run below.
  actions.settings.openWidgetSettings = [&] { opened.push_back("widgets"); };
  const auto options = dashboard::dashboardSearchOptions(context, Language::Malay, actions);
  Ids ids;
  for (const auto& entry : options.entries) ids.push_back(entry.id);
  EXPECT_EQ(ids,
            (Ids{"overview", "market_pulse", "price_candlestick", "trends_info", "settings",
                 "color_preferences", "widget_settings", "my_coins", "price_alerts", "profiles"}));
  EXPECT_EQ(options.entries[1].title, dashboard::home_texts::kMarketPulse.ms);
  // The subtitle of a section entry is the label of its group, here the one Explore carries in the
  // sidebar.
  EXPECT_EQ(options.entries[1].subtitle, std::string(dashboard::home_texts::kNavSignals.ms));
  options.entries[1].action();
  // Index 6 is widget_settings: the overview, three sections, settings and color_preferences take
  // 0 to 5. Changing the visible sections above moves this index.
  options.entries[6].action();
  EXPECT_EQ(opened, (Ids{"market_pulse", "widgets"}));
  // An ASSERT and not an EXPECT, because the next statement calls it.
  ASSERT_TRUE(options.openInMyChart) << "My Chart is shown";
  options.openInMyChart("BTC/USDT");
  EXPECT_EQ(charted, "BTC/USDT");

  // The same actions are passed again, with openInMyChart still set. It is the visible list that
  // takes the hook out of the result.
  context.visible = {"market_pulse"};
  EXPECT_FALSE(dashboard::dashboardSearchOptions(context, Language::English, actions).openInMyChart)
      << "no My Chart: coin results offer the price alerts";
}

TEST(DashboardNavigationTexts, EveryTextHasItsFourForms) {
  // Walking kAll covers a new text as soon as it is in that list, and a failure prints the key of
  // the row.
  for (const auto* row : dashboard::navigation_texts::kAll)
    for (auto language : texts::kLanguages) EXPECT_FALSE(row->form(language).empty()) << row->key;
}

// Signs a member in for each test and counts notices in notices_. Each call of check() stands for
// one dashboard, so a test can have several over the same session and service.
class CoinNotice : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    // An ASSERT that fails in the base SetUp only returns from that function. Without this line
    // the sign-in would go on with a half-built fixture.
    if (HasFatalFailure()) return;
    signIn("tok-1", "ann@x.test");
  }
  // Returned as a unique_ptr so that a test can destroy the check while its answer is still on the
  // way. The callback counts in the fixture, which outlives every check, so a late notice would
  // still be seen.
  std::unique_ptr<dashboard::CoinConfigurationCheck> check(bool firstLogin = false) {
    return std::make_unique<dashboard::CoinConfigurationCheck>(dashboard::DashboardRequests(api_),
                                                               firstLogin, [this] { ++notices_; });
  }
  // A later call takes the place of the earlier answer, which lets one test go from a member with
  // coins to one without. The delay leaves time to change something before the answer comes.
  void serveCoins(const char* body, std::chrono::milliseconds delay = 0ms) {
    auto answer = FakeService::Response::json(200, body);
    answer.delay = delay;
    service_->route("GET", "/user-coins", answer);
  }
  // Counts only the coin path by adding each comparison as 0 or 1, so requests for other paths do
  // not disturb it.
  std::size_t asked() const {
    std::size_t n = 0;
    for (const auto& r : service_->requests()) n += r.path == "/user-coins";
    return n;
  }
  // Lets every answer that is coming arrive.
  void settle() { support::pumpFor(500ms); }

  int notices_ = 0;
};

TEST_F(CoinNotice, OncePerDashboardOnlyWithoutCoins) {
  serveCoins(R"([{"symbol":"BTCUSDT"}])");
  auto withCoins = check();
  withCoins->checkCoinConfiguration();
  settle();
  EXPECT_EQ(notices_, 0) << "a member with coins";
  // An answer with coins does not mark the check as handled; only the case with a notice below
  // does.
  EXPECT_FALSE(withCoins->handled());

  serveCoins("[]");
  auto dashboard = check();
  dashboard->checkCoinConfiguration();
  dashboard->checkCoinConfiguration();  // a refresh while the first check runs
  settle();
  EXPECT_EQ(notices_, 1);
  EXPECT_TRUE(dashboard->handled());
  // Taken as a baseline because the earlier checks in this test have already asked. The
  // expectation is that the number does not grow, whatever it is.
  const auto before = asked();
  dashboard->checkCoinConfiguration();  // the next pull-to-refresh
  settle();
  EXPECT_EQ(notices_, 1) << "once in the life of a dashboard";
  EXPECT_EQ(asked(), before) << "and not asked again";

  // A new dashboard (a workspace switch) may tell again.
  auto next = check();
  next->checkCoinConfiguration();
  settle();
  EXPECT_EQ(notices_, 2);
}

TEST_F(CoinNotice, NeverWithTheFirstLoginFlagNorSignedOut) {
  serveCoins("[]");
  // Run while the token is still there, so the first-login flag alone explains why nothing is
  // sent.
  auto first = check(true);
  first->checkCoinConfiguration();
  settle();
  // From here the flag is off and the token is missing, which tests the second reason apart from
  // the first.
  session_.update([](core::SessionState::Fields& f) { f.token.reset(); });
  auto signedOut = check();
  signedOut->checkCoinConfiguration();
  settle();
  EXPECT_EQ(notices_, 0);
  EXPECT_EQ(asked(), 0u) << "nothing asked for";

  // The search's coins signed out: an empty list at once, nothing sent.
  bool answered = false;
  auto call = common::search::loadSearchCoins(api_, [&](auto coins) {
    answered = true;
    ASSERT_TRUE(coins);
    EXPECT_TRUE(coins->empty());
  });
  // Read before the loop is pumped: the callback has to run inside the call itself. The pump
  // afterwards gives a stray request time to show up.
  EXPECT_TRUE(answered);
  settle();
  EXPECT_TRUE(service_->requests().empty());
}

TEST_F(CoinNotice, AnAnswerForAGoneDashboardOrSessionIsDropped) {
  // The 150 ms leave room to close one dashboard and switch the other before the answers come.
  // settle() pumps for 500 ms, so an answer that was not dropped would be counted.
  serveCoins("[]", 150ms);
  auto gone = check();
  gone->checkCoinConfiguration();
  gone.reset();  // the dashboard closed before the answer
  auto switched = check();
  switched->checkCoinConfiguration();
  session_.beginWorkspaceChange();  // the member moved on before the answer
  settle();
  EXPECT_EQ(notices_, 0);
  EXPECT_FALSE(switched->handled()) << "the next dashboard may still tell";
  // At least one and not exactly two, since the test leaves open whether the closed dashboard's
  // request still got through.
  EXPECT_GE(asked(), 1u) << "the switched dashboard asked";

  // The search's coins follow the same rule: an answer for an earlier session never arrives.
  serveCoins(R"([{"symbol":"btc"},{"symbol":"BTCUSDT"},{"symbol":"BTC/USDT"}])", 150ms);
  // Two layers: the outer optional tells whether the callback ran at all, the Result inside
  // whether it brought coins or an error.
  std::optional<platform::Result<std::vector<std::string>>> coins;
  auto call = common::search::loadSearchCoins(api_, [&](auto answer) { coins = answer; });
  session_.beginWorkspaceChange();
  settle();
  ASSERT_TRUE(coins);
  // The callback does run after the switch, but with the kind Cancelled instead of the list, so a
  // caller learns that its load has ended.
  ASSERT_FALSE(*coins);
  EXPECT_EQ(coins->error().kind, platform::Failure::Kind::Cancelled);
  // Emptied so that the second answer cannot be mistaken for the cancelled first one.
  coins.reset();
  auto again = common::search::loadSearchCoins(api_, [&](auto answer) { coins = answer; });
  settle();
  ASSERT_TRUE(coins && *coins);
  // All three served spellings, btc, BTCUSDT and BTC/USDT, come down to BTC/USDT, and the repeats
  // are dropped.
  EXPECT_EQ(**coins, (std::vector<std::string>{"BTC/USDT"})) << "one coin, in the chart's form";
}

TEST_F(CoinNotice, AFailureOnlyReachesTheDebugLog) {
  service_->route("GET", "/user-coins", FakeService::Response::apiError(500, "down", "Down"));
  std::vector<std::string> lines;
  // Set up before the check starts, so that the line written on failure is caught.
  common::DebugLogCapture capture([&](const std::string& line) { lines.push_back(line); });
  auto dashboard = check();
  dashboard->checkCoinConfiguration();
  settle();
  EXPECT_EQ(notices_, 0);
  ASSERT_EQ(lines.size(), 1u);
  // rfind with position 0 tests for a prefix. The rest of the line, which tells the error, is left
  // open.
  EXPECT_EQ(lines[0].rfind("Error checking coin configuration: ", 0), 0u) << lines[0];
}

}  // namespace
