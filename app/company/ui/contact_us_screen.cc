/*
 * Builds the contact page once, in its constructor, with every caption taken in the language set
 * at that moment. What stays live afterwards is the check of the e-mail field: each change of its
 * text runs checkEmail, which shows or hides the problem label. That label's visibility is also
 * the answer emailAccepted() gives, so no separate flag has to be kept in step.
 */
#include "company/ui/contact_us_screen.h"

#include <optional>
#include <string>

#include "common/settings_hub/settings_hub_actions.h"
#include "common/text_utilities.h"
#include "common/texts/app_localizations.h"
#include "company/ui/contact_us_screen_texts.h"
#include "company/ui/paragraph.h"

namespace company::ui {

namespace ct = contact_texts;

ContactUsScreen::ContactUsScreen(common::ui::AppScope& scope)
    : AccountAreaPage(scope, "contact_us",
                      std::string(ct::kTitle.form(common::ui::localizationsOf(scope).language()))) {
  const auto language = common::ui::localizationsOf(scope).language();
  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 10);
  column->set_border_width(12);
  column->pack_start(*paragraph("contact_us_intro", std::string(ct::kIntro.form(language))),
                     Gtk::PACK_SHRINK);
  // The address comes from the site information and the session's fields. Trimming serves the test
  // alone: an address of blanks adds no line, while a real one is shown as it was received.
  const auto support = common::settings_hub::companySupportEmail(
      scope.siteInfo, scope.states.session.fields().supportEmail);
  if (support && !common::trimText(*support).empty()) {
    // Plain text: the site's value is never read as markup.
    auto* line = paragraph("contact_us_support_email",
                           std::string(ct::kSupportEmail.form(language)) + *support);
    line->set_selectable(true);
    column->pack_start(*line, Gtk::PACK_SHRINK);
  }
  // Filled once, as the page is made: a later session change keeps what was typed.
  const auto& session = scope.states.session.fields();
  const auto field = [&](Gtk::Entry& entry, const char* name, const ::texts::TextRow& caption,
                         const std::optional<std::string>& value, Gtk::InputPurpose purpose) {
    const auto text = std::string(caption.form(language));
    auto* label = Gtk::make_managed<Gtk::Label>(text);
    label->set_xalign(0);
    label->set_mnemonic_widget(entry);
    entry.set_name(name);
    entry.set_input_purpose(purpose);
    entry.set_text(value.value_or(""));
    entry.get_accessible()->set_name(text);
    column->pack_start(*label, Gtk::PACK_SHRINK);
    column->pack_start(entry, Gtk::PACK_SHRINK);
  };
  field(name_, "contact_us_name", ct::kName, session.name, Gtk::INPUT_PURPOSE_NAME);
  field(email_, "contact_us_email", ct::kEmail, session.email, Gtk::INPUT_PURPOSE_EMAIL);
  emailProblem_.set_name("contact_us_email_problem");
  emailProblem_.set_text(std::string(ct::kInvalidEmail.form(language)));
  emailProblem_.set_xalign(0);
  emailProblem_.get_style_context()->add_class("error");
  // Keeps show_all() from revealing the problem label; checkEmail alone decides whether it is
  // seen.
  emailProblem_.set_no_show_all(true);
  column->pack_start(emailProblem_, Gtk::PACK_SHRINK);
  column->pack_start(
      *paragraph("contact_us_no_sending", std::string(ct::kNoSending.form(language))),
      Gtk::PACK_SHRINK);
  // Connected after the field was filled, so the filling raises no check; the direct call at the
  // end judges the session's address.
  email_.signal_changed().connect([this] { checkEmail(); });
  list_.pack_start(*column, Gtk::PACK_SHRINK);
  show_all();
  checkEmail();
}

void ContactUsScreen::checkEmail() {
  // An empty field is no problem: "" hides the label, "anna" shows it, and "anna@" hides it again,
  // since nothing beyond the "@" is looked at.
  const auto text = email_.get_text();
  emailProblem_.set_visible(!text.empty() && text.find('@') == Glib::ustring::npos);
}

}  // namespace company::ui
