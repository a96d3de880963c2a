/*
 * Takes the message and the time of an alert entry as plain text cut to a length limit, and gives
 * empty text when the entry is no object or has nothing usable.
 */
#include "alerts/notices/alert_entry.h"

#include "common/json_fields.h"
#include "common/text_utilities.h"

namespace alerts {

std::string alertMessageOf(const nlohmann::json& alert) {
  if (!alert.is_object()) return {};
  for (const char* field : {"message", "message_code"}) {
    if (auto text = common::displayTextOrNone(alert, field))
      return common::cutToCodePoints(*text, kAlertMessageLimit);
  }
  return {};
}

std::string alertTimeOf(const nlohmann::json& alert, bool compact) {
  if (!alert.is_object()) return {};
  const auto it = alert.find("timestamp");
  if (it == alert.end() || it->is_null()) return {};
  // A timestamp that is no string is shown in its JSON form, so the number 1700 becomes "1700".
  std::string text = it->is_string() ? it->get<std::string>() : it->dump();
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
  text = common::cutToCodePoints(text, 64);
  if (!compact || text.size() < 16) return text;
  // "2024-05-17T08:30:00Z" gives "05-17T08:30".
  return text.substr(5, 11);
}

}  // namespace alerts
