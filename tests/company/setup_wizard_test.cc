// The set-up wizard's reading of the status: every step "To do" until listed, the total kept
// when an answer has none, the billing hint's period and the next step offered.

#include "company/setup/setup_wizard.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;
using namespace company;
using texts::Language;

// Turns status bodies into wizard values through readSetupStatus and applySetupWizardStatus,
// without a service, and checks the step chips, the next step offered and the billing hint drawn
// from them. after() takes the earlier values by copy and returns the updated ones, so a test
// chains answers by passing the last result back in, or starts afresh by leaving it out. It
// dereferences the read status unchecked, so the body has to be one that readSetupStatus accepts.
SetupWizardValues after(const json& body, SetupWizardValues values = {}) {
  applySetupWizardStatus(values, *readSetupStatus(body));
  return values;
}

TEST(SetupWizard, WithoutStepsEveryStepIsToDoAndTheTotalIsKept) {
  auto values = after({{"done", 1}});
  for (const auto& item : setupChecklistCatalogue())
    EXPECT_EQ(setupStepChip(values.statusOf(item.key)), StepChip::Todo) << item.key;
  EXPECT_EQ(values.total, 8);
  // Starts from the previous values, so a total of 5 and a skipped email step are in place before
  // the next answer, which mentions neither. The extra braces make steps an array holding one
  // object; without them the pairs would form a single object.
  values = after({{"total", 5}, {"steps", {{{"key", "email"}, {"status", "skipped"}}}}}, values);
  values = after({{"done", 2}}, values);
  EXPECT_EQ(values.total, 5) << "an answer without a total keeps the last one";
  EXPECT_EQ(values.done, 2);
  EXPECT_EQ(values.statusOf("email"), "todo") << "each answer replaces the statuses";
  EXPECT_EQ(setupStepChip("skipped"), StepChip::Optional);
  EXPECT_EQ(setupStepChip("done"), StepChip::Done);
}

TEST(SetupWizard, TheNextStepOnlyWhenAStepBecameDone) {
  const auto done =
      after({{"steps", {{{"key", "signup"}, {"status", "done"}}}}, {"next_step", "billing"}});
  // An offer needs three things at once: the step was not done before, it is done now, and
  // next_step is a key of the catalogue. The refused cases break one of these each. A step that
  // was unlisted before counts as not done.
  const struct {
    const char* name;
    std::optional<std::string> before;
    SetupWizardValues now;
    std::optional<std::string> offered;
  } cases[] = {
      {"to do, then done", "todo", done, "billing"},
      {"unlisted, then done", std::nullopt, done, "billing"},
      {"done before", "done", done, std::nullopt},
      {"still to do", "todo", after({{"next_step", "billing"}}), std::nullopt},
      {"no next step", "todo", after({{"steps", {{{"key", "signup"}, {"status", "done"}}}}}),
       std::nullopt},
      {"a next step outside the catalogue", "todo",
       after({{"steps", {{{"key", "signup"}, {"status", "done"}}}}, {"next_step", "rocket"}}),
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(nextStepOffer(c.before, c.now, "signup"), c.offered);
  }
  EXPECT_EQ(findChecklistItem("billing")->title.form(Language::English), "Company billing");
}

TEST(SetupWizard, TheBillingHintNamesTheBillingPeriod) {
  const auto billing = [](json step) {
    // The given step goes second, behind a billing step that lacks the basics, so the hint tells
    // which of the two was used.
    step["key"] = "billing";
    const auto values = after({{"steps", {{{"key", "billing"}, {"missing", "basics"}}, step}}});
    return billingStepHint(values.billingMissing, values.billingInterval, Language::English);
  };
  const auto yearly =
      after({{"steps",
              {{{"key", "billing"}, {"missing", "price"}, {"billing_interval", "YEARLY"}},
               {{"key", "billing"}, {"missing", "basics"}}}}});
  EXPECT_EQ(billingStepHint(yearly.billingMissing, yearly.billingInterval, Language::English),
            "Still needed: a price for 365 days on at least one paid group (Premium, VIP ...) in "
            "Groups & prices. Your billing period is 365 days, so a price for the other period "
            "does not count.")
      << "the first billing step counts";
  // An empty interval gets the 30-day wording, the same as MONTHLY.
  for (const char* interval : {"MONTHLY", ""}) {
    const auto monthly = after(
        {{"steps", {{{"key", "billing"}, {"missing", "price"}, {"billing_interval", interval}}}}});
    EXPECT_NE(billingStepHint(monthly.billingMissing, monthly.billingInterval, Language::English)
                  ->find("30 days, so"),
              std::string::npos);
  }
  // Thirty characters end inside the word "basics", which is enough to tell this hint from the
  // others. An absent hint becomes an empty text and fails the comparison.
  EXPECT_EQ(billing({{"missing", "payment_method"}}).value_or("").substr(0, 30),
            "Still needed: the billing basi")
      << "the first billing step holds";
  EXPECT_EQ(billingStepHint(std::string("other"), std::nullopt, Language::English), std::nullopt);
  EXPECT_EQ(billingStepHint(std::nullopt, std::nullopt, Language::English), std::nullopt);
}

}  // namespace
