// The company information's checks, body, country test and its load and save against the
// loopback service.

#include "company/setup/company_information.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "common/places/country_list.h"
#include "support/main_loop.h"
#include "support/session_service_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using namespace company;

// The load and the save use the same path and differ only in the method.
constexpr char kPath[] = "/company/profile";

// The positions matter, since companyProfileBody maps each to a key: name, registration id, email,
// website, telephone, two address lines, city, state and postal code. The second address line is
// the empty one, and the name has blanks around it to be trimmed.
std::array<std::string, 10> filled() {
  return {" Acme ", "R-1", "a@acme.io", "acme.io", "+60 1", "1 Road", "", "KL", "WP", "50000"};
}

// Blanks at the ends do not count, and characters are counted rather than bytes: "株" takes three
// bytes in UTF-8 but is one character and fails, while "株式" passes.
TEST(CompanyInformationChecks, ARequiredFieldNeedsTwoCharacters) {
  const std::pair<const char*, bool> cases[] = {{"A", false}, {"  A   ", false}, {"", false},
                                                {"Ab", true}, {" 株式 ", true},  {"株", false}};
  for (const auto& [text, valid] : cases) EXPECT_EQ(companyFieldValid(text), valid) << text;
}

// The code is trimmed and its case ignored. "UK" fails because the list has the United Kingdom
// under GB.
TEST(CompanyInformationChecks, FindCountry) {
  const std::pair<const char*, bool> cases[] = {
      {"gb", true}, {" GB ", true}, {"GB", true}, {"UK", false}, {"", false}};
  for (const auto& [text, known] : cases) EXPECT_EQ(findCountry(text), known) << text;
  EXPECT_EQ(common::countryList().size(), 249u);
}

TEST(CompanyInformationChecks, NamesThatReadOtherwise) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"FK", "Falkland Islands"}, {"VN", "Viet Nam"}, {"MY", "Malaysia"}, {"TR", "Türkiye"}};
  for (const auto& [code, name] : cases) {
    // Stays empty when the code is not in the list, so a missing country fails the comparison as
    // well as a wrong name does.
    std::string_view found;
    for (const auto& country : common::countryList())
      if (country.code == code) found = country.name;
    EXPECT_EQ(found, name) << code;
  }
}

// From 700 up two fields share a line with 20 between them: (700 - 20) / 2 = 340 and (852 - 20) /
// 2 = 416. Below that, one field takes the full width.
TEST(CompanyInformationChecks, OneOrTwoFieldsALine) {
  EXPECT_EQ(companyFieldWidth(699), 699);
  EXPECT_EQ(companyFieldWidth(700), 340);
  EXPECT_EQ(companyFieldWidth(852), 416);
}

// The comparison is on the dumped text, so the order of the keys is checked too. The country comes
// in as its own argument because it is not one of the ten fields.
TEST(CompanyInformationChecks, TheBodyLeavesAnEmptySecondAddressLineOut) {
  EXPECT_EQ(companyProfileBody(filled(), "MY").dump(),
            R"({"name":"Acme","registration_id":"R-1","business_email":"a@acme.io",)"
            R"("website":"acme.io","telephone":"+60 1","address_line1":"1 Road","city":"KL",)"
            R"("state_region":"WP","postal_code":"50000","country_code":"MY"})");
  auto withSecond = filled();
  withSecond[kAddressLine2] = " Unit 2 ";
  EXPECT_EQ(companyProfileBody(withSecond, "MY")["address_line2"], "Unit 2");
}

// A numeric id becomes the text "1042", markup stays as literal characters, and a missing field
// reads as empty. The country code is trimmed and put in upper case. An answer that is not an
// object gives no profile at all.
TEST(CompanyInformationChecks, TheProfileIsReadAsPlainText) {
  const auto profile = readCompanyProfile(
      json::parse(R"({"corp_id": 1042, "name": "<b>Acme</b>", "country_code": " my "})"));
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->corpId, "1042");
  EXPECT_EQ(profile->fields[0], "<b>Acme</b>");
  EXPECT_EQ(profile->fields[1], "");
  EXPECT_EQ(profile->countryCode, "MY");
  EXPECT_FALSE(readCompanyProfile(json::array()));
}

class CompanyInformationStateTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    if (HasFatalFailure()) return;
    signIn("tok-5", "admin@acme.io");
  }
  // The state was given api_ and a callback into this fixture, so it has to go before the base
  // takes its parts down.
  void TearDown() override {
    state_.reset();
    SessionServiceTest::TearDown();
  }
  // Brings a state to the point where it has loaded the given profile. The route must be set
  // before load(), which sends the request.
  void open(const json& profile) {
    service_->route("GET", kPath, FakeService::Response::json(200, profile.dump()));
    state_ = std::make_unique<CompanyInformationState>(
        api_, texts::Language::English, [this](const std::string& t) { messages_.push_back(t); });
    state_->load();
    ASSERT_TRUE(support::pumpUntil([&] { return !state_->loading(); }, 10s));
  }
  // Adds the comparison's result, 1 for a PUT and 0 for anything else.
  std::size_t puts() const {
    std::size_t n = 0;
    for (const auto& r : service_->requests()) n += r.method == "PUT";
    return n;
  }

  std::unique_ptr<CompanyInformationState> state_;
  std::vector<std::string> messages_;
};

// save() takes no country. The one sent comes from the loaded profile, where " my " was already
// read as "MY".
TEST_F(CompanyInformationStateTest, ASaveSendsTheFormAndTakesTheAnswer) {
  open({{"corp_id", "C-7"}, {"country_code", " my "}});
  service_->route(
      "PUT", kPath,
      FakeService::Response::json(
          200, json{{"corp_id", "C-7"}, {"name", "Acme"}, {"country_code", "MY"}}.dump()));
  ASSERT_TRUE(state_->save(filled()));
  // save() sets the flag before it returns. Without that, the wait below would end at once and the
  // checks would run before the answer came.
  EXPECT_TRUE(state_->saving());
  ASSERT_TRUE(support::pumpUntil([&] { return !state_->saving(); }, 10s));
  ASSERT_EQ(puts(), 1u);
  EXPECT_EQ(json::parse(service_->requests().back().body)["country_code"], "MY");
  EXPECT_EQ(state_->profile().fields[0], "Acme");
  EXPECT_EQ(messages_, std::vector<std::string>{"Company information updated."});
}

// The two refusals differ. A required field that is too short makes save() return false and raises
// no message. An unknown country raises a message but returns true, so true does not mean that a
// request was sent.
TEST_F(CompanyInformationStateTest, RefusedFormsSendNothing) {
  open({{"country_code", "XX"}});
  auto oneLetter = filled();
  oneLetter[0] = "  A ";
  EXPECT_FALSE(state_->save(oneLetter));
  EXPECT_TRUE(state_->save(filled()));
  EXPECT_EQ(messages_, std::vector<std::string>{"Choose a country from the list."});
  // Nothing signals that no request is coming, so the loop gets a short time in which one would
  // appear.
  support::pumpFor(50ms);
  EXPECT_EQ(puts(), 0u);
}

TEST_F(CompanyInformationStateTest, AFailedSaveKeepsTheProfile) {
  open({{"name", "Old"}, {"country_code", "GB"}});
  service_->route("PUT", kPath, FakeService::Response::apiError(422, "no"));
  // applied() has to keep this value when the service refuses the save; the refusal shows up only
  // as one message.
  const auto before = state_->applied();
  state_->save(filled());
  ASSERT_TRUE(support::pumpUntil([&] { return !state_->saving(); }, 10s));
  EXPECT_EQ(state_->applied(), before) << "the form keeps what was typed";
  EXPECT_EQ(messages_.size(), 1u);
}

}  // namespace
