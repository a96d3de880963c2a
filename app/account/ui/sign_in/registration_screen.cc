/*
 * Builds the registration form as four stacked step boxes under one e-mail field and wires it to a
 * RegistrationController. User input goes one way, from entries and buttons into controller calls;
 * the controller's view comes back through an observer, and renderState shows the box of the
 * current step from it. Texts that depend on the language alone are set in applyTexts, those that
 * also carry a company or account name in renderState. The provider block and the device time zone
 * arrive through optional services. The page ends in closeWith, which pops it and passes the
 * answer on.
 */
#include "account/ui/sign_in/registration_screen.h"

#include "account/registration/registration_texts.h"
#include "account/sign_in/sign_in_texts.h"
#include "common/ui/controls/accessible_names.h"
#include "common/ui/controls/entry_text.h"

namespace account::ui {
namespace t = registration_texts;
namespace {

// Puts the company name into a text's "company" placeholder. It serves the texts that renderState
// writes again on every view change, because the name is known only from the view.
std::string filled(const texts::AppLocalizations& texts, const texts::TextRow& row,
                   const std::string& company) {
  const texts::TextParam params[] = {{"company", company}};
  return texts::fillPlaceholders(texts.text(row), params);
}

void wrapped(Gtk::Label& label, const char* name) {
  label.set_name(name);
  label.set_line_wrap(true);
  label.set_xalign(0);
}

}  // namespace

// The button and field handlers given here dereference controller_, which does not exist until the
// end of the constructor body. That holds because they run on user input, not while the members
// are being built. The controller is made last so that its own callbacks find finished widgets.
RegisterScreen::RegisterScreen(common::ui::AppScope& scope, AccountPageServices services,
                               Returned returned)
    : SignInSidePage(scope, std::move(services), "register-page"),
      returned_(std::move(returned)),
      sendCode_("join_send_code", [this] { controller_->sendJoinCode(email_.get_text()); }),
      verifyCode_("join_verify_code",
                  [this] { controller_->verifyJoinCode(email_.get_text(), code_.get_text()); }),
      join_("join_existing_button",
            [this] { controller_->joinWithExistingAccount(email_.get_text()); }),
      password_(texts(), {.name = "register_password_field",
                          .placeholder = {},
                          .onSubmit = [this](const std::string&) { confirmation_.grab_focus(); }}),
      confirmation_(texts(), {.name = "register_confirm_password_field",
                              .placeholder = {},
                              .onSubmit =
                                  [this](const std::string&) {
                                    // Enter in the second password field submits the same four
                                    // values as the register button. Enter in the first one only
                                    // moves the focus on.
                                    controller_->submitRegistration(
                                        email_.get_text(), name_.get_text(), password_.get_text(),
                                        confirmation_.get_text());
                                  }}),
      timeZone_({.value = "UTC",
                 .onChange = [this](const std::string& zone) { controller_->pickZone(zone); },
                 .enabled = true,
                 .label = std::nullopt,
                 .key = "register_time_zone"}),
      register_("register_submit_button", [this] {
        controller_->submitRegistration(email_.get_text(), name_.get_text(), password_.get_text(),
                                        confirmation_.get_text());
      }) {
  email_.set_name("register_email_field");
  email_.set_input_purpose(Gtk::INPUT_PURPOSE_EMAIL);
  email_.set_icon_from_icon_name("mail-unread-symbolic", Gtk::ENTRY_ICON_PRIMARY);
  common::ui::markEntryIconsDecorative(email_);
  email_.signal_activate().connect([this] {
    // The e-mail field stays visible through the later steps, so Enter in it must not mail another
    // code once the address has been accepted.
    if (controller_->view().value().step == RegistrationController::Step::Email)
      controller_->sendJoinCode(email_.get_text());
  });
  email_.signal_map().connect([this] { email_.grab_focus(); });
  form_.pack_start(email_, Gtk::PACK_SHRINK);

  wrapped(intro_, "join_intro");
  emailStep_.pack_start(intro_, Gtk::PACK_SHRINK);
  sendCode_.pack(emailStep_);

  code_.set_name("join_code_field");
  // The length limit is enforced by the entry, but the digits purpose is only a hint for on-screen
  // keyboards and input methods. Letters can still be typed and reach the controller.
  code_.set_max_length(6);
  code_.set_input_purpose(Gtk::INPUT_PURPOSE_DIGITS);
  code_.signal_activate().connect(
      [this] { controller_->verifyJoinCode(email_.get_text(), code_.get_text()); });
  resendCode_.set_name("join_resend_code");
  changeEmail_.set_name("join_change_email");
  for (auto* button : {&resendCode_, &changeEmail_}) button->set_relief(Gtk::RELIEF_NONE);
  resendCode_.signal_clicked().connect([this] { controller_->sendJoinCode(email_.get_text()); });
  changeEmail_.signal_clicked().connect([this] { controller_->useAnotherEmail(); });
  codeStep_.pack_start(code_, Gtk::PACK_SHRINK);
  // The button is packed between the code field and the two flat buttons, so the order of these
  // calls is the order on the page.
  verifyCode_.pack(codeStep_);
  codeStep_.pack_start(resendCode_, Gtk::PACK_SHRINK);
  codeStep_.pack_start(changeEmail_, Gtk::PACK_SHRINK);

  wrapped(welcome_, "join_welcome_back");
  welcome_.get_style_context()->add_class("title-3");
  wrapped(existingBody_, "join_existing_body");
  wrapped(existingNote_, "join_existing_note");
  existingNote_.get_style_context()->add_class("dim-label");
  existingStep_.pack_start(welcome_, Gtk::PACK_SHRINK);
  existingStep_.pack_start(existingBody_, Gtk::PACK_SHRINK);
  existingStep_.pack_start(existingNote_, Gtk::PACK_SHRINK);
  join_.pack(existingStep_);

  name_.set_name("register_name_field");
  name_.set_input_hints(Gtk::INPUT_HINT_UPPERCASE_WORDS);
  name_.signal_activate().connect([this] { password_.grab_focus(); });
  detailsStep_.pack_start(name_, Gtk::PACK_SHRINK);
  detailsStep_.pack_start(password_, Gtk::PACK_SHRINK);
  detailsStep_.pack_start(confirmation_, Gtk::PACK_SHRINK);
  detailsStep_.pack_start(timeZone_, Gtk::PACK_SHRINK);
  register_.pack(detailsStep_);

  // The four boxes share one place below the e-mail field. After show_all they are all visible;
  // the first renderState with a controller leaves just the current step's box showing.
  for (auto* step : {&emailStep_, &codeStep_, &existingStep_, &detailsStep_})
    form_.pack_start(*step, Gtk::PACK_SHRINK);
  form_.show_all();

  // The controller has to exist before the provider block, the time zone request and the observer
  // below, since each of them calls into it. A client given in the services wins over the
  // session's one.
  controller_ = std::make_unique<RegistrationController>(
      RegistrationController::Services{
          scope_.states.locale,
          services_.client.value_or(scope_.states.session.restClientOrShared()),
          services_.deviceContext},
      RegistrationController::Window{
          .showMessage = [this](std::string text, bool replace) { showMessage(text, replace); },
          .clearCode = [this] { code_.set_text(""); },
          .close = [this](std::optional<nlohmann::json> result) { closeWith(std::move(result)); }});
  if (services_.providerBlock) {
    // The answer can come after the page has closed, so the handler looks at the lifetime token
    // before it touches the controller. `done` is called in both cases, so whoever waits for it is
    // not left waiting.
    providerBlock_ = keep(services_.providerBlock(
        scope_, [this, alive = lifetime_.watch()](const nlohmann::json& answer, auto done) {
          if (!alive.expired()) controller_->handleProviderSignUp(answer);
          done({});
        }));
  }
  if (services_.deviceTimeZone) {
    // The picker starts at "UTC" and the device's zone follows whenever it is known, possibly
    // after the page is gone, hence the same lifetime check. The zone goes through the controller
    // and reaches the picker by way of the view.
    services_.deviceTimeZone([this, alive = lifetime_.watch()](std::string zone) {
      if (!alive.expired()) controller_->deviceZoneArrived(std::move(zone));
    });
  }
  viewChanges_ = controller_->view().observe([this](const auto&) { renderState(); });
  rebuild();
}

// Ends the observation before any member is destroyed, so no view change can run renderState on
// widgets that are already gone.
RegisterScreen::~RegisterScreen() { viewChanges_.reset(); }

std::string RegisterScreen::pageTitle(const SignInDesign&) const {
  return std::string(texts().text(t::kTitle));
}

void RegisterScreen::addBlocks(ElementBuilders& builders) {
  // With no entry under "google" the page frame finds no builder for that element and gives it no
  // slot. The one key stands for the whole provider block, whichever providers it lists.
  if (!providerBlock_) return;
  builders["google"] = [this](AuthElementStyle) -> Gtk::Widget* { return providerBlock_; };
}

// Sets the texts that need nothing but the language. The welcome heading, the existing-account
// texts and the join button's label are missing here on purpose: they need the view, so a change
// of language has to be followed by renderState too.
void RegisterScreen::applyTexts() {
  const auto& x = texts();
  common::ui::setPlaceholder(email_, std::string(x.text(sign_in_texts::kEmailLabel)));
  intro_.set_text(std::string(x.text(t::kJoinIntro)));
  sendCode_.button.set_label(std::string(x.text(t::kContinue)));
  common::ui::setPlaceholder(code_, std::string(x.text(t::kCodeLabel)));
  verifyCode_.button.set_label(std::string(x.text(t::kContinue)));
  resendCode_.set_label(std::string(x.text(t::kSendNewCode)));
  changeEmail_.set_label(std::string(x.text(t::kUseAnotherEmail)));
  common::ui::setPlaceholder(name_, std::string(x.text(t::kName)));
  password_.setTexts(x, std::string(x.text(sign_in_texts::kPasswordLabel)));
  confirmation_.setTexts(x, std::string(x.text(t::kConfirmPassword)));
  timeZone_.field().set_tooltip_text(std::string(x.text(t::kTimezone)));
  timeZone_.setAccessibleName(std::string(x.text(t::kTimezone)));
  register_.button.set_label(std::string(x.text(t::kRegisterButton)));
}

void RegisterScreen::renderState() {
  // There is no view to draw until the constructor has made the controller, so an earlier call is
  // a no-op.
  if (!controller_) return;
  using Step = RegistrationController::Step;
  const auto view = controller_->view().value();
  const auto& x = texts();
  // The address is locked after the first step because the later calls read it from this field
  // again. Changing it goes through the "use another e-mail" button, which asks the controller to
  // step back.
  email_.set_editable(view.step == Step::Email);
  email_.set_can_focus(view.step == Step::Email);
  emailStep_.set_visible(view.step == Step::Email);
  codeStep_.set_visible(view.step == Step::Code);
  existingStep_.set_visible(view.step == Step::Existing);
  detailsStep_.set_visible(view.step == Step::Details);
  // All four action buttons get the busy state, including those in hidden boxes, so a button is
  // already right when its step appears.
  for (auto* busy : {&sendCode_, &verifyCode_, &join_, &register_}) busy->render(view.busy);
  resendCode_.set_sensitive(!view.busy);
  changeEmail_.set_sensitive(!view.busy);
  timeZone_.setEnabled(!view.busy);
  timeZone_.setValue(view.timeZone);
  welcome_.set_text(welcomeBackHeading(x, view.accountName));
  existingBody_.set_text(filled(x, t::kExistingBody, view.companyName));
  existingNote_.set_text(filled(x, sign_in_texts::kJoinNote, view.companyName));
  join_.button.set_label(filled(x, sign_in_texts::kJoinButton, view.companyName));
}

void RegisterScreen::closeWith(std::optional<nlohmann::json> result) {
  auto returned = returned_;  // the page is gone once popped
  scope_.navigator.pop();
  if (returned) returned(std::move(result));
}

}  // namespace account::ui
