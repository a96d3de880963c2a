// The coins sibling cards share: restored once from the member's keys while no card chose one,
// the older confirmation key read once, stored values of the wrong shape ignored, every change
// stored, nothing after the dashboard closes; and the linked coin's hold.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "cards/linked_coin_service.h"
#include "dashboard/home_dashboard_state.h"
#include "platform/storage/preference_store.h"
#include "support/dashboard_sections.h"
#include "support/temp_preferences.h"

namespace {

using namespace std::chrono_literals;
using dashboard::HomeDashboardState;
using nlohmann::json;

// Seeds a temporary preference store, builds a dashboard state over it and checks what the shared
// coin selections hold after a restore. The usual path is to write a key through scoped(), call
// open(), call restoreSharedSelections(), then compare both the symbol in memory and the value in
// the store. Opening alone restores nothing, so tests can make a pick between the two calls. The
// last test stands apart: it hands the linked coin service its own times.
constexpr char kScope[] = "ann@x.test";

class Selections : public testing::Test {
 protected:
  // The seeded key must equal the one the state builds for this scope. With a different suffix the
  // restore would find nothing, and the cases expecting no symbol would pass for the wrong reason.
  std::string scoped(const std::string& name) const { return name + "_" + kScope; }
  std::unique_ptr<HomeDashboardState> open() {
    // The state gets a plain pointer to the fixture's store, so it must be gone before the fixture
    // is.
    return std::make_unique<HomeDashboardState>(store_.get(), kScope, false,
                                                support::dashboardSections());
  }

