// The device context: the installation id's form, its stability across starts and its home when
// the key store is unusable; the map's members from the platform's facts; the device's zone.

#include "core/session/device_context.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/debug_log.h"
#include "common/lifetime_token.h"
#include "common/places/time_zone_names.h"
#include "core/build_config.h"
#include "core/session/session_fakes.h"
#include "support/main_loop.h"
#include "support/temp_dir.h"

namespace {

using nlohmann::json;

// Builds the device facts sent along with a session, above all an installation id that must
// outlive a restart. Each helper call opens its own preference store and key-store wrapper, so two
// calls in a row act as two starts. What lasts between them is the directory and the values in the
// fake key store. Answers come through callbacks, so the helpers pump the main loop until one has
// arrived. Tests change the fake's state between calls to choose where the id can live.
class DeviceContextTest : public testing::Test {
 protected:
  // One start of the application: a fresh preference store and key-store wrapper.
  std::string installationId() {
    auto preferences = platform::PreferenceStore::open(dir_ / "preferences.sqlite3");
    platform::SecureStore secure(messenger_);
    std::optional<platform::Result<std::string>> id;
    // The callback writes to a local variable, which works because the pump below waits for the
    // answer before this function returns.
    core::getInstallationId(secure, *preferences, lifetime_.watch(),
                            [&](auto r) { id = std::move(r); });
    EXPECT_TRUE(support::pumpUntil([&] { return id.has_value(); }));
    EXPECT_TRUE(*id);
    // A failure has been reported by the checks above; the empty string merely avoids reading a
    // missing value.
    return id && *id ? **id : std::string();
  }
  std::filesystem::path write(const char* name, const std::string& text) {
    // The stream is a temporary, so the text is flushed and the file closed before the path is
    // handed out. Writing the same name again replaces the old content.
    std::ofstream(dir_ / name) << text;
    return dir_ / name;
  }
  // Returns an ordered map, as one test compares the order of the members. A failed build gives an
  // empty one.
  nlohmann::ordered_json context(const core::DeviceInfoSources& sources) {
    auto preferences = platform::PreferenceStore::open(dir_ / "preferences.sqlite3");
    platform::SecureStore secure(messenger_);
    std::optional<platform::Result<nlohmann::ordered_json>> map;
    core::buildDeviceContext(secure, *preferences, lifetime_.watch(), sources,
                             [&](auto r) { map = std::move(r); });
    EXPECT_TRUE(support::pumpUntil([&] { return map.has_value(); }));
    return map && *map ? **map : nlohmann::ordered_json();
  }

