/*
 * Answers getLocalTimezone by collecting the system's sources afresh on each call and handing them
 * to resolveTimeZoneName; nothing is cached between calls. A source that cannot be read stays
 * unset and is skipped there.
 */
#include "plugins/timezone/timezone_plugin.h"

#include <cstdlib>
#include <string>

#include "plugins/common/method_args.h"
#include "plugins/timezone/time_zone_resolution.h"

namespace {

constexpr char kChannel[] = "vantyr/timezone";

// Reads the three sources; small local files, so reading them on the main loop is fine.
std::string localTimeZoneName() {
  // Holds views, not copies: link and text must stay alive until resolveTimeZoneName has returned
  // its own string.
  plugins::TimeZoneSources sources;
  const char* tz = std::getenv("TZ");
  if (tz) sources.tzVariable = tz;

  g_autofree gchar* link = g_file_read_link("/etc/localtime", nullptr);
  if (link) sources.localtimeLink = link;

  g_autofree gchar* text = nullptr;
  if (g_file_get_contents("/etc/timezone", &text, nullptr, nullptr)) sources.timezoneFile = text;

  return plugins::resolveTimeZoneName(sources);
}

}  // namespace

void timezone_plugin_register_with_registrar(EnginePluginRegistrar* registrar) {
  engine::messengerOf(registrar).setMethodHandler(
      kChannel, [](const std::string& method, const nlohmann::json&, engine::Reply reply) {
        if (method != "getLocalTimezone") return reply(plugins::unknownMethod(method));
        reply(engine::MethodResult::success(localTimeZoneName()));
      });
}
