#pragma once
// The report as a file: the service renders it for the report's own dates, the member's
// language and time zone; the body comes back as bytes (at most 64 MB) and goes to the save
// dialog. The suggested name holds only dates, so no text of the service names a path.
// Main-loop thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/states/locale.h"
#include "core/rest/api_client.h"
#include "core/session/session_api.h"
#include "platform/failure.h"
#include "platform/storage/file_saving.h"

namespace strategy {

inline constexpr std::size_t kPnlExportLimit = 64 * 1024 * 1024;

struct PnlExportFormat {
  std::string_view value;  // sent as `format` and used as the file's extension
  std::string_view mimeType;
};
inline constexpr std::array<PnlExportFormat, 2> kPnlExportFormats = {
    PnlExportFormat{"xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
    PnlExportFormat{"csv", "text/csv"}};

// "en", "ms", "zh", or "zh_Hant" for the Hant script or a TW, HK or MO country.
std::string reportLanguageTag(const common::Locale& locale);

// "pnl-report-<start>-to-<end>.<format>": the report's dates when both read YYYY-MM-DD, else
// the dates the screen asked for.
std::string pnlExportFileName(std::string_view reportStart, std::string_view reportEnd,
                              std::string_view askedStart, std::string_view askedEnd,
                              std::string_view format);

struct PnlExportQuery {
  std::string start;
  std::string end;
  std::string format;
  std::string language;
  std::string timeZone;
};
core::ApiRequest pnlExportRequest(const PnlExportQuery& query);

using ExportDone = std::function<void(platform::Result<std::vector<std::uint8_t>>)>;
// A status below 400 gives the body; any other the service's error.
[[nodiscard]] core::ApiCall exportPnlReport(const core::SessionApi& api,
                                            const PnlExportQuery& query, ExportDone done);

// One export at a time, from the request to the written file. Dropping it drops the request;
// a dialog already open still writes, but `done` is not called after the owner is gone.
class PnlDownload {
 public:
  using Saved = platform::Callback<std::optional<std::string>>;
  using SaveFile = std::function<void(platform::SaveFileRequest, Saved)>;
  PnlDownload(core::SessionApi api, SaveFile save);
  ~PnlDownload();

  bool running() const { return running_; }
  // `done`: the written path, none for a cancelled dialog, or the failure. Nothing starts
  // without a token or while one runs (false).
  bool start(PnlExportQuery query, std::string fileName, std::string mimeType, Saved done);

 private:
  core::SessionApi api_;
  SaveFile save_;
  core::ApiCall call_;
  bool running_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The save step on the desktop's dialogs.
PnlDownload::SaveFile dialogSaver(platform::FileDialogs& dialogs);

}  // namespace strategy
