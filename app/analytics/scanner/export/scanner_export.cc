#include "analytics/scanner/export/scanner_export.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/date_time_parse.h"
#include "common/text_utilities.h"
#include "common/values/number_text.h"
#include "platform/json_worker.h"

namespace scanner {
namespace {

using nlohmann::json;

constexpr std::string_view kContextColumns[] = {
    "export_view",    "symbol",          "timeframe",      "requested_window_hours",
    "timezone",       "exported_at_utc", "coverage_start", "coverage_end",
    "coverage_hours", "coverage_status"};

bool isContextColumn(std::string_view key) {
  return std::find(std::begin(kContextColumns), std::end(kContextColumns), key) !=
         std::end(kContextColumns);
}

bool isNumberText(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  double value = 0;
  const auto* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && at == end && std::isfinite(value);
}

bool runsAsFormula(std::string_view text) {
  if (text.empty()) return false;
  switch (text.front()) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
      return !isNumberText(text);
    default:
      return false;
  }
}

void appendCell(std::string& out, std::string_view text) {
  out += '"';
  if (runsAsFormula(text)) out += '\'';
  for (auto quote = text.find('"'); quote != std::string_view::npos; quote = text.find('"')) {
    out.append(text.data(), quote + 1);
    out += '"';
    text.remove_prefix(quote + 1);
  }
  out.append(text);
  out += '"';
}

std::string plainText(const json& value) {
  if (value.is_null()) return {};
  if (value.is_string()) return value.get<std::string>();
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// A number as its JSON text ("30", "70.0", "1e+20"), without a serializer per cell.
std::string_view numberText(const json& value, char (&buffer)[64]) {
  char* end = buffer + sizeof buffer;
  char* written = buffer;
  if (value.is_number_unsigned())
    written = std::to_chars(buffer, end, value.get<std::uint64_t>()).ptr;
  else if (value.is_number_integer())
    written = std::to_chars(buffer, end, value.get<std::int64_t>()).ptr;
  else if (const double number = value.get<double>(); !std::isfinite(number))
    return "null";
  else
    written = nlohmann::detail::to_chars(buffer, end, number);  // the library's own form
  return {buffer, static_cast<std::size_t>(written - buffer)};
}

// Lists and objects as JSON text through one serializer and one buffer for the whole export.
class CellWriter {
 public:
  void append(std::string& out, const json& value) {
    if (value.is_string()) {
      appendCell(out, value.get_ref<const std::string&>());
    } else if (value.is_number()) {
      char buffer[64];
      appendCell(out, numberText(value, buffer));
    } else if (value.is_structured()) {
      text_.clear();
      serializer_.dump(value, false, false, 0);
      appendCell(out, text_);
    } else {
      appendCell(out, plainText(value));
    }
  }

 private:
  std::string text_;
  nlohmann::detail::serializer<json> serializer_{
      nlohmann::detail::output_adapter<char, std::string>(text_), ' ',
      json::error_handler_t::replace};
};

void appendValue(std::string& out, const json& value) { CellWriter().append(out, value); }

std::string cleanPart(std::string_view text, std::string_view empty) {
  text = common::trimAscii(text);
  std::string out;
  bool run = false;
  for (char c : text) {
    const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '.' || c == '_' || c == '-';
    if (kept) {
      out += c;
      run = false;
    } else if (!run) {
      out += '-';
      run = true;
    }
  }
  const auto first = out.find_first_not_of('-');
  if (first == std::string::npos) return std::string(empty);
  const auto last = out.find_last_not_of('-');
  return out.substr(first, last - first + 1);
}

}  // namespace

std::optional<ExportCoverage> computeExportCoverage(const IntelligenceRows& rows, int windowHours) {
  std::optional<std::pair<common::Instant, std::string_view>> first;
  std::optional<std::pair<common::Instant, std::string_view>> last;
  // Rows of many coins share their times (the rotation map's columns): each text parsed once.
  std::unordered_map<std::string_view, std::optional<common::Instant>> parsed;
  for (const auto* row : rows) {
    if (!row || !row->is_object()) continue;
    const auto found = row->find("timestamp");
    if (found == row->end() || !found->is_string()) continue;
    const auto text = common::trimAscii(found->get_ref<const std::string&>());
    if (text.empty()) continue;
    auto known = parsed.find(text);
    if (known == parsed.end()) known = parsed.emplace(text, common::tryParseDateTime(text)).first;
    const auto& time = known->second;
    if (!time) continue;
    // The first of equal times stays first, as a stable ascending order would keep it.
    if (!first || *time < first->first) first.emplace(*time, text);
    if (!last || *time >= last->first) last.emplace(*time, text);
  }
  if (!first) return std::nullopt;
  ExportCoverage coverage;
  coverage.start = std::string(first->second);
  coverage.end = std::string(last->second);
  coverage.span = last->first - first->first;
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(coverage.span).count();
  coverage.partial = seconds < std::llround(windowHours * 3600.0 * 0.95);
  return coverage;
}

std::optional<std::string> exportScope(const ScannerIntelligenceCardState& state) {
  if (isCrossSymbolView(state.view)) {
    if (state.rotationSymbolFilter == kAllSymbols) return std::nullopt;
    return state.rotationSymbolFilter;
  }
  return state.symbol;
}

std::string formatExportTimeUtc(std::chrono::system_clock::time_point time) {
  const auto micros = std::chrono::floor<std::chrono::microseconds>(time);
  const auto day = std::chrono::floor<std::chrono::days>(micros);
  const std::chrono::year_month_day date{day};
  const std::chrono::hh_mm_ss clock{micros - day};
  const auto fraction = clock.subseconds().count();
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()));
  std::string out = text;
  char part[16];
  if (fraction % 1000 == 0)
    std::snprintf(part, sizeof part, ".%03dZ", static_cast<int>(fraction / 1000));
  else
    std::snprintf(part, sizeof part, ".%06dZ", static_cast<int>(fraction));
  return out + part;
}

