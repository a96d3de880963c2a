#include "analytics/scanner/export/scanner_export.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/text_utilities.h"
#include "common/time/date_time_parse.h"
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
  // Cells are short: a plain scan, not a library call per cell.
  const char* run = text.data();
  const char* const end = run + text.size();
  for (const char* at = run; at != end; ++at)
    if (*at == '"') {
      out.append(run, at + 1);
      out += '"';
      run = at + 1;
    }
  out.append(run, end);
  out += '"';
}

// Equal texts, short ones compared in two overlapping words instead of a library call.
bool sameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  if (a.size() < 8 || a.size() > 16) return a == b;
  std::uint64_t words[4];
  std::memcpy(&words[0], a.data(), 8);
  std::memcpy(&words[1], a.data() + a.size() - 8, 8);
  std::memcpy(&words[2], b.data(), 8);
  std::memcpy(&words[3], b.data() + b.size() - 8, 8);
  return words[0] == words[2] && words[1] == words[3];
}

std::string plainText(const json& value) {
  if (value.is_null()) return {};
  if (value.is_string()) return value.get<std::string>();
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// How many decimals (0 to 3) write `number` exactly, when it is below the library's exponent form
// (1e15) and no negative zero; else -1. The library writes the shortest text that reads back, so
// for such a number it writes exactly those digits.
int exactDecimals(double number) {
  if (!(std::fabs(number) < 1e15) || (number == 0 && std::signbit(number))) return -1;
  double scale = 1;
  for (int decimals = 0; decimals <= 3; ++decimals, scale *= 10) {
    const double scaled = number * scale;
    // The product is whole and exact: no rounding made it so.
    if (std::trunc(scaled) == scaled && std::fabs(scaled) < 9007199254740992.0 &&
        std::fma(number, scale, -scaled) == 0)
      return decimals;
  }
  return -1;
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
  else if (const int decimals = exactDecimals(number); decimals == 0) {
    // A whole number below the library's exponent form: its digits and ".0", as it writes them.
    written = std::to_chars(buffer, end, static_cast<std::int64_t>(number)).ptr;
    *written++ = '.';
    *written++ = '0';
  } else if (decimals > 0)
    written = std::to_chars(buffer, end, number, std::chars_format::fixed, decimals).ptr;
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

namespace {

// The coverage of the rows' `timestamp` values, in row order.
std::optional<ExportCoverage> coverageOf(const std::vector<const json*>& stamps, int windowHours) {
  std::optional<std::pair<common::Instant, std::string_view>> first;
  std::optional<std::pair<common::Instant, std::string_view>> last;
  // Rows of many coins share their times (the rotation map's columns): each text parsed once.
  std::unordered_map<std::string_view, std::optional<common::Instant>> parsed;
  for (const auto* stamp : stamps) {
    if (!stamp->is_string()) continue;
    const auto text = common::trimAscii(stamp->get_ref<const std::string&>());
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

}  // namespace

std::optional<ExportCoverage> computeExportCoverage(const IntelligenceRows& rows, int windowHours) {
  std::vector<const json*> stamps;
  for (const auto* row : rows) {
    if (!row || !row->is_object()) continue;
    if (const auto found = row->find("timestamp"); found != row->end()) stamps.push_back(&*found);
  }
  return coverageOf(stamps, windowHours);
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
  constexpr std::size_t kNoColumn = static_cast<std::size_t>(-1);
  std::vector<const std::string*> columns;
  std::unordered_map<std::string_view, std::size_t> columnOf;
  // Rows mostly hold the same keys, met in the same (sorted) order: a key is first compared with
  // the one at its place in the row before and looked up only where they differ (a map of about
  // twenty names is searched name by name).
  std::vector<std::pair<std::string_view, std::size_t>> lastRow;
  const auto columnAt = [&](std::size_t place, const std::string& key) {
    if (place < lastRow.size() && sameText(lastRow[place].first, key)) return lastRow[place].second;
    auto found = columnOf.find(key);
    if (found == columnOf.end()) {
      // A row's own value under a context name is dropped.
      const auto column = isContextColumn(key) ? kNoColumn : columns.size();
      if (column != kNoColumn) columns.push_back(&key);
      found = columnOf.emplace(key, column).first;
    }
    if (place < lastRow.size())
      lastRow[place] = {key, found->second};
    else
      lastRow.emplace_back(key, found->second);
    return found->second;
  };
  // One walk of the rows' trees gathers the columns, every row's cells and the times: walking a
  // tree is a chain of cache misses, the flat list after it is not.
  std::vector<std::pair<std::size_t, const json*>> rowCells;
  std::vector<std::size_t> rowEnds;
  std::vector<const json*> stamps;
  rowCells.reserve(rows.size() * 24);
  rowEnds.reserve(rows.size());
  // A tree's walk waits on each node in turn: a few rows' trees are walked side by side, so their
  // waits overlap, and their members are then read in row order.
  using Member = json::object_t::value_type;
  constexpr std::size_t kSideBySide = 4;
  std::array<std::vector<const Member*>, kSideBySide> members;
  for (std::size_t from = 0; from < rows.size(); from += kSideBySide) {
    const std::size_t count = std::min(kSideBySide, rows.size() - from);
    std::array<json::object_t::const_iterator, kSideBySide> at{}, end{};
    std::size_t walking = 0;
    for (std::size_t k = 0; k < count; ++k) {
      members[k].clear();
      const auto* row = rows[from + k];
      if (const auto* object = row ? row->get_ptr<const json::object_t*>() : nullptr) {
        at[k] = object->begin();
        end[k] = object->end();
        if (at[k] != end[k]) ++walking;
      }
    }
    while (walking > 0)
      for (std::size_t k = 0; k < count; ++k)
        if (at[k] != end[k]) {
          members[k].push_back(&*at[k]);
          if (++at[k] == end[k]) --walking;
        }
    for (std::size_t k = 0; k < count; ++k) {
      std::size_t place = 0;
      for (const auto* member : members[k]) {
        const auto& key = member->first;
        if (sameText(key, "timestamp")) stamps.push_back(&member->second);
        if (const auto column = columnAt(place++, key); column != kNoColumn)
          rowCells.emplace_back(column, &member->second);
      }
      rowEnds.push_back(rowCells.size());
    }
  }
  const auto coverage = coverageOf(stamps, context.windowHours);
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
  std::size_t from = 0;
  for (std::size_t r = 0; r < rowEnds.size(); ++r) {
    const auto rowEnd = rowEnds[r];
    // The next row's values are far apart in memory: asked for while this row is written.
    if (r + 1 < rowEnds.size())
      for (auto next = rowEnd; next != rowEnds[r + 1]; ++next)
        __builtin_prefetch(rowCells[next].second);
    out += "\r\n";
    out += contextCells;
    std::fill(cells.begin(), cells.end(), nullptr);
    for (; from != rowEnd; ++from) cells[rowCells[from].first] = rowCells[from].second;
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
