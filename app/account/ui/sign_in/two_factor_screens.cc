/*
 * Draws the two-factor steps and leaves the decisions to a controller. Widgets pass typed codes
 * and presses to the controller, which answers through a view value that the page observes and
 * renders, and through a window of callbacks for messages and navigation. Each page sets up its
 * widgets first and its controller last, so the input callbacks, which use the controller
 * unchecked, must not fire while the constructor is still filling the form. The recovery codes
 * dialog keeps no state of its own: it shows the codes through the scope's modals and reports back
 * when it closes.
 */
#include "account/ui/sign_in/two_factor_screens.h"

#include "account/sign_in/two_factor_texts.h"
#include "account/ui/area/qr_code_view.h"
#include "common/ui/controls/entry_text.h"
#include "common/ui/controls/showing_viewport.h"

namespace account::ui {
namespace t = two_factor_texts;
namespace {

void showOn(common::ui::AppScope& scope, std::string text) {
  common::ui::MessageBarMessage message;
  message.text = std::move(text);
  scope.messageBar.show(std::move(message));
}

TwoFactorServices twoFactorServices(common::ui::AppScope& scope,
                                    const AccountPageServices& services) {
  // value_or evaluates its argument in any case, so the session is asked for a client even when
  // the page services bring one; theirs still wins.
  return {scope.states.session, scope.states.locale,
          services.client.value_or(scope.states.session.restClientOrShared()),
          services.deviceContext};
}

std::function<void(FirstLoginTipsArgs)> homeOpener(common::ui::AppScope& scope,
                                                   const AccountPageServices& services) {
  // The home factory is copied into the callback, while the scope is held by reference and must
  // outlive it. Without a factory the call does nothing, so this callback leaves the pages as they
  // are.
  return [&scope, home = services.home](FirstLoginTipsArgs tips) {
    if (home) scope.navigator.replaceAll(home(scope, std::move(tips)));
  };
}

}  // namespace

// ---- verify ----

TotpVerifyScreen::TotpVerifyScreen(common::ui::AppScope& scope, AccountPageServices services,
                                   TotpChallenge challenge)
    : SignInSidePage(scope, std::move(services), "totp-verify-page"),
      code_({.onChange = [this](const std::string& code) { controller_->setCode(code); },
             .onComplete = [this](const std::string&) { controller_->submit({}); }}),
      verify_("totp_verify_button", [this] { controller_->submit(recovery_.get_text()); }) {
  instruction_.set_name("totp_instruction");
  instruction_.set_justify(Gtk::JUSTIFY_CENTER);
  instruction_.set_line_wrap(true);
  code_.set_name("totp_code_input");
  code_.set_halign(Gtk::ALIGN_CENTER);
  recovery_.set_name("totp_recovery_code_field");
  // The hint only advises input methods such as on-screen keyboards. It does not change the
  // letters, so get_text returns them as typed.
  recovery_.set_input_hints(Gtk::INPUT_HINT_UPPERCASE_CHARS);
  recovery_.set_max_length(128);
  // Enter does the same as the verify button: both hand over this field's text, whichever mode is
  // on. The code boxes submit an empty text instead, because their digits reach the controller
  // through setCode.
  recovery_.signal_activate().connect([this] { controller_->submit(recovery_.get_text()); });
  toggle_.set_name("totp_toggle_mode");
  toggle_.set_relief(Gtk::RELIEF_NONE);
  toggle_.signal_clicked().connect([this] { controller_->toggleMode(); });
  // Both inputs stay packed in the form for the life of the page; renderState shows one and hides
  // the other, so a change of mode builds nothing anew and loses no widget state.
  form_.pack_start(instruction_, Gtk::PACK_SHRINK);
  form_.pack_start(code_, Gtk::PACK_SHRINK);
  form_.pack_start(recovery_, Gtk::PACK_SHRINK);
  verify_.pack(form_);
  form_.pack_start(toggle_, Gtk::PACK_SHRINK);
  form_.show_all();

  // Made after the widgets, because the window's clearInputs and the view observer below reach
  // into them.
  controller_ = std::make_unique<TotpVerifyController>(
      twoFactorServices(scope_, services_), std::move(challenge),
      TotpVerifyController::Window{.showMessage = [this](std::string text) { showMessage(text); },
                                   .clearInputs = [this] { clearInputs(); },
                                   .openHome = homeOpener(scope_, services_)});
  viewChanges_ = controller_->view().observe([this](const auto&) { renderState(); });
  // The controller must exist by now, since renderState reads its view without a null check.
  rebuild();
}

// The observer captures this page, so it is cut before any member starts to be destroyed.
TotpVerifyScreen::~TotpVerifyScreen() { viewChanges_.reset(); }

std::string TotpVerifyScreen::pageTitle(const SignInDesign&) const {
  return std::string(texts().text(t::kVerifyTitle));
}

// Sets only the texts that are the same in both modes. The instruction and the toggle's label
// depend on the mode and are set in renderState, so a new language needs both methods to run.
void TotpVerifyScreen::applyTexts() {
  common::ui::setPlaceholder(recovery_, std::string(texts().text(t::kRecoveryCodeLabel)));
  verify_.button.set_label(std::string(texts().text(t::kVerify)));
}

void TotpVerifyScreen::clearInputs() {
  // The bound must equal the number of boxes in the code input.
  for (int i = 0; i < 6; ++i) code_.box(i).set_text("");
  recovery_.set_text("");
}

void TotpVerifyScreen::renderState() {
  const auto view = controller_->view().value();
  instruction_.set_text(
      std::string(texts().text(view.recoveryMode ? t::kEnterRecoveryCode : t::kEnterCode)));
  code_.setAccessibleName(std::string(texts().text(t::kEnterCode)));
  toggle_.set_label(std::string(
      texts().text(view.recoveryMode ? t::kUseAuthenticatorCode : t::kUseRecoveryCode)));
  // Read before the visibility changes below, so that focus moves only when the mode does and a
  // redraw for the busy flag does not pull it away. The constructor's show_all leaves the recovery
  // field visible, so a first draw in code mode counts as a change and puts the focus in the first
  // box.
  const bool wasRecovery = recovery_.get_visible();
  code_.set_visible(!view.recoveryMode);
  recovery_.set_visible(view.recoveryMode);
  code_.setEnabled(!view.busy);
  recovery_.set_sensitive(!view.busy);
  toggle_.set_sensitive(!view.busy);
  verify_.render(view.busy);
  if (view.recoveryMode && !wasRecovery) recovery_.grab_focus();
  if (!view.recoveryMode && wasRecovery) code_.box(0).grab_focus();
}

// ---- set-up confirmation ----

TotpSetupScreen::TotpSetupScreen(common::ui::AppScope& scope, AccountPageServices services,
                                 TotpSetupArgs args, std::function<void()> confirmed)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL),
      scope_(scope),
      services_(std::move(services)),
      header_("totp-setup", [&scope] { scope.navigator.pop(); }),
      code_({.onChange = [this](const std::string& code) { controller_->setCode(code); },
             .onComplete = [this](const std::string&) { controller_->submit(); }}),
      verify_("totp_setup_verify_button", [this] { controller_->submit(); }) {
  set_name("totp-setup-page");
  const auto& texts = common::ui::localizationsOf(scope);
  header_.setTitle(std::string(texts.text(t::kSetupTitle)), texts);
  pack_start(header_, Gtk::PACK_SHRINK);

  // The QR view reads the address from args here, before args is moved into the controller further
  // down; the two steps cannot be swapped.
  auto* qr =
      Gtk::make_managed<QrCodeView>(args.otpauthUri, std::string(texts.text(t::kQrCodeLabel)));
  qr->set_name("totp_qr_code");
  scan_.set_text(std::string(texts.text(t::kScanQrCode)));
  instruction_.set_text(std::string(texts.text(t::kEnterCode)));
  code_.setAccessibleName(std::string(texts.text(t::kEnterCode)));
  for (auto* label : {&scan_, &instruction_}) {
    label->set_justify(Gtk::JUSTIFY_CENTER);
    label->set_line_wrap(true);
  }
  code_.set_name("totp_setup_code_input");
  code_.set_halign(Gtk::ALIGN_CENTER);
  verify_.button.set_label(std::string(texts.text(t::kVerify)));
  form_.set_size_request(320, -1);
  form_.set_halign(Gtk::ALIGN_CENTER);
  form_.set_border_width(16);
  form_.pack_start(*qr, Gtk::PACK_SHRINK);
  form_.pack_start(scan_, Gtk::PACK_SHRINK);
  form_.pack_start(instruction_, Gtk::PACK_SHRINK);
  form_.pack_start(code_, Gtk::PACK_SHRINK);
  verify_.pack(form_);
  // With no sideways scrolling the page is at least as wide as the form needs, while a low window
  // scrolls it vertically.
  scroller_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  common::ui::addScrolled(scroller_, form_);
  pack_start(scroller_, Gtk::PACK_EXPAND_WIDGET);
  show_all();

  auto alive = lifetime_.watch();
  TotpSetupController::Window window{
      .showMessage = [this](std::string text) { showOn(scope_, std::move(text)); },
      .showRecoveryCodes =
          [this](std::vector<std::string> codes, std::function<void()> closed) {
            account::ui::showRecoveryCodes(scope_, std::move(codes), std::move(closed));
          },
      .openHome = homeOpener(scope_, services_),
      .closeConfirmed =
          [this, confirmed = std::move(confirmed)] {
            scope_.navigator.pop();
            if (confirmed) confirmed();
          }};
  controller_ = std::make_unique<TotpSetupController>(twoFactorServices(scope_, services_),
                                                      std::move(args), std::move(window));
  viewChanges_ = controller_->view().observe([this](const auto& view) { render(view); });
  // Draws the first state directly, without relying on the observer to report a value that has not
  // changed yet.
  render(controller_->view().value());
}