std::string csvCell(const json& value) {
  std::string out;
  appendValue(out, value);
  return out;
}

std::string csvCell(std::string_view text) {
  std::string out;
  appendCell(out, text);
  return out;
}

std::string buildScannerCsv(const ScannerCsvContext& context, const IntelligenceRows& rows) {
  if (rows.empty()) return {};
  const auto coverage = computeExportCoverage(rows, context.windowHours);
  std::string coverageHours;
  if (coverage) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(coverage->span).count();
    // A point whatever the process locale: the file is read by machines too.
    coverageHours = values::fixedTextTiesToEven(static_cast<double>(seconds) / 3600.0, 2);
  }
  const std::string status = !coverage ? "UNKNOWN" : coverage->partial ? "PARTIAL" : "COMPLETE";
  const std::string contextValues[] = {context.viewName,
                                       context.scope.value_or(std::string(kAllSymbols)),
                                       context.timeframe.value_or(std::string()),
                                       std::to_string(context.windowHours),
                                       context.timeZone,
                                       context.exportedAtUtc,
                                       coverage ? coverage->start : std::string(),
                                       coverage ? coverage->end : std::string(),
                                       coverageHours,
                                       status};
  // Every context cell is the same on every line: quoted once.
  std::string contextCells;
  for (const auto& value : contextValues) {
    if (!contextCells.empty()) contextCells += ',';
    appendCell(contextCells, value);
  }

  constexpr std::size_t kNoColumn = static_cast<std::size_t>(-1);
  std::vector<const std::string*> columns;
  std::unordered_map<std::string_view, std::size_t> columnOf;
  for (const auto* row : rows) {
    if (!row || !row->is_object()) continue;
    for (const auto& [key, value] : row->items()) {
      if (columnOf.contains(key)) continue;
      if (isContextColumn(key)) {
        columnOf.emplace(key, kNoColumn);  // a row's own value under a context name is dropped
        continue;
      }
      columnOf.emplace(key, columns.size());
      columns.push_back(&key);
    }
  }

  std::string out = "\xEF\xBB\xBF";
  out.reserve(rows.size() * (contextCells.size() + columns.size() * 12));
  bool firstCell = true;
  for (const auto column : kContextColumns) {
    if (!firstCell) out += ',';
    appendCell(out, column);
    firstCell = false;
  }
  for (const auto* column : columns) {
    out += ',';
    appendCell(out, *column);
  }
  CellWriter writer;
  std::vector<const json*> cells(columns.size());
  for (const auto* row : rows) {
    out += "\r\n";
    out += contextCells;
    std::fill(cells.begin(), cells.end(), nullptr);
    if (row && row->is_object())
      for (const auto& [key, value] : row->items())
        if (const auto found = columnOf.find(key);
            found != columnOf.end() && found->second != kNoColumn)
          cells[found->second] = &value;
    for (const auto* cell : cells) {
      out += ',';
      if (cell)
        writer.append(out, *cell);
      else
        out += "\"\"";
    }
  }
  return out;
}

void buildScannerCsvAsync(const ScannerIntelligenceCardState& state, ScannerCsvContext context,
                          std::function<void(std::string csv)> done) {
  // The rows point into the answer, which stays unchanged while it is held.
  struct Job {
    std::shared_ptr<const json> answer;
    std::shared_ptr<const IntelligenceIndex> index;
    IntelligenceRows rows;
  };
  auto job = std::make_shared<Job>(Job{state.answer, state.index, exportRows(state)});
  auto result = std::make_shared<std::string>();
  platform::detail::runOnWorker(
      [job, result, context = std::move(context)] {
        try {
          *result = buildScannerCsv(context, job->rows);
        } catch (...) {
          result->clear();
        }
      },
      [job, result, done = std::move(done)]() mutable {
        job.reset();
        if (done) done(std::move(*result));
      });
}

std::string exportFileName(std::string_view extension, const std::optional<std::string>& scope,
                           std::int64_t milliseconds, std::string_view viewName) {
  return "scanner-" + cleanPart(viewName, "all") + "-" +
         cleanPart(scope ? std::string_view(*scope) : std::string_view(), "all") + "-" +
         std::to_string(milliseconds) + "." + cleanPart(extension, "dat");
}

}  // namespace scanner
