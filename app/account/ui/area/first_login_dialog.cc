#include "account/ui/area/first_login_dialog.h"

#include <gdk/gdkkeysyms.h>

#include <utility>
#include <vector>

#include "account/area/account_area_texts.h"
#include "account/area/agreement_text.h"
#include "account/ui/area/account_area_widgets.h"
#include "common/lifetime_token.h"
#include "common/ui/controls/accessible_names.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/shell/post_frame.h"

namespace account::ui {

namespace t = area_texts;

namespace {

const char* tipIconName(TipIcon icon) {
  switch (icon) {
    case TipIcon::Coin:
      return "starred-symbolic";
    case TipIcon::SupportAgent:
      return "help-browser-symbolic";
    case TipIcon::Security:
      break;
  }
  return "security-high-symbolic";
}

// The dialog's content; it owns the dialog's state and dies with the dialog.
class FirstLoginContent : public Gtk::Box {
 public:
  FirstLoginContent(common::ui::AppScope& scope, FirstLoginDialogArgs args)
      : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 12),
        scope_(scope),
        args_(std::move(args)),
        controller_(common::ui::localizationsOf(scope), args_.agreementRequired, args_.actions),
        tips_(firstLoginTips(common::ui::localizationsOf(scope), args_.supportEmail)),
        agree_("first_login_agreement_agree",
               std::string(common::ui::localizationsOf(scope).text(t::kAgree)), true) {
    set_name("first_login_dialog");
    set_border_width(20);
    set_size_request(460, -1);
    title_.set_name("first_login_dialog-title");
    title_.get_style_context()->add_class("title-2");
    title_.set_xalign(0);
    close_.set_name("first_login_tips_close");
    close_.set_image_from_icon_name("window-close-symbolic", Gtk::ICON_SIZE_BUTTON);
    close_.set_relief(Gtk::RELIEF_NONE);
    common::ui::nameIconButton(close_, std::string(texts().text(t::kClose)));
    close_.signal_clicked().connect([this] { closeDialog(); });
    close_.set_no_show_all(true);
    titleRow_.pack_start(title_, Gtk::PACK_EXPAND_WIDGET);
    titleRow_.pack_end(close_, Gtk::PACK_SHRINK);
    pages_.set_transition_type(Gtk::STACK_TRANSITION_TYPE_SLIDE_LEFT_RIGHT);
    pages_.set_transition_duration(180);
    pages_.set_homogeneous(false);
    pack_start(titleRow_, Gtk::PACK_SHRINK);
    pack_start(pages_, Gtk::PACK_SHRINK);
    pack_start(buttons_, Gtk::PACK_SHRINK);
    buttons_.set_halign(Gtk::ALIGN_END);
    add_events(Gdk::KEY_PRESS_MASK);
    signal_key_press_event().connect([this](GdkEventKey* event) {
      if (event->keyval != GDK_KEY_Escape) return false;
      if (!controller_.onAgreementPage()) closeDialog();
      return true;  // the agreement page keeps the dialog
    });
    viewChanges_ = controller_.view().observe([this](const auto&) { render(); });
    render();
  }

  void closeDialog(std::optional<std::function<void()>> then = std::nullopt) {
    if (closing_) return;
    closing_ = true;
    auto& modals = scope_.modals;
    auto after = then ? std::move(*then) : std::function<void()>();
    modals.close(std::string("closed"));
    if (after) after();
  }

 private:
  const texts::AppLocalizations& texts() const { return common::ui::localizationsOf(scope_); }

  void render() {
    const auto& view = controller_.view().value();
    const std::string pageName = controller_.onAgreementPage()
                                     ? "agreement"
                                     : "tip-" + std::to_string(*controller_.tipIndex());
    title_.set_text(std::string(
        texts().text(controller_.onAgreementPage() ? t::kAgreementTitle : t::kTipsTitle)));
    close_.set_visible(!controller_.onAgreementPage());
    if (controller_.onAgreementPage()) {
      if (!agreementPage_) buildAgreementPage();
      checkbox_->set_sensitive(!view.busy);
      if (checkbox_->get_active() != view.agreed) checkbox_->set_active(view.agreed);
      error_->set_visible(view.error.has_value());
      error_->set_text(view.error.value_or(""));
      disagree_->set_sensitive(!view.busy);
      agree_.setBusy(view.busy, view.agreed);
    } else if (pageName != shownPage_) {
      buildTipPage(*controller_.tipIndex(), pageName);
    }
    if (pageName != shownPage_) {
      shownPage_ = pageName;
      pages_.set_visible_child(pageName);
      buildButtons();
    }
  }

