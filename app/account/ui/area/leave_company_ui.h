#pragma once
// Leaving a company from the screens: the confirmation dialog ("leave_company_dialog") and the
// flow started from a page (the company hub's "Leave company" entry); and what the other
// subsystems lend the company hub, which the company subsystem itself lends as `hub`.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// A tile another subsystem lends the company hub: its key and icon, its words (title, subtitle),
// who sees it, the page it opens and, when it has one, the read of its badge's count.
struct CompanyHubTile {
  std::string name;
  std::string icon;
  std::function<std::pair<std::string, std::string>(texts::Language)> words;
  std::function<bool(const core::SessionState&)> shows;
  std::function<std::unique_ptr<Gtk::Widget>(common::ui::AppScope&)> page;
  std::function<core::ApiCall(const core::SessionApi&, std::function<void(int)>)> badge{};
};

// What the other subsystems offer the company hub: the smart-money subsystem's "SMC setup" page,
// the words of its tile (title, subtitle) and the read that says whether the platform has SMC on
// for the company; the company subsystem's tiles, in their order.
struct CompanyHubScreens {
  std::function<std::unique_ptr<Gtk::Widget>(common::ui::AppScope&)> smcSetup;
  std::function<std::pair<std::string, std::string>(texts::Language)> smcTile;
  std::function<core::ApiCall(const core::SessionApi&, std::function<void(bool)>)> smcAvailable;
  std::vector<CompanyHubTile> tiles;
  // Pages other subsystems lend the hub's own entries, by the entry's key
  // ("companies_premium_access", say); an entry without one opens its not-ready page.
  std::map<std::string, std::function<std::unique_ptr<Gtk::Widget>(common::ui::AppScope&)>> pages;
  // The hub itself ("Companies"), which the company subsystem lends; it reads the rest of these.
  std::function<std::unique_ptr<Gtk::Widget>(common::ui::AppScope&, const LeaveCompanyServices&,
                                             std::shared_ptr<const CompanyHubScreens>)>
      hub;
};

}  // namespace account::ui
