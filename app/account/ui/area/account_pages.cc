/*
 * Draws the pages opened over the sign-in page, with the page's own form inside a frame that can
 * be replaced. The form and the kept widgets belong to the page and live as long as it does, while
 * the frame is built anew on every change of language or site information. Each rebuild takes
 * those widgets out of the old frame, places them in a new one and then applies the page's state
 * again.
 */
#include "account/ui/area/account_pages.h"

#include "account/ui/sign_in/sign_in_page_blocks.h"
#include "common/ui/controls/shared_control_texts.h"

namespace account::ui {

// Does not call rebuild() itself, because the page title and texts come from pure virtual methods
// that the derived class provides only once its own constructor runs.
SignInSidePage::SignInSidePage(common::ui::AppScope& scope, AccountPageServices services,
                               std::string name)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL), scope_(scope), services_(std::move(services)) {
  set_name(std::move(name));
  set_hexpand(true);
  set_vexpand(true);
  form_.set_size_request(320, -1);
  localeChanges_ = scope_.states.locale.observe([this] { rebuild(); });
  siteInfoChanges_ = scope_.siteInfo.observe([this] { rebuild(); });
}

SignInSidePage::~SignInSidePage() {
  // The page's own widgets leave the frame first, so destroying the frame does not reach them.
  detachKept();
  frame_.reset();
}

void SignInSidePage::show_all_vfunc() {
  Gtk::Box::show_all_vfunc();
  renderState();
}

void SignInSidePage::rebuild() {
  applyTexts();
  const auto design = signInDesignOf(scope_.siteInfo);
  auto builders = signInPageBlocks(scope_, services_.openLink, lifetime_.watch());
  addBlocks(builders);
  // A GTK widget can have only one parent, so the form must leave the old frame before the new one
  // takes it in.
  detachKept();
  if (frame_) remove(*frame_);
  frame_ = buildSignInPageFrame(
      design, {.title = pageTitle(design),
               .form = &form_,
               .builders = std::move(builders),
               .offersBack = true,
               .onBack = [this] { scope_.navigator.pop(); },
               .backLabel = std::string(
                   common::ui::localizationsOf(scope_).text(common::ui::control_texts::kBack)),
               .localeTag = scope_.states.locale.currentLocaleTag(),
               .companyName = scope_.siteInfo.siteInfoValue("company_name").value_or(""),
               .pictures = services_.pictures});
  pack_start(*frame_, Gtk::PACK_EXPAND_WIDGET);
  frame_->show_all();
  form_.show();
  // show_all() has just revealed parts the current state hides, so the state is applied last.
  renderState();
}

void SignInSidePage::detachKept() {
  if (auto* parent = form_.get_parent()) parent->remove(form_);
  for (const auto& widget : kept_)
    if (auto* parent = widget->get_parent()) parent->remove(*widget);
}

void SignInSidePage::showMessage(std::string text, bool replace) {
  if (replace) scope_.messageBar.hideCurrent();
  common::ui::MessageBarMessage message;
  message.text = std::move(text);
  scope_.messageBar.show(std::move(message));
}

BusyButton::BusyButton(const std::string& name, std::function<void()> action) {
  button.set_name(name);
  button.get_style_context()->add_class("suggested-action");
  button.signal_clicked().connect([action = std::move(action)] { action(); });
  spinner.set_name(name + "-progress");
  spinner.set_halign(Gtk::ALIGN_CENTER);
}

void BusyButton::pack(Gtk::Box& into, int marginTop) {
  button.set_margin_top(marginTop);
  spinner.set_margin_top(marginTop);
  into.pack_start(button, Gtk::PACK_SHRINK);
  into.pack_start(spinner, Gtk::PACK_SHRINK);
}

void BusyButton::render(bool busy) {
  // Exactly one of the two is visible, and both were packed with the same top margin, so they swap
  // in place.
  button.set_visible(!busy);
  spinner.set_visible(busy);
  if (busy)
    spinner.start();
  else
    spinner.stop();
}

}  // namespace account::ui
