#pragma once
// The company SMC trade book without its widgets: the server's answer read into its lists, the
// words of a trade's status and direction, its lateness and result, and the list the card shows:
// one segment, filtered, searched, sorted (stably, missing values last) and paged by 50.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/texts/language.h"

namespace smc {

// Each of the three lists is read up to this many rows.
inline constexpr std::size_t kCompanySmcTradeLimit = 10000;
inline constexpr std::size_t kCompanySmcTradePageSize = 50;

// A row's value to sort by: none, a number or a text; numbers before texts, none after both.
using CompanySmcSortValue = std::variant<std::monostate, double, std::string>;

// What the filters, the search and the sort read of a row, read once with the answer.
struct CompanySmcTradeFacts {
  // Every member but direction and status in its text form, joined by blanks, and that text
  // lower-cased while it is plain ASCII (else empty).
  std::string searchBase;
  std::string asciiLowerBase;
  bool ascii = false;
  bool isLong = false;                     // the direction code
  std::string statusCode;                  // trimmed, upper-cased
  std::array<std::string, 4> filterTexts;  // by kCompanySmcTradeFilters
  // By the table's columns; none for direction and status, whose words depend on the language.
  std::array<CompanySmcSortValue, 12> sortValues;
};

struct CompanySmcTradesAnswer {
  bool enabled = false;
  nlohmann::json summary = nlohmann::json::object();
  std::vector<nlohmann::json> open;
  std::vector<nlohmann::json> waiting;
  std::vector<nlohmann::json> closed;
  // Beside each list, its rows' facts.
  std::vector<CompanySmcTradeFacts> openFacts, waitingFacts, closedFacts;
};
// Missing lists are empty, entries that are not objects skipped, the rest in the server's order.
CompanySmcTradesAnswer readCompanySmcTrades(const nlohmann::json& object);
CompanySmcTradeFacts readCompanySmcTradeFacts(const nlohmann::json& row);

// The table's columns in display order; every one but "lateness" is a key of the row.
inline constexpr std::array<std::string_view, 12> kCompanySmcTradeColumns = {
    "symbol",     "timeframe",    "direction", "status",     "fill_time",  "limit_price",
    "stop_price", "target_price", "exit_time", "exit_price", "r_multiple", "lateness"};
// The filters' keys, in the order of their boxes.
inline constexpr std::array<std::string_view, 4> kCompanySmcTradeFilters = {"symbol", "timeframe",
                                                                            "direction", "status"};
inline constexpr std::array<std::string_view, 4> kCompanySmcTradeSegments = {"all", "open",
                                                                             "waiting", "closed"};
inline constexpr std::array<std::string_view, 5> kCompanySmcTradeStatuses = {
    "OPEN", "PENDING", "TP", "SL", "TIME_LIMIT"};

// Server codes are compared trimmed and upper-cased.
std::string smcTradeStatusLabel(const nlohmann::json& status, ::texts::Language language);
std::string smcTradeDirectionWord(const nlohmann::json& direction, ::texts::Language language);
// Whole minutes from the setup to the fill, cut toward zero; none when a time is missing or
// unreadable or the fill came first.
std::optional<long long> smcTradeLatenessMinutes(const nlohmann::json& row);
std::string formatLatenessDuration(const nlohmann::json& row);
// "+1.25R", "-1.00R", "0.00R"; "—" for what is no finite number.
std::string formatRMultiple(const nlohmann::json& value);
// The text form of a row's value: texts as they are, numbers printed, missing empty.
std::string smcTradeText(const nlohmann::json& row, std::string_view key);
// The same as a label shows it (displayText); the plain form stays the key and what is sent.
std::string smcTradeLabel(const nlohmann::json& row, std::string_view key);

const std::vector<nlohmann::json>& companySmcTradeList(const CompanySmcTradesAnswer& answer,
                                                       std::string_view segment);
std::size_t companySmcSegmentCount(const CompanySmcTradesAnswer& answer, std::string_view segment);

// What the member chose in the card; it lives as long as the card body.
struct CompanySmcTradeView {
  std::string segment = "all";
  std::size_t page = 1;
  std::array<std::string, 4> filters;  // by kCompanySmcTradeFilters, empty: none
  std::string search;                  // trimmed, lower case
  std::optional<std::string> sortColumn;
  bool sortAscending = true;

  void chooseSegment(std::string_view value);
  void chooseFilter(std::string_view key, std::string value);
  void changeSearch(std::string_view text);
  void tapHeader(std::string_view column);
  void clear();
  const std::string& filter(std::string_view key) const;
};

// The answer's rows with their search texts in one language, made once per answer and language.
class CompanySmcTradeIndex {
 public:
  CompanySmcTradeIndex(const CompanySmcTradesAnswer& answer, ::texts::Language language);
  CompanySmcTradeIndex(const CompanySmcTradeIndex&) = delete;
  CompanySmcTradeIndex& operator=(const CompanySmcTradeIndex&) = delete;

  // The rows of the view's segment that pass its filters and search, in its order.
  std::vector<const nlohmann::json*> visible(const CompanySmcTradeView& view) const;
  ::texts::Language language() const { return language_; }

 private:
  struct Entry {
    const nlohmann::json* row;
    const CompanySmcTradeFacts* facts;
    std::string search;
  };
  const std::vector<Entry>& listOf(std::string_view segment) const;

  ::texts::Language language_;
  std::vector<Entry> open_, waiting_, closed_, all_;
  // The facts of an answer that came without them (made by hand), read here.
  std::vector<CompanySmcTradeFacts> ownFacts_[3];
};

std::size_t companySmcPageCount(std::size_t rows);
// The page kept within the page count (stored back into the view) and its rows.
std::vector<const nlohmann::json*> companySmcTradePage(
    CompanySmcTradeView& view, const std::vector<const nlohmann::json*>& rows);

struct CompanySmcFilterOption {
  std::string value;
  std::string label;
};
// The options of one filter box after its empty entry: symbols and timeframes of every row,
// distinct and sorted; the two directions; the five statuses. A chosen value no row holds any
// longer is added last, labelled with itself.
std::vector<CompanySmcFilterOption> companySmcFilterOptions(const CompanySmcTradesAnswer& answer,
                                                            std::string_view key,
                                                            const std::string& chosen,
                                                            ::texts::Language language);

// The summary line over `summary`.
std::string companySmcTradeSummary(const nlohmann::json& summary, ::texts::Language language);
std::string companySmcSegmentLabel(std::string_view segment, std::size_t count,
                                   ::texts::Language language);

}  // namespace smc
