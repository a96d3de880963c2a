/*
 * Shows the sign-in form and passes what the member enters to a SignInController, which calls back
 * through window hooks to open later steps, show messages or ask about joining a company. The
 * form, the remember-me box and the provider block live as long as the screen, while the page
 * frame around them is thrown away and built again when the language or the site information
 * changes. The controller's view drives render(), and the server state drives
 * renderServerNotice(). Both can run at any time after a rebuild and set visibility afresh from
 * the current state. Callbacks that may outlive the screen hold a lifetime watch and check it
 * before touching members.
 */
#include "account/ui/sign_in/sign_in_screen.h"

#include "account/sign_in/sign_in_texts.h"
#include "account/ui/sign_in/sign_in_page_blocks.h"
#include "common/text_utilities.h"
#include "common/ui/controls/accessible_names.h"
#include "common/ui/pickers/language_dropdown.h"
#include "common/ui/shell/page_header.h"
#include "core/rest/server_base_url.h"
#include "core/server/server_choice.h"
#include "core/server/server_region_texts.h"
#include "core/ui/root_texts.h"
#include "core/ui/server_region_selector.h"

namespace account::ui {
namespace t = sign_in_texts;

namespace {

// Hands the company's name to the text as its one parameter, "company", so each language can place
// it where its sentence needs it.
std::string filled(const texts::AppLocalizations& texts, const texts::TextRow& row,
                   const std::string& company) {
  const texts::TextParam params[] = {{"company", company}};
  return texts::fillPlaceholders(texts.text(row), params);
}

}  // namespace

// The order matters: the form is filled first, then the window hooks are moved into the
// controller, then the provider block and the observers are set up, and rebuild() comes last
// because it renders the controller's view.
SignInScreen::SignInScreen(common::ui::AppScope& scope, SignInServices services)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL),
      scope_(scope),
      services_(std::move(services)),
      password_(
          common::ui::localizationsOf(scope),
          {.name = "login_password_field",
           .placeholder = std::string(common::ui::localizationsOf(scope).text(t::kPasswordLabel)),
           .onSubmit = [this](const std::string&) {
             // Runs when the member submits, not now, so it may use controller_ although the
             // constructor body creates it later.
             controller_->submitLogin(email_.get_text(), password_.get_text());
           }}) {
  set_name("sign-in-page");
  set_hexpand(true);
  set_vexpand(true);

  email_.set_name("login_email_field");
  email_.set_input_purpose(Gtk::INPUT_PURPOSE_EMAIL);
  email_.set_icon_from_icon_name("mail-unread-symbolic", Gtk::ENTRY_ICON_PRIMARY);
  common::ui::markEntryIconsDecorative(email_);
  email_.signal_activate().connect([this] { password_.grab_focus(); });
  // Mapping also happens when the form moves into a new page, so this takes the focus again then;
  // rebuild() hands it back to the password field if the member was there.
  email_.signal_map().connect([this] { email_.grab_focus(); });
  submit_.set_name("login_submit_button");
  submit_.get_style_context()->add_class("suggested-action");
  submit_.signal_clicked().connect(
      [this] { controller_->submitLogin(email_.get_text(), password_.get_text()); });
  // Shown by render() alone: the page around it may be shown whole.
  submit_.set_no_show_all(true);
  remember_.set_name("login_remember_me");
  // set_active() in render() emits this signal too when the value changes. The flag keeps such a
  // change from being sent back to the controller as if the member had made it.
  remember_.signal_toggled().connect([this] {
    if (!rendering_) controller_->setRememberMe(remember_.get_active());
  });
  form_.set_name("login_form");
  for (auto* label : {&emailLabel_, &passwordLabel_}) {
    label->set_xalign(0);
    label->set_margin_bottom(4);
    label->get_style_context()->add_class("dim-label");
  }
  emailLabel_.set_name("login_email_label");
  emailLabel_.set_mnemonic_widget(email_);
  passwordLabel_.set_name("login_password_label");
  passwordLabel_.set_mnemonic_widget(password_);
  form_.pack_start(emailLabel_, Gtk::PACK_SHRINK);
  form_.pack_start(email_, Gtk::PACK_SHRINK);
  passwordLabel_.set_margin_top(16);
  form_.pack_start(passwordLabel_, Gtk::PACK_SHRINK);
  form_.pack_start(password_, Gtk::PACK_SHRINK);
  submit_.set_margin_top(20);
  form_.pack_start(submit_, Gtk::PACK_SHRINK);
  // Runs before any notice or spinner is added, and skips the submit button because of its
  // no-show-all flag.
  form_.show_all();

  auto alive = lifetime_.watch();
  SignInController::Window window;
  window.showMessage = [this](std::string text) {
    common::ui::MessageBarMessage message;
    message.text = std::move(text);
    scope_.messageBar.show(std::move(message));
  };
  window.openHome = [this](FirstLoginTipsArgs args) {
    if (services_.home) scope_.navigator.replaceAll(services_.home(scope_, std::move(args)));
  };
  window.openTotpSetup = [this](TotpSetupArgs args) {
    pushStep(services_.totpSetup ? services_.totpSetup(scope_, std::move(args)) : nullptr,
             "totp_setup", t::kAuthenticatorApp);
  };
  window.openTotpVerify = [this](TotpChallenge challenge) {
    pushStep(services_.totpVerify ? services_.totpVerify(scope_, std::move(challenge)) : nullptr,
             "totp_verify", t::kAuthenticatorApp);
  };
  window.confirmCompanyJoin = [this](std::string company, std::function<void(bool)> done) {
    confirmCompanyJoin(company, std::move(done));
  };
  controller_ = std::make_unique<SignInController>(
      SignInController::Services{
          scope_.states.session, scope_.states.locale,
          // The run's client: the connection and name lookup of the site information's refresh
          // serve the sign-in too.
          services_.client.value_or(scope_.states.session.restClientOrShared()),
          services_.deviceContext, services_.preferences ? services_.preferences() : nullptr,
          &scope_.clock, services_.cancelKeyStore},
      std::move(window));
  if (auto email = controller_->prefillRememberedEmail()) email_.set_text(*email);
  if (services_.providerBlock) {
    providerBlock_ =
        services_.providerBlock(scope_, [this, alive](const nlohmann::json& answer, auto done) {
          // The provider block may answer after this screen is gone. It still gets its done call,
          // with an empty value, so it is not left waiting, and the controller is not touched.
          if (alive.expired()) return done({});
          controller_->routeSignInAnswer(answer, std::move(done));
        });
  }

  // View and server changes repaint widgets in place. Language and site information can change the
  // design and its texts, so they go through a rebuild of the page.
  viewChanges_ = controller_->view().observe([this](const auto& view) { render(view); });
  localeChanges_ = scope_.states.locale.observe([this] { scheduleRebuild(); });
  siteInfoChanges_ = scope_.siteInfo.observe([this] { scheduleRebuild(); });
  serverChanges_ = scope_.states.serverConfig.observe([this] { renderServerNotice(); });
  // The first build is direct, not queued, so the page is in place when the constructor returns.
  rebuild();
}

