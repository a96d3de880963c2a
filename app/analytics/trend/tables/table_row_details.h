#pragma once
// One row of a server table for its details view, without widgets: the row the opener gave
// (shown as it is; nothing is ever fetched, not even on pull-down), or the row fetched by table
// and id. An empty id asks nothing: its path would name the table itself. Answers after the
// state is gone, or for another session, are dropped. Main-loop thread only.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/generic_table_query.h"
#include "common/observable.h"
#include "common/texts/app_localizations.h"
#include "core/session/session_api.h"

namespace trend::tables {

// "/generic/data/" + table + "/" + row id, both percent-encoded, and "timezone" when not empty.
core::ApiRequest tableRowDetailsRequest(const std::string& table, const std::string& rowId,
                                        const std::string& timeZone);

// The title of the view: the opener's, else the table's label (its id's words as fallback) and
// "Details".
std::string tableRowTitle(const texts::AppLocalizations& l10n,
                          const common::GenericTableRowQuery& query);

// The row's entries the member may see, in the row's own order.
std::vector<std::pair<std::string, nlohmann::json>> visibleRowEntries(
    const std::string& table, const nlohmann::ordered_json& row, bool isAdmin, bool isSubadmin);

class TableRowDetails {
 public:
  struct Services {
    core::SessionApi api;
    std::function<const texts::AppLocalizations&()> texts;
    std::function<void(std::string)> notice = {};  // a 4 s message; may be empty
  };

  TableRowDetails(Services services, const common::GenericTableRowQuery& query);
  ~TableRowDetails();
  TableRowDetails(const TableRowDetails&) = delete;
  TableRowDetails& operator=(const TableRowDetails&) = delete;

  // `spinner` false: the shown row stays while it reloads (pull-down).
  void loadTableRowDetails(bool spinner = true);

  bool loading() const { return loading_; }
  // In the server's column order.
  const nlohmann::ordered_json& rowData() const { return rowData_; }
  std::vector<std::pair<std::string, nlohmann::json>> visibleEntries() const;

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  Services services_;
  std::string table_;
  std::string rowId_;
  std::optional<nlohmann::json> given_;
  bool loading_ = true;
  nlohmann::ordered_json rowData_ = nlohmann::ordered_json::object();
  core::ApiCall call_;
  common::ChangeNotifier changed_;
  std::shared_ptr<int> alive_ = std::make_shared<int>();
};

}  // namespace trend::tables
