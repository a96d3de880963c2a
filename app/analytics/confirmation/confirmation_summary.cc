/*
 * Gives fixed results for ranking, filtering and summarising: the row and summary lists are empty,
 * the texts are empty and the status rank is 0 for every status. Only the top limit carries a real
 * value, kDefaultSummaryTopLimit, whatever the answer holds.
 */
#include "analytics/confirmation/confirmation_summary.h"

namespace confirmation {

int confirmationStatusRank(std::string_view) { return 0; }
int summaryTopLimit(const nlohmann::json&) { return kDefaultSummaryTopLimit; }
// Passes the stored JSON member on to the overload above, so both forms follow one rule.
int summaryTopLimit(const ConfirmationAnswer& answer) {
  return summaryTopLimit(answer.summaryTopLimit);
}
// Zero means equal for every pair, so a stable sort built on this comparison leaves the rows in
// the order they came.
int compareConfirmationRows(const nlohmann::json&, const nlohmann::json&) { return 0; }
// With an empty list, no pointer into the card's rows reaches the caller.
std::vector<const nlohmann::json*> filteredConfirmationRows(const MarketConfirmationCardState&) {
  return {};
}
std::vector<const nlohmann::json*> filteredConfirmationRows(const std::vector<nlohmann::json>&,
                                                            std::string_view, std::string_view,
                                                            std::string_view,
                                                            MarketConfirmationSort) {
  return {};
}
std::vector<ConfirmationSummaryEntry> buildConfirmationSummary(const std::vector<nlohmann::json>&,
                                                               std::string_view, int) {
  return {};
}
std::vector<ConfirmationSummaryEntry> buildConfirmationSummary(const MarketConfirmationCardState&,
                                                               std::string_view) {
  return {};
}
ConfirmationSummaryRowValues confirmationSummaryRowValues(const ConfirmationSummaryEntry&,
                                                          std::string_view, Language,
                                                          const common::ColorSet&) {
  return {};
}
std::string_view confirmationSummaryEmptyText(Language) { return {}; }
std::string confirmationSummaryAboutText(int, Language) { return {}; }

}  // namespace confirmation
