#pragma once
// The device risk levels an account's installations carry: their labels and colours, shared by
// the users list's risk badge and the device risk page.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include <optional>
#include "common/colors/chart_colors.h"
#include "common/texts/language.h"
#include "common/texts/text_row.h"

namespace admin {

// The theme's strong and muted colours: the critical level (and an inactive account), no risk
// (and the buttons in their grant or activate form).
inline constexpr common::Argb kCriticalColor = 0xFFD32F2F;
inline constexpr common::Argb kNoRiskColor = 0xFF757575;

enum class RiskLevel { None, Low, Medium, High, Critical };

// Upper-cased, then one of the four known levels; anything else, "NONE" included, is none.
RiskLevel riskLevelOf(std::string_view level);
const texts::TextRow& deviceRiskLabel(RiskLevel level);
common::Argb deviceRiskColor(RiskLevel level);
// A flag's sentence, or the code itself when it is not one of the known ones.
std::string riskFlagLabel(texts::Language language, std::string_view code);
// An event type's words, or the type as received.
std::string deviceEventLabel(texts::Language language, std::string_view type);

// The most devices and events per device kept of one answer, and the longest value shown.
inline constexpr std::size_t kMaxRiskDevices = 200, kMaxRiskEvents = 200, kMaxRiskText = 500;

struct RiskEvent {
  std::string type;
  std::string level = "NONE";
  std::string score = "0";
  std::string createdAt;
  std::string ipAddress;
  std::vector<std::string> flags;  // codes, as received
};

// What a device's caption rows show, in order: the caption's field and its value, left out
// when the value is blank.
enum class DeviceField {
  Platform,
  DeviceType,
  Os,
  Model,
  AppVersion,
  Browser,
  FirstSeen,
  LastSeen
};

struct RiskDevice {
  std::optional<std::string> reference;  // installation_reference
  std::string linkedAccounts = "0";
  std::vector<std::pair<DeviceField, std::string>> rows;
  std::vector<RiskEvent> events;
};

struct DeviceRiskAnswer {
  std::string level = "NONE";
  std::string score = "0";
  std::vector<RiskDevice> devices;
};

// Leniently: a missing list is empty, elements that are not objects are skipped.
DeviceRiskAnswer readDeviceRisk(const nlohmann::json& body);
// The parts joined by one blank, an absent or empty part left out with its blank.
std::string joinPresent(std::initializer_list<std::string_view> parts);

}  // namespace admin
