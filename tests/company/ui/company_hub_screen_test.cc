// The company hub and the set-up wizard in a real window against the loopback service: the
// owner's progress and badges read again back from a page and after a workspace switch, a
// member's hub that asks nothing, and the wizard's next step offered in the message bar.

#include "company/ui/hub/company_hub_screen.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "account/account_page_test.h"
#include "company/ui/setup/setup_wizard_screen.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;

constexpr char kStatus[] = "/company/setup-status";

class CompanyHubScreenTest : public account_test::AccountPageTest {
 protected:
  // The token is a parameter so that a test can stand for a second workspace, with its own name
  // and token, in the same session.
  void signInAs(const char* role, const char* name = "Acme", const char* token = "tok-1") {
    session_->update([&](core::SessionState::Fields& f) {
      f.token = token;
      f.tenantType = "COMPANY";
      f.tenantRole = std::string(role);
      f.tenantName = std::string(name);
    });
  }
  // Replaces the answer for the next read. It has to be called before the step that makes the page
  // read again, or that read gets the old numbers.
  void answerStatus(const json& body) {
    service_->route("GET", kStatus, FakeService::Response::json(200, body.dump()));
  }
  // Lends the hub what another subsystem would: a page, the words of its tile, and a check whether
  // SMC is on. The check counts its calls and answers yes at once, so no request is made for it.
  void openHub() {
    auto screens = std::make_shared<account::ui::CompanyHubScreens>();
    screens->smcSetup = [](common::ui::AppScope&) -> std::unique_ptr<Gtk::Widget> {
      return std::make_unique<Gtk::Label>("smc");
    };
    screens->smcTile = [](texts::Language) {
      return std::pair<std::string, std::string>("SMC setup", "Share SMC alerts");
    };
    screens->smcAvailable = [this](const core::SessionApi&, std::function<void(bool)> done) {
      ++smcAsked_;
      done(true);
      return core::ApiCall{};
    };
    // The raw pointer is taken before ownership moves to open, since the unique_ptr is empty
    // afterwards.
    auto hub = std::make_unique<company::ui::CompanyHubScreen>(
        *scope_, account::ui::LeaveCompanyServices{}, screens);
    hub_ = hub.get();
    open(std::move(hub));
  }
  bool waitFor(const char* name, const std::string& value) {
    return support::pumpUntil([&] { return text(name) == value; }, 10s);
  }

  company::ui::CompanyHubScreen* hub_ = nullptr;
  int smcAsked_ = 0;
};

