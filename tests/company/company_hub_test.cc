// The company hub by role and by the last set-up status: its blocks and entries, the SMC entry,
// the waiting badges, the progress and the contribution wording.

#include "company/hub/company_hub.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;
using namespace company;
using texts::Language;

// The blanks around the name are deliberate: the view has to trim them. The role is passed on as
// given, so a test can also hand in an untidy one.
core::SessionState::Fields member(const char* type, const char* role) {
  core::SessionState::Fields f;
  f.token = "tok";
  f.tenantType = type;
  f.tenantRole = std::string(role);
  f.tenantName = " Acme ";
  return f;
}

// The result is dereferenced without a check, so pass only a body that readSetupStatus accepts;
// the tests here pass objects.
SetupStatus status(const json& body) { return *readSetupStatus(body); }

// Flattens the view into one list with the headings in brackets, so that a single comparison
// covers the blocks, their rows and the order of both.
std::vector<std::string> keys(const HubView& view) {
  std::vector<std::string> out;
  for (const auto& block : view.blocks) {
    out.push_back("[" + block.heading + "]");
    for (const auto& row : block.rows) out.push_back(row.key);
  }
  return out;
}

TEST(CompanyHub, BlocksAndEntriesByRole) {
  using V = std::vector<std::string>;
  // Every company role gets this block, and for administrators and owners it comes last. The table
  // leaves it out for those two, and the loop appends it.
  const V membership{"[MY MEMBERSHIP]", "companies_premium_access", "companies_leave"};
  // The member has the SMC switch on and still gets no SMC entry, so the switch alone is not
  // enough. The administrator has it off here; the next test covers that role with it on. A
  // personal workspace shows no blocks, even to its owner.
  const struct {
    const char* name;
    const char* type;
    const char* role;
    bool smc;
    V shown;
  } cases[] = {
      {"a member", "COMPANY", "MEMBER", true, membership},
      {"an administrator", "COMPANY", "ADMIN", false,
       V{"[MEMBERS]", "companies_members", "companies_subscription", "companies_dashboard",
         "[COMPANY SETTINGS]", "companies_auth_design", "companies_document_design",
         "companies_default_coins", "companies_profile"}},
      {"the owner", "COMPANY", "OWNER", true,
       V{"[MEMBERS]", "companies_members", "companies_signup_approval", "companies_subscription",
         "companies_dashboard", "companies_seat_plan", "[PAYMENTS]", "companies_payment_reviews",
         "companies_payments", "companies_groups", "companies_billing", "[COMPANY SETTINGS]",
         "companies_auth_design", "companies_document_design", "companies_smc_setup",
         "companies_telegram_groups", "companies_default_coins", "companies_setup"}},
      {"a personal workspace", "PERSONAL", "OWNER", true, V{}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto expected = c.shown;
    if (std::string(c.type) == "COMPANY" && std::string(c.role) != "MEMBER")
      expected.insert(expected.end(), membership.begin(), membership.end());
    const auto view =
        companyHubView(member(c.type, c.role), status(json::object()), c.smc, Language::English);
    EXPECT_EQ(keys(view), expected);
    EXPECT_EQ(view.card, std::string(c.type) == "COMPANY");
    EXPECT_EQ(view.companyName, "Acme");
    // Only the owner's card shows the progress.
    EXPECT_EQ(view.progress.has_value(),
              std::string(c.type) == "COMPANY" && std::string(c.role) == "OWNER");
  }
}

// The hub is built without any set-up status, so the entry must not wait for one. The role " admin
// " must still be taken as an administrator, whatever its blanks and case.
TEST(CompanyHub, TheSmcEntryNeedsTheSwitchOn) {
  for (const bool on : {false, true}) {
    const auto shown =
        keys(companyHubView(member("COMPANY", " admin "), std::nullopt, on, Language::English));
    EXPECT_EQ(std::find(shown.begin(), shown.end(), "companies_smc_setup") != shown.end(), on);
  }
}

// A count that is text reads as 0, and 1.9 is cut to 1. A negative count is passed on as it is: -3
// stays -3, so a row's waiting value being other than zero does not mean that something waits.
TEST(CompanyHub, AWaitingBadgeOnlyAboveZero) {
  const struct {
    const char* name;
    json waiting;
    int signups;
  } cases[] = {{"zero", {{"signups", 0}}, 0},
               {"negative", {{"signups", -3}}, -3},
               {"absent", nullptr, 0},
               {"not numbers", {{"signups", "4"}}, 0},
               {"one", {{"signups", 1.9}}, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    json body = json::object();
    // For the absent case the key is left out of the body altogether, rather than sent as null.
    if (!c.waiting.is_null()) body["waiting"] = c.waiting;
    const auto view =
        companyHubView(member("COMPANY", "OWNER"), status(body), false, Language::English);
    // The second row of the first block is the approval entry only for the owner; an administrator
    // has the subscription there. The key is checked first so that a changed order fails clearly
    // instead of comparing another row's count.
    const auto& row = view.blocks.front().rows[1];
    ASSERT_EQ(row.key, "companies_signup_approval");
    EXPECT_EQ(row.waiting, c.signups);
  }
}

// A missing total counts as 8, so 2 done gives 2 / 8 = 0.25. A total of 0 gives an empty bar
// instead of a division by zero. Only the boolean true completes the set-up: with the text "true",
// 8 of 8 fills the bar but the line and the button stay those of an unfinished one.
TEST(CompanyHub, TheProgressLineAndBar) {
  const struct {
    json body;
    std::string line;
    double fraction;
    std::string button;
  } cases[] = {
      {{{"done", 2}}, "Setup: 2 of 8 done", 0.25, "Continue setup"},
      {{{"done", 3}, {"total", 0}}, "Setup: 3 of 0 done", 0.0, "Continue setup"},
      {{{"done", 8}, {"total", 8}, {"complete", true}}, "Setup complete", 1.0, "Review setup"},
      {{{"done", 8}, {"complete", "true"}}, "Setup: 8 of 8 done", 1.0, "Continue setup"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body.dump());
    const auto view =
        companyHubView(member("COMPANY", "OWNER"), status(c.body), false, Language::English);
    ASSERT_TRUE(view.progress);
    EXPECT_EQ(view.progress->line, c.line);
    EXPECT_DOUBLE_EQ(view.progress->fraction, c.fraction);
    EXPECT_EQ(view.progress->button, c.button);
  }
  EXPECT_EQ(setupProgressLine(1, 8, false, Language::Malay), "Persediaan: 1 daripada 8 selesai");
}

// The funding model changes the wording of the owner's second block: its heading and the titles of
// its four rows. The match is exact, so "donation" in lower case keeps PAYMENTS.
TEST(CompanyHub, DonationsUseTheContributionWording) {
  const auto view =
      companyHubView(member("COMPANY", "OWNER"), status({{"funding_model", "DONATION"}}), false,
                     Language::English);
  ASSERT_EQ(view.blocks[1].heading, "CONTRIBUTIONS");
  std::vector<std::string> titles;
  for (const auto& row : view.blocks[1].rows) titles.push_back(row.title);
  EXPECT_EQ(titles, (std::vector<std::string>{"Contribution reviews", "Contributions",
                                              "Groups & contributions", "Contribution setup"}));
  EXPECT_EQ(companyHubView(member("COMPANY", "OWNER"), status({{"funding_model", "donation"}}),
                           false, Language::English)
                .blocks[1]
                .heading,
            "PAYMENTS");
}

}  // namespace
