/*
 * Turns region records into the dialog's form and back, and checks the form's fields in between. A
 * form is filled from a record, checked by checkAdminRegionForm() and only then written by
 * adminRegionRecordFromForm(), which falls back silently where a check would have complained. The
 * functions keep no state, and odd or absent members of a record give defaults instead of errors.
 */
#include "admin/systems/admin_regions.h"

#include <charconv>

#include "admin/systems/record_reads.h"
#include "admin/systems/systems_texts.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "core/server/region_registry.h"
#include "core/server_address.h"

namespace admin {

namespace {

using nlohmann::json;
namespace t = systems_texts;

std::string textOf(const json& object, std::string_view key) {
  return common::memberText(object, key).value_or("");
}

// Only a JSON true counts; an absent member, 1 or "true" gives false.
bool isTrue(const json& object, std::string_view key) {
  const auto& value = common::memberOrNull(object, key);
  return value.is_boolean() && value.get<bool>();
}

// Takes 2 to 32 characters, a lower-case letter first: "my_1" passes, "m" and "1my" do not.
// Callers lower the case beforehand.
bool codeMatches(std::string_view code) {
  if (code.size() < 2 || code.size() > 32 || code[0] < 'a' || code[0] > 'z') return false;
  for (const char c : code.substr(1))
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

// The whole text must be the number: "100" gives 100, while "12x" stops before the x and gives
// none, as do an empty text and a number too large for the type.
std::optional<long long> wholeNumber(std::string_view text) {
  long long value = 0;
  const auto* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

AdminRegionForm adminRegionFormFromRecord(const json* given) {
  // Static because `record` and `byTag` are references that may be bound to it.
  static const json kEmpty = json::object();
  const json& record = given && given->is_object() ? *given : kEmpty;
  const auto& names = common::memberOrNull(record, "display_names");
  const json& byTag = names.is_object() ? names : kEmpty;
  AdminRegionForm form;
  form.regionCode = textOf(record, "region_code");
  // A record without an English entry in display_names takes its plain display_name.
  form.nameEnglish = common::memberText(byTag, "en").value_or(textOf(record, "display_name"));
  form.nameMalay = textOf(byTag, "ms");
  form.nameSimplified = textOf(byTag, "zh");
  form.nameTraditional = textOf(byTag, "zh_Hant");
  form.baseUrl = textOf(record, "base_url");
  form.sortOrder = common::memberText(record, "sort_order").value_or("100");
  // An empty record stands for a new region, which starts enabled; a record with other members but
  // no is_enabled reads as disabled.
  form.enabled = record.empty() || isTrue(record, "is_enabled");
  form.isDefault = isTrue(record, "is_default");
  return form;
}

nlohmann::ordered_json adminRegionRecordFromForm(const AdminRegionForm& form) {
  const auto trimmed = [](std::string_view text) { return std::string(common::trimAscii(text)); };
  // Every trailing slash goes, so an address typed with or without one is stored the same.
  std::string address = trimmed(form.baseUrl);
  while (!address.empty() && address.back() == '/') address.pop_back();
  nlohmann::ordered_json names;
  names["en"] = trimmed(form.nameEnglish);
  names["ms"] = trimmed(form.nameMalay);
  names["zh"] = trimmed(form.nameSimplified);
  names["zh_Hant"] = trimmed(form.nameTraditional);
  nlohmann::ordered_json record;
  // Trimmed and lowered just as checkRegionCode() does, so " MY_1 " is checked and sent as "my_1".
  record["region_code"] = common::asciiLower(common::trimAscii(form.regionCode));
  record["display_name"] = trimmed(form.nameEnglish);
  record["display_names"] = std::move(names);
  record["base_url"] = std::move(address);
  // The 0 is only a fallback for text that is no number, which the sort order check refuses.
  record["sort_order"] = wholeNumber(form.sortOrder).value_or(0);
  record["is_enabled"] = form.enabled;
  record["is_default"] = form.isDefault;
  return record;
}

const texts::TextRow* checkRegionCode(std::string_view text) {
  const auto code = common::asciiLower(common::trimAscii(text));
  if (code.empty()) return &t::kRequired;
  return codeMatches(code) ? nullptr : &t::kBadRegionCode;
}

const texts::TextRow* checkRegionName(std::string_view text) {
  return common::trimAscii(text).empty() ? &t::kRequired : nullptr;
}

const texts::TextRow* checkRegionBaseUrl(std::string_view text) {
  auto address = common::trimAscii(text);
  if (address.empty()) return &t::kRequired;
  // A root path of "/" is the same root; more than that is a path.
  if (address.back() == '/') address.remove_suffix(1);
  return core::isHttpsRootAddress(address) ? nullptr : &t::kBadBaseUrl;
}

// Both ends are allowed: "0" and "10000" pass, "-1" and "10001" fail. An empty field gets this
// message too, not the one for a required field.
const texts::TextRow* checkRegionSortOrder(std::string_view text) {
  const auto value = wholeNumber(text);
  return value && *value >= 0 && *value <= 10000 ? nullptr : &t::kBadSortOrder;
}

bool AdminRegionChecks::passed() const {
  for (const auto* message : messages)
    if (message) return false;
  return true;
}

// The order here must stay that of AdminRegionChecks, since a message is tied to its field by
// position alone.
AdminRegionChecks checkAdminRegionForm(const AdminRegionForm& form) {
  return {{checkRegionCode(form.regionCode), checkRegionName(form.nameEnglish),
           checkRegionName(form.nameMalay), checkRegionName(form.nameSimplified),
           checkRegionName(form.nameTraditional), checkRegionBaseUrl(form.baseUrl),
           checkRegionSortOrder(form.sortOrder)}};
}

std::string adminRegionDisplayName(const json& record, const common::Locale& locale) {
  if (record.is_object())
    if (const auto region = core::readServerRegion(record); region && *region)
      return core::regionDisplayName(**region, locale);
  if (auto name = common::memberText(record, "display_name")) return *name;
  return textOf(record, "region_code");
}

bool adminRegionEnabled(const json& record) { return isTrue(record, "is_enabled"); }
bool adminRegionIsDefault(const json& record) { return isTrue(record, "is_default"); }

// An id held as text, such as "7", gives none, so it never reaches a path.
std::optional<std::int64_t> adminRegionId(const json& record) {
  const auto& id = common::memberOrNull(record, "id");
  if (!id.is_number() || id.is_boolean()) return std::nullopt;
  return common::jsonInt(id);
}

// The two texts tell apart a body that is no list and an element that is no object.
platform::Result<std::vector<json>> readAdminRegionList(const json& body) {
  return readRecordObjects(body, kMaxAdminRegions, "not a list of regions",
                           "a region that is no object");
}

}  // namespace admin
