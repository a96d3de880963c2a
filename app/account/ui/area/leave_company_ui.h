#pragma once
// Leaving a company from the screens: the confirmation dialog ("leave_company_dialog"), the
// flow started from a page (the company hub's "Leave company" tile) and that page's stand-in
// until the company hub lands: a page titled "Companies" whose one tile ("companies_leave")
// stands there only while the workspace is a company.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtkmm.h>

#include "account/area/leave_company.h"
#include "account/ui/area/account_area_widgets.h"
#include "common/ui/shell/screen_factory.h"

namespace account::ui {

struct LeaveCompanyServices {
  std::function<void(const std::string& url, std::function<void(bool)> done)> openBrowser;
  common::ui::ScreenFactory signInPage;
  std::optional<core::ApiClient> client;  // none: the session's client
};

// Shows the dialog; `done(password)` on "Leave company" (empty with a provider), none otherwise.
void showLeaveCompanyDialog(common::ui::AppScope& scope, const LeaveDialogArgs& args,
                            std::function<void(std::optional<std::string>)> done);

// The flow of one page: its answers stop with the page.
std::unique_ptr<LeaveCompanyFlow> makeLeaveCompanyFlow(common::ui::AppScope& scope,
                                                       Gtk::Widget& page,
                                                       const LeaveCompanyServices& services);

class CompanyHubStandIn : public AccountAreaPage {
 public:
  CompanyHubStandIn(common::ui::AppScope& scope, LeaveCompanyServices services);

 private:
  void render();

  LeaveCompanyServices services_;
  Gtk::Widget* leave_ = nullptr;
  std::unique_ptr<LeaveCompanyFlow> flow_;
  common::Subscription sessionChanges_;
};

}  // namespace account::ui