// The queued rebuild is cut first because it would run on a destroyed screen. The kept widgets
// then leave the frame before it goes, as they belong to this screen and not to the frame.
SignInScreen::~SignInScreen() {
  pendingRebuild_.disconnect();
  detachKeptWidgets();
  frame_.reset();
}

// Takes the kept widgets out of whatever container holds them now. One may have no parent, for
// example the remember box in a design that doesn't place it, and providerBlock_ is null when the
// service gives none.
void SignInScreen::detachKeptWidgets() {
  for (Gtk::Widget* kept : {static_cast<Gtk::Widget*>(&form_),
                            static_cast<Gtk::Widget*>(&remember_), providerBlock_.get()}) {
    if (kept && kept->get_parent()) kept->get_parent()->remove(*kept);
  }
}

// Gathers changes into one rebuild: if the language and the site information both change before
// the loop is idle, the second call finds the connection live and returns. Waiting for idle also
// keeps widgets from being replaced in the middle of an observer's notification.
void SignInScreen::scheduleRebuild() {
  if (pendingRebuild_.connected()) return;
  pendingRebuild_ = Glib::signal_idle().connect([this] {
    rebuild();
    return false;
  });
}

void SignInScreen::rebuild() {
  pendingRebuild_.disconnect();
  // Read before the form is detached, since a widget loses the focus when it leaves its window.
  const bool emailHadFocus = email_.has_focus();
  const bool passwordHadFocus = password_.has_focus();
  const auto& texts = common::ui::localizationsOf(scope_);
  const auto design = signInDesignOf(scope_.siteInfo);
  const auto tag = scope_.states.locale.currentLocaleTag();
  emailLabel_.set_text(std::string(texts.text(t::kEmailLabel)));
  passwordLabel_.set_text(std::string(texts.text(t::kPasswordLabel)));
  // What a screen reader says for the fields (a label beside an entry does not name it).
  email_.get_accessible()->set_name(emailLabel_.get_text());
  password_.get_accessible()->set_name(passwordLabel_.get_text());
  email_.set_placeholder_text(std::string(texts.text(t::kEmailLabel)));
  password_.setTexts(texts, std::string(texts.text(t::kPasswordLabel)));
  // The design's own label in the member's language wins; the application's text stands in when it
  // has none.
  submit_.set_label(signInDesignText(design, tag, "login_label")
                        .value_or(std::string(texts.text(t::kLoginButton))));
  remember_.set_label(std::string(texts.text(t::kRememberMe)));

  // Must come before the new frame is built: a GTK widget has one parent at a time, and the old
  // frame is still alive until the assignment below replaces it.
  detachKeptWidgets();
  if (frame_) remove(*frame_);
  // Without a company name the title falls back to the product's name, while the logo's spoken
  // name stays empty.
  frame_ = buildSignInPageFrame(
      design,
      {.title = scope_.siteInfo.siteInfoValue("company_name").value_or(productNameForLocale(tag)),
       .form = &form_,
       .builders = builders(design),
       .offersBack = false,
       .onBack = {},
       .backLabel = {},
       .localeTag = tag,
       .companyName = scope_.siteInfo.siteInfoValue("company_name").value_or(""),
       .pictures = services_.pictures});
  pack_start(*frame_, Gtk::PACK_EXPAND_WIDGET);
  frame_->show_all();
  // show_all() passes over the widgets flagged no-show-all, so their visibility is set here from
  // the current view. It also gives an existing keyring notice its texts in the new language.
  render(controller_->view().value());
  renderServerNotice();
  // The new page keeps the field the member was typing in.
  if (passwordHadFocus)
    password_.grab_focus();
  else if (emailHadFocus)
    email_.grab_focus();
}