  // GoogleTest makes a new fixture object for each test, so the check for an empty key list does
  // not see another test's writes.
  support::TempPreferences store_{"shared-selections"};
};

TEST_F(Selections, NothingStoredStaysEmptyAndWritesNothing) {
  auto s = open();
  s->restoreSharedSelections();
  EXPECT_FALSE(s->confirmationSymbol().symbol());
  EXPECT_FALSE(s->marketPulseSymbol().symbol());
  EXPECT_FALSE(s->scannerSymbol().symbol());
  EXPECT_TRUE(store_->keys().empty());
}

TEST_F(Selections, TheOlderKeyComesBackUnderTheNewOne) {
  store_->set(scoped("dashboard_multi_source_symbol"), "ethusdt");
  store_->set(scoped("dashboard_market_pulse_symbol_selection_v1"), "ALL");
  auto s = open();
  s->restoreSharedSelections();
  EXPECT_EQ(s->confirmationSymbol().symbol(), "ETH/USDT");
  // The restored coin is also written under the newer key, in its full form: "ethusdt" was read,
  // "ETH/USDT" is stored.
  EXPECT_EQ(store_->get(scoped("dashboard_confirmation_symbol_selection_v1")), json("ETH/USDT"));
  EXPECT_EQ(s->marketPulseSymbol().symbol(), "ALL");

  // A pick is stored at once, under the member's key.
  s->marketPulseSymbol().setSharedSymbol("solusdt");
  EXPECT_EQ(store_->get(scoped("dashboard_market_pulse_symbol_selection_v1")), json("SOL/USDT"));
}

TEST_F(Selections, ACardsPickBeforeTheRestoreWins) {
  store_->set(scoped("dashboard_confirmation_symbol_selection_v1"), "BTC/USDT");
  store_->set(scoped("dashboard_scanner_symbol_selection_v1"), R"({"symbol":"ETH"})");
  auto s = open();
  // Nothing is chosen yet, so "xrp" is taken and becomes XRP/USDT; the stored BTC/USDT must then
  // lose to it.
  s->confirmationSymbol().setSharedSymbolIfUnset("xrp");
  // The scanner selection holds the bare coin: "sol" becomes SOL, not SOL/USDT.
  cards::applyIntelligenceSymbol(s->scannerSymbol(), "sol");
  s->restoreSharedSelections();
  EXPECT_EQ(s->confirmationSymbol().symbol(), "XRP/USDT");
  EXPECT_EQ(s->scannerSymbol().symbol(), "SOL");
  s->restoreSharedSelections();
  EXPECT_EQ(s->confirmationSymbol().symbol(), "XRP/USDT") << "once per dashboard";
}

TEST_F(Selections, StoredValuesAreCheckedForMeaning) {
  struct Case {
    json stored;
    std::optional<std::string> restored;
  };
  const Case cases[] = {
      {"btcusdt", "BTC/USDT"},
      {" eth ", "ETH/USDT"},
      {"ALL", "ALL"},
      {"", std::nullopt},
      {"BTC/USDT/EXTRA", std::nullopt},
      {"drop table; --", std::nullopt},
      {std::string(200, 'A'), std::nullopt},
      {42, std::nullopt},
      {json::array({"BTC"}), std::nullopt},
  };
  // A restore works once per state, so each case overwrites the same key and opens a new state.
  for (const auto& c : cases) {
    store_->set(scoped("dashboard_market_pulse_symbol_selection_v1"), c.stored);
    auto s = open();
    s->restoreSharedSelections();
    EXPECT_EQ(s->marketPulseSymbol().symbol(), c.restored) << c.stored.dump();
  }
}

// The record is a string holding JSON text. A detail symbol of its own counts only beside "ALL":
// with "eth" and "SOL" stored, the detail becomes ETH, the chosen coin.
TEST_F(Selections, TheScannerRecordCases) {
  struct Case {
    std::string stored;
    std::optional<std::string> symbol, detail;
  };
  const Case cases[] = {
      {R"({"symbol":"ALL","detail_symbol":"ALL"})", "ALL", std::nullopt},
      {R"({"symbol":"ALL","detail_symbol":"  sol  "})", "ALL", "SOL"},
      {R"({"symbol":"btc"})", "BTC", "BTC"},
      {R"({"symbol":"eth","detail_symbol":"SOL"})", "ETH", "ETH"},
      {R"({"symbol":"  "})", std::nullopt, std::nullopt},
      {R"({"symbol":7})", std::nullopt, std::nullopt},
      {R"(["BTC"])", std::nullopt, std::nullopt},
      {R"("BTC")", std::nullopt, std::nullopt},
      {"not json", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    store_->set(scoped("dashboard_scanner_symbol_selection_v1"), c.stored);
    auto s = open();
    s->restoreSharedSelections();
    EXPECT_EQ(s->scannerSymbol().symbol(), c.symbol) << c.stored;
    EXPECT_EQ(s->scannerSymbol().detailSymbol(), c.detail) << c.stored;
    if (c.symbol) {
      // Written again in its stored form.
      const auto again = store_->get(scoped("dashboard_scanner_symbol_selection_v1"));
      ASSERT_TRUE(again && again->is_string());
      // Parsed before comparing, so key order and spacing in the stored text do not matter.
      const auto object = json::parse(again->get<std::string>());
      EXPECT_EQ(object["symbol"], *c.symbol);
      EXPECT_EQ(object["detail_symbol"], c.detail ? json(*c.detail) : json(nullptr));
    }
  }
}

TEST_F(Selections, NothingChangesAfterTheDashboardCloses) {
  auto s = open();
  s->restoreSharedSelections();
  auto& pulse = s->marketPulseSymbol();
  int told = 0;
  auto listening = pulse.observe([&] { ++told; });
  pulse.setSharedSymbol("BTC");
  EXPECT_EQ(told, 1);
  // "BTC" was already widened to BTC/USDT, so this second call names the same coin and observers
  // stay quiet.
  pulse.setSharedSymbol("BTC/USDT");
  EXPECT_EQ(told, 1) << "the same coin is no change";
  // The selections are released with the state: a card that outlives it holds a copy of
  // nothing; the disposal itself is what a late restore or save finds.
  cards::SharedSymbolSelection loose;
  loose.dispose();
  loose.setSharedSymbol("ETH");
  EXPECT_FALSE(loose.symbol());
  cards::ScannerSymbolSelection scanner;
  scanner.dispose();
  cards::applyIntelligenceSymbol(scanner, "ETH");
  EXPECT_FALSE(scanner.symbol());
  // The observer handle goes before the state that owns the selection it listens to.
  listening.reset();
  s.reset();
  EXPECT_EQ(store_->get(scoped("dashboard_market_pulse_symbol_selection_v1")), json("BTC/USDT"));
}

TEST(LinkedCoinHold, TheHoldLastsUntilItsTime) {
  cards::LinkedCoinService service(nullptr);
  const auto now = std::chrono::system_clock::time_point(std::chrono::seconds(1'800'000'000));
  EXPECT_FALSE(service.linkedCoinHoldCheck(now)) << "no hold set";
  service.setHold(now + 5s);
  EXPECT_TRUE(service.linkedCoinHoldCheck(now));
  EXPECT_TRUE(service.linkedCoinHoldCheck(now + 4999ms));
  // The end is exclusive: 4999 ms still holds, 5 s exactly does not.
  EXPECT_FALSE(service.linkedCoinHoldCheck(now + 5s));
  service.setHold(std::nullopt);
  EXPECT_FALSE(service.linkedCoinHoldCheck(now));
}

}  // namespace
