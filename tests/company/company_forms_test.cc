// The set-up forms against the loopback service: what Support & legal and the Telegram link
// send and leave in the site information, the agreement's limit and language, the icon's size
// limit and reads, the store texts' body and fallbacks; and no save before a load succeeded.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "company/setup/app_icon.h"
#include "company/setup/app_store_info.h"
#include "company/setup/support_legal.h"
#include "company/setup/user_agreement.h"
#include "support/main_loop.h"
#include "support/session_service_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using namespace company;

// Fixture for form states that run against the loopback service with an owner signed in. The
// states are locals of each test and report through messages(), so the texts they raise collect in
// messages_ in the order raised.
class CompanyForms : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so without this check
    // signIn would still run on a fixture that was not fully set up.
    if (HasFatalFailure()) return;
    signIn("tok-5", "owner@acme.io");
  }
  // The callback captures this, so a state that holds it must not outlive the fixture. The states
  // here are locals of the test body and are gone before it.
  std::function<void(const std::string&)> messages() {
    return [this](const std::string& t) { messages_.push_back(t); };
  }
  // Filters the service's whole request log by method. The log keeps growing through a test, so a
  // test with several cases has to compare against a count taken earlier or look at the last
  // entry.
  std::vector<FakeService::Request> sent(const std::string& method) const {
    std::vector<FakeService::Request> out;
    for (auto& r : service_->requests())
      if (r.method == method) out.push_back(r);
    return out;
  }
  std::vector<std::string> messages_;
};

// The account deletion value is a number on purpose, to show what a form does with a loaded value
// that is not text. There is no telegram_description here, so loading also has to cope with an
// absent key.
const json kInfo = {{"support_email", "help@acme.io"},     {"privacy_url", "https://a/p"},
                    {"terms_url", "https://a/t"},          {"account_deletion_url", 5},
                    {"telegram_url", "https://t.me/acme"}, {"telegram_title", "Acme"}};

// Support sends its four keys alone. Telegram sends all seven: its own three as typed, and the
// four support values as they were loaded. The Telegram form therefore depends on its load for
// more than it shows.
TEST_F(CompanyForms, EachPublicInfoFormSendsItsKeysAndTheSiteKeepsTheRest) {
  const struct {
    PublicInfoState::Form form;
    std::vector<std::string> keys;
    const char* message;
  } cases[] = {
      {PublicInfoState::Form::Support,
       {"support_email", "privacy_url", "terms_url", "account_deletion_url"},
       "Support and legal details saved."},
      {PublicInfoState::Form::Telegram,
       {"support_email", "privacy_url", "terms_url", "account_deletion_url", "telegram_url",
        "telegram_title", "telegram_description"},
       "Telegram link saved."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys.size());
    core::SiteInfoState site;
    // The site starts with an old telegram_url, which the answer should replace, and with
    // company_name, corp_id and auth_design, which must come through both saves unchanged.
    site.setSiteInfo(7, {{"company_name", "Acme"},
                         {"corp_id", "42"},
                         {"site_url", "https://acme.io"},
                         {"auth_design", {{"v", 1}}},
                         {"telegram_url", "https://t.me/old"}});
    service_->route("GET", "/company/public-info", FakeService::Response::json(200, kInfo.dump()));
    json answer = kInfo;
    answer["support_email"] = "new@acme.io";
    answer["company_name"] = "Other";
    service_->route("PUT", "/company/public-info", FakeService::Response::json(200, answer.dump()));
    PublicInfoState state(c.form, api_, site, texts::Language::English, messages());
    state.load();
    ASSERT_TRUE(support::pumpUntil([&] { return !state.loading(); }, 10s));
    // The log still holds the PUT of the case before, so the test expects one more than this count
    // rather than exactly one.
    const auto before = sent("PUT").size();
    state.save({"  a@b.io ", "   ", "x", "y"}, {" https://t.me/new ", "T", ""});
    ASSERT_TRUE(support::pumpUntil([&] { return !state.saving(); }, 10s));
    ASSERT_EQ(sent("PUT").size(), before + 1);
    // ordered_json keeps the keys in the order they were sent. Plain json sorts them by name, and
    // the comparison with c.keys would then fail on order.
    const auto body = nlohmann::ordered_json::parse(sent("PUT").back().body);
    std::vector<std::string> keys;
    for (const auto& [key, value] : body.items()) keys.push_back(key);
    EXPECT_EQ(keys, c.keys);
    if (c.form == PublicInfoState::Form::Support) {
      EXPECT_EQ(body["support_email"], "a@b.io");
      EXPECT_EQ(body["privacy_url"], "") << "blanks only are sent empty";
    } else {
      EXPECT_EQ(body["support_email"], "help@acme.io") << "the support values as loaded";
      // The loaded number 5 goes back as the text "5", not as a number and not dropped.
      EXPECT_EQ(body["account_deletion_url"], "5");
      EXPECT_EQ(body["telegram_url"], "https://t.me/new");
    }
    EXPECT_EQ(messages_.back(), c.message);
    EXPECT_EQ(site.siteInfoValue("support_email"), "new@acme.io");
    // This holds for the Support form too, which neither edits nor sends the link: t.me/old gives
    // way to the answer's t.me/acme. For the Telegram form it is again the answer that counts, not
    // the typed t.me/new.
    EXPECT_EQ(site.siteInfoValue("telegram_url"), "https://t.me/acme");
    EXPECT_EQ(site.siteInfoValue("company_name"), "Acme");
    EXPECT_EQ(site.siteInfoValue("corp_id"), "42");
    // A value that is an object is read back as compact JSON text.
    EXPECT_EQ(site.siteInfoValue("auth_design"), R"({"v":1})");
  }
}

