#pragma once
// The administration's record lists as the service sends them: a list of objects, kept whole.

#include <cstddef>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/failure.h"

namespace admin {

// At most `limit` records, in order. An answer that is no list, or holds anything but objects,
// is refused with the texts given: a half-read list is never shown as the whole.
platform::Result<std::vector<nlohmann::json>> readRecordObjects(const nlohmann::json& body,
                                                                std::size_t limit,
                                                                std::string_view noList,
                                                                std::string_view noObject);

}  // namespace admin
