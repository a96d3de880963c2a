/*
 * Loads one table row for the details view and tells observers when it changes. A given row is
 * taken over directly; otherwise the request goes out through the session's API, readRow turns the
 * response into an ordered object or a failure, and the callback stores it, notifies and reports
 * errors. visibleEntries then filters the stored row by the member's rights.
 */
#include "analytics/trend/tables/table_row_details.h"

#include "analytics/trend/tables/table_columns.h"
#include "analytics/trend/tables/tables_texts.h"
#include "common/texts/error_localizer.h"
#include "common/values/column_labels.h"
#include "core/rest/api_error.h"
#include "core/session/session_state.h"
#include "platform/json_worker.h"

namespace trend::tables {
namespace {

// Each step passes its own failure on, so the caller sees one Result whether the sending, the
// status, the text, the parsing or the shape went wrong.
platform::Result<nlohmann::ordered_json> readRow(platform::Result<platform::HttpResponse> sent) {
  if (!sent) return std::unexpected(std::move(sent.error()));
  if (sent->status != 200) return std::unexpected(core::raiseApiError(*sent));
  auto text = sent->text();
  if (!text) return std::unexpected(std::move(text.error()));
  auto row = platform::parseOrderedJson(*text);
  if (!row) return std::unexpected(std::move(row.error()));
  if (!row->is_object())
    return std::unexpected(platform::Failure::plain("the row is not an object"));
  return std::move(*row);
}

}  // namespace

// Encoding each part by itself keeps a "/" inside a table name or row id from adding a path
// segment.
core::ApiRequest tableRowDetailsRequest(const std::string& table, const std::string& rowId,
                                        const std::string& timeZone) {
  core::ApiRequest request;
  request.path =
      "/generic/data/" + core::encodePathSegment(table) + "/" + core::encodePathSegment(rowId);
  if (!timeZone.empty()) request.query = {{"timezone", timeZone}};
  request.statusRule = core::StatusRule::Only200;
  request.shape = core::BodyShape::Object;
  return request;
}

std::string tableRowTitle(const texts::AppLocalizations& l10n,
                          const common::GenericTableRowQuery& query) {
  // An empty title counts as none.
  if (query.title && !query.title->empty()) return *query.title;
  // A table without a label of its own reads as its id's words, never as the raw id.
  return values::columnLabel(l10n, query.table) + " " +
         std::string(l10n.text(table_texts::kDetails));
}

// The outer order survives because the result is a list of pairs. Each value becomes plain json,
// which sorts the keys of nested objects.
std::vector<std::pair<std::string, nlohmann::json>> visibleRowEntries(
    const std::string& table, const nlohmann::ordered_json& row, bool isAdmin, bool isSubadmin) {
  std::vector<std::pair<std::string, nlohmann::json>> out;
  if (!row.is_object()) return out;
  for (const auto& [column, value] : row.items())
    if (isTableColumnVisible(table, column, isAdmin, isSubadmin))
      out.emplace_back(column, nlohmann::json(value));
  return out;
}

// A given row is ready at construction, so the view can show it before any load is called.
TableRowDetails::TableRowDetails(Services services, const common::GenericTableRowQuery& query)
    : services_(std::move(services)), table_(query.table), rowId_(query.rowId), given_(query.row) {
  if (given_) {
    rowData_ = *given_;
    loading_ = false;
  }
}

TableRowDetails::~TableRowDetails() = default;

void TableRowDetails::loadTableRowDetails(bool spinner) {
  if (given_) {
    rowData_ = *given_;
    loading_ = false;
    changed_.notify();
    return;
  }
  // Loading still ends and observers hear of it, else the spinner would stay; the row remains as
  // it was.
  if (rowId_.empty()) {
    loading_ = false;
    changed_.notify();
    return;
  }
  // Without the spinner nothing is notified until the answer comes, so the shown row is left in
  // place.
  if (spinner) {
    loading_ = true;
    changed_.notify();
  }
  const auto& zone = services_.api.session().fields().timeZone;
  // Read here rather than by the client: the row keeps the server's column order.
  call_ = services_.api.send(
      tableRowDetailsRequest(table_, rowId_, zone),
      [this, alive = std::weak_ptr<int>(alive_)](platform::Result<platform::HttpResponse> sent) {
        // Must stay first: the weak pointer expires with the object, and everything below touches
        // its members.
        if (alive.expired()) return;
        const auto answer = readRow(std::move(sent));
        loading_ = false;
        // A failed reload keeps the row already loaded; only a good answer replaces it.
        if (answer) rowData_ = *answer;
        changed_.notify();
        // A cancelled call ends the loading too, but shows no message.
        if (answer || answer.error().kind == platform::Failure::Kind::Cancelled) return;
        const auto& l10n = services_.texts();
        if (services_.notice)
          services_.notice(std::string(l10n.text(table_texts::kErrorFetchingDetails)) + ": " +
                           ::texts::localizeErrorMessage(l10n, answer.error()));
      });
}

// Rights are read from the session at each call, so a changed role shows in the next result
// without a reload.
std::vector<std::pair<std::string, nlohmann::json>> TableRowDetails::visibleEntries() const {
  const auto& fields = services_.api.session().fields();
  return visibleRowEntries(table_, rowData_, fields.isAdmin, fields.isSubadmin);
}

}  // namespace trend::tables
