/*
 * Asks the plugin for the zone name and passes the string on exactly as answered, without checking
 * that it names a known zone; JSON of another type, null included, becomes a failure.
 */
#include "platform/time_zone_name.h"

namespace platform {

void TimeZoneName::getLocalTimezone(Callback<std::string> done) {
  detail::callPlugin<std::string>(messenger_, kChannel, "getLocalTimezone",
                                  nlohmann::json::object(), std::move(done),
                                  [](const nlohmann::json& value) -> Result<std::string> {
                                    if (!value.is_string()) return detail::wrongShape();
                                    return value.get<std::string>();
                                  });
}

}  // namespace platform
