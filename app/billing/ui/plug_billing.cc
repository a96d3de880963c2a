/*
 * Registers three company hub pages under their keys, each as a factory that builds its screen
 * when called with a scope. The browser and file dialog calls are wrapped once in `services`,
 * which two of the factories copy, because the local ends with plugBilling().
 */
#include "billing/ui/plug_billing.h"

#include <memory>
#include <utility>

#include "account/ui/area/leave_company_ui.h"
#include "billing/ui/membership_screen.h"
#include "billing/ui/platform/seat_plan_screen.h"
#include "billing/ui/seats/subscription_seats_screen.h"
#include "core/ui/app_plugs.h"
#include "platform/storage/file_saving.h"

namespace billing::ui {

void plugBilling(core::ui::AppPlugs& plugs) {
  MembershipServices services{
      .openUrl =
          [platform = plugs.platform()](const std::string& url, std::function<void(bool)> done) {
            // With no platform the answer still comes, at once and as a failure, so a waiting
            // caller is not left hanging.
            if (!platform) return done(false);
            platform->openUrl(url, std::move(done));
          },
      .saveFile =
          [platform = plugs.platform()](platform::SaveFileRequest request,
                                        platform::Callback<std::optional<std::string>> done) {
            // An empty path reads the same as a cancelled dialog.
            if (!platform) return done(std::optional<std::string>());
            platform::saveFileWithDialog(platform->fileDialogs(), std::move(request),
                                         std::move(done));
          }};
  plugs.offer<account::ui::CompanyHubScreens>().pages["companies_premium_access"] =
      [services](common::ui::AppScope& scope) -> std::unique_ptr<Gtk::Widget> {
    return std::make_unique<MembershipScreen>(scope, services);
  };
  plugs.offer<account::ui::CompanyHubScreens>().pages["companies_seat_plan"] =
      [](common::ui::AppScope& scope) -> std::unique_ptr<Gtk::Widget> {
    return std::make_unique<SeatPlanScreen>(scope);
  };
  plugs.offer<account::ui::CompanyHubScreens>().pages["companies_subscription"] =
      [services](common::ui::AppScope& scope) -> std::unique_ptr<Gtk::Widget> {
    // This page needs only the browser, so the save dialog is left out.
    return std::make_unique<SubscriptionSeatsScreen>(scope,
                                                     SubscriptionSeatsServices{services.openUrl});
  };
}

}  // namespace billing::ui
