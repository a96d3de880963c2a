/*
 * Decides which settings rows a member gets and builds the short texts shown in them. One table
 * holds each row's key, divider group and place; settingsHubRows walks it in order and asks shown
 * whether the inputs admit the row. The other functions are plain look-ups and joins without
 * shared state.
 */
#include "common/settings_hub/settings_hub_rows.h"

#include <array>
#include <cmath>
#include <utility>

#include "common/server_links.h"
#include "common/settings_hub/settings_hub_texts.h"
#include "core/session/session_state.h"

namespace common::settings_hub {

namespace {

using Row = SettingsHubRow;
namespace st = settings_texts;

struct RowInfo {
  Row row;
  std::string_view key;
  int group;
};

// infoOf indexes this table with the enum's number, so the entries must stand in the order of
// SettingsHubRow; a row added to one must be added at the same place in the other. The order is
// also the order on screen.
constexpr std::array<RowInfo, 24> kRows = {{
    {Row::Language, "language", 0},
    {Row::Region, "region", 0},
    {Row::Themes, "themes", 0},
    {Row::TextSize, "text-size", 0},
    {Row::ColourPreferences, "colour-preferences", 0},
    {Row::MyChartFullScreen, "my-chart-full-screen", 0},
    {Row::DashboardWidgets, "dashboard-widgets", 1},
    {Row::MarketCollapseAlerts, "market-collapse-alerts", 1},
    {Row::Users, "users", 1},
    {Row::Companies, "companies", 1},
    {Row::Systems, "systems", 1},
    {Row::Announcements, "announcements", 1},
    {Row::Profiles, "profiles", 2},
    {Row::Authenticator, "authenticator", 2},
    {Row::ActiveDevices, "active-devices", 2},
    {Row::MyCoins, "my-coins", 2},
    {Row::TelegramTrendInfo, "telegram-trend-info", 2},
    {Row::ContactUs, "contact-us", 2},
    {Row::Share, "share", 2},
    {Row::PrivacyPolicy, "privacy-policy", 3},
    {Row::TermsOfService, "terms-of-service", 3},
    {Row::AccountDeletionHelp, "account-deletion-help", 3},
    {Row::CheckForUpdates, "check-for-updates", 4},
    {Row::Logout, "logout", 4},
}};

const RowInfo& infoOf(Row row) { return kRows[static_cast<size_t>(row)]; }

bool shown(Row row, const SettingsHubInputs& in) {
  const bool company = in.tenantType == "COMPANY";
  const bool wide = in.width == SettingsWidthClass::Wide;
  switch (row) {
    case Row::Language:
      return in.hasLanguageChoice;
    case Row::MyChartFullScreen:
      return in.width == SettingsWidthClass::Narrow;
    case Row::Users:
      return in.isPlatformAdmin;
    case Row::Companies:
      return company;
    case Row::Systems:
      return in.isPlatformAdmin || in.isPlatformSubadmin;
    // In a company workspace the member's role there decides and the platform roles are not asked;
    // elsewhere a platform admin or subadmin sees the row.
    case Row::Announcements:
      if (company) return core::isCompanyAdmin(in.tenantType, in.tenantRole);
      return in.isPlatformAdmin || in.isPlatformSubadmin;
    case Row::Profiles:
    case Row::MyCoins:
    case Row::ContactUs:
      return wide;
    case Row::TelegramTrendInfo:
      // A company workspace lists this row without a Telegram address; elsewhere the address is
      // needed. Both cases need a wide window.
      return wide && (company || in.hasTelegramUrl);
    case Row::Share:
      return in.hasSiteUrl;
    case Row::PrivacyPolicy:
      return in.hasPrivacyUrl;
    case Row::TermsOfService:
      return in.hasTermsUrl;
    case Row::AccountDeletionHelp:
      return in.hasAccountDeletionUrl;
    // Rows without a condition, such as Themes or Logout, are listed for everyone, and so is a new
    // row until it gets a case here.
    default:
      return true;
  }
}

}  // namespace

std::string_view settingsHubRowKey(SettingsHubRow row) { return infoOf(row).key; }

int settingsHubGroup(SettingsHubRow row) { return infoOf(row).group; }

SettingsWidthClass settingsWidthClass(double logicalWidth) {
  // 599 is Narrow, 600 and 699 are Middle, 700 is Wide; a width that is not a number gives Middle
  // too.
  if (std::isnan(logicalWidth)) return SettingsWidthClass::Middle;
  if (logicalWidth < 600) return SettingsWidthClass::Narrow;
  if (logicalWidth >= 700) return SettingsWidthClass::Wide;
  return SettingsWidthClass::Middle;
}

std::vector<SettingsHubRow> settingsHubRows(const SettingsHubInputs& inputs) {
  std::vector<SettingsHubRow> rows;
  for (const auto& info : kRows) {
    if (shown(info.row, inputs)) rows.push_back(info.row);
  }
  return rows;
}

std::string shareSubtitle(texts::Language language, std::string_view companyName) {
  std::string text(st::kShareSubtitleBefore.form(language));
  text += companyName;
  text += st::kShareSubtitleAfter.form(language);
  return text;
}

std::string shareText(texts::Language language, std::string_view companyName,
                      std::string_view siteUrl) {
  std::string text(companyName);
  text += st::kShareSeparator.form(language);
  text += siteUrl;
  return text;
}

// Codes are matched exactly, so "zh-Hant" with a hyphen reads as English.
std::string_view languageChoiceLabel(std::string_view code, texts::Language language) {
  if (code == "zh") return st::kLanguageSimplified.form(language);
  if (code == "zh_Hant") return st::kLanguageTraditional.form(language);
  if (code == "ms") return st::kLanguageMalay.form(language);
  return st::kLanguageEnglish.form(language);
}

// "1.4.0" with build "57" gives "1.4.0 (57)".
std::string installedVersionText(std::string_view version, std::string_view buildNumber) {
  std::string text(version);
  if (!buildNumber.empty()) {
    text += " (";
    text += buildNumber;
    text += ")";
  }
  return text;
}

bool isOpenableWebLink(std::string_view text) { return openableServerLink(text).has_value(); }

}  // namespace common::settings_hub
