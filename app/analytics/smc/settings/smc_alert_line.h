#pragma once
// One line of the member's recent SMC alerts: the alert's time, two blanks and the alert in the
// member's language ("My SMC: BTCUSDT 15m Long filled at 64000"), or the server's own wording
// when the alert names no symbol, no timeframe or an unknown event.

#include <string>

#include "analytics/smc/smc_requests.h"
#include "common/texts/language.h"

namespace smc {

// Lines of the history shown, and entries kept of an answer.
inline constexpr std::size_t kSmcHistoryShown = 20;
inline constexpr std::size_t kSmcHistoryKept = 100;
// A server text in a line, in characters.
inline constexpr std::size_t kSmcAlertTextLimit = 300;

// Where an SMC alert comes from: the member's own rule, a company's, or unsaid.
struct SmcAlertSource {
  enum class Kind { Unsaid, Mine, Company } kind = Kind::Unsaid;
  std::string companyName;
};

// The alert alone, as a message with the code "smc_setup_alert" and these parameters renders.
std::string smcSetupAlertText(::texts::Language language, const SmcAlertRecord& alert,
                              const SmcAlertSource& source);

// The history line of one of the member's own alerts.
std::string smcAlertLine(::texts::Language language, const SmcAlertRecord& alert);

}  // namespace smc
