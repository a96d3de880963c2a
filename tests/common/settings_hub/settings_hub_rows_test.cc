// The settings hub's rows by role, workspace, site links and window width, the small texts its
// rows build, the web-link check for server links, and the "open My Chart full screen" flag.

#include "common/settings_hub/settings_hub_rows.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "common/settings_hub/settings_hub_full_screen_flag.h"
#include "common/settings_hub/settings_hub_texts.h"
#include "platform/storage/preference_store.h"
#include "support/temp_preferences.h"

namespace {

using common::settings_hub::SettingsHubInputs;
using common::settings_hub::SettingsWidthClass;
using texts::Language;
using Width = SettingsWidthClass;

// Joins the row keys in display order, so one comparison covers which rows appear and their order,
// and a mismatch prints as readable text.
std::string keysOf(const SettingsHubInputs& inputs) {
  std::string keys;
  for (const auto row : common::settings_hub::settingsHubRows(inputs)) {
    if (!keys.empty()) keys += ",";
    keys += common::settings_hub::settingsHubRowKey(row);
  }
  return keys;
}

// Leaves the tenant fields at their defaults, which the cases treat as a personal workspace. Wide
// is the default width because it hides the fewest rows.
SettingsHubInputs member(Width width = Width::Wide) {
  SettingsHubInputs inputs;
  inputs.width = width;
  return inputs;
}
// The role is passed on exactly as given, since its letter case is part of what the cases check.
SettingsHubInputs company(std::string role, Width width = Width::Wide) {
  auto inputs = member(width);
  inputs.tenantType = "COMPANY";
  inputs.tenantRole = std::move(role);
  return inputs;
}

TEST(SettingsHubRows, ByRoleWorkspaceAndWidth) {
  struct Case {
    const char* name;
    SettingsHubInputs inputs;
    const char* rows;
  };
  auto platformAdmin = member();
  platformAdmin.isPlatformAdmin = true;
  auto subadmin = member();
  subadmin.isPlatformSubadmin = true;
  // Two roles that disagree: the platform role brings Users and Systems, but the plain company
  // role withholds Announcements, which the same administrator has in a personal workspace.
  auto adminAsCompanyMember = company("MEMBER");
  adminAsCompanyMember.isPlatformAdmin = true;
  // Here the roles add up: Systems comes from the platform side and Announcements from the company
  // side, while the narrow width still removes its own rows.
  auto subadminInCompanyAdmin = company("ADMIN", Width::Narrow);
  subadminInCompanyAdmin.isPlatformSubadmin = true;
  auto personalTelegram = member();
  personalTelegram.hasTelegramUrl = true;
  auto narrowTelegram = company("OWNER", Width::Narrow);
  narrowTelegram.hasTelegramUrl = true;
  auto everyLink = member();
  everyLink.hasLanguageChoice = true;
  everyLink.hasSiteUrl = true;
  everyLink.hasPrivacyUrl = true;
  everyLink.hasTermsUrl = true;
  everyLink.hasAccountDeletionUrl = true;
  // Uses the middle width to show that legal links, unlike Contact us or My coins, do not need a
  // wide window.
  auto onlyTerms = member(Width::Middle);
  onlyTerms.hasTermsUrl = true;

  // Neighbouring literals join into one string, so "market-" followed by "collapse-alerts," is a
  // single key, and a comma lost at a break would merge two rows. Telegram appears for a wide
  // company window even without a link, while a personal one needs the link. Narrow and middle
  // both lack Profiles, My coins, Telegram and Contact us, and only narrow adds the full-screen
  // switch.
  const Case cases[] = {
      {"personal member, wide", member(),
       "region,themes,text-size,colour-preferences,dashboard-widgets,market-collapse-alerts,"
       "profiles,authenticator,"
       "active-devices,my-coins,contact-us,check-for-updates,logout"},
      {"company member sees Companies and Telegram, not Announcements", company("MEMBER"),
       "region,themes,text-size,colour-preferences,dashboard-widgets,market-collapse-alerts,"
       "companies,profiles,"
       "authenticator,active-devices,my-coins,telegram-trend-info,contact-us,check-for-updates,"
       "logout"},
      {"company owner (company administrator)", company("OWNER"),
       "region,themes,text-size,colour-preferences,dashboard-widgets,market-collapse-alerts,"
       "companies,announcements,"
       "profiles,authenticator,active-devices,my-coins,telegram-trend-info,contact-us,"
       "check-for-updates,logout"},
      {"company role in lower case is no administrator", company("admin"),
       "region,themes,text-size,colour-preferences,dashboard-widgets,market-collapse-alerts,"
       "companies,profiles,"
       "authenticator,active-devices,my-coins,telegram-trend-info,contact-us,check-for-updates,"
       "logout"},
      {"platform administrator, personal", platformAdmin,
       "region,themes,text-size,colour-preferences,dashboard-widgets,market-collapse-alerts,users,"
       "systems,announcements,"
       "profiles,authenticator,active-devices,my-coins,contact-us,check-for-updates,logout"},
      {"platform sub-administrator: Systems and Announcements, no Users", subadmin,
       "region,themes,text-size,colour-preferences,dashboard-widgets,market-collapse-alerts,"
       "systems,announcements,"
       "profiles,authenticator,active-devices,my-coins,contact-us,check-for-updates,logout"},
      {"platform administrator as a company member: the company role decides Announcements",
       adminAsCompanyMember,
       "region,themes,text-size,colour-preferences,dashboard-widgets,market-collapse-alerts,users,"
       "companies,systems,"
       "profiles,authenticator,active-devices,my-coins,telegram-trend-info,contact-us,"
       "check-for-updates,logout"},
      {"narrow company administrator: the switch, no wide-only rows", subadminInCompanyAdmin,
       "region,themes,text-size,colour-preferences,my-chart-full-screen,dashboard-widgets,market-"
       "collapse-alerts,"
       "companies,systems,announcements,authenticator,active-devices,check-for-updates,logout"},
      {"narrow hides Telegram even with a link", narrowTelegram,
       "region,themes,text-size,colour-preferences,my-chart-full-screen,dashboard-widgets,market-"
       "collapse-alerts,"
       "companies,announcements,authenticator,active-devices,check-for-updates,logout"},
      {"between 600 and 700: neither narrow nor wide rows", member(Width::Middle),
       "region,themes,text-size,colour-preferences,dashboard-widgets,market-collapse-alerts,"
       "authenticator,"
       "active-devices,check-for-updates,logout"},
      {"personal with a Telegram link", personalTelegram,
       "region,themes,text-size,colour-preferences,dashboard-widgets,market-collapse-alerts,"
       "profiles,authenticator,"
       "active-devices,my-coins,telegram-trend-info,contact-us,check-for-updates,logout"},
      {"languages, share and legal links from the site", everyLink,
       "language,region,themes,text-size,colour-preferences,dashboard-widgets,market-collapse-"
       "alerts,profiles,"
       "authenticator,active-devices,my-coins,contact-us,share,privacy-policy,terms-of-service,"
       "account-deletion-help,check-for-updates,logout"},
      {"one legal link alone", onlyTerms,
       "region,themes,text-size,colour-preferences,dashboard-widgets,market-collapse-alerts,"
       "authenticator,"
       "active-devices,terms-of-service,check-for-updates,logout"},
  };
  for (const auto& c : cases) EXPECT_EQ(keysOf(c.inputs), c.rows) << c.name;
}

TEST(SettingsHubRows, WidthClassesAndGroups) {
  // Each limit belongs to the class above it: 599.9 is narrow and 600 middle, 699.9 is middle and
  // 700 wide. Every ordering comparison with NaN is false, so it must end in the class that is
  // left, the middle one.
  const std::pair<double, Width> widths[] = {
      {0, Width::Narrow},     {599.9, Width::Narrow},
      {600, Width::Middle},   {650, Width::Middle},
      {699.9, Width::Middle}, {700, Width::Wide},
      {1280, Width::Wide},    {std::numeric_limits<double>::quiet_NaN(), Width::Middle}};
  for (auto [width, expected] : widths)
    EXPECT_EQ(common::settings_hub::settingsWidthClass(width), expected) << width;

  // Groups never go back: a divider stands exactly where the group number rises.
  auto inputs = company("OWNER");
  // Adds Share and a legal link to the owner's rows, so the walk below also passes through the
  // groups that depend on site links.
  inputs.hasSiteUrl = inputs.hasPrivacyUrl = true;
  // Lies below every group number, so the first row always passes.
  int last = -1;
  for (const auto row : common::settings_hub::settingsHubRows(inputs)) {
    EXPECT_GE(common::settings_hub::settingsHubGroup(row), last)
        << common::settings_hub::settingsHubRowKey(row);
    last = common::settings_hub::settingsHubGroup(row);
  }
  // The loop proves only that the numbers do not fall. These three checks pin actual values, so a
  // shift of all groups by one would be noticed.
  EXPECT_EQ(common::settings_hub::settingsHubGroup(
                common::settings_hub::SettingsHubRow::DashboardWidgets),
            1);
  EXPECT_EQ(common::settings_hub::settingsHubGroup(common::settings_hub::SettingsHubRow::Share), 2);
  EXPECT_EQ(
      common::settings_hub::settingsHubGroup(common::settings_hub::SettingsHubRow::CheckForUpdates),
      4);
}

TEST(SettingsHubTexts, ShareVersionAndLanguageLabels) {
  struct Share {
    Language language;
    const char* name;
    const char* subtitle;
    const char* text;
  };
  // An empty name is put in as it is, which leaves two blanks in "Share the  app." and a text that
  // begins with the colon. Both Chinese forms use the full-width colon with no blank after it.
  const Share shares[] = {
      {Language::English, "Acme", "Share the Acme app.", "Acme: https://acme.test"},
      {Language::English, "", "Share the  app.", ": https://acme.test"},
      {Language::Malay, "Acme", "Kongsi aplikasi Acme.", "Acme: https://acme.test"},
      {Language::SimplifiedChinese, "Acme", "分享 Acme 应用。", "Acme：https://acme.test"},
      {Language::TraditionalChinese, "Acme", "分享 Acme 應用程式。", "Acme：https://acme.test"},
  };
  for (const auto& s : shares) {
    EXPECT_EQ(common::settings_hub::shareSubtitle(s.language, s.name), s.subtitle) << s.text;
    EXPECT_EQ(common::settings_hub::shareText(s.language, s.name, "https://acme.test"), s.text);
  }

  // Without a build number the brackets go too, so no "1.4.0 ()" can appear.
  EXPECT_EQ(common::settings_hub::installedVersionText("1.4.0", ""), "1.4.0");
  EXPECT_EQ(common::settings_hub::installedVersionText("1.4.0", "87"), "1.4.0 (87)");

  // The code names the chosen language, and the label is written in the language of the interface:
  // "zh" under English gives "Simplified Chinese". A code outside the known ones, such as "fr",
  // gets the label of English.
  const std::tuple<const char*, Language, const char*> labels[] = {
      {"en", Language::Malay, "Bahasa Inggeris"},
      {"zh", Language::English, "Simplified Chinese"},
      {"zh_Hant", Language::SimplifiedChinese, "繁体中文"},
      {"ms", Language::TraditionalChinese, "馬來文"},
      {"fr", Language::Malay, "Bahasa Inggeris"},
  };
  for (auto [code, language, label] : labels)
    EXPECT_EQ(common::settings_hub::languageChoiceLabel(code, language), label) << code;

  // A language without a text would show an empty label, so each form of each row is checked and
  // the key names the row that fails.
  for (const auto* row : common::settings_hub::settings_texts::kAllRows) {
    for (const auto language : texts::kLanguages)
      EXPECT_FALSE(row->form(language).empty()) << row->key;
  }
}

TEST(SettingsHubLinks, OnlyWebAddressesFromTheServerAreOpened) {
  const std::pair<const char*, bool> cases[] = {
      {"https://vantyr.test/privacy", true},
      {"https://vantyr.test/terms?lang=ms#top", true},
      {"http://vantyr.test/terms", false},  // the sign-in page's rule: https only
      {"HTTPS://VANTYR.TEST", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"mailto:help@vantyr.test", false},
      {"ftp://vantyr.test/file", false},
      {"vantyr://open", false},
      {"https://", false},
      {"https:///path-only", false},
      {"//vantyr.test/no-scheme", false},
      {"vantyr.test/privacy", false},
      {" https://vantyr.test", false},
      {"", false},
  };
  for (auto [url, openable] : cases)
    EXPECT_EQ(common::settings_hub::isOpenableWebLink(url), openable) << url;
}

TEST(MyChartFullScreenFlag, LoadsOnceThenTheSwitchStoresIt) {
  {
    // Holds false, the opposite of the value the flag reports before loading, so a load that did
    // nothing would be noticed.
    support::TempPreferences store("full-screen-flag");
    store->set(common::settings_hub::kMyChartFullScreenKey, false);
    // Both stores are given the same name but do not share contents: the false written above is
    // not in this one.
    support::TempPreferences other("full-screen-flag");  // nothing stored: true

    auto& flag = common::settings_hub::MyChartFullScreenFlag::instance();
    // Comes before observe(), so whatever it does cannot add to the count of notices.
    flag.forget();  // the process's flag, whatever an earlier test loaded
    int notified = 0;
    // The flag outlives this test. The subscription is declared after notified and so is destroyed
    // before the counter its callback refers to.
    auto subscription = flag.observe([&] { ++notified; });
    EXPECT_FALSE(flag.loaded());
    EXPECT_TRUE(flag.value()) << "true until loaded";
    flag.load(*store);
    EXPECT_TRUE(flag.loaded());
    EXPECT_FALSE(flag.value());
    // Had this second load read the empty store, the value would have gone back to true.
    flag.load(*other);
    EXPECT_FALSE(flag.value()) << "read once per run";
    // Only the first load counts; the second one neither changes the value nor tells the
    // observers.
    EXPECT_EQ(notified, 1);

    // The switch writes to the store it is handed, which need not be the one the flag was loaded
    // from.
    flag.set(true, other.get());
    EXPECT_TRUE(flag.value());
    EXPECT_EQ(notified, 2);
    // Read back from the store itself, which shows that the value was written and not only kept in
    // memory.
    EXPECT_EQ(other->get(common::settings_hub::kMyChartFullScreenKey), nlohmann::json(true));
  }
}

}  // namespace
