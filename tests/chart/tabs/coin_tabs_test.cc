// The coin tabs of a chart: keys and names, the ten-tab limit (a full row never silently loses
// a tab the member named), duplicates, closing with its neighbour rules, renaming by characters,
// setups read from storage or another device, and the hand-over to the tab store.

#include "chart/tabs/coin_tabs.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chart/tabs/chart_preferences.h"
#include "chart/tabs/chart_tab_store.h"
#include "chart/tabs/coin_tab_texts.h"
#include "common/text_utilities.h"
#include "common/texts/placeholder_format.h"
#include "support/fakes/fake_service.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/service_test.h"
#include "support/temp_preferences.h"

// A GCC 12 false positive inside the string header: -Wrestrict on "C" + std::to_string(i).
#pragma GCC diagnostic ignored "-Wrestrict"

namespace {

using chart::ChartTabSetup;
using chart::MyChartState;
using indicators::ChartIndicatorId;
using nlohmann::json;
using support::FakeService;
using namespace std::chrono_literals;

// Runs the coin tab functions against a real MyChartState whose dialogs, notices and linked-coin
// callback are lambdas that record what they were given. A typical case fills the tab row and
// setups directly, calls one tab function, then reads back the row, the chart's values, the
// recorded requests or what reached the fake service. Confirm and text dialogs answer at once from
// confirmAnswer_ and typed_, so these must be set before the call. Time comes from a manual clock,
// so a delayed hand-over is due only when a test advances it.
constexpr char kTabsPath[] = "/users/me/ui-preferences/price_action.chart_tabs";

class CoinTabsTest : public support::ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    // A fatal failure in the base set-up only returns from that function, so without this check
    // the lines below would go on with a half-built fixture.
    if (HasFatalFailure()) return;
    service_->route("PUT", kTabsPath, FakeService::Response::json(200, "{}"));
    session_.update([](auto& f) {
      f.token = "tok-1";
      f.timeZone = "UTC";
    });
    MyChartState::Services services;
    services.session = &session_;
    services.clock = clock_;
    services.api = core::ApiClient(platform::HttpClient::create(clock_));
    services.priceCandles = std::make_shared<chart::PriceCandlesRequests>(clock_);
    services.preferences = store_.get();
    services.showNotice = [this](const std::string& text) { notices_.push_back(text); };
    // The answer arrives before confirm returns, so the closing or picking it guards is finished,
    // or refused, by the time the tab function is back. The request is kept first, so a refused
    // one is counted as well.
    services.confirm = [this](chart::ConfirmRequest request, std::function<void(bool)> answer) {
      asked_.push_back(request);
      answer(confirmAnswer_);
    };
    // An empty typed_ plays a cancelled dialog, while a blank string is a real answer. Only the
    // latest request is kept.
    services.askText = [this](chart::TextInputRequest request, auto answer) {
      textAsked_ = request;
      answer(typed_);
    };
    services.selectLinkedCoin = [this](const std::string& coin) { linked_.push_back(coin); };
    // The store gets the fixture's temporary preferences and manual clock, which is how the tests
    // control both where setups land and when they are sent. It reads them through s, because the
    // local services object has been moved away by the time this can run.
    services.loadPreferences = [](MyChartState& s) {
      s.tabs().chartTabStore = std::make_unique<chart::ChartTabStore>(
          *s.services().preferences, s.keyScope, s.services().sessionApi(), s.services().clock);
      s.preferencesLoaded = true;
    };
    state_ = MyChartState::create(std::move(services));
    state_->start();
    // Set after start() so that each case begins from BTC/USDT at 1h whatever start() left there.
    state_->candles().chartSymbol = "BTC/USDT";
    state_->candles().chartTimeframe = "1h";
    state_->indicators().enabledIndicators = {ChartIndicatorId::Ma, ChartIndicatorId::Volume};
    state_->indicators().panelOrder = {ChartIndicatorId::Volume};
  }
  void TearDown() override {
    // The state holds raw pointers to the session and the preferences, and lambdas that capture
    // this fixture, so it goes first, while the base's service still stands.
    state_.reset();
    ServiceTest::TearDown();
  }

  // Stores a setup only; the row is left alone, so a test that wants the tab shown also adds its
  // key to coinTabs. The 4h differs from the chart's 1h, which makes it visible whether a
  // timeframe came from a setup or from the chart.
  void named(const std::string& key, std::string label) {
    chart::putTabSetup(state_->tabs().tabSetups, key,
                       ChartTabSetup{std::move(label), "4h", {"rsi"}, {}});
  }
  std::vector<std::string> row() const { return chart::visibleTabKeys(*state_); }

  std::shared_ptr<support::ManualClock> clock_ = std::make_shared<support::ManualClock>();
  support::TempPreferences store_{"coin-tabs"};
  core::SessionState session_;
  std::shared_ptr<MyChartState> state_;
  std::vector<std::string> notices_;
  std::vector<chart::ConfirmRequest> asked_;
  bool confirmAnswer_ = true;
  std::optional<chart::TextInputRequest> textAsked_;
  std::optional<std::string> typed_;
  std::vector<std::string> linked_;
};

