/*
 * Shows whether an authenticator is configured and lets the member start setting one up. The
 * screen itself only draws: the controller loads the status, publishes it as a view, and reaches
 * back through its Window callbacks for messages, the password dialog and the set-up page. While
 * the view is loading a spinner takes the place of the rows. The widgets are built first, then the
 * controller, and loading starts last.
 */
#include "account/ui/area/authenticator_screen.h"

#include <utility>

#include "account/area/account_area_texts.h"
#include "account/ui/password_field.h"
#include "account/ui/sign_in/two_factor_screens.h"

namespace account::ui {

namespace t = area_texts;

// Submitting the field or pressing Continue closes the dialog with the typed text, and the Close
// button closes it with no value. `done` receives that result from the modal host, so an empty
// field submitted with Continue arrives as an empty string, not as a missing one.
void askEnrolmentPassword(common::ui::AppScope& scope,
                          std::function<void(std::optional<std::string>)> done) {
  const auto& texts = common::ui::localizationsOf(scope);
  auto frame = makeDialogFrame("authenticator_password_dialog",
                               std::string(texts.text(t::kConfigureAuthenticator)));
  auto* field = Gtk::make_managed<PasswordField>(
      texts, PasswordField::Options{.name = "authenticator_password",
                                    .placeholder = std::string(texts.text(t::kPassword)),
                                    .autofocus = true,
                                    .onSubmit = [&modals = scope.modals](const std::string& text) {
                                      modals.close(text);
                                    }});
  frame.body->pack_start(*field, Gtk::PACK_SHRINK);
  auto* close = addDialogButton(frame, "authenticator_password_close",
                                std::string(texts.text(t::kClose)), false);
  auto* proceed = addDialogButton(frame, "authenticator_password_continue",
                                  std::string(texts.text(t::kContinue)), true);
  close->signal_clicked().connect([&modals = scope.modals] { modals.close(); });
  // The raw `field` pointer holds because the field and this button sit in the same dialog and go
  // away together.
  proceed->signal_clicked().connect(
      [&modals = scope.modals, field] { modals.close(std::string(field->get_text())); });
  // Has to come before present(), since moving the content out leaves frame.content empty.
  frame.content->show_all();
  scope.modals.present(
      common::ui::ModalKind::Dialog, std::move(frame.content),
      [done = std::move(done)](std::optional<std::string> result) { done(std::move(result)); });
}

AuthenticatorScreen::AuthenticatorScreen(common::ui::AppScope& scope, AccountPageServices pages)
    : AccountAreaPage(scope, "authenticator-page",
                      std::string(common::ui::localizationsOf(scope).text(t::kAuthenticatorTitle))),
      pages_(std::move(pages)) {
  const auto& texts = common::ui::localizationsOf(scope);
  spinner_.set_name("authenticator-loading");
  spinner_.set_size_request(32, 32);
  spinner_.set_halign(Gtk::ALIGN_CENTER);
  spinner_.set_valign(Gtk::ALIGN_CENTER);
  spinner_.set_vexpand(true);
  list_.pack_start(spinner_, Gtk::PACK_EXPAND_WIDGET);
  // The subtitle is needed although render() replaces it: without one makeListRow creates no
  // label, and the status could not be shown later.
  const auto statusRow =
      makeListRow({.name = "authenticator_status",
                   .icon = "security-high-symbolic",
                   .title = std::string(texts.text(t::kAuthenticatorTitle)),
                   .subtitle = std::string(texts.text(t::kAuthenticatorNotConfigured))},
                  {});
  status_ = statusRow;
  rows_.pack_start(*statusRow.widget, Gtk::PACK_SHRINK);
  rows_.pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK);
  // The controller does not exist yet at this point; the click handler reads controller_ only when
  // pressed, after the constructor has set it.
  rows_.pack_start(*makeListRow({.name = "authenticator_configure",
                                 .icon = "camera-photo-symbolic",
                                 .title = std::string(texts.text(t::kConfigureAuthenticator)),
                                 .chevron = true},
                                [this] { controller_->configure(); })
                        .widget,
                   Gtk::PACK_SHRINK);
  list_.pack_start(rows_, Gtk::PACK_SHRINK);
  // Everything is shown once, and only then are the spinner and the rows excluded from show_all.
  // In the opposite order this call would skip them and their children; without the exclusion, a
  // later show_all on the page would reveal whichever of the two render() had hidden.
  show_all();
  spinner_.set_no_show_all(true);
  rows_.set_no_show_all(true);

  auto& scopeRef = scope_;
  controller_ = std::make_unique<AuthenticatorController>(
      AccountAreaServices{
          scope.states.session, scope.states.locale,
          core::SessionApi(scope.states.session,
                           pages_.client.value_or(scope.states.session.restClientOrShared()))},
      AuthenticatorController::Window{
          .showMessage = [&scopeRef](std::string text) { showAreaMessage(scopeRef, text); },
          .askPassword = [&scopeRef](auto done) { askEnrolmentPassword(scopeRef, done); },
          .openSetup =
              [this](TotpSetupArgs args, std::function<void(bool)> done) {
                auto page = std::make_unique<TotpSetupScreen>(scope_, pages_, std::move(args),
                                                              [done] { done(true); });
                page->show();
                scope_.navigator.push(std::move(page));
              }});
  // Observing and drawing the current view come before load(), so a change that load() publishes
  // straight away already reaches the screen.
  viewChanges_ = controller_->view().observe([this](const auto& view) { render(view); });
  render(controller_->view().value());
  controller_->load();
}

// Spinner and rows are never visible together. The status text is written even while loading, when
// the rows are hidden, so the row already holds the view's text when it appears.
void AuthenticatorScreen::render(const AuthenticatorController::View& view) {
  const auto& texts = common::ui::localizationsOf(scope_);
  spinner_.set_visible(view.loading);
  if (view.loading)
    spinner_.start();
  else
    spinner_.stop();
  rows_.set_visible(!view.loading);
  status_.setSubtitle(std::string(
      texts.text(view.enabled ? t::kAuthenticatorEnabled : t::kAuthenticatorNotConfigured)));
}

}  // namespace account::ui
