// The catalogue the plugs fill: every card there once, with its titles in the four languages, an
// The catalogue the plugs fill: every card there once, with its titles in the four languages, an
// icon and a factory, each id one the dashboard knows, with its full-screen form, shared coin,
// hand-off and section, the dashboard's own entries among them; and the contract every card kind
// keeps with its host, checked on each of them as the catalogue makes it: nothing sent while
// signed out, no answer reaching a card that is gone, a refresh while loading that settles, an
// older answer arriving last that changes nothing, and nothing asked while the member is away.

#include "cards/ui/card_catalogue.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "analytics/confirmation/ui/plug_confirmation.h"
#include "analytics/forecast/ui/plug_forecast.h"
#include "analytics/macd/ui/plug_macd.h"
#include "analytics/price_oi/ui/plug_price_oi.h"
#include "analytics/scanner/ui/plug_scanner.h"
#include "analytics/strategy/ui/plug_strategy.h"
#include "analytics/trend/ui/plug_trend.h"
#include "cards/shared_symbol_selection.h"
#include "dashboard/home_sections.h"
#include "dashboard/ui/dashboard_cards.h"
#include "dashboard/ui/dashboard_run.h"
#include "support/dashboard_sections.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"

namespace {

using namespace std::chrono_literals;
using support::FakeService;

cards::ui::CardCatalogue everyCard() {
  cards::ui::CardCatalogue catalogue;
  dashboard::ui::addDashboardCards(catalogue, {});
  confirmation::ui::addConfirmationCards(catalogue);
  scanner::ui::addScannerCards(catalogue, {});
  trend::ui::addTrendCards(catalogue);
  macd::ui::addMacdCards(catalogue);
  forecast::ui::addForecastCards(catalogue);
  price_oi::ui::addPriceOiCards(catalogue);
  strategy::ui::addStrategyCards(catalogue, {});
  return catalogue;
}

const std::vector<std::string> kCards = {
    "market_confirmation", "multi_source_confirmation", "market_pulse",      "scanner_intelligence",
    "scanner_signals",     "scanner_signal_analysis",   "trend_tracker",     "signal_history",
    "macd_shadow_books",   "market_forecast",           "price_oi_analysis", "leverage_flush",
    "strategy_signals"};
// What the dashboard adds itself: My Chart.
const std::vector<std::string> kDashboardCards = {"price_candlestick"};
// Cards that wait for a session with their progress on show rather than an empty body.
const std::set<std::string> kWaitForSession = {"leverage_flush"};

TEST(CardCatalogue, EveryCardHasItsTitlesIconAndFactoryOnce) {
  const auto catalogue = everyCard();
  const auto sections = dashboard::ui::cardSections(catalogue);
  std::set<std::string> ids;
  for (const auto& entry : catalogue.entries()) {
    EXPECT_TRUE(ids.insert(entry.id).second) << entry.id << " twice";
    for (const auto language :
         {texts::Language::English, texts::Language::Malay, texts::Language::SimplifiedChinese,
          texts::Language::TraditionalChinese})
      EXPECT_FALSE(entry.title.form(language).empty()) << entry.id;
    EXPECT_FALSE(entry.title.key.empty()) << entry.id;
    EXPECT_TRUE(entry.icon.ends_with("-symbolic")) << entry.id;
    EXPECT_TRUE(entry.make) << entry.id;
    // The dashboard shows it under the same title.
    EXPECT_EQ(sections.title(entry.id, texts::Language::English),
              entry.title.form(texts::Language::English))
        << entry.id;
  }
  auto expected = std::set<std::string>(kCards.begin(), kCards.end());
  expected.insert(kDashboardCards.begin(), kDashboardCards.end());
  EXPECT_EQ(ids, expected);
  EXPECT_EQ(catalogue.find("macd_shadow_books")->audience, cards::ui::CardAudience::Administrators);
  EXPECT_EQ(catalogue.find("leverage_flush")->audience, cards::ui::CardAudience::Administrators);
}

TEST(CardCatalogue, EachCardSaysItsPageCoinHandOffAndSection) {
  using enum cards::FullScreenForm;
  using enum cards::SymbolSelection;
  using enum cards::FullScreenHandOff;
  using enum cards::SectionGroup;
  struct Case {
    const char* id;
    cards::FullScreenForm page;
    cards::SymbolSelection selection;
    cards::FullScreenHandOff handOff;
    bool pageHandOff;
    cards::SectionGroup group;
  };
  // BTC Leverage Flush, Scanner Signals and Strategic Opportunity Insights keep their dashboard
  // form on the page; the views of another section's card have no section of their own.
  const Case cases[] = {
      {"leverage_flush", DashboardForm, NoSelection, NoHandOff, false, Internal},
      {"macd_shadow_books", FullPage, NoSelection, NoHandOff, false, Internal},
      {"market_forecast", FullPage, NoSelection, NoHandOff, false, Analyze},
      {"market_pulse", FullPage, MarketPulse, MacdView, false, Explore},
      {"multi_source_confirmation", FullPage, Confirmation, ScannerInsights, false, NoSection},
      {"trend_tracker", FullPage, NoSelection, ScannerInsights, true, Explore},
      {"price_oi_analysis", FullPage, NoSelection, NoHandOff, false, Analyze},
      {"scanner_signal_analysis", FullPage, Scanner, NoHandOff, false, NoSection},
      {"scanner_intelligence", FullPage, Scanner, NoHandOff, false, Explore},
      {"market_confirmation", FullPage, Confirmation, NoHandOff, false, Analyze},
      {"price_candlestick", FullPage, NoSelection, NoHandOff, false, Analyze},
      {"scanner_signals", DashboardForm, Scanner, NoHandOff, false, NoSection},
      {"signal_history", FullPage, MarketPulse, NoHandOff, false, NoSection},
      {"strategy_signals", DashboardForm, NoSelection, NoHandOff, false, Explore},
  };
  const auto catalogue = everyCard();
  for (const auto& c : cases) {
    const auto* entry = catalogue.find(c.id);
    ASSERT_NE(entry, nullptr) << c.id;
    EXPECT_EQ(entry->fullScreen, c.page) << c.id;
    EXPECT_EQ(entry->selection, c.selection) << c.id;
    EXPECT_EQ(entry->handOff, c.handOff) << c.id;
    EXPECT_EQ(entry->pageHandOff, c.pageHandOff) << c.id;
    EXPECT_EQ(entry->section.group, c.group) << c.id;
  }
  EXPECT_EQ(std::size(cases), catalogue.entries().size()) << "a card left out of the table";
}

// The member's list and the bar's groups as the catalogue places them, and the logic tests' set
// the same as the one made from the real catalogue.
TEST(CardCatalogue, TheCardsPlaceTheHomesSections) {
  using dashboard::NavGroup;
  using Ids = std::vector<std::string>;
  const auto sections = dashboard::ui::cardSections(everyCard());
  EXPECT_EQ(dashboard::availableSections(sections, true),
            (Ids{"macd_shadow_books", "leverage_flush", "market_forecast", "trends_info",
                 "price_oi_analysis", "market_pulse", "trend_tracker", "market_confirmation",
                 "strategy_signals", "scanner_intelligence", "price_candlestick"}));
  const std::pair<NavGroup, Ids> groups[] = {
      {NavGroup::Explore,
       {"market_pulse", "trend_tracker", "strategy_signals", "scanner_intelligence"}},
      {NavGroup::Analyze,
       {"price_candlestick", "price_oi_analysis", "market_forecast", "market_confirmation",
        "trends_info"}},
      {NavGroup::Internal, {"macd_shadow_books", "leverage_flush"}},
  };
  for (const auto& [group, members] : groups)
    EXPECT_EQ(sections.members(group), members) << static_cast<int>(group);

  const auto& real = sections.entries();
  const auto fixture = support::dashboardSections();
  ASSERT_EQ(fixture.entries().size(), real.size());
  for (std::size_t i = 0; i < real.size(); ++i) {
    const auto &a = real[i], &b = fixture.entries()[i];
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.title.key, b.title.key) << a.id;
    EXPECT_EQ(a.icon, b.icon) << a.id;
    EXPECT_EQ(a.group, b.group) << a.id;
    EXPECT_EQ(a.order, b.order) << a.id;
    EXPECT_EQ(a.listOrder, b.listOrder) << a.id;
    EXPECT_EQ(a.administratorsOnly, b.administratorsOnly) << a.id;
  }
}