  void buildAgreementPage() {
    auto* page = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 10);
    agreementPage_ = page;
    auto* scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
    scroller->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
    scroller->set_min_content_height(200);
    scroller->set_max_content_height(200);
    auto* text = Gtk::make_managed<Gtk::Label>(
        args_.companyBody ? *args_.companyBody
                          : std::string(builtInAgreementText(texts().language())));
    text->set_name("first_login_agreement_text");
    text->set_line_wrap(true);
    text->set_xalign(0);
    text->set_yalign(0);
    text->set_selectable(true);
    common::ui::addScrolled(*scroller, *text);
    checkbox_ =
        Gtk::make_managed<Gtk::CheckButton>(std::string(texts().text(t::kAgreementCheckbox)));
    checkbox_->set_name("first_login_agreement_checkbox");
    checkbox_->signal_toggled().connect([this] { controller_.setAgreed(checkbox_->get_active()); });
    auto* note = Gtk::make_managed<Gtk::Label>(std::string(texts().text(t::kAgreementNote)));
    note->set_line_wrap(true);
    note->set_xalign(0);
    note->get_style_context()->add_class("dim-label");
    error_ = Gtk::make_managed<Gtk::Label>();
    error_->set_name("first_login_agreement_error");
    error_->set_line_wrap(true);
    error_->set_xalign(0);
    error_->get_style_context()->add_class("error");
    page->pack_start(*scroller, Gtk::PACK_SHRINK);
    page->pack_start(*checkbox_, Gtk::PACK_SHRINK);
    page->pack_start(*note, Gtk::PACK_SHRINK);
    page->pack_start(*error_, Gtk::PACK_SHRINK);
    page->show_all();
    error_->set_no_show_all(true);
    error_->hide();
    pages_.add(*page, "agreement");
    disagree_ = Gtk::make_managed<Gtk::Button>(std::string(texts().text(t::kDisagree)));
    disagree_->set_name("first_login_agreement_disagree");
    disagree_->set_relief(Gtk::RELIEF_NONE);
    disagree_->signal_clicked().connect([this] {
      auto decline = args_.actions.decline;
      closeDialog(decline);
    });
    agree_.button().signal_clicked().connect([this] { controller_.agree(); });
  }

