#pragma once
// The administrators' server regions without their widgets: the dialog's form read from a
// record and the record written from it, the dialog's checks, the name a record is shown by,
// the card's lines and the request paths. No GTK here.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/states/locale.h"
#include "common/texts/text_row.h"
#include "platform/failure.h"

namespace admin {

inline constexpr char kAdminRegionsPath[] = "/admin/app-regions";
// More than the registry ever offers (it keeps 32), so the list is bounded without hiding one.
inline constexpr std::size_t kMaxAdminRegions = 500;

struct AdminRegionForm {
  std::string regionCode;
  std::string nameEnglish;
  std::string nameMalay;
  std::string nameSimplified;
  std::string nameTraditional;
  std::string baseUrl;
  std::string sortOrder;
  bool enabled = true;
  bool isDefault = false;

  bool operator==(const AdminRegionForm&) const = default;
};

// `record` none or no object: a new region.
AdminRegionForm adminRegionFormFromRecord(const nlohmann::json* record);
// Only for a form that passed the checks.
nlohmann::ordered_json adminRegionRecordFromForm(const AdminRegionForm& form);

// The message under a field, none when it passes.
const texts::TextRow* checkRegionCode(std::string_view text);
const texts::TextRow* checkRegionName(std::string_view text);
const texts::TextRow* checkRegionBaseUrl(std::string_view text);
const texts::TextRow* checkRegionSortOrder(std::string_view text);

// The seven fields' messages in the dialog's order (code, four names, address, sort order).
struct AdminRegionChecks {
  const texts::TextRow* messages[7] = {};
  bool passed() const;
};
AdminRegionChecks checkAdminRegionForm(const AdminRegionForm& form);

// The record's name for the locale: the registry's name when the record is a region the
// registry would keep, else its display_name, else its code.
std::string adminRegionDisplayName(const nlohmann::json& record, const common::Locale& locale);
bool adminRegionEnabled(const nlohmann::json& record);
bool adminRegionIsDefault(const nlohmann::json& record);
// The record's id for a path; none when it has no whole-number id.
std::optional<std::int64_t> adminRegionId(const nlohmann::json& record);

// Every element must be an object; kMaxAdminRegions at most are kept.
platform::Result<std::vector<nlohmann::json>> readAdminRegionList(const nlohmann::json& body);

}  // namespace admin
