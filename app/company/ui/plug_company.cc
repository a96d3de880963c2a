#include "company/ui/plug_company.h"

#include <memory>
#include <string>
#include <utility>

#include "account/ui/area/leave_company_ui.h"
#include "common/settings_hub/ui/settings_hub_services.h"
#include "company/company_roles.h"
#include "company/designer/designer_texts.h"
#include "company/setup/app_icon_texts.h"
#include "company/ui/coin_requests_screen.h"
#include "company/ui/contact_us_screen.h"
#include "company/ui/designer/sign_in_designer_screen.h"
#include "company/ui/hub/company_hub_screen.h"
#include "company/ui/telegram_trend_info_screen.h"
#include "core/rest/server_base_url.h"
#include "core/startup/app_runtime.h"
#include "core/ui/app_plugs.h"
#include "dashboard/ui/my_coins/my_coins_screen.h"
#include "platform/desktop/platform_services.h"

namespace company::ui {
namespace {

// "Request a coin" of the member's coin list, with what was typed there.
void plugCoinRequests(core::ui::AppPlugs& plugs) {
  plugs.offer<dashboard::ui::MyCoinsServices>().coinRequest =
      [](common::ui::AppScope& scope, std::optional<std::string> symbol,
         std::function<void()> onBack) -> std::unique_ptr<Gtk::Widget> {
    return std::make_unique<CoinRequestsScreen>(scope, std::move(symbol), std::move(onBack));
  };
}

// The member's Contact Us and Telegram Trend Info, one page each for every entry (hub rows, Me
// menu, header, tips). Set as the plug runs: the dashboard copies the hub's services in its
// later step.
void plugMemberPages(core::ui::AppPlugs& plugs) {
  using Row = common::settings_hub::SettingsHubRow;
  auto& pages = plugs.offer<common::settings_hub::ui::SettingsHubServices>().pages;
  pages[Row::ContactUs] = [](common::ui::AppScope& scope, std::function<void()>) {
    return std::unique_ptr<Gtk::Widget>(std::make_unique<ContactUsScreen>(scope));
  };
  pages[Row::TelegramTrendInfo] = [](common::ui::AppScope& scope, std::function<void()>) {
    return std::unique_ptr<Gtk::Widget>(std::make_unique<TelegramTrendInfoScreen>(scope));
  };
}

// The run's file dialog on one filter, titled in the member's language as it stands when it
// opens (not when the plug ran); a filter without a name takes the title.
using OpenFileDialog =
    std::function<void(const ::texts::TextRow& title, platform::FileFilter filter,
                       std::function<void(std::optional<std::string>)> done)>;

OpenFileDialog runFileDialog(core::ui::AppPlugs& plugs) {
  return [platform = std::weak_ptr(plugs.platform()), runtime = core::ui::runtimeOnceMade(plugs)](
             const ::texts::TextRow& title, platform::FileFilter filter,
             std::function<void(std::optional<std::string>)> done) {
    const auto services = platform.lock();
    if (!services) return done(std::nullopt);
    const auto made = runtime->lock();
    const auto language =
        made && made->locale ? made->locale->localizations().language() : ::texts::Language{};
    const std::string titled(title.form(language));
    if (filter.name.empty()) filter.name = titled;
    services->fileDialogs().openFile(
        titled, {std::move(filter)},
        [done = std::move(done)](platform::Result<std::optional<std::string>> chosen) {
          done(chosen ? *chosen : std::nullopt);
        });
  };
}

// The designer's file dialog (one picture of the types it takes) and its pictures, fetched with
// the run's client from the current server.
DesignerDesktop designerDesktop(core::ui::AppPlugs& plugs) {
  const auto runtime = core::ui::runtimeOnceMade(plugs);
  auto pictures = std::make_shared<account::ui::DesignPictures>(
      [runtime]() -> std::shared_ptr<platform::HttpClient> {
        auto run = runtime->lock();
        return run ? run->http : nullptr;
      },
      [] { return core::currentServerBaseUrl(); });
  return {
      .openPicture =
          [open = runFileDialog(plugs)](const ::texts::TextRow& title,
                                        std::function<void(std::optional<std::string>)> chosen) {
            platform::FileFilter filter;
            for (auto extension : kPictureExtensions)
              filter.patterns.push_back("*." + std::string(extension));
            for (auto type : kPictureMimeTypes) filter.mimeTypes.emplace_back(type);
            open(title, std::move(filter), std::move(chosen));
          },
      .pictures =
          [pictures](const std::string& id, account::ui::DesignPictures::Done done) {
            pictures->load(id, std::move(done));
          }};
}

}  // namespace

account::ui::CompanyHubTile signInDesignerTile(DesignerDesktop desktop) {
  return {.name = "companies_auth_design",
          .icon = "preferences-desktop-theme-symbolic",
          .words =
              [](::texts::Language language) {
                return std::pair<std::string, std::string>(
                    designer_texts::kTitle.form(language),
                    designer_texts::kHubSubtitle.form(language));
              },
          .shows = [](const core::SessionState& session) { return isCompanyAdmin(session); },
          .page = [desktop = std::move(desktop)](
                      common::ui::AppScope& scope) -> std::unique_ptr<Gtk::Widget> {
            return std::make_unique<SignInDesignerScreen>(scope, desktop);
          }};
}

// The hub itself, with the file dialog its app icon page opens.
void plugCompanyHub(core::ui::AppPlugs& plugs) {
  PickFile pickFile = [open = runFileDialog(plugs)](
                          platform::FileFilter filter,
                          std::function<void(std::optional<std::string>)> done) {
    open(icon_texts::kTitle, std::move(filter), std::move(done));
  };
  plugs.offer<account::ui::CompanyHubScreens>().hub =
      [pickFile](common::ui::AppScope& scope, const account::ui::LeaveCompanyServices& services,
                 std::shared_ptr<const account::ui::CompanyHubScreens> screens)
      -> std::unique_ptr<Gtk::Widget> {
    return std::make_unique<CompanyHubScreen>(scope, services, std::move(screens), pickFile);
  };
}

void plugCompany(core::ui::AppPlugs& plugs) {
  plugCompanyHub(plugs);
  plugs.offer<account::ui::CompanyHubScreens>().tiles.push_back(
      signInDesignerTile(designerDesktop(plugs)));
  plugCoinRequests(plugs);
  plugMemberPages(plugs);
}

}  // namespace company::ui