// Adds this screen's elements to the shared page blocks. "remember" and "google" hand out the same
// kept widget each time and ignore the style; "reset" and "register" make a new control per call.
// The design and language tag are captured by copy because the frame can call a builder after this
// method has returned.
ElementBuilders SignInScreen::builders(const SignInDesign& design) {
  const auto& texts = common::ui::localizationsOf(scope_);
  const auto tag = scope_.states.locale.currentLocaleTag();
  auto out = signInPageBlocks(scope_, services_.openLink, lifetime_.watch(), true);
  out["remember"] = [this](AuthElementStyle) -> Gtk::Widget* { return &remember_; };
  // Null without a provider block, which tells the frame that the element shows nothing.
  out["google"] = [this](AuthElementStyle) -> Gtk::Widget* { return providerBlock_.get(); };
  out["reset"] = [this, design, tag, &texts](AuthElementStyle style) -> Gtk::Widget* {
    return buildSignInElementControl(
        style,
        signInDesignText(design, tag, "reset_label").value_or(std::string(texts.text(t::kReset))),
        [this] {
          // Reads the field at the click, so the reset page starts with what is typed by then; "
          // ann " arrives as "ann".
          const std::string email(common::trimAscii(email_.get_text().raw(), " \t\r\n"));
          pushStep(services_.accountReset ? services_.accountReset(scope_, email) : nullptr,
                   "reset", t::kReset);
        },
        "login_reset");
  };
  out["register"] = [this, design, tag, &texts](AuthElementStyle style) -> Gtk::Widget* {
    return buildSignInElementControl(
        style,
        signInDesignText(design, tag, "register_label")
            .value_or(std::string(texts.text(t::kRegister))),
        [this] { openRegistration(); }, "login_register");
  };
  return out;
}

