// What an audit entry shows: action labels, the Telegram subscription's summary, the note and
// the details line, and the log time on a device with a fixed offset.

#include "admin/audit/audit_labels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

using nlohmann::json;
using texts::Language;

// Checks the wording of audit entries through functions that take a language, a code or the
// entry's details and return text. The label and detail tests walk tables in which an empty
// optional means that the line is absent, not blank. The timestamp test depends on process-wide
// state: it changes the TZ variable, has the C library reread it, and puts the old value back at
// the end.
TEST(AuditLabels, CodesReadTheirLabelAndUnknownCodesThemselves) {
  struct Case {
    Language language;
    const char* code;
    const char* label;
  };
  const Case cases[] = {
      {Language::English, "participation.changed", "PREMIUM participation changed"},
      {Language::English, "participation.confirmed", "PREMIUM participation changed"},
      {Language::English, "participation.reverted", "PREMIUM participation changed"},
      {Language::Malay, "coin.bulk_deleted", "Syiling dipadam"},
      {Language::English, "coin.bulk_deleted", "Coins deleted"},
      {Language::TraditionalChinese, "telegram_trend_subscription.requested",
       "已申請 Telegram 訂閱"},
      {Language::English, "telegram_trend_subscription.paused",
       "telegram_trend_subscription.paused"},
      {Language::English, "server.new_code", "server.new_code"},
      {Language::English, "", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(admin::auditActionLabel(c.language, c.code), c.label) << c.code;
  // Outside its own codes the Telegram lookup gives nothing, whereas the general one echoes the
  // code.
  EXPECT_FALSE(admin::telegramAuditActionLabel(Language::English, "auth.login"));
}

// For a Telegram code the known fields are joined by a middle dot; a flag counts only as a
// boolean, and an unknown status such as NEW is shown as sent. Other codes show the details as
// JSON without the note, with sorted keys, so b and a come out as a and b.
TEST(AuditLabels, TelegramSummariesNotesAndDetails) {
  const auto en = Language::English;
  const char* telegram = "telegram_trend_subscription.requested";
  struct Case {
    const char* what;
    const char* code;
    json details;
    std::optional<std::string> note;
    std::optional<std::string> text;
  };
  const Case cases[] = {
      {"a service and a status",
       telegram,
       {{"service", "trend_status"}, {"status", "SUBSCRIBED"}},
       {},
       "Trend Status · Subscribed"},
      {"both flags, no service",
       telegram,
       {{"trend_summaries", true}, {"trend_status", false}},
       {},
       "Trend Summaries: Yes · Trend Status: No"},
      {"a flag that is no truth value",
       telegram,
       {{"trend_summaries", "yes"}, {"status", "NEW"}},
       {},
       "NEW"},
      {"an empty object", telegram, json::object(), {}, {}},
      {"the note alone", "auth.login", {{"admin_note", "  checked  "}}, "checked", {}},
      {"the note and more",
       "auth.login",
       {{"admin_note", "ok"}, {"b", 1}, {"a", "x"}},
       "ok",
       R"({"a":"x","b":1})"},
      {"a list", "auth.login", json::array({1}), {}, {}},
      {"a text", "auth.login", "plain", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(admin::auditAdminNote(c.details), c.note);
    EXPECT_EQ(admin::auditDetailsText(en, c.code, c.details), c.text);
  }
}

TEST(AuditLabels, TimestampsInTheDevicesZoneAndUnzonedOnesAsWritten) {
  const char* previous = std::getenv("TZ");
  // Copied, because the pointer from getenv may no longer hold the old value once setenv has run.
  const std::string saved = previous ? previous : "";
  setenv("TZ", "Etc/GMT-8", 1);  // eight hours ahead of UTC
  tzset();
  EXPECT_EQ(admin::formatAuditTimestamp("2024-03-05T06:07:09Z"), "2024-03-05 14:07:09");
  // 06:07:09 at +02:00 is 04:07:09 UTC, and eight hours more give 12:07:09; the fraction is
  // dropped.
  EXPECT_EQ(admin::formatAuditTimestamp("2024-03-05T06:07:09.250+02:00"), "2024-03-05 12:07:09");
  EXPECT_EQ(admin::formatAuditTimestamp("2024-03-05 06:07:09"), "2024-03-05 06:07:09");
  EXPECT_EQ(admin::formatAuditTimestamp("yesterday"), "yesterday");
  // A wall-clock time the device's zone skips (clocks went forward) is still shown as written.
  setenv("TZ", "America/New_York", 1);
  tzset();
  EXPECT_EQ(admin::formatAuditTimestamp("2024-03-10 02:30:00"), "2024-03-10 02:30:00");
  // That day New York moved its clocks at 07:00 UTC, so 07:30 UTC already falls under the
  // four-hour offset and reads 03:30.
  EXPECT_EQ(admin::formatAuditTimestamp("2024-03-10T07:30:00Z"), "2024-03-10 03:30:00");
  EXPECT_EQ(admin::formatAuditTimestamp(nullptr), "");
  if (previous)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
  // The library keeps the zone it last read, so later tests in this process would otherwise run in
  // New York time.
  tzset();
}

}  // namespace