TEST_F(CompanyHubScreenTest, TheOwnersNumbersAreReadAgainBackFromAPageAndInANewWorkspace) {
  signInAs("OWNER");
  // The answer gives no total, yet the line reads "2 of 8". One sign-up waiting shows its badge,
  // while a count of 0 shows none.
  answerStatus({{"done", 2}, {"waiting", {{"signups", 1}, {"platform_invoices", 0}}}});
  openHub();
  ASSERT_TRUE(waitFor("companies_setup_progress", "Setup: 2 of 8 done"));
  EXPECT_EQ(text("companies_setup_name"), "Acme");
  EXPECT_TRUE(visible("companies_signup_approval-badge"));
  EXPECT_EQ(text("companies_signup_approval-badge"), "1 waiting");
  EXPECT_FALSE(visible("companies_seat_plan-badge"));
  EXPECT_TRUE(visible("companies_smc_setup"));
  EXPECT_EQ(text("companies_setup_continue"), "Continue setup");
  screenshot("company_hub_owner.png");

  // No "waiting" part at all this time, to prove that an old badge is cleared and not kept when
  // its count is absent.
  answerStatus({{"done", 3}});
  click("companies_subscription");
  ASSERT_TRUE(support::pumpUntil([&] { return visible("companies_subscription_page"); }, 5s));
  // Leaving the page is what makes the hub read its numbers again; nothing else asks for them
  // here.
  navigator_->pop();
  ASSERT_TRUE(waitFor("companies_setup_progress", "Setup: 3 of 8 done"));
  EXPECT_FALSE(visible("companies_signup_approval-badge")) << "the new answer has none waiting";
  // One read on opening and one on coming back.
  EXPECT_EQ(requestsTo(kStatus), 2u);
  EXPECT_EQ(smcAsked_, 1) << "a returning page reads no SMC switch";

  answerStatus({{"done", 8}, {"total", 8}, {"complete", true}});
  // The change of workspace is announced first and the new tenant signed in after, so the hub has
  // to drop Acme's numbers and read again for Beta.
  session_->beginWorkspaceChange();
  signInAs("OWNER", "Beta", "tok-2");
  ASSERT_TRUE(waitFor("companies_setup_progress", "Setup complete"));
  EXPECT_EQ(text("companies_setup_name"), "Beta");
  EXPECT_EQ(text("companies_setup_continue"), "Review setup");
  // Unlike a return from a page, a new workspace may have another SMC switch, so that is asked for
  // again too.
  EXPECT_EQ(smcAsked_, 2);
  EXPECT_EQ(requestsTo(kStatus), 3u);

  // Only the tenant type changes; the hub must react to it without being opened again.
  session_->update([](core::SessionState::Fields& f) { f.tenantType = "PERSONAL"; });
  support::pumpFor(50ms);
  EXPECT_FALSE(visible("companies_setup_card"));
  EXPECT_FALSE(visible("companies_leave")) << "a personal workspace leaves the list empty";
}

// Back from any page the hub opened, by its Back or by Escape, the keyboard is on what opened
// it, and stays there when the refreshed progress arrives.
TEST_F(CompanyHubScreenTest, BackFromAPageTheFocusIsOnWhatOpenedIt) {
  signInAs("OWNER");
  answerStatus({{"done", 2}});
  openHub();
  ASSERT_TRUE(waitFor("companies_setup_progress", "Setup: 2 of 8 done"));
  // The openers cover entries of the list and the card's own button, because each has to get the
  // focus back.
  for (const char* opener : {"companies_subscription", "companies_auth_design",
                             "companies_setup_continue", "companies_premium_access"}) {
    SCOPED_TRACE(opener);
    // Counted afresh in each round, as every return adds one more read to the total.
    const auto asked = requestsTo(kStatus);
    gtk_widget_grab_focus(find(opener));
    gtk_widget_activate(find(opener));
    // The hub stands at depth 2, so 3 means that the opened page is on top of it.
    ASSERT_TRUE(support::pumpUntil([&] { return navigator_->depth() == 3; }, 5s));
    support::pumpFor(30ms);
    // Without this the last check could pass simply because the focus had never left the opener.
    ASSERT_FALSE(gtk_widget_has_focus(find(opener)));
    navigator_->pop();
    ASSERT_TRUE(support::pumpUntil([&] { return requestsTo(kStatus) == asked + 1; }, 5s));
    // The request has been made but its answer may not be drawn yet; the extra time lets the
    // refreshed progress arrive, which is when the focus could be lost.
    support::pumpFor(60ms);
    auto* focus = gtk_window_get_focus(window_->gobj());
    EXPECT_EQ(focus, find(opener))
        << "the focus is on " << (focus ? gtk_widget_get_name(focus) : "nothing");
  }
}

TEST_F(CompanyHubScreenTest, AMembersHubAsksNothing) {
  signInAs("MEMBER");
  openHub();
  // There is nothing to wait for when nothing should happen, so the loop just runs long enough for
  // a stray request to show.
  support::pumpFor(150ms);
  EXPECT_EQ(requestsTo(kStatus), 0u);
  EXPECT_EQ(smcAsked_, 0);
  EXPECT_EQ(text("companies_setup_line"), "Company information, members and access");
  EXPECT_FALSE(visible("companies_setup_progress"));
  EXPECT_TRUE(visible("companies_premium_access"));
  EXPECT_TRUE(visible("companies_leave"));
  // A member sees neither the entry nor its section heading, so no empty section is left behind.
  EXPECT_FALSE(visible("companies_members"));
  EXPECT_FALSE(visible("companies_section_members"));
  click("companies_premium_access");
  ASSERT_TRUE(support::pumpUntil([&] { return visible("companies_premium_access_page"); }, 5s))
      << "an entry no subsystem lent opens its not-ready page";
}

