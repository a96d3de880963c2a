/*
 * Requests the profit-and-loss report as a file and hands the bytes to a save step.
 * PnlDownload::start sends the request through exportPnlReport, then passes the body, MIME type
 * and suggested name to the SaveFile function it was built with. Its running_ flag spans both
 * stages, and the shared alive_ flag tells late callbacks that the object is gone.
 */
#include "analytics/strategy/pnl_export.h"

#include <unicode/locid.h>

#include "analytics/strategy/pnl_report.h"
#include "core/rest/api_error.h"

namespace strategy {

std::string reportLanguageTag(const common::Locale& locale) {
  const auto language = common::canonicalLanguageCode(locale.language);
  if (language != "zh") return language;
  if (locale.script == "Hant") return "zh_Hant";
  std::string country = locale.country;
  if (!country.empty()) {
    // The country goes through ICU so that the comparison below sees its canonical code. When ICU
    // fails or yields no country, the given text is compared as it is.
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale canonical(("und_" + country).c_str());
    canonical.canonicalize(status);
    if (U_SUCCESS(status) && *canonical.getCountry()) country = canonical.getCountry();
  }
  if (country == "TW" || country == "HK" || country == "MO") return "zh_Hant";
  return "zh";
}

std::string pnlExportFileName(std::string_view reportStart, std::string_view reportEnd,
                              std::string_view askedStart, std::string_view askedEnd,
                              std::string_view format) {
  // Both dates come from the same source. If the report's start is readable but its end is not,
  // the asked dates are used for both, so the name never mixes two ranges.
  const bool ownDates = parseReportDate(reportStart) && parseReportDate(reportEnd);
  std::string name = "pnl-report-";
  name += ownDates ? reportStart : askedStart;
  name += "-to-";
  name += ownDates ? reportEnd : askedEnd;
  name += '.';
  name += format;
  return name;
}

core::ApiRequest pnlExportRequest(const PnlExportQuery& query) {
  core::ApiRequest request;
  request.path = "/trading/pnl-report/export";
  request.repeatedQuery = {{"format", query.format},
                           {"start", query.start},
                           {"end", query.end},
                           {"timezone", query.timeZone},
                           {"language", query.language}};
  request.shape = core::BodyShape::Any;
  request.maxBodyBytes = kPnlExportLimit;
  return request;
}

core::ApiCall exportPnlReport(const core::SessionApi& api, const PnlExportQuery& query,
                              ExportDone done) {
  return api.send(pnlExportRequest(query),
                  [done = std::move(done)](platform::Result<platform::HttpResponse> r) {
                    // A transport failure is passed on as it came, while an answer with status 400
                    // or above is first turned into an API error.
                    if (!r) return done(std::unexpected(std::move(r.error())));
                    if (r->status >= 400) return done(std::unexpected(core::raiseApiError(*r)));
                    const auto& body = r->body;
                    done(std::vector<std::uint8_t>(body.begin(), body.end()));
                  });
}

PnlDownload::PnlDownload(core::SessionApi api, SaveFile save)
    : api_(std::move(api)), save_(std::move(save)) {}

// Callbacks hold their own reference to this flag, so they can still read it after the object is
// destroyed.
PnlDownload::~PnlDownload() { *alive_ = false; }

bool PnlDownload::start(PnlExportQuery query, std::string fileName, std::string mimeType,
                        Saved done) {
  // The flag is set before the request goes out and is cleared on each path that reports to
  // `done`, so a second start is refused until then.
  if (running_ || !api_.signedIn()) return false;
  running_ = true;
  call_ = exportPnlReport(
      api_, query,
      [this, alive = alive_, fileName = std::move(fileName), mimeType = std::move(mimeType),
       done = std::move(done)](platform::Result<std::vector<std::uint8_t>> bytes) mutable {
        // This check must stay ahead of any use of a member, because `this` may already be
        // destroyed.
        if (!*alive) return;
        if (!bytes) {
          // Clearing the flag before calling `done` lets the caller see running() as false inside
          // its own callback.
          running_ = false;
          return done(std::unexpected(std::move(bytes.error())));
        }
        platform::SaveFileRequest request;
        request.bytes = std::move(*bytes);
        request.mimeType = std::move(mimeType);
        request.suggestedName = std::move(fileName);
        // The download still counts as running while the save step is open. The alive flag is
        // captured again because the owner can disappear during that time too.
        save_(std::move(request), [this, alive, done = std::move(done)](
                                      platform::Result<std::optional<std::string>> r) {
          if (!*alive) return;
          running_ = false;
          done(std::move(r));
        });
      });
  return true;
}

PnlDownload::SaveFile dialogSaver(platform::FileDialogs& dialogs) {
  // The saver keeps a reference to the dialogs, so they must outlive each PnlDownload that holds
  // it.
  return [&dialogs](platform::SaveFileRequest request, PnlDownload::Saved done) {
    platform::saveFileWithDialog(dialogs, std::move(request), std::move(done));
  };
}

}  // namespace strategy
