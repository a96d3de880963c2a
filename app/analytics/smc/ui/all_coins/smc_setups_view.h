#pragma once
// The SMC settings dialog's "All coins" view: the window segments, then every coin's recent
// setups split into long and short ones on the shared summary panel, each row with its status
// chip, values and the Open in My Chart button. Made afresh each time it is shown.

#include <memory>

#include <gtkmm.h>

#include "analytics/smc/all_coins/smc_setups_state.h"
#include "common/app_localizations.h"
#include "common/ui/shell/modal_host.h"

namespace smc::ui {

class SmcSetupsView : public Gtk::Box {
 public:
  SmcSetupsView(core::SessionApi api, const common::AppLocalizations& texts,
                common::ui::ModalHost* modals);
  ~SmcSetupsView() override;

  SmcSetupsState& state() { return state_; }

 private:
  void scheduleRender();
  void render();
  Gtk::Widget* windowSelector();

  SmcSetupsState state_;
  const common::AppLocalizations& texts_;
  common::ui::ModalHost* modals_;
  std::unique_ptr<Gtk::Widget> content_;
  sigc::connection pending_;
  common::Subscription changes_;
};

}  // namespace smc::ui
