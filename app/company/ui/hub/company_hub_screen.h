#pragma once
// "Companies": the set-up card and the entries of the member's role, each opening its page over
// the hub; back from any page the owner's progress and waiting counts are read again, and a new
// sign-in or workspace reads them (and the SMC switch) anew. Entries whose pages live elsewhere
// take them from CompanyHubScreens (by key, or a lent tile of that name), else a titled
// not-ready page.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtkmm.h>

#include "account/ui/area/account_area_widgets.h"
#include "account/ui/area/leave_company_ui.h"
#include "common/lifetime_token.h"
#include "company/hub/company_hub.h"
#include "company/ui/pick_file.h"

namespace company::ui {

class CompanyHubScreen : public account::ui::AccountAreaPage {
 public:
  CompanyHubScreen(common::ui::AppScope& scope, account::ui::LeaveCompanyServices services,
                   std::shared_ptr<const account::ui::CompanyHubScreens> screens = {},
                   PickFile pickFile = {});

  // Opens `page` over the hub; back from it, the progress is read again.
  void openFromHub(std::unique_ptr<Gtk::Widget> page);

 private:
  struct Row {
    Gtk::Widget* widget = nullptr;
    account::ui::ListRow row;
    Gtk::Label* badge = nullptr;
  };

  void render();
  void follow();
  void refreshSetupStatus();
  void refreshSmcAvailability();
  void open(const std::string& key, const std::string& title);
  std::unique_ptr<Gtk::Widget> pageFor(const std::string& key, const std::string& title);
  std::unique_ptr<Gtk::Widget> wizard();

  account::ui::LeaveCompanyServices services_;
  std::shared_ptr<const account::ui::CompanyHubScreens> screens_;
  PickFile pickFile_;
  ::texts::Language language_;
  std::optional<SetupStatus> status_;
  bool smcAvailable_ = false;
  std::string smcKey_, statusKey_;
  core::ApiCall statusCall_, smcCall_;

  Gtk::Frame card_;
  Gtk::Box cardBox_{Gtk::ORIENTATION_VERTICAL, 6};
  Gtk::Label name_, cardLine_, progressLine_;
  Gtk::ProgressBar progress_;
  Gtk::Button continue_;
  std::map<HubSection, Gtk::Label*> headings_;
  std::map<std::string, Row> rows_;
  std::vector<const account::ui::CompanyHubTile*> extraTiles_;
  std::unique_ptr<account::LeaveCompanyFlow> flow_;
  common::Subscription sessionChanges_;
  sigc::connection pending_;
  common::LifetimeToken lifetime_;
};

}  // namespace company::ui