TEST_F(CompanyHubScreenTest, AStepThatBecameDoneOffersTheNextInTheMessageBar) {
  signInAs("OWNER");
  // Sign-up starts as not done. The later answer marks it done, and it is this difference between
  // two reads that brings up the offer.
  answerStatus({{"done", 5}, {"steps", {{{"key", "signup"}, {"status", "todo"}}}}});
  auto wizard = std::make_unique<company::ui::SetupWizardScreen>(*scope_);
  open(std::move(wizard));
  ASSERT_TRUE(waitFor("company_setup_progress", "Setup: 5 of 8 done"));
  EXPECT_EQ(text("company_setup_step_signup_chip"), "To do");
  // A step that is not done shows its place in the order as its badge; sign-up's badge turns into
  // a check mark further down.
  EXPECT_EQ(text("company_setup_step_email_badge"), "2");

  // Set before the step is opened, so that coming back finds sign-up done. Billing lacks its price
  // and has the interval YEARLY, which its subtitle words as "a price for 365 days".
  answerStatus({{"done", 6},
                {"next_step", "billing"},
                {"steps",
                 {{{"key", "signup"}, {"status", "done"}},
                  {{"key", "billing"}, {"missing", "price"}, {"billing_interval", "YEARLY"}}}}});
  click("company_setup_step_signup");
  // Waits until some page other than the wizard is on top; going back earlier would pop the wizard
  // itself.
  ASSERT_TRUE(support::pumpUntil(
      [&] {
        return navigator_->currentPage() != nullptr &&
               std::string(navigator_->currentPage()->get_name()) != "company_setup";
      },
      5s));
  navigator_->pop();
  ASSERT_TRUE(
      support::pumpUntil([&] { return message() == "Step done. Next: Company billing"; }, 10s));
  EXPECT_EQ(text("company_setup_step_signup_chip"), "\xe2\x9c\x93 Done");
  EXPECT_EQ(text("company_setup_step_signup_badge"), "\xe2\x9c\x93");
  EXPECT_NE(text("company_setup_step_billing_subtitle").find("a price for 365 days"),
            std::string::npos);
  screenshot("company_setup_wizard.png");

  // "Open" runs the next step: the billing choice; dismissing it opens nothing but reloads.
  const auto before = requestsTo(kStatus);
  // The old offer is put away and seen to be gone, so that any message found at the end must be a
  // new one.
  bar_->hideCurrent();
  ASSERT_TRUE(support::pumpUntil([&] { return message().empty(); }, 5s));
  // The page on top has to be the wizard again; the pointer is used to run the step and later to
  // check that no page was pushed.
  auto* wizardPage = dynamic_cast<company::ui::SetupWizardScreen*>(navigator_->currentPage());
  ASSERT_NE(wizardPage, nullptr);
  wizardPage->runSetupStep("billing");
  ASSERT_TRUE(support::pumpUntil([&] { return visible("company_setup_billing_policy"); }, 5s));
  modals_->close();
  // Closing the choice without choosing still causes exactly one more read.
  ASSERT_TRUE(support::pumpUntil([&] { return requestsTo(kStatus) == before + 1; }, 10s));
  EXPECT_EQ(navigator_->currentPage(), wizardPage);
  // Both reads now say that sign-up is done, so there is no change from not done to done to
  // announce.
  EXPECT_EQ(message(), "") << "a step already done offers nothing";
}

}  // namespace
