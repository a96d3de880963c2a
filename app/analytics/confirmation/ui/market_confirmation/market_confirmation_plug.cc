/*
 * Registers one catalogue entry whose functions turn a host's request into a widget and carry
 * settings as std::any. In Page mode makeCard builds the one-coin page; in the other modes it
 * builds the card and returns closures through which the host can refresh it or read its settings.
 * The same settings type goes through configOf both when a card is made and when its key is
 * computed.
 */
#include "analytics/confirmation/ui/market_confirmation/market_confirmation_plug.h"

#include "analytics/confirmation/ui/market_confirmation/market_confirmation_card.h"
#include "analytics/confirmation/ui/market_confirmation/market_confirmation_page.h"
#include "cards/card_titles.h"

namespace confirmation::ui {
namespace {

// The pointer form of any_cast gives null instead of throwing, so empty settings or settings of
// another type lead to the default configuration.
MarketConfirmationConfig configOf(const std::any& settings) {
  const auto* given = std::any_cast<MarketConfirmationConfig>(&settings);
  return given ? *given : defaultConfirmationConfig();
}

cards::ui::MadeCard makeCard(common::ui::AppScope& scope, cards::CardHost host) {
  cards::ui::MadeCard made;
  // Hosting and the page take the layouts by reference, so without them the result stays empty and
  // has no widget.
  if (!host.services.layouts) return made;
  // The page counts its own refreshes, so neither setRefreshGeneration nor settings is filled in
  // for it.
  if (host.mode == cards::CardMode::Page) {
    made.widget = std::make_unique<MarketConfirmationPage>(scope, *host.services.layouts,
                                                           host.services.preferences,
                                                           host.services.linkedCoin, host.symbol);
    return made;
  }
  MarketConfirmationCard::Hosting hosting{*host.services.layouts};
  hosting.preferences = host.services.preferences;
  hosting.linkedCoin = host.services.linkedCoin;
  hosting.sharedSymbol = host.services.confirmationSymbol;
  hosting.framed = host.mode != cards::CardMode::Inline;
  hosting.refreshGeneration = static_cast<int>(host.refreshGeneration);
  if (!hosting.framed) {
    hosting.onLoadingChanged = std::move(host.onLoadingChanged);
    // An empty function is not wrapped: the wrapper would look like a real action and throw when
    // called.
    if (host.onOpenFullScreen)
      hosting.onOpenFullScreen = [open = std::move(host.onOpenFullScreen)](
                                     MarketConfirmationConfig config) { open(std::move(config)); };
  }
  auto card =
      std::make_unique<MarketConfirmationCard>(scope, std::move(hosting), configOf(host.settings));
  // The host may keep these closures longer than the widget, so each checks the token before using
  // the raw pointer. The pointer stays good when the unique_ptr is moved below.
  made.setRefreshGeneration = [raw = card.get(), alive = card->watch()](std::int64_t value) {
    if (!alive.expired()) raw->setRefreshGeneration(static_cast<int>(value));
  };
  made.settings = [raw = card.get(), alive = card->watch()] {
    return alive.expired() ? std::any() : std::any(raw->load().snapshot());
  };
  made.widget = std::move(card);
  return made;
}

}  // namespace

void addMarketConfirmationCard(cards::ui::CardCatalogue& catalogue) {
  cards::ui::CardEntry entry{"market_confirmation", cards::card_titles::kMarketConfirmation,
                             "object-select-symbolic"};
  entry.reloadsInPlace = true;
  entry.section = {cards::SectionGroup::Analyze, 3, 7};
  entry.selection = cards::SymbolSelection::Confirmation;
  entry.make = makeCard;
  // Candidates of the coin ("ALL" for every coin) from the lowest minimum, strongest first.
  entry.coinSettings = [](const std::string& symbol) {
    // An empty symbol counts as "ALL": both give nullopt, while "BTC" is passed on as it stands.
    return std::any(confirmationCoinConfig(
        symbol.empty() || symbol == "ALL" ? std::nullopt : std::optional<std::string>(symbol)));
  };
  // "market-confirmation-", the symbol, "-" and the minimum confirmations.
  entry.settingsKey = [](const std::any& settings) {
    return confirmationCardKey(configOf(settings));
  };
  catalogue.add(std::move(entry));
}

}  // namespace confirmation::ui
