/*
 * Turns the trade book's JSON answer into capped row lists and prepares facts for each row: its
 * search text, filter texts and sort values. An index built from the answer adds the words of one
 * language, and its visible() applies a view's segment, filters, search and sort; the page
 * function then cuts out one page. The index and the lists it returns point into the answer, so
 * the answer must outlive them and its rows must stay in place. The remaining functions write
 * labels, filter options and the summary line.
 */
#include "analytics/smc/company/company_smc_trades.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <set>
#include <variant>

#include <fmt/format.h>

#include "analytics/smc/company/company_smc_texts.h"
#include "analytics/smc/settings/smc_settings_edit.h"
#include "analytics/smc/smc_requests.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/texts/placeholder_format.h"
#include "common/time/date_time_parse.h"

namespace smc {
namespace {

using nlohmann::json;
namespace ct = company_texts;

// Entries that are not objects are skipped and do not count towards the limit; anything but an
// array gives no rows.
std::vector<json> rowsOf(const json& list) {
  std::vector<json> out;
  if (!list.is_array()) return out;
  for (const auto& row : list) {
    if (out.size() >= kCompanySmcTradeLimit) break;
    if (row.is_object()) out.push_back(row);
  }
  return out;
}

// Trimmed and upper-cased, so " tp " becomes "TP". A value that is not a string gives an empty
// code, which later reads as short for a direction and as waiting for a status.
std::string codeOf(const json& value) {
  if (!value.is_string()) return {};
  const auto& text = value.get_ref<const std::string&>();
  // Codes come as short ASCII words: those without the Unicode rules.
  if (std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; })) {
    std::string_view code(text);
    while (!code.empty() && std::isspace(static_cast<unsigned char>(code.front())))
      code.remove_prefix(1);
    while (!code.empty() && std::isspace(static_cast<unsigned char>(code.back())))
      code.remove_suffix(1);
    std::string out(code);
    for (auto& c : out)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
  }
  return common::upperCaseText(common::trimText(text));
}

// An unknown key gives the number of filters, one past the last index; callers must check for it
// before they use the result.
std::size_t filterIndex(std::string_view key) {
  for (std::size_t i = 0; i < kCompanySmcTradeFilters.size(); ++i)
    if (kCompanySmcTradeFilters[i] == key) return i;
  return kCompanySmcTradeFilters.size();
}

void appendTextForm(std::string& text, const json& value) {
  if (value.is_string()) {
    text += value.get_ref<const std::string&>();
  } else if (value.is_number_float()) {
    char buffer[64];
    const double d = value.get<double>();
    // Whole numbers as the table shows them ("4.0"), the rest in their shortest form.
    const bool whole = std::isfinite(d) && d == std::floor(d) && std::abs(d) < 1e15;
    // 4.0 is written "4.0" and 0.25 "0.25". The fixed form is kept to values below 1e15, at most
    // 15 digits with a sign and ".0", so it fits the buffer easily; larger ones take the shortest
    // form.
    const auto done =
        whole ? std::to_chars(buffer, buffer + sizeof buffer, d, std::chars_format::fixed, 1)
              : std::to_chars(buffer, buffer + sizeof buffer, d);
    text.append(buffer, done.ptr);
  } else {
    text += smcTextForm(value);
  }
}

bool plainAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; });
}

