/*
 * Shows whether new sign-ups need approval and lists those that are waiting. The constructor tells
 * the base page, through begin(), how to reload, when a reload is running and how to follow
 * state_; buildBody then draws the whole body from that state, with a card for each waiting
 * person. The switch and the card buttons change no widget themselves but pass the wish to state_.
 * For messages and for the question before a rejection, state_ was given callbacks that reach the
 * user through the scope.
 */
#include "company/ui/setup/signup_approval_screen.h"

#include <string>
#include <utility>

#include "cards/ui/busy_indicator.h"
#include "common/texts/app_localizations.h"
#include "common/ui/shell/message_bar.h"
#include "common/ui/shell/page_header.h"
#include "company/setup/signup_approval_texts.h"

namespace company::ui {
namespace {

namespace st = signup_texts;

// The label is managed, so it has to be packed into a container, which then owns and destroys it.
Gtk::Label* textLine(const std::string& name, const std::string& text) {
  auto* label = Gtk::make_managed<Gtk::Label>(text);  // plain text, never markup
  label->set_name(name);
  label->set_line_wrap(true);
  label->set_xalign(0);
  return label;
}

}  // namespace

// Asks in a dialog whether to turn down the sign-up of `email`, and passes `answer` true for a
// rejection and false for anything else. It returns at once; the answer comes when the dialog
// closes.
void askRejectSignUp(common::ui::AppScope& scope, const std::string& email,
                     std::function<void(bool)> answer) {
  const auto language = common::ui::localizationsOf(scope).language();
  auto frame = account::ui::makeDialogFrame("company_signup_reject_dialog",
                                            std::string(st::kReject.form(language)));
  frame.body->pack_start(*textLine("company_signup_reject_question",
                                   std::string(st::kRejectQuestionBefore.form(language)) + email +
                                       std::string(st::kRejectQuestionAfter.form(language))),
                         Gtk::PACK_SHRINK);
  auto* cancel = account::ui::addDialogButton(frame, "company_signup_reject_cancel",
                                              std::string(st::kCancel.form(language)), false);
  auto* confirm = account::ui::addDialogButton(frame, "company_signup_reject_confirm",
                                               std::string(st::kReject.form(language)), true);
  // Both buttons only close the dialog with a word; the handler given to present() gives that word
  // its meaning.
  cancel->signal_clicked().connect([&modals = scope.modals] { modals.close("cancel"); });
  confirm->signal_clicked().connect([&modals = scope.modals] { modals.close("reject"); });
  frame.content->show_all();
  scope.modals.present(common::ui::ModalKind::Dialog, std::move(frame.content),
                       [answer = std::move(answer)](std::optional<std::string> result) {
                         // An empty result, from a dialog closed without a button, compares
                         // unequal to the word and so counts as no.
                         answer(result == "reject");
                       });
}

// The callbacks hold the scope by reference, so it must outlive this page. The base is built
// before language_, which is why its texts ask the scope for the language.
SignUpApprovalScreen::SignUpApprovalScreen(common::ui::AppScope& scope)
    : ServerPage(
          common::ui::localizationsOf(scope),
          {.name = "company_signup_approval",
           .title = std::string(st::kTitle.form(common::ui::localizationsOf(scope).language())),
           .onBack = [&scope] { scope.navigator.pop(); },
           .refreshName = "company_signup_reload",
           .refreshLabel =
               std::string(st::kRefresh.form(common::ui::localizationsOf(scope).language()))}),
      language_(common::ui::localizationsOf(scope).language()),
      state_(
          core::SessionApi(scope.states.session), language_,
          [&scope](const std::string& text) {
            account::ui::showAreaMessage(scope, text, /*replace=*/true);
          },
          [&scope](const std::string& email, std::function<void(bool)> answer) {
            askRejectSignUp(scope, email, std::move(answer));
          }) {
  // One load at a time: a second press would only ask again.
  begin({.reload = [this] { state_.load(); },
         .busy = [this] { return state_.reloading(); },
         .observe = [this](auto listener) { return state_.observe(std::move(listener)); }});
}

SignUpApprovalScreen::~SignUpApprovalScreen() = default;

// Replaces the entire content at each call, so no pointer to a widget made here may be kept for
// the next one.
void SignUpApprovalScreen::buildBody(Gtk::Box& holder) {
  // get_children() returns a list of its own, so removing while walking it skips nobody.
  for (auto* child : holder.get_children()) holder.remove(*child);  // managed: gone
  // During loading the indicator stands alone, and the registration is not read before this
  // return.
  if (state_.loading()) {
    auto* spinner = cards::ui::busyIndicator("company_signup_loading", 24);
    spinner->set_halign(Gtk::ALIGN_CENTER);
    holder.pack_start(*spinner, Gtk::PACK_SHRINK);
    holder.show_all();
    return;
  }
  const auto& registration = state_.registration();
  holder.pack_start(
      *textLine("company_signup_explanation", std::string(st::kExplanation.form(language_))),
      Gtk::PACK_SHRINK);
  if (registration.platform)
    holder.pack_start(
        *textLine("company_signup_platform_note", std::string(st::kPlatformNote.form(language_))),
        Gtk::PACK_SHRINK);
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 12);
  auto* title =
      textLine("company_signup_requires_approval_title", std::string(st::kSwitch.form(language_)));
  title->set_hexpand(true);
  auto* toggle = Gtk::make_managed<Gtk::Switch>();
  toggle->set_name("company_signup_requires_approval");
  toggle->get_accessible()->set_name(std::string(st::kSwitch.form(language_)));
  // Set before the handler is connected: set_active() emits the same signal as a press, and
  // filling in a held "on" would otherwise be sent to state_ as a wish of the user.
  toggle->set_active(registration.requiresApproval);
  // Blocked while state_ is busy, so a second change cannot start on top of a running one.
  toggle->set_sensitive(!state_.busy());
  toggle->set_valign(Gtk::ALIGN_CENTER);
  // The switch shows the held value: the answer moves it, never the press.
  toggle->signal_state_set().connect(
      [this](bool on) {
        state_.setRequiresApproval(on);  // redraws on the next turn, not under the press
        // True tells GTK the signal is handled, which keeps its default handler from moving the
        // state. This works only because the `false` below connects ahead of that handler.
        return true;
      },
      false);
  row->pack_start(*title, Gtk::PACK_EXPAND_WIDGET);
  row->pack_end(*toggle, Gtk::PACK_SHRINK);
  holder.pack_start(*row, Gtk::PACK_SHRINK);
  auto* heading =
      textLine("company_signup_waiting_heading", std::string(st::kWaitingHeading.form(language_)));
  heading->get_style_context()->add_class("title-4");
  holder.pack_start(*heading, Gtk::PACK_SHRINK);
  if (registration.pending.empty()) {
    holder.pack_start(
        *textLine("company_signup_none_pending", std::string(st::kNonePending.form(language_))),
        Gtk::PACK_SHRINK);
  } else {
    for (const auto& signUp : registration.pending)
      holder.pack_start(*card(signUp), Gtk::PACK_SHRINK);
  }
  holder.show_all();
}

