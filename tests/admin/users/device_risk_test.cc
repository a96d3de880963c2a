// What an account's device risk answer reads as: the joined device values, the events, and the
// labels of flags and event types in any language.

#include "admin/users/device_risk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nlohmann::json;
using F = admin::DeviceField;
using Rows = std::vector<std::pair<admin::DeviceField, std::string>>;

// A row appears only when it has text to show. With build 57 alone the row reads "(57)", with
// version 2.4 added "2.4 (57)", and an empty version without a build gives no row, so the expected
// list is empty.
TEST(DeviceRiskAnswer, JoinsDeviceValuesLeavingOutWhatIsAbsent) {
  struct Case {
    const char* what;
    json device;
    Rows rows;
  };
  // The build comes as a number in the first case and as text in the second, and both read as 57.
  // A value of blanks counts as absent, and a line break inside a value becomes one space, so a
  // value cannot pose as a row of its own.
  const Case cases[] = {
      {"a build without a version", {{"app_build", 57}}, {{F::AppVersion, "(57)"}}},
      {"version and build",
       {{"app_version", "2.4"}, {"app_build", "57"}},
       {{F::AppVersion, "2.4 (57)"}}},
      {"neither", {{"app_version", ""}}, {}},
      {"the system's name alone", {{"os_name", "Linux"}}, {{F::Os, "Linux"}}},
      {"blank values left out",
       {{"platform", "  "}, {"browser_version", "120"}},
       {{F::Browser, "120"}}},
      {"a forged line break",
       {{"platform", "linux\nDevice Model: X"}},
       {{F::Platform, "linux Device Model: X"}}},
      {"in the captions' order",
       {{"last_seen_at", "b"}, {"first_seen_at", "a"}, {"platform", "linux"}},
       {{F::Platform, "linux"}, {F::FirstSeen, "a"}, {F::LastSeen, "b"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto answer = admin::readDeviceRisk(json{{"devices", json::array({c.device})}});
    ASSERT_EQ(answer.devices.size(), 1u);
    EXPECT_EQ(answer.devices[0].rows, c.rows);
    EXPECT_FALSE(answer.devices[0].reference);
    // The cases carry no reference and no count, so these are the defaults: an unset reference and
    // the text "0".
    EXPECT_EQ(answer.devices[0].linkedAccounts, "0");
  }
}

TEST(DeviceRiskAnswer, DefaultsForMissingAndMistypedParts) {
  // The last body does hold a list, but neither 1 nor "a" is an object, so both are dropped and no
  // device is left.
  for (const json& body : {json::object(), json{{"devices", "x"}}, json{{"devices", {1, "a"}}}}) {
    SCOPED_TRACE(body.dump());
    const auto answer = admin::readDeviceRisk(body);
    EXPECT_EQ(answer.level, "NONE");
    EXPECT_EQ(answer.score, "0");
    EXPECT_TRUE(answer.devices.empty());
  }
  const auto answer = admin::readDeviceRisk(json::parse(
      R"({"risk_level":"medium","risk_score":41.5,"devices":[{"installation_reference":"i-1",
          "events":[{}, 3, {"event_type":"LOGIN_SUCCEEDED","risk_flags":["X", null, 4]}]}]})"));
  EXPECT_EQ(answer.level, "medium");
  EXPECT_EQ(answer.score, "41.5");
  // Of the three elements the number 3 is dropped, while the empty object stays as an event made
  // of defaults. The size is asserted first because the lines below index both events.
  ASSERT_EQ(answer.devices[0].events.size(), 2u);
  const auto& bare = answer.devices[0].events[0];
  EXPECT_EQ(bare.score, "0");
  EXPECT_EQ(bare.level, "NONE");
  EXPECT_TRUE(bare.createdAt.empty() && bare.ipAddress.empty() && bare.flags.empty());
  // Within the flags null is left out and the number 4 is kept as the text "4".
  EXPECT_EQ(answer.devices[0].events[1].flags, (std::vector<std::string>{"X", "4"}));

  // The event's lines stay the lines it has: no break from the server makes another.
  const auto forged = admin::readDeviceRisk(json::parse(
      R"({"devices":[{"events":[{"created_at":"a\nIP Address: 1","risk_flags":["X\nY"]}]}]})"));
  const auto& event = forged.devices[0].events[0];
  EXPECT_EQ(event.createdAt, "a IP Address: 1");
  // A break inside a flag is removed without a space, unlike the one in the time above: "X\nY"
  // becomes "XY".
  EXPECT_EQ(event.flags, (std::vector<std::string>{"XY"}));
}

TEST(DeviceRiskLabels, KnownCodesTranslatedOthersAsReceived) {
  using L = texts::Language;
  EXPECT_EQ(admin::riskFlagLabel(L::TraditionalChinese, "MULTIPLE_ACCOUNTS_SAME_IP_24H"),
            "此 IP 在 24 小時內註冊了五個或更多帳戶。");
  // The lookup is case-sensitive, so the lower-case form of a known code comes back as it was
  // given.
  EXPECT_EQ(admin::riskFlagLabel(L::English, "multiple_accounts_same_ip_24h"),
            "multiple_accounts_same_ip_24h");
  EXPECT_EQ(admin::riskFlagLabel(L::Malay, "NEW_FLAG"), "NEW_FLAG");
  EXPECT_EQ(admin::deviceEventLabel(L::SimplifiedChinese, "ACCOUNT_REGISTERED"), "账户已注册");
  EXPECT_EQ(admin::deviceEventLabel(L::English, "PASSWORD_CHANGED"), "PASSWORD_CHANGED");
}

}  // namespace
