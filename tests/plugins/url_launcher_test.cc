// Which addresses the URL opener hands to the desktop, and that it refuses the others.

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "engine/engine.h"
#include "platform/desktop/url_launcher.h"
#include "plugins/url_launcher/url_launcher_plugin.h"
#include "plugins/url_launcher/url_policy.h"
#include "support/main_loop.h"

namespace {

// Tests the rule for which addresses may be opened, first on its own and then behind the plugin
// that applies it. The first test runs a table of addresses through the policy function. It covers
// scheme case, missing hosts and recipients, relative forms, whitespace, a bad port and a bad
// escape. The second sends two refused addresses through the launcher and the plugin, joined by
// one messenger, and reads the failure that comes back.
TEST(UrlPolicy, OpensOnlyWebPagesWithAHostAndMail) {
  const std::pair<std::string_view, bool> cases[] = {
      {"https://vantyr.com/help", true},
      {"http://example.org", true},
      {"HTTPS://Example.org/Path?q=1#top", true},
      {"https://t.me/vantyr_support", true},
      {"https://[2001:db8::1]:8443/", true},
      {"mailto:support@vantyr.com", true},
      {"mailto:support@vantyr.com?subject=Help%20me", true},
      {"https://", false},
      {"http:///no-host", false},
      {"https:relative/path", false},
      {"mailto:", false},
      {"file:///etc/passwd", false},
      {"FILE:///home", false},
      {"javascript:alert(1)", false},
      {"JavaScript:alert(document.cookie)", false},
      {"data:text/html,<script>alert(1)</script>", false},
      {"ftp://example.org/file", false},
      {"smb://server/share", false},
      {"/etc/passwd", false},
      {"vantyr.com", false},
      {"//vantyr.com/path", false},
      {"", false},
      {"https://exa mple.org", false},
      {" https://vantyr.com", false},
      {"https://vantyr.com/\n--new-window", false},
      {"https://vantyr.com:99999999/", false},
      {"https://%zz/", false},
  };
  // A failed row prints its address and the loop goes on, so one run lists every wrong verdict.
  for (auto [url, openable] : cases) EXPECT_EQ(plugins::isOpenableUrl(url), openable) << url;
}

// The plugin and the launcher must share one messenger, since that is the route by which a launch
// reaches the plugin and its answer returns.
TEST(UrlLauncherPlugin, RefusesLocalFilesAndScriptsThroughTheChannel) {
  engine::Messenger messenger;
  EnginePluginRegistrar* registrar = engine::newDetachedRegistrar(messenger, "UrlLauncherPlugin");
  url_launcher_plugin_register_with_registrar(registrar);
  g_object_unref(registrar);
  platform::UrlLauncher launcher(messenger);

  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)"}) {
    // Declared inside the loop, so the first address's answer cannot pass for the second's.
    std::optional<platform::Result<void>> answer;
    launcher.launch(url, [&](platform::Result<void> r) { answer = std::move(r); });
    // Stops the test when no answer comes, because the next lines read through `answer`.
    ASSERT_TRUE(support::pumpUntil([&] { return answer.has_value(); })) << url;
    ASSERT_FALSE(answer->has_value()) << url << " was opened";
    EXPECT_EQ(answer->error().code, "refused") << url;
  }
}

}  // namespace
