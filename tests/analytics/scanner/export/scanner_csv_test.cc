// Scanner Intelligence's CSV as a table a spreadsheet reads: cells, columns, context, coverage,
// formula guards and the suggested file names.

#include "analytics/scanner/export/scanner_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "support/main_loop.h"

namespace scanner {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// These three bytes mark the text as UTF-8. linesOf checks for them and then cuts exactly three
// characters, so the two must change together.
constexpr char kBom[] = "\xEF\xBB\xBF";
// The ten context columns in their fixed order. There is no comma at the end, so tests append the
// data columns with a comma in front of each.
constexpr char kContextHeader[] =
    "\"export_view\",\"symbol\",\"timeframe\",\"requested_window_hours\",\"timezone\","
    "\"exported_at_utc\",\"coverage_start\",\"coverage_end\",\"coverage_hours\","
    "\"coverage_status\"";

// The result holds pointers into the given vector, so that vector must outlive it and must not
// grow in between.
IntelligenceRows rowsOf(const std::vector<json>& rows) {
  IntelligenceRows out;
  for (const auto& row : rows) out.push_back(&row);
  return out;
}

// The time, window and zone are fixed, which lets the tests compare whole lines. Without a scope
// the symbol cell is expected to read ALL.
ScannerCsvContext context(std::optional<std::string> scope = std::nullopt) {
  return {.exportedAtUtc = "2027-01-02T03:04:05.678Z",
          .windowHours = 24,
          .scope = std::move(scope),
          .timeframe = std::string("1h"),
          .timeZone = "Asia/Kuala_Lumpur",
          .viewName = "leaders"};
}

// The lines of a CSV without its byte order mark, split at CR LF.
std::vector<std::string> linesOf(const std::string& csv) {
  // Searching backwards from position 0 can match only at the very start, which makes this a test
  // for the prefix.
  EXPECT_EQ(csv.rfind(kBom, 0), 0u);
  std::vector<std::string> out;
  std::string rest = csv.substr(3);
  // Only the pair CR LF ends a line; a lone line feed inside a quoted cell stays in its line.
  for (auto at = rest.find("\r\n"); at != std::string::npos; at = rest.find("\r\n")) {
    out.push_back(rest.substr(0, at));
    rest = rest.substr(at + 2);
  }
  // The text after the last CR LF counts as a line too. A CSV that ended in a line break would
  // give an additional empty line, and the size checks would fail.
  out.push_back(rest);
  return out;
}

TEST(ScannerCsvCell, QuotesEscapesAndGuardsFormulas) {
  struct Case {
    json value;
    std::string cell;
  };
  // Every cell is quoted and inner quotes are doubled; arrays and objects are written as JSON
  // first. An apostrophe goes in front of text starting with =, +, -, @, tab or carriage return,
  // which a spreadsheet could run as a formula. Text that is a whole number by itself, such as
  // "-12.5" or "+3", stays plain, but "-1+2" does not. A sign further in, as in "a=b", does no
  // harm.
  const std::vector<Case> cases = {
      {"a \"quoted\", value\nnext", "\"a \"\"quoted\"\", value\nnext\""},
      {json::array({1, "x"}), "\"[1,\"\"x\"\"]\""},
      {json{{"k", 1}}, "\"{\"\"k\"\":1}\""},
      {nullptr, "\"\""},
      {true, "\"true\""},
      {70.0, "\"70.0\""},
      {30, "\"30\""},
      {-5, "\"-5\""},
      {"-12.5", "\"-12.5\""},
      {"+3", "\"+3\""},
      {"=SUM(A1:A9)", "\"'=SUM(A1:A9)\""},
      {"+cmd", "\"'+cmd\""},
      {"-1+2", "\"'-1+2\""},
      {"@import", "\"'@import\""},
      {"\tx", "\"'\tx\""},
      {"\rx", "\"'\rx\""},
      {"a=b", "\"a=b\""},
  };
  for (const auto& c : cases) EXPECT_EQ(csvCell(c.value), c.cell) << c.value.dump();
}

TEST(ScannerCsv, UnionOfKeysWithContextFirstAndScopeInEverySymbolCell) {
  const std::vector<json> rows = {
      json::parse(R"({"symbol":"BTC/USDT","score":1.5,"tags":["a","b"]})"),
      json::parse(R"({"symbol":"ETH/USDT","extra":{"n":1},"timeframe":"4h"})")};
  const auto lines = linesOf(buildScannerCsv(context(), rowsOf(rows)));
  ASSERT_EQ(lines.size(), 3u);
  // A row's own symbol and timeframe give way to the context columns of the same names.
  EXPECT_EQ(lines[0], std::string(kContextHeader) + ",\"score\",\"tags\",\"extra\"");
  // No row has a timestamp, so the three coverage cells are blank and the status is UNKNOWN. The
  // first row lacks "extra" and ends in an empty cell.
  EXPECT_EQ(lines[1],
            "\"leaders\",\"ALL\",\"1h\",\"24\",\"Asia/Kuala_Lumpur\",\"2027-01-02T03:04:05.678Z\","
            "\"\",\"\",\"\",\"UNKNOWN\",\"1.5\",\"[\"\"a\"\",\"\"b\"\"]\",\"\"");
  // The timeframe reads 1h from the context, not the row's own 4h. Score and tags stay empty so
  // that "extra" lands under its header.
  EXPECT_EQ(lines[2],
            "\"leaders\",\"ALL\",\"1h\",\"24\",\"Asia/Kuala_Lumpur\",\"2027-01-02T03:04:05.678Z\","
            "\"\",\"\",\"\",\"UNKNOWN\",\"\",\"\",\"{\"\"n\"\":1}\"");
}

TEST(ScannerCsvCell, NumbersAsTheLibraryWritesThem) {
  // Values where number writing tends to differ: both zeros, the switch to exponents, very small
  // and very large numbers, and integers beyond what a double holds exactly.
  std::vector<double> values = {
      0.0,  -0.0,  0.1,        1e15,    1e15 - 1,           999999999999999.5,
      1e-3, 5e-4,  1e-7,       1.5e300, 123456.789,         9007199254740993.0,
      0.3,  2.675, 1e14 + 0.5, -70.0,   4503599627370495.5, 0.125};
  // Four families for each k: short decimals, exact binary fractions, large numbers with a
  // quarter, and sevenths that need all their digits.
  for (int k = -3000; k <= 3000; ++k) {
    values.push_back(k / 1000.0);
    values.push_back(k * 0.125);
    values.push_back(k * 1.0e11 + 0.25);
    values.push_back(k / 7.0);
  }
  // The expected text comes from the JSON library itself, so a faster way of writing numbers has
  // to match it character for character.
  for (const double v : values) EXPECT_EQ(csvCell(json(v)), "\"" + json(v).dump() + "\"") << v;
}

// Rows of changing key sets: every value under its own column, a missing one empty.
TEST(ScannerCsv, RowsOfChangingKeysFillTheirOwnColumns) {
  std::vector<json> rows;
  for (int r = 0; r < 40; ++r) {
    json row = json::object();
    // Both the number of keys and their names change with r, and keys may repeat within a row. In
    // row 0 every name is "k0", written for k = 0, 2, 5 and 7, so the last value, 7, stays.
    for (int k = 0; k < 8; ++k)
      if ((r * 7 + k * 3) % 5 < 2 + r % 3) row["k" + std::to_string((k * r) % 11)] = r * 100 + k;
    // Some rows carry a symbol of their own, which must not add a second symbol column.
    if (r % 4 == 1) row["symbol"] = "OWN";
    rows.push_back(std::move(row));
  }
  // A row without keys must still get a line, with all its data cells empty.
  rows.push_back(json::object());
  std::vector<std::string> columns;
  // The expected header is built independently: each key at its first appearance, in row order.
  for (const auto& row : rows)
    for (const auto& [key, value] : row.items())
      if (key != "symbol" && std::find(columns.begin(), columns.end(), key) == columns.end())
        columns.push_back(key);
  const auto lines = linesOf(buildScannerCsv(context(), rowsOf(rows)));
  ASSERT_EQ(lines.size(), rows.size() + 1);
  std::string header = kContextHeader;
  for (const auto& column : columns) header += ",\"" + column + "\"";
  EXPECT_EQ(lines[0], header);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    std::string cells;
    for (const auto& column : columns)
      cells += rows[r].contains(column) ? ",\"" + rows[r][column].dump() + "\"" : ",\"\"";
    // UNKNOWN is the last context cell, so matching the end of the line from there checks every
    // data cell and its position.
    EXPECT_TRUE(lines[r + 1].ends_with("\"UNKNOWN\"" + cells)) << r << ": " << lines[r + 1];
  }
}

