/*
 * Edits the company profile held by state_. The constructor builds the whole form behind a busy
 * indicator, subscribes follow() to the state and queues the first load; from then on follow()
 * reveals the form, refills it when another profile was applied and keeps the Save button's busy
 * mark. save() goes the other way, from the entries to the state. Two size handlers fit the form's
 * width and its number of columns, both through idle callbacks.
 */
#include "company/ui/setup/company_information_screen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "cards/ui/busy_indicator.h"
#include "common/texts/app_localizations.h"
#include "company/setup/company_information_texts.h"

namespace company::ui {
namespace {

// The flow box wraps each cell in a child of its own that takes the focus: Tab would stop,
// unnamed and without a ring, between every two fields.
void noTabStop(Gtk::Widget& cell) {
  // Works only after the cell was added to the flow box; before that it has no parent and nothing
  // changes.
  if (auto* wrapper = cell.get_parent()) wrapper->set_can_focus(false);
}

namespace pt = profile_texts;

constexpr int kFormWidth = 900;

// The purpose is a hint for input methods and checks nothing. The numbers are positions in
// entries_, so reordering the fields means changing them here too.
Gtk::InputPurpose purposeOf(std::size_t field) {
  switch (field) {
    case 2:
      return Gtk::INPUT_PURPOSE_EMAIL;
    case 3:
      return Gtk::INPUT_PURPOSE_URL;
    case 4:
      return Gtk::INPUT_PURPOSE_PHONE;
    default:
      return Gtk::INPUT_PURPOSE_FREE_FORM;
  }
}

}  // namespace

// The base class needs its title before language_ exists, so the language is read from the scope
// there. language_ is declared ahead of state_ and save_, which both use it.
CompanyInformationScreen::CompanyInformationScreen(common::ui::AppScope& scope)
    : AccountAreaPage(scope, "company_profile",
                      std::string(pt::kTitle.form(common::ui::localizationsOf(scope).language()))),
      language_(common::ui::localizationsOf(scope).language()),
      state_(core::SessionApi(scope.states.session), language_,
             [&scope](const std::string& text) {
               account::ui::showAreaMessage(scope, text, /*replace=*/false);
             }),
      save_("save_company_profile", std::string(pt::kSave.form(language_)), true) {
  auto* spinner = cards::ui::busyIndicator("company_profile_loading", 24);
  spinner->set_halign(Gtk::ALIGN_CENTER);
  body_.add(*spinner, "loading");
  form_.set_border_width(24);
  form_.set_halign(Gtk::ALIGN_FILL);
  companyId_.set_name("company_profile_id");
  companyId_.set_text(std::string(pt::kCompanyId.form(language_)) + ": ");
  companyId_.set_xalign(0);
  form_.pack_start(companyId_, Gtk::PACK_SHRINK);
  fields_.set_name("company_profile_fields");
  fields_.set_selection_mode(Gtk::SELECTION_NONE);
  fields_.set_homogeneous(true);
  fields_.set_column_spacing(20);
  fields_.set_row_spacing(8);
  fields_.set_max_children_per_line(1);
  // One index ties together the entry, its problem line, its label, its key and, in follow(), the
  // profile's text.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    auto* cell = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
    const auto label = std::string(pt::kFieldLabels[i].form(language_));
    auto* caption = Gtk::make_managed<Gtk::Label>(label);
    caption->set_xalign(0);
    caption->set_mnemonic_widget(entries_[i]);
    entries_[i].set_name("company_profile_" + std::string(kCompanyProfileKeys[i]));
    entries_[i].set_input_purpose(purposeOf(i));
    entries_[i].get_accessible()->set_name(label);
    problems_[i].set_name(entries_[i].get_name() + "_problem");
    problems_[i].set_text(std::string(pt::kInvalid.form(language_)));
    problems_[i].set_xalign(0);
    problems_[i].get_style_context()->add_class("error");
    // Keeps the show_all() below from revealing every problem line; save() shows them one by one.
    problems_[i].set_no_show_all(true);
    cell->pack_start(*caption, Gtk::PACK_SHRINK);
    cell->pack_start(entries_[i], Gtk::PACK_SHRINK);
    cell->pack_start(problems_[i], Gtk::PACK_SHRINK);
    fields_.add(*cell);
    noTabStop(*cell);
  }
  // A chosen country goes to state_ at once, whereas the ten texts are read only in save().
  country_ = std::make_unique<common::ui::CountryPicker>(common::ui::CountryPicker::Config{
      .value = std::nullopt,
      .onChange = [this](const std::string& code) { state_.setCountry(code); },
      .label = std::string(pt::kCountry.form(language_)),
      .hint = std::string(pt::kCountryHint.form(language_)),
      .key = "company_country_code"});
  country_->entry().get_accessible()->set_name(std::string(pt::kCountry.form(language_)));
  // The eleventh cell: with two columns the ten texts fill five rows and the country starts the
  // sixth.
  fields_.add(*country_);
  noTabStop(*country_);
  form_.pack_start(fields_, Gtk::PACK_SHRINK);
  save_.set_halign(Gtk::ALIGN_END);
  save_.button().set_image_from_icon_name("document-save-symbolic");
  save_.button().set_always_show_image(true);
  save_.button().signal_clicked().connect([this] { save(); });
  form_.pack_start(save_, Gtk::PACK_SHRINK);
  // At most 900 wide, centred.
  auto* clamp = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
  clamp->set_center_widget(form_);
  form_.signal_size_allocate().connect(
      [this](Gtk::Allocation& box) { fitColumns(box.get_width() - 2 * 24); });
  body_.add(*clamp, "form");
  list_.pack_start(body_, Gtk::PACK_EXPAND_WIDGET);
  // A page 1200 wide asks for a form of 900, one 600 wide for 600. An unset request reads as -1,
  // so the first allocation sets one; later ones with the same width return early, which ends the
  // chain of allocations the request itself causes.
  signal_size_allocate().connect([this](Gtk::Allocation& page) {
    const int width = std::min(page.get_width(), kFormWidth);
    int now = 0, height = 0;
    form_.get_size_request(now, height);
    if (width == now) return;
    // As the columns: after the allocation, or the request is lost.
    resize_.disconnect();
    resize_ = Glib::signal_idle().connect([this, width] {
      form_.set_size_request(width, -1);
      return false;
    });
  });
  show_all();
  body_.set_visible_child("loading");
  // Subscribed before the load is queued, so that no change it announces is missed.
  changes_ = state_.observe([this] { follow(); });
  start_.afterFirstFrame([this] { state_.load(); });
}

