// What the company screens share: server dates read and shown in the member's zone, the owner
// test, the names of company languages and the agreement locale.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include <nlohmann/json.hpp>

#include "account/area/first_login.h"
#include "common/texts/server_date_format.h"
#include "company/company_helpers.h"

namespace {

using namespace std::chrono;
using nlohmann::json;
using texts::Language;

// Milliseconds since 1970-01-01 UTC, the epoch of system_clock.
system_clock::time_point at(std::int64_t millis) {
  return system_clock::time_point(milliseconds(millis));
}

// 10:00 with no zone is read as UTC and gives 1772359200000. The same clock time at +08:00 is
// eight hours, or 28800000 ms, earlier: 1772330400000. The colon in the offset may be missing, a
// space may stand for the T, and fractions of a second are kept. Text that cannot be read gives no
// value rather than an error.
TEST(ServerDates, ReadWithUtcWhenNoZoneIsNamed) {
  const std::pair<json, std::optional<system_clock::time_point>> cases[] = {
      {nullptr, std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"not a date", std::nullopt},
      {"2026-03-01T10:00:00", at(1772359200000)},
      {"2026-03-01 10:00:00", at(1772359200000)},
      {"2026-03-01T10:00:00+08:00", at(1772330400000)},
      {"2026-03-01T10:00:00+0800", at(1772330400000)},
      {"2026-03-01T10:00:00.250Z", at(1772359200250)},
      {"2026-03-01T10:00:00z", std::nullopt},  // the zone letter is upper case only
      {"2026-03-01", at(1772323200000)},       // local midnight; the tests run in UTC
  };
  for (const auto& [value, expected] : cases)
    EXPECT_EQ(texts::parseServerDateTime(value), expected) << value.dump();
}

// 10:00 UTC is 6 PM in Kuala Lumpur, eight hours ahead. GMT, Etc/GMT, an empty zone and an unknown
// one all show UTC time under the name UTC. A value that is not a date comes back exactly as
// given, blanks included, and null gives an empty text. The character before AM or PM is a narrow
// no-break space, so an ordinary space in an expected text would fail.
TEST(ServerDates, ShownInTheSessionZone) {
  const struct {
    json value;
    const char* zone;
    Language language;
    const char* shown;
  } cases[] = {
      {"2026-03-01T10:00:00Z", "Asia/Kuala_Lumpur", Language::English,
       "3/1/2026 6:00\u202fPM (Asia/Kuala_Lumpur)"},
      {"2026-03-01T10:00:00", "Etc/GMT", Language::English, "3/1/2026 10:00\u202fAM (UTC)"},
      {"2026-03-01T10:00:00", "GMT", Language::English, "3/1/2026 10:00\u202fAM (UTC)"},
      {"2026-03-01T10:00:00", "", Language::English, "3/1/2026 10:00\u202fAM (UTC)"},
      {"2026-03-01T10:00:00", "Mars/Olympus", Language::English, "3/1/2026 10:00\u202fAM (UTC)"},
      {" n/a ", "UTC", Language::English, " n/a "},
      {nullptr, "UTC", Language::English, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(texts::formatServerDateTime(c.value, c.zone, c.language), c.shown)
        << c.value.dump() << " in " << c.zone;
}

// Both conditions must hold, and the role must match exactly: "owner" in lower case does not
// count, nor does a missing role.
TEST(CompanyOwner, OnlyTheOwnerOfACompanyWorkspace) {
  const struct {
    const char* type;
    std::optional<std::string> role;
    bool owner;
  } cases[] = {
      {"COMPANY", "OWNER", true},       {"COMPANY", "ADMIN", false},  {"COMPANY", "owner", false},
      {"COMPANY", std::nullopt, false}, {"PERSONAL", "OWNER", false},
  };
  for (const auto& c : cases) {
    core::SessionState::Fields fields;
    fields.tenantType = c.type;
    fields.tenantRole = c.role;
    EXPECT_EQ(company::isCompanyOwner(fields), c.owner) << c.type << " " << c.role.value_or("-");
  }
}

// zh names Simplified and zh_Hant Traditional Chinese. A code that is not known, such as zh_TW or
// an empty one, is named as English, in the user's language: "Bahasa Inggeris" for Malay.
TEST(CompanyLanguages, NamedInTheUsersLanguage) {
  const struct {
    const char* code;
    Language language;
    const char* name;
  } cases[] = {
      {"ms", Language::English, "Bahasa Malaysia"},
      {"zh", Language::Malay, "Bahasa Cina Ringkas"},
      {"zh_Hant", Language::SimplifiedChinese, "繁体中文"},
      {"zh", Language::TraditionalChinese, "簡體中文"},
      {"zh_TW", Language::English, "English"},
      {"en", Language::SimplifiedChinese, "英文"},
      {"", Language::Malay, "Bahasa Inggeris"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(company::companyLanguageName(c.language, c.code), c.name) << c.code;
}

// These are the codes the agreement form sends as its locale query, so a change here also changes
// which agreement text is loaded and saved.
TEST(AgreementLocale, OneCodePerLanguage) {
  const std::pair<Language, const char*> cases[] = {{Language::English, "en"},
                                                    {Language::Malay, "ms"},
                                                    {Language::SimplifiedChinese, "zh"},
                                                    {Language::TraditionalChinese, "zh_Hant"}};
  for (const auto& [language, code] : cases)
    EXPECT_EQ(account::agreementLocaleCode(language), code);
}

}  // namespace
