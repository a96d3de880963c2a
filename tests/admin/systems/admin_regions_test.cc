// The administrators' server regions without a window: the name a region and a record are shown
// by for each locale, the dialog's form read from a record and the record written from it, and
// the dialog's checks, each as a table.

#include "admin/systems/admin_regions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "admin/systems/systems_texts.h"
#include "core/server/region_registry.h"

namespace {

using nlohmann::json;
namespace t = admin::systems_texts;

// Runs the admin's region functions on JSON built in memory and compares the results with tables
// of cases. record() makes a complete region, and the cases replace, add or drop keys in it to
// reach one branch at a time. The naming tests go from a record and a locale to a display name,
// the form tests from record to form and from form to record, and the check tests from one field's
// text to a message row or null. No case changes state that another one reads.
json record(json extra = json::object()) {
  json r = {
      {"id", 7},
      {"region_code", "eu"},
      {"display_name", "Europe"},
      {"base_url", "https://eu.vantyr.test"},
      {"display_names", {{"en", "Europe"}, {"zh", "欧洲"}, {"zh_Hant", "歐洲"}, {"he", "אירופה"}}}};
  // update() replaces whole top-level keys and does not merge nested objects. An extra
  // display_names with two tags therefore leaves two tags, not the four above, while a new key
  // such as sort_order is added.
  r.update(extra);
  return r;
}

// For Chinese, the script Hant or the country TW, HK or MO picks zh_Hant, and zh is the next
// choice. So zh with Hant gives 歐洲 from the full map, 欧洲 when zh_Hant is missing, and Europe when
// neither is there. Letter case in the locale does not matter, as ZH with hant shows.
TEST(AdminRegionNames, TheNameFollowsTheLocalesLanguageScriptAndCountry) {
  struct Case {
    common::Locale locale;
    json names;
    const char* expected;
  };
  const json all = {{"en", "Europe"}, {"zh", "欧洲"}, {"zh_Hant", "歐洲"}, {"he", "אירופה"}};
  const json noHant = {{"en", "Europe"}, {"zh", "欧洲"}};
  const Case cases[] = {
      {{"zh", "Hant", ""}, all, "歐洲"},
      {{"zh", "Hans", "TW"}, all, "歐洲"},  // the country is read whatever the script
      {{"zh", "", "HK"}, all, "歐洲"},
      {{"zh", "", "MO"}, all, "歐洲"},
      {{"zh", "", ""}, all, "欧洲"},
      {{"zh", "Hans", "CN"}, all, "欧洲"},
      {{"ZH", "hant", ""}, all, "歐洲"},
      {{"zh", "Hant", ""}, noHant, "欧洲"},  // to the language's own name
      {{"zh", "Hant", ""}, json{{"en", "Europe"}}, "Europe"},
      {{"iw", "", ""}, all, "אירופה"},  // the deprecated code counts as its successor
      {{"ms", "", "MY"}, all, "Europe"},
      {{"fr", "", ""}, all, "Europe"},
  };
  for (const auto& c : cases) {
    auto map = record({{"display_names", c.names}});
    const auto region = core::readServerRegion(map);
    // The result has two layers, and both must hold a value before the double dereference below.
    ASSERT_TRUE(region && *region);
    // The registry keeps only its four tags: the raw record is what shows the language step.
    auto shown = **region;
    // The names the reader kept are dropped first, so that the lookup sees exactly the case's own
    // tags.
    shown.displayNames.clear();
    for (const auto& [tag, name] : c.names.items()) shown.displayNames[tag] = name;
    const auto label = c.locale.language + "_" + c.locale.script + "_" + c.locale.country;
    EXPECT_EQ(core::regionDisplayName(shown, c.locale), c.expected) << label;
  }
}

// The locale asks for Traditional Chinese throughout, so the first row shows the localized name.
// Once base_url is refused, the record's names by locale are passed over: the plain display_name
// is used, then region_code, then an empty string.
TEST(AdminRegionNames, ARecordTheRegistryRefusesIsNamedByItsOwnTexts) {
  const common::Locale hant{"zh", "Hant", ""};
  struct Case {
    const char* what;
    json record;
    const char* expected;
  };
  const Case cases[] = {
      {"a registry region", record(), "歐洲"},
      {"plain http", record({{"base_url", "http://eu.vantyr.test"}}), "Europe"},
      {"with a path", record({{"base_url", "https://eu.vantyr.test/api"}}), "Europe"},
      {"no display_name",
       [] {
         auto r = record({{"base_url", "http://eu.vantyr.test"}});
         r.erase("display_name");
         return r;
       }(),
       "eu"},
      {"neither", json{{"base_url", "x"}}, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(admin::adminRegionDisplayName(c.record, hant), c.expected) << c.what;
}

// A null record gives the defaults of a new region: sort order 100, enabled, not default. A stored
// record without is_enabled opens as disabled instead, so a missing flag is not the same as a new
// region. The flags must be JSON true; the string "true" and the number 1 both read as off.
TEST(AdminRegionForm, TheFormOpensOnTheRecord) {
  struct Case {
    const char* what;
    std::optional<json> record;
    admin::AdminRegionForm expected;
  };
  const Case cases[] = {
      {"a new region", std::nullopt, {"", "", "", "", "", "", "100", true, false}},
      {"a stored record",
       record({{"sort_order", 20}, {"is_enabled", true}, {"is_default", true}}),
       {"eu", "Europe", "", "欧洲", "歐洲", "https://eu.vantyr.test", "20", true, true}},
      {"no sort order, no is_enabled",
       record(),
       {"eu", "Europe", "", "欧洲", "歐洲", "https://eu.vantyr.test", "100", false, false}},
      {"flags only when exactly true",
       record({{"is_enabled", "true"}, {"is_default", 1}}),
       {"eu", "Europe", "", "欧洲", "歐洲", "https://eu.vantyr.test", "100", false, false}},
      {"display_names no object",
       record({{"display_names", "Europe"}}),
       {"eu", "Europe", "", "", "", "https://eu.vantyr.test", "100", false, false}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(admin::adminRegionFormFromRecord(c.record ? &*c.record : nullptr), c.expected)
        << c.what;
}

// The comparison is on the dumped text, so key order counts as well as values. The code is trimmed
// and lowercased, " EU_West " becoming eu_west, both trailing slashes of the URL go, and "10" is
// written as a number. The one English name fills both display_name and the en tag.
TEST(AdminRegionForm, TheRecordIsWrittenTrimmedInItsKeyOrder) {
  const admin::AdminRegionForm form{" EU_West ", " Europe ", " Eropah",
                                    "欧洲 ",     " 歐洲",    " https://eu.vantyr.test// ",
                                    "10",        true,       false};
  EXPECT_EQ(admin::adminRegionRecordFromForm(form).dump(),
            R"({"region_code":"eu_west","display_name":"Europe","display_names":)"
            R"({"en":"Europe","ms":"Eropah","zh":"欧洲","zh_Hant":"歐洲"},)"
            R"("base_url":"https://eu.vantyr.test","sort_order":10,"is_enabled":true,)"
            R"("is_default":false})");
}

// A check returns null when the text passes, otherwise the address of a message row, so the rows
// are compared by pointer. The long codes sit on the length limit: 32 characters pass and 33 do
// not. Sort orders run from 0 to 10000 inclusive, and a number too large for an integer is
// refused, not wrapped.
TEST(AdminRegionChecks, EachFieldRefusesWhatItMust) {
  using Check = const texts::TextRow* (*)(std::string_view);
  struct Case {
    Check check;
    const char* text;
    const texts::TextRow* expected;
  };
  const Case cases[] = {
      {admin::checkRegionCode, "  ", &t::kRequired},
      {admin::checkRegionCode, "e", &t::kBadRegionCode},
      {admin::checkRegionCode, "1eu", &t::kBadRegionCode},
      {admin::checkRegionCode, "e-u", &t::kBadRegionCode},
      {admin::checkRegionCode, "a23456789012345678901234567890123", &t::kBadRegionCode},
      {admin::checkRegionCode, "a2345678901234567890123456789012", nullptr},
      {admin::checkRegionCode, " EU_West ", nullptr},
      {admin::checkRegionName, " ", &t::kRequired},
      {admin::checkRegionName, "Europe", nullptr},
      {admin::checkRegionBaseUrl, "", &t::kRequired},
      {admin::checkRegionBaseUrl, "http://eu.vantyr.test", &t::kBadBaseUrl},
      {admin::checkRegionBaseUrl, "https://eu.vantyr.test/api", &t::kBadBaseUrl},
      {admin::checkRegionBaseUrl, "https://eu.vantyr.test?x=1", &t::kBadBaseUrl},
      {admin::checkRegionBaseUrl, "https://eu.vantyr.test#top", &t::kBadBaseUrl},
      {admin::checkRegionBaseUrl, "https://ann@eu.vantyr.test", &t::kBadBaseUrl},
      {admin::checkRegionBaseUrl, "https://", &t::kBadBaseUrl},
      {admin::checkRegionBaseUrl, " https://eu.vantyr.test/ ", nullptr},
      {admin::checkRegionBaseUrl, "https://eu.vantyr.test:8443", nullptr},
      {admin::checkRegionSortOrder, "0", nullptr},
      {admin::checkRegionSortOrder, "10000", nullptr},
      {admin::checkRegionSortOrder, "10001", &t::kBadSortOrder},
      {admin::checkRegionSortOrder, "-1", &t::kBadSortOrder},
      {admin::checkRegionSortOrder, "", &t::kBadSortOrder},
      {admin::checkRegionSortOrder, "1e3", &t::kBadSortOrder},
      {admin::checkRegionSortOrder, "99999999999999999999", &t::kBadSortOrder},
  };
  for (const auto& c : cases) EXPECT_EQ(c.check(c.text), c.expected) << "\"" << c.text << "\"";
}

// One bad element refuses the whole list; the valid record beside the 5 is not kept. An id counts
// only as a number, so "7" gives no id.
TEST(AdminRegionList, EveryElementMustBeAnObject) {
  EXPECT_FALSE(admin::readAdminRegionList(json::object()));
  EXPECT_FALSE(admin::readAdminRegionList(json::array({record(), 5})));
  const auto read = admin::readAdminRegionList(json::array({record(), record()}));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->size(), 2u);
  EXPECT_EQ(admin::adminRegionId(record()), 7);
  EXPECT_EQ(admin::adminRegionId(record({{"id", "7"}})), std::nullopt);
}

}  // namespace
