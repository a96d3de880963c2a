/*
 * Holds the state behind a paged server table and turns each user action into a request. Actions
 * first change the table, order or filters and then call load(), which builds its request from
 * those members; apply() takes the answer over and notifies the observers. The table list comes by
 * a separate call and picks the first table when none was given. Callbacks hold a weak_ptr to
 * alive_ and test it before touching any member, because an answer may outlive the object.
 */
#include "analytics/trend/tables/generic_tables_state.h"

#include <algorithm>
#include <utility>

#include "analytics/trend/tables/table_columns.h"
#include "analytics/trend/tables/table_page.h"
#include "analytics/trend/tables/table_search.h"
#include "analytics/trend/tables/tables_texts.h"
#include "common/debug_log.h"
#include "common/texts/error_localizer.h"
#include "common/values/column_labels.h"
#include "core/session/session_state.h"

namespace trend::tables {
namespace {

// An empty string becomes "not set", so later code needs to test only the optional.
std::optional<std::string> nonEmpty(const std::optional<std::string>& text) {
  if (!text || text->empty()) return std::nullopt;
  return text;
}

}  // namespace

core::ApiRequest trendSummarySyncRequest(const std::string& publicKey) {
  core::ApiRequest request;
  request.path = "/api/trend_summary";
  request.query = {{"token", publicKey}};
  request.statusRule = core::StatusRule::Only200;
  request.shape = core::BodyShape::Any;
  return request;
}

GenericTablesState::GenericTablesState(Services services, const common::GenericTableQuery& query)
    : services_(std::move(services)),
      tableId_(query.table),
      title_(nonEmpty(query.title)),
      order_(common::defaultTableOrder(query.table)),
      searchField_(nonEmpty(query.searchColumn)),
      searchText_(query.searchText.value_or("")),
      status_(nonEmpty(query.status)),
      date_(nonEmpty(query.date)) {}

// alive_ is declared last and therefore destroyed first: the callbacks' weak pointers have expired
// before the calls, load_ and the other members go.
GenericTablesState::~GenericTablesState() = default;

void GenericTablesState::start() {
  loadGenericTableList();
  // Without a table nothing is loaded here; the list's answer picks one and loads it.
  if (!tableId_.empty()) loadTrendTable();
}

void GenericTablesState::loadGenericTableList() {
  if (!services_.api.signedIn()) return;
  cards::ServerRequests requests(services_.api);
  listCall_ = requests.fetchGenericTables(
      [this, alive = std::weak_ptr<int>(alive_)](platform::Result<nlohmann::json> answer) {
        if (alive.expired()) return;
        // A failed list goes to the debug log only, and the entries already held stay.
        if (!answer) {
          if (answer.error().kind != platform::Failure::Kind::Cancelled)
            common::logDebug("Error fetching tables: " + answer.error().message);
          return;
        }
        tables_.clear();
        for (const auto& entry : *answer) {
          if (!entry.is_object()) continue;
          // An entry without a usable text id is skipped, since it could not be requested. A
          // missing name is kept as empty, and tableTitle() then passes over it.
          const auto id = entry.find("id");
          if (id == entry.end() || !id->is_string() || id->get<std::string>().empty()) continue;
          const auto name = entry.find("name");
          tables_.push_back({id->get<std::string>(), name != entry.end() && name->is_string()
                                                         ? name->get<std::string>()
                                                         : std::string()});
        }
        // Tested before the id is set, because the load has to wait until the observers have heard
        // of the new list and table.
        const bool pickFirst = tableId_.empty() && !tables_.empty();
        if (pickFirst) {
          tableId_ = tables_.front().id;
          title_.reset();
          order_ = common::defaultTableOrder(tableId_);
        }
        changed();
        if (pickFirst) loadTrendTable();
      });
}

std::string GenericTablesState::tableTitle(const texts::AppLocalizations& l10n) const {
  if (title_) return *title_;
  if (tableId_.empty()) return std::string(l10n.text(table_texts::kSelectTable));
  std::optional<std::string> name;
  // The loop does not stop at a match: with duplicate ids the last non-empty name counts.
  for (const auto& entry : tables_)
    if (entry.id == tableId_ && !entry.name.empty()) name = entry.name;
  return values::columnLabelOr(l10n, tableId_, name).value_or(tableId_);
}

std::vector<std::string> GenericTablesState::visibleColumns() const {
  const auto& fields = services_.api.session().fields();
  return visibleTableColumns(tableId_, columns_, fields.isAdmin, fields.isSubadmin);
}

// Only for display: searchField_ itself stays as it is until apply() repairs it. Before any
// columns are known the stored field is returned.
std::optional<std::string> GenericTablesState::shownSearchField() const {
  const auto visible = visibleColumns();
  if (visible.empty()) return searchField_;
  if (searchField_ && std::find(visible.begin(), visible.end(), *searchField_) != visible.end())
    return searchField_;
  return visible.front();
}

bool GenericTablesState::canSync() const {
  return tableId_ == "scanner_summary" && services_.api.session().fields().isAdmin;
}

// Starts the request for one page with the current table, order and filters. page_ is left alone
// until the answer is applied; askedPage_ carries the wanted number meanwhile.
void GenericTablesState::load(int page, bool sorted) {
  if (tableId_.empty()) return;
  const auto run = load_.begin();
  askedPage_ = page;
  // Refreshing means that rows are on screen and no full load is under way. With loading_ already
  // set, as after selectTable(), it stays a full load even though old rows are still held.
  if (!loading_ && !rows_.empty())
    refreshing_ = true;
  else
    loading_ = true;
  changed();
  cards::GenericTableRequest request;
  request.table = tableId_;
  request.pageSize = pageSize_;
  request.status = status_.value_or("");
  request.timeZone = services_.api.session().fields().timeZone;
  request.page = page;
  request.sortBy = order_.sortBy;
  request.sortDirection = order_.sortDirection;
  request.date = date_;
  // The typed text travels only together with a field; without one the request has no search part.
  if (searchField_) {
    request.searchField = searchField_;
    request.searchValues =
        translateSearchValues(services_.texts(), tableId_, *searchField_, searchText_);
  }
  cards::ServerRequests requests(services_.api);
  load_.keep(
      requests.fetchGenericTableData(request, [this, alive = std::weak_ptr<int>(alive_), run, page,
                                               sorted](platform::Result<nlohmann::json> answer) {
        if (alive.expired()) return;
        apply(run, page, sorted, std::move(answer));
      }));
}

void GenericTablesState::apply(cards::CardLoad::Run run, int page, bool sorted,
                               platform::Result<nlohmann::json> answer) {
  // An overtaken answer must leave before anything is changed: askedPage_ and the two flags
  // already belong to the newer request.
  if (!load_.current(run)) return;
  askedPage_.reset();
  // The empty error only stands in for a failed request, whose message is taken from
  // answer.error() below; read.error() is used when the answer came but could not be read as a
  // page.
  std::expected<TablePage, std::string> read =
      answer ? readTablePage(*answer, page, pageSize_) : std::unexpected(std::string());
  // Rows, columns and page_ stay as they were, so paging goes on from the page shown. A cancelled
  // request also ends the flags, but without a message.
  if (!read) {
    loading_ = false;
    refreshing_ = false;
    changed();
    if (!answer && answer.error().kind == platform::Failure::Kind::Cancelled) return;
    const auto& l10n = services_.texts();
    const auto reason = answer ? ::texts::localizeErrorMessage(l10n, read.error())
                               : ::texts::localizeErrorMessage(l10n, answer.error());
    tell(std::string(l10n.text(table_texts::kErrorFetchingData)) + ": " + reason);
    return;
  }
  page_ = page;
  ++pageStamp_;
  rows_ = std::move(read->rows);
  total_ = read->total;
  hasMore_ = read->hasMore;
  totalExact_ = read->totalExact;
  columns_ = std::move(read->columns);
  loading_ = false;
  refreshing_ = false;
  // Has to follow the assignment of columns_, which visibleColumns() reads.
  searchField_ = repairedSearchField(searchField_, visibleColumns());
  changed();
  // Comes after changed(), so the observers have been told of the new rows before the sorted-page
  // callback runs.
  if (sorted && sortedPage_) sortedPage_();
}

// Everything tied to the former table is dropped, including the opener's title and filters, since
// its columns need not exist in the new one. Choosing the current table again does nothing.
void GenericTablesState::selectTable(const std::string& id) {
  if (id.empty() || id == tableId_) return;
  tableId_ = id;
  title_.reset();
  page_ = 1;
  order_ = common::defaultTableOrder(id);
  searchField_.reset();
  searchText_.clear();
  status_.reset();
  date_.reset();
  loading_ = true;
  refreshing_ = false;
  load(1);
}

// The same column flips its direction, another one starts ascending: from "symbol" ascending, a
// tap on "symbol" gives descending, and a tap on "pnl" then gives ascending.
void GenericTablesState::toggleTableSort(const std::string& column) {
  if (column == order_.sortBy) {
    order_.sortDirection = order_.sortDirection == "asc" ? "desc" : "asc";
  } else {
    order_.sortBy = column;
    order_.sortDirection = "asc";
  }
  load(1, true);
}

void GenericTablesState::nextPage() {
  if (!hasMore_) return;
  // Counts from the page asked for, not the one shown: on page 3, two quick taps ask for 4 and
  // then 5, and only the answer for 5 is applied.
  load(askedPage_.value_or(page_) + 1);
}

void GenericTablesState::previousPage() {
  // Going back also starts from the running request: with 3 shown and 4 asked for, it asks for 3
  // again.
  const int from = askedPage_.value_or(page_);
  if (from <= 1) return;
  load(from - 1);
}

void GenericTablesState::setSearchField(std::string column) {
  searchField_ = std::move(column);
  changed();
}

void GenericTablesState::setSearchText(std::string text) {
  searchText_ = std::move(text);
  load(1);
}

void GenericTablesState::search() { load(1); }

// The search field and the sort order are kept.
void GenericTablesState::clearSearch() {
  searchText_.clear();
  status_.reset();
  date_.reset();
  load(1);
}

void GenericTablesState::runTrendSummarySync() {
  const auto& l10n = services_.texts();
  const auto key = services_.api.session().fields().publicKey;
  if (!key || key->empty()) {
    tell(std::string(l10n.text(table_texts::kMissingPublicKey)));
    return;
  }
  // Remembered so that the answer can be matched with the session that asked; after a change of
  // session it is dropped without a message.
  const auto asked = services_.api.sessionKey();
  // Not the session's own road: this request carries the public key and no session token.
  syncCall_ = services_.api.client().call(
      trendSummarySyncRequest(*key),
      [this, alive = std::weak_ptr<int>(alive_), asked](platform::Result<nlohmann::json> answer) {
        if (alive.expired() || services_.api.sessionKey() != asked) return;
        const auto& words = services_.texts();
        if (!answer) {
          if (answer.error().kind == platform::Failure::Kind::Cancelled) return;
          tell(std::string(words.text(table_texts::kError)) + ": " +
               ::texts::localizeErrorMessage(words, answer.error()));
          return;
        }
        tell(std::string(words.text(table_texts::kSyncTriggered)));
        loadTrendTable();
      });
}

void GenericTablesState::tell(std::string text) const {
  // Calling an empty std::function would throw.
  if (services_.notice) services_.notice(std::move(text));
}

}  // namespace trend::tables
