#pragma once
// What the audit trail and a user's audit log show of one entry: its action's label, the log
// date and time, the Telegram subscription's summary, the administrator's note and the details
// line. Details texts are cut for display.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/texts/language.h"

namespace admin {

// The longest details line shown.
inline constexpr std::size_t kMaxAuditDetailsBytes = 2000;

// The label of a code, the code itself when it is not a known one.
std::string auditActionLabel(texts::Language language, std::string_view code);
// Only the two Telegram subscription codes; none for any other.
std::optional<std::string> telegramAuditActionLabel(texts::Language language,
                                                    std::string_view code);
std::string telegramServiceLabel(texts::Language language, std::string_view service);
std::string telegramSubscriptionStatusLabel(texts::Language language, std::string_view status);
// year-month-day hour:minute:second: a zoned time in the device's own zone, one without a zone
// as written; text that is no date-time as received.
std::string formatAuditTimestamp(const nlohmann::json& value);
std::optional<std::string> telegramSubscriptionSummary(texts::Language language,
                                                       std::string_view code,
                                                       const nlohmann::json& details);
std::optional<std::string> auditAdminNote(const nlohmann::json& details);
// The Telegram summary, else the details without the note as compact JSON; none when nothing
// is left.
std::optional<std::string> auditDetailsText(texts::Language language, std::string_view code,
                                            const nlohmann::json& details);

}  // namespace admin
