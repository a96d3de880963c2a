#include "analytics/smc/settings/smc_alert_line.h"

#include "analytics/macd/direction_words.h"
#include "analytics/smc/settings/smc_settings_texts.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/texts/placeholder_format.h"

namespace smc {
namespace {

std::string cut(std::string_view text) {
  return common::cutToCodePoints(common::displayText(text), kSmcAlertTextLimit);
}

const ::texts::TextRow* eventForm(std::string_view code) {
  const auto event = smcEventOfCode(code);
  if (!event) return nullptr;
  switch (*event) {
    case SmcEventKind::Setup:
      return &texts::kAlertSetup;
    case SmcEventKind::Filled:
      return &texts::kAlertFilled;
    case SmcEventKind::Tp:
      return &texts::kAlertTp;
    case SmcEventKind::Sl:
      return &texts::kAlertSl;
    case SmcEventKind::TimeLimit:
      return &texts::kAlertTimeLimit;
    case SmcEventKind::Expired:
      return &texts::kAlertExpired;
  }
  return nullptr;
}

}  // namespace

std::string smcSetupAlertText(::texts::Language language, const SmcAlertRecord& alert,
                              const SmcAlertSource& source) {
  const auto* form = eventForm(alert.event);
  if (!form || alert.symbol.empty() || alert.timeframe.empty()) return cut(alert.message);
  std::string sourceText;
  switch (source.kind) {
    case SmcAlertSource::Kind::Mine:
      sourceText = std::string(texts::kAlertSourceMine.form(language));
      break;
    case SmcAlertSource::Kind::Company:
      if (!source.companyName.empty()) {
        const ::texts::TextParam company[] = {{"company", cut(source.companyName)}};
        sourceText = ::texts::fillPlaceholders(texts::kAlertSourceCompany.form(language), company);
        break;
      }
      [[fallthrough]];
    case SmcAlertSource::Kind::Unsaid:
      sourceText = std::string(texts::kAlertSourcePlain.form(language));
      break;
  }
  const ::texts::TextParam params[] = {
      {"source", sourceText},
      {"symbol", cut(alert.symbol)},
      {"timeframe", cut(alert.timeframe)},
      {"direction", cut(macd::localizeDirection(alert.direction, language, ""))},
      {"price", cut(alert.price)},
  };
  return ::texts::fillPlaceholders(form->form(language), params);
}

std::string smcAlertLine(::texts::Language language, const SmcAlertRecord& alert) {
  return cut(alert.eventTimestamp) + "  " +
         smcSetupAlertText(language, alert, {SmcAlertSource::Kind::Mine, {}});
}

}  // namespace smc
