/*
 * Lists the set-up steps as buttons and redraws them from values_ after each answer. A press goes
 * through runSetupStep, which notes the step's status and has openStep push a page, or choose ask
 * which page first. When that page closes, the `closed` callback loads the status again and may
 * offer the next step in the message bar, whose button enters runSetupStep once more. `closed` is
 * handed down through openStep, choose and push, and a path that dropped it would leave the old
 * status on screen.
 */
#include "company/ui/setup/setup_wizard_screen.h"

#include <utility>

#include "common/texts/app_localizations.h"
#include "common/texts/error_localizer.h"
#include "common/ui/shell/page_header.h"
#include "company/hub/company_hub.h"
#include "company/setup/setup_wizard_texts.h"
#include "company/ui/setup/app_icon_screen.h"
#include "company/ui/setup/app_store_info_screen.h"
#include "company/ui/setup/company_information_screen.h"
#include "company/ui/setup/signup_approval_screen.h"
#include "company/ui/setup/support_legal_screen.h"
#include "company/ui/setup/user_agreement_screen.h"

namespace company::ui {
namespace {

namespace wt = wizard_texts;

::texts::Language languageOf(common::ui::AppScope& scope) {
  return common::ui::localizationsOf(scope).language();
}

}  // namespace

SetupWizardScreen::SetupWizardScreen(common::ui::AppScope& scope, CompanySetupServices services)
    : CompanyFormPage(scope, "company_setup", std::string(wt::kTitle.form(languageOf(scope)))),
      language_(languageOf(scope)),
      services_(std::move(services)) {
  addLine(std::string(wt::kIntro.form(language_)));
  progressLine_.set_name("company_setup_progress");
  progressLine_.set_xalign(0);
  form_.pack_start(progressLine_, Gtk::PACK_SHRINK);
  progress_.set_name("company_setup_bar");
  form_.pack_start(progress_, Gtk::PACK_SHRINK);
  int position = 0;
  // Rows are made in catalogue order and render() finds them again by that position, so both loops
  // must walk the same list. steps_ keeps plain pointers; the widgets are managed and belong to
  // the form.
  for (const auto& item : setupChecklistCatalogue()) {
    ++position;
    const std::string key(item.key);
    auto* button = Gtk::make_managed<Gtk::Button>();
    button->set_name("company_setup_step_" + key);
    button->set_relief(Gtk::RELIEF_NONE);
    auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 12);
    box->set_border_width(6);
    auto* badge = Gtk::make_managed<Gtk::Label>(std::to_string(position));
    badge->set_name("company_setup_step_" + key + "_badge");
    badge->set_size_request(28, 28);
    badge->get_style_context()->add_class("circular");
    badge->get_style_context()->add_class("badge");
    auto* texts = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
    auto* title = Gtk::make_managed<Gtk::Label>(std::string(item.title.form(language_)));
    title->set_xalign(0);
    auto* subtitle = Gtk::make_managed<Gtk::Label>();
    subtitle->set_name("company_setup_step_" + key + "_subtitle");
    subtitle->set_xalign(0);
    subtitle->set_line_wrap(true);
    subtitle->get_style_context()->add_class("dim-label");
    texts->pack_start(*title, Gtk::PACK_SHRINK);
    texts->pack_start(*subtitle, Gtk::PACK_SHRINK);
    auto* chip = Gtk::make_managed<Gtk::Label>();
    chip->set_name("company_setup_step_" + key + "_chip");
    chip->set_valign(Gtk::ALIGN_CENTER);
    chip->get_style_context()->add_class("badge");
    box->pack_start(*badge, Gtk::PACK_SHRINK);
    box->pack_start(*texts, Gtk::PACK_EXPAND_WIDGET);
    box->pack_end(*chip, Gtk::PACK_SHRINK);
    button->add(*box);
    button->get_accessible()->set_name(std::string(item.title.form(language_)));
    // The key is captured as a copy, since the local string ends with this turn of the loop.
    button->signal_clicked().connect([this, key] { runSetupStep(key); });
    auto* frame = Gtk::make_managed<Gtk::Frame>();
    frame->add(*button);
    form_.pack_start(*frame, Gtk::PACK_SHRINK);
    steps_.push_back({button, badge, subtitle, chip});
  }
  show_all();
  // Comes while loading_ is still true, so the rows get their texts behind the indicator without
  // the form being revealed.
  render();
  startWith([this] { load(); });
}

