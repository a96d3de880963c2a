// The sign-in designer as a company administrator walks it, once in each language: from the
// company hub at 1,280 px (and 700 px), a layout, an element moved down from the keyboard, a
// title, Save draft, Publish after its question, the published versions and a Load.

#include "account/area/account_area_texts.h"
#include "company/designer_texts.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace dt = company::designer_texts;

class SignInDesignerWalk : public Walk, public testing::WithParamInterface<AppLanguage> {
 protected:
  std::string text(const texts::TextRow& row) const { return GetParam().text(row); }
  std::string picture(const std::string& step) const {
    return "sign_in_designer_" + step + "_" + GetParam().tag + ".png";
  }
  void serveTheDesigner() {
    auto login = json::parse(signedIn().body);
    login["tenant_role"] = "ADMIN";
    login["corp_id"] = "77";
    service_->route("POST", "/login", FakeService::Response::json(200, login.dump()));
    service_->route("GET", "/tenants",
                    FakeService::Response::json(200, json::array({{{"id", 5},
                                                                   {"name", "Acme Desk"},
                                                                   {"tenant_type", "COMPANY"},
                                                                   {"role", "ADMIN"},
                                                                   {"corp_id", "77"}}})
                                                         .dump()));
    const auto brand = json{{"company_name", "Acme Trading"}, {"corp_id", "77"}}.dump();
    service_->route("GET", "/company/brand", FakeService::Response::json(200, brand));
    service_->route("GET", "/app-site-info", FakeService::Response::json(200, brand));
    const auto envelope = R"({"draft":null,"has_unpublished_changes":false})";
    service_->route("GET", "/company/auth-design", FakeService::Response::json(200, envelope));
    service_->route(
        "PUT", "/company/auth-design/draft",
        FakeService::Response::json(200, R"({"draft":null,"has_unpublished_changes":true})"));
    service_->route("POST", "/company/auth-design/publish",
                    [](const FakeService::Request& request) {
                      auto sent = json::parse(request.body, nullptr, false);
                      json answer = {{"draft", sent.value("design", json())},
                                     {"has_unpublished_changes", false},
                                     {"published", sent.value("design", json())}};
                      return FakeService::Response::json(200, answer.dump());
                    });
    service_->route("GET", "/company/auth-design/history",
                    FakeService::Response::json(
                        200, R"({"versions":[{"id":41,"version":2,"live":true,)"
                             R"("published_at":"2026-03-01T10:00:00Z","published_by":"Ann"},)"
                             R"({"id":40,"version":1,"action":"RESET"}],"limit":20})"));
    service_->route("POST", "/company/auth-design/history/40/restore",
                    FakeService::Response::json(200, envelope));
    run_->storePreference("locale_tag", GetParam().tag);
  }
  const FakeService::Request* last(const std::string& method, const std::string& path) {
    sent_ = service_->requests();
    const FakeService::Request* found = nullptr;
    for (const auto& request : sent_)
      if (request.method == method && request.path == path) found = &request;
    return found;
  }
  void confirm() {
    auto yes = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(dt::kConfirm), 5s);
    ASSERT_TRUE(yes) << user().describeShowing();
    user().click(yes);
  }
  std::vector<FakeService::Request> sent_;
};

TEST_P(SignInDesignerWalk, DesignSaveAndPublishAndLoadAVersion) {
  serveTheDesigner();
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  auto settings = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, GetParam().settings, 20s);
  ASSERT_TRUE(settings) << user().describeShowing();
  user().click(settings);
  ASSERT_TRUE(run_->resizeWindow(1280, 900));
  auto companies = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON,
                                            text(account::area_texts::kCompanyHubTitle), 5s);
  ASSERT_TRUE(companies) << user().describeShowing();
  user().click(companies);
  auto tile = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, text(dt::kTitle), 5s);
  ASSERT_TRUE(tile) << user().describeShowing();
  user().click(tile);
  seePage(picture("1280"), ATSPI_ROLE_PUSH_BUTTON, text(dt::kPublish));

  // An element moved twice: by a click, then from the keyboard on the same button.
  auto down = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(dt::kMoveDown), 5s);
  ASSERT_TRUE(down) << user().describeShowing();
  user().click(down);
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, text(dt::kUnpublished), 5s))
      << user().describeShowing();
  user().press("space");
  user().settle(200ms);

  auto title = user().waitFor(ATSPI_ROLE_TEXT, "", 3s);
  for (auto& element : user().showing())
    if (element.role() == ATSPI_ROLE_TEXT && element.name() == text(dt::kTitleField))
      title = element;
  ASSERT_TRUE(title) << user().describeShowing();
  user().click(title);
  user().type("Acme Desk");
  user().settle(200ms);

  user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, text(dt::kSave)));
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, text(dt::kDraftSaved), 5s))
      << user().describeShowing();
  const auto* draft = last("PUT", "/company/auth-design/draft");
  ASSERT_TRUE(draft);
  const auto design = json::parse(draft->body).at("design");
  // The Text section starts on English whatever the member reads.
  EXPECT_EQ(design.at("text").at("en").at("title"), "Acme Desk");
  EXPECT_EQ(design.at("elements").at(2).at("key"), "language")
      << "the first element two places down: " << design.at("elements").dump();

  user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, text(dt::kPublish)));
  confirm();
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, text(dt::kPublished), 5s))
      << user().describeShowing();
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, text(dt::kUnpublished), 5s));

  user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, text(dt::kHistory)));
  seePage(picture("history"), ATSPI_ROLE_LABEL, text(dt::kVersionsTitle));
  EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, text(dt::kResetRow))) << user().describeShowing();
  Element load;
  for (auto& element : user().showing())
    if (element.role() == ATSPI_ROLE_PUSH_BUTTON && element.name() == text(dt::kLoad))
      load = element;  // the last row's: version 1
  ASSERT_TRUE(load) << user().describeShowing();
  user().click(load);
  confirm();
  ASSERT_TRUE(service_->waitForRequests(sent_.size() + 2));
  EXPECT_TRUE(last("POST", "/company/auth-design/history/40/restore"));

  ASSERT_TRUE(run_->resizeWindow(700, 900));
  user().settle(300ms);
  seePage(picture("700"), ATSPI_ROLE_PUSH_BUTTON, text(dt::kPublish));
}

INSTANTIATE_TEST_SUITE_P(FourLanguages, SignInDesignerWalk, testing::ValuesIn(kAppLanguages),
                         [](const testing::TestParamInfo<AppLanguage>& info) {
                           return info.param.tag;
                         });

}  // namespace
}  // namespace e2e