// Each of the four states gets a 500 on load and must then refuse to save. A Telegram save needs
// this most plainly, since it sends back the support values it loaded and here has none.
TEST_F(CompanyForms, AfterAFailedLoadNoFormSaves) {
  service_->route("GET", "/company/public-info", FakeService::Response::apiError(500, "down"));
  service_->route("GET", "/company/agreement/settings",
                  FakeService::Response::apiError(500, "down"));
  service_->route("GET", "/company/app-store-info", FakeService::Response::apiError(500, "down"));
  core::SiteInfoState site;
  PublicInfoState support(PublicInfoState::Form::Support, api_, site, texts::Language::English,
                          messages());
  PublicInfoState telegram(PublicInfoState::Form::Telegram, api_, site, texts::Language::English,
                           messages());
  UserAgreementState agreement(api_, texts::Language::English, messages());
  AppStoreInfoState store(api_, texts::Language::English, messages());
  support.load();
  telegram.load();
  agreement.load();
  store.load();
  ASSERT_TRUE(support::pumpUntil(
      [&] {
        return !support.loading() && !telegram.loading() && !agreement.loading() &&
               !store.loading();
      },
      10s));
  EXPECT_TRUE(telegram.loadError().has_value()) << "the section shows its error";
  // Three messages for four failed loads: Support, agreement and store each raise one, while
  // Telegram keeps its error in loadError().
  EXPECT_EQ(messages_.size(), 3u) << "the others say it in a message";
  support.save({"a@b.io", "", "", ""}, {});
  telegram.save({}, {"https://t.me/x", "", ""});
  agreement.save("Mine");
  store.save("App", {});
  // A refused save leaves no state change to wait for, so the loop runs for a fixed time in which
  // a request sent by mistake would show up in the log.
  support::pumpFor(100ms);
  EXPECT_TRUE(sent("PUT").empty());
  // The failed load leaves the default limit in place.
  EXPECT_EQ(agreement.settings().maxLength, kAgreementDefaultLimit);
}

// Without max_length the limit is 20000, and 5000.7 is cut to 5000 rather than rounded. A null
// custom_text means there is none, while "" counts as a custom text that happens to be empty.
TEST_F(CompanyForms, TheAgreementsLimitAndLanguage) {
  const struct {
    texts::Language language;
    const char* locale;
    json answer;
    int limit;
  } cases[] = {
      {texts::Language::TraditionalChinese, "zh_Hant", {{"custom_text", nullptr}}, 20000},
      {texts::Language::Malay, "ms", {{"custom_text", ""}, {"max_length", 5000.7}}, 5000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    service_->route("GET", "/company/agreement/settings",
                    FakeService::Response::json(200, c.answer.dump()));
    // The PUT answers null although the test saves "". In the Malay case the loaded text was "",
    // so customText being empty at the end shows that the state took over the answer.
    service_->route("PUT", "/company/agreement/settings",
                    FakeService::Response::json(200, R"({"custom_text":null})"));
    UserAgreementState state(api_, c.language, messages());
    state.load();
    ASSERT_TRUE(support::pumpUntil([&] { return !state.loading(); }, 10s));
    EXPECT_EQ(state.settings().maxLength, c.limit);
    // c.answer is const, and operator[] on a const json needs the key to exist, so a new case has
    // to name custom_text even when it is null.
    EXPECT_EQ(state.settings().customText.has_value(), c.answer["custom_text"].is_string());
    state.save("");
    state.save("twice");  // while the first save runs: nothing
    ASSERT_TRUE(support::pumpUntil([&] { return !state.busy(); }, 10s));
    const auto requests = service_->requests();
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests.back().method, "PUT");
    EXPECT_EQ(requests.back().body, R"({"text":""})");
    // With the second save dropped, the last two requests are this case's GET and its PUT, and
    // both must carry the locale. The size check above keeps end() - 2 within the vector.
    for (auto it = requests.end() - 2; it != requests.end(); ++it)
      EXPECT_EQ(it->query.at("locale"), c.locale);
    EXPECT_FALSE(state.settings().customText.has_value());
  }
  // One PUT for each of the two cases, so "twice" was never sent, not even after the first save
  // ended.
  EXPECT_EQ(sent("PUT").size(), 2u);
}

