/*
 * Lists the account rows and runs the password change and the account deletion in modal dialogs.
 * Plain rows push a page made by a factory from services_. The two account actions first fetch the
 * linked identities, and the answer decides what opens: a deletion confirmed by provider or by
 * password, or a password change or a notice that there is no password yet. Each dialog's content
 * watches its operation's view and locks its inputs while that is busy. The callbacks given to
 * these operations hold the scope and not the screen, so they still work when the screen is gone.
 */
#include "account/ui/area/profiles_screen.h"

#include <utility>

#include "account/area/account_area_texts.h"
#include "account/sign_in/oidc_sign_in_state.h"
#include "account/ui/password_field.h"

namespace account::ui {

namespace t = area_texts;

namespace {

// The delete dialog's content: it holds the deletion while the dialog is open.
class DeleteDialogContent : public Gtk::Box {
 public:
  // The deletion's provider decides the form: with one, a line naming it and a confirm button
  // labelled for it; without one, a password field.
  DeleteDialogContent(common::ui::AppScope& scope, std::shared_ptr<AccountDeletion> deletion)
      : Gtk::Box(Gtk::ORIENTATION_VERTICAL), deletion_(std::move(deletion)) {
    const auto& texts = common::ui::localizationsOf(scope);
    const auto& provider = deletion_->provider();
    auto frame =
        makeDialogFrame("delete_account_dialog", std::string(texts.text(t::kDeleteAccount)));
    auto* warning = Gtk::make_managed<Gtk::Label>(
        std::string(texts.text(provider ? t::kDeleteWarningProvider : t::kDeleteWarningPassword)));
    warning->set_name("delete_account_warning");
    warning->set_line_wrap(true);
    warning->set_xalign(0);
    warning->get_style_context()->add_class("error");
    frame.body->pack_start(*warning, Gtk::PACK_SHRINK);
    // field_ stays null in the provider form, so every later use tests it first.
    if (!provider) {
      field_ = Gtk::make_managed<PasswordField>(
          texts, PasswordField::Options{.name = "delete_account_password",
                                        .placeholder = std::string(texts.text(t::kPassword)),
                                        .autofocus = true,
                                        .onSubmit = {}});
      frame.body->pack_start(*field_, Gtk::PACK_SHRINK);
    } else {
      auto* line = Gtk::make_managed<Gtk::Label>(texts::fillPlaceholders(
          texts.text(t::kDeleteWithProvider),
          std::array{texts::TextParam("provider", providerDisplayName(*provider))}));
      line->set_name("delete_account_provider_line");
      line->set_line_wrap(true);
      line->set_xalign(0);
      frame.body->pack_start(*line, Gtk::PACK_SHRINK);
    }
    auto* cancel =
        addDialogButton(frame, "delete_account_cancel", std::string(texts.text(t::kCancel)), false);
    cancel->signal_clicked().connect([&modals = scope.modals] { modals.close(); });
    confirm_ = Gtk::make_managed<SpinnerButton>(
        "delete_account_confirm",
        provider ? texts::fillPlaceholders(
                       texts.text(t::kConfirmWith),
                       std::array{texts::TextParam("provider", providerDisplayName(*provider))})
                 : std::string(texts.text(t::kDeleteAccount)),
        false, true);
    confirm_->button().signal_clicked().connect(
        [this] { deletion_->submit(field_ ? std::string(field_->get_text()) : std::string()); });
    frame.actions->pack_start(*confirm_, Gtk::PACK_SHRINK);
    // Ownership of the frame's content moves to this box. The raw pointers field_ and confirm_
    // stay valid because they point to widgets inside it.
    pack_start(*Gtk::manage(frame.content.release()), Gtk::PACK_SHRINK);
    // Registered only after confirm_ is set, because the observer dereferences it without a test.
    viewChanges_ = deletion_->view().observe([this](const auto& view) {
      confirm_->setBusy(view.busy);
      if (field_) field_->set_sensitive(!view.busy);
    });
    show_all();
  }

