#pragma once
// The company SMC setup as a full page, opened from the company hub: the backtest banner, the
// alerts switch, the company's rule, the alerted events, the audience, the Telegram option and
// Save. The page reads the document once when it opens and rebuilds its form after every change
// of the working copy; the control in focus keeps the focus across a rebuild.

#include <memory>
#include <string>

#include <gtkmm.h>

#include "analytics/smc/company/company_smc_setup_state.h"
#include "common/ui/shell/app_scope.h"
#include "common/ui/shell/page_header.h"

namespace smc::ui {

class CompanySmcSetupScreen : public Gtk::Box {
 public:
  explicit CompanySmcSetupScreen(common::ui::AppScope& scope);
  ~CompanySmcSetupScreen() override;

  CompanySmcSetupState& state() { return state_; }

 private:
  void scheduleRender();
  void render();
  void replaceBody();
  Gtk::Widget* form();
  Gtk::Widget* selector(const std::string& key, const std::string& label,
                        const std::vector<nlohmann::json>& choices,
                        const std::function<std::string(const nlohmann::json&)>& labelOf);

  common::ui::AppScope& scope_;
  ::texts::Language language_;
  CompanySmcSetupState state_;
  common::ui::PageHeader header_;
  Gtk::ScrolledWindow scroller_;
  Gtk::Box holder_{Gtk::ORIENTATION_VERTICAL, 0};
  common::Subscription changes_;
  sigc::connection pending_;
  sigc::connection start_;
};

}  // namespace smc::ui
