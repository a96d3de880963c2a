// The company context: a company session's brand becomes the site-information overlay and its
// languages the allowed ones; late answers for a workspace left meanwhile are dropped.

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/debug_log.h"
#include "common/states/locale_state.h"
#include "core/server/site_info_state.h"
#include "core/session/company_context.h"
#include "core/session/session_state.h"
#include "platform/storage/preference_store.h"
#include "support/temp_preferences.h"

namespace {

using nlohmann::json;
using Answer = std::function<void(platform::Result<json>)>;

// Drives a company context with a hand-held brand loader. Each request the context makes is
// recorded by its token, and its callback is kept, so a test decides when an answer arrives, in
// which order, and whether it comes after the tenant has changed. Session updates are what set the
// context going; the results are read from the site information and the locale state. Tests call
// createContext themselves, before or after entering a company, because both orders matter.
class CompanyContextTest : public testing::Test {
 protected:
  CompanyContextTest() {
    locale_ = std::make_unique<common::LocaleState>(*store_);
    // The site's own values, which must show again once a company is left.
    site_.replaceSiteInfo(core::parseSiteInfo(
        {{"company_name", "Site Owner"}, {"support_email", "help@site.example.test"}}));
  }
  ~CompanyContextTest() override {
    // The context was built over *locale_, and that over *store_, so they are taken down from the
    // outside in.
    context_.reset();
    locale_.reset();
  }

  void createContext() {
    context_ = std::make_unique<core::CompanyContext>(
        session_, *locale_, site_, [this](const std::string& token, Answer done) {
          // Token and callback are pushed together, so requests_[i] and pending_[i] belong to the
          // same request.
          requests_.push_back(token);
          pending_.push_back(std::move(done));
        });
  }
  void enterCompany(std::int64_t id, std::string token, std::string name) {
    // All four fields change in one update, so the context can't see a new token beside the old
    // tenant.
    session_.update([&](core::SessionState::Fields& f) {
      f.token = std::move(token);
      f.tenantId = id;
      f.tenantName = std::move(name);
      f.tenantType = "COMPANY";
    });
  }

  support::TempPreferences store_{"company-test"};
  std::unique_ptr<common::LocaleState> locale_;
  core::SessionState session_;
  core::SiteInfoState site_;
  std::unique_ptr<core::CompanyContext> context_;
  std::vector<std::string> requests_;
  std::vector<Answer> pending_;
};

TEST_F(CompanyContextTest, ABrandArrivesThenLeavingTheCompanyDropsIt) {
  enterCompany(7, "t1", "Acme");
  createContext();  // a restored company session loads at once
  ASSERT_EQ(requests_, std::vector<std::string>{"t1"});
  // An update that changes no field still runs, but it must not ask for the brand again.
  session_.update([](auto&) {});  // same tenant and token: no second request
  EXPECT_EQ(requests_.size(), 1u);

  // Of the two languages only "ms" remains in the effective list. The default "fr" is not in that
  // list, so the locale becomes "ms".
  pending_[0](json{
      {"company_name", "Acme Trading"}, {"languages", {"ms", "fr"}}, {"default_language", "fr"}});
  EXPECT_EQ(site_.siteInfoValue("company_name"), "Acme Trading");
  // The company's map replaces the site's as a whole: a key it lacks reads as empty and does not
  // fall back to the site's support address.
  EXPECT_EQ(site_.siteInfoValue("support_email"), std::nullopt) << "the company's map wins";
  EXPECT_EQ(locale_->currentLocaleTag(), "ms");
  EXPECT_EQ(locale_->effectiveLanguages(), std::vector<std::string>{"ms"});
  // A language set by the company must not count as the user's own choice.
  EXPECT_FALSE(locale_->hasLanguageChoice());

  // The token stays the same; the tenant type alone ends the company context.
  session_.update([](core::SessionState::Fields& f) { f.tenantType = "PERSONAL"; });
  EXPECT_EQ(site_.siteInfoValue("company_name"), "Site Owner");
  EXPECT_FALSE(locale_->companyLanguages().has_value());
  EXPECT_EQ(locale_->currentLocaleTag(), "ms") << "the language stays after leaving";
}

TEST_F(CompanyContextTest, FailedLateAndRepeatedBrandRequests) {
  createContext();
  EXPECT_TRUE(requests_.empty()) << "signed out: nothing to load";

  std::vector<std::string> lines;
  // The capture writes into lines, so lines is declared first and outlives it.
  common::DebugLogCapture capture([&](const std::string& line) { lines.push_back(line); });
  enterCompany(7, "t1", "Acme");
  pending_.back()(std::unexpected(platform::Failure::plain("timed out")));
  EXPECT_EQ(site_.siteInfoValue("company_name"), "Acme") << "the tenant's name stands in";
  EXPECT_EQ(lines, std::vector<std::string>{"Unable to load the company brand: timed out"});

  enterCompany(7, "t2", "Acme");  // a new token reloads
  enterCompany(9, "t3", "Beta");  // a switch before the answer
  EXPECT_EQ(requests_, (std::vector<std::string>{"t1", "t2", "t3"}));
  // The answer to the "t2" request, made for tenant 7. Tenant 9 is current by now, so the name
  // shown is still the one set after the first failure.
  pending_[1](json{{"company_name", "Acme late"}});
  EXPECT_EQ(site_.siteInfoValue("company_name"), "Acme") << "an answer for a left tenant drops";
  pending_[2](json{{"company_name", "Beta Ltd"}});
  EXPECT_EQ(site_.siteInfoValue("company_name"), "Beta Ltd");
  EXPECT_EQ(site_.companyId(), 9);

  context_.reset();
  // The kept callback is called a second time, now that its context is gone. It has to notice that
  // and leave the site information alone.
  pending_[2](json{{"company_name", "after the end"}});  // must not touch a gone context
  EXPECT_EQ(site_.siteInfoValue("company_name"), "Beta Ltd");
}

}  // namespace

namespace {

TEST_F(CompanyContextTest, AnEmptyLanguageListChangesNothingAndTheDesignTravelsAsText) {
  enterCompany(9, "t9", "Acme");
  createContext();
  ASSERT_EQ(pending_.size(), 1u);
  // Taken before the answer, so the test holds whatever the starting value is.
  const auto before = locale_->companyLanguages();
  pending_[0](json{{"company_name", "Acme"},
                   {"languages", json::array()},
                   {"auth_design", {{"theme", {{"layout", "split"}}}}}});
  EXPECT_EQ(locale_->companyLanguages(), before);
  // Site information holds text, so the nested object arrives serialized. It is parsed again for
  // the comparison, which keeps spacing and key order out of it.
  const auto design = site_.siteInfoValue("auth_design");
  ASSERT_TRUE(design);
  EXPECT_EQ(json::parse(*design), (json{{"theme", {{"layout", "split"}}}}));
  EXPECT_EQ(site_.siteInfoValue("telegram_url"), std::nullopt);
}

}  // namespace
