#pragma once
// The Source Agreement answer as the card reads it: per coin the reading of each evidence source
// and the consensus, the source columns, the market's three counts and the window and sort
// choices the server offers. Everything is bounded where it is read: at most 2,000 coins, 16
// source columns and 24 choices of each kind; a window is a whole number of hours from 1 to
// 8,760, anything else is no window. Plain values, no GTK.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace confirmation {

inline constexpr std::size_t kMaxSourceRows = 2000;
inline constexpr std::size_t kMaxSourceColumns = 16;
inline constexpr std::size_t kMaxSourceChoices = 24;
// A row's readings beyond the columns still count for a split's sides; more are not kept.
inline constexpr std::size_t kMaxRowReadings = 64;
inline constexpr std::size_t kMaxSourceText = 64;
inline constexpr int kMaxWindowHours = 8760;
inline constexpr int kDefaultWindowHours = 6;
inline constexpr std::string_view kDefaultSourceSort = "conflicts";
inline constexpr std::string_view kNoData = "NO_DATA";

struct SourceAgreementRow {
  std::string symbol;
  // Source key to reading, in the row's order.
  std::vector<std::pair<std::string, std::string>> readings;
  std::string consensus{kNoData};
  std::int64_t agree = 0;
  std::int64_t disagree = 0;
  // How many of all the row's readings say LONG and SHORT.
  int longReadings = 0;
  int shortReadings = 0;

  // The reading of a source; NO_DATA when the row has none.
  std::string readingOf(std::string_view source) const;
};

struct SourceAgreementAnswer {
  std::vector<SourceAgreementRow> rows;  // in the server's order
  std::vector<std::string> sources;
  std::int64_t conflicts = 0;
  std::int64_t aligned = 0;
  std::int64_t quiet = 0;
  std::vector<int> windowChoices;
  std::vector<std::string> sortChoices;
  std::optional<std::string> lastUpdated;
};

// The answer's keys with their defaults (the four sources; windows 1, 6, 24; sorts conflicts,
// agreement, symbol). Rows that are not objects are skipped.
SourceAgreementAnswer readSourceAgreementAnswer(const nlohmann::json& body);

// A whole number of hours in 1..8,760 (a number or a numeric text), else none.
std::optional<int> sourceWindowHours(const nlohmann::json& value);

// A cell stands against its coin when both say a side and the sides differ.
bool standsAgainstConsensus(std::string_view reading, std::string_view consensus);

// The rows a coin filter keeps ("ALL": every row), in order.
std::vector<const SourceAgreementRow*> shownSourceRows(const SourceAgreementAnswer& answer,
                                                       std::string_view symbol);
// The coin filter's choices: every row's coin in dashboard form, once, sorted; the chosen coin
// added at the end when the answer lacks it.
std::vector<std::string> sourceCoinChoices(const SourceAgreementAnswer* answer,
                                           std::string_view symbol);

// The window choices (the answer's or the defaults) and the one a control marks: the window
// when it is among them, else the first.
std::vector<int> sourceWindowChoices(const SourceAgreementAnswer* answer);
int markedWindowChoice(const std::vector<int>& choices, int windowHours);
std::vector<std::string> sourceSortChoices(const SourceAgreementAnswer* answer);
std::string shownSortChoice(const std::vector<std::string>& choices, const std::string& sort);

}  // namespace confirmation
