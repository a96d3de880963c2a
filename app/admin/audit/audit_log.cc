#include "admin/audit/audit_log.h"

#include <algorithm>

#include "admin/audit/audit_labels.h"
#include "admin/audit/audit_texts.h"
#include "common/json_fields.h"

namespace admin {

namespace t = audit_texts;

namespace {

// The longest e-mail, address, agent or unknown action shown.
constexpr std::size_t kMaxAuditFieldBytes = 500;

// A server text on one line of its own: a line break or a direction override in it can never
// make it read as another line or turn the line around.
std::string oneLine(std::string_view text) {
  auto shown = common::displayText(text);
  if (shown.size() <= kMaxAuditFieldBytes) return shown;
  std::size_t bytes = kMaxAuditFieldBytes;
  while (bytes > 0 && (static_cast<unsigned char>(shown[bytes]) & 0xC0) == 0x80) --bytes;
  shown.resize(bytes);
  return shown + "…";
}

}  // namespace

AuditRow auditRowOf(texts::Language language, const nlohmann::json& entry, bool email) {
  AuditRow row;
  if (!entry.is_object()) return row;
  row.shown = true;
  const auto action = common::textForm(common::memberOrNull(entry, "action")).value_or("");
  row.title = oneLine(auditActionLabel(language, action));
  if (email)
    row.lines.push_back(
        oneLine(common::textForm(common::memberOrNull(entry, "user_email")).value_or("-")));
  row.lines.push_back(std::string(t::kLogDateTime.form(language)) + ": " +
                      formatAuditTimestamp(common::memberOrNull(entry, "created_at")));
  // The trail shows only a text address; the user's log any value's text form.
  const auto& address = common::memberOrNull(entry, "ip_address");
  if (auto ip = common::textForm(address); ip && !ip->empty() && (!email || address.is_string()))
    row.lines.push_back(oneLine(*ip));
  // Likewise the trail's agent only when it is a text.
  const auto& userAgent = common::memberOrNull(entry, "user_agent");
  if (auto agent = oneLine(common::textForm(userAgent).value_or(""));
      !agent.empty() && (!email || userAgent.is_string()))
    row.lines.push_back("User-Agent: " + agent);
  const auto& details = common::memberOrNull(entry, "details");
  if (auto note = auditAdminNote(details))
    row.lines.push_back(std::string(t::kAdminNote.form(language)) + ": " + *note);
  if (auto text = auditDetailsText(language, action, details)) {
    row.lines.push_back(std::string(t::kDetails.form(language)) + ": " + *text);
    row.hasDetails = true;
  }
  return row;
}

platform::Result<AuditPage> readAuditPage(texts::Language language, const nlohmann::json& body,
                                          std::int64_t requestedPage, bool email) {
  if (!body.is_object()) return std::unexpected(platform::Failure::plain("not an object"));
  AuditPage page;
  const auto& data = common::memberOrNull(body, "data");
  if (data.is_array())
    for (const auto& entry : data) {
      if (page.rows.size() == kMaxAuditRows) break;
      page.rows.push_back(auditRowOf(language, entry, email));
    }
  page.total =
      std::max<std::int64_t>(0, common::jsonInt(common::memberOrNull(body, "total")).value_or(0));
  // Bounded, so the pager's sums never overflow.
  constexpr std::int64_t kMostPages = 1'000'000;
  page.total = std::min<std::int64_t>(page.total, kMostPages * kAuditPageSize);
  page.page = std::clamp<std::int64_t>(
      common::jsonInt(common::memberOrNull(body, "page")).value_or(requestedPage), 1, kMostPages);
  return page;
}

}  // namespace admin