// Bytes outside A to Z stay as they are, so this is a full lower-casing only for text already
// known to be ASCII.
std::string lowerAscii(std::string text) {
  for (auto& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

std::string_view statusWord(std::string_view code, ::texts::Language language) {
  const auto& row = code == "TP"           ? ct::kStatusTp
                    : code == "SL"         ? ct::kStatusSl
                    : code == "TIME_LIMIT" ? ct::kStatusTime
                    : code == "OPEN"       ? ct::kStatusOpen
                                           : ct::kStatusWaiting;
  return row.form(language);
}

std::string_view directionWord(bool isLong, ::texts::Language language) {
  return (isLong ? ct::kLong : ct::kShort).form(language);
}

// The codes of direction and status stand as the words the table shows, so a search finds what
// the member reads in their own language.
std::string searchTextOf(const CompanySmcTradeFacts& facts, ::texts::Language language) {
  const auto direction = directionWord(facts.isLong, language);
  const auto status = statusWord(facts.statusCode, language);
  // Most rows are plain ASCII: lower-cased letter by letter, the Unicode rules only for the rest.
  if (facts.ascii && plainAscii(direction) && plainAscii(status)) {
    std::string text;
    text.reserve(facts.asciiLowerBase.size() + direction.size() + status.size() + 2);
    ((text += facts.asciiLowerBase) += ' ') += direction;
    (text += ' ') += status;
    // The base is lower-cased already, so only the words added behind it are gone through: "btc
    // 4.0" with " Long Take profit" becomes "btc 4.0 long take profit".
    for (auto c = text.begin() + static_cast<std::ptrdiff_t>(facts.asciiLowerBase.size());
         c != text.end(); ++c)
      if (*c >= 'A' && *c <= 'Z') *c = static_cast<char>(*c - 'A' + 'a');
    return text;
  }
  // One word outside ASCII is enough to come here, so in Chinese every row does.
  std::string text = facts.searchBase;
  ((text += ' ') += direction) += ' ';
  text += status;
  return common::lowerCaseText(text);
}

using SortValue = CompanySmcSortValue;

// An empty result means the row has nothing to sort by. The language matters for direction and
// status alone, which is why the other columns can be worked out once, ahead of any language.
SortValue sortValueOf(const json& row, std::string_view column, ::texts::Language language) {
  if (column == "lateness") {
    // Lateness is worked out from two times and sorted by its minutes, not its label: "45m" comes
    // before "2h" as 45 is less than 120.
    const auto minutes = smcTradeLatenessMinutes(row);
    if (!minutes) return {};
    return static_cast<double>(*minutes);
  }
  if (column == "direction") return smcTradeDirectionWord(smcMember(row, "direction"), language);
  if (column == "status") return smcTradeStatusLabel(smcMember(row, "status"), language);
  const auto& value = smcMember(row, column);
  if (value.is_null()) return {};
  if (value.is_number()) {
    const double d = value.get<double>();
    // NaN compares false with every number, which would break the order the sort relies on, so it
    // counts as no value.
    if (std::isnan(d)) return {};
    return d;
  }
  // A number sent as a string stays text here, so "10" sorts before "9".
  return smcTextForm(value);
}

}  // namespace

CompanySmcTradesAnswer readCompanySmcTrades(const json& object) {
  CompanySmcTradesAnswer answer;
  answer.enabled = smcMember(object, "enabled") == true;
  const auto& summary = smcMember(object, "summary");
  if (summary.is_object()) answer.summary = summary;
  answer.open = rowsOf(smcMember(object, "open"));
  answer.waiting = rowsOf(smcMember(object, "waiting"));
  answer.closed = rowsOf(smcMember(object, "closed"));
  // Each facts list runs parallel to its rows: entry i describes row i. The index pairs them by
  // position, so rows may not be added, removed or reordered without their facts.
  for (const auto* list : {&answer.open, &answer.waiting, &answer.closed}) {
    auto& facts = list == &answer.open      ? answer.openFacts
                  : list == &answer.waiting ? answer.waitingFacts
                                            : answer.closedFacts;
    facts.reserve(list->size());
    for (const auto& row : *list) facts.push_back(readCompanySmcTradeFacts(row));
  }
  return answer;
}

CompanySmcTradeFacts readCompanySmcTradeFacts(const json& row) {
  CompanySmcTradeFacts facts;
  for (auto it = row.begin(); it != row.end(); ++it) {
    // These two are shown as words that depend on the language, so they are left out here and
    // added by searchTextOf().
    if (it.key() == "direction" || it.key() == "status") continue;
    if (!facts.searchBase.empty()) facts.searchBase += ' ';
    appendTextForm(facts.searchBase, it.value());
  }
  facts.ascii = plainAscii(facts.searchBase);
  // Filled for ASCII rows only; whoever reads it must check the ascii flag first.
  if (facts.ascii) facts.asciiLowerBase = lowerAscii(facts.searchBase);
  facts.isLong = codeOf(smcMember(row, "direction")) == "LONG";
  facts.statusCode = codeOf(smcMember(row, "status"));
  // Strings are kept exactly as sent, without trimming or change of case, because visible()
  // compares them for equality with the chosen filter value.
  for (std::size_t i = 0; i < kCompanySmcTradeFilters.size(); ++i) {
    const auto& value = smcMember(row, kCompanySmcTradeFilters[i]);
    facts.filterTexts[i] =
        value.is_string() ? value.get_ref<const std::string&>() : smcTextForm(value);
  }
  for (std::size_t i = 0; i < kCompanySmcTradeColumns.size(); ++i) {
    const auto column = kCompanySmcTradeColumns[i];
    // The language given here has no effect, since the two columns that need one are skipped.
    // Their slots stay empty, and visible() works them out from the codes.
    if (column != "direction" && column != "status")
      facts.sortValues[i] = sortValueOf(row, column, ::texts::Language::English);
  }
  return facts;
}

std::string smcTradeStatusLabel(const json& status, ::texts::Language language) {
  return std::string(statusWord(codeOf(status), language));
}

std::string smcTradeDirectionWord(const json& direction, ::texts::Language language) {
  return std::string(directionWord(codeOf(direction) == "LONG", language));
}

// Whole minutes from setup to fill, seconds dropped: 10:00:00 to 11:30:59 gives 90. There is no
// result when either time is missing or cannot be parsed.
std::optional<long long> smcTradeLatenessMinutes(const json& row) {
  const auto& setup = smcMember(row, "setup_time");
  const auto& fill = smcMember(row, "fill_time");
  if (setup.is_null() || fill.is_null()) return std::nullopt;
  const auto parse = [](const json& value) {
    auto text = smcTextForm(value);
    // Only the first blank is replaced, the one between date and time, giving the T form before
    // parsing.
    if (const auto blank = text.find(' '); blank != std::string::npos) text[blank] = 'T';
    return common::tryParseDateTime(text);
  };
  const auto from = parse(setup);
  const auto to = parse(fill);
  if (!from || !to) return std::nullopt;
  const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(*to - *from).count();
  // The cast rounds towards zero, so a fill 30 seconds before the setup counts as 0 minutes and
  // passes, while one 60 seconds before gives -1 and no result.
  if (minutes < 0) return std::nullopt;
  return minutes;
}

// 45 minutes give "45m", 120 give "2h" and 135 give "2h 15m"; a dash stands for no result.
std::string formatLatenessDuration(const json& row) {
  const auto minutes = smcTradeLatenessMinutes(row);
  if (!minutes) return "\u2014";
  if (*minutes < 60) return fmt::format("{}m", *minutes);
  const auto rest = *minutes % 60;
  return rest == 0 ? fmt::format("{}h", *minutes / 60)
                   : fmt::format("{}h {}m", *minutes / 60, rest);
}

std::string formatRMultiple(const json& value) {
  if (!value.is_number()) return "\u2014";
  const double d = value.get<double>();
  if (!std::isfinite(d)) return "\u2014";
  auto text = fmt::format("{:.2f}", d);
  // Rounding can leave a minus on zero: -0.004 prints as "-0.00" and is shown as "0.00R". The plus
  // sign has to be added by hand, so 1.5 becomes "+1.50R".
  if (text == "-0.00") text = "0.00";
  return (d > 0 ? "+" : "") + text + "R";
}

std::string smcTradeText(const json& row, std::string_view key) {
  return smcTextForm(smcMember(row, key));
}

std::string smcTradeLabel(const json& row, std::string_view key) {
  return common::displayText(smcTradeText(row, key));
}

// Any name other than open or waiting gives the closed list, "all" included. The result refers
// into the answer and is no copy.
const std::vector<json>& companySmcTradeList(const CompanySmcTradesAnswer& answer,
                                             std::string_view segment) {
  if (segment == "open") return answer.open;
  if (segment == "waiting") return answer.waiting;
  return answer.closed;
}

std::size_t companySmcSegmentCount(const CompanySmcTradesAnswer& answer, std::string_view segment) {
  // Has to come before the lookup below, which would count only the closed trades for "all".
  if (segment == "all") return answer.open.size() + answer.waiting.size() + answer.closed.size();
  return companySmcTradeList(answer, segment).size();
}

// Like every change to the view, this goes back to page 1, because the old page number belongs to
// another list of rows.
void CompanySmcTradeView::chooseSegment(std::string_view value) {
  segment = std::string(value);
  page = 1;
}

void CompanySmcTradeView::chooseFilter(std::string_view key, std::string value) {
  const auto i = filterIndex(key);
  // An unknown key changes nothing, the page included. An empty value switches its filter off.
  if (i >= filters.size()) return;
  filters[i] = std::move(value);
  page = 1;
}

void CompanySmcTradeView::changeSearch(std::string_view text) {
  // Lower-cased because the rows' search texts are; a capital left in would never match. Text made
  // of blanks alone becomes empty, which means no search.
  search = common::lowerCaseText(common::trimText(text));
  page = 1;
}

// A second tap on the same column turns the order round, and a new column starts ascending.
// Tapping never returns to the unsorted order; clear() does.
void CompanySmcTradeView::tapHeader(std::string_view column) {
  if (sortColumn == column) {
    sortAscending = !sortAscending;
  } else {
    sortColumn = std::string(column);
    sortAscending = true;
  }
  page = 1;
}

void CompanySmcTradeView::clear() {
  filters = {};
  search.clear();
  sortColumn.reset();
  sortAscending = true;
  segment = "all";
  page = 1;
}

const std::string& CompanySmcTradeView::filter(std::string_view key) const {
  static const std::string kNone;
  const auto i = filterIndex(key);
  return i < filters.size() ? filters[i] : kNone;
}

CompanySmcTradeIndex::CompanySmcTradeIndex(const CompanySmcTradesAnswer& answer,
                                           ::texts::Language language)
    : language_(language) {
  const auto fill = [&](const std::vector<json>& rows,
                        const std::vector<CompanySmcTradeFacts>& read,
                        std::vector<CompanySmcTradeFacts>& own, std::vector<Entry>& into) {
    const auto* facts = &read;
    // Facts read with the answer are used when there is one for each row; otherwise they are built
    // here and kept by the index. Only the counts are compared, not the contents.
    if (read.size() != rows.size()) {
      own.reserve(rows.size());
      for (const auto& row : rows) own.push_back(readCompanySmcTradeFacts(row));
      facts = &own;
    }
    into.reserve(rows.size());
    // Entries keep pointers to the facts, so the facts list has to be complete by now: growing it
    // later could move its elements.
    for (std::size_t i = 0; i < rows.size(); ++i)
      into.push_back({&rows[i], &(*facts)[i], searchTextOf((*facts)[i], language)});
    // Gathers open, then waiting, then closed rows, which is the order "all" shows without a sort
    // and keeps among equal values.
    all_.insert(all_.end(), into.begin(), into.end());
  };
  all_.reserve(companySmcSegmentCount(answer, "all"));
  fill(answer.open, answer.openFacts, ownFacts_[0], open_);
  fill(answer.waiting, answer.waitingFacts, ownFacts_[1], waiting_);
  fill(answer.closed, answer.closedFacts, ownFacts_[2], closed_);
}

const std::vector<CompanySmcTradeIndex::Entry>& CompanySmcTradeIndex::listOf(
    std::string_view segment) const {
  if (segment == "open") return open_;
  if (segment == "waiting") return waiting_;
  if (segment == "closed") return closed_;
  // An unknown name gives all rows here, unlike companySmcTradeList(), which falls back to the
  // closed ones.
  return all_;
}

std::vector<const json*> CompanySmcTradeIndex::visible(const CompanySmcTradeView& view) const {
  std::vector<const Entry*> kept;
  for (const auto& entry : listOf(view.segment)) {
    bool keep = true;
    // A row must match every filter that is set, and the first mismatch ends the loop. The search
    // then looks for its text anywhere in the row's search text.
    for (std::size_t i = 0; keep && i < kCompanySmcTradeFilters.size(); ++i)
      if (!view.filters[i].empty()) keep = entry.facts->filterTexts[i] == view.filters[i];
    if (keep && !view.search.empty()) keep = entry.search.find(view.search) != std::string::npos;
    if (keep) kept.push_back(&entry);
  }
  std::vector<const json*> rows;
  rows.reserve(kept.size());
  for (const auto* entry : kept) rows.push_back(entry->row);
  if (!view.sortColumn) return rows;
  // Each row's sort value once, then a stable sort by a total order.
  const auto& column = *view.sortColumn;
  const auto at = std::find(kCompanySmcTradeColumns.begin(), kCompanySmcTradeColumns.end(), column);
  const auto sortValue = [&](const Entry& entry) -> SortValue {
    // Direction and status come before the lookup of prepared values, because their prepared slots
    // are empty; without these two lines such a sort would do nothing.
    if (column == "direction") return std::string(directionWord(entry.facts->isLong, language_));
    if (column == "status") return std::string(statusWord(entry.facts->statusCode, language_));
    if (at != kCompanySmcTradeColumns.end())
      return entry.facts
          ->sortValues[static_cast<std::size_t>(at - kCompanySmcTradeColumns.begin())];
    // Reached for a column outside the known list: its value is read from the row itself.
    return sortValueOf(*entry.row, column, language_);
  };
  std::vector<std::pair<SortValue, const json*>> keyed;
  keyed.reserve(kept.size());
  for (const auto* entry : kept) keyed.emplace_back(sortValue(*entry), entry->row);
  const bool ascending = view.sortAscending;
  std::stable_sort(keyed.begin(), keyed.end(), [ascending](const auto& a, const auto& b) {
    const bool noneA = std::holds_alternative<std::monostate>(a.first);
    const bool noneB = std::holds_alternative<std::monostate>(b.first);
    // Rows without a value go last in both directions, so this is decided before the direction is
    // looked at. Two such rows count as equal.
    if (noneA || noneB) return !noneA && noneB;
    const auto* na = std::get_if<double>(&a.first);
    const auto* nb = std::get_if<double>(&b.first);
    int order = 0;
    if (na && nb) {
      order = *na < *nb ? -1 : (*nb < *na ? 1 : 0);
    } else if (na || nb) {
      // Numbers come before texts when ascending and after them when descending.
      order = na ? -1 : 1;
    } else {
      order =
          common::compareCodeUnits(std::get<std::string>(a.first), std::get<std::string>(b.first));
    }
    // Equal values give false in either direction, so the stable sort keeps their earlier order.
    // Negating the ascending result instead would call equal rows less than each other, which
    // std::stable_sort does not allow.
    return ascending ? order < 0 : order > 0;
  });
  for (std::size_t i = 0; i < keyed.size(); ++i) rows[i] = keyed[i].second;
  return rows;
}

// Rounds up, so one row more than a full page needs a second page. No rows still make one page,
// which keeps page 1 valid.
std::size_t companySmcPageCount(std::size_t rows) {
  return rows == 0 ? 1 : (rows + kCompanySmcTradePageSize - 1) / kCompanySmcTradePageSize;
}

std::vector<const json*> companySmcTradePage(CompanySmcTradeView& view,
                                             const std::vector<const json*>& rows) {
  const auto pages = companySmcPageCount(rows.size());
  // The corrected page is written back to the view: if it stands on page 5 and only 3 pages are
  // left, it moves to 3. The lower bound must hold before 1 is subtracted below.
  if (view.page > pages) view.page = pages;
  if (view.page < 1) view.page = 1;
  const auto from = std::min(rows.size(), kCompanySmcTradePageSize * (view.page - 1));
  const auto to = std::min(rows.size(), from + kCompanySmcTradePageSize);
  return {rows.begin() + static_cast<std::ptrdiff_t>(from),
          rows.begin() + static_cast<std::ptrdiff_t>(to)};
}

std::vector<CompanySmcFilterOption> companySmcFilterOptions(const CompanySmcTradesAnswer& answer,
                                                            std::string_view key,
                                                            const std::string& chosen,
                                                            ::texts::Language language) {
  std::vector<CompanySmcFilterOption> out;
  if (key == "direction") {
    for (const char* d : {"LONG", "SHORT"}) out.push_back({d, smcTradeDirectionWord(d, language)});
  } else if (key == "status") {
    for (const auto s : kCompanySmcTradeStatuses)
      out.push_back({std::string(s), smcTradeStatusLabel(std::string(s), language)});
  } else {
    std::vector<std::string> seen;
    const auto add = [&](const std::vector<json>& rows) {
      for (const auto& row : rows) {
        auto text = smcTradeText(row, key);
        if (!text.empty()) seen.push_back(std::move(text));
      }
    };
    add(answer.open);
    add(answer.waiting);
    add(answer.closed);
    std::sort(seen.begin(), seen.end(), [](const std::string& a, const std::string& b) {
      return common::compareCodeUnits(a, b) < 0;
    });
    // unique() removes only neighbours that are equal, so it relies on the sort above.
    seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
    // A long tail of symbols is cut at the list limit of the other choices.
    if (seen.size() > kCompanySmcTradeLimit) seen.resize(kCompanySmcTradeLimit);
    // The value stays the raw text, which the filter compares; only the label is changed for
    // display.
    for (auto& s : seen) out.push_back({s, common::displayText(s)});
  }
  // A chosen value that no row holds any longer, or that was cut off by the limit, is added at the
  // end so the selector can still show it.
  if (!chosen.empty() &&
      std::none_of(out.begin(), out.end(), [&](const auto& o) { return o.value == chosen; }))
    out.push_back({chosen, common::displayText(chosen)});
  return out;
}

std::string companySmcTradeSummary(const json& summary, ::texts::Language language) {
  const auto& closed = smcMember(summary, "closed");
  if (closed.is_null() || (closed.is_number() && closed.get<double>() == 0))
    return std::string(ct::kNoClosed.form(language));
  const auto& win = smcMember(summary, "win_rate_pct");
  // Rounded to a whole percent, so 57.6 gives "58%"; a missing or non-finite rate gives a dash.
  const std::string winText =
      win.is_number() && std::isfinite(win.get<double>())
          ? fmt::format("{}%", static_cast<long long>(std::llround(win.get<double>())))
          : "\u2014";
  const ::texts::TextParam params[] = {
      {"closed", smcTextForm(closed)},
      {"win", winText},
      {"total", formatRMultiple(smcMember(summary, "total_r"))},
      {"avg", formatRMultiple(smcMember(summary, "avg_r"))},
  };
  return ::texts::fillPlaceholders(ct::kSummary.form(language), params);
}

std::string companySmcSegmentLabel(std::string_view segment, std::size_t count,
                                   ::texts::Language language) {
  const auto& row = segment == "open"      ? ct::kSegmentOpen
                    : segment == "waiting" ? ct::kSegmentWaiting
                    : segment == "closed"  ? ct::kSegmentClosed
                                           : ct::kSegmentAll;
  const ::texts::TextParam params[] = {{"n", std::to_string(count)}};
  return ::texts::fillPlaceholders(row.form(language), params);
}

}  // namespace smc
