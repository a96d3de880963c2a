#include "core/session/tenant_record.h"

#include "common/json_fields.h"
#include "core/session/session_values.h"

namespace core {

using nlohmann::json;

platform::Result<TenantRecord> TenantRecord::fromJson(const json& j) {
  if (!j.is_object()) return std::unexpected(platform::Failure::plain("a workspace is no object"));
  const auto id = j.find("id");
  if (id == j.end() || !id->is_number())
    return std::unexpected(platform::Failure::plain("a workspace has no numeric id"));
  const auto number = common::jsonInt(*id);
  if (!number) return std::unexpected(platform::Failure::plain("a workspace id is out of range"));
  TenantRecord record;
  record.id = *number;
  if (auto name = common::textOrNone(j, "name")) record.name = common::displayText(*name);
  if (auto type = common::textOrNone(j, "tenant_type")) record.tenantType = *type;
  if (auto role = common::textOrNone(j, "role")) record.role = *role;
  record.corpId = common::textOrNone(j, "corp_id");
  if (const auto vip = j.find("is_vip"); vip != j.end()) record.vipLevel = parseVipLevel(*vip);
  if (const auto only = j.find("company_only"); only != j.end() && only->is_boolean())
    record.companyOnly = only->get<bool>();
  return record;
}

json TenantRecord::toJson() const {
  json j = {{"id", id},     {"name", name},       {"tenant_type", tenantType},
            {"role", role}, {"is_vip", vipLevel}, {"corp_id", nullptr}};
  if (corpId) j["corp_id"] = *corpId;
  if (companyOnly) j["company_only"] = *companyOnly;
  return j;
}

}  // namespace core
