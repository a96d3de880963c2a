// The report's export against the loopback service: the query of both formats, the file's
// name and type, the language of each locale, the room for a large file and what a cancelled
// or closed download leaves.

#include <gtest/gtest.h>

#include "analytics/strategy/pnl_export.h"
#include "support/main_loop.h"
#include "support/session_service_test.h"

namespace {

using support::FakeService;

// Checks the export of the profit report from the names and tags it is built from to the bytes
// handed to the save dialog. A download fetches the file from the loopback service, passes it to a
// dialog callback that stands in for the member, and reports the chosen path, a cancel or a
// failure. The fixture's run pumps the loop until that report, while saved_ keeps each dialog
// request for later checks. A route must be set before the download that uses it starts.
TEST(PnlExportNames, LanguageOfEachLocale) {
  struct Case {
    common::Locale locale;
    const char* tag;
  };
  // For Chinese the script decides when it is given; without one, TW, HK and MO mean traditional
  // and CN simplified. "iw" is the older code for Hebrew and is sent as "he".
  const Case cases[] = {
      {{"en", "", "US"}, "en"},      {{"ms", "", "MY"}, "ms"},        {{"zh", "", "CN"}, "zh"},
      {{"zh", "Hans", "SG"}, "zh"},  {{"zh", "Hant", ""}, "zh_Hant"}, {{"zh", "", "TW"}, "zh_Hant"},
      {{"zh", "", "HK"}, "zh_Hant"}, {{"zh", "", "MO"}, "zh_Hant"},   {{"iw", "", ""}, "he"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(strategy::reportLanguageTag(c.locale), c.tag)
        << c.locale.language << c.locale.country;
  // Each tag the app knows must survive the way to a locale and back unchanged.
  for (auto tag : common::kLanguageTags)
    EXPECT_EQ(strategy::reportLanguageTag(common::localeFromTag(tag)), tag);
}

TEST(PnlExportNames, TheNameTakesTheReportsDatesOnlyWhenTheyAreDates) {
  struct Case {
    const char* start;
    const char* end;
    const char* format;
    const char* name;
  };
  // One end that is not a date, or is empty, makes both ends come from the fallback range. The
  // name therefore does not mix two ranges, and path parts such as "../" do not get into it.
  const Case cases[] = {
      {"2025-01-01", "2025-01-31", "xlsx", "pnl-report-2025-01-01-to-2025-01-31.xlsx"},
      {"2025-01-01", "2025-01-31", "csv", "pnl-report-2025-01-01-to-2025-01-31.csv"},
      {"../../.bashrc", "2025-01-31", "csv", "pnl-report-2024-12-01-to-2024-12-30.csv"},
      {"2025-01-01", "", "xlsx", "pnl-report-2024-12-01-to-2024-12-30.xlsx"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(strategy::pnlExportFileName(c.start, c.end, "2024-12-01", "2024-12-30", c.format),
              c.name);
}

class PnlExportTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    // A fatal failure in the base SetUp does not stop this function by itself, and the steps below
    // need the service.
    if (HasFatalFailure()) return;
    signIn("token-a", "member@example.test", false, "Asia/Taipei");
    body("a,b\n1,2\n");
  }

  void body(std::string bytes, int status = 200) {
    FakeService::Response response{.status = status, .body = std::move(bytes)};
    service_->route("GET", "/trading/pnl-report/export", response);
  }

  // The save dialog as the member answers it: a path, or none for a cancel.
  strategy::PnlDownload download(std::optional<std::string> chosen) {
    // The path is captured by value because the dialog callback runs long after this function has
    // returned. It answers at once, so the download ends in the same turn in which the dialog
    // would open.
    return strategy::PnlDownload(
        api_, [this, chosen](platform::SaveFileRequest request, strategy::PnlDownload::Saved done) {
          saved_.push_back(std::move(request));
          done(chosen);
        });
  }

  platform::Result<std::optional<std::string>> run(strategy::PnlDownload& d,
                                                   const strategy::PnlExportQuery& query,
                                                   const strategy::PnlExportFormat& format) {
    // Three outcomes have to stay apart: nothing reported yet, a failure, and a success whose
    // inner optional is empty when the member cancelled.
    std::optional<platform::Result<std::optional<std::string>>> result;
    // The fallback dates can be empty because the queries passed in here carry valid dates.
    const auto name = strategy::pnlExportFileName(query.start, query.end, "", "", format.value);
    EXPECT_TRUE(d.start(query, name, std::string(format.mimeType), [&](auto r) { result = r; }));
    // The download counts as running as soon as start returns, before the loop has turned, and no
    // longer once the result has been reported.
    EXPECT_TRUE(d.running());
    EXPECT_TRUE(support::pumpUntil([&] { return result.has_value(); }));
    EXPECT_FALSE(d.running());
    return result.value_or(std::unexpected(platform::Failure::plain("no end")));
  }

  // Grows over the whole test, across several downloads, so its size also tells whether a dialog
  // was reached.
  std::vector<platform::SaveFileRequest> saved_;
};

TEST_F(PnlExportTest, BothFormatsAskForTheReportsDatesAndSaveItsBytes) {
  // The same download serves both formats, which shows that it can start again once the run before
  // has ended.
  auto d = download("/tmp/x");
  for (const auto& format : strategy::kPnlExportFormats) {
    const strategy::PnlExportQuery query{.start = "2025-01-01",
                                         .end = "2025-01-31",
                                         .format = std::string(format.value),
                                         .language = "zh_Hant",
                                         .timeZone = "Asia/Taipei"};
    const auto result = run(d, query, format);
    ASSERT_TRUE(result) << result.error().message;
    EXPECT_EQ(*result, "/tmp/x");
    const auto request = service_->requests().back();
    // The whole query is compared, so the order of the parameters counts as well as their values.
    EXPECT_EQ(request.rawQuery, "format=" + std::string(format.value) +
                                    "&start=2025-01-01&end=2025-01-31&timezone=Asia%2FTaipei"
                                    "&language=zh_Hant");
    EXPECT_EQ(request.header("Authorization"), "Bearer token-a");
    ASSERT_FALSE(saved_.empty());
    EXPECT_EQ(saved_.back().mimeType, format.mimeType);
    EXPECT_EQ(saved_.back().suggestedName,
              "pnl-report-2025-01-01-to-2025-01-31." + std::string(format.value));
    EXPECT_EQ(std::string(saved_.back().bytes.begin(), saved_.back().bytes.end()), "a,b\n1,2\n");
  }
  // The formats list the spreadsheet first and csv second; the other tests rely on this when they
  // take index 1 for csv.
  EXPECT_EQ(saved_[0].mimeType,
            "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
  EXPECT_EQ(saved_[1].mimeType, "text/csv");
}

TEST_F(PnlExportTest, ACancelledDialogIsNoFailureARefusalIsAndALargeFileComesWhole) {
  const strategy::PnlExportQuery query{"2025-01-01", "2025-01-31", "csv", "en", "UTC"};
  auto cancelled = download(std::nullopt);
  const auto none = run(cancelled, query, strategy::kPnlExportFormats[1]);
  ASSERT_TRUE(none);
  // The result itself is a success, and only the path inside it is missing.
  EXPECT_FALSE(*none);

  auto d = download("/tmp/x");
  body(R"({"error":{"code":"pnl_report_range_invalid","message":"too long"}})", 400);
  // The refusal must end the download before the dialog, or the member would be asked where to
  // save an error message.
  EXPECT_FALSE(run(d, query, strategy::kPnlExportFormats[1]));
  EXPECT_EQ(saved_.size(), 1u);  // only the cancelled one reached the dialog

  // A file past the client's usual 1 MB answers still comes whole; past 64 MB it would fail
  // before its body is read.
  body(std::string(3 * 1024 * 1024, 'x'));
  ASSERT_TRUE(run(d, query, strategy::kPnlExportFormats[1]));
  EXPECT_EQ(saved_.back().bytes.size(), 3u * 1024 * 1024);
  // The upper limit is read from the request itself, which spares the test from sending a file of
  // that size.
  EXPECT_EQ(strategy::pnlExportRequest(query).maxBodyBytes, 64u * 1024 * 1024);
}

TEST_F(PnlExportTest, OneAtATimeAndAClosedDownloadOpensNoDialog) {
  const strategy::PnlExportQuery query{"2025-01-01", "2025-01-31", "csv", "en", "UTC"};
  // The delay keeps the answer on its way while the second start is tried and the download is then
  // destroyed.
  FakeService::Response slow{.status = 200, .body = "x", .delay = std::chrono::milliseconds{100}};
  service_->route("GET", "/trading/pnl-report/export", slow);
  {
    auto d = download("/tmp/x");
    EXPECT_TRUE(d.start(query, "a.csv", "text/csv", [](auto) { FAIL() << "closed download"; }));
    // Refused because the first download is still running; its answer is not due for 100 ms.
    EXPECT_FALSE(d.start(query, "a.csv", "text/csv", [](auto) {}));
  }
  // Waits well past the 100 ms delay, so a late answer would have had time to open a dialog or
  // reach the callback that fails the test.
  support::pumpFor(std::chrono::milliseconds{300});
  EXPECT_TRUE(saved_.empty());

  session_.update([](core::SessionState::Fields& f) { f.token.reset(); });
  auto signedOut = download("/tmp/x");
  // Without a token start refuses at once, so no callback is to be waited for.
  EXPECT_FALSE(signedOut.start(query, "a.csv", "text/csv", [](auto) {}));
}

}  // namespace
