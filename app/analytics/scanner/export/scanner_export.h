#pragma once
// Scanner Intelligence's exports as plain values: the rows' history coverage, the export scope,
// the CSV text (context columns first, then the union of the rows' keys) and the suggested file
// name. The CSV of a large view is built off the main loop (buildScannerCsvAsync).

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "analytics/scanner/intelligence/intelligence_rows.h"
#include "analytics/scanner/intelligence/scanner_intelligence_state.h"

namespace scanner {

// How much of the requested window the rows' `timestamp` values cover.
struct ExportCoverage {
  std::string start;  // the earliest row's text, trimmed, as the row gave it
  std::string end;
  std::chrono::microseconds span{0};
  bool partial = false;  // whole seconds of the span below round(window x 3600 x 0.95)
};
// None when no row has a readable time.
std::optional<ExportCoverage> computeExportCoverage(const IntelligenceRows& rows, int windowHours);

// The rotation filter in the cross-symbol views (none for "ALL"), the card's coin otherwise.
std::optional<std::string> exportScope(const ScannerIntelligenceCardState& state);

// "2027-01-02T03:04:05.678Z", with microseconds when they are not zero.
std::string formatExportTimeUtc(std::chrono::system_clock::time_point time);

// One CSV cell: lists and objects as their JSON text, other values as their plain text (null
// empty); a text that a spreadsheet would run as a formula starts with "'"; quotes doubled,
// the whole enclosed in quotes.
std::string csvCell(const nlohmann::json& value);
std::string csvCell(std::string_view text);

struct ScannerCsvContext {
  std::string exportedAtUtc;
  int windowHours = 24;
  std::optional<std::string> scope;  // none: "ALL"
  std::optional<std::string> timeframe;
  std::string timeZone;
  std::string viewName;
};
// Empty without rows; else the byte order mark, the header line and one line per row, joined
// by CR LF.
std::string buildScannerCsv(const ScannerCsvContext& context, const IntelligenceRows& rows);

// The CSV of the card's current view, built on a worker; `done` gets it on the main loop
// (empty text when the view has no rows). The rows' answer is held until then.
void buildScannerCsvAsync(const ScannerIntelligenceCardState& state, ScannerCsvContext context,
                          std::function<void(std::string csv)> done);

// "scanner-<view>-<scope>-<ms>.<extension>", each part cleaned to A-Z a-z 0-9 . _ - ("all" for an
// empty view or scope, "dat" for an empty extension).
std::string exportFileName(std::string_view extension, const std::optional<std::string>& scope,
                           std::int64_t milliseconds, std::string_view viewName);

}  // namespace scanner
