#pragma once
// What the pages opened over the sign-in page reach outside themselves, and the page they are
// drawn in: the site's sign-in design with its shared blocks and a way back, rebuilt on a change
// of language or site information while the page's own form (and what was typed) is kept.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtkmm.h>

#include "account/sign_in/sign_in_answer.h"
#include "account/sign_in/sign_in_requests.h"
#include "account/ui/area/legal_links_row.h"
#include "account/ui/sign_in/sign_in_page_frame.h"
#include "common/lifetime_token.h"
#include "common/ui/shell/app_scope.h"
#include "core/rest/api_client.h"

namespace account::ui {

// What a page does with the sign-in answer of a provider sign-in; `done` once it has.
using ProviderAnswerHandler = std::function<void(const nlohmann::json& answer,
                                                 std::function<void(platform::Result<void>)> done)>;
using ProviderBlockFactory = std::function<std::unique_ptr<Gtk::Widget>(
    common::ui::AppScope&, ProviderAnswerHandler onAnswer)>;

struct AccountPageServices {
  using Page = std::unique_ptr<Gtk::Widget>;
  // The home screen a completed sign-in opens in place of every page.
  std::function<Page(common::ui::AppScope&, FirstLoginTipsArgs)> home;
  LinkOpener openLink;
  DeviceContextSource deviceContext;
  std::optional<core::ApiClient> client;  // none: the session's client
  // The device's time-zone name; none: "UTC".
  std::function<void(std::function<void(std::string)>)> deviceTimeZone;
  // The provider block of a page, given what to do with its sign-in answer; none: no block.
  ProviderBlockFactory providerBlock;
  // The sign-in design's pictures; none: the pages draw none.
  DesignPictureSource pictures{};
};

class SignInSidePage : public Gtk::Box {
 public:
  ~SignInSidePage() override;

 protected:
  SignInSidePage(common::ui::AppScope& scope, AccountPageServices services, std::string name);
  // Builds the page; each page calls it at the end of its constructor.
  void rebuild();
  // `replace`: the message on screen goes first.
  void showMessage(std::string text, bool replace = false);
  const texts::AppLocalizations& texts() const { return common::ui::localizationsOf(scope_); }

  virtual std::string pageTitle(const SignInDesign& design) const = 0;
  virtual void applyTexts() = 0;
  virtual void addBlocks(ElementBuilders&) {}
  // Shows the busy state again after the frame was rebuilt.
  virtual void renderState() {}
  // A navigator shows a pushed page whole; the steps and phases the state hides hide again.
  void show_all_vfunc() override;
  // A widget the page owns and keeps across rebuilds (a block the design places).
  Gtk::Widget* keep(std::unique_ptr<Gtk::Widget> widget) {
    kept_.push_back(std::move(widget));
    return kept_.back().get();
  }

  common::ui::AppScope& scope_;
  AccountPageServices services_;
  Gtk::Box form_{Gtk::ORIENTATION_VERTICAL, 12};
  common::LifetimeToken lifetime_;

 private:
  void detachKept();

  std::vector<std::unique_ptr<Gtk::Widget>> kept_;
  common::Subscription localeChanges_;
  common::Subscription siteInfoChanges_;
  std::unique_ptr<Gtk::Box> frame_;
};

// A page's button that gives way to a spinner while busy.
struct BusyButton {
  Gtk::Button button;
  Gtk::Spinner spinner;
  BusyButton(const std::string& name, std::function<void()> action);
  void pack(Gtk::Box& into, int marginTop = 8);
  void render(bool busy);
};

}  // namespace account::ui
