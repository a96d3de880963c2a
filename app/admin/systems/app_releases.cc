/*
 * Carries a release from its JSON record into the dialog's form, checks the form and builds the
 * request body from it. checkAppReleaseForm() judges the fields one by one, then appReleaseBody()
 * makes the one check that needs two fields together and returns either the body or a message. The
 * rest prepares the "App" choices, the card's lines and the bounded lists. Nothing is kept between
 * calls; the mode decides what an edit sends differently from an added or cloned release.
 */
#include "admin/systems/app_releases.h"

#include <algorithm>
#include <charconv>

#include "admin/systems/record_reads.h"
#include "admin/systems/systems_texts.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"

namespace admin {

namespace {

using nlohmann::json;
namespace t = systems_texts;

std::string textOf(const json& object, std::string_view key) {
  return common::memberText(object, key).value_or("");
}

// Text such as "7" is not converted: only a JSON number makes an id.
std::optional<std::int64_t> numericId(const json& value) {
  if (!value.is_number() || value.is_boolean()) return std::nullopt;
  return common::jsonInt(value);
}

std::string trimmed(std::string_view text) { return std::string(common::trimAscii(text)); }

}  // namespace

// An absent record and an empty object give the same form: android, website, not mandatory,
// minimum build "0".
AppReleaseForm appReleaseFormFromRecord(const json* given) {
  static const json kEmpty = json::object();
  const json& release = given && given->is_object() ? *given : kEmpty;
  AppReleaseForm form;
  form.platform = common::memberText(release, "platform").value_or("android");
  form.tenantId = numericId(common::memberOrNull(release, "tenant_id"));
  const auto& mandatory = common::memberOrNull(release, "mandatory");
  form.mandatory = mandatory.is_boolean() && mandatory.get<bool>();
  form.channel = common::memberText(release, "distribution_channel").value_or("website");
  form.versionName = textOf(release, "version_name");
  form.buildNumber = textOf(release, "build_number");
  form.minimumBuildNumber = common::memberText(release, "minimum_build_number").value_or("0");
  form.downloadUrl = textOf(release, "download_url");
  form.checksum = textOf(release, "sha256_checksum");
  const auto& notes = common::memberOrNull(release, "release_notes");
  // Notes are stored by position, so index i must mean the same language here and in
  // appReleaseBody().
  for (std::size_t i = 0; i < kReleaseNoteLanguages.size(); ++i)
    form.notes[i] = notes.is_object() ? textOf(notes, kReleaseNoteLanguages[i]) : "";
  return form;
}

std::optional<std::int64_t> readBuildNumber(std::string_view text) {
  auto digits = common::trimAscii(text);
  // from_chars takes a minus but no plus, so one plus is removed by hand: " +42 " gives 42 and
  // "-3" gives -3, while "++42" and "4.2" give none.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  if (digits.empty() || digits.front() == '+') return std::nullopt;
  std::int64_t value = 0;
  const auto* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;  // past 64 bits too
  return value;
}

const texts::TextRow* checkReleaseRequired(std::string_view text) {
  return common::trimAscii(text).empty() ? &t::kRequired : nullptr;
}

// An empty field fails here as well, with the build number message.
const texts::TextRow* checkReleaseBuildNumber(std::string_view text) {
  return readBuildNumber(text) ? nullptr : &t::kBadBuildNumber;
}

bool AppReleaseChecks::passed() const {
  return std::ranges::all_of(messages, [](const auto* message) { return !message; });
}

// The checksum has no entry because whether it is needed depends on the channel; appReleaseBody()
// decides that. The order must match the one AppReleaseChecks states.
AppReleaseChecks checkAppReleaseForm(const AppReleaseForm& form) {
  return {{checkReleaseRequired(form.channel), checkReleaseRequired(form.versionName),
           checkReleaseBuildNumber(form.buildNumber),
           checkReleaseBuildNumber(form.minimumBuildNumber),
           checkReleaseRequired(form.downloadUrl)}};
}

AppReleaseBody appReleaseBody(const AppReleaseForm& form, const json* release,
                              ReleaseDialogMode mode) {
  const auto channel = common::asciiLower(common::trimAscii(form.channel));
  const auto checksum = common::asciiLower(common::trimAscii(form.checksum));
  // The channel is compared after trimming and lowering, so " Website" falls under this rule too.
  // With 63 characters the caller gets the message and no body; on another channel the checksum
  // may be left empty.
  if (channel == "website" && checksum.size() != 64) return &t::kChecksumNeeded;
  nlohmann::ordered_json body;
  // No tenant is sent as an explicit null, not left out. Both branches are spelled as json because
  // the conditional needs one type.
  body["tenant_id"] = form.tenantId ? json(*form.tenantId) : json(nullptr);
  body["platform"] = form.platform;
  body["distribution_channel"] = channel;
  body["version_name"] = trimmed(form.versionName);
  // After a passed check the fallback 0 is not used, here or for the minimum build.
  body["build_number"] = readBuildNumber(form.buildNumber).value_or(0);
  body["minimum_build_number"] = readBuildNumber(form.minimumBuildNumber).value_or(0);
  body["mandatory"] = form.mandatory;
  body["download_url"] = trimmed(form.downloadUrl);
  body["sha256_checksum"] = checksum.empty() ? json(nullptr) : json(checksum);
  // Created as an object so that a release without notes sends {} and not null. Blank notes are
  // left out, so a form with only an English note sends the single key "en".
  nlohmann::ordered_json notes = nlohmann::ordered_json::object();
  for (std::size_t i = 0; i < kReleaseNoteLanguages.size(); ++i)
    if (auto note = trimmed(form.notes[i]); !note.empty())
      notes[std::string(kReleaseNoteLanguages[i])] = std::move(note);
  body["release_notes"] = std::move(notes);
  const bool editing = mode == ReleaseDialogMode::Edit && release && release->is_object();
  // An edit hands back the record's own release time, null if it has none; an added or cloned
  // release starts with null, even though a clone has a record to copy from.
  body["released_at"] = editing ? common::memberOrNull(*release, "released_at") : json(nullptr);
  // Only a new release names a status; an edit's body has no status member at all.
  if (mode != ReleaseDialogMode::Edit) body["status"] = "DRAFT";
  return body;
}

std::vector<ReleaseAppChoice> releaseAppChoices(const texts::AppLocalizations& l10n,
                                                const std::vector<json>& companies,
                                                const json* release,
                                                std::optional<std::int64_t> chosen) {
  // The first entry has no tenant, so a form without one always finds its choice.
  std::vector<ReleaseAppChoice> choices{{std::nullopt, std::string(l10n.text(t::kOwnApps))}};
  for (const auto& company : companies)
    if (const auto id = numericId(common::memberOrNull(company, "id")))
      choices.push_back({id, textOf(company, "name")});
  // Keeps the chosen tenant selectable when the company list is empty or lacks it. For tenant 7
  // the label is the release's company_name, or "#7" when there is no release or no such name.
  if (chosen &&
      std::ranges::none_of(choices, [&](const auto& c) { return c.tenantId == chosen; })) {
    auto name = release ? common::memberText(*release, "company_name") : std::nullopt;
    choices.push_back({chosen, name.value_or("#" + std::to_string(*chosen))});
  }
  return choices;
}

// Without a company_name the text for our own apps stands first. The line then ends like "android
// · website · 1.2 (#42)"; absent members leave their place empty.
std::string appReleaseTitle(const texts::AppLocalizations& l10n, const json& release) {
  const auto company = common::memberText(release, "company_name");
  return company.value_or(std::string(l10n.text(t::kOwnApps))) + " · " +
         textOf(release, "platform") + " · " + textOf(release, "distribution_channel") + " · " +
         textOf(release, "version_name") + " (#" + textOf(release, "build_number") + ")";
}

std::string appReleaseSubtitle(const texts::AppLocalizations& l10n, const json& release) {
  const auto& mandatory = common::memberOrNull(release, "mandatory");
  const bool required = mandatory.is_boolean() && mandatory.get<bool>();
  return std::string(l10n.text(t::kStatus)) + ": " + textOf(release, "status") + "  •  " +
         std::string(l10n.text(t::kMinimumBuild)) + ": " + textOf(release, "minimum_build_number") +
         "  •  " + std::string(l10n.text(t::kMandatory)) + ": " +
         std::string(l10n.text(required ? t::kYes : t::kNo));
}

std::optional<std::int64_t> appReleaseId(const json& release) {
  return numericId(common::memberOrNull(release, "id"));
}

// Stricter than readAdminCompanies(): one element that is no object fails the whole list.
platform::Result<std::vector<json>> readAppReleaseList(const json& body) {
  return readRecordObjects(body, kMaxAppReleases, "not a list of releases",
                           "a release that is no object");
}

std::vector<json> readAdminCompanies(const json& body) {
  std::vector<json> companies;
  if (!body.is_array()) return companies;
  for (const auto& entry : body) {
    if (!entry.is_object()) continue;
    // Tested after the skip, so only kept objects count towards the bound: [1, {}, "x"] gives one
    // company.
    if (companies.size() == kMaxAdminCompanies) break;
    companies.push_back(entry);
  }
  return companies;
}

}  // namespace admin