TEST_F(CompanyForms, TheIconUploadsUpToOneMebibyte) {
  service_->route("GET", "/company/app-icon/info",
                  FakeService::Response::json(200, R"({"has_icon":false,"app_id":null})"));
  service_->route("PUT", "/company/app-icon",
                  FakeService::Response::json(200, R"({"has_icon":true,"app_id":"app.acme"})"));
  AppIconState state(api_, texts::Language::English, messages());
  state.load();
  ASSERT_TRUE(support::pumpUntil([&] { return !state.loading(); }, 10s));
  EXPECT_EQ(service_->requestCount(), 1u) << "no icon: no icon read";
  EXPECT_FALSE(state.icon());
  // One byte over the limit. The refusal comes inside the call itself, so the message can be
  // checked at once without running the loop.
  state.upload("/tmp/big.png", std::string(kAppIconLimit + 1, 'x'));
  EXPECT_EQ(messages_, std::vector<std::string>{"The app icon must be 1 MB or smaller."});
  std::string png(kAppIconLimit, 'x');
  // Eight bytes replace eight, so the size stays exactly at the limit, the largest that is
  // accepted. They are the PNG signature, without which the bytes would not be shown as an icon.
  png.replace(0, 8, "\x89PNG\r\n\x1a\n", 8);
  state.upload("/tmp/icons/acme.png", png);
  ASSERT_TRUE(support::pumpUntil([&] { return !state.busy(); }, 10s));
  const auto puts = sent("PUT");
  // A single PUT also proves that the oversized file was not sent.
  ASSERT_EQ(puts.size(), 1u);
  // Only the last part of the path goes out as the file name; the folders stay behind.
  EXPECT_NE(puts[0].body.find(R"(name="icon"; filename="acme.png")"), std::string::npos);
  EXPECT_NE(puts[0].body.find(png), std::string::npos);
  EXPECT_EQ(state.info().appId, "app.acme");
  // No GET route for the icon itself is set in this test, so the bytes shown are the ones just
  // uploaded, not a fresh read.
  EXPECT_EQ(state.icon(), png);
}

TEST_F(CompanyForms, AnIconThatIsNoPngIsNotShown) {
  service_->route("GET", "/company/app-icon/info",
                  FakeService::Response::json(200, R"({"has_icon":true})"));
  // The start of the bytes decides, whatever the info says: "GIF89a" is dropped, while the PNG
  // signature followed by arbitrary bytes is accepted. hasIcon stays true in both cases because it
  // repeats the service's info.
  for (const auto& [bytes, shown] : {std::pair<std::string, bool>{"GIF89a", false},
                                     std::pair<std::string, bool>{"\x89PNG\r\n\x1a\nrest", true}}) {
    FakeService::Response icon;
    icon.status = 200;
    icon.body = bytes;
    service_->route("GET", "/company/app-icon", icon);
    // A new state for each case, so that an icon read in one cannot carry over into the next.
    AppIconState state(api_, texts::Language::English, messages());
    state.load();
    ASSERT_TRUE(support::pumpUntil([&] { return !state.loading(); }, 10s));
    EXPECT_EQ(state.icon().has_value(), shown);
    EXPECT_TRUE(state.info().hasIcon);
  }
}

TEST_F(CompanyForms, StoreTextsAreSentForTheListedLanguagesOnly) {
  json languages = json::array();
  for (int i = 0; i < 20; ++i) languages.push_back("l" + std::to_string(i));
  // Twenty languages are offered and only kStoreLanguageLimit of them are kept. A null
  // default_language falls back to "en", and a null app_id reads as no id.
  const auto info = readAppStoreInfo({{"languages", languages},
                                      {"default_language", nullptr},
                                      {"app_id", nullptr},
                                      {"listings", {{"l0", {{"short_description", "S"}}}}}});
  EXPECT_EQ(info.languages.size(), kStoreLanguageLimit);
  EXPECT_EQ(info.defaultLanguage, "en");
  EXPECT_FALSE(info.appId);
  EXPECT_EQ(info.listings.at("l0").shortDescription, "S");
  // Texts are given for en and ms but only en is listed, so the ms texts are left out. Each value
  // is trimmed, " N " to "N".
  EXPECT_EQ(
      appStoreInfoBody(" App ", {"en"}, {{"en", {" N ", " S ", " F "}}, {"ms", {"x", "y", "z"}}})
          .dump(),
      R"({"app_name":"App","listings":{"en":{"app_name":"N","short_description":"S",)"
      R"("full_description":"F"}}})");
  // With nothing to send, both keys are still present: an empty name and an empty listings object.
  EXPECT_EQ(appStoreInfoBody("", {}, {}).dump(), R"({"app_name":"","listings":{}})");
  const struct {
    const char* typed;
    const char* fallback;
  } fallbacks[] = {{"", "Acme"}, {"   ", "Acme"}, {" Acme Pro ", "Acme Pro"}};
  // A typed name of nothing but blanks counts as empty and gives way to the second argument;
  // otherwise the typed name wins, trimmed.
  for (const auto& f : fallbacks) EXPECT_EQ(storeNameFallback(f.typed, "Acme"), f.fallback);
}

}  // namespace