// A pending idle callback holds a bare `this` and would otherwise run on a destroyed page.
CompanyInformationScreen::~CompanyInformationScreen() {
  refit_.disconnect();
  resize_.disconnect();
}

void CompanyInformationScreen::fitColumns(int width) {
  // A field narrower than the line means two fit beside each other; one as wide as the line means
  // a single column.
  const int perLine = companyFieldWidth(width) < width ? 2 : 1;
  if (static_cast<int>(fields_.get_max_children_per_line()) == perLine) return;
  // Not inside the allocation that told the width: a resize asked for there is lost.
  refit_.disconnect();
  refit_ = Glib::signal_idle().connect([this, perLine] {
    // An equal minimum and maximum fix the count, where the flow box would otherwise choose by the
    // cells' natural widths.
    fields_.set_min_children_per_line(perLine);
    fields_.set_max_children_per_line(perLine);
    return false;
  });
}

void CompanyInformationScreen::follow() {
  if (!state_.loading()) body_.set_visible_child("form");
  // Other notifications leave applied() alone and so skip the refill. shown_ starts at 0, so the
  // entries stay empty until applied() moves away from that.
  if (state_.applied() != shown_) {
    shown_ = state_.applied();
    const auto& profile = state_.profile();
    companyId_.set_text(std::string(pt::kCompanyId.form(language_)) + ": " + profile.corpId);
    for (std::size_t i = 0; i < entries_.size(); ++i) entries_[i].set_text(profile.fields[i]);
    // A code that findCountry does not know is shown as no choice.
    country_->setValue(findCountry(profile.countryCode)
                           ? std::optional<std::string>(profile.countryCode)
                           : std::nullopt);
  }
  save_.setBusy(state_.saving());
}

void CompanyInformationScreen::save() {
  std::array<std::string, 10> texts;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    texts[i] = entries_[i].get_text();
    // Each save sets all ten marks anew, so a corrected field loses its own. The second address
    // line is exempt from the check.
    problems_[i].set_visible(i != kAddressLine2 && !companyFieldValid(texts[i]));
  }
  state_.save(texts);
}

}  // namespace company::ui