 private:
  // Shared with the close callback in showDeleteDialog(), so the deletion outlives whichever of
  // the two is released first.
  std::shared_ptr<AccountDeletion> deletion_;
  PasswordField* field_ = nullptr;
  SpinnerButton* confirm_ = nullptr;
  // Declared last and therefore destroyed first, while the deletion and the child widgets that the
  // observer touches still exist.
  common::Subscription viewChanges_;
};

// Owns its PasswordChange by value, so the operation ends with the dialog. When that operation
// asks to close, the modal gets "saved"; showChangeDialog() passes no close callback, so nothing
// here reads the result.
class ChangePasswordContent : public Gtk::Box {
 public:
  ChangePasswordContent(common::ui::AppScope& scope, AccountAreaServices services)
      : Gtk::Box(Gtk::ORIENTATION_VERTICAL),
        change_(std::move(services),
                {.showMessage = [&scope](std::string text) { showAreaMessage(scope, text); },
                 .closeDialog = [&scope] { scope.modals.close(std::string("saved")); }}) {
    const auto& texts = common::ui::localizationsOf(scope);
    auto frame =
        makeDialogFrame("change_password_dialog", std::string(texts.text(t::kChangePassword)));
    // Builds a field and packs it straight away, so the order of the calls below is the order on
    // screen.
    auto field = [&](const char* name, const texts::TextRow& label, bool focus) {
      auto* made = Gtk::make_managed<PasswordField>(
          texts, PasswordField::Options{.name = name,
                                        .placeholder = std::string(texts.text(label)),
                                        .autofocus = focus,
                                        .onSubmit = {}});
      frame.body->pack_start(*made, Gtk::PACK_SHRINK);
      return made;
    };
    current_ = field("change_password_current", t::kCurrentPassword, true);
    new_ = field("change_password_new", t::kPassword, false);
    confirmation_ = field("change_password_confirm", t::kConfirmPassword, false);
    auto* cancel = addDialogButton(frame, "change_password_cancel",
                                   std::string(texts.text(t::kCancel)), false);
    cancel->signal_clicked().connect([&modals = scope.modals] { modals.close(); });
    save_ = Gtk::make_managed<SpinnerButton>("change_password_save",
                                             std::string(texts.text(t::kSave)), true);
    // The three entries are passed on as typed; this dialog compares nothing itself.
    save_->button().signal_clicked().connect([this] {
      change_.submit(current_->get_text(), new_->get_text(), confirmation_->get_text());
    });
    frame.actions->pack_start(*save_, Gtk::PACK_SHRINK);
    pack_start(*Gtk::manage(frame.content.release()), Gtk::PACK_SHRINK);
    viewChanges_ = change_.view().observe([this](const auto& view) {
      save_->setBusy(view.busy);
      // All three entries are locked together, so the passwords cannot be edited while the
      // submitted ones are being processed.
      for (auto* entry : {current_, new_, confirmation_}) entry->set_sensitive(!view.busy);
    });
    show_all();
  }

 private:
  PasswordChange change_;
  PasswordField* current_ = nullptr;
  PasswordField* new_ = nullptr;
  PasswordField* confirmation_ = nullptr;
  SpinnerButton* save_ = nullptr;
  common::Subscription viewChanges_;
};

}  // namespace

ProfilesScreen::ProfilesScreen(common::ui::AppScope& scope, ProfilesServices services)
    : AccountAreaPage(scope, "profiles-page",
                      std::string(common::ui::localizationsOf(scope).text(t::kProfilesTitle))),
      services_(std::move(services)) {
  const auto& texts = common::ui::localizationsOf(scope);
  // The helper's reference captures are used only during construction. The `pressed` handlers live
  // on with the rows and capture the screen itself.
  auto row = [&](const char* name, const char* icon, const texts::TextRow& title,
                 std::function<void()> pressed) {
    list_.pack_start(
        *makeListRow(
             {.name = name, .icon = icon, .title = std::string(texts.text(title)), .chevron = true},
             std::move(pressed))
             .widget,
        Gtk::PACK_SHRINK);
  };
  // The factory is read from services_ when the row is pressed, not when it is built.
  row("profiles-my-profile", "avatar-default-symbolic", t::kMyProfile,
      [this] { push(services_.myProfile); });
  row("profiles-change-password", "changes-prevent-symbolic", t::kChangePassword,
      [this] { startPasswordChange(); });
  row("profiles-linked-accounts", "insert-link-symbolic", t::kLinkedAccounts,
      [this] { push(services_.linkedAccounts); });
  row("profiles-alert-sounds", "audio-volume-high-symbolic", t::kAlertSounds,
      [this] { push(services_.alertSounds); });
  row("profiles-macd-settings", "utilities-system-monitor-symbolic", t::kMacdProfileSettings,
      [this] { push(services_.macdProfileSettings); });
  list_.pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK);
  // Built without the helper because it is marked as dangerous and has no chevron.
  list_.pack_start(*makeListRow({.name = "profiles-delete-account",
                                 .icon = "user-trash-full-symbolic",
                                 .title = std::string(texts.text(t::kDeleteAccount)),
                                 .danger = true},
                                [this] { startAccountDeletion(); })
                        .widget,
                   Gtk::PACK_SHRINK);
  show_all();
}

