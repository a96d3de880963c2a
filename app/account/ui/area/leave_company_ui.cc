#include "account/ui/area/leave_company_ui.h"

#include <utility>

#include "account/area/account_area_texts.h"
#include "account/sign_in/reauthentication.h"
#include "account/ui/password_field.h"
#include "common/text_utilities.h"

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

CompanyHubStandIn::CompanyHubStandIn(common::ui::AppScope& scope, LeaveCompanyServices services,
                                     std::shared_ptr<const CompanyHubScreens> screens)
    : AccountAreaPage(scope, "company-hub",
                      std::string(common::ui::localizationsOf(scope).text(t::kCompanyHubTitle))),
      services_(std::move(services)),
      screens_(std::move(screens)) {
  const auto& texts = common::ui::localizationsOf(scope);
  if (screens_ && screens_->smcSetup && screens_->smcTile && screens_->smcAvailable) {
    const auto [title, subtitle] = screens_->smcTile(texts.language());
    smc_ = makeListRow({.name = "companies_smc_setup",
                        .icon = "x-office-spreadsheet-symbolic",
                        .title = title,
                        .subtitle = subtitle,
                        .chevron = true},
                       [this] {
                         if (auto page = screens_->smcSetup(scope_))
                           scope_.navigator.push(std::move(page));
                       })
               .widget;
    list_.pack_start(*smc_, Gtk::PACK_SHRINK);
  }
  if (screens_) {
    for (const auto& tile : screens_->tiles) {
      if (!tile.page || !tile.words || !tile.shows) continue;
      const auto [title, subtitle] = tile.words(texts.language());
      auto row = makeListRow({.name = tile.name,
                              .icon = tile.icon,
                              .title = title,
                              .subtitle = subtitle,
                              .chevron = true},
                             [this, &tile] {
                               if (auto page = tile.page(scope_))
                                 scope_.navigator.push(std::move(page));
                             });
      Gtk::Label* badge = nullptr;
      if (auto* button = dynamic_cast<Gtk::Button*>(row.widget); button && tile.badge) {
        if (auto* box = dynamic_cast<Gtk::Box*>(button->get_child())) {
          badge = Gtk::make_managed<Gtk::Label>();
          badge->set_name(tile.name + "-badge");
          badge->get_style_context()->add_class("badge");
          box->pack_end(*badge, Gtk::PACK_SHRINK);
        }
      }
      list_.pack_start(*row.widget, Gtk::PACK_SHRINK);
      lent_.push_back({&tile, row.widget, badge, {}});
    }
  }
  leave_ = makeListRow({.name = "companies_leave",
                        .icon = "system-log-out-symbolic",
                        .title = std::string(texts.text(t::kLeaveTitle)),
                        .subtitle = std::string(texts.text(t::kLeaveSubtitle)),
                        .chevron = true},
                       [this] { flow_->start(); })
               .widget;
  list_.pack_start(*leave_, Gtk::PACK_SHRINK);
  show_all();
  // The navigator shows a pushed page whole: the tiles keep the visibility render() gives them.
  leave_->set_no_show_all(true);
  if (smc_) smc_->set_no_show_all(true);
  for (auto& tile : lent_) {
    tile.row->set_no_show_all(true);
    if (tile.badge) {
      tile.badge->hide();
      tile.badge->set_no_show_all(true);
    }
  }
  // Back from a tile's page the counts are read again: a decision there changes them.
  signal_map().connect([this] { askBadges(); });
  flow_ = makeLeaveCompanyFlow(scope, *this, services_);
  sessionChanges_ = scope.states.session.observe([this] { render(); });
  render();
}

// The company's owners and admins, in a company workspace.
static bool administersCompany(const core::SessionState& session) {
  if (!session.isCompanySession()) return false;
  const auto role =
      common::upperCaseText(common::trimText(session.fields().tenantRole.value_or("")));
  return role == "OWNER" || role == "ADMIN";
}

void CompanyHubStandIn::askSmc() {
  const core::SessionApi api(scope_.states.session);
  const auto key = api.sessionKey();
  if (key == smcAskedFor_) return;
  smcAskedFor_ = key;
  smcAvailable_ = false;
  // A failed read hides the tile; an answer for an earlier session is dropped with its call.
  smcCall_ = screens_->smcAvailable(api, [this](bool on) {
    smcAvailable_ = on;
    render();
  });
}

void CompanyHubStandIn::askBadges() {
  const core::SessionApi api(scope_.states.session);
  for (auto& tile : lent_) {
    if (!tile.badge || !tile.row->get_visible()) continue;
    // A failed read hides the badge.
    tile.call = tile.tile->badge(api, [badge = tile.badge](int count) {
      badge->set_text(std::to_string(count));
      badge->set_visible(count > 0);
    });
  }
}

void CompanyHubStandIn::render() {
  const auto& session = scope_.states.session;
  leave_->set_visible(session.isCompanySession());
  for (auto& tile : lent_) {
    const bool shows = tile.tile->shows(session);
    tile.row->set_visible(shows);
    if (!shows) {
      tile.call = {};
      if (tile.badge) tile.badge->hide();
    }
  }
  if (get_mapped()) askBadges();
  if (!smc_) return;
  const bool admin = administersCompany(session);
  if (!smc_) return;
  if (admin) askSmc();
  smc_->set_visible(admin && smcAvailable_);
}

}  // namespace account::ui
