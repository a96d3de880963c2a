#pragma once
// The member's SMC settings dialog, opened from the chart's SMC badge over the chart's window:
// the reading guide and backtest banner, the alerts with their check line, the rule, the
// alerted events and the recent alerts; and, as a second view, the setups of all coins.
// `onSaved` runs after a successful save while the dialog's host still stands (the chart then
// reloads its overlay); the close button, Escape and a click outside close without it.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtkmm.h>

#include "analytics/smc/settings/smc_settings_dialog_state.h"
#include "common/app_localizations.h"
#include "common/texts/language.h"
#include "common/ui/shell/modal_host.h"
#include "core/session/session_api.h"

namespace smc::ui {

class SmcSetupsView;

class SmcSettingsDialog : public Gtk::Box {
 public:
  // The result the host closes the dialog with after a save.
  static constexpr const char* kSaved = "saved";

  SmcSettingsDialog(common::ui::ModalHost& host, core::SessionApi api, ::texts::Language language);
  ~SmcSettingsDialog() override;

  SmcSettingsDialogState& state() { return state_; }

 private:
  void scheduleRender();
  void render();
  void renderViewSelector();
  void renderSettings();
  void replaceViewSelector();
  void replaceForm(double scrolled);
  void renderAllCoins();
  Gtk::Widget* settingsColumn(const SmcSettings& settings);
  Gtk::Widget* alertsBlock(const SmcSettings& settings);
  Gtk::Widget* ruleBlock(const SmcSettings& settings);
  Gtk::Widget* eventsAndHistory(const SmcSettings& settings);

  common::ui::ModalHost& host_;
  const common::AppLocalizations& texts_;
  SmcSettingsDialogState state_;
  Gtk::Label title_;
  Gtk::Box viewSlot_{Gtk::ORIENTATION_HORIZONTAL, 0};
  std::optional<SmcDialogView> builtView_;
  Gtk::Box body_{Gtk::ORIENTATION_VERTICAL, 0};
  Gtk::ScrolledWindow scroller_;
  Gtk::Box holder_{Gtk::ORIENTATION_VERTICAL, 0};  // the form, the error or the busy sign
  std::unique_ptr<SmcSetupsView> allCoins_;
  Gtk::Box actions_{Gtk::ORIENTATION_HORIZONTAL, 8};
  Gtk::Button close_;
  Gtk::Button save_;
  bool guideOpen_ = false;  // the guide starts collapsed and stays as the member left it
  sigc::connection pending_;
  common::Subscription changes_;
};

void openSmcSettingsDialog(common::ui::ModalHost& host, const core::SessionApi& api,
                           ::texts::Language language, const std::string& symbol,
                           const std::string& timeframe, std::function<void()> onSaved);

}  // namespace smc::ui
