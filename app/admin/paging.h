#pragma once
// The paging rule of the administration's lists (a user's audit log, the audit trail, the
// device installations): pages of a fixed size, a page bar only past the first page.

#include <cstdint>

namespace admin {

inline constexpr int kAdminPageSize = 50;

inline bool pagerShown(std::int64_t total) { return total > kAdminPageSize; }
inline bool hasPreviousPage(std::int64_t page) { return page >= 2; }
// `page` and `total` are bounded by the readers, so the product cannot overflow.
inline bool hasNextPage(std::int64_t page, std::int64_t total) {
  return page * kAdminPageSize < total;
}

}  // namespace admin
