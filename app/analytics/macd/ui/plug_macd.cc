/*
 * Connects the MACD screens and cards to the application. plugPresetScreens fills in the profile
 * settings screen and puts the settings hub into the Systems menu; addMacdCards registers two
 * catalogue entries whose make functions build a state, a card over it and a refresh hook. Nothing
 * is built at plug time: the stored functions run later, when a screen or card is wanted, so
 * whatever they capture must still be alive then.
 */
#include "analytics/macd/ui/plug_macd.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "account/ui/plug_account_area.h"
#include "admin/ui/plug_admin.h"
#include "analytics/macd/presets/macd_preset_texts.h"
#include "analytics/macd/ui/presets/macd_profile_settings_screen.h"
#include "analytics/macd/ui/presets/macd_settings_hub.h"
#include "analytics/macd/ui/shadow/shadow_books_card.h"
#include "analytics/macd/ui/signal_insights/macd_signal_insights_widget.h"
#include "cards/card_titles.h"
#include "common/ui/shell/session_preference_scope.h"
#include "core/ui/app_plugs.h"
#include "dashboard/ui/market_brief_hosting.h"

namespace macd::ui {

// The factory is read when the page opens, not when the entry is made, so it may be filled in
// between. A null pointer gives the hub an empty factory.
admin::ui::SystemsMenuEntry macdSettingsMenuEntry(
    std::shared_ptr<const common::ui::ScreenFactory> alertControls) {
  return {.key = "systems-macd-settings",
          .title = &preset_texts::kHubTitle,
          .subtitle = nullptr,
          .icon = "preferences-system-symbolic",
          .page =
              [alertControls](common::ui::AppScope& scope, std::function<void()> onBack) {
                return std::unique_ptr<Gtk::Widget>(std::make_unique<MacdSettingsHub>(
                    scope, std::move(onBack),
                    alertControls ? *alertControls : common::ui::ScreenFactory{}));
              },
          .administratorsOnly = true};
}

namespace {

// The Systems menu's entries that follow MACD Settings in its order.
constexpr std::string_view kEntriesAfterMacd[] = {"systems-dashboard-display", "systems-reporting",
                                                  "systems-forecast-registry", "systems-price-oi"};

void plugPresetScreens(core::ui::AppPlugs& plugs) {
  plugs.offer<account::ui::ProfileScreens>().macdProfileSettings =
      [](common::ui::AppScope& scope) -> std::unique_ptr<Gtk::Widget> {
    auto& navigator = scope.navigator;
    // The screen's back action holds the navigator by reference, so the navigator must outlive the
    // screen.
    return std::make_unique<MacdProfileSettingsScreen>(scope, [&navigator] { navigator.pop(); });
  };
  auto& menu = plugs.offer<admin::ui::SystemsMenuEntries>().entries;
  // Finds the first entry already in the menu that belongs after MACD Settings. If the menu holds
  // "systems-reporting" and then "systems-price-oi", the new entry goes before
  // "systems-reporting"; if none of the four is there, the search gives the end and the entry is
  // appended.
  const auto after = std::find_if(menu.begin(), menu.end(), [](const auto& entry) {
    return std::ranges::find(kEntriesAfterMacd, entry.key) != std::end(kEntriesAfterMacd);
  });
  // The alerts' page, known once every plug is in.
  auto alertControls = std::make_shared<common::ui::ScreenFactory>();
  // The menu entry shares this pointer, so filling the factory here reaches an entry that was
  // inserted earlier. Reading the offer right away could find it still empty, depending on the
  // order of the plugs.
  plugs.whenPlugged([&plugs, alertControls] {
    *alertControls = plugs.offer<dashboard::ui::AlertScreens>().alertControls;
  });
  // The position is an iterator into the menu, so nothing may add or remove entries between the
  // search and this insert.
  menu.insert(after, macdSettingsMenuEntry(alertControls));
}

}  // namespace

void addMacdCards(cards::ui::CardCatalogue& catalogue) {
  // One for the run: the dashboard's card and a full-screen copy show the same chart options.
  auto options = std::make_shared<SignalInsightsOptionsChannel>();
  cards::ui::CardEntry insights{"signal_history", cards::card_titles::kMacdSignalInsights,
                                "media-playlist-repeat-symbolic"};
  insights.reloadsInPlace = true;
  insights.selection = cards::SymbolSelection::MarketPulse;
  insights.firstView = "macd";
  // The captured shared pointer keeps the options channel alive as long as this function. The
  // state gets only the raw pointer, so the function must outlive the cards it makes.
  insights.make = [options](common::ui::AppScope& scope, cards::CardHost hosting) {
    MacdDirectionWidgetState::Services services{
        .api = core::SessionApi(scope.states.session),
        .clock = scope.clock,
        .foreground = scope.foreground,
        .preferences = hosting.services.preferences,
        .scope = common::ui::preferenceScope(scope.states.session),
        .linkedCoin = hosting.services.linkedCoin,
        .chartOptions = options.get()};
    std::optional<cards::CoinFocus> focus;
    // An empty symbol means that no coin was asked for, and the focus request stays unset.
    if (!hosting.symbol.empty()) focus = cards::CoinFocus{hosting.symbol, hosting.timeframe};
    MacdDirectionWidgetState::Host host{.refreshToken = hosting.refreshGeneration,
                                        .legendShown = hosting.legendShown,
                                        .onToggleLegend = std::move(hosting.onToggleLegend),
                                        .onLoadingChanged = std::move(hosting.onLoadingChanged),
                                        .fullScreen = hosting.mode != cards::CardMode::Inline,
                                        .focusRequest = std::move(focus),
                                        .focusNumber = hosting.symbolRequest,
                                        .sharedSymbol = hosting.services.marketPulseSymbol};
    auto state = std::make_shared<MacdDirectionWidgetState>(std::move(services), std::move(host));
    auto card = std::make_unique<MacdSignalInsightsWidget>(
        scope, MacdSignalInsightsWidget::Hosting{.onModeName = std::move(hosting.onViewName)},
        state);
    cards::ui::MadeCard made;
    // Both captures are weak, so the hook does not keep a closed card's state alive. It checks the
    // widget as well as the state, because something else may still hold the state after the
    // widget has gone. The watch is taken before the card is moved into made.widget below.
    made.setRefreshGeneration = [state = std::weak_ptr(state),
                                 alive = card->watch()](std::int64_t value) {
      auto held = state.lock();
      if (alive.expired() || !held) return;
      // The host is replaced as a whole, so it is copied and only the token changed; starting from
      // an empty one would drop the callbacks and the symbol.
      auto host = held->host();
      host.refreshToken = value;
      held->updateHost(std::move(host));
    };
    made.widget = std::move(card);
    return made;
  };
  catalogue.add(std::move(insights));

  cards::ui::CardEntry books{"macd_shadow_books", cards::card_titles::kMacdShadowBooks,
                             "media-playlist-shuffle-symbolic",
                             cards::ui::CardAudience::Administrators};
  books.reloadsInPlace = true;
  books.section = {cards::SectionGroup::Internal, 0, 0};
  books.make = [](common::ui::AppScope& scope, cards::CardHost hosting) {
    std::optional<ShadowBooksViewState> initial;
    // The pointer form of any_cast gives null for empty settings or another type, and the card
    // then starts without an initial view.
    if (const auto* view = std::any_cast<ShadowBooksViewState>(&hosting.settings)) initial = *view;
    auto state = std::make_shared<ShadowBooksCardState>(
        ShadowBooksCardState::Services{.api = core::SessionApi(scope.states.session),
                                       .preferences = hosting.services.preferences,
                                       .scope = common::ui::preferenceScope(scope.states.session)},
        std::move(initial));
    state->setRefreshCounter(hosting.refreshGeneration);  // before the start: no load of its own
    ShadowBooksCard::Hosting shown{.fullScreen = hosting.mode != cards::CardMode::Inline,
                                   .cardHeight = hosting.height};
    // Wrapped only when the host offers full screen, so the card's callback otherwise stays empty.
    // The view travels as std::any holding a ShadowBooksViewState, the same type the settings are
    // unpacked to above.
    if (hosting.onOpenFullScreen)
      shown.onOpenFullScreen = [open = std::move(hosting.onOpenFullScreen)](
                                   ShadowBooksViewState view) { open(std::any(std::move(view))); };
    auto card = std::make_unique<ShadowBooksCard>(scope, std::move(shown), state);
    cards::ui::MadeCard made;
    // The same weak hook as the insights card's, but the state takes the counter directly and no
    // host is rebuilt.
    made.setRefreshGeneration = [state = std::weak_ptr(state),
                                 alive = card->watch()](std::int64_t value) {
      auto held = state.lock();
      if (!alive.expired() && held) held->setRefreshCounter(value);
    };
    made.widget = std::move(card);
    return made;
  };
  catalogue.add(std::move(books));
}

void plugMacd(core::ui::AppPlugs& plugs) {
  plugPresetScreens(plugs);
  addMacdCards(plugs.offer<cards::ui::CardCatalogue>());
}

}  // namespace macd::ui
