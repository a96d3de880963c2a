// The Document Designer from the hub by keyboard: its page says what it will hold and the
// documents' language, asks the service nothing, and is left by Escape and by Back.

#include "company/ui/document_design_screen_texts.h"
#include "e2e/company/company_hub_walk.h"

namespace e2e {
namespace {

using namespace company_hub_walk;

class DocumentDesignWalk : public CompanyHubWalk {};

TEST_P(DocumentDesignWalk, TheDocumentDesignerOpensFromTheHubAndIsLeftByEscapeAndBack) {
  namespace dt = company::document_design_texts;
  signInAs("OWNER");
  status({{"done", 2}});
  if (!openHub()) return;
  const auto entry = text(dt::kTitle);
  // The entry stands below the fold: the hub is awaited by its set-up card.
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, text(ht::kContinueSetup), 10s))
      << user().describeShowing();
  const auto before = service_->requests().size();
  for (const char* leave : {"Escape", "Back"}) {
    SCOPED_TRACE(leave);
    ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, entry, 60))
        << "Tab never reaches " << entry << "; focus on " << user().focused().describe();
    user().press("Return");
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, text(dt::kHolds), 10s))
        << user().describeShowing();
    // The page's documents are in the member's language.
    ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, text(dt::kLanguage), 5s))
        << user().describeShowing();
    if (std::string(leave) == "Escape") {
      seePage(picture("document_design"), ATSPI_ROLE_LABEL, text(dt::kHolds));
      user().press("Escape");
    } else {
      auto back = tabTo(ATSPI_ROLE_PUSH_BUTTON, text(common::ui::control_texts::kBack), 10);
      ASSERT_TRUE(back) << "Tab never reaches Back; focus on " << user().focused().describe();
      user().press("Return");
    }
    ASSERT_TRUE(
        user().waitFor(ATSPI_ROLE_LABEL, text(account::area_texts::kCompanyHubTitle), 10s) &&
        user().waitFor(ATSPI_ROLE_PUSH_BUTTON, entry, 5s))
        << leave << " does not lead back to the hub; showing:\n"
        << user().describeShowing();
  }
  // Opening the page asks the company's service nothing (back on the hub its status is read
  // again; the home behind it reads its own).
  const auto asked = service_->requests();
  for (std::size_t i = before; i < asked.size(); ++i)
    if (asked[i].path.starts_with("/company/")) {
      EXPECT_EQ(asked[i].path, "/company/setup-status");
    }
}

INSTANTIATE_TEST_SUITE_P(FourLanguages, DocumentDesignWalk, testing::ValuesIn(kAppLanguages),
                         [](const testing::TestParamInfo<AppLanguage>& info) {
                           return std::string(info.param.tag);
                         });

}  // namespace
}  // namespace e2e
