#pragma once
// One workspace the member may act in, as the server's workspace list describes it. Each has
// its own access token, obtained by selecting it.

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/failure.h"

namespace core {

struct TenantRecord {
  std::int64_t id = 0;
  std::string name;
  std::string tenantType = "PERSONAL";
  std::string role = "MEMBER";
  std::optional<std::string> corpId;
  int vipLevel = 0;  // 0..2
  std::optional<bool> companyOnly;

  bool isCompany() const { return tenantType == "COMPANY"; }
  bool isPersonal() const { return tenantType == "PERSONAL"; }

  // A missing or non-numeric id is a failure; every other member is read leniently.
  static platform::Result<TenantRecord> fromJson(const nlohmann::json& j);
  nlohmann::json toJson() const;
  bool operator==(const TenantRecord&) const = default;
};

}  // namespace core
