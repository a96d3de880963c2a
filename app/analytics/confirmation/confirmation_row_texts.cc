/*
 * Returns a fixed neutral result from each function without reading an argument, so the row's
 * JSON, the language and the colours have no effect here. The direction icon is None; chips, row
 * values, evidence details and the row fallback come back value-initialised, with whatever
 * defaults their members declare; the text functions give empty text.
 */
#include "analytics/confirmation/confirmation_row_texts.h"

namespace confirmation {

ConfirmationIcon confirmationDirectionIcon(std::string_view) { return ConfirmationIcon::None; }
ConfirmationChip confirmationStatusChip(std::string_view, Language, const common::ColorSet&) {
  return {};
}
ConfirmationChip confirmationMetricChip(ConfirmationIcon, std::string, common::Argb,
                                        std::optional<std::string>, bool) {
  return {};
}
ConfirmationChip buildEvidenceChip(const nlohmann::json&, Language, const common::ColorSet&) {
  return {};
}
ConfirmationRowValues confirmationRowValues(const nlohmann::json&, Language,
                                            const common::ColorSet&, bool) {
  return {};
}
EvidenceDetails buildEvidenceDetails(const nlohmann::json&, Language, const common::ColorSet&) {
  return {};
}
ConfirmationRowFallback confirmationRowFallback(const nlohmann::json&, Language) { return {}; }
std::string confirmationRowFailureLog(const nlohmann::json&, std::string_view) { return {}; }
std::string tdContextLabel(const nlohmann::json&, Language) { return {}; }
std::string riskContextLabel(const nlohmann::json&, Language) { return {}; }
std::string evidenceSourceLabel(const nlohmann::json&, Language) { return {}; }
std::string profileAgreementText(const nlohmann::json&, Language) { return {}; }
// A default-built view has size 0 and a null data(), so use it through its length and not as a C
// string.
std::string_view oiQuadrantLabel(std::string_view, Language) { return {}; }

}  // namespace confirmation
