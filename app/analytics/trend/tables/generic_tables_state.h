#pragma once
// The server tables screen without its widgets: the table list for the picker, the page shown
// and its paging, sort and search, the loading and refreshing flags, and the administrators'
// trend summary sync. Page requests are numbered: only the newest one's answer changes the
// screen. The page number follows the page on screen: it changes when the asked page arrives,
// so a failed next page leaves page N over page N's rows. Answers for another session, or that
// arrive after the state is gone, are dropped. Main-loop thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cards/card_load.h"
#include "cards/server_requests.h"
#include "common/generic_table_query.h"
#include "common/observable.h"
#include "common/texts/app_localizations.h"
#include "core/session/session_api.h"

namespace trend::tables {

struct TableEntry {
  std::string id;
  std::string name;
  friend bool operator==(const TableEntry&, const TableEntry&) = default;
};

// GET "/api/trend_summary" with the public key as its "token", percent-encoded; no session
// token travels with it and the key is never logged.
core::ApiRequest trendSummarySyncRequest(const std::string& publicKey);

class GenericTablesState {
 public:
  struct Services {
    core::SessionApi api;
    // The member's language of the moment (search words, error texts).
    std::function<const texts::AppLocalizations&()> texts;
    // A short message for the member (4 seconds); may be empty.
    std::function<void(std::string)> notice = {};
  };

  GenericTablesState(Services services, const common::GenericTableQuery& query);
  ~GenericTablesState();
  GenericTablesState(const GenericTablesState&) = delete;
  GenericTablesState& operator=(const GenericTablesState&) = delete;

  // The table list and, with a table, its first page: both at once.
  void start();
  void loadGenericTableList();
  // The shown page again (pull-down, sync).
  void loadTrendTable() { load(page_); }
  void selectTable(const std::string& id);
  void toggleTableSort(const std::string& column);
  void nextPage();
  void previousPage();
  // The field alone does not reload; the next search, page or sort uses it.
  void setSearchField(std::string column);
  // Typed text: page 1 with it.
  void setSearchText(std::string text);
  void search();
  // Empties the text and drops the opener's status and date filters; page 1.
  void clearSearch();
  void runTrendSummarySync();

  const std::vector<TableEntry>& tables() const { return tables_; }
  const std::string& tableId() const { return tableId_; }
  // The opener's title, else the table's label (its server name as fallback), else "Select Table".
  std::string tableTitle(const texts::AppLocalizations& l10n) const;
  const std::vector<nlohmann::json>& rows() const { return rows_; }
  const std::vector<std::string>& columns() const { return columns_; }
  // The shown columns in display order, for the session's rights of the moment.
  std::vector<std::string> visibleColumns() const;
  // Changes with every page that arrives.
  std::uint64_t pageStamp() const { return pageStamp_; }
  bool loading() const { return loading_; }
  bool refreshing() const { return refreshing_; }
  int page() const { return page_; }
  int pageSize() const { return pageSize_; }
  long long total() const { return total_; }
  bool hasMore() const { return hasMore_; }
  bool totalExact() const { return totalExact_; }
  const std::string& sortBy() const { return order_.sortBy; }
  const std::string& sortDir() const { return order_.sortDirection; }
  // The field the picker shows: the search field when shown, else the first shown column.
  std::optional<std::string> shownSearchField() const;
  const std::optional<std::string>& searchField() const { return searchField_; }
  const std::string& searchText() const { return searchText_; }
  const std::optional<std::string>& statusFilter() const { return status_; }
  const std::optional<std::string>& dateFilter() const { return date_; }
  // "Sync Trend Summary" stands for administrators on "scanner_summary".
  bool canSync() const;

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }
  // Runs after a sorted page arrived (the table scrolls to its top).
  void onSortedPage(std::function<void()> done) { sortedPage_ = std::move(done); }

 private:
  void load(int page, bool sorted = false);
  void apply(cards::CardLoad::Run run, int page, bool sorted,
             platform::Result<nlohmann::json> answer);
  void tell(std::string text) const;
  void changed() const { changed_.notify(); }

  Services services_;
  std::vector<TableEntry> tables_;
  std::string tableId_;
  std::optional<std::string> title_;  // the opener's; a picked table shows its own label
  std::vector<nlohmann::json> rows_;
  std::vector<std::string> columns_;
  bool loading_ = true;
  bool refreshing_ = false;
  int page_ = 1;
  std::optional<int> askedPage_;  // the newest request's page while it runs
  int pageSize_ = common::kGenericTablePageSize;
  std::uint64_t pageStamp_ = 0;
  long long total_ = 0;
  bool hasMore_ = false;
  bool totalExact_ = true;
  common::GenericTableOrder order_;
  std::optional<std::string> searchField_;
  std::string searchText_;
  std::optional<std::string> status_;
  std::optional<std::string> date_;
  cards::CardLoad load_;
  core::ApiCall listCall_;
  core::ApiCall syncCall_;
  std::function<void()> sortedPage_;
  common::ChangeNotifier changed_;
  std::shared_ptr<int> alive_ = std::make_shared<int>();
};

}  // namespace trend::tables
