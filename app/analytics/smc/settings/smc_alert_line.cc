/*
 * Turns a setup alert record into display text by packing its fields into a JSON notice for the
 * shared message formatter, then cutting the result to a length limit.
 */
#include "analytics/smc/settings/smc_alert_line.h"

#include "alerts/notices/server_message_format.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/texts/app_localizations.h"

namespace smc {
namespace {

// The limit counts code points of what displayText returns, so the cut has to come second.
std::string cut(std::string_view text) {
  return common::cutToCodePoints(common::displayText(text), kSmcAlertTextLimit);
}

}  // namespace

std::string smcSetupAlertText(::texts::Language language, const SmcAlertRecord& alert,
                              const SmcAlertSource& source) {
  // The alert read as the service's notice of the same code, so both read alike.
  nlohmann::json params = {{"symbol", alert.symbol},
                           {"timeframe", alert.timeframe},
                           {"direction", alert.direction},
                           {"event", alert.event},
                           {"price", alert.price}};
  // Any kind other than Mine or Company leaves "source" out of the params.
  if (source.kind == SmcAlertSource::Kind::Mine) params["source"] = "mine";
  if (source.kind == SmcAlertSource::Kind::Company) {
    params["source"] = "company";
    params["company"] = source.companyName;
  }
  // params is moved from here, so new keys must be added above.
  const nlohmann::json notice = {{"message", alert.message},
                                 {"message_code", "smc_setup_alert"},
                                 {"message_params", std::move(params)}};
  return cut(alerts::formatServerMessage(::texts::localizationsFor(language), notice));
}

std::string smcAlertLine(::texts::Language language, const SmcAlertRecord& alert) {
  // Timestamp and text are cut separately, so the joined line can exceed kSmcAlertTextLimit.
  return cut(alert.eventTimestamp) + "  " +
         smcSetupAlertText(language, alert, {SmcAlertSource::Kind::Mine, {}});
}

}  // namespace smc