void TotpSetupScreen::render(const TotpSetupController::View& view) {
  code_.setEnabled(!view.busy);
  verify_.render(view.busy);
}

// ---- recovery codes ----

void showRecoveryCodes(common::ui::AppScope& scope, std::vector<std::string> codes,
                       std::function<void()> closed) {
  const auto& texts = common::ui::localizationsOf(scope);
  auto content = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 12);
  content->set_name("totp_recovery_codes_dialog");
  content->set_border_width(20);
  content->set_size_request(340, -1);
  auto* title = Gtk::make_managed<Gtk::Label>(std::string(texts.text(t::kRecoveryCodesTitle)));
  title->get_style_context()->add_class("title-2");
  title->set_halign(Gtk::ALIGN_START);
  auto* body = Gtk::make_managed<Gtk::Label>(std::string(texts.text(t::kRecoveryCodesBody)));
  body->set_line_wrap(true);
  body->set_xalign(0);
  std::string lines;
  // The separator goes before each code but the first, so "A1" and "B2" become two lines with no
  // empty line at the end.
  for (const auto& code : codes) lines += (lines.empty() ? "" : "\n") + code;
  auto* list = Gtk::make_managed<Gtk::Label>(lines);
  list->set_name("totp_recovery_codes");
  // Lets the member mark the codes and copy them.
  list->set_selectable(true);
  list->set_xalign(0);
  list->get_style_context()->add_class("monospace");
  auto* saved = Gtk::make_managed<Gtk::Button>(std::string(texts.text(t::kRecoveryCodesSaved)));
  saved->set_name("totp_recovery_codes_saved");
  saved->get_style_context()->add_class("suggested-action");
  // Captures the modals object itself, not the local scope name, so the handler stays valid after
  // this function returns for as long as the scope lives.
  saved->signal_clicked().connect([&modals = scope.modals] { modals.close(std::string("saved")); });
  content->pack_start(*title, Gtk::PACK_SHRINK);
  content->pack_start(*body, Gtk::PACK_SHRINK);
  content->pack_start(*list, Gtk::PACK_SHRINK);
  content->pack_start(*saved, Gtk::PACK_SHRINK);
  content->show_all();
  // The closing result is ignored: the callback runs "closed" for "saved" and for no result alike.
  // The content is handed over here, so nothing may use it afterwards.
  scope.modals.present(
      common::ui::ModalKind::Dialog, std::move(content),
      [closed = std::move(closed)](std::optional<std::string>) {
        if (closed) closed();
      },
      /*dismissible=*/false);
}

}  // namespace account::ui
