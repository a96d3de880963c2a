#pragma once
// "Edit company information": the company id, the ten text fields two a line from 700 wide on,
// the country chooser and Save. The fields take the server's texts whenever an answer replaced
// the profile, and keep what was typed otherwise; they are checked only when saving.

#include <array>
#include <cstdint>
#include <memory>

#include <gtkmm.h>

#include "account/ui/area/account_area_widgets.h"
#include "cards/ui/page_start.h"
#include "common/ui/pickers/country_picker.h"
#include "company/setup/company_information.h"

namespace company::ui {

class CompanyInformationScreen : public account::ui::AccountAreaPage {
 public:
  explicit CompanyInformationScreen(common::ui::AppScope& scope);
  ~CompanyInformationScreen() override;

  CompanyInformationState& state() { return state_; }

 private:
  void follow();
  void save();
  void fitColumns(int width);

  ::texts::Language language_;
  CompanyInformationState state_;
  Gtk::Stack body_;
  Gtk::Box form_{Gtk::ORIENTATION_VERTICAL, 12};
  Gtk::Label companyId_;
  Gtk::FlowBox fields_;
  std::array<Gtk::Entry, 10> entries_;
  std::array<Gtk::Label, 10> problems_;
  std::unique_ptr<common::ui::CountryPicker> country_;
  account::ui::SpinnerButton save_;
  std::uint64_t shown_ = 0;
  common::Subscription changes_;
  cards::ui::PageStart start_;
  sigc::connection refit_;
  sigc::connection resize_;
};

}  // namespace company::ui