  void buildTipPage(int index, const std::string& pageName) {
    if (pages_.get_child_by_name(pageName)) return;
    const auto& tip = tips_.at(static_cast<size_t>(index));
    auto* page = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 12);
    page->set_name("first_login_tip_" + std::to_string(index));
    auto* badge = Gtk::make_managed<Gtk::Image>();
    badge->set_from_icon_name(tipIconName(tip.icon), Gtk::ICON_SIZE_DIALOG);
    badge->set_pixel_size(36);
    badge->set_size_request(68, 68);
    badge->get_style_context()->add_class("first-login-badge");
    auto* title = Gtk::make_managed<Gtk::Label>(std::string(texts().text(*tip.title)));
    title->get_style_context()->add_class("title-3");
    auto* body = Gtk::make_managed<Gtk::Label>(std::string(texts().text(*tip.body)));
    body->set_line_wrap(true);
    body->set_justify(Gtk::JUSTIFY_CENTER);
    body->set_max_width_chars(50);
    page->pack_start(*badge, Gtk::PACK_SHRINK);
    page->pack_start(*title, Gtk::PACK_SHRINK);
    page->pack_start(*body, Gtk::PACK_SHRINK);
    if (tip.extraLine) {
      auto* extra = Gtk::make_managed<Gtk::Label>();
      extra->set_name("first_login_tip_extra");
      extra->set_markup("<b>" + Glib::Markup::escape_text(*tip.extraLine) + "</b>");
      extra->set_selectable(true);
      extra->get_style_context()->add_class("accent");
      page->pack_start(*extra, Gtk::PACK_SHRINK);
    }
    auto* action = Gtk::make_managed<Gtk::Button>(std::string(texts().text(*tip.actionLabel)));
    action->set_name("first_login_tips_action_" + std::to_string(index));
    action->set_image_from_icon_name(tipIconName(tip.icon), Gtk::ICON_SIZE_BUTTON);
    action->set_always_show_image(true);
    action->get_style_context()->add_class("suggested-action");
    action->set_halign(Gtk::ALIGN_CENTER);
    action->signal_clicked().connect([this, which = tip.action] {
      auto run = args_.runTip;
      closeDialog(std::function<void()>([run, which] {
        if (run) run(which);
      }));
    });
    page->pack_start(*action, Gtk::PACK_SHRINK);
    auto* dots = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
    dots->set_halign(Gtk::ALIGN_CENTER);
    for (int i = 0; i < 3; ++i) {
      auto* dot = Gtk::make_managed<Gtk::DrawingArea>();
      dot->set_size_request(i == index ? 20 : 8, 8);
      dot->signal_draw().connect([current = i == index](const Cairo::RefPtr<Cairo::Context>& cr) {
        const double w = current ? 20 : 8;
        cr->begin_new_sub_path();
        cr->arc(4, 4, 4, M_PI / 2, 3 * M_PI / 2);
        cr->arc(w - 4, 4, 4, -M_PI / 2, M_PI / 2);
        cr->close_path();
        if (current)
          cr->set_source_rgb(0.25, 0.55, 0.95);
        else
          cr->set_source_rgba(0.5, 0.5, 0.5, 0.5);
        cr->fill();
        return true;
      });
      dots->pack_start(*dot, Gtk::PACK_SHRINK);
    }
    page->pack_start(*dots, Gtk::PACK_SHRINK);
    page->show_all();
    pages_.add(*page, pageName);
  }

  void buildButtons() {
    for (auto* child : buttons_.get_children()) buttons_.remove(*child);
    owned_.clear();
    if (controller_.onAgreementPage()) {
      buttons_.pack_start(*disagree_, Gtk::PACK_SHRINK);
      buttons_.pack_start(agree_, Gtk::PACK_SHRINK);
      buttons_.show_all();
      agree_.setBusy(controller_.view().value().busy, controller_.view().value().agreed);
      return;
    }
    if (controller_.showsBack()) {
      auto back = std::make_unique<Gtk::Button>(std::string(texts().text(t::kBack)));
      back->set_name("first_login_tips_back");
      back->set_relief(Gtk::RELIEF_NONE);
      back->signal_clicked().connect([this] { controller_.back(); });
      buttons_.pack_start(*back, Gtk::PACK_SHRINK);
      owned_.push_back(std::move(back));
    }
    auto next = std::make_unique<Gtk::Button>(
        std::string(texts().text(controller_.onLastTip() ? t::kDone : t::kNext)));
    next->set_name("first_login_tips_next");
    next->get_style_context()->add_class("suggested-action");
    next->signal_clicked().connect([this] {
      if (!controller_.next()) closeDialog();
    });
    buttons_.pack_start(*next, Gtk::PACK_SHRINK);
    owned_.push_back(std::move(next));
    buttons_.show_all();
  }

  common::ui::AppScope& scope_;
  FirstLoginDialogArgs args_;
  FirstLoginDialogController controller_;
  std::vector<FirstLoginTip> tips_;
  Gtk::Box titleRow_{Gtk::ORIENTATION_HORIZONTAL, 8};
  Gtk::Label title_;
  Gtk::Button close_;
  Gtk::Stack pages_;
  Gtk::Box buttons_{Gtk::ORIENTATION_HORIZONTAL, 8};
  std::vector<std::unique_ptr<Gtk::Button>> owned_;
  Gtk::Box* agreementPage_ = nullptr;
  Gtk::CheckButton* checkbox_ = nullptr;
  Gtk::Label* error_ = nullptr;
  Gtk::Button* disagree_ = nullptr;
  SpinnerButton agree_;
  std::string shownPage_;
  bool closing_ = false;
  common::Subscription viewChanges_;
};

// The check of one home page; it lives on the page as object data.
struct FirstLoginCheck {
  FirstLoginCheck(common::ui::AppScope& scope, FirstLoginServices services)
      : scope(scope),
        services(std::move(services)),
        check({scope.states.session, scope.states.locale,
               core::SessionApi(
                   scope.states.session,
                   this->services.client.value_or(scope.states.session.restClientOrShared()))}) {}

  common::ui::AppScope& scope;
  FirstLoginServices services;
  AgreementCheck check;
  FirstLoginTipsArgs tips;
  bool shown = false;
  common::LifetimeToken lifetime;
};

constexpr char kCheckKey[] = "vantyr-first-login-check";