// The cases sit on both sides of each bound: number 99 passes and 100 fails, a key of 30
// characters passes and one of 31 fails. Lower case, an empty base coin, a bare tilde and a second
// number are refused too.
TEST(TabKeys, ValidityCoinAndDisplayNumber) {
  const struct {
    const char* key;
    bool valid;
  } keys[] = {{"BTC/USDT", true},
              {"BTC/USDT~2", true},
              {"BTC/USDT~99", true},
              {"btc/usdt", false},
              {"/BTC", false},
              {"B", false},
              {"BTC~", false},
              {"BTC~100", false},
              {"BTC/USDT~2~3", false},
              {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", true},
              {"ABCDEFGHIJKLMNOPQRSTUVWXYZ01234", false}};
  for (const auto& k : keys) EXPECT_EQ(chart::isValidTabKey(k.key), k.valid) << k.key;
  EXPECT_EQ(chart::tabCoin("ETH/USDT~3"), "ETH/USDT");
  EXPECT_EQ(chart::tabDuplicateNumber("ETH/USDT~3"), 3);
  EXPECT_EQ(chart::tabDuplicateNumber("ETH/USDT"), std::nullopt);
}

TEST_F(CoinTabsTest, DisplayNamesAndTheActiveTab) {
  state_->tabs().coinTabs = {"ETH/USDT", "BTC/USDT~2"};
  named("ETH/USDT", "Ether");
  EXPECT_EQ(chart::tabDisplayName(state_->tabs(), "ETH/USDT"), "Ether");
  EXPECT_EQ(chart::tabDisplayName(state_->tabs(), "BTC/USDT~2"), "BTC/USDT (2)");
  EXPECT_EQ(chart::tabDisplayName(state_->tabs(), "SOL/USDT"), "SOL/USDT");
  // The first tab of the chart's coin is the active one; a stale active key does not count.
  state_->tabs().activeTabKey = "ETH/USDT";
  // The chart shows BTC/USDT, so the remembered ETH/USDT key does not match its coin and the
  // search falls to the first BTC/USDT tab, here the duplicate.
  EXPECT_EQ(chart::activeCoinTab(*state_), "BTC/USDT~2");
  state_->tabs().coinTabs = {"ETH/USDT"};
  // With no tab left for the chart's coin, the visible row adds one at the end, so it can be
  // longer than coinTabs.
  EXPECT_EQ(row(), (std::vector<std::string>{"ETH/USDT", "BTC/USDT"}));
}

TEST_F(CoinTabsTest, DuplicateTakesTheFirstFreeNumberRightAfterTheSource) {
  state_->tabs().coinTabs = {"BTC/USDT", "ETH/USDT", "BTC/USDT~2"};
  // These live values differ from the 4h setup that named() stores for the source, so the copy
  // below proves that duplicating the active tab takes the chart as it stands now.
  state_->candles().chartTimeframe = "15m";
  state_->indicators().enabledIndicators = {ChartIndicatorId::Rsi};
  state_->indicators().panelOrder = {ChartIndicatorId::Rsi};
  named("BTC/USDT", "Main");
  ASSERT_TRUE(chart::duplicateCoinTab(*state_, "BTC/USDT"));
  // The plain key and number 2 are taken, so the copy becomes 3. It stands at index 1, next to its
  // source, and not beside the other duplicate.
  EXPECT_EQ(state_->tabs().coinTabs,
            (std::vector<std::string>{"BTC/USDT", "BTC/USDT~3", "ETH/USDT", "BTC/USDT~2"}));
  EXPECT_EQ(chart::activeCoinTab(*state_), "BTC/USDT~3");
  const auto* copy = chart::findTabSetup(state_->tabs().tabSetups, "BTC/USDT~3");
  ASSERT_TRUE(copy);
  // The name "Main" is not carried over, so the copy shows its numbered coin name instead.
  EXPECT_EQ(*copy, (ChartTabSetup{std::nullopt, "15m", {"rsi"}, {"rsi"}}));
  EXPECT_EQ(chart::tabDisplayName(state_->tabs(), "BTC/USDT~3"), "BTC/USDT (3)");
}

TEST_F(CoinTabsTest, TheTenTabLimit) {
  for (int i = 0; i < 9; ++i) state_->tabs().coinTabs.push_back("C" + std::to_string(i) + "/USDT");
  state_->tabs().coinTabs.push_back("BTC/USDT");
  // Nine made-up coins and BTC/USDT fill the row. Duplicating refuses with a notice, whereas
  // picking a new coin further down makes room for itself.
  ASSERT_FALSE(chart::duplicateCoinTab(*state_, "BTC/USDT"));
  EXPECT_EQ(notices_, std::vector<std::string>{"At most 10 tabs. Close one first."});
  EXPECT_EQ(state_->tabs().coinTabs.size(), 10u);

  // An eleventh coin drops the leftmost tab the member did not name.
  named("C0/USDT", "Zero");
  // C0 is named and therefore passed over, so C1 goes and SOL/USDT is added at the end: 10 - 1 + 1
  // leaves ten.
  chart::pickWatchListCoin(*state_, "SOL/USDT");
  EXPECT_EQ(state_->tabs().coinTabs.size(), 10u);
  EXPECT_EQ(state_->tabs().coinTabs.front(), "C0/USDT");
  EXPECT_EQ(std::ranges::count(state_->tabs().coinTabs, "C1/USDT"), 0);
  EXPECT_EQ(state_->tabs().coinTabs.back(), "SOL/USDT");
  EXPECT_EQ(state_->candles().chartSymbol, "SOL/USDT");
  // No question is due as long as an unnamed tab can make room.
  EXPECT_TRUE(asked_.empty());
}

TEST_F(CoinTabsTest, AFullRowOfNamedTabsAsksBeforeOneGoes) {
  for (int i = 0; i < 10; ++i) {
    const auto key = "C" + std::to_string(i) + "/USDT";
    state_->tabs().coinTabs.push_back(key);
    named(key, "Name " + std::to_string(i));
  }
  // With all ten tabs named, the leftmost is offered for closing. A refusal must cancel the whole
  // pick: the chart stays on BTC/USDT and C0 stays in front.
  confirmAnswer_ = false;
  chart::pickWatchListCoin(*state_, "SOL/USDT");
  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_EQ(asked_[0].title, "Close \"Name 0\"?");
  EXPECT_EQ(state_->candles().chartSymbol, "BTC/USDT");
  EXPECT_EQ(state_->tabs().coinTabs.front(), "C0/USDT");

  confirmAnswer_ = true;
  chart::pickWatchListCoin(*state_, "SOL/USDT");
  EXPECT_EQ(state_->tabs().coinTabs.front(), "C1/USDT");
  EXPECT_EQ(state_->tabs().coinTabs.back(), "SOL/USDT");
  EXPECT_EQ(state_->candles().chartSymbol, "SOL/USDT");
}

TEST_F(CoinTabsTest, PickingACoinWithOnlyADuplicateTabSelectsIt) {
  state_->tabs().coinTabs = {"BTC/USDT", "ETH/USDT~2"};
  named("ETH/USDT~2", "E2");
  // named() has just added the only setup, so back() is that of ETH/USDT~2. Its own 5m shows that
  // selecting the tab applied its setup and did not merely change the coin.
  state_->tabs().tabSetups.back().second.timeframe = "5m";
  chart::pickWatchListCoin(*state_, "ETH/USDT");
  EXPECT_EQ(chart::activeCoinTab(*state_), "ETH/USDT~2");
  EXPECT_EQ(state_->candles().chartTimeframe, "5m");
  // The dashboard is told the coin, not the tab key with its number.
  EXPECT_EQ(linked_, std::vector<std::string>{"ETH/USDT"});
}

// The left neighbour takes over from a closed active tab; only the first tab, which has none,
// hands over to the right. Closing an inactive tab leaves the active one alone.
TEST_F(CoinTabsTest, CloseNeighbourRules) {
  const struct {
    const char* name;
    std::string active;
    std::string closed;
    std::string expectedActive;
  } cases[] = {{"active first tab", "A1/USDT", "A1/USDT", "B2/USDT"},
               {"active middle tab", "B2/USDT", "B2/USDT", "A1/USDT"},
               {"active last tab", "C3/USDT", "C3/USDT", "B2/USDT"},
               {"inactive tab", "A1/USDT", "C3/USDT", "A1/USDT"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    state_->tabs().coinTabs = {"A1/USDT", "B2/USDT", "C3/USDT"};
    // Setups left by the previous case are cleared, so no tab counts as named and none of the
    // closings asks.
    state_->tabs().tabSetups.clear();
    // Symbol and key are set together because an active key counts only while it belongs to the
    // chart's coin.
    state_->candles().chartSymbol = c.active;
    state_->tabs().activeTabKey = c.active;
    chart::closeCoinTab(*state_, c.closed);
    EXPECT_EQ(std::ranges::count(state_->tabs().coinTabs, c.closed), 0);
    EXPECT_EQ(chart::activeCoinTab(*state_), c.expectedActive);
  }
  EXPECT_TRUE(asked_.empty());
  // The last tab stays.
  state_->tabs().coinTabs = {"A1/USDT"};
  state_->candles().chartSymbol = "A1/USDT";
  chart::closeCoinTab(*state_, "A1/USDT");
  EXPECT_EQ(row(), std::vector<std::string>{"A1/USDT"});
}

TEST_F(CoinTabsTest, ClosingANamedTabAsksFirst) {
  state_->tabs().coinTabs = {"BTC/USDT", "ETH/USDT"};
  named("ETH/USDT", "Ether");
  confirmAnswer_ = false;
  chart::closeCoinTab(*state_, "ETH/USDT");
  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_EQ(asked_[0].confirmKey, "chart-tab-close-confirm");
  EXPECT_EQ(asked_[0].confirmLabel, "Close");
  // After the refusal both tabs are still there; the same call with a yes then removes the tab
  // together with its stored setup.
  EXPECT_EQ(state_->tabs().coinTabs.size(), 2u);
  confirmAnswer_ = true;
  chart::closeCoinTab(*state_, "ETH/USDT");
  EXPECT_EQ(state_->tabs().coinTabs, std::vector<std::string>{"BTC/USDT"});
  EXPECT_FALSE(chart::findTabSetup(state_->tabs().tabSetups, "ETH/USDT"));
}

TEST_F(CoinTabsTest, RenameTrimsAndCutsByCharacters) {
  state_->tabs().coinTabs = {"BTC/USDT"};
  const std::string forty(40, 'x');
  std::string chinese;  // 40 three-byte characters: a byte cut would split one
  for (int i = 0; i < 40; ++i) chinese += "币";
  const struct {
    const char* name;
    std::string typed;
    // The cases share one tab, so their order matters: blanks must clear the "Swing" set just
    // before, and the last label, "a b", is what the cancelled dialog further down has to leave in
    // place.
    std::optional<std::string> label;
  } cases[] = {{"trimmed", "  Swing  ", "Swing"},
               {"spaces only clear the name", "   ", std::nullopt},
               {"forty letters cut to thirty", forty, std::string(30, 'x')},
               {"forty characters cut to thirty, not to thirty bytes", chinese,
                common::codePointSlice(chinese, 0, 30)},
               {"a line break reads as a blank", "a\nb", "a b"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    typed_ = c.typed;
    chart::renameCoinTab(*state_, "BTC/USDT");
    const auto* setup = chart::findTabSetup(state_->tabs().tabSetups, "BTC/USDT");
    ASSERT_TRUE(setup);
    EXPECT_EQ(setup->label, c.label);
  }
  ASSERT_TRUE(textAsked_);
  EXPECT_EQ(textAsked_->title, "Rename tab");
  EXPECT_EQ(textAsked_->maxLength, 30u);
  EXPECT_EQ(textAsked_->fieldKey, "chart-tab-name");
  // A cancelled dialog changes nothing.
  typed_.reset();
  chart::renameCoinTab(*state_, "BTC/USDT");
  EXPECT_EQ(chart::findTabSetup(state_->tabs().tabSetups, "BTC/USDT")->label, "a b");
}

TEST_F(CoinTabsTest, TdBelongsToTheWholeChart) {
  state_->tabs().coinTabs = {"BTC/USDT", "ETH/USDT"};
  named("ETH/USDT", "E");
  state_->indicators().enabledIndicators.insert(ChartIndicatorId::Td);
  // BTC/USDT is the active tab, yet td is also written into the setup of ETH/USDT, which held only
  // rsi. Switching tabs therefore cannot turn td on or off.
  chart::captureActiveTabSetup(*state_);
  EXPECT_EQ(chart::findTabSetup(state_->tabs().tabSetups, "ETH/USDT")->indicators,
            (std::vector<std::string>{"rsi", "td"}));
  // Applying a setup with an unknown id and td while td is off: rsi alone, rsi's panel.
  state_->indicators().enabledIndicators = {};
  // Td stays off because the chart, not the setup, decides it, and the unknown id is skipped. The
  // empty panel order is filled with rsi's panel, and the absent timeframe leaves the chart at 1h.
  chart::applyTabSetup(*state_,
                       ChartTabSetup{std::nullopt, std::nullopt, {"rsi", "zzz", "td"}, {}});
  EXPECT_EQ(state_->indicators().enabledIndicators, std::set{ChartIndicatorId::Rsi});
  EXPECT_EQ(state_->indicators().panelOrder, std::vector{ChartIndicatorId::Rsi});
  EXPECT_EQ(state_->candles().chartTimeframe, "1h");
}

TEST_F(CoinTabsTest, SetupsReadFromElsewhereAreBounded) {
  json tabs = json::object();
  tabs["BTC/USDT"] = {{"label", std::string(31, 'y')}, {"timeframe", "15m"}};
  tabs["ETH/USDT"] = {{"label", "  ok  "}, {"timeframe", "123456789"}, {"indicators", "ma"}};
  tabs["SOL/USDT"] = {{"label", "bad\u0007bell"},
                      {"panel_order", {"rsi", 5, std::string(21, 'z')}}};
  tabs["bad key"] = {{"label", "x"}};
  tabs["XRP/USDT"] = "not an object";
  const auto read = chart::tabSetupsFromJson(tabs);
  // An invalid key or a value that is not an object loses the whole entry. A bad field costs only
  // that field, so the other three entries stay.
  ASSERT_EQ(read.size(), 3u);
  const auto* btc = chart::findTabSetup(read, "BTC/USDT");
  EXPECT_EQ(btc->label, std::nullopt);  // dropped, not cut
  EXPECT_EQ(btc->timeframe, "15m");
  const auto* eth = chart::findTabSetup(read, "ETH/USDT");
  EXPECT_EQ(eth->label, "ok");
  EXPECT_EQ(eth->timeframe, std::nullopt);
  // A plain string where a list belongs reads as no indicators.
  EXPECT_TRUE(eth->indicators.empty());
  const auto* sol = chart::findTabSetup(read, "SOL/USDT");
  EXPECT_EQ(sol->label, std::nullopt);
  // The number and the 21-letter id are left out one by one; the valid id beside them is kept.
  EXPECT_EQ(sol->panelOrder, std::vector<std::string>{"rsi"});
  // Thirty Chinese characters are a valid name although they are ninety bytes.
  std::string thirty;
  for (int i = 0; i < 30; ++i) thirty += "币";
  EXPECT_EQ(chart::tabSetupFromJson(json{{"label", thirty}})->label, thirty);

  // Of 25 entries only the first 20 are read; an invalid one among them leaves a gap.
  nlohmann::ordered_json many = nlohmann::ordered_json::object();
  // The ordered object keeps insertion order, so the invalid key is the fourth entry and uses up
  // one of the 20 places: 20 - 1 = 19. A plain json object sorts its keys, which would put "lower"
  // behind all the K keys, outside the first 20.
  for (int i = 0; i < 25; ++i)
    many[i == 3 ? std::string("lower") : "K" + std::to_string(100 + i)] = json::object();
  EXPECT_EQ(chart::tabSetupsFromJson(many).size(), 19u);
}

TEST_F(CoinTabsTest, ChangesAreHandedOverOnceASecondAfterTheLast) {
  state_->tabs().coinTabs = {"BTC/USDT", "ETH/USDT"};
  named("OLD/USDT", "gone");  // no longer shown: dropped at the hand-over
  typed_ = "One";
  chart::renameCoinTab(*state_, "BTC/USDT");
  clock_->advance(500ms);
  typed_ = "Two";
  chart::renameCoinTab(*state_, "BTC/USDT");
  // This stands 1499 ms after the first rename but only 999 ms after the second, so silence here
  // shows that each change starts the second anew.
  clock_->advance(999ms);
  EXPECT_EQ(service_->requestCount(), 0u);
  clock_->advance(1ms);
  // The advance only makes the hand-over due. The request still travels to the fake service, which
  // needs the main loop to turn.
  ASSERT_TRUE(support::pumpUntil([&] {
    for (const auto& r : service_->requests())
      if (r.method == "PUT" && r.path == kTabsPath) return true;
    return false;
  }));
  json body;
  size_t puts = 0;
  // All matching requests are counted, so an extra one for "One" would fail the test even if the
  // last body were right.
  for (const auto& r : service_->requests())
    if (r.method == "PUT" && r.path == kTabsPath) body = json::parse(r.body), ++puts;
  EXPECT_EQ(puts, 1u);
  EXPECT_EQ(body["value"]["tabs"]["BTC/USDT"]["label"], "Two");
  EXPECT_FALSE(body["value"]["tabs"].contains("OLD/USDT"));
}

TEST_F(CoinTabsTest, APendingHandOverIsStoredOnTheDeviceAtTeardown) {
  state_->tabs().coinTabs = {"BTC/USDT"};
  typed_ = "Kept";
  chart::renameCoinTab(*state_, "BTC/USDT");
  // The clock has not moved since the rename, so the hand-over is still waiting and dispose() has
  // to write it to the device itself.
  state_->dispose();
  // A second store over the same preferences, without an API, shows that the name was really
  // written and not just held by the first store.
  chart::ChartTabStore store(*store_, "", std::nullopt, clock_);
  const auto read = store.readLocalChartTabs();
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].second.label, "Kept");
  // The loop gets time to deliver a stray request before the count is read.
  support::pumpFor(50ms);
  EXPECT_EQ(service_->requestCount(), 0u);
}

TEST(CoinTabTexts, EveryTextHasItsFourFormsAndTheSamePlaceholders) {
  for (const auto* row : chart::tab_texts::kAll) {
    SCOPED_TRACE(row->key);
    for (auto form : {row->en, row->ms, row->zhHans, row->zhHant}) {
      EXPECT_FALSE(form.empty());
      // A translation that drops, adds or misspells a placeholder differs from the English names
      // and fails under its row's key.
      EXPECT_EQ(texts::placeholderNames(form), texts::placeholderNames(row->en));
    }
  }
}

}  // namespace