Gtk::Widget* SignUpApprovalScreen::card(const PendingSignUp& signUp) {
  // The id makes the widget names distinct: user 42 gives "company_signup_42" and
  // "company_signup_approve_42". Without an id the names end at the underscore.
  const auto id = signUp.userId ? std::to_string(*signUp.userId) : std::string();
  auto* frame = Gtk::make_managed<Gtk::Frame>();
  frame->set_name("company_signup_" + id);
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  box->set_border_width(12);
  auto* words = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  words->pack_start(*textLine("company_signup_email_" + id, signUp.email), Gtk::PACK_SHRINK);
  // The second line appears only if there is something to put in it; otherwise the card shows the
  // address alone.
  if (const auto subtitle = pendingSignUpSubtitle(signUp); !subtitle.empty()) {
    auto* name = textLine("company_signup_name_" + id, subtitle);
    name->get_style_context()->add_class("dim-label");
    words->pack_start(*name, Gtk::PACK_SHRINK);
  }
  box->pack_start(*words, Gtk::PACK_EXPAND_WIDGET);
  auto* reject = Gtk::make_managed<Gtk::Button>(std::string(st::kReject.form(language_)));
  reject->set_name("company_signup_reject_" + id);
  auto* approve = Gtk::make_managed<Gtk::Button>(std::string(st::kApprove.form(language_)));
  approve->set_name("company_signup_approve_" + id);
  approve->get_style_context()->add_class("suggested-action");
  for (auto* button : {reject, approve}) {
    button->set_valign(Gtk::ALIGN_CENTER);
    // Both conditions must hold: with state_ idle but no user id the card can be read, yet neither
    // button can be pressed.
    button->set_sensitive(!state_.busy() && signUp.userId.has_value());
  }
  // Each handler keeps its own copy of the sign-up, because a reload may replace the list while
  // the card is still on screen. False rejects, true approves.
  reject->signal_clicked().connect([this, signUp] { state_.review(signUp, false); });
  approve->signal_clicked().connect([this, signUp] { state_.review(signUp, true); });
  // pack_end fills from the far end, so Approve is outermost and Reject sits just before it.
  box->pack_end(*approve, Gtk::PACK_SHRINK);
  box->pack_end(*reject, Gtk::PACK_SHRINK);
  frame->add(*box);
  return frame;
}

}  // namespace company::ui
