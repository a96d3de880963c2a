/*
 * Turns a table or market query into one path text, query string included, and sends it through
 * the session's client. The path builders collect their pieces in a QueryText, which joins names
 * and values as given, so whatever comes from data is encoded or checked before it is added. The
 * fetch methods then pass the finished path to get(), which fills in the request and hands back
 * the running call.
 */
#include "cards/server_requests.h"

#include <algorithm>
#include <utility>

#include "common/text_utilities.h"
#include "core/rest/api_client.h"

namespace cards {

std::string queryValue(std::string_view text) { return core::encodePathSegment(text); }

bool isPlainName(std::string_view text) {
  // Plain ASCII ranges rather than isalnum: the locale plays no part, and the bytes of a non-ASCII
  // letter are refused.
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// The first piece is led by "?" and later ones by "&", so text() is either empty or ready to
// append to a path: page 2 and page_size 50 give "?page=2&page_size=50". Nothing is encoded here;
// a raw "&" in a value would start a new piece.
void QueryText::add(std::string_view name, std::string_view encodedValue) {
  text_ += text_.empty() ? '?' : '&';
  text_ += name;
  text_ += '=';
  text_ += encodedValue;
}

std::string genericTableDataPath(const GenericTableRequest& query) {
  QueryText q;
  q.add("page", std::to_string(query.page));
  q.add("page_size", std::to_string(query.pageSize));
  // A plain name needs no encoding, so it goes in as it is. A field such as "price desc" is left
  // out and the rest of the query still goes.
  if (query.sortBy && isPlainName(*query.sortBy)) q.add("sort_by", *query.sortBy);
  if (query.sortDirection && isPlainName(*query.sortDirection))
    q.add("sort_dir", *query.sortDirection);
  std::vector<std::string> values;
  // Blank values are skipped and repeats dropped, first-seen order kept. The comparison is on the
  // untrimmed text, so "BTC" and "BTC " both stay.
  for (const auto& value : query.searchValues) {
    if (common::trimAscii(value).empty()) continue;
    if (std::find(values.begin(), values.end(), value) == values.end()) values.push_back(value);
  }
  if (query.searchField && !values.empty()) {
    q.add("search_field", queryValue(*query.searchField));
    // search_value carries a single value: the first that does not start with "__SQL_", or the
    // first of all when every one does. The full list follows, that value included: {"__SQL_X",
    // "BTC"} sends search_value=BTC, then search_values for __SQL_X and for BTC. front() has a
    // value because the enclosing check rules out an empty list.
    auto first = std::find_if(values.begin(), values.end(),
                              [](const std::string& v) { return !v.starts_with("__SQL_"); });
    q.add("search_value", queryValue(first != values.end() ? *first : values.front()));
    for (const auto& value : values) q.add("search_values", queryValue(value));
  }
  if (!query.status.empty()) q.add("status", queryValue(query.status));
  if (query.date && !query.date->empty()) q.add("date", queryValue(*query.date));
  if (!query.timeZone.empty()) q.add("timezone", queryValue(query.timeZone));
  // The table is one encoded segment: a "/" or "?" in it stays inside it.
  return "/generic/data/" + queryValue(query.table) + q.text();
}

GenericTableRequest genericTableRequest(const common::GenericTableStart& start,
                                        std::string timeZone,
                                        std::vector<std::string> searchValues) {
  GenericTableRequest request;
  request.table = start.table;
  request.page = start.page;
  request.pageSize = start.pageSize;
  request.sortBy = start.order.sortBy;
  request.sortDirection = start.order.sortDirection;
  // No status becomes empty text, which genericTableDataPath leaves out of the query.
  request.status = start.status.value_or("");
  request.date = start.date;
  request.timeZone = std::move(timeZone);
  if (start.searchColumn) {
    request.searchField = start.searchColumn;
    request.searchValues = std::move(searchValues);
  }
  return request;
}

std::string marketPulsePath(std::string_view timeZone) {
  QueryText q;
  q.add("window_minutes", "120");
  if (!timeZone.empty()) q.add("timezone", queryValue(timeZone));
  return "/dashboard/market-pulse" + q.text();
}

core::ApiCall ServerRequests::get(std::string path, core::StatusRule rule, core::BodyShape shape,
                                  Done done) const {
  core::ApiRequest request;
  request.path = std::move(path);  // the query is in it, in its own order
  request.statusRule = rule;
  request.shape = shape;
  request.decodeOffMainThread = true;
  return api_.call(std::move(request), std::move(done));
}

core::ApiCall ServerRequests::fetchGenericTableData(const GenericTableRequest& query,
                                                    Done done) const {
  return get(genericTableDataPath(query), core::StatusRule::Only200, core::BodyShape::Object,
             std::move(done));
}

core::ApiCall ServerRequests::fetchMarketPulse(std::string_view timeZone, Done done) const {
  return get(marketPulsePath(timeZone), core::StatusRule::Only200, core::BodyShape::Object,
             std::move(done));
}

core::ApiCall ServerRequests::fetchGenericTables(Done done) const {
  return get("/generic/tables", core::StatusRule::Only200, core::BodyShape::Array, std::move(done));
}

}  // namespace cards
