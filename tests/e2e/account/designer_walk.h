#pragma once
// What the sign-in designer's walks stand on: a company administrator of "Acme Trading" signed
// in, and the way from the home to the designer (Settings, the company hub at 1,280 px, the
// designer's tile).

#include <chrono>
#include <string>

#include "account/area/account_area_texts.h"
#include "company/designer/designer_texts.h"
#include "e2e/walk.h"

namespace e2e {

class DesignerWalk : public Walk, public testing::WithParamInterface<AppLanguage> {
 protected:
  std::string text(const texts::TextRow& row) const { return GetParam().text(row); }

  // The administrator's sign-in, the workspace, the brand, and no design saved yet.
  void serveTheAdministrator() {
    serveCompanyRole("ADMIN");
    const auto brand = json{{"company_name", "Acme Trading"}, {"corp_id", "77"}}.dump();
    service_->route("GET", "/company/brand", FakeService::Response::json(200, brand));
    service_->route("GET", "/app-site-info", FakeService::Response::json(200, brand));
    service_->route("GET", "/company/auth-design", FakeService::Response::json(200, kNoDesign));
  }

  // Starts the program in the walk's language, signs in by keyboard and opens the designer;
  // false when the walk stops there (check HasFatalFailure).
  bool startInTheDesigner() {
    run_->storePreference("locale_tag", GetParam().tag);
    if (!start()) return false;
    signInWithKeyboard();
    if (HasFatalFailure()) return false;
    openTheDesigner();
    return !HasFatalFailure();
  }

  // From the home once signed in: Settings, the company hub, the designer's tile.
  void openTheDesigner() {
    using namespace std::chrono_literals;
    auto settings = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, GetParam().settings, 20s);
    ASSERT_TRUE(settings) << user().describeShowing();
    user().click(settings);
    ASSERT_TRUE(run_->resizeWindow(1280, 900));
    auto companies = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON,
                                              text(account::area_texts::kCompanyHubTitle), 5s);
    ASSERT_TRUE(companies) << user().describeShowing();
    user().click(companies);
    auto tile =
        user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, text(company::designer_texts::kTitle), 5s);
    ASSERT_TRUE(tile) << user().describeShowing();
    user().click(tile);
  }

  static constexpr const char* kNoDesign = R"({"draft":null,"has_unpublished_changes":false})";
};

}  // namespace e2e
