#pragma once
// The data-freshness line and the export title of Scanner Intelligence as plain values: how old
// the scanner data is, whether the last update failed, the "Last refreshed" chip, the Retry
// button, the roll-up bar; and the title, filter and history-coverage lines of an exported image.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "analytics/scanner/export/scanner_export.h"
#include "common/texts/language.h"

namespace scanner {

inline constexpr std::int64_t kStaleDataSeconds = 600;
// The server's last-synchronized text is shown cut to this many characters.
inline constexpr std::size_t kMaxChipText = 64;

// "59s", "10m", "1h 2m"; a negative age reads as 0s.
std::string formatDataAge(std::int64_t seconds);

struct DataFreshness {
  enum class Icon { Error, Stale, Fresh };
  Icon icon = Icon::Fresh;
  std::string text;
  std::optional<std::string> chip;  // the "Last refreshed" value
  bool spinner = false;             // a silent refresh runs
  bool retry = false;
  bool retryEnabled = false;
  std::optional<double> progress;  // 0..1, under 1: the roll-up bar
};

// `lastLoaded`: the local date and time of the last applied answer, already formatted.
DataFreshness dataFreshness(const nlohmann::json* answer, bool failed, bool loading,
                            bool refreshing, const std::optional<std::string>& lastLoaded,
                            ::texts::Language language);

// "7d" for 168, else the hours and "h".
std::string exportWindowLabel(int hours);

// "History coverage: 20.50h of 24h", and " · Partial" when partial.
std::string coverageLine(const ExportCoverage& coverage, int windowHours,
                         ::texts::Language language);

struct ExportTitle {
  std::string title;                    // "Scanner Intelligence · <view title>"
  std::string filters;                  // coin · timeframe · window · time zone
  std::optional<std::string> coverage;  // replay only
  bool partial = false;
};
// `symbol`: the export coin, none for all coins; `timeZone` empty reads "UTC"; `coverage` the
// replay rows' coverage in the replay view, else none.
ExportTitle intelligenceExportTitle(const std::string& viewTitle,
                                    const std::optional<std::string>& symbol,
                                    const std::optional<std::string>& timeframe, int windowHours,
                                    const std::string& timeZone,
                                    const std::optional<ExportCoverage>& coverage,
                                    ::texts::Language language);

}  // namespace scanner
