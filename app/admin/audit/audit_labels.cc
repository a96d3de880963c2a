/*
 * Turns one audit entry's raw codes and JSON values into display strings. Labels come from
 * constant tables scanned first to last, and a value without a row is shown as the server sent it.
 * For the details line, auditDetailsText lets telegramSubscriptionSummary try first and dumps the
 * JSON only when that gives nothing. The administrator's note is kept out of the dump because
 * auditAdminNote delivers it separately. No function keeps state, so they can be called in any
 * order.
 */
#include "admin/audit/audit_labels.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

#include "admin/audit/audit_texts.h"
#include "common/json_fields.h"
#include "common/time/date_time_parse.h"

namespace admin {

namespace {

namespace t = audit_texts;

std::string cutForDisplay(std::string text) {
  if (text.size() <= kMaxAuditDetailsBytes) return text;
  // The text is longer than the limit here, so reading the byte at index 2000 is in bounds. A byte
  // of the form 10xxxxxx continues a UTF-8 character, so the cut moves back to that character's
  // first byte: one filling bytes 1999 to 2001 is dropped whole, leaving 1999 bytes before the
  // ellipsis.
  std::size_t bytes = kMaxAuditDetailsBytes;
  while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
  text.resize(bytes);
  return text + "…";
}

std::string yesNo(texts::Language language, bool yes) {
  return std::string((yes ? t::kYes : t::kNo).form(language));
}

}  // namespace

std::optional<std::string> telegramAuditActionLabel(texts::Language language,
                                                    std::string_view code) {
  for (const auto& row : t::kTelegramActions)
    if (row.code == code) return std::string(row.label.form(language));
  return std::nullopt;
}

std::string auditActionLabel(texts::Language language, std::string_view code) {
  if (auto telegram = telegramAuditActionLabel(language, code)) return *telegram;
  for (const auto& row : t::kActions)
    if (row.code == code) return std::string(row.label.form(language));
  // An unknown code stays visible; auditRowOf puts it on one line and shortens it for the title.
  return std::string(code);
}

std::string telegramServiceLabel(texts::Language language, std::string_view service) {
  if (service == "trend_summaries") return std::string(t::kTrendSummaries.form(language));
  if (service == "trend_status") return std::string(t::kTrendStatus.form(language));
  return std::string(service);
}

std::string telegramSubscriptionStatusLabel(texts::Language language, std::string_view status) {
  for (const auto& row : t::kStatuses)
    if (row.code == status) return std::string(row.label.form(language));
  return std::string(status);
}

std::string formatAuditTimestamp(const nlohmann::json& value) {
  const auto text = common::textForm(value).value_or("");
  // Text that still reads with a "Z" behind it named no zone: its fields are shown as written,
  // even a wall-clock time the device's zone skips.
  const auto unzoned = common::tryParseDateTime(text + "Z");
  const auto instant = unzoned ? unzoned : common::tryParseDateTime(text);
  if (!instant) return text;
  // Flooring keeps a fraction before 1970 in its own second: -0.5 s becomes -1, where truncation
  // would give 0.
  const std::time_t seconds = std::chrono::system_clock::to_time_t(
      std::chrono::time_point_cast<std::chrono::system_clock::duration>(
          std::chrono::floor<std::chrono::seconds>(*instant)));
  std::tm local{};
  // Unzoned fields were parsed as UTC, so gmtime_r returns the same figures; localtime_r moves a
  // real instant into the device's zone.
  if (!(unzoned ? gmtime_r(&seconds, &local) : localtime_r(&seconds, &local))) return text;
  char out[40];
  std::snprintf(out, sizeof out, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return out;
}

// With English, no service, trend_summaries true, trend_status false and status SUBSCRIBED, this
// gives "Trend Summaries: Yes · Trend Status: No · Subscribed". A flag that is not a boolean is
// left out rather than shown as "No".
std::optional<std::string> telegramSubscriptionSummary(texts::Language language,
                                                       std::string_view code,
                                                       const nlohmann::json& details) {
  if (!code.starts_with("telegram_trend_subscription.") || !details.is_object())
    return std::nullopt;
  std::vector<std::string> parts;
  const auto& service = common::memberOrNull(details, "service");
  if (service.is_null()) {
    for (const char* key : {"trend_summaries", "trend_status"}) {
      const auto& flag = common::memberOrNull(details, key);
      if (flag.is_boolean())
        parts.push_back(telegramServiceLabel(language, key) + ": " +
                        yesNo(language, flag.get<bool>()));
    }
  } else {
    parts.push_back(telegramServiceLabel(language, common::textOrJson(service)));
  }
  if (auto status = common::textForm(common::memberOrNull(details, "status"));
      status && !status->empty())
    parts.push_back(telegramSubscriptionStatusLabel(language, *status));
  // None here makes auditDetailsText fall back to the JSON dump.
  if (parts.empty()) return std::nullopt;
  std::string joined;
  for (const auto& part : parts) {
    if (!joined.empty()) joined += " · ";
    joined += part;
  }
  return cutForDisplay(common::controlFreeText(joined));
}

std::optional<std::string> auditAdminNote(const nlohmann::json& details) {
  if (!details.is_object()) return std::nullopt;
  // One line: a break in the note cannot start a line of its own.
  auto note = common::displayText(
      common::textForm(common::memberOrNull(details, "admin_note")).value_or(""));
  if (note.empty()) return std::nullopt;
  return cutForDisplay(std::move(note));
}

std::optional<std::string> auditDetailsText(texts::Language language, std::string_view code,
                                            const nlohmann::json& details) {
  if (auto summary = telegramSubscriptionSummary(language, code, details)) return summary;
  if (!details.is_object() || details.empty()) return std::nullopt;
  // A copy, since the entry is const; erasing an absent note changes nothing, and details holding
  // only the note end up empty.
  auto rest = details;
  rest.erase("admin_note");
  if (rest.empty()) return std::nullopt;
  // Replaced, never thrown: a server text need not be valid UTF-8.
  return cutForDisplay(
      common::controlFreeText(rest.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
}

}  // namespace admin
