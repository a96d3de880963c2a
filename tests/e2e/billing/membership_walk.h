#pragma once
// What the membership walks share: a member of the company signed in through the company hub's
// helpers, the page opened from the hub, and the requests the service was sent.

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "billing/membership_texts.h"
#include "e2e/company/company_hub_walk.h"

namespace e2e::membership_walk {

namespace mt = billing::membership_texts;

class MembershipWalkBase : public company_hub_walk::CompanyHubWalkBase,
                           public testing::WithParamInterface<AppLanguage> {
 protected:
  const AppLanguage& language() const override { return GetParam(); }
  std::string picture(const std::string& what) const {
    return "membership_" + what + "_" + GetParam().tag + ".png";
  }
  // A member of the company, whose program opens the browser that only notes addresses.
  void serveMember() {
    signInAs("MEMBER");
    run_->useNotingBrowser();
  }
  // Signs in, opens the hub and the hub's entry; `landmark` is a label of the loaded page.
  bool openMembership(const std::string& landmark) {
    if (!openHub()) return false;
    auto entry = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, text(mt::kTitle), 10s);
    EXPECT_TRUE(entry) << user().describeShowing();
    if (!entry) return false;
    seePage(picture("hub"), ATSPI_ROLE_PUSH_BUTTON, entry.name());
    user().click(entry);
    const bool shown = static_cast<bool>(user().waitForContaining(ATSPI_ROLE_LABEL, landmark, 10s));
    EXPECT_TRUE(shown) << user().describeShowing();
    return shown;
  }
  std::vector<FakeService::Request> sent(const std::string& method, const std::string& path) const {
    std::vector<FakeService::Request> found;
    for (const auto& r : service_->requests())
      if (r.method == method && r.path == path) found.push_back(r);
    return found;
  }
  // Until the service was sent `count` such requests.
  bool waitForSent(const std::string& method, const std::string& path, std::size_t count = 1) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (sent(method, path).size() < count && std::chrono::steady_clock::now() < deadline)
      user().settle(100ms);
    return sent(method, path).size() >= count;
  }
  // Drags the page's scroll bar to its end or its top, as a member with a mouse scrolls.
  void scrollPage(bool toEnd) {
    for (const auto& e : user().showing())
      if (e.role() == ATSPI_ROLE_SCROLL_BAR) {
        user().clickAt(e, 0.5, toEnd ? 0.995 : 0.005);
        user().settle(300ms);
        return;
      }
  }
  // Scrolls down by the scroll bar, a step at a time, until a control of that name shows; as a
  // member with a mouse looks for it.
  Element scrollTo(AtspiRole role, const std::string& name) {
    for (int step = 0; step <= 10; ++step) {
      if (auto found = user().find(role, name)) return found;
      for (const auto& e : user().showing())
        if (e.role() == ATSPI_ROLE_SCROLL_BAR) {
          user().clickAt(e, 0.5, std::min(0.995, 0.1 * step + 0.05));
          break;
        }
      user().settle(300ms);
    }
    return {};
  }
  // Tabs to the control and presses Space on it, as a keyboard user chooses.
  void chooseByKeyboard(AtspiRole role, const std::string& name, int tabs = 60) {
    auto found = tabTo(role, name, tabs);
    ASSERT_TRUE(found) << "Tab never reaches " << name << "; focus on "
                       << user().focused().describe() << "; showing:\n"
                       << user().describeShowing();
    user().press("space");
    user().settle(300ms);
  }
};

}  // namespace e2e::membership_walk