  support::TempDir dir_{"device-test"};
  common::LifetimeToken lifetime_;
  engine::Messenger messenger_;
  // Takes messenger_ in its constructor, so it has to be declared after it.
  session_test::FakeKeyStore store_{messenger_};
};

TEST(InstallationId, FormOfAKeptAndOfANewId) {
  const std::string allowed = "AZaz09_-";
  // The length must be from 32 to 128, both ends included, and the characters letters, digits, '_'
  // or '-'. The row with the allowed set has 8 + 30 = 38 characters, so only its alphabet is on
  // trial; the rows ending in '+', '/' and '=' have 41 and fail for their last character alone.
  const std::pair<std::string, bool> cases[] = {{std::string(31, 'a'), false},
                                                {std::string(32, 'a'), true},
                                                {std::string(128, '-'), true},
                                                {std::string(129, 'a'), false},
                                                {std::string(40, 'a') + "+", false},
                                                {std::string(40, 'a') + "/", false},
                                                {std::string(40, 'a') + "=", false},
                                                {allowed + std::string(30, 'x'), true},
                                                {"", false}};
  for (const auto& [id, valid] : cases) EXPECT_EQ(core::isValidInstallationId(id), valid) << id;

  auto first = core::newInstallationId();
  auto second = core::newInstallationId();
  ASSERT_TRUE(first && second);
  // The length of 43 lies inside the accepted range, so a fresh id passes the check that is
  // applied to a kept one.
  EXPECT_EQ(first->size(), 43u);
  EXPECT_EQ(first->find('='), std::string::npos);
  EXPECT_TRUE(core::isValidInstallationId(*first));
  EXPECT_NE(*first, *second);
}

TEST_F(DeviceContextTest, TheIdIsStableAcrossStartsAndLivesInTheKeyStore) {
  const auto id = installationId();
  EXPECT_TRUE(core::isValidInstallationId(id));
  EXPECT_EQ(store_.values[core::kInstallationIdKey], id);
  EXPECT_EQ(installationId(), id);
  // With a working key store the id must not be written to the preferences as well.
  EXPECT_FALSE(
      platform::PreferenceStore::open(dir_ / "preferences.sqlite3")->get(core::kInstallationIdKey));

  // A kept id of the wrong form is replaced once, then stays.
  store_.values[core::kInstallationIdKey] = std::string(31, 'a');
  const auto replaced = installationId();
  // 31 characters is one too few, so the kept value is discarded and a new id made. The next start
  // must find that new id, which proves it was saved.
  EXPECT_NE(replaced, id);
  EXPECT_EQ(replaced.size(), 43u);
  EXPECT_EQ(installationId(), replaced);
}

TEST_F(DeviceContextTest, WithoutAKeyStoreTheIdLivesInThePreferences) {
  store_.unavailable = true;
  const auto id = installationId();
  // The store is opened afresh, so this reads what reached the file, not something held in memory.
  EXPECT_EQ(
      platform::PreferenceStore::open(dir_ / "preferences.sqlite3")->get(core::kInstallationIdKey),
      json(id));
  EXPECT_EQ(installationId(), id);
  // Found there while the key store works again: used as it is, not copied.
  store_.unavailable = false;
  // Forgets the calls of the earlier starts, so the list below covers one start only.
  store_.calls.clear();
  EXPECT_EQ(installationId(), id);
  // A single read and no write: the id in the preferences is used without being moved to the key
  // store.
  EXPECT_EQ(store_.calls,
            std::vector<std::string>{std::string("read:") + core::kInstallationIdKey});
}

TEST_F(DeviceContextTest, TheMapHoldsEveryMemberInOrderAndLeavesOutWhatIsMissing) {
  core::DeviceInfoSources sources;
  sources.osReleaseFiles = {
      write("os-release", "NAME=\"Debian GNU/Linux\"\nVERSION=\"12 (bookworm)\"\n")};
  // Names a file that does not exist; the version has to come from the os-release file.
  sources.lsbReleaseFile = dir_ / "none";
  sources.appVersion = "2.4.0";
  sources.appBuild = "240";
  const auto map = context(sources);
  std::vector<std::string> members;
  // The ordered map yields its members in the order they were added, which is what makes the list
  // below meaningful.
  for (const auto& [name, value] : map.items()) {
    members.push_back(name);
    EXPECT_TRUE(value.is_string()) << name;
  }
  EXPECT_EQ(members,
            (std::vector<std::string>{"installation_id", "platform", "device_type", "app_version",
                                      "app_build", "os_name", "os_version", "device_model"}));
  // The id in the map is the one that was saved during this same call.
  EXPECT_EQ(map["installation_id"], store_.values[core::kInstallationIdKey]);
  EXPECT_EQ(map["platform"], "linux");
  EXPECT_EQ(map["device_type"], "desktop");
  EXPECT_EQ(map["app_version"], "2.4.0");
  EXPECT_EQ(map["os_name"], "Debian GNU/Linux");
  EXPECT_EQ(map["os_version"], "12 (bookworm)");
  EXPECT_EQ(map["device_model"], "Linux PC");

  // Each row takes away one source. Without VERSION the LSB release stands in, so "21.3" is
  // reported for Mint; with neither there is no version. Without NAME the name is "Linux". "Arch
  // Linux" has no quotes and is still read to the end of its line.
  const struct Case {
    const char* name;
    std::string osRelease;
    std::optional<std::string> lsb;
    std::string osName;
    std::optional<std::string> osVersion;
  } cases[] = {
      {"no VERSION, no LSB release", "NAME=Arch Linux\n", std::nullopt, "Arch Linux", std::nullopt},
      {"no VERSION, an LSB release", "NAME=Mint\n", "DISTRIB_RELEASE=21.3\n", "Mint", "21.3"},
      {"no NAME", "VERSION=\"1\"\n", std::nullopt, "Linux", "1"},
      {"no file at all", "", std::nullopt, "Linux", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    core::DeviceInfoSources s;
    // An empty text stands for a missing file here, not for an empty one.
    s.osReleaseFiles = {c.osRelease.empty() ? dir_ / "missing" : write("os", c.osRelease)};
    s.lsbReleaseFile = c.lsb ? write("lsb", *c.lsb) : dir_ / "missing";
    const auto info = core::readLinuxDeviceInfo(s);
    EXPECT_EQ(info.osName, c.osName);
    EXPECT_EQ(info.osVersion, c.osVersion);
    // A missing version removes the member from the map altogether; it is not sent as an empty
    // string.
    EXPECT_EQ(context(s).contains("os_version"), c.osVersion.has_value());
  }
}

// Without sources of its own the map carries the version and build number the build was
// configured with, and the settings hub shows the same.
TEST_F(DeviceContextTest, TheDefaultSourcesGiveTheConfiguredVersion) {
  // Both macros hold the values the build was configured with. The accessors are checked first,
  // then the map built from default sources, so a difference shows on which side it arose.
  EXPECT_EQ(core::appVersion(), VANTYR_CONFIGURED_VERSION);
  EXPECT_EQ(core::appBuildNumber(), VANTYR_CONFIGURED_BUILD);
  const auto map = context(core::DeviceInfoSources{});
  EXPECT_EQ(map["app_version"], VANTYR_CONFIGURED_VERSION);
  EXPECT_EQ(map["app_build"], VANTYR_CONFIGURED_BUILD);
}

// The key store answers after the window closed (its prompt was still open): nothing of the
// closed run is touched and nothing is reported.
TEST_F(DeviceContextTest, AKeyStoreAnswerAfterTheStoresAreGoneIsDropped) {
  // Two moments at which the answer can be late. With "read" the lookup itself hangs. With "write"
  // the lookup finds nothing, so a new id is made and the saving of it hangs.
  for (const char* answerTo : {"read", "write"}) {
    SCOPED_TRACE(answerTo);
    engine::Messenger messenger;
    // Lives outside the inner block, so the reply can still be sent after the stores are gone.
    std::vector<engine::Reply> held;
    messenger.setMethodHandler(platform::SecureStore::kChannel,
                               [&](const std::string& method, const json&, engine::Reply reply) {
                                 if (method == answerTo)
                                   held.push_back(std::move(reply));
                                 else
                                   reply(engine::MethodResult::success());  // nothing kept
                               });
    bool reported = false;
    {
      auto preferences = platform::PreferenceStore::open(dir_ / (std::string(answerTo) + ".db"));
      platform::SecureStore secure(messenger);
      // Declared last and so destroyed first: the run is marked as over before the stores it uses
      // go away.
      common::LifetimeToken run;
      core::buildDeviceContext(secure, *preferences, run.watch(), {},
                               [&](auto) { reported = true; });
      // Makes sure the chosen call is really waiting; otherwise the block would end with nothing
      // left to answer late.
      ASSERT_TRUE(support::pumpUntil([&] { return !held.empty(); }));
    }
    held.front()(engine::MethodResult::success());
    // Runs whatever the late reply has queued, so a report that comes by way of the loop would
    // also be caught.
    support::pumpPending();
    EXPECT_FALSE(reported);
  }
}

TEST(DeviceTimeZone, NormalisedAndUtcWhenThePlatformFails) {
  // Zone names are checked against this database, so it has to be loaded before the first
  // detection.
  ASSERT_TRUE(common::loadTimeZoneDatabase());
  engine::Messenger messenger;
  std::optional<std::string> answer;
  messenger.setMethodHandler(platform::TimeZoneName::kChannel,
                             [&](const std::string&, const json&, engine::Reply reply) {
                               // Reads the answer at the time of the call, so one handler serves
                               // the whole table. An empty answer acts as a platform failure.
                               if (answer)
                                 reply(engine::MethodResult::success(*answer));
                               else
                                 reply(engine::MethodResult::error("failed", "no zone service"));
                             });
  platform::TimeZoneName zones(messenger);
  std::vector<std::string> log;
  common::DebugLogCapture capture([&](const std::string& line) { log.push_back(line); });
  // Outer spaces are trimmed, Etc/UTC and GMT become plain UTC, and an unknown name falls back to
  // UTC just as a failure does.
  const std::pair<std::optional<std::string>, std::string> cases[] = {
      {"Etc/UTC", "UTC"},
      {" Asia/Kuala_Lumpur ", "Asia/Kuala_Lumpur"},
      {"Mars/Olympus_Mons", "UTC"},
      {"GMT", "UTC"},
      {std::nullopt, "UTC"}};
  for (const auto& [platformAnswer, expected] : cases) {
    answer = platformAnswer;
    std::optional<std::string> zone;
    core::detectDeviceTimeZone(zones, [&](std::string z) { zone = std::move(z); });
    ASSERT_TRUE(support::pumpUntil([&] { return zone.has_value(); }));
    EXPECT_EQ(*zone, expected) << platformAnswer.value_or("(failure)");
  }
  // Five detections leave one line: only the platform's failure is logged, while the unknown Mars
  // name is replaced silently.
  EXPECT_EQ(log, std::vector<std::string>{"Unable to detect device timezone: no zone service"});
}

}  // namespace
