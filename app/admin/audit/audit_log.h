#pragma once
// A page of audit entries as the audit screens show them: each entry's title and lines, made on
// a worker from the answer, and the pager's rules at 50 entries a page. Entries stay in memory.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "admin/paging.h"
#include "common/texts/language.h"
#include "platform/failure.h"

namespace admin {

inline constexpr int kAuditPageSize = kAdminPageSize;
// The most entries kept of one answer, whatever the server sends.
inline constexpr std::size_t kMaxAuditRows = 200;

struct AuditRow {
  bool shown = false;  // an element that is no object shows nothing
  std::string title;
  std::vector<std::string> lines;
  bool hasDetails = false;
};

struct AuditPage {
  std::vector<AuditRow> rows;
  std::int64_t total = 0;
  std::int64_t page = 1;
};

// `email`: the trail's rows, with the member's address ("-" when absent) and only a text IP
// address; the user's own log has no address line.
AuditRow auditRowOf(texts::Language language, const nlohmann::json& entry, bool email = false);
// `data`, `total` and `page` (the requested page when absent); a body that is no object fails.
platform::Result<AuditPage> readAuditPage(texts::Language language, const nlohmann::json& body,
                                          std::int64_t requestedPage, bool email = false);

}  // namespace admin
