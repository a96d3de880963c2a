#pragma once
// "Support & legal": the Contact Us address and the three legal links; and the Telegram groups
// page, which holds the public Telegram link section (its load error in place of its fields).
// Save stays disabled until a load succeeded.

#include <array>
#include <cstdint>
#include <memory>

#include <gtkmm.h>

#include "cards/ui/page_start.h"
#include "company/setup/support_legal.h"
#include "company/ui/setup/company_form_page.h"

namespace company::ui {

class SupportLegalScreen : public CompanyFormPage {
 public:
  explicit SupportLegalScreen(common::ui::AppScope& scope);

  PublicInfoState& state() { return state_; }

 private:
  void follow();

  ::texts::Language language_;
  PublicInfoState state_;
  std::array<Gtk::Entry, 4> entries_;
  account::ui::SpinnerButton save_;
  std::uint64_t shown_ = 0;
  common::Subscription changes_;
};

// The public Telegram link, a raised card at the end of the Telegram groups page.
class PublicInfoSection : public Gtk::Frame {
 public:
  explicit PublicInfoSection(common::ui::AppScope& scope);
  ~PublicInfoSection() override;

 private:
  void follow();

  ::texts::Language language_;
  PublicInfoState state_;
  Gtk::Box column_{Gtk::ORIENTATION_VERTICAL, 8};
  Gtk::Stack body_;
  Gtk::Label error_;
  Gtk::Box fields_{Gtk::ORIENTATION_VERTICAL, 8};
  Gtk::Entry url_, title_;
  Gtk::TextView description_;
  account::ui::SpinnerButton save_;
  std::uint64_t shown_ = 0;
  common::Subscription changes_;
  cards::ui::PageStart start_;
};

// "Telegram groups": the company's groups are another screen's; the page holds the section.
std::unique_ptr<Gtk::Widget> telegramGroupsPage(common::ui::AppScope& scope);

}  // namespace company::ui
