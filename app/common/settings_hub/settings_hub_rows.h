#pragma once
// Which rows the settings hub shows, in its fixed order, for a member's roles, the workspace,
// the site information and the window width; and the small texts the rows build from their
// inputs. Plain values in, plain values out, so every role and width can be checked alone.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/texts/language.h"

namespace common::settings_hub {

enum class SettingsHubRow {
  Language,
  Region,
  Themes,
  TextSize,
  ColourPreferences,
  MyChartFullScreen,
  DashboardWidgets,
  MarketCollapseAlerts,
  Users,
  Companies,
  Systems,
  Announcements,
  Profiles,
  Authenticator,
  ActiveDevices,
  MyCoins,
  TelegramTrendInfo,
  ContactUs,
  Share,
  PrivacyPolicy,
  TermsOfService,
  AccountDeletionHelp,
  CheckForUpdates,
  Logout,
};

// The row's stable name part: widgets are "settings-row:" + this ("language", "my-coins", ...).
std::string_view settingsHubRowKey(SettingsHubRow row);
// Rows of one group stand between the same two dividers (0 .. 4).
int settingsHubGroup(SettingsHubRow row);

// Narrow below 600 logical pixels, wide from 700; between them neither.
enum class SettingsWidthClass { Narrow, Middle, Wide };
SettingsWidthClass settingsWidthClass(double logicalWidth);

// What the rows depend on, read from the session, the locale and the site information.
struct SettingsHubInputs {
  bool isPlatformAdmin = false;
  bool isPlatformSubadmin = false;
  std::string tenantType = "PERSONAL";  // "PERSONAL" or "COMPANY"
  std::optional<std::string> tenantRole;
  bool hasLanguageChoice = false;  // at least two allowed languages
  SettingsWidthClass width = SettingsWidthClass::Wide;
  bool hasTelegramUrl = false;
  bool hasSiteUrl = false;
  bool hasPrivacyUrl = false;
  bool hasTermsUrl = false;
  bool hasAccountDeletionUrl = false;
};

// The rows to show, in order. The region row is always listed: it hides itself with fewer
// than two regions.
std::vector<SettingsHubRow> settingsHubRows(const SettingsHubInputs& inputs);

// "Share the " + name + " app." in the language's own word order.
std::string shareSubtitle(texts::Language language, std::string_view companyName);
// name + ": " + site address (the Chinese forms use the full-width colon without a blank).
std::string shareText(texts::Language language, std::string_view companyName,
                      std::string_view siteUrl);
// The name of a language code in `language`; any code outside the four reads as English.
std::string_view languageChoiceLabel(std::string_view code, texts::Language language);
// The version, then " (" build ")" when there is a build number.
std::string installedVersionText(std::string_view version, std::string_view buildNumber);

// True only for an address the application's one link rule opens (https with a host): the
// hub's links that come from the server are opened only then.
bool isOpenableWebLink(std::string_view text);

}  // namespace common::settings_hub