// Assembled anew on each call, so without a client of its own the screen uses the one the session
// supplies at that moment.
AccountAreaServices ProfilesScreen::areaServices() const {
  return {scope_.states.session, scope_.states.locale,
          core::SessionApi(scope_.states.session,
                           services_.client.value_or(scope_.states.session.restClientOrShared()))};
}

// An empty factory makes the row do nothing, and a factory that returns no page is ignored as
// well.
void ProfilesScreen::push(const common::ui::ScreenFactory& screen) {
  if (!screen) return;
  if (auto page = screen(scope_)) {
    page->show();
    scope_.navigator.push(std::move(page));
  }
}

// Nothing opens until the lookup answers. If it yields no identities, or none of them gives a
// provider, the dialog asks for the password. lookup_ is also used by startPasswordChange(), so
// the two actions share one call handle.
void ProfilesScreen::startAccountDeletion() {
  fetchLinkedIdentitiesOrNone(
      areaServices().api, lookup_,
      [this, alive = lifetime_.watch()](std::optional<nlohmann::json> identities) {
        // The answer can arrive after the screen is destroyed, so the token is tested before
        // anything reached through `this`.
        if (alive.expired()) return;
        // Only a named provider is ever asked; none left means the password.
        showDeleteDialog(identities ? reauthProviderOf(*identities) : std::nullopt);
      });
}

// Everything the callbacks need is captured as the scope or as a copy, such as signInPage, because
// toSignIn replaces all pages, this screen among them, while it is running.
void ProfilesScreen::showDeleteDialog(std::optional<std::string> provider) {
  auto& scope = scope_;
  const auto client = services_.client.value_or(scope_.states.session.restClientOrShared());
  auto deletion = std::make_shared<AccountDeletion>(
      areaServices(),
      BrowserServices{.client = client, .clock = scope.clock, .openBrowser = services_.openBrowser},
      std::move(provider),
      AccountDeletion::Window{
          .showMessage = [&scope](std::string text) { showAreaMessage(scope, std::move(text)); },
          .toSignIn =
              [&scope, signIn = services_.signInPage](std::string text) {
                // The dialog goes first, then the pages, and the message comes last so that it
                // appears over the sign-in page.
                scope.modals.close();
                scope.navigator.replaceAll(
                    signIn ? signIn(scope) : common::ui::namedStandIn("sign-in-page")(scope));
                showAreaMessage(scope, std::move(text));
              }});
  // The close callback ignores the result: however the dialog ends, the deletion is told through
  // dialogClosed().
  scope.modals.present(common::ui::ModalKind::Dialog,
                       std::make_unique<DeleteDialogContent>(scope, deletion),
                       [deletion](std::optional<std::string>) { deletion->dialogClosed(); });
}

void ProfilesScreen::startPasswordChange() {
  fetchLinkedIdentitiesOrNone(
      areaServices().api, lookup_,
      [this, alive = lifetime_.watch()](std::optional<nlohmann::json> identities) {
        if (alive.expired()) return;
        // The change dialog asks for the current password, so an account that lacks one gets only
        // a notice.
        if (!lacksPassword(identities)) {
          showChangeDialog();
          return;
        }
        const auto& texts = common::ui::localizationsOf(scope_);
        auto frame =
            makeDialogFrame("no_password_notice", std::string(texts.text(t::kChangePassword)));
        auto* text = Gtk::make_managed<Gtk::Label>(std::string(texts.text(t::kNoPasswordYet)));
        text->set_line_wrap(true);
        text->set_xalign(0);
        frame.body->pack_start(*text, Gtk::PACK_SHRINK);
        addDialogButton(frame, "no_password_notice_ok", std::string(texts.text(t::kOk)), true)
            ->signal_clicked()
            .connect([&modals = scope_.modals] { modals.close(); });
        frame.content->show_all();
        scope_.modals.present(common::ui::ModalKind::Dialog, std::move(frame.content));
      });
}

// New content is made each time, so the fields and the operation's state start fresh.
void ProfilesScreen::showChangeDialog() {
  scope_.modals.present(common::ui::ModalKind::Dialog,
                        std::make_unique<ChangePasswordContent>(scope_, areaServices()));
}

}  // namespace account::ui