TEST(CardCatalogue, ASecondEntryReplacesTheFirstAndAnUnknownIdMakesNothing) {
  cards::ui::CardCatalogue catalogue;
  catalogue.add({.id = "probe", .title = {}, .icon = "a-symbolic"});
  catalogue.add({.id = "probe", .title = {}, .icon = "b-symbolic"});
  ASSERT_EQ(catalogue.entries().size(), 1u);
  EXPECT_EQ(catalogue.find("probe")->icon, "b-symbolic");
  EXPECT_EQ(catalogue.find("none"), nullptr);
}

// One card kind made as the dashboard makes it inline, in a window of its own.
class CardContract : public support::ScreenTest, public testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    run_.attach(*preferences_);
    catalogue_ = everyCard();
  }
  void TearDown() override {
    close();
    ScreenTest::TearDown();
  }

  void signIn() {
    session_->update([](core::SessionState::Fields& f) {
      f.token = "tok-1";
      f.email = "ana@example.com";
      f.isAdmin = true;
      f.timeZone = "UTC";
    });
  }
  void make() {
    auto host = cards::CardHost{};
    host.services = run_.services();
    host.services.confirmationSymbol = &confirmationSymbol_;
    host.services.marketPulseSymbol = &marketPulseSymbol_;
    host.services.scannerSymbol = &scannerSymbol_;
    host.height = 600;
    host.onLoadingChanged = [this, told = told_](bool loading) { told->push_back(loading); };
    host.onOpenFullScreen = [](std::any) {};
    host.onOpenSymbol = [](const std::string&, const std::string&) {};
    made_ = catalogue_.make(GetParam(), *scope_, std::move(host));
    ASSERT_TRUE(made_.widget) << GetParam();
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(1280, 900);
    window_->add(*made_.widget);
    window_->show_all();
  }
  void close() {
    if (window_ && made_.widget) window_->remove();
    made_ = {};
    window_.reset();
  }
  // The paths the card asked for so far, each answered with an empty object (or `response`)
  // after `delay`.
  std::set<std::string> answerAskedPaths(
      std::chrono::milliseconds delay,
      FakeService::Response response = FakeService::Response::json(200, "{}")) {
    std::set<std::string> paths;
    for (const auto& request : service_->requests()) paths.insert(request.path);
    response.delay = delay;
    for (const auto& path : paths)
      for (const auto* method : {"GET", "POST"}) service_->route(method, path, response);
    return paths;
  }
  // Whether a widget on screen below `widget` tells a failure (its name says "error").
  static bool showsAnError(Gtk::Widget& widget) {
    if (!widget.get_mapped()) return false;
    if (std::string(widget.get_name()).find("error") != std::string::npos) return true;
    if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
      for (auto* child : container->get_children())
        if (showsAnError(*child)) return true;
    return false;
  }

  // Whether a spinner on screen below `widget` turns.
  static bool spins(Gtk::Widget& widget) {
    if (!widget.get_mapped()) return false;
    if (auto* spinner = dynamic_cast<Gtk::Spinner*>(&widget); spinner && spinner->property_active())
      return true;
    if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
      for (auto* child : container->get_children())
        if (spins(*child)) return true;
    return false;
  }

  dashboard::ui::DashboardRun run_;
  cards::ui::CardCatalogue catalogue_;
  cards::SharedSymbolSelection confirmationSymbol_;
  cards::SharedSymbolSelection marketPulseSymbol_;
  cards::ScannerSymbolSelection scannerSymbol_;
  std::shared_ptr<std::vector<bool>> told_ = std::make_shared<std::vector<bool>>();
  cards::ui::MadeCard made_;
  std::unique_ptr<Gtk::Window> window_;
};

