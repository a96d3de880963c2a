#include "analytics/macd/ui/presets/macd_settings_hub.h"

#include <utility>

#include "account/ui/area/account_area_widgets.h"
#include "analytics/macd/presets/macd_preset_texts.h"
#include "analytics/macd/ui/presets/macd_presets_screen.h"
#include "analytics/macd/ui/presets/macd_profile_settings_screen.h"

namespace macd::ui {

namespace t = preset_texts;

MacdSettingsHub::MacdSettingsHub(common::ui::AppScope& scope, std::function<void()> onBack,
                                 common::ui::ScreenFactory alertControls)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      scope_(scope),
      alertControls_(std::move(alertControls)),
      header_("macd-settings", std::move(onBack)) {
  set_name("macd-settings");
  set_hexpand(true);
  set_vexpand(true);
  pack_start(header_, Gtk::PACK_SHRINK);
  holder_.set_border_width(12);
  pack_start(holder_, Gtk::PACK_EXPAND_WIDGET);
  subscriptions_.push_back(scope_.states.locale.observe([this] { render(); }));
  render();
  show_all();
}

void MacdSettingsHub::render() {
  const auto& texts = common::ui::localizationsOf(scope_);
  if (shownLanguage_ == texts.language()) return;
  shownLanguage_ = texts.language();
  header_.setTitle(std::string(texts.text(t::kHubTitle)), texts);
  if (list_) holder_.remove(*list_);
  auto list = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
  const auto alerts = account::ui::makeListRow(
      {.name = "macd-settings-alert-controls",
       .icon = "preferences-system-notifications-symbolic",
       .title = std::string(texts.text(t::kAlertControls)),
       .chevron = true},
      [this] {
        auto& navigator = scope_.navigator;
        const auto& l10n = common::ui::localizationsOf(scope_);
        push(alertControls_ ? alertControls_(scope_)
                            : common::ui::notReadyPage("alert-controls",
                                                       std::string(l10n.text(t::kAlertControls)),
                                                       l10n, [&navigator] { navigator.pop(); }));
      });
  list->pack_start(*alerts.widget, Gtk::PACK_SHRINK);
  const auto presets = account::ui::makeListRow(
      {.name = "macd-settings-profile-presets",
       .icon = "preferences-other-symbolic",
       .title = std::string(texts.text(t::kProfilePresets)),
       .chevron = true},
      [this] {
        auto& navigator = scope_.navigator;
        push(std::make_unique<MacdPresetsScreen>(scope_, [&navigator] { navigator.pop(); }));
      });
  list->pack_start(*presets.widget, Gtk::PACK_SHRINK);
  holder_.pack_start(*list, Gtk::PACK_SHRINK);
  list->show_all();
  list_ = std::move(list);
}

void MacdSettingsHub::push(std::unique_ptr<Gtk::Widget> page) {
  if (!page) return;
  page->show();
  scope_.navigator.push(std::move(page));
}

}  // namespace macd::ui
