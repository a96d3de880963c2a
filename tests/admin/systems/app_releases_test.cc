// The application releases without a window: the dialog's form read from a release, its checks
// and the body it sends (add, edit, clone), the "App" choices and the card's lines.

#include "admin/systems/app_releases.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "admin/systems/systems_texts.h"

namespace {

using admin::ReleaseDialogMode;
using nlohmann::json;
namespace t = admin::systems_texts;

// Checks the release functions on JSON and form values, from a stored release to the form, through
// the form's checks, and on to the body that would be sent. release() supplies a stored record and
// filled() a form that passes, and each test alters its own copy. The body function gives back
// either a JSON body or a message row, so the tests look at which one they hold or take it with
// std::get. The last tests cover the company choices, the card's texts and the completeness of the
// text table.
const std::string kSum(64, 'a');

// The notes hold en and zh but not the other two languages, which lets the form test see empty
// slots. Tenant 9 is left out of the company list used further down, so its name can come only
// from this record.
json release() {
  return {{"id", 4},
          {"tenant_id", 9},
          {"company_name", "Acme"},
          {"platform", "linux"},
          {"distribution_channel", "website"},
          {"version_name", "2.1.0"},
          {"build_number", 210},
          {"minimum_build_number", 200},
          {"mandatory", true},
          {"download_url", "https://dl.vantyr.test/2.1.0"},
          {"sha256_checksum", kSum},
          {"release_notes", {{"en", "Fixes"}, {"zh", "修复"}}},
          {"released_at", "2026-12-01T10:00:00Z"},
          {"status", "ENABLED"}};
}

// Platform and channel keep the form's own defaults, android and website. Because the channel is
// website, the checksum has to be a full 64 characters for a body to be made from this form.
admin::AppReleaseForm filled() {
  admin::AppReleaseForm form;
  form.versionName = "1.0";
  form.buildNumber = "100";
  form.downloadUrl = "https://dl.vantyr.test/1.0";
  form.checksum = kSum;
  return form;
}

// A null record must give the same form as a default-constructed one, so the defaults are kept in
// step between the two. Numbers become text for the entries, 210 turning into "210".
TEST(AppReleaseForm, TheFormOpensOnTheReleaseOrTheDefaults) {
  const auto added = admin::appReleaseFormFromRecord(nullptr);
  EXPECT_EQ(added, admin::AppReleaseForm{});
  EXPECT_EQ(added.platform, "android");
  EXPECT_EQ(added.channel, "website");
  EXPECT_EQ(added.minimumBuildNumber, "0");
  const auto stored = release();
  const auto edited = admin::appReleaseFormFromRecord(&stored);
  EXPECT_EQ(edited.tenantId, 9);
  EXPECT_EQ(edited.platform, "linux");
  EXPECT_TRUE(edited.mandatory);
  EXPECT_EQ(edited.buildNumber, "210");
  EXPECT_EQ(edited.minimumBuildNumber, "200");
  EXPECT_EQ(edited.notes, (std::array<std::string, 4>{"Fixes", "", "修复", ""}));
  // Values of the wrong type read as absent and do not fail the whole form: notes that are a
  // string give four empty texts, and a tenant id in quotes gives none, although it looks like a
  // number.
  auto odd = release();
  odd["release_notes"] = "Fixes";
  odd["tenant_id"] = "9";
  const auto read = admin::appReleaseFormFromRecord(&odd);
  EXPECT_EQ(read.notes, (std::array<std::string, 4>{}));
  EXPECT_EQ(read.tenantId, std::nullopt);
}

// Outer spaces and one leading sign are accepted, inner spaces and decimals are not. The upper
// bound is the largest signed 64-bit value: 9223372036854775807 passes and the next number is
// refused instead of wrapping.
TEST(AppReleaseChecks, BuildNumbersAreWholeNumbersIn64Bits) {
  struct Case {
    const char* text;
    bool passes;
  };
  const Case cases[] = {{"120", true},
                        {" 120 ", true},
                        {"-3", true},
                        {"+7", true},
                        {"", false},
                        {"  ", false},
                        {"12a", false},
                        {"1 2", false},
                        {"1.5", false},
                        {"9223372036854775807", true},
                        {"9223372036854775808", false},
                        {"++1", false}};
  for (const auto& c : cases)
    EXPECT_EQ(admin::checkReleaseBuildNumber(c.text), c.passes ? nullptr : &t::kBadBuildNumber)
        << "\"" << c.text << "\"";
  // The messages are found by position: index 0 belongs to the channel and index 2 to the build
  // number. A channel of one space counts as empty.
  auto form = filled();
  form.channel = " ";
  form.buildNumber = "x";
  const auto checks = admin::checkAppReleaseForm(form);
  EXPECT_FALSE(checks.passed());
  EXPECT_EQ(checks.messages[0], &t::kRequired);
  EXPECT_EQ(checks.messages[2], &t::kBadBuildNumber);
  EXPECT_TRUE(admin::checkAppReleaseForm(filled()).passed());
}

// The channel is trimmed and lowercased before the rule is chosen, so " Website " still needs 64
// characters. Other channels take what is typed: "ABC" goes out as "abc" and an empty checksum as
// JSON null.
TEST(AppReleaseBody, TheChecksumRuleAndTheChannel) {
  struct Case {
    const char* channel;
    std::string checksum;
    bool refused;
    json sentChannel;
    json sentChecksum;
  };
  const Case cases[] = {
      {"website", std::string(63, 'a'), true, nullptr, nullptr},
      {"website", "", true, nullptr, nullptr},
      {" Website ", " " + std::string(64, 'A') + " ", false, "website", kSum},
      {"google_play", "", false, "google_play", nullptr},
      {"google_play", "ABC", false, "google_play", "abc"},
  };
  for (const auto& c : cases) {
    auto form = filled();
    form.channel = c.channel;
    form.checksum = c.checksum;
    const auto body = admin::appReleaseBody(form, nullptr, ReleaseDialogMode::Add);
    if (c.refused) {
      ASSERT_TRUE(std::holds_alternative<const texts::TextRow*>(body)) << c.channel;
      EXPECT_EQ(std::get<const texts::TextRow*>(body), &t::kChecksumNeeded);
      // A refused form has no JSON body, so the two sent columns of its row are not read.
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<nlohmann::ordered_json>(body)) << c.channel;
    const auto& sent = std::get<nlohmann::ordered_json>(body);
    EXPECT_EQ(sent["distribution_channel"], c.sentChannel) << c.channel;
    EXPECT_EQ(sent["sha256_checksum"], c.sentChecksum) << c.channel;
  }
}

// All three modes start from the same edited form, so the differences come from the mode and the
// record passed. Edit keeps the stored release date and sends no status, while clone and add send
// DRAFT, and clone's date is null.
TEST(AppReleaseBody, AddCloneAndEditSendTheirOwnStatusAndDate) {
  const auto stored = release();
  auto form = admin::appReleaseFormFromRecord(&stored);
  form.buildNumber = " 211 ";
  form.notes = {"", "", " 修复 ", ""};
  // std::get throws if the form was refused, which fails the test here and not at a later
  // comparison.
  const auto edit = std::get<nlohmann::ordered_json>(
      admin::appReleaseBody(form, &stored, ReleaseDialogMode::Edit));
  EXPECT_EQ(edit.dump(),
            R"({"tenant_id":9,"platform":"linux","distribution_channel":"website",)"
            R"("version_name":"2.1.0","build_number":211,"minimum_build_number":200,)"
            R"("mandatory":true,"download_url":"https://dl.vantyr.test/2.1.0",)"
            R"("sha256_checksum":")" +
                kSum + R"(","release_notes":{"zh":"修复"},"released_at":"2026-12-01T10:00:00Z"})");
  const auto clone = std::get<nlohmann::ordered_json>(
      admin::appReleaseBody(form, &stored, ReleaseDialogMode::Clone));
  EXPECT_EQ(clone["status"], "DRAFT");
  EXPECT_TRUE(clone["released_at"].is_null());
  // Without a tenant the key is sent as null, and with no notes an empty object is sent, not null.
  form.tenantId.reset();
  form.notes = {};
  const auto added = std::get<nlohmann::ordered_json>(
      admin::appReleaseBody(form, nullptr, ReleaseDialogMode::Add));
  EXPECT_TRUE(added["tenant_id"].is_null());
  EXPECT_EQ(added["release_notes"], nlohmann::ordered_json::object());
  EXPECT_EQ(added["status"], "DRAFT");
}

