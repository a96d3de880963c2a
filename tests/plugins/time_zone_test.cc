// The device time-zone name: which source wins and what each source may hold.

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "engine/engine.h"
#include "platform/time_zone_name.h"
#include "plugins/timezone/time_zone_resolution.h"
#include "plugins/timezone/timezone_plugin.h"
#include "support/main_loop.h"

namespace {

using plugins::resolveTimeZoneName;
using plugins::TimeZoneSources;

// Marks an absent source, to keep the table below short.
constexpr auto none = std::nullopt;

TEST(TimeZoneResolution, PicksTheFirstSourceThatNamesAZone) {
  struct Case {
    const char* name;
    TimeZoneSources sources;
    const char* expected;
  };
  // The sources stand in order of rank: the TZ variable, the target of the localtime link, the
  // text of the timezone file. One that yields no zone name passes the choice on, and "UTC" is
  // left when none does. In "TZ posix rule" the rule text is no zone name and the link is absent,
  // so "Europe/Vienna\n" decides, without its line end. A zoneinfo path counts by what follows
  // that folder, which must be called exactly that: "/opt/myzoneinfo/Europe/Oslo" gives UTC.
  const Case cases[] = {
      {"TZ name",
       {"Asia/Kuala_Lumpur", "/usr/share/zoneinfo/Europe/Berlin", "Asia/Tokyo\n"},
       "Asia/Kuala_Lumpur"},
      {"TZ with colon", {":Europe/Paris", none, none}, "Europe/Paris"},
      {"TZ zoneinfo path",
       {":/usr/share/zoneinfo/America/New_York", none, none},
       "America/New_York"},
      {"TZ posix tree", {"/usr/share/zoneinfo/posix/Asia/Shanghai", none, none}, "Asia/Shanghai"},
      {"TZ path outside zoneinfo",
       {"/etc/localtime", "/usr/share/zoneinfo/Europe/Berlin", none},
       "Europe/Berlin"},
      {"TZ posix rule", {"CET-1CEST,M3.5.0,M10.5.0/3", none, "Europe/Vienna\n"}, "Europe/Vienna"},
      {"TZ empty", {"", "/usr/share/zoneinfo/Europe/Berlin", none}, "Europe/Berlin"},
      {"TZ just a colon", {":", none, "Asia/Taipei"}, "Asia/Taipei"},
      {"TZ climbing out", {"../../etc/passwd", none, none}, "UTC"},
      {"TZ offset", {"+08", none, none}, "UTC"},
      {"TZ Etc zone", {"Etc/GMT-8", none, none}, "Etc/GMT-8"},
      {"link absolute", {none, "/usr/share/zoneinfo/Asia/Singapore", none}, "Asia/Singapore"},
      {"link relative", {none, "../usr/share/zoneinfo/Australia/Sydney", none}, "Australia/Sydney"},
      {"link elsewhere", {none, "/var/lib/localtime.copy", "Europe/Madrid\n"}, "Europe/Madrid"},
      {"link to zoneinfo itself", {none, "/usr/share/zoneinfo/", "Europe/Rome"}, "Europe/Rome"},
      {"link lookalike folder", {none, "/opt/myzoneinfo/Europe/Oslo", none}, "UTC"},
      {"timezone file first line", {none, none, "  Asia/Hong_Kong  \nsecond\n"}, "Asia/Hong_Kong"},
      {"timezone file CRLF", {none, none, "Asia/Seoul\r\n"}, "Asia/Seoul"},
      {"timezone file blank", {none, none, "\n"}, "UTC"},
      {"timezone file garbage", {none, none, "not a zone!"}, "UTC"},
      {"nothing", {none, none, none}, "UTC"},
  };
  for (const auto& c : cases) EXPECT_EQ(resolveTimeZoneName(c.sources), c.expected) << c.name;
}

// The plugin reads the real sources; TZ set in the test decides, whatever the machine has.
TEST(TimeZonePlugin, AnswersTheZoneOfTheTzVariable) {
  const char* saved = std::getenv("TZ");
  // Copied into a string at once, because the pointer from getenv may no longer be valid after the
  // setenv below.
  const std::optional<std::string> previous = saved ? std::optional<std::string>(saved) : none;
  // The last argument makes setenv replace a value that is already there. The colon form is used,
  // so the expected answer is the name without it.
  setenv("TZ", ":Pacific/Auckland", 1);

  engine::Messenger messenger;
  EnginePluginRegistrar* registrar = engine::newDetachedRegistrar(messenger, "TimezonePlugin");
  timezone_plugin_register_with_registrar(registrar);
  g_object_unref(registrar);

  platform::TimeZoneName timeZone(messenger);
  // Two layers: whether the plugin has answered, and whether that answer is a name or an error.
  // The checks below open them in that order.
  std::optional<platform::Result<std::string>> answer;
  timeZone.getLocalTimezone([&](platform::Result<std::string> r) { answer = std::move(r); });
  ASSERT_TRUE(support::pumpUntil([&] { return answer.has_value(); }));
  ASSERT_TRUE(answer->has_value()) << answer->error().message;
  EXPECT_EQ(**answer, "Pacific/Auckland");

  // A variable that was not set is removed again rather than set to an empty string, since the two
  // are different states for code that reads TZ later in this process.
  if (previous)
    setenv("TZ", previous->c_str(), 1);
  else
    unsetenv("TZ");
}

}  // namespace
