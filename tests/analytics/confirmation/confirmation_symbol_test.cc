// The confirmation family's coin: the symbol forms, the shared selection's setters, a card
// following and writing the selection, and the scanner family's two writes.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "analytics/confirmation/confirmation_selection.h"
#include "cards/linked_coin_service.h"
#include "cards/shared_symbol_selection.h"
#include "common/markets/dashboard_symbols.h"

namespace {

using confirmation::ConfirmationCardSymbol;

// One table drives three functions, because the same text has to give three different forms. Blank
// text and no text agree on the dashboard form and the display form but differ in the key, where
// the blank keeps its two spaces and the missing text gives an empty string.
TEST(ConfirmationSymbolForms, DashboardDisplayAndKey) {
  // The dashboard form and the display form part only at "all", which stays "ALL" on the dashboard
  // and is displayed as "ALL/USDT". The padded first row also shows that its key keeps the USDT
  // ending, while plain "btcusdt" is cut to "BTC".
  const struct {
    std::optional<std::string_view> text;
    std::optional<std::string> dashboard;
    std::string display, key;
  } cases[] = {
      {" btcusdt ", "BTC/USDT", "BTC/USDT", " BTCUSDT "},  // the key is not trimmed
      {"btcusdt", "BTC/USDT", "BTC/USDT", "BTC"},
      {"eth", "ETH/USDT", "ETH/USDT", "ETH"},
      {"btc/usdt", "BTC/USDT", "BTC/USDT", "BTC"},
      {"USDT", "USDT/USDT", "USDT/USDT", "USDT"},
      {"all", "ALL", "ALL/USDT", "ALL"},
      {"  ", std::nullopt, "", "  "},
      {std::nullopt, std::nullopt, "", ""},
  };
  for (const auto& c : cases) {
    const std::string shown(c.text.value_or("none"));
    EXPECT_EQ(common::normalizeDashboardSymbol(c.text), c.dashboard) << shown;
    EXPECT_EQ(common::confirmationDisplaySymbol(c.text), c.display) << shown;
    EXPECT_EQ(common::confirmationSymbolKey(c.text), c.key) << shown;
  }
  // Both sides come out as "BTC", so a pair and a bare coin in another case can be matched by key.
  EXPECT_EQ(common::confirmationSymbolKey("BTC/USDT"), common::confirmationSymbolKey("btc"));
  // This form trims and upper-cases but adds no quote coin: " sol " gives "SOL", not "SOL/USDT".
  EXPECT_EQ(common::nonEmptyChoice(" sol "), "SOL");
  EXPECT_EQ(common::nonEmptyChoice("   "), std::nullopt);
  EXPECT_EQ(common::nonEmptyChoice(std::nullopt), std::nullopt);
}

TEST(SharedSymbolSelection, SettersNormaliseAndNotifyOnChangesOnly) {
  cards::SharedSymbolSelection selection;
  int told = 0;
  auto listening = selection.observe([&] { ++told; });
  // Neither blank text nor an empty string counts as a choice. The total of 1 after the first real
  // coin also proves that these two calls notified nobody.
  selection.setSharedSymbol("   ");
  selection.setSharedSymbol("");
  EXPECT_FALSE(selection.symbol());
  selection.setSharedSymbol("ethusdt");
  EXPECT_EQ(selection.symbol(), "ETH/USDT");
  EXPECT_EQ(told, 1);
  // The comparison is made on the normalised form, so "ETH/USDT" after "ethusdt" is no change. The
  // "btc" that follows is ignored because a coin is already set.
  selection.setSharedSymbol("ETH/USDT");
  selection.setSharedSymbolIfUnset("btc");
  EXPECT_EQ(selection.symbol(), "ETH/USDT");
  EXPECT_EQ(told, 1);
  // Disposal stops later writes, yet the last coin can still be read.
  selection.dispose();
  selection.setSharedSymbol("sol");
  EXPECT_EQ(selection.symbol(), "ETH/USDT") << "a disposed selection is never revived";
  EXPECT_EQ(told, 1);
}

TEST(ConfirmationCardSymbol, TheCardFillsAnEmptySelectionAndAdoptsARestoredCoin) {
  cards::SharedSymbolSelection empty;
  ConfirmationCardSymbol first;  // "ALL", as a card starts
  // An empty selection takes the card's own coin. The change callback is optional.
  first.useSharedSymbol(&empty, nullptr);
  EXPECT_EQ(empty.symbol(), "ALL");

  cards::SharedSymbolSelection restored;
  restored.setSharedSymbolIfUnset("solusdt");  // the dashboard's restore, before any card
  ConfirmationCardSymbol card;
  int followed = 0;
  // The coin is adopted inside this call, so the card already holds it on return and the caller
  // must draw it without waiting for the callback.
  card.useSharedSymbol(&restored, [&] { ++followed; });
  EXPECT_EQ(card.symbol(), "SOL/USDT");
  EXPECT_EQ(restored.symbol(), "SOL/USDT") << "the card's ALL does not win";
  EXPECT_EQ(followed, 0) << "the sync itself redraws nothing";

  // Followers are told within the setter: the card's coin and the counter are both checked with no
  // event loop running in between.
  restored.setSharedSymbol("eth");  // a sibling card's pick
  EXPECT_EQ(card.symbol(), "ETH/USDT");
  EXPECT_EQ(followed, 1);

  // Passing no selection detaches the card, which keeps the last coin it followed.
  card.useSharedSymbol(nullptr, nullptr);
  restored.setSharedSymbol("xrp");
  EXPECT_EQ(card.symbol(), "ETH/USDT") << "a replaced selection is no longer heard";
}

TEST(ConfirmationCardSymbol, SelectingWritesTheSelectionAndTheLinkedCoinOnce) {
  cards::LinkedCoinService linked(nullptr);
  cards::SharedSymbolSelection selection;
  ConfirmationCardSymbol card;
  card.useSharedSymbol(&selection, nullptr);
  ConfirmationCardSymbol sibling;
  sibling.useSharedSymbol(&selection, nullptr);
  int links = 0;
  auto listening = linked.observe([&] { ++links; });

  // Missing, empty and blank picks are all refused with false.
  EXPECT_FALSE(selectConfirmationSymbol(card, std::nullopt, &linked));
  EXPECT_FALSE(selectConfirmationSymbol(card, "", &linked));
  EXPECT_FALSE(selectConfirmationSymbol(card, "  ", &linked));
  // One accepted pick reaches the card, the selection, the sibling that follows the selection, and
  // the linked coin with its recent list, all in the normalised form.
  EXPECT_TRUE(selectConfirmationSymbol(card, "btcusdt", &linked));
  EXPECT_EQ(card.symbol(), "BTC/USDT");
  EXPECT_EQ(selection.symbol(), "BTC/USDT");
  EXPECT_EQ(sibling.symbol(), "BTC/USDT");
  EXPECT_EQ(linked.recentCoins().front(), "BTC/USDT");
  EXPECT_EQ(linked.linkedCoin(), "BTC/USDT");
  // The number of notifications one pick causes is left open. Only a repeat of the same coin must
  // add none, so the count is taken here as a baseline.
  const int linksAfterFirst = links;
  EXPECT_GT(linksAfterFirst, 0);
  EXPECT_FALSE(selectConfirmationSymbol(card, "BTC/USDT", &linked));
  EXPECT_EQ(links, linksAfterFirst) << "the same coin again leaves the linked coin alone";

  // Normalising comes with the shared selection, so a lone card keeps "btcusdt" unchanged. The
  // linked service may be absent too.
  ConfirmationCardSymbol alone;  // no selection: the text as it is
  EXPECT_TRUE(selectConfirmationSymbol(alone, "btcusdt", nullptr));
  EXPECT_EQ(alone.symbol(), "btcusdt");
}

TEST(ScannerSymbolSelection, ApplyAndSeed) {
  cards::ScannerSymbolSelection selection;
  int told = 0;
  auto listening = selection.observe([&] { ++told; });
  cards::seedIntelligenceSymbol(selection, "all");
  cards::seedIntelligenceSymbol(selection, "  ");
  EXPECT_EQ(told, 0) << "ALL and blanks are never seeded";
  // The seed fills the symbol and the detail symbol together but notifies once, which is why the
  // count below is 1 and not 2.
  cards::seedIntelligenceSymbol(selection, " btc ");
  EXPECT_EQ(selection.symbol(), "BTC");
  EXPECT_EQ(selection.detailSymbol(), "BTC");
  cards::seedIntelligenceSymbol(selection, "eth");
  EXPECT_EQ(selection.detailSymbol(), "BTC") << "a known detail stays";
  EXPECT_EQ(told, 1);

  // Only the symbol changes here, from "BTC" to "ALL", and that raises the count to 2.
  cards::applyIntelligenceSymbol(selection, "all");
  EXPECT_EQ(selection.symbol(), "ALL");
  EXPECT_EQ(selection.detailSymbol(), "BTC") << "ALL keeps the last coin";
  cards::applyIntelligenceSymbol(selection, "ALL");
  EXPECT_EQ(told, 2) << "the same choice again tells nobody";
  cards::applyIntelligenceSymbol(selection, " sol ");
  EXPECT_EQ(selection.symbol(), "SOL");
  EXPECT_EQ(selection.detailSymbol(), "SOL");
  // No choice leaves both fields alone. The third notification came from " sol ", again one for
  // two changed fields.
  cards::applyIntelligenceSymbol(selection, std::nullopt);
  EXPECT_EQ(told, 3);

  // The two fields are seeded independently: "ALL" already occupies the symbol, while the detail
  // symbol is still empty and takes "ETH".
  cards::ScannerSymbolSelection chosen;
  cards::applyIntelligenceSymbol(chosen, "ALL");
  cards::seedIntelligenceSymbol(chosen, "eth");
  EXPECT_EQ(chosen.symbol(), "ALL") << "a seed fills only an empty symbol";
  EXPECT_EQ(chosen.detailSymbol(), "ETH");
}

}  // namespace
