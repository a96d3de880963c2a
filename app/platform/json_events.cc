/*
 * Instantiates the header's reader for the library's abstract SAX interface.
 */
#include "platform/json_events.h"

namespace platform {

bool readJsonEvents(std::string_view text, nlohmann::json_sax<nlohmann::json>& events) {
  return detail::readJsonEventsWith(text, events);
}

}  // namespace platform
