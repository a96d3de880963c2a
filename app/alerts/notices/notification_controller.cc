#include "alerts/notices/notification_controller.h"

#include <algorithm>

namespace alerts {

namespace {

// A scalar member as text: strings as they are, numbers in their JSON form.
std::string textOf(const nlohmann::json& entry, const char* name) {
  const auto found = entry.find(name);
  if (found == entry.end() || found->is_null()) return {};
  if (found->is_string()) return found->get<std::string>();
  if (found->is_number() || found->is_boolean()) return found->dump();
  return {};
}

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

std::string announcementKey(const nlohmann::json& entry) {
  if (!entry.is_object()) return {};
  const auto key = entry.find("alert_key");
  if (key != entry.end() && !key->is_null()) return textOf(entry, "alert_key");
  return textOf(entry, "id") + ":" + textOf(entry, "timestamp");
}

std::vector<nlohmann::json> readCommonAnnouncements(const nlohmann::json& answer) {
  std::vector<nlohmann::json> kept;
  if (!answer.is_object()) return kept;
  const auto data = answer.find("data");
  if (data == answer.end() || !data->is_array()) return kept;
  for (const auto& entry : *data) {
    if (kept.size() == kMaxPolledAnnouncements) break;
    if (!entry.is_object() || textOf(entry, "alert_key").starts_with("donation-review:")) continue;
    kept.push_back(entry);
  }
  return kept;
}

bool announcementSounds(const nlohmann::json& entry, bool workspaceSound) {
  const std::string code = entry.is_object() ? textOf(entry, "message_code") : std::string();
  const bool governed =
      std::ranges::find(kTenantSoundCodes, trimmed(code)) != kTenantSoundCodes.end();
  return !governed || workspaceSound;
}

bool SeenAlertKeys::markNew(const std::string& member, const std::string& key) {
  if (member != member_) {
    keys_.clear();
    member_ = member;
  }
  if (member.empty()) return false;
  return keys_.insert(key).second;
}

}  // namespace alerts