// Shared by the server and keyring notices. The box is flagged no-show-all, so a show_all() on the
// page neither reveals it nor reaches its children; the text is therefore shown by hand, and the
// action's visibility is left to the caller.
void SignInScreen::setUpNotice(Notice& notice, const char* name, const char* actionName,
                               std::function<void()> onAction) {
  notice.box.set_name(name);
  notice.box.set_no_show_all(true);
  notice.text.set_line_wrap(true);
  notice.text.set_xalign(0);
  notice.action.set_name(actionName);
  notice.action.set_halign(Gtk::ALIGN_START);
  notice.action.signal_clicked().connect(std::move(onAction));
  notice.box.pack_start(notice.text, Gtk::PACK_SHRINK);
  notice.box.pack_start(notice.action, Gtk::PACK_SHRINK);
  notice.text.show();
}

// Built at first need and kept from then on, hidden when not wanted, so its widgets and click
// handler are set up once.
SignInScreen::ServerNotice& SignInScreen::serverNotice() {
  if (serverNotice_) return *serverNotice_;
  serverNotice_ = std::make_unique<ServerNotice>();
  auto& n = *serverNotice_;
  setUpNotice(n, "login_server_unreachable", "login_try_other_server",
              [this] { tryOtherServer(); });
  n.box.set_margin_bottom(16);
  n.box.get_style_context()->add_class("server-notice");
  n.action.show();
  n.probe.set_name("login_server_probe");
  n.probeText.set_name("login_server_probe_text");
  n.probeText.set_line_wrap(true);
  n.probeText.set_xalign(0);
  n.probe.pack_start(n.probeSpinner, Gtk::PACK_SHRINK);
  n.probe.pack_start(n.probeText, Gtk::PACK_SHRINK);
  // The row appears while a probe runs; its children stay shown, so toggling the row is enough.
  n.probe.set_no_show_all(true);
  n.probeSpinner.show();
  n.probeText.show();
  n.box.pack_start(n.probe, Gtk::PACK_SHRINK);
  form_.pack_start(n.box, Gtk::PACK_SHRINK);
  form_.reorder_child(n.box, 0);  // above the fields
  return n;
}

// Built at first need like the server notice. Packing it from the end keeps it at the bottom even
// when the spinner is added to the form later.
SignInScreen::KeyringNotice& SignInScreen::keyringNotice() {
  if (keyringNotice_) return *keyringNotice_;
  keyringNotice_ = std::make_unique<KeyringNotice>();
  auto& k = *keyringNotice_;
  setUpNotice(k, "login_keyring_wait", "login_keyring_cancel",
              [this] { controller_->cancelKeyringWait(); });
  k.box.set_margin_top(12);
  k.text.set_name("login_keyring_wait_text");
  form_.pack_end(k.box, Gtk::PACK_SHRINK);  // below the button
  return k;
}

// Built at first need and placed right after the submit button. The button's position is read, not
// assumed: it is 4 in the plain form, putting the spinner at 5, but 5 once the server notice is on
// top, putting the spinner at 6.
Gtk::Spinner& SignInScreen::progress() {
  if (progress_) return *progress_;
  progress_ = std::make_unique<Gtk::Spinner>();
  progress_->set_name("login_progress");
  progress_->set_no_show_all(true);
  progress_->set_halign(Gtk::ALIGN_CENTER);
  // The same margin as the button it stands in for.
  progress_->set_margin_top(20);
  form_.pack_start(*progress_, Gtk::PACK_SHRINK);
  // In the button's place.
  form_.reorder_child(*progress_, form_.child_property_position(submit_).get_value() + 1);
  return *progress_;
}

