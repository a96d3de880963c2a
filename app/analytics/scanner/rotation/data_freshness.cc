/*
 * Words the freshness line and the export title from plain values and a language. dataFreshness
 * reads the answer's age and rollup progress and combines them with the caller's load flags into
 * one struct. intelligenceExportTitle joins the filters and, when coverage is given, takes its
 * line from coverageLine. No state is kept between calls, apart from a constant null JSON value.
 */
#include "analytics/scanner/rotation/data_freshness.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "analytics/scanner/rotation/scanner_controls_texts.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"

namespace scanner {
namespace {

std::string tr(const ::texts::TextRow& row, ::texts::Language language) {
  return std::string(row.form(language));
}

// to_chars ignores the locale, so the decimal mark is a point in every language.
std::string fixed2(double value) {
  char buffer[64];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2).ptr;
  return std::string(buffer, end);
}

}  // namespace

// Units are cut off, not rounded: 59 gives "59s", 3599 gives "59m" and 7500 gives "2h 5m". A
// negative age reads "0s".
std::string formatDataAge(std::int64_t seconds) {
  const auto s = std::max<std::int64_t>(0, seconds);
  if (s < 60) return std::to_string(s) + "s";
  if (s < 3600) return std::to_string(s / 60) + "m";
  return std::to_string(s / 3600) + "h " + std::to_string((s % 3600) / 60) + "m";
}

DataFreshness dataFreshness(const nlohmann::json* answer, bool failed, bool loading,
                            bool refreshing, const std::optional<std::string>& lastLoaded,
                            ::texts::Language language) {
  // Stands in when there is no answer, so the member reads below need no separate null check.
  // Being static, it stays valid for the reference bound to it.
  static const nlohmann::json kNull;
  const auto& data = answer ? *answer : kNull;
  const auto age = common::asIntOrZero(common::memberOrNull(data, "data_age_seconds"));
  const double progress = std::clamp(
      common::asDoubleOrZero(common::memberOrNull(data, "rollup_progress_pct")), 0.0, 100.0);
  DataFreshness line;
  // Failure is tested first, so a failed update shows the error icon however old the data is.
  line.icon = failed                    ? DataFreshness::Icon::Error
              : age > kStaleDataSeconds ? DataFreshness::Icon::Stale
                                        : DataFreshness::Icon::Fresh;
  line.text = failed ? tr(texts::kUpdateFailed, language)
                     : tr(texts::kDataAge, language) + ": " + formatDataAge(age);
  // The server's own synchronisation time wins over `lastLoaded`, and only the server's text is
  // cut to length. With neither, the chip keeps its default.
  if (auto sync = common::memberText(data, "last_successfully_synchronized"))
    line.chip = common::cutToCodePoints(*sync, kMaxChipText);
  else if (lastLoaded)
    line.chip = *lastLoaded;
  line.spinner = refreshing;
  line.retry = failed;
  // Retry stays visible after a failure but is disabled while a load is running.
  line.retryEnabled = failed && !loading;
  // A rollup at 45 percent gives 0.45. At 100, or without an answer, progress is left at its
  // default.
  if (answer && progress < 100) line.progress = progress / 100;
  return line;
}

std::string exportWindowLabel(int hours) {
  // 168 hours is seven days and the one window written in days; 48 stays "48h".
  return hours == 168 ? std::string("7d") : std::to_string(hours) + "h";
}

std::string coverageLine(const ExportCoverage& coverage, int windowHours,
                         ::texts::Language language) {
  // Converting through seconds as a double keeps part hours: a span of 90 minutes prints as 1.50.
  const double hours = std::chrono::duration<double>(coverage.span).count() / 3600.0;
  std::string line = tr(texts::kCoveragePrefix, language) + fixed2(hours) +
                     tr(texts::kCoverageOf, language) + std::to_string(windowHours) +
                     tr(texts::kCoverageHours, language);
  if (coverage.partial) line += " · " + tr(texts::kPartial, language);
  return line;
}

ExportTitle intelligenceExportTitle(const std::string& viewTitle,
                                    const std::optional<std::string>& symbol,
                                    const std::optional<std::string>& timeframe, int windowHours,
                                    const std::string& timeZone,
                                    const std::optional<ExportCoverage>& coverage,
                                    ::texts::Language language) {
  ExportTitle title;
  title.title = tr(texts::kScannerIntelligence, language) + " · " + viewTitle;
  std::vector<std::string> parts;
  // An absent or empty symbol is worded as all, while an absent timeframe is simply left out of
  // the list.
  parts.push_back(symbol && !symbol->empty() ? *symbol : tr(texts::kAll, language));
  if (timeframe && !timeframe->empty()) parts.push_back(*timeframe);
  parts.push_back(exportWindowLabel(windowHours));
  parts.push_back(timeZone.empty() ? std::string("UTC") : timeZone);
  // The separator goes before each part but the first, as in "All · 24h · UTC".
  for (std::size_t i = 0; i < parts.size(); ++i) title.filters += (i ? " · " : "") + parts[i];
  // Without coverage, `coverage` and `partial` keep the defaults of ExportTitle.
  if (coverage) {
    title.coverage = coverageLine(*coverage, windowHours, language);
    title.partial = coverage->partial;
  }
  return title;
}

}  // namespace scanner
