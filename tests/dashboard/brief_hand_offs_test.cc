// The Market Brief's hand-offs: what each segment writes and opens, the scanner's stored object
// kept or replaced, Explore's hold on the linked coin, the offering's say, and nothing once the
// dashboard that started them is gone.

#include "dashboard/workspaces/brief_hand_offs.h"

#include <gtest/gtest.h>

#include "common/preference_scope.h"
#include "support/dashboard_layout.h"
#include "support/dashboard_sections.h"
#include "support/manual_clock.h"
#include "support/temp_preferences.h"

namespace {

using namespace std::chrono_literals;
using dashboard::BriefHandOffs;
using dashboard::HomeDashboardState;
using nlohmann::json;

constexpr char kScope[] = "ann@example.com";

class BriefHandOffsTest : public testing::Test {
 protected:
  // The order matters: the sections go into the store before the state reads it, and the state
  // must exist before make() dereferences it.
  BriefHandOffsTest() {
    support::storeSettledDashboardSections(
        *store_, {"market_pulse", "trend_tracker", "price_oi_analysis", "market_confirmation",
                  "scanner_intelligence"});
    state_ = std::make_unique<HomeDashboardState>(store_.get(), kScope, false,
                                                  support::dashboardSections());
    state_->migrateDashboardLayout();
    linked_.useScope(kScope);
    make();
  }
  void make() {
    BriefHandOffs::Services services;
    services.preferences = store_.get();
    services.scope = kScope;
    services.linkedCoin = &linked_;
    services.clock = &clock_;
    // The callbacks capture the fixture and not a value, so a test can change timeframe_ after
    // make() has run and the hand-off still sees it.
    services.briefTimeframe = [this] { return timeframe_; };
    services.resetConfirmationFilter = [this](const std::string& s) { filters_.push_back(s); };
    handOffs_ = std::make_unique<BriefHandOffs>(*state_, std::move(services));
  }
  // An empty optional means nothing was written under the scoped key, which is how the tests tell
  // a refused hand-off from one that ran.
  std::optional<json> stored(const char* name) {
    return store_->get(common::scopedPreferenceKey(name, kScope));
  }
  // The scanner's object lies under a key without the scope and is stored as a string holding JSON
  // text, so it is parsed a second time. A missing or non-string value gives JSON null; text that
  // is not JSON would throw.
  json scanner() {
    auto text = store_->get(std::string(dashboard::kScannerIntelligencePreferencesKey));
    return text && text->is_string() ? json::parse(text->get<std::string>()) : json();
  }