// Paints the controller's view onto the widgets and can be repeated with the same view without
// harm to the state. rendering_ must stay true around set_active().
void SignInScreen::render(const SignInController::View& view) {
  rendering_ = true;
  submit_.set_visible(!view.busy);
  // A form that was never busy gets no spinner. Once one exists, each render updates it, so it is
  // hidden and stopped when the work ends.
  if (view.busy || progress_) {
    auto& progress = this->progress();
    progress.set_visible(view.busy);
    if (view.busy)
      progress.start();
    else
      progress.stop();
  }
  remember_.set_active(view.rememberMe);
  if (view.waitingForKeyring || keyringNotice_) {
    const auto& texts = common::ui::localizationsOf(scope_);
    auto& notice = keyringNotice();
    notice.text.set_text(std::string(texts.text(t::kKeyringWait)));
    notice.action.set_label(std::string(texts.text(t::kCancel)));
    // Cancelling needs the key store's cancel service; without it the notice shows its text alone.
    notice.action.set_visible(static_cast<bool>(services_.cancelKeyStore));
    notice.box.set_visible(view.waitingForKeyring);
  }
  rendering_ = false;
}

// Decides whether the member needs the server notice, and fills it. It can run before, during and
// after a probe, so everything shown is derived from the server state and the two probe flags.
void SignInScreen::renderServerNotice() {
  const auto& fields = scope_.states.serverConfig.fields();
  // A failed switch leaves the status too, but then a server is still in use.
  const bool refused = fields.status == core::server_status::kCertificateRefused;
  // Needs both a missing base URL and one of the three failure statuses. With a server in use, a
  // status of kNoHealthyServer leaves this false. An unset status counts as no failure.
  const bool noServer = !core::serverBaseUrl() && fields.status &&
                        (*fields.status == core::server_status::kNoHealthyServer ||
                         *fields.status == core::server_status::kRegistryUnavailable || refused);
  // A running probe holds the notice open whatever the status becomes meanwhile, so the spinner
  // does not vanish halfway.
  const bool shown = noServer || probingServers_;
  // Nothing is built while there is nothing to say, but an existing notice is still updated, since
  // it may have to be hidden.
  if (!shown && !serverNotice_) return;
  auto& notice = serverNotice();
  const auto& texts = common::ui::localizationsOf(scope_);
  // A refused certificate is no slow server: the member is told which it is.
  notice.text.set_text(
      triedOtherServers_
          ? core::server_texts::switchOutcomeText(texts, scope_.states.locale.locale(),
                                                  scope_.states.serverConfig, false)
          : std::string(refused ? texts.text("serverCertificateUntrusted")
                                : texts.text(core::root_texts::kServerSlow)));
  notice.action.set_label(std::string(texts.text(core::root_texts::kTryOtherServer)));
  notice.box.set_visible(shown);
  notice.action.set_sensitive(!fields.busy && !probingServers_);
  notice.probeText.set_text(std::string(texts.text(core::server_texts::kLookingForServer)));
  notice.probe.set_visible(probingServers_);
  if (probingServers_)
    notice.probeSpinner.start();
  else
    notice.probeSpinner.stop();
}

// Both flags are set before the repaint, so the notice shows the spinner, disables its button and
// drops the outcome of an earlier try. The first check keeps a second probe from starting while
// one runs.
void SignInScreen::tryOtherServer() {
  if (probingServers_) return;
  probingServers_ = true;
  triedOtherServers_ = false;
  renderServerNotice();
  auto alive = lifetime_.watch();
  scope_.states.serverConfig.switchToAnotherServer(std::nullopt, [this, alive](bool switched) {
    // If the screen has gone meanwhile, the outcome is not reported at all.
    if (alive.expired()) return;
    const auto& texts = common::ui::localizationsOf(scope_);
    auto outcome = core::server_texts::switchOutcomeText(texts, scope_.states.locale.locale(),
                                                         scope_.states.serverConfig, switched);
    // Cleared before the repaint; otherwise the notice would stay open and spinning after the
    // probe.
    probingServers_ = false;
    // Said on the notice while it stays, and in the message bar either way.
    triedOtherServers_ = !switched;
    renderServerNotice();
    common::ui::MessageBarMessage message;
    message.text = std::move(outcome);
    scope_.messageBar.hideCurrent();
    scope_.messageBar.show(std::move(message));
  });
}