// The selected tenant gets an extra choice only when the list lacks it. With 9 selected the label
// is the release's Acme, or #9 when no release is given; with 3 selected nothing is added,
// although the release belongs to 9. The company whose id is text is dropped.
TEST(AppReleaseChoices, ACompanyMissingFromTheListIsOfferedUnderItsName) {
  const texts::AppLocalizations en(texts::Language::English);
  const std::vector<json> companies = {{{"id", 1}, {"name", "One"}},
                                       {{"id", "2"}, {"name", "Text id"}},
                                       {{"id", 3}, {"name", "Three"}}};
  const auto stored = release();
  const auto labels = [](const std::vector<admin::ReleaseAppChoice>& choices) {
    std::string out;
    for (const auto& c : choices)
      out += (out.empty() ? "" : "|") + c.label + "=" +
             (c.tenantId ? std::to_string(*c.tenantId) : "none");
    return out;
  };
  EXPECT_EQ(labels(admin::releaseAppChoices(en, companies, &stored, 9)),
            "Our own apps=none|One=1|Three=3|Acme=9");
  EXPECT_EQ(labels(admin::releaseAppChoices(en, companies, nullptr, 9)),
            "Our own apps=none|One=1|Three=3|#9=9");
  EXPECT_EQ(labels(admin::releaseAppChoices(en, companies, &stored, 3)),
            "Our own apps=none|One=1|Three=3");
  EXPECT_EQ(labels(admin::releaseAppChoices(en, {}, nullptr, std::nullopt)), "Our own apps=none");
}