  // The order of these members matters: linked_ takes the store's pointer while it is being
  // initialised, and destruction runs backwards, so handOffs_ goes before the state, the linked
  // coin, the clock and the store it was given.
  support::TempPreferences store_{"brief-hand-offs"};
  support::ManualClock clock_;
  cards::LinkedCoinService linked_{store_.get()};
  std::unique_ptr<HomeDashboardState> state_;
  std::unique_ptr<BriefHandOffs> handOffs_;
  std::string timeframe_ = "1h";
  std::vector<std::string> filters_;
};

TEST_F(BriefHandOffsTest, TheTrendTrackerGetsItsSixKeysInOrderAndANewCard) {
  // The spaces around the coin are deliberate: both the stored symbol and the linked coin are
  // expected without them.
  handOffs_->openBriefSegment("trend_tracker", " ETH/USDT ");
  const std::pair<const char*, json> keys[] = {
      {"dashboard_trend_tracker_view", "coins"},    {"dashboard_trend_tracker_symbol", "ETH/USDT"},
      {"dashboard_trend_tracker_direction", "ALL"}, {"dashboard_trend_tracker_status", "ALL"},
      {"dashboard_trend_tracker_lifecycle", "ALL"}, {"dashboard_trend_tracker_changed_within", 0}};
  for (const auto& [key, value] : keys) EXPECT_EQ(stored(key).value_or(json()), value) << key;
  // Six keys are written but the generation rises once, so the card is replaced a single time.
  EXPECT_EQ(state_->cardKeyGeneration(), 1);
  EXPECT_EQ(state_->currentSection(), "trend_tracker");
  EXPECT_EQ(linked_.linkedCoin(), "ETH/USDT");
}

TEST_F(BriefHandOffsTest, ASegmentWithoutACoinWritesNothing) {
  // Without a coin the section still opens, but the card keeps its generation because no
  // preference changed under it.
  handOffs_->openBriefSegment("trend_tracker", std::nullopt);
  EXPECT_FALSE(stored("dashboard_trend_tracker_view"));
  EXPECT_EQ(state_->cardKeyGeneration(), 0);
  EXPECT_EQ(state_->currentSection(), "trend_tracker");
}

TEST_F(BriefHandOffsTest, TheScannerObjectKeepsItsOtherMembersOrIsReplaced) {
  struct Case {
    const char* name;
    std::optional<std::string> before;
    json after;
  };
  const json four = {{"view", "replay"},
                     {"symbol", "ETH/USDT"},
                     {"rotation_symbol_filter", "ETH/USDT"},
                     {"timeframe", "1h"}};
  // The first case's result: "view" goes from "leaders" to "replay", the other three members are
  // added, and leader_sort survives because the hand-off does not set it.
  json kept = four;
  kept["leader_sort"] = "opportunity";
  const Case cases[] = {
      {"an object", R"({"view":"leaders","leader_sort":"opportunity"})", kept},
      {"not JSON", "{not json", four},
      {"not an object", "[1,2]", four},
      {"nothing", std::nullopt, four},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string key(dashboard::kScannerIntelligencePreferencesKey);
    // The passes share one store, so the "nothing" case must remove the object the case before it
    // left behind.
    if (c.before)
      store_->set(key, *c.before);
    else
      store_->remove(key);
    // The state is shared as well and its generation keeps rising, so the check compares with the
    // value just before this hand-off.
    const auto generation = state_->cardKeyGeneration();
    handOffs_->openBriefSegment("scanner_breakout", "ETH/USDT");
    EXPECT_EQ(scanner(), c.after);
    EXPECT_EQ(state_->cardKeyGeneration(), generation + 1);
    EXPECT_EQ(state_->currentSection(), "scanner_intelligence");
    // Two different views are involved: "replay" is a member of the scanner's stored object, while
    // the slot itself shows its "intelligence" tab.
    EXPECT_EQ(state_->slotView("scanner_intelligence"), "intelligence");
    EXPECT_EQ(state_->scannerSymbol().symbol(), "ETH/USDT");
  }
}

TEST_F(BriefHandOffsTest, TheScannerCardsOwnWritesAndTheHandOffKeepEachOthersMembers) {
  dashboard::updateScannerIntelligencePreferences(
      store_.get(), [](json& object) { object["leader_sort"] = "volume"; });
  // The hand-off runs between two writes of the card's own. leader_sort must outlive the hand-off,
  // and the hand-off's timeframe must outlive the write after it.
  handOffs_->writeScannerReplayHandOff("BTC/USDT", "4h");
  dashboard::updateScannerIntelligencePreferences(
      store_.get(), [](json& object) { object["rotation_view"] = "grid"; });
  const auto object = scanner();
  EXPECT_EQ(object["leader_sort"], "volume");
  EXPECT_EQ(object["rotation_view"], "grid");
  EXPECT_EQ(object["timeframe"], "4h");
}

TEST_F(BriefHandOffsTest, PriceOiTakesTheBriefsTimeframe) {
  // This differs from the fixture's "1h", so the stored "4h" can only come from asking for the
  // timeframe when the segment opens.
  timeframe_ = "4h";
  handOffs_->openBriefSegment("price_oi", "SOL/USDT");
  EXPECT_EQ(stored("dashboard_price_oi_symbol").value_or(json()), "SOL/USDT");
  EXPECT_EQ(stored("dashboard_price_oi_timeframe").value_or(json()), "4h");
  EXPECT_EQ(stored("dashboard_price_oi_view").value_or(json()), "OVERVIEW");
  EXPECT_EQ(stored("dashboard_price_oi_summary_introduced_v1").value_or(json()), true);
  EXPECT_EQ(state_->currentSection(), "price_oi_analysis");
}

TEST_F(BriefHandOffsTest, ExploreHoldsTheLinkedCoinForFiveSeconds) {
  linked_.selectLinkedCoin("ETH/USDT");
  // The slot starts on a coin so that the change to "ALL" below shows Explore clearing it.
  state_->marketPulseSymbol().setSharedSymbol("ETH/USDT");
  handOffs_->openPulseHeatmap();
  EXPECT_EQ(stored("dashboard_market_pulse_view").value_or(json()), "heatmap");
  EXPECT_EQ(state_->marketPulseSymbol().symbol(), "ALL");
  EXPECT_EQ(state_->slotView("market_pulse"), "pulse");
  EXPECT_EQ(state_->cardKeyGeneration(), 1);
  EXPECT_EQ(state_->currentSection(), "market_pulse");
  EXPECT_TRUE(linked_.linkedCoinHoldCheck(clock_.now()));
  // The hold's end is exclusive: at 4999 ms it still stands, and one more millisecond, exactly
  // 5000, ends it. The manual clock makes this exact without waiting.
  clock_.advance(4999ms);
  EXPECT_TRUE(linked_.linkedCoinHoldCheck(clock_.now())) << "a coin linked now is held off";
  clock_.advance(1ms);
  EXPECT_FALSE(linked_.linkedCoinHoldCheck(clock_.now()));
}

TEST_F(BriefHandOffsTest, AnUnknownSegmentOnlyLinksTheCoin) {
  // The coin is linked although no segment matches; the section stays at "overview", and neither
  // the generation nor the confirmation filter is touched.
  handOffs_->openBriefSegment("whale_watch", "DOGE/USDT");
  EXPECT_EQ(linked_.linkedCoin(), "DOGE/USDT");
  EXPECT_EQ(state_->currentSection(), "overview");
  EXPECT_EQ(state_->cardKeyGeneration(), 0);
  EXPECT_TRUE(filters_.empty());
}

TEST_F(BriefHandOffsTest, TheConfirmationSegmentsOpenTheirView) {
  handOffs_->openBriefSegment("market_confirmation", "BTC/USDT");
  EXPECT_EQ(filters_, std::vector<std::string>{"BTC/USDT"});
  EXPECT_EQ(state_->confirmationSymbol().symbol(), "BTC/USDT");
  EXPECT_EQ(state_->slotView("market_confirmation"), "confirmation");
  EXPECT_EQ(state_->currentSection(), "market_confirmation");
  // Same section, other view: this segment moves the slot from "confirmation" to "sources" and
  // replaces the coin.
  handOffs_->openBriefSegment("source_agreement", "ETH/USDT");
  EXPECT_EQ(state_->confirmationSymbol().symbol(), "ETH/USDT");
  EXPECT_EQ(state_->slotView("market_confirmation"), "sources");
  // An object that names no coin resets the filter to "ALL".
  handOffs_->applyConfirmationSymbol(json::object());
  EXPECT_EQ(filters_.back(), "ALL");
}

TEST_F(BriefHandOffsTest, ATargetTheCompanyDoesNotOfferStaysShut) {
  dashboard::OfferingValue offering;
  offering.restricted = true;
  // The two segments are refused for different reasons: market_pulse is offered, but only with its
  // "macd" view, and trend_tracker is not in the offering at all.
  offering.sections["market_pulse"] = {"macd"};
  state_->recheckOfferedViews(offering, state_->rights());
  handOffs_->openBriefSegment("market_pulse", "ETH/USDT");
  handOffs_->openBriefSegment("trend_tracker", "ETH/USDT");
  EXPECT_FALSE(stored("dashboard_market_pulse_view"));
  EXPECT_FALSE(stored("dashboard_trend_tracker_view"));
  // The refusal comes before the coin is linked, unlike an unknown segment, which does link it.
  EXPECT_FALSE(linked_.linkedCoin());
  EXPECT_EQ(state_->currentSection(), "overview");
}

TEST_F(BriefHandOffsTest, AnActionAfterItsDashboardClosedDoesNothing) {
  // Both actions are taken while the hand-offs exist and called after they are destroyed, so they
  // must notice this and return. The state and the store are still alive, so a stray write or a
  // changed section would show in the checks.
  auto segment = handOffs_->segmentAction();
  auto explore = handOffs_->exploreAction();
  handOffs_.reset();
  segment("trend_tracker", "ETH/USDT");
  explore();
  EXPECT_FALSE(stored("dashboard_trend_tracker_view"));
  EXPECT_FALSE(stored("dashboard_market_pulse_view"));
  EXPECT_EQ(state_->currentSection(), "overview");
}

}  // namespace
