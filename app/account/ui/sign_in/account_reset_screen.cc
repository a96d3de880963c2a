/*
 * A two-phase form: an e-mail entry first, then the code, both passwords and a resend button once
 * the controller reports that the code was sent. Input goes to AccountResetController, and its
 * view comes back through renderState(), which decides what is visible, editable and enabled.
 * Texts are set apart from that in applyTexts(), so a new language leaves the typed input alone.
 * The constructor builds the widgets before the controller, and the callbacks given to them reach
 * the controller only when they run.
 */
#include "account/ui/sign_in/account_reset_screen.h"

#include "account/registration/registration_texts.h"
#include "account/sign_in/sign_in_texts.h"
#include "common/ui/controls/accessible_names.h"
#include "common/ui/controls/entry_text.h"

namespace account::ui {
namespace t = account_reset_texts;

AccountResetScreen::AccountResetScreen(common::ui::AppScope& scope, AccountPageServices services,
                                       std::string email)
    : SignInSidePage(scope, std::move(services), "reset-access-page"),
      code_({.onChange = [this](const std::string& code) { controller_->setCode(code); },
             .onComplete = {},
             .enabled = true}),
      password_(texts(), {.name = "reset-access-password",
                          .placeholder = {},
                          .onSubmit = [this](const std::string&) { confirmation_.grab_focus(); }}),
      confirmation_(texts(), {.name = "reset-access-confirm-password",
                              .placeholder = {},
                              .iconName = "changes-prevent-symbolic",
                              .onSubmit = [this](const std::string&) { submit(); }}),
      submit_("reset-access-submit", [this] { submit(); }) {
  email_.set_name("reset-access-email");
  email_.set_text(email);
  email_.set_input_purpose(Gtk::INPUT_PURPOSE_EMAIL);
  email_.set_icon_from_icon_name("mail-unread-symbolic", Gtk::ENTRY_ICON_PRIMARY);
  common::ui::markEntryIconsDecorative(email_);
  email_.signal_activate().connect([this] { submit(); });
  email_.signal_map().connect([this] { email_.grab_focus(); });
  code_.set_name("reset-access-code");
  code_.set_halign(Gtk::ALIGN_CENTER);
  resend_.set_name("reset-access-resend-code");
  resend_.set_relief(Gtk::RELIEF_NONE);
  resend_.set_image_from_icon_name("view-refresh-symbolic", Gtk::ICON_SIZE_BUTTON);
  resend_.set_always_show_image(true);
  resend_.set_halign(Gtk::ALIGN_END);
  resend_.signal_clicked().connect([this] { controller_->resend(email_.get_text()); });
  codePhase_.pack_start(codeLabel_, Gtk::PACK_SHRINK);
  codePhase_.pack_start(code_, Gtk::PACK_SHRINK);
  codePhase_.pack_start(resend_, Gtk::PACK_SHRINK);
  codePhase_.pack_start(password_, Gtk::PACK_SHRINK);
  codePhase_.pack_start(confirmation_, Gtk::PACK_SHRINK);
  form_.pack_start(email_, Gtk::PACK_SHRINK);
  form_.pack_start(codePhase_, Gtk::PACK_SHRINK);
  submit_.pack(form_);
  // Shows the code phase too. renderState() sets that box's visibility from the view, so this call
  // must come before it; a later show_all() would reveal the box too early.
  form_.show_all();

  // A client given in the services wins; otherwise the session's is used. The window callbacks
  // hold `this`, so the controller, a member, must not outlive the page.
  controller_ = std::make_unique<AccountResetController>(
      AccountResetController::Services{
          scope_.states.locale,
          services_.client.value_or(scope_.states.session.restClientOrShared()), scope_.clock},
      AccountResetController::Window{
          .showMessage = [this](std::string text) { showMessage(std::move(text)); },
          .close = [this] { scope_.navigator.pop(); }});
  // Subscribed before rebuild(), when the widgets and the controller exist, so a change of the
  // view finds a complete page to draw on.
  viewChanges_ = controller_->view().observe([this](const auto&) { renderState(); });
  rebuild();
}

// Ends the subscription before the members are destroyed, so no change of the view can draw on a
// page that is going away.
AccountResetScreen::~AccountResetScreen() { viewChanges_.reset(); }

// Serves both phases with the same call. The code is not passed because code_ has already reported
// it through setCode() on each change.
void AccountResetScreen::submit() {
  controller_->submit(email_.get_text(), password_.get_text(), confirmation_.get_text());
}

std::string AccountResetScreen::pageTitle(const SignInDesign&) const {
  return std::string(texts().text(sign_in_texts::kReset));
}

// The password fields were made with empty placeholders and get their first ones here. They also
// keep a pointer to the texts, which setTexts() renews.
void AccountResetScreen::applyTexts() {
  const auto& x = texts();
  common::ui::setPlaceholder(email_, std::string(x.text(sign_in_texts::kEmailLabel)));
  codeLabel_.set_text(std::string(x.text(t::kResetCode)));
  code_.setAccessibleName(std::string(x.text(t::kResetCode)));
  password_.setTexts(x, std::string(x.text(sign_in_texts::kPasswordLabel)));
  confirmation_.setTexts(x, std::string(x.text(registration_texts::kConfirmPassword)));
}

void AccountResetScreen::renderState() {
  // The controller is made late in the constructor, and without it there is no view to draw.
  if (!controller_) return;
  const auto view = controller_->view().value();
  const auto& x = texts();
  // Submit and resend both read the address from this entry. Locking it after the code is sent
  // keeps it the address the code was mailed to.
  email_.set_editable(!view.codeSent && !view.busy);
  codePhase_.set_visible(view.codeSent);
  // Only the step from not sent to sent moves the focus. This method runs again on each change of
  // the view, such as a new cooldown value, and would otherwise pull the member out of the
  // password fields. The box is made visible first, since a hidden widget cannot take focus.
  if (view.codeSent && !wasCodeSent_) code_.box(0).grab_focus();
  wasCodeSent_ = view.codeSent;
  if (view.cooldown == 0) {
    resend_.set_label(std::string(x.text(t::kResendCode)));
  } else {
    // With a cooldown of 30 the "seconds" placeholder becomes "30"; at 0 the branch above shows
    // the plain label.
    const texts::TextParam params[] = {{"seconds", std::to_string(view.cooldown)}};
    resend_.set_label(texts::fillPlaceholders(x.text(t::kResendCodeIn), params));
  }
  resend_.set_sensitive(controller_->canResend());
  submit_.button.set_label(
      std::string(x.text(view.codeSent ? t::kResetAccess : t::kSendResetCode)));
  submit_.render(view.busy);
}

}  // namespace account::ui
