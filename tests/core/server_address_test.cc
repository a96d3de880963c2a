// The compiled-in server address: its check at start, the normal form, and the trusted set
// that guards every change of the current server.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/build_config.h"
#include "core/rest/server_base_url.h"
#include "core/server_address.h"

namespace {

// Runs the address functions from the build-time check to the choice of the current server. The
// first tests feed tables to functions whose result depends on the input: the validity message,
// the normal form and the test for an https root. The last one works on process-wide state, where
// a trusted set must be filled before an address can become the current server. Without a choice
// the current server is the built-in default.
TEST(ValidateServerAddress, TheRulesInTheirOrder) {
  struct Case {
    const char* address;
    // The tail of the message only, since the start is the same for each refusal and is put
    // together in the loop.
    std::optional<const char*> ending;  // none: accepted
  };
  const Case cases[] = {
      {"https://api.example.test:8443", std::nullopt},
      {"  https://api.example.test/  ", std::nullopt},
      {"https://API.Example.Test", std::nullopt},
      {"http://api.example.test", "is not an HTTPS address"},
      {"ftp://files.example.test", "is not an HTTPS address"},
      {"https://localhost", "points at this device"},
      {"https://LOCALHOST:8443", "points at this device"},
      {"http://localhost:8080", "points at this device"},  // the device test comes first
      {"https://127.0.0.1", "points at this device"},
      {"http://127.8.9.10:80", "points at this device"},
      {"https://0.0.0.0", "points at this device"},
      {"https://[::1]:8443", "points at this device"},
      {"https://10.0.2.2", "points at this device"},
      {"https://dev.localhost", "points at this device"},
      // The same places written as other address literals.
      {"https://[::ffff:127.0.0.1]", "points at this device"},
      {"https://[0:0:0:0:0:0:0:1]:8443", "points at this device"},
      {"https://[::]", "points at this device"},
      {"https://2130706433", "points at this device"},
      {"https://0x7f.1", "points at this device"},
      {"https://127.1", "points at this device"},
      {"https://0.1.2.3", "points at this device"},
      {"https://169.254.169.254", "points at this device"},
      {"https://[fe80::1]", "points at this device"},
      {"https://[::ffff:169.254.0.1]", "points at this device"},
      {"https://203.0.113.7", std::nullopt},
      {"https://[2001:db8::1]:8443", std::nullopt},
      {"https://[::ffff:203.0.113.7]", std::nullopt},
      {"https://localhost.example.test", std::nullopt},
      {"https://127example.test", std::nullopt},
      {"localhost", "is not a valid server address"},
      {"api.example.test", "is not a valid server address"},
      {"https://", "is not a valid server address"},
      {"", "is not a valid server address"},
  };
  for (const auto& c : cases) {
    const auto message = core::validateServerAddress(c.address);
    // An accepted address yields no message at all, so there is no text to compare.
    if (!c.ending) {
      EXPECT_EQ(message, std::nullopt) << c.address;
      continue;
    }
    ASSERT_TRUE(message.has_value()) << c.address;
    EXPECT_EQ(*message, std::string("BASE_URL \"") + c.address + "\" " + *c.ending);
  }
}

TEST(CheckBuildServerAddress, AddsTheBuilderHintAndPassesTheBuildsOwnAddress) {
  // The same refusal as in the table above, but as an error whose message goes on after a full
  // stop with advice on what to set.
  const auto refused = core::checkBuildServerAddress("http://api.example.test");
  ASSERT_FALSE(refused.has_value());
  EXPECT_TRUE(refused.error().message.starts_with(
      "BASE_URL \"http://api.example.test\" is not an HTTPS address. "))
      << refused.error().message;
  EXPECT_NE(refused.error().message.find("BASE_URL to the https address"), std::string::npos);

  // The address compiled into this very build goes through the same check, so a build configured
  // with an unacceptable one fails here.
  EXPECT_TRUE(core::checkBuildServerAddress(core::defaultServerBaseUrl()).has_value())
      << core::defaultServerBaseUrl();
  // The default must already be without a slash at its end, as normalizeServerBaseUrl would leave
  // it.
  EXPECT_FALSE(core::defaultServerBaseUrl().ends_with("/"));
  EXPECT_EQ(core::buildCorporationId(), "88888888");
}

TEST(ServerAddresses, NormalFormAndHttpsRoots) {
  // Outer spaces and every slash at the end go, while a path such as /v1 stays. Upper case in
  // scheme and host is kept, so two spellings of one host remain different strings.
  const std::pair<const char*, const char*> normal[] = {
      {" https://a.example.test/// ", "https://a.example.test"},
      {"https://a.example.test/v1/", "https://a.example.test/v1"},
      {"HTTPS://A.example.test:8443", "HTTPS://A.example.test:8443"},
      {"", ""},
  };
  for (const auto& [in, out] : normal) EXPECT_EQ(core::normalizeServerBaseUrl(in), out) << in;

  // A root is scheme, host and optional port, nothing more. Even a single slash at the end fails,
  // so text from outside has to be normalized before it is tested.
  const std::pair<const char*, bool> roots[] = {
      {"https://a.example.test", true},
      {"https://a.example.test:8443", true},
      {"http://a.example.test", false},
      {"https://a.example.test/", false},
      {"https://a.example.test/v1", false},
      {"https://a.example.test?x=1", false},
      {"https://a.example.test#top", false},
      {"https://user@a.example.test", false},
      {"https://", false},
      {"not an address", false},
  };
  for (const auto& [address, root] : roots)
    EXPECT_EQ(core::isHttpsRootAddress(address), root) << address;
}

// One process-wide value: the steps run in order in one test.
TEST(ServerAddresses, TheCurrentServerTakesOnlyTrustedAddresses) {
  core::forgetServerAddresses();  // whatever an earlier run of the program chose
  EXPECT_EQ(core::serverBaseUrl(), std::nullopt);
  // No choice has been made, so the current address falls back to the default while serverBaseUrl
  // stays empty.
  EXPECT_EQ(core::currentServerBaseUrl(), core::defaultServerBaseUrl());
  EXPECT_FALSE(core::setServerBaseUrl("https://eu.example.test")) << "nothing trusted yet";

  // Entries are normalized before they are judged: the slash after eu and the spaces around asia
  // do no harm. The other four are no https roots, because of a path, a query, plain http and a
  // user name, and do not enter the set.
  core::setTrustedServerAddresses({"https://eu.example.test/", " https://asia.example.test ",
                                   "https://path.example.test/v1", "https://q.example.test?a",
                                   "http://plain.example.test", "https://u@user.example.test"});
  // The candidate is normalized too, so three extra slashes still match the trusted entry, and the
  // stored value is the normal form.
  EXPECT_TRUE(core::setServerBaseUrl("https://eu.example.test///"));
  EXPECT_EQ(core::serverBaseUrl(), "https://eu.example.test");
  EXPECT_EQ(core::currentServerBaseUrl(), "https://eu.example.test");
  // The first four were offered to the trusted set above and left out of it; the fifth was never
  // offered. Both kinds get the same refusal.
  for (const char* refused :
       {"https://path.example.test/v1", "https://q.example.test?a", "http://plain.example.test",
        "https://u@user.example.test", "https://other.example.test"}) {
    EXPECT_FALSE(core::setServerBaseUrl(refused)) << refused;
  }
  EXPECT_EQ(core::serverBaseUrl(), "https://eu.example.test") << "a refusal changes nothing";

  // This list no longer names eu, so eu is refused from here on although it was accepted a moment
  // ago.
  core::setTrustedServerAddresses({"https://asia.example.test"});
  EXPECT_FALSE(core::setServerBaseUrl("https://eu.example.test")) << "the set is replaced whole";
  EXPECT_TRUE(core::setServerBaseUrl("https://asia.example.test"));
}

}  // namespace