void SetupWizardScreen::load(std::function<void()> then) {
  // Without a session token nothing is asked and `then` is not called.
  if (!scope_.states.session.hasToken()) return;
  // Loads may overlap: the answer applied last wins; one for an earlier session is dropped.
  calls_.push_back(fetchSetupStatus(
      core::SessionApi(scope_.states.session),
      [this, then = std::move(then)](platform::Result<SetupStatus> answer) {
        if (answer) {
          // Only a good answer touches values_. After a failure the redraw below shows the last
          // known status again, and a cancelled call says nothing to the user.
          applySetupWizardStatus(values_, *answer);
        } else if (answer.error().kind != platform::Failure::Kind::Cancelled) {
          account::ui::showAreaMessage(
              scope_,
              ::texts::localizeErrorMessage(::texts::localizationsFor(language_), answer.error()),
              false);
        }
        // Cleared after a failure too, or a failed first load would leave the indicator turning
        // for good.
        loading_ = false;
        render();
        // Runs after the redraw, whether the load succeeded or failed, so `then` must cope with
        // unchanged values.
        if (then) then();
      }));
}

// Writes new texts and tones into the widgets the constructor made and creates none, so it can run
// any number of times.
void SetupWizardScreen::render() {
  if (!loading_) showForm();
  progressLine_.set_text(
      setupProgressLine(values_.done, values_.total, values_.complete, language_));
  progress_.set_fraction(setupProgressFraction(values_.done, values_.total));
  int position = 0;
  for (const auto& item : setupChecklistCatalogue()) {
    // The old position picks the row and the raised one is the number shown: the first item uses
    // steps_[0] and reads "1".
    auto& step = steps_[static_cast<std::size_t>(position++)];
    const auto status = values_.statusOf(item.key);
    const auto chip = setupStepChip(status);
    step.badge->set_text(chip == StepChip::Done ? "\xe2\x9c\x93" : std::to_string(position));
    auto subtitle = std::string(item.description.form(language_));
    // Only billing can get a second line, and only when billingStepHint has something to say.
    if (item.key == "billing")
      if (auto hint = billingStepHint(values_.billingMissing, values_.billingInterval, language_))
        subtitle += "\n" + *hint;
    step.subtitle->set_text(subtitle);
    const auto& words = chip == StepChip::Done   ? wt::kDone
                        : chip == StepChip::Todo ? wt::kTodo
                                                 : wt::kOptional;
    step.chip->set_text((chip == StepChip::Done ? "\xe2\x9c\x93 " : "") +
                        std::string(words.form(language_)));
    setChipTone(*step.chip, chip == StepChip::Done   ? ChipTone::Done
                            : chip == StepChip::Todo ? ChipTone::Todo
                                                     : ChipTone::Optional);
    // The badge knows two tones: a step still to do keeps a muted number, and its chip alone takes
    // the to-do colour.
    setChipTone(*step.badge, chip == StepChip::Done ? ChipTone::Done : ChipTone::Optional);
  }
}

void SetupWizardScreen::runSetupStep(const std::string& key) {
  // The status is copied before the page opens, because the later load overwrites values_. A step
  // without a status yet gives nullopt.
  const auto it = values_.statuses.find(key);
  const std::optional<std::string> before =
      it == values_.statuses.end() ? std::nullopt : std::optional(it->second);
  // The page may close after the wizard is gone, so the watch is checked before `this` is used. It
  // is checked again once the load has answered, as that is a later moment.
  openStep(key, [this, key, before, alive = lifetime_.watch()] {
    if (alive.expired()) return;
    load([this, key, before, alive] {
      if (alive.expired()) return;
      // Compares the status from before the visit with the fresh one; without a step to offer, the
      // message bar is left as it is.
      const auto next = nextStepOffer(before, values_, key);
      if (!next) return;
      scope_.messageBar.hideCurrent();
      scope_.messageBar.show({.text = std::string(wt::kStepDone.form(language_)) +
                                      std::string(findChecklistItem(*next)->title.form(language_)),
                              .actionLabel = std::string(wt::kOpen.form(language_)),
                              .action = [this, next = *next, alive] {
                                // The message can outlast the wizard, hence a third check.
                                // Pressing "Open" starts a full new round, with its own status
                                // noted beforehand.
                                if (!alive.expired()) runSetupStep(next);
                              }});
    });
  });
}

