/*
 * Turns the result of a server switch, and the state it left in the configuration, into one text
 * for the member.
 */
#include "core/server/server_region_texts.h"

#include "core/server/region_registry.h"

namespace core::server_texts {

std::string switchOutcomeText(const texts::AppLocalizations& texts, const common::Locale& locale,
                              const ServerConfig& config, bool switched) {
  const auto& fields = config.fields();
  if (switched) {
    const auto* region = findRegionByCode(config, fields.currentRegionCode);
    // Without a registry entry for the current code there is no name to fill in.
    if (!region) return std::string(texts.text(kRegionChanged));
    const texts::TextParam params[] = {{"region", regionDisplayName(*region, locale)}};
    return texts::fillPlaceholders(texts.text(kRegionChangedTo), params);
  }
  // Tested here because failedSwitchText would report this status as the selected server being
  // unavailable.
  if (fields.status == server_status::kNoHealthyServer)
    return std::string(texts.text(kNoServerAnswered));
  return std::string(failedSwitchText(texts, fields.status));
}

}  // namespace core::server_texts
