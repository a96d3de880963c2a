#pragma once
// The sign-in page: e-mail and password on the company's designed page, with the language and
// server choice, remember-me, reset, register and the legal, support and Telegram blocks. A
// thin view over SignInController; it rebuilds its page on a change of language or site
// information and keeps what was typed. Named "sign-in-page".

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtkmm.h>
#include <nlohmann/json.hpp>

#include "account/sign_in/sign_in_controller.h"
#include "account/sign_in/sign_in_design.h"
#include "account/ui/area/account_pages.h"
#include "account/ui/area/legal_links_row.h"
#include "account/ui/password_field.h"
#include "account/ui/sign_in/sign_in_page_frame.h"
#include "common/ui/shell/app_scope.h"
#include "core/ui/root_screens.h"

namespace account::ui {

// What the page reaches outside itself. A step whose screen has not landed yet opens a stand-in
// page named "sign-in-stand-in:<step>" with a way back.
struct SignInServices {
  using Page = std::unique_ptr<Gtk::Widget>;
  using Returned = std::function<void(std::optional<nlohmann::json> answer)>;

  // The home screen a completed sign-in opens in place of every page.
  std::function<Page(common::ui::AppScope&, FirstLoginTipsArgs)> home;
  LinkOpener openLink;
  DeviceContextSource deviceContext;
  std::function<platform::PreferenceStore*()> preferences;  // for the remembered e-mail
  std::optional<core::ApiClient> client;                    // none: the session's client
  std::function<Page(common::ui::AppScope&, TotpSetupArgs)> totpSetup;
  std::function<Page(common::ui::AppScope&, TotpChallenge)> totpVerify;
  std::function<Page(common::ui::AppScope&, std::string email)> accountReset;
  // Registration pops with the server's sign-in answer, or none.
  std::function<Page(common::ui::AppScope&, Returned)> registration;
  // The "google" element: the provider block; none: the element shows nothing.
  ProviderBlockFactory providerBlock;
  // Gives up the key store's calls (a keyring prompt the desktop shows); none: no Cancel.
  std::function<void()> cancelKeyStore;
  // The sign-in design's pictures; none: the pages draw none.
  DesignPictureSource pictures;
};

class SignInScreen : public Gtk::Box {
 public:
  SignInScreen(common::ui::AppScope& scope, SignInServices services);
  ~SignInScreen() override;

  SignInController& controller() { return *controller_; }

 private:
  void rebuild();
  // Later, never inside the handler of a control that the rebuild destroys (the language menu).
  void scheduleRebuild();
  void detachKeptWidgets();
  void render(const SignInController::View& view);
  // Shown while the start reached no server at all; its button tries the other regions.
  void renderServerNotice();
  void tryOtherServer();
  ElementBuilders builders(const SignInDesign& design);
  void pushStep(SignInServices::Page page, const char* standInName,
                const texts::TextRow& standInTitle);
  void confirmCompanyJoin(const std::string& company, std::function<void(bool)> done);
  void openRegistration();

  common::ui::AppScope& scope_;
  SignInServices services_;
  // Kept across page rebuilds, so typed text survives a change of language.
  Gtk::Box form_{Gtk::ORIENTATION_VERTICAL, 0};
  // Labels above the fields: a placeholder goes when the field takes the focus.
  Gtk::Label emailLabel_;
  Gtk::Label passwordLabel_;
  Gtk::Entry email_;
  PasswordField password_;
  Gtk::Button submit_;
  Gtk::CheckButton remember_;
  // The notices and the progress are built the first time they show: most starts show none.
  // A notice above or below the fields: a wrapped text with a button under it.
  struct Notice {
    Gtk::Box box{Gtk::ORIENTATION_VERTICAL, 6};
    Gtk::Label text;
    Gtk::Button action;
  };
  // Shown while the start reached no server at all; its button tries the other regions.
  struct ServerNotice : Notice {
    // Shown while "Try other server" probes, so the press is seen to do something.
    Gtk::Box probe{Gtk::ORIENTATION_HORIZONTAL, 8};
    Gtk::Spinner probeSpinner;
    Gtk::Label probeText;
  };
  // Shown while the desktop's keyring holds up a password sign-in; its button gives up waiting.
  using KeyringNotice = Notice;
  // The shape both notices share: named for the walks, hidden until rendered.
  static void setUpNotice(Notice& notice, const char* name, const char* actionName,
                          std::function<void()> onAction);
  ServerNotice& serverNotice();
  KeyringNotice& keyringNotice();
  Gtk::Spinner& progress();
  std::unique_ptr<ServerNotice> serverNotice_;
  std::unique_ptr<KeyringNotice> keyringNotice_;
  std::unique_ptr<Gtk::Spinner> progress_;
  bool probingServers_ = false;
  // The last try found no server: its outcome stands in place of the notice's text.
  bool triedOtherServers_ = false;
  std::unique_ptr<Gtk::Widget> providerBlock_;
  std::unique_ptr<SignInController> controller_;
  bool rendering_ = false;
  common::Subscription viewChanges_;
  common::Subscription localeChanges_;
  common::Subscription siteInfoChanges_;
  common::Subscription serverChanges_;
  common::LifetimeToken lifetime_;
  sigc::connection pendingRebuild_;
  std::unique_ptr<Gtk::Box> frame_;  // last: destroyed first
};

// The root's sign-in page factory.
core::ui::RootScreens::Factory signInScreen(SignInServices services);

}  // namespace account::ui