TEST_P(CardContract, SignedOutNothingIsSentAndTheCardIsNotLeftBusy) {
  // Never signed in, and an empty token beside a member's e-mail.
  for (const bool emptyToken : {false, true}) {
    SCOPED_TRACE(emptyToken);
    if (emptyToken)
      session_->update([](core::SessionState::Fields& f) {
        f.token = "";
        f.email = "ann@example.com";
      });
    told_->clear();
    make();
    support::pumpFor(400ms);
    EXPECT_EQ(service_->requestCount(), 0u) << GetParam();
    // Busy once then idle where the card tells its host; no failure and no spinner either way.
    if (!told_->empty()) {
      EXPECT_EQ(*told_, (std::vector<bool>{true, false})) << GetParam();
    }
    EXPECT_FALSE(showsAnError(*made_.widget)) << GetParam();
    EXPECT_EQ(spins(*made_.widget), kWaitForSession.contains(GetParam())) << GetParam();
    close();
  }
}

TEST_P(CardContract, AnAnswerArrivingAfterTheCardClosedReachesNothing) {
  signIn();
  make();
  ASSERT_TRUE(service_->waitForRequests(1, 5s)) << GetParam() << " asked for nothing";
  support::pumpFor(300ms);
  close();
  // A card made again asks again; its answers come after it has gone.
  ASSERT_FALSE(answerAskedPaths(400ms).empty());
  const auto before = service_->requestCount();
  make();
  ASSERT_TRUE(service_->waitForRequests(before + 1, 5s)) << GetParam();
  close();
  const auto toldAtClose = told_->size();
  support::pumpFor(800ms);
  // A card may tell its host it is idle as it goes, never after.
  EXPECT_LE(told_->size(), toldAtClose + 1) << GetParam();
}