void SetupWizardScreen::push(std::unique_ptr<Gtk::Widget> page, std::function<void()> closed) {
  // No page counts as one that closed at once, so the status is still read again.
  if (!page) {
    closed();
    return;
  }
  scope_.navigator.push(std::move(page), std::move(closed));
}

// Builds the page registered under the hub's key. Without any lent screens, without that key, or
// with an empty builder under it, the user gets a placeholder whose callback leads back to the
// wizard.
std::unique_ptr<Gtk::Widget> SetupWizardScreen::lent(const std::string& hubKey,
                                                     const std::string& title) {
  if (services_.screens) {
    const auto it = services_.screens->pages.find(hubKey);
    if (it != services_.screens->pages.end() && it->second) return it->second(scope_);
  }
  return common::ui::notReadyPage(hubKey + "_page", title, common::ui::localizationsOf(scope_),
                                  [this] { scope_.navigator.pop(); });
}

void SetupWizardScreen::openStep(const std::string& key, std::function<void()> closed) {
  if (key == "profile") return push(std::make_unique<CompanyInformationScreen>(scope_), closed);
  if (key == "email")
    return push(lent("company_setup_email", std::string(wt::kCompanyEmail.form(language_))),
                closed);
  if (key == "languages")
    return push(lent("company_setup_languages", std::string(wt::kLanguages.form(language_))),
                closed);
  if (key == "support") return push(std::make_unique<SupportLegalScreen>(scope_), closed);
  if (key == "agreement") return push(std::make_unique<UserAgreementScreen>(scope_), closed);
  if (key == "signup") return push(std::make_unique<SignUpApprovalScreen>(scope_), closed);
  // These two steps have two pages each, so a sheet asks first.
  if (key == "billing" || key == "app") return choose(key, closed);
  // A key without a page ends here: nothing opens and only the status is read again.
  closed();
}

void SetupWizardScreen::choose(const std::string& key, std::function<void()> closed) {
  const bool billing = key == "billing";
  struct Choice {
    const char* name;
    const char* result;
    const ::texts::TextRow* title;
    const ::texts::TextRow* subtitle;
  };
  // `result` links a row to its page: pressing the icon row closes the sheet with "icon", and the
  // handler below turns that into AppIconScreen. A new choice needs its word in both places.
  const Choice choices[] = {
      billing ? Choice{"company_setup_billing_policy", "policy", &wt::kBillingPolicy,
                       &wt::kBillingPolicySub}
              : Choice{"company_setup_app_icon", "icon", &wt::kAppIcon, &wt::kAppIconSub},
      billing ? Choice{"company_setup_billing_groups", "groups", &wt::kBillingGroups,
                       &wt::kBillingGroupsSub}
              : Choice{"company_setup_app_store", "store", &wt::kAppStore, &wt::kAppStoreSub}};
  auto sheet = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
  sheet->set_name(billing ? "company_setup_billing_sheet" : "company_setup_app_sheet");
  sheet->set_border_width(12);
  sheet->set_size_request(360, -1);
  for (const auto& choice : choices) {
    // The row's handler owns a copy of its result word, as `choices` is gone by the time of a
    // press.
    auto row = account::ui::makeListRow(
        {.name = choice.name,
         .icon = billing ? "preferences-system-symbolic" : "applications-graphics-symbolic",
         .title = std::string(choice.title->form(language_)),
         .subtitle = std::string(choice.subtitle->form(language_)),
         .chevron = true},
        [&modals = scope_.modals, result = std::string(choice.result)] { modals.close(result); });
    sheet->pack_start(*row.widget, Gtk::PACK_SHRINK);
  }
  sheet->show_all();
  scope_.modals.present(
      common::ui::ModalKind::BottomSheet, std::move(sheet),
      [this, closed = std::move(closed),
       alive = lifetime_.watch()](std::optional<std::string> result) {
        if (alive.expired()) return;
        // The sheet was dismissed without a choice; the step still counts as closed.
        if (!result) return closed();
        if (*result == "policy")
          return push(lent("companies_billing", std::string(wt::kBillingPolicy.form(language_))),
                      closed);
        if (*result == "groups")
          return push(lent("companies_groups", std::string(wt::kBillingGroups.form(language_))),
                      closed);
        if (*result == "icon")
          return push(std::make_unique<AppIconScreen>(scope_, services_.pickFile), closed);
        // What remains is "store". A further result needs its own branch above, or it would open
        // this page.
        push(std::make_unique<AppStoreInfoScreen>(scope_), closed);
      });
}

}  // namespace company::ui
