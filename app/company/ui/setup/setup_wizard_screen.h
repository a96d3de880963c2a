#pragma once
// "Company setup": the eight steps with the server's status of each, the progress, and each
// step's page over the wizard (billing and the company app first ask which of their two pages).
// Back from a step the status is read again; a step that became done offers the next one in
// the message bar with "Open". Answers for an earlier session are dropped.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtkmm.h>

#include "account/ui/area/leave_company_ui.h"
#include "common/lifetime_token.h"
#include "company/setup/setup_wizard.h"
#include "company/ui/pick_file.h"
#include "company/ui/setup/company_form_page.h"

namespace company::ui {

struct CompanySetupServices {
  PickFile pickFile{};
  // Pages other subsystems lend the hub (company billing, groups and prices), by the hub's key.
  std::shared_ptr<const account::ui::CompanyHubScreens> screens{};
};

class SetupWizardScreen : public CompanyFormPage {
 public:
  SetupWizardScreen(common::ui::AppScope& scope, CompanySetupServices services = {});

  // Opens the step's page (or its choice) and reads the status again when it closes.
  void runSetupStep(const std::string& key);
  const SetupWizardValues& values() const { return values_; }
  bool loading() const { return loading_; }

 private:
  struct Step {
    Gtk::Widget* row = nullptr;
    Gtk::Label* badge = nullptr;
    Gtk::Label* subtitle = nullptr;
    Gtk::Label* chip = nullptr;
  };

  void load(std::function<void()> then = {});
  void render();
  void openStep(const std::string& key, std::function<void()> closed);
  void choose(const std::string& key, std::function<void()> closed);
  void push(std::unique_ptr<Gtk::Widget> page, std::function<void()> closed);
  std::unique_ptr<Gtk::Widget> lent(const std::string& hubKey, const std::string& title);

  ::texts::Language language_;
  CompanySetupServices services_;
  SetupWizardValues values_;
  bool loading_ = true;
  Gtk::Label progressLine_;
  Gtk::ProgressBar progress_;
  std::vector<Step> steps_;
  std::vector<core::ApiCall> calls_;
  common::LifetimeToken lifetime_;
};

}  // namespace company::ui
