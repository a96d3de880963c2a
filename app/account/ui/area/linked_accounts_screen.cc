/*
 * Builds the page frame once, then discards and rebuilds the provider rows from the controller's
 * view whenever that view or the session changes. The constructor depends on its order: widgets,
 * controller, both subscriptions, a first render(), then load(), because render() reads the
 * controller. A click on a row goes to the controller, and its progress comes back as busyProvider
 * in the view at a later render. The disconnect dialog is built here but handed to the controller
 * as a callback, and the user's answer travels back as the string the modal is closed with.
 */
#include "account/ui/area/linked_accounts_screen.h"

#include <array>
#include <utility>

#include "account/area/account_area_texts.h"
#include "account/sign_in/oidc_sign_in_state.h"

namespace account::ui {

namespace t = area_texts;

namespace {

// Google leaves the switch and shares the browser icon with any value that has no case. With no
// default label, a compiler can still warn when a new enumerator is not handled.
const char* brandIconName(ProviderIcon icon) {
  switch (icon) {
    case ProviderIcon::Apple:
      return "computer-apple-symbolic";
    case ProviderIcon::Microsoft:
      return "computer-symbolic";
    case ProviderIcon::Google:
      break;
  }
  return "web-browser-symbolic";
}

// Fills a single placeholder; `key` has to be the name used inside the text row, such as
// "provider" or "email".
std::string named(const texts::AppLocalizations& texts, const texts::TextRow& row,
                  std::string_view key, const std::string& value) {
  return texts::fillPlaceholders(texts.text(row), std::array{texts::TextParam(key, value)});
}

}  // namespace

LinkedAccountsScreen::LinkedAccountsScreen(common::ui::AppScope& scope,
                                           LinkedAccountsServices services)
    : AccountAreaPage(scope, "linked-accounts-page",
                      std::string(common::ui::localizationsOf(scope).text(t::kLinkedAccounts))),
      services_(std::move(services)) {
  line_.set_name("linked-accounts-line");
  line_.set_line_wrap(true);
  line_.set_xalign(0);
  // content_ stays packed for the page's whole life, so each new rows_ box lands in the same place
  // under the line.
  list_.set_spacing(10);
  list_.pack_start(line_, Gtk::PACK_SHRINK);
  list_.pack_start(content_, Gtk::PACK_SHRINK);
  show_all();
  // The same client serves both the session calls and the browser flow. value_or evaluates its
  // argument first, so restClientOrShared() runs even when a client was passed in.
  const auto client = services_.client.value_or(scope_.states.session.restClientOrShared());
  // The window callbacks capture the scope and not the page, so the scope has to outlive the
  // controller and an open dialog.
  auto& scopeRef = scope_;
  controller_ = std::make_unique<LinkedAccountsController>(
      AccountAreaServices{scope.states.session, scope.states.locale,
                          core::SessionApi(scope.states.session, client)},
      BrowserServices{.client = client, .clock = scope.clock, .openBrowser = services_.openBrowser},
      LinkedAccountsController::Window{
          .showMessage = [&scopeRef](std::string text) { showAreaMessage(scopeRef, text); },
          .confirmDisconnect =
              [&scopeRef](const std::string& shown, std::function<void(bool)> done) {
                const auto& texts = common::ui::localizationsOf(scopeRef);
                auto frame = makeDialogFrame("disconnect_dialog",
                                             named(texts, t::kDisconnect, "provider", shown));
                auto* text = Gtk::make_managed<Gtk::Label>(
                    named(texts, t::kDisconnectQuestion, "provider", shown));
                text->set_line_wrap(true);
                text->set_xalign(0);
                frame.body->pack_start(*text, Gtk::PACK_SHRINK);
                addDialogButton(frame, "disconnect_dialog_cancel",
                                std::string(texts.text(t::kCancel)), false)
                    ->signal_clicked()
                    .connect([&scopeRef] { scopeRef.modals.close(); });
                addDialogButton(frame, "disconnect_dialog_confirm",
                                named(texts, t::kDisconnect, "provider", shown), true, true)
                    ->signal_clicked()
                    .connect([&scopeRef] { scopeRef.modals.close(std::string("disconnect")); });
                // GTK 3 widgets start hidden, so the content is shown before it is handed to the
                // modal host.
                frame.content->show_all();
                scopeRef.modals.present(
                    common::ui::ModalKind::Dialog, std::move(frame.content),
                    [done = std::move(done)](std::optional<std::string> result) {
                      // An empty optional never equals a string, so Cancel, which closes without a
                      // value, yields done(false); only the confirm button's "disconnect" yields
                      // true.
                      done(result == "disconnect");
                    });
              }});
  // Both subscriptions are declared after controller_ in the class, so they are destroyed before
  // it.
  viewChanges_ = controller_->view().observe([this](const auto&) { render(); });
  // render() reads the administrator flag from the session, so a change there can switch the page
  // between the plain line and the provider rows.
  sessionChanges_ = scope.states.session.observe([this] { render(); });
  render();
  controller_->load();
}

void LinkedAccountsScreen::render() {
  const auto& texts = common::ui::localizationsOf(scope_);
  const bool admin = scope_.states.session.fields().isAdmin;
  line_.set_text(std::string(texts.text(admin ? t::kLinkedAdminLine : t::kLinkedMemberLine)));
  // The old box is taken out of content_ before the assignment below deletes it along with its
  // managed children. No pointer to a row may therefore be kept across renders.
  if (rows_) content_.remove(*rows_);
  rows_ = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
  const auto& view = controller_->view().value();
  if (!admin) {
    // Loaded data wins over a failure: with both data and failed set, the rows are shown and the
    // unavailable label is not. The spinner appears only while there is neither.
    if (!view.data && !view.failed) {
      auto* spinner = Gtk::make_managed<Gtk::Spinner>();
      spinner->set_name("linked-accounts-loading");
      spinner->set_size_request(32, 32);
      spinner->start();
      rows_->pack_start(*spinner, Gtk::PACK_SHRINK);
    } else if (view.failed && !view.data) {
      auto* unavailable = Gtk::make_managed<Gtk::Label>(std::string(texts.text(t::kUnavailable)));
      unavailable->set_name("linked-accounts-unavailable");
      rows_->pack_start(*unavailable, Gtk::PACK_SHRINK);
    }
    if (view.data) {
      for (const auto& provider : linkedAccountRows(*view.data)) {
        auto row = linkedAccountRow(provider);
        // manage() after release() passes ownership to the box, which deletes the row when the box
        // itself goes.
        rows_->pack_start(*Gtk::manage(row.release()), Gtk::PACK_SHRINK);
      }
      // The note needs an explicit false. A missing or non-boolean value shows nothing, and the
      // type is tested first because get<bool>() throws on another type.
      const auto hasPassword = view.data->find("has_password");
      if (hasPassword != view.data->end() && hasPassword->is_boolean() &&
          !hasPassword->get<bool>()) {
        auto* note = Gtk::make_managed<Gtk::Label>(std::string(texts.text(t::kNoPasswordYet)));
        note->set_name("linked-accounts-no-password");
        note->set_line_wrap(true);
        note->set_xalign(0);
        note->get_style_context()->add_class("dim-label");
        rows_->pack_start(*note, Gtk::PACK_SHRINK);
      }
    }
  }
  content_.pack_start(*rows_, Gtk::PACK_SHRINK);
  rows_->show_all();
}

// Requires view.data to be set, as it is dereferenced without a test; render() calls this only
// inside its data branch.
std::unique_ptr<Gtk::Widget> LinkedAccountsScreen::linkedAccountRow(const std::string& provider) {
  const auto& texts = common::ui::localizationsOf(scope_);
  const auto& view = controller_->view().value();
  const auto connection = connectionOf(*view.data, provider);
  const auto shown = providerDisplayName(provider);
  auto row = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 12);
  row->set_name("linked-account:" + provider);
  row->set_border_width(6);
  auto* icon = Gtk::make_managed<Gtk::Image>();
  icon->set_from_icon_name(brandIconName(providerBrandIcon(provider)),
                           Gtk::ICON_SIZE_LARGE_TOOLBAR);
  auto* labels = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  auto* title = Gtk::make_managed<Gtk::Label>(shown);
  title->set_name("linked-account-title:" + provider);
  title->set_xalign(0);
  auto* state = Gtk::make_managed<Gtk::Label>(
      connection ? named(texts, t::kConnectedAs, "email", connection->email)
                 : std::string(texts.text(t::kNotConnected)));
  state->set_name("linked-account-state:" + provider);
  state->set_xalign(0);
  state->get_style_context()->add_class("dim-label");
  labels->pack_start(*title, Gtk::PACK_SHRINK);
  labels->pack_start(*state, Gtk::PACK_SHRINK);
  row->pack_start(*icon, Gtk::PACK_SHRINK);
  row->pack_start(*labels, Gtk::PACK_EXPAND_WIDGET);
  // A busy row gets a spinner where its button would be and returns early, so it offers nothing to
  // click.
  if (view.busyProvider == provider) {
    auto* spinner = Gtk::make_managed<Gtk::Spinner>();
    spinner->set_name("linked-account-busy:" + provider);
    spinner->set_size_request(18, 18);
    spinner->start();
    row->pack_end(*spinner, Gtk::PACK_SHRINK);
    return row;
  }
  auto* action = Gtk::make_managed<Gtk::Button>(
      named(texts, connection ? t::kDisconnect : t::kConnect, "provider", shown));
  action->set_name("linked-account-action:" + provider);
  action->set_relief(Gtk::RELIEF_NONE);
  // One busy provider disables the buttons of all the others too: while A is busy, A shows the
  // spinner and B a greyed button. A connection without an id is also disabled, since disconnect()
  // needs the id.
  action->set_sensitive(!view.busyProvider && (!connection || connection->id));
  if (connection) {
    // The 0 only fills the type: without an id the button is insensitive, so a click cannot send
    // it. The provider is captured by copy because the handler outlives this call's parameter.
    action->signal_clicked().connect([this, provider, id = connection->id.value_or(0)] {
      controller_->disconnect(provider, id);
    });
  } else {
    action->signal_clicked().connect([this, provider] { controller_->connect(provider); });
  }
  row->pack_end(*action, Gtk::PACK_SHRINK);
  return row;
}

}  // namespace account::ui