// Not even the byte order mark or a header is written, so an empty text means there is nothing to
// save.
TEST(ScannerCsv, NoRowsIsNoText) { EXPECT_EQ(buildScannerCsv(context(), {}), ""); }

TEST(ScannerCsv, OneFunnelLineUnderItsScope) {
  const json funnel = {{"early", 4}, {"breakout", 2}};
  // The funnel is one object rather than a list, and goes in as a single row.
  const auto lines = linesOf(buildScannerCsv(context("BTC/USDT"), {&funnel}));
  ASSERT_EQ(lines.size(), 2u);
  // The 23 characters cover the view, the scope and the start of the timeframe cell: 10 for the
  // view with its comma, 11 for the coin with its comma, then a quote and the 1.
  EXPECT_EQ(lines[1].substr(0, 23), "\"leaders\",\"BTC/USDT\",\"1");
}

TEST(ScannerCsvCoverage, ByTheWindowsShare) {
  struct Case {
    std::vector<const char*> stamps;
    int window;
    std::string status;
    std::string hours;
  };
  // 22.5 of 24 hours is 93.75 % and still partial, while 5.7 of 6 is exactly 95 % and complete.
  // The second case gives its times in reverse, and unreadable times leave the hours blank.
  const std::vector<Case> cases = {
      {{"2027-01-01T00:00:00Z", "2027-01-01T22:30:00Z"}, 24, "PARTIAL", "22.50"},
      {{"2027-01-01T23:00:00Z", "2027-01-01T00:00:00Z"}, 24, "COMPLETE", "23.00"},
      {{"2027-01-01T00:00:00Z", "2027-01-01T05:42:00Z"}, 6, "COMPLETE", "5.70"},
      {{"not a time", ""}, 24, "UNKNOWN", ""},
  };
  for (const auto& c : cases) {
    std::vector<json> rows;
    for (const auto* stamp : c.stamps) rows.push_back({{"timestamp", stamp}});
    auto asked = context();
    asked.windowHours = c.window;
    const auto lines = linesOf(buildScannerCsv(asked, rowsOf(rows)));
    ASSERT_GE(lines.size(), 2u);
    // Hours and status are neighbouring cells, so one search checks both and that they stand side
    // by side.
    EXPECT_NE(lines[1].find("\"" + c.hours + "\",\"" + c.status + "\""), std::string::npos)
        << lines[1];
  }
  // Start and end are the texts the rows gave, trimmed, by time rather than by order.
  const std::vector<json> rows = {{{"timestamp", " 2027-01-01T10:00:00Z "}},
                                  {{"timestamp", "2027-01-01T08:00:00+00:00"}}};
  const auto coverage = computeExportCoverage(rowsOf(rows), 24);
  ASSERT_TRUE(coverage);
  // The later row holds the earlier time. Its offset stays as written and is not turned into a Z.
  EXPECT_EQ(coverage->start, "2027-01-01T08:00:00+00:00");
  EXPECT_EQ(coverage->end, "2027-01-01T10:00:00Z");
  // Two hours out of the 24 asked for, hence partial.
  EXPECT_EQ(coverage->span, 2h);
  EXPECT_TRUE(coverage->partial);
}

