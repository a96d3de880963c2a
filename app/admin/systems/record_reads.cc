/*
 * Turns a JSON array of objects into a vector, refusing any other body with the caller's words.
 */
#include "admin/systems/record_reads.h"

#include <string>

namespace admin {

platform::Result<std::vector<nlohmann::json>> readRecordObjects(const nlohmann::json& body,
                                                                std::size_t limit,
                                                                std::string_view noList,
                                                                std::string_view noObject) {
  if (!body.is_array()) return std::unexpected(platform::Failure::plain(std::string(noList)));
  std::vector<nlohmann::json> records;
  for (const auto& entry : body) {
    if (!entry.is_object()) return std::unexpected(platform::Failure::plain(std::string(noObject)));
    // Tested after the object check: with a limit of 2, a third entry that is no object still
    // refuses the list.
    if (records.size() == limit) break;
    records.push_back(entry);
  }
  return records;
}

}  // namespace admin
