#include "account/ui/area/leave_company_ui.h"

#include <utility>

#include "account/area/account_area_texts.h"
#include "account/sign_in/reauthentication.h"
#include "account/ui/password_field.h"

namespace account::ui {

namespace t = area_texts;

void showLeaveCompanyDialog(common::ui::AppScope& scope, const LeaveDialogArgs& args,
                            std::function<void(std::optional<std::string>)> done) {
  const auto& texts = common::ui::localizationsOf(scope);
  auto frame = makeDialogFrame("leave_company_dialog", std::string(texts.text(t::kLeaveTitle)));
  auto* warning = Gtk::make_managed<Gtk::Label>(
      std::string(texts.text(args.onlyCompany ? t::kLeaveOnlyCompany : t::kLeaveOrdinary)));
  warning->set_name("leave_company_warning");
  warning->set_line_wrap(true);
  warning->set_xalign(0);
  frame.body->pack_start(*warning, Gtk::PACK_SHRINK);
  if (args.membershipNotice) {
    auto* notice = Gtk::make_managed<Gtk::Label>();
    notice->set_name("leave_company_paid_access");
    notice->set_markup("<span weight=\"600\">" + Glib::Markup::escape_text(*args.membershipNotice) +
                       "</span>");
    notice->set_line_wrap(true);
    notice->set_xalign(0);
    notice->get_style_context()->add_class("warning");
    frame.body->pack_start(*notice, Gtk::PACK_SHRINK);
  }
  auto* close =
      addDialogButton(frame, "leave_company_close", std::string(texts.text(t::kClose)), false);
  auto* confirm = addDialogButton(frame, "leave_company_confirm",
                                  std::string(texts.text(t::kLeaveTitle)), true);
  PasswordField* field = nullptr;
  if (!args.provider) {
    field = Gtk::make_managed<PasswordField>(
        texts, PasswordField::Options{.name = "leave_company_password",
                                      .placeholder = std::string(texts.text(t::kPassword)),
                                      .autofocus = true,
                                      .onSubmit = {}});
    frame.body->pack_start(*field, Gtk::PACK_SHRINK);
    confirm->set_sensitive(false);
    field->signal_changed().connect(
        [field, confirm] { confirm->set_sensitive(!field->get_text().empty()); });
  } else {
    auto* line =
        Gtk::make_managed<Gtk::Label>(std::string(texts.text(reauth_texts::kConfirmWithProvider)));
    line->set_name("leave_company_provider_line");
    line->set_line_wrap(true);
    line->set_xalign(0);
    frame.body->pack_start(*line, Gtk::PACK_SHRINK);
  }
  close->signal_clicked().connect([&modals = scope.modals] { modals.close(); });
  confirm->signal_clicked().connect([&modals = scope.modals, field] {
    modals.close(field ? std::string(field->get_text()) : std::string());
  });
  frame.content->show_all();
  scope.modals.present(
      common::ui::ModalKind::Dialog, std::move(frame.content),
      [done = std::move(done)](std::optional<std::string> result) { done(std::move(result)); });
}

std::unique_ptr<LeaveCompanyFlow> makeLeaveCompanyFlow(common::ui::AppScope& scope,
                                                       Gtk::Widget& page,
                                                       const LeaveCompanyServices& services) {
  const auto client = services.client.value_or(scope.states.session.restClientOrShared());
  std::string localeTag(scope.states.locale.localizations().localeName());
  return std::make_unique<LeaveCompanyFlow>(
      AccountAreaServices{scope.states.session, scope.states.locale,
                          core::SessionApi(scope.states.session, client)},
      BrowserServices{.client = client, .clock = scope.clock, .openBrowser = services.openBrowser},
      std::move(localeTag),
      LeaveCompanyFlow::Window{
          .confirm = [&scope](LeaveDialogArgs args,
                              auto done) { showLeaveCompanyDialog(scope, args, std::move(done)); },
          .showMessage = [&scope](std::string text) { showAreaMessage(scope, std::move(text)); },
          .closeHub =
              [&scope, &page] {
                if (scope.navigator.currentPage() == &page) scope.navigator.pop();
              },
          .toSignIn =
              [&scope, signIn = services.signInPage](std::string text) {
                scope.navigator.replaceAll(
                    signIn ? signIn(scope) : common::ui::namedStandIn("sign-in-page")(scope));
                showAreaMessage(scope, std::move(text));
              }});
}

}  // namespace account::ui