TEST(ScannerExportScope, CrossSymbolViewsTakeTheFilterOthersTheCoin) {
  ScannerIntelligenceCardState state;
  state.symbol = "ETH/USDT";
  state.view = IntelligenceView::leaders;
  // Without a filter a view across symbols has no scope, which the CSV shows as ALL.
  EXPECT_EQ(exportScope(state), std::nullopt);
  state.rotationSymbolFilter = "BTC/USDT";
  EXPECT_EQ(exportScope(state), "BTC/USDT");
  state.view = IntelligenceView::replay;
  // The filter is still set here, but replay belongs to one coin and ignores it.
  EXPECT_EQ(exportScope(state), "ETH/USDT");
  state.view = IntelligenceView::recentBreakouts;
  EXPECT_TRUE(exportRows(state).empty());
}

TEST(ScannerExportFileName, CleansEachPart) {
  struct Case {
    const char* extension;
    std::optional<std::string> scope;
    const char* view;
    const char* name;
  };
  // Runs of characters such as slashes and spaces become one hyphen, and hyphens at either end are
  // cut; dots stay. " ../x y// " thus becomes "..-x-y". A scope with nothing left, like "---",
  // becomes "all", an empty view drops out with its hyphen, and a blank extension becomes "dat".
  const std::vector<Case> cases = {
      {"csv", std::nullopt, "leaders", "scanner-leaders-all-1700000000000.csv"},
      {"png", "BTC/USDT", "replay", "scanner-replay-BTC-USDT-1700000000000.png"},
      {"", " ../x y// ", "", "scanner-all-..-x-y-1700000000000.dat"},
      {" ", "---", "fun nel", "scanner-fun-nel-all-1700000000000.dat"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(exportFileName(c.extension, c.scope, 1700000000000, c.view), c.name);
}

TEST(ScannerExportTime, MillisecondsAndMicrosecondsWhenThereAreAny) {
  using namespace std::chrono;
  const sys_days day = 2027y / January / 2;
  // Three digits are the least, even for a whole second; six appear only when there are
  // microseconds left over.
  EXPECT_EQ(formatExportTimeUtc(day + 3h + 4min + 5s + 678ms), "2027-01-02T03:04:05.678Z");
  EXPECT_EQ(formatExportTimeUtc(day + 1us), "2027-01-02T00:00:00.000001Z");
  EXPECT_EQ(formatExportTimeUtc(day), "2027-01-02T00:00:00.000Z");
}

TEST(ScannerCsvAsync, BuiltOffTheMainLoopFromTheViewsRows) {
  ScannerIntelligenceCardState state;
  state.view = IntelligenceView::replay;
  state.symbol = "BTC/USDT";
  state.answer = std::make_shared<const json>(
      json::parse(R"({"replay":[{"timestamp":"2027-01-01T00:00:00Z","price":1}]})"));
  // The optional tells a callback that has not run from one that brought an empty text, which the
  // last check depends on.
  std::optional<std::string> csv;
  buildScannerCsvAsync(state, context("BTC/USDT"), [&](std::string text) { csv = text; });
  state.answer.reset();  // the job holds the answer
  ASSERT_TRUE(support::pumpUntil([&] { return csv.has_value(); }, 5s));
  EXPECT_NE(csv->find("\"price\""), std::string::npos);
  state.view = IntelligenceView::recentBreakouts;
  // Cleared first, or the next wait would end at once on the text of the first export.
  csv.reset();
  buildScannerCsvAsync(state, context(), [&](std::string text) { csv = text; });
  ASSERT_TRUE(support::pumpUntil([&] { return csv.has_value(); }, 5s));
  // This view has no rows to export, yet the callback still runs, with an empty text, so a caller
  // is not left waiting.
  EXPECT_EQ(*csv, "");
}

}  // namespace
}  // namespace scanner