void openOverHome(common::ui::AppScope& scope, const common::ui::ScreenFactory& screen,
                  std::function<void()> popped = {}) {
  if (!screen) return;
  if (auto page = screen(scope)) {
    page->show();
    scope.navigator.push(std::move(page), std::move(popped));
  }
}

// The home lends its full refresh as the action "home.reload"; a home without it stays as it is.
void reloadHome(Gtk::Widget& home) {
  if (auto* group = gtk_widget_get_action_group(home.gobj(), "home"))
    g_action_group_activate_action(group, "reload", nullptr);
}

void runCheck(Gtk::Widget& home, FirstLoginCheck& state) {
  state.check.run([&home, &state, alive = state.lifetime.watch()](AgreementDecision decision) {
    if (alive.expired()) return;
    if (!decision.required && !state.tips.showFirstLoginTips) return;
    common::ui::runAfterFrame(home, [&home, &state, alive, decision] {
      if (alive.expired() || state.shown) return;
      state.shown = true;
      auto& scope = state.scope;
      FirstLoginDialogArgs args;
      args.agreementRequired = decision.required;
      args.companyBody = decision.companyBody;
      args.supportEmail = scope.siteInfo.siteInfoValue("support_email");
      if (!args.supportEmail) args.supportEmail = state.tips.supportEmail;
      if (decision.required) {
        args.actions.accept = [&state, alive](auto done) {
          if (alive.expired()) return;
          state.check.accept(std::move(done));
        };
        args.actions.decline = [&state, alive] {
          if (alive.expired()) return;
          auto& scope = state.scope;
          scope.states.session.signOut(true, true, [&state, alive] {
            if (alive.expired()) return;  // the home screen went meanwhile
            auto& scope = state.scope;
            if (state.services.signInPage)
              scope.navigator.replaceAll(state.services.signInPage(scope));
          });
        };
      }
      args.runTip = [&home, &state, alive](TipAction action) {
        if (alive.expired()) return;
        auto& scope = state.scope;
        switch (action) {
          case TipAction::SetUpAuthenticator:
            openOverHome(scope, state.services.authenticator);
            break;
          case TipAction::ConfigureMyCoins:
            openOverHome(scope, state.services.myCoins, [&home, alive] {
              if (!alive.expired()) reloadHome(home);
            });
            break;
          case TipAction::ContactUs:
            openOverHome(scope, state.services.contactUs);
            break;
        }
      };
      showFirstLoginDialog(scope, std::move(args));
      (void)home;
    });
  });
}

}  // namespace

void showFirstLoginDialog(common::ui::AppScope& scope, FirstLoginDialogArgs args,
                          std::function<void()> closed) {
  auto content = std::make_unique<FirstLoginContent>(scope, std::move(args));
  content->show_all();
  scope.modals.present(
      common::ui::ModalKind::Dialog, std::move(content),
      [closed = std::move(closed)](std::optional<std::string>) {
        if (closed) closed();
      },
      /*dismissible=*/false);
}

void startFirstLoginCheck(Gtk::Widget& home, common::ui::AppScope& scope,
                          FirstLoginServices services) {
  auto* state = new FirstLoginCheck(scope, std::move(services));
  g_object_set_data_full(G_OBJECT(home.gobj()), kCheckKey, state,
                         [](gpointer data) { delete static_cast<FirstLoginCheck*>(data); });
  // One turn later: the sign-in that built the page has set its tips flag by then, and a page
  // closed at once asks nothing.
  Glib::signal_idle().connect_once([&home, state, alive = state->lifetime.watch()] {
    if (alive.expired()) return;
    runCheck(home, *state);
  });
}

void setFirstLoginTips(Gtk::Widget& home, FirstLoginTipsArgs tips) {
  if (auto* state =
          static_cast<FirstLoginCheck*>(g_object_get_data(G_OBJECT(home.gobj()), kCheckKey)))
    state->tips = std::move(tips);
}

common::ui::ScreenFactory withFirstLoginCheck(common::ui::ScreenFactory home,
                                              FirstLoginServices services) {
  return [home = std::move(home), services = std::move(services)](
             common::ui::AppScope& scope) -> std::unique_ptr<Gtk::Widget> {
    auto page = home ? home(scope) : nullptr;
    if (page) startFirstLoginCheck(*page, scope, services);
    return page;
  };
}

}  // namespace account::ui