void SignInScreen::pushStep(SignInServices::Page page, const char* standInName,
                            const texts::TextRow& standInTitle) {
  if (!page) {
    // A step whose screen has not landed yet: its title, a sentence saying so and a way back.
    auto& navigator = scope_.navigator;
    const auto& texts = common::ui::localizationsOf(scope_);
    page = common::ui::notReadyPage(std::string("sign-in-stand-in:") + standInName,
                                    std::string(texts.text(standInTitle)), texts,
                                    [&navigator] { navigator.pop(); });
  }
  scope_.navigator.push(std::move(page));
}

// An answer handed back by registration is routed like any sign-in answer. No answer, one that is
// not a JSON object, or one that comes after this screen is gone is dropped. The result callback
// is empty because nothing here waits for it.
void SignInScreen::openRegistration() {
  auto alive = lifetime_.watch();
  auto returned = [this, alive](std::optional<nlohmann::json> answer) {
    if (alive.expired() || !answer || !answer->is_object()) return;
    controller_->routeSignInAnswer(*answer, [](platform::Result<void>) {});
  };
  pushStep(services_.registration ? services_.registration(scope_, std::move(returned)) : nullptr,
           "register", t::kRegister);
}

// Asks in a modal dialog and reports through done. The buttons close it with "cancel" or "join",
// and that string decides the result. The managed labels and buttons are owned by the boxes they
// are packed in, and the content box itself passes to the modal host.
void SignInScreen::confirmCompanyJoin(const std::string& company, std::function<void(bool)> done) {
  const auto& texts = common::ui::localizationsOf(scope_);
  auto content = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 12);
  content->set_name("login_join_dialog");
  content->set_border_width(20);
  content->set_size_request(360, -1);
  auto* title = Gtk::make_managed<Gtk::Label>(filled(texts, t::kJoinTitle, company));
  title->set_name("login_join_title");
  title->get_style_context()->add_class("title-2");
  title->set_halign(Gtk::ALIGN_START);
  auto* body = Gtk::make_managed<Gtk::Label>(filled(texts, t::kJoinBody, company));
  body->set_name("login_join_body");
  body->set_line_wrap(true);
  body->set_xalign(0);
  auto* note = Gtk::make_managed<Gtk::Label>(filled(texts, t::kJoinNote, company));
  note->set_name("login_join_note");
  note->get_style_context()->add_class("dim-label");
  note->set_line_wrap(true);
  note->set_xalign(0);
  note->set_margin_top(8);
  auto* actions = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  actions->set_halign(Gtk::ALIGN_END);
  auto* cancel = Gtk::make_managed<Gtk::Button>(std::string(texts.text(t::kCancel)));
  cancel->set_name("login_join_cancel");
  cancel->set_relief(Gtk::RELIEF_NONE);
  auto* join = Gtk::make_managed<Gtk::Button>(filled(texts, t::kJoinButton, company));
  join->set_name("login_join_company");
  join->get_style_context()->add_class("suggested-action");
  auto& modals = scope_.modals;
  cancel->signal_clicked().connect([&modals] { modals.close(std::string("cancel")); });
  join->signal_clicked().connect([&modals] { modals.close(std::string("join")); });
  actions->pack_start(*cancel, Gtk::PACK_SHRINK);
  actions->pack_start(*join, Gtk::PACK_SHRINK);
  content->pack_start(*title, Gtk::PACK_SHRINK);
  content->pack_start(*body, Gtk::PACK_SHRINK);
  content->pack_start(*note, Gtk::PACK_SHRINK);
  content->pack_start(*actions, Gtk::PACK_SHRINK);
  content->show_all();
  // Joining takes an explicit "join": "cancel" gives false, and so does an empty result, which
  // compares unequal to the string.
  scope_.modals.present(common::ui::ModalKind::Dialog, std::move(content),
                        [done = std::move(done)](const std::optional<std::string>& result) {
                          done(result == "join");
                        });
}

// The factory keeps its own copy of the services, so it can be called more than once, giving a new
// screen each time. It uses show() because the constructor has already shown the page inside.
core::ui::RootScreens::Factory signInScreen(SignInServices services) {
  return [services](common::ui::AppScope& scope) -> std::unique_ptr<Gtk::Widget> {
    auto screen = std::make_unique<SignInScreen>(scope, services);
    screen->show();
    return screen;
  };
}

}  // namespace account::ui