// The tenant id stays 9 in the second record, so it is the missing company name that turns the
// title to our own apps. Mandatory reads as Yes only for JSON true.
TEST(AppReleaseCard, TheTitleAndTheLineBeneath) {
  const texts::AppLocalizations en(texts::Language::English), ms(texts::Language::Malay);
  auto own = release();
  own.erase("company_name");
  own["mandatory"] = "true";
  EXPECT_EQ(admin::appReleaseTitle(en, release()), "Acme · linux · website · 2.1.0 (#210)");
  EXPECT_EQ(admin::appReleaseTitle(ms, own),
            "Aplikasi kami sendiri · linux · website · 2.1.0 (#210)");
  EXPECT_EQ(admin::appReleaseSubtitle(en, release()),
            "Status: ENABLED  •  Minimum supported build: 200  •  Mandatory update: Yes");
  EXPECT_EQ(admin::appReleaseSubtitle(en, own),
            "Status: ENABLED  •  Minimum supported build: 200  •  Mandatory update: No");
  // The two readers treat bad input differently: releases that are not an array are refused,
  // whereas companies give an empty list and an element that is no object is skipped.
  EXPECT_FALSE(admin::readAppReleaseList(json::object()));
  EXPECT_EQ(admin::readAdminCompanies(json::object()).size(), 0u);
  EXPECT_EQ(admin::readAdminCompanies(json::array({json{{"id", 1}}, 5})).size(), 1u);
}

// A row may leave its Traditional Chinese text empty only when it is marked as sharing one Chinese
// text. A failure prints the row's key.
TEST(SystemsTexts, EveryTextHasItsFourForms) {
  for (const auto* row : t::kAllRows) {
    EXPECT_FALSE(row->en.empty()) << row->key;
    EXPECT_FALSE(row->ms.empty()) << row->key;
    EXPECT_FALSE(row->zhHans.empty()) << row->key;
    EXPECT_TRUE(row->sharedChinese || !row->zhHant.empty()) << row->key;
  }
}

}  // namespace
