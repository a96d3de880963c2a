/*
 * Parses bounded JSON text into a document that keeps object keys in order.
 */
#include "platform/bounded_json.h"
#include "platform/json_worker.h"

namespace platform {

Result<nlohmann::ordered_json> parseOrderedJson(std::string_view text) {
  return detail::parseBounded<nlohmann::ordered_json>(text);
}

}  // namespace platform
