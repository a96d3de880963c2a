#pragma once
// The administrators' application releases without their widgets: the card's lines, the
// dialog's form read from a release (a clone starts from it), its checks and the request body
// it sends, the "App" choices and the request paths. No GTK here.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/texts/app_localizations.h"
#include "common/texts/text_row.h"
#include "platform/failure.h"

namespace admin {

inline constexpr char kAppReleasesPath[] = "/admin/app-releases";
inline constexpr char kAdminCompaniesPath[] = "/admin/companies";
inline constexpr std::size_t kMaxAppReleases = 1000;
inline constexpr std::size_t kMaxAdminCompanies = 5000;
inline constexpr std::array<std::string_view, 6> kReleasePlatforms = {"android", "ios",   "windows",
                                                                      "macos",   "linux", "web"};
inline constexpr std::array<std::string_view, 4> kReleaseNoteLanguages = {"en", "ms", "zh",
                                                                          "zh_Hant"};
inline constexpr std::array<std::string_view, 3> kReleaseStatuses = {"ENABLED", "DISABLED",
                                                                     "SUPERSEDED"};

enum class ReleaseDialogMode { Add, Edit, Clone };

struct AppReleaseForm {
  std::optional<std::int64_t> tenantId;  // none: the platform's own apps
  std::string platform = "android";
  bool mandatory = false;
  std::string channel = "website";
  std::string versionName;
  std::string buildNumber;
  std::string minimumBuildNumber = "0";
  std::string downloadUrl;
  std::string checksum;
  std::array<std::string, 4> notes;  // in kReleaseNoteLanguages order

  bool operator==(const AppReleaseForm&) const = default;
};

// `release` none or no object: a new one.
AppReleaseForm appReleaseFormFromRecord(const nlohmann::json* release);

// A whole number in 64 bits, surrounding blanks allowed; a sign too.
std::optional<std::int64_t> readBuildNumber(std::string_view text);
// The message under a field, none when it passes.
const texts::TextRow* checkReleaseRequired(std::string_view text);
const texts::TextRow* checkReleaseBuildNumber(std::string_view text);

// The fields' messages: channel, version, build, minimum build, download address.
struct AppReleaseChecks {
  const texts::TextRow* messages[5] = {};
  bool passed() const;
};
AppReleaseChecks checkAppReleaseForm(const AppReleaseForm& form);

// The body of a form that passed the checks, or the message that keeps the dialog open (a
// website release without a 64-character checksum). `release` is the one edited or cloned.
using AppReleaseBody = std::variant<nlohmann::ordered_json, const texts::TextRow*>;
AppReleaseBody appReleaseBody(const AppReleaseForm& form, const nlohmann::json* release,
                              ReleaseDialogMode mode);

// One entry of the "App" drop-down.
struct ReleaseAppChoice {
  std::optional<std::int64_t> tenantId;
  std::string label;
};
// Our own apps, each company with a numeric id, then the chosen tenant when none of them is it.
std::vector<ReleaseAppChoice> releaseAppChoices(const texts::AppLocalizations& l10n,
                                                const std::vector<nlohmann::json>& companies,
                                                const nlohmann::json* release,
                                                std::optional<std::int64_t> chosen);

std::string appReleaseTitle(const texts::AppLocalizations& l10n, const nlohmann::json& release);
std::string appReleaseSubtitle(const texts::AppLocalizations& l10n, const nlohmann::json& release);
std::optional<std::int64_t> appReleaseId(const nlohmann::json& release);

// A JSON list, bounded; an element that is no object fails the list.
platform::Result<std::vector<nlohmann::json>> readAppReleaseList(const nlohmann::json& body);
// The objects of a list, bounded; anything else gives none.
std::vector<nlohmann::json> readAdminCompanies(const nlohmann::json& body);

}  // namespace admin