TEST_P(CardContract, ARefreshWhileLoadingSettlesOnTheNewestAnswer) {
  signIn();
  make();
  ASSERT_TRUE(service_->waitForRequests(1, 5s)) << GetParam();
  support::pumpFor(300ms);
  answerAskedPaths(300ms);
  if (!made_.setRefreshGeneration) GTEST_SKIP() << GetParam() << " is made anew on a refresh";
  const auto before = service_->requestCount();
  made_.setRefreshGeneration(1);
  made_.setRefreshGeneration(2);
  ASSERT_TRUE(service_->waitForRequests(before + 1, 5s)) << GetParam();
  support::pumpFor(1200ms);
  if (!told_->empty()) {
    EXPECT_FALSE(told_->back()) << GetParam() << " left busy";
  }
  EXPECT_TRUE(made_.widget->get_visible()) << GetParam();
}

TEST_P(CardContract, AnOlderAnswerArrivingLastChangesNothing) {
  signIn();
  make();
  ASSERT_TRUE(service_->waitForRequests(1, 5s)) << GetParam();
  if (!made_.setRefreshGeneration) GTEST_SKIP() << GetParam() << " is made anew on a refresh";
  support::pumpFor(300ms);
  // What the card shows of an answer on its own.
  answerAskedPaths(0ms);
  auto before = service_->requestCount();
  made_.setRefreshGeneration(1);
  ASSERT_TRUE(service_->waitForRequests(before + 1, 5s)) << GetParam();
  support::pumpFor(600ms);
  const bool failedAlone = showsAnError(*made_.widget);
  // The same answer to a newer run while an older one fails slowly: it stands.
  answerAskedPaths(900ms, FakeService::Response::apiError(500, "older_run_failed"));
  before = service_->requestCount();
  made_.setRefreshGeneration(2);
  ASSERT_TRUE(service_->waitForRequests(before + 1, 5s)) << GetParam();
  support::pumpFor(100ms);
  answerAskedPaths(0ms);
  before = service_->requestCount();
  made_.setRefreshGeneration(3);
  if (!service_->waitForRequests(before + 1, 2s))
    GTEST_SKIP() << GetParam() << " takes the answer of the equal load in flight";
  support::pumpFor(1600ms);
  EXPECT_EQ(showsAnError(*made_.widget), failedAlone) << GetParam();
  if (!told_->empty()) {
    EXPECT_FALSE(told_->back()) << GetParam() << " left busy";
  }
}

TEST_P(CardContract, NothingIsAskedWhileTheMemberIsAway) {
  signIn();
  make();
  ASSERT_TRUE(service_->waitForRequests(1, 5s)) << GetParam();
  answerAskedPaths(0ms);
  support::pumpFor(300ms);
  foreground_->setForeground(false);
  clock_->advance(core::AppForegroundState::kAwayDelay);
  ASSERT_TRUE(foreground_->away());
  support::pumpFor(300ms);
  const auto before = service_->requestCount();
  // Ten minutes away: longer than any card's refresh period.
  for (int minute = 0; minute < 10; ++minute) {
    clock_->advance(std::chrono::minutes(1));
    support::pumpFor(30ms);
  }
  support::pumpFor(300ms);
  EXPECT_EQ(service_->requestCount(), before) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(EveryCard, CardContract, testing::ValuesIn(kCards),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

}  // namespace
