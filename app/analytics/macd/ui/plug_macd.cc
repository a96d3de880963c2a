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
#include "common/ui/shell/session_preference_scope.h"
#include "dashboard/ui/dashboard_run.h"

namespace macd::ui {

admin::ui::SystemsMenuEntry macdSettingsMenuEntry() {
  return {.key = "systems-macd-settings",
          .title = &preset_texts::kHubTitle,
          .subtitle = nullptr,
          .icon = "preferences-system-symbolic",
          .page =
              [](common::ui::AppScope& scope, std::function<void()> onBack) {
                return std::unique_ptr<Gtk::Widget>(
                    std::make_unique<MacdSettingsHub>(scope, std::move(onBack)));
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
    return std::make_unique<MacdProfileSettingsScreen>(scope, [&navigator] { navigator.pop(); });
  };
  auto& menu = plugs.offer<admin::ui::SystemsMenuEntries>().entries;
  const auto after = std::find_if(menu.begin(), menu.end(), [](const auto& entry) {
    return std::ranges::find(kEntriesAfterMacd, entry.key) != std::end(kEntriesAfterMacd);
  });
  menu.insert(after, macdSettingsMenuEntry());
}

}  // namespace

void plugMacd(core::ui::AppPlugs& plugs) {
  plugPresetScreens(plugs);
  auto& cards = plugs.offer<dashboard::ui::SignalHistoryCards>();
  // One for the run: the dashboard's card and a full-screen copy show the same chart options.
  auto options = std::make_shared<SignalInsightsOptionsChannel>();
  cards.card = [options](common::ui::AppScope& scope, dashboard::ui::SignalHistoryHosting hosting) {
    MacdDirectionWidgetState::Services services{
        .api = core::SessionApi(scope.states.session),
        .clock = scope.clock,
        .foreground = scope.foreground,
        .preferences = hosting.preferences,
        .scope = common::ui::preferenceScope(scope.states.session),
        .linkedCoin = hosting.linkedCoin,
        .chartOptions = options.get()};
    MacdDirectionWidgetState::Host host{.refreshToken = hosting.refreshToken,
                                        .legendShown = hosting.legendShown,
                                        .onToggleLegend = std::move(hosting.onToggleLegend),
                                        .onLoadingChanged = std::move(hosting.onLoadingChanged),
                                        .fullScreen = hosting.fullScreen,
                                        .focusRequest = hosting.focusRequest,
                                        .focusNumber = hosting.focusNumber,
                                        .sharedSymbol = hosting.sharedSymbol};
    auto state = std::make_shared<MacdDirectionWidgetState>(std::move(services), std::move(host));
    auto card = std::make_unique<MacdSignalInsightsWidget>(
        scope, MacdSignalInsightsWidget::Hosting{.onModeName = std::move(hosting.onModeName)},
        state);
    dashboard::ui::ConfirmationCard made;
    made.setRefreshGeneration = [state = std::weak_ptr(state),
                                 alive = card->watch()](std::int64_t value) {
      auto held = state.lock();
      if (alive.expired() || !held) return;
      auto host = held->host();
      host.refreshToken = value;
      held->updateHost(std::move(host));
    };
    made.widget = std::move(card);
    return made;
  };

  plugs.offer<dashboard::ui::ShadowBooksCards>()
      .card = [](common::ui::AppScope& scope, dashboard::ui::ShadowBooksHosting hosting) {
    std::optional<ShadowBooksViewState> initial;
    if (const auto* view = std::any_cast<ShadowBooksViewState>(&hosting.initialView))
      initial = *view;
    auto state = std::make_shared<ShadowBooksCardState>(
        ShadowBooksCardState::Services{.api = core::SessionApi(scope.states.session),
                                       .preferences = hosting.preferences,
                                       .scope = common::ui::preferenceScope(scope.states.session)},
        std::move(initial));
    state->setRefreshCounter(hosting.refreshCounter);  // before the start: no load of its own
    ShadowBooksCard::Hosting shown{.fullScreen = hosting.fullScreen,
                                   .cardHeight = hosting.cardHeight};
    if (hosting.onOpenFullScreen)
      shown.onOpenFullScreen = [open = std::move(hosting.onOpenFullScreen)](
                                   ShadowBooksViewState view) { open(std::any(std::move(view))); };
    auto card = std::make_unique<ShadowBooksCard>(scope, std::move(shown), state);
    dashboard::ui::ConfirmationCard made;
    made.setRefreshGeneration = [state = std::weak_ptr(state),
                                 alive = card->watch()](std::int64_t value) {
      auto held = state.lock();
      if (!alive.expired() && held) held->setRefreshCounter(value);
    };
    made.widget = std::move(card);
    return made;
  };
}

}  // namespace macd::ui
