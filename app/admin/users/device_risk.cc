/*
 * Turns the JSON answer about an account's device risk into plain structs, and their codes into
 * labels, levels and colors. Reading runs from the answer to its devices and on to their events,
 * with lists capped and texts cut on the way. Levels, event types and flags stay text in the
 * structs; the lookups at the end interpret them separately, so an unknown code survives reading.
 */
#include "admin/users/device_risk.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "admin/users/users_admin_texts.h"
#include "common/json_fields.h"

namespace admin {

namespace t = users_texts;
namespace dr = device_risk_texts;

namespace {

// Limits bytes, not characters, without splitting a UTF-8 sequence. The byte at the cut is the
// first one dropped; while it is a continuation byte, the cut moves back. With a limit of 4,
// "abcé" has 5 bytes and its last is a continuation byte, so the cut moves to 3 and leaves "abc".
std::string cutText(std::string text) {
  if (text.size() <= kMaxRiskText) return text;
  std::size_t bytes = kMaxRiskText;
  while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
  text.resize(bytes);
  return text;
}

// A value on one line: a break or a direction override in it never reads as a line of its own.
std::string field(const nlohmann::json& object, std::string_view key) {
  // The cut comes last, so the limit applies to the text as displayed. A value without a text form
  // becomes empty.
  return cutText(
      common::displayText(common::textForm(common::memberOrNull(object, key)).value_or("")));
}

// The fallback stands in only when there is no text form at all; a text that is present but empty
// stays empty.
std::string fieldOr(const nlohmann::json& object, std::string_view key, std::string fallback) {
  auto text = common::textForm(common::memberOrNull(object, key));
  return text ? cutText(common::displayText(*text)) : fallback;
}

// Codes are compared as received, so only what would break the line goes.
std::string code(const nlohmann::json& value) {
  return cutText(common::controlFreeText(common::textForm(value).value_or("")));
}

RiskEvent readEvent(const nlohmann::json& item) {
  RiskEvent event;
  event.type = code(common::memberOrNull(item, "event_type"));
  event.level = fieldOr(item, "risk_level", "NONE");
  event.score = fieldOr(item, "risk_score", "0");
  event.createdAt = field(item, "created_at");
  event.ipAddress = field(item, "ip_address");
  const auto& flags = common::memberOrNull(item, "risk_flags");
  if (flags.is_array())
    for (const auto& flag : flags) {
      // Checked before adding, so at most 32 flags are kept, in the order received; nulls don't
      // use up a place.
      if (event.flags.size() == 32) break;
      if (!flag.is_null()) event.flags.push_back(code(flag));
    }
  return event;
}

RiskDevice readDevice(const nlohmann::json& item) {
  RiskDevice device;
  if (auto reference = common::textForm(common::memberOrNull(item, "installation_reference")))
    device.reference = cutText(common::displayText(*reference));
  device.linkedAccounts = fieldOr(item, "linked_accounts_30d", "0");
  const auto build = common::textForm(common::memberOrNull(item, "app_build"));
  const auto version = field(item, "app_version");
  const std::string buildPart = build && !build->empty() ? "(" + cutText(*build) + ")" : "";
  // The order here becomes the order of the device's rows. The views given to joinPresent point
  // into temporaries that live until the initializer ends, which is enough because it returns its
  // own string.
  const std::pair<DeviceField, std::string> rows[] = {
      {DeviceField::Platform, field(item, "platform")},
      {DeviceField::DeviceType, field(item, "device_type")},
      {DeviceField::Os, joinPresent({field(item, "os_name"), field(item, "os_version")})},
      {DeviceField::Model, field(item, "device_model")},
      {DeviceField::AppVersion, joinPresent({version, buildPart})},
      {DeviceField::Browser,
       joinPresent({field(item, "browser_name"), field(item, "browser_version")})},
      {DeviceField::FirstSeen, field(item, "first_seen_at")},
      {DeviceField::LastSeen, field(item, "last_seen_at")},
  };
  // Values that are empty or only blanks get no row, so the rows present can differ from device to
  // device.
  for (const auto& [which, value] : rows)
    if (value.find_first_not_of(" \t\r\n") != std::string::npos)
      device.rows.emplace_back(which, value);
  const auto& events = common::memberOrNull(item, "events");
  if (events.is_array())
    for (const auto& event : events) {
      // Entries that aren't objects are skipped and don't count towards the limit.
      if (device.events.size() == kMaxRiskEvents) break;
      if (event.is_object()) device.events.push_back(readEvent(event));
    }
  return device;
}

}  // namespace

// Empty parts leave no stray space: "2.1" and "(40)" give "2.1 (40)", while an empty version gives
// just "(40)".
std::string joinPresent(std::initializer_list<std::string_view> parts) {
  std::string joined;
  for (const auto part : parts) {
    if (part.empty()) continue;
    if (!joined.empty()) joined += ' ';
    joined += part;
  }
  return joined;
}

DeviceRiskAnswer readDeviceRisk(const nlohmann::json& body) {
  DeviceRiskAnswer answer;
  answer.level = fieldOr(body, "risk_level", "NONE");
  answer.score = fieldOr(body, "risk_score", "0");
  const auto& devices = common::memberOrNull(body, "devices");
  if (devices.is_array())
    for (const auto& device : devices) {
      if (answer.devices.size() == kMaxRiskDevices) break;
      if (device.is_object()) answer.devices.push_back(readDevice(device));
    }
  return answer;
}

// Matches the code exactly, case included. An unknown one is returned as it came, so a new flag
// still shows.
std::string riskFlagLabel(texts::Language language, std::string_view code) {
  const std::pair<std::string_view, const texts::TextRow*> flags[] = {
      {"SECOND_ACCOUNT_SAME_INSTALLATION_30D", &dr::kFlagSecondAccount},
      {"MULTIPLE_ACCOUNTS_SAME_INSTALLATION_30D", &dr::kFlagMultipleAccounts},
      {"REGISTRATION_BURST_SAME_INSTALLATION_24H", &dr::kFlagInstallationBurst},
      {"MULTIPLE_ACCOUNTS_SAME_IP_24H", &dr::kFlagSameIp},
      {"REGISTRATION_BURST_SAME_IP_24H", &dr::kFlagIpBurst}};
  for (const auto& [known, row] : flags)
    if (known == code) return std::string(row->form(language));
  return std::string(code);
}

std::string deviceEventLabel(texts::Language language, std::string_view type) {
  if (type == "ACCOUNT_REGISTERED") return std::string(dr::kEventRegistered.form(language));
  if (type == "LOGIN_SUCCEEDED") return std::string(dr::kEventLogin.form(language));
  return std::string(type);
}

// Ignores ASCII case, so "high" gives High; "NONE", an empty text and unknown words all give None.
// The lambda takes unsigned char because toupper is undefined for negative values.
RiskLevel riskLevelOf(std::string_view level) {
  std::string upper(level);
  std::ranges::transform(upper, upper.begin(),
                         [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (upper == "LOW") return RiskLevel::Low;
  if (upper == "MEDIUM") return RiskLevel::Medium;
  if (upper == "HIGH") return RiskLevel::High;
  if (upper == "CRITICAL") return RiskLevel::Critical;
  return RiskLevel::None;
}

// None leaves the switch for the final return, which thus also covers a value outside the
// enumeration.
const texts::TextRow& deviceRiskLabel(RiskLevel level) {
  switch (level) {
    case RiskLevel::Low:
      return t::kRiskLow;
    case RiskLevel::Medium:
      return t::kRiskMedium;
    case RiskLevel::High:
      return t::kRiskHigh;
    case RiskLevel::Critical:
      return t::kRiskCritical;
    case RiskLevel::None:
      break;
  }
  return t::kRiskNone;
}

// Colors are written alpha first, so the leading FF makes them opaque.
common::Argb deviceRiskColor(RiskLevel level) {
  switch (level) {
    case RiskLevel::Low:
      return 0xFF2196F3;
    case RiskLevel::Medium:
      return 0xFFFF8F00;
    case RiskLevel::High:
      return 0xFFFF5722;
    case RiskLevel::Critical:
      return kCriticalColor;
    case RiskLevel::None:
      break;
  }
  return kNoRiskColor;
}

}  // namespace admin
