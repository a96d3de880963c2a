#pragma once
// The sign-in designer's walks: the company administrator served with the designer's answers
// (a saved draft and a publish echoed back, the published versions, a logo's upload), and the
// steps they share.

#include <fstream>
#include <string>
#include <vector>

#include "company/designer/designer_texts.h"
#include "e2e/account/designer_walk.h"

namespace e2e {

inline const std::string kLogo(32, 'c');

// A small opaque PNG (a 2 x 2 teal square).
inline std::string logoPng() {
  static const unsigned char bytes[] = {
      0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44,
      0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0xFD,
      0xD4, 0x9A, 0x73, 0x00, 0x00, 0x00, 0x0F, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x60,
      0x98, 0xD6, 0x01, 0x42, 0x10, 0x0A, 0x00, 0x1D, 0x36, 0x04, 0x79, 0xE7, 0x19, 0x20, 0x20,
      0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
  return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

class SignInDesignerWalk : public DesignerWalk {
 protected:
  std::string picture(const std::string& step) const {
    return "sign_in_designer_" + step + "_" + GetParam().tag + ".png";
  }
  void serveTheDesigner() {
    serveTheAdministrator();
    const auto envelope = kNoDesign;
    // A saved draft comes back as the draft, as the server answers.
    service_->route("PUT", "/company/auth-design/draft", [](const FakeService::Request& request) {
      auto sent = json::parse(request.body, nullptr, false);
      json answer = {{"draft", sent.value("design", json())}, {"has_unpublished_changes", true}};
      return FakeService::Response::json(200, answer.dump());
    });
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
    service_->route("PUT", "/company/auth-design/images/logo",
                    FakeService::Response::json(200, json{{"id", kLogo}}.dump()));
    service_->route(
        "GET", "/public/auth-design-images/" + kLogo,
        FakeService::Response{
            .status = 200, .headers = {{"Content-Type", "image/png"}}, .body = logoPng()});
    std::ofstream(home_ / "logo.png", std::ios::binary) << logoPng();
  }
  const FakeService::Request* last(const std::string& method, const std::string& path) {
    sent_ = service_->requests();
    const FakeService::Request* found = nullptr;
    for (const auto& request : sent_)
      if (request.method == method && request.path == path) found = &request;
    return found;
  }
  void confirm() {
    auto yes = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(company::designer_texts::kConfirm), 5s);
    ASSERT_TRUE(yes) << user().describeShowing();
    user().click(yes);
  }
  // Tabs until the control with `role` named exactly `name` has the focus (an element's
  // pickers are named after the element, "Position Language picker").
  Element tabToNamed(AtspiRole role, const std::string& name, int tabs) {
    for (int i = 0; i < tabs; ++i) {
      auto focus = user().focused();
      if (focus && focus.role() == role && focus.name() == name) {
        user().settle(200ms);  // the list scrolls it into view
        return focus;
      }
      user().press("Tab");
      user().settle(60ms);
    }
    return {};
  }
  // Save draft pressed, its message waited for: the design the draft sent (null when none went).
  json saveDraft() {
    user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, text(company::designer_texts::kSave)));
    EXPECT_TRUE(
        user().waitForContaining(ATSPI_ROLE_LABEL, text(company::designer_texts::kDraftSaved), 5s))
        << user().describeShowing();
    const auto* draft = last("PUT", "/company/auth-design/draft");
    return draft ? json::parse(draft->body).at("design") : json();
  }
  std::vector<FakeService::Request> sent_;
};

}  // namespace e2e
