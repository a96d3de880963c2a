// The dashboard's ways out and back: the settings hub and its pages, My Coins, the price
// alerts, sign-out, the Me section and the notice that sends a member without coins to My
// Coins. Whatever was left, the dashboard follows it only while it still stands.

#include "common/search/app_search_texts.h"
#include "common/settings_hub/ui/settings_hub_screen.h"
#include "common/ui/shell/page_header.h"
#include "dashboard/navigation/navigation_texts.h"
#include "dashboard/ui/home_dashboard_screen.h"
#include "dashboard/ui/navigation/me_section.h"

namespace dashboard::ui {

using common::settings_hub::SettingsHubRow;

void HomeDashboardScreen::openSettings() {
  auto* navigator = &scope_.navigator;
  // However the hub closes (its back button, Escape), the dashboard follows what it changed.
  navigator->push(std::make_unique<common::settings_hub::ui::SettingsHubScreen>(
                      scope_, run_.hub, [navigator] { navigator->pop(); }),
                  [this, alive = lifetime_.watch()] {
                    if (alive.expired()) return;
                    // The hub may have changed the visible sections or the views.
                    state_.migrateDashboardLayout(narrow_);
                    followOffering();
                    reloadDashboard();
                  });
}

void HomeDashboardScreen::openHubPage(SettingsHubRow row, std::function<void()> closed) {
  auto* navigator = &scope_.navigator;
  auto page = common::settings_hub::ui::settingsRowPage(scope_, run_.hub, row,
                                                        [navigator] { navigator->pop(); });
  if (!page) return;
  navigator->push(std::move(page), [alive = lifetime_.watch(), closed = std::move(closed)] {
    if (!alive.expired() && closed) closed();
  });
}

void HomeDashboardScreen::openContact() { openHubPage(SettingsHubRow::ContactUs); }

void HomeDashboardScreen::openMyCoinsAndReload() {
  scope_.messageBar.hideCurrent();
  auto reload = [this] { reloadDashboard(); };
  if (!run_.myCoins.myCoins) {
    // Without the My Coins plug, the hub's row (or its stand-in) stands for it.
    openHubPage(SettingsHubRow::MyCoins, reload);
    return;
  }
  auto* navigator = &scope_.navigator;
  navigator->push(run_.myCoins.myCoins(scope_, [navigator] { navigator->pop(); }),
                  [alive = lifetime_.watch(), reload] {
                    if (!alive.expired()) reload();
                  });
}

void HomeDashboardScreen::openCoinPriceAlerts(const std::string& symbol) {
  auto* navigator = &scope_.navigator;
  if (symbol.empty() || !run_.alerts.priceAlerts) {
    openPriceAlerts();
    return;
  }
  if (auto page =
          run_.alerts.priceAlerts(scope_, symbol, std::nullopt, [navigator] { navigator->pop(); }))
    navigator->push(std::move(page));
  else
    openPriceAlerts();
}

void HomeDashboardScreen::openPriceAlerts() {
  auto* navigator = &scope_.navigator;
  if (run_.alerts.allPriceAlerts)
    if (auto page = run_.alerts.allPriceAlerts(scope_, [navigator] { navigator->pop(); })) {
      navigator->push(std::move(page));
      return;
    }
  // Without the alerts plug (or its monitor yet) a page says so.
  const auto& texts = common::ui::localizationsOf(scope_);
  navigator->push(common::ui::notReadyPage(
      "price-alerts-stand-in",
      std::string(texts.text(common::search::search_texts::kPriceAlertsTitle)), texts,
      [navigator] { navigator->pop(); }));
}

void HomeDashboardScreen::signOut() {
  common::settings_hub::ui::signOutToSignIn(scope_, run_.hub, lifetime_.watch());
}

void HomeDashboardScreen::showCoinNotice() {
  const auto& texts = common::ui::localizationsOf(scope_);
  common::ui::MessageBarMessage message;
  message.text = std::string(texts.text(navigation_texts::kNoCoinsNotice));
  message.actionLabel = std::string(texts.text(common::search::search_texts::kMyCoinsTitle));
  message.action = [this, alive = lifetime_.watch()] {
    if (!alive.expired()) openMyCoinsAndReload();
  };
  message.duration = kCoinNoticeDuration;
  message.stillWanted = [alive = lifetime_.watch()] { return !alive.expired(); };
  // The check answers right after a workspace change, whose own message must stay readable.
  scope_.messageBar.showAfterCurrent(std::move(message));
}

std::unique_ptr<Gtk::Widget> HomeDashboardScreen::meSectionContent() {
  MeSection::Actions actions;
  actions[MeEntry::Profiles] = [this] { openHubPage(SettingsHubRow::Profiles); };
  actions[MeEntry::MyCoins] = [this] { openMyCoinsAndReload(); };
  actions[MeEntry::Settings] = [this] { openSettings(); };
  actions[MeEntry::TelegramTrendInfo] = [this] { openHubPage(SettingsHubRow::TelegramTrendInfo); };
  actions[MeEntry::ContactUs] = [this] { openContact(); };
  actions[MeEntry::Logout] = [this] { signOut(); };
  // In a box of its own: the body names what it is given after the section.
  auto page = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  page->pack_start(
      *Gtk::make_managed<MeSection>(
          common::ui::localizationsOf(scope_), scope_.states.session.fields(),
          scope_.siteInfo.siteInfoValue("telegram_url").has_value(), std::move(actions)),
      Gtk::PACK_SHRINK);
  return page;
}

}  // namespace dashboard::ui
