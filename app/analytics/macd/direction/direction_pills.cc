/*
 * Turns one finished MacdDirectionAnalysis into plain display values, without computing any score
 * or direction itself. analysisPills builds the four pills of the row, and directionDetailsView
 * builds the dialog's lines from its own copied DirectionDetails. Both paths go through the same
 * label, icon, colour and propagation helpers, so a pill and the dialog word the same analysis
 * alike. Nothing is stored between calls: language and colours come in as arguments, so a change
 * of either needs the values built again.
 */
#include "analytics/macd/direction/direction_pills.h"

#include <nlohmann/json.hpp>

#include "analytics/macd/direction/direction_colours.h"
#include "analytics/macd/direction/direction_texts.h"
#include "analytics/macd/direction_words.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/texts/app_localizations.h"
#include "common/values/words/state_words.h"

namespace macd {
namespace {

using ::texts::Language;

// These three are used by the pills here only. They are passed to the colour lookups together with
// the colour set, so what shows can differ from the constant.
constexpr common::Argb kStableTeal = 0xFF009688;
constexpr common::Argb kCautionOrange = 0xFFFF8F00;
constexpr common::Argb kWarningOrange = 0xFFFF9800;

// Gives "Bullish 3/4": the bias word, the size of the largest group and the profiles counted. The
// agreement pill and the dialog's agreement line both use it, so they keep one format.
std::string agreementLabel(const ProfileAgreement& agreement, Language language) {
  return std::string(directionBiasLabel(agreement.bias, language)) + " " +
         std::to_string(agreement.agreeing) + "/" + std::to_string(agreement.total);
}

// Shows the total in the label and its parts in the tooltip. With 3 of 4 profiles bullish, 2 of
// them gaining momentum, 3 stable candles, a crossing and 1 opposing profile, the parts are 41,
// 10, 8, 10 and -5, and the label ends in "Bullish 64/100". The maxima in the tooltip are written
// out as text, so they must be changed together with the weights in computeSignalStrength.
AnalysisPill strengthPill(const MacdDirectionAnalysis& analysis, Language language,
                          const common::ColorSet& colours) {
  const MacdSignalStrength& s = analysis.strength;
  AnalysisPill pill;
  pill.kind = AnalysisPillKind::Strength;
  pill.key = "macd-analysis-pill:strength";
  pill.icon = "starred-symbolic";
  pill.label = std::string(texts::kSignalStrength.form(language)) + ": " +
               std::string(directionBiasLabel(analysis.agreement.bias, language)) + " " +
               std::to_string(s.total) + "/100";
  // Chosen by the total alone: a strong bearish reading takes the same colour as a strong bullish
  // one, and the bias is told by the word in the label.
  pill.colour = signalStrengthColor(s.total, colours);
  auto line = [&](const ::texts::TextRow& name, std::string_view sign, int points,
                  std::string_view out_of) {
    return std::string(name.form(language)) + ": " + std::string(sign) + std::to_string(points) +
           std::string(out_of);
  };
  // The penalty always carries its minus sign, before 0 too.
  pill.tooltip = line(texts::kAgreementPoints, "", s.agreementPoints, "/55\n") +
                 line(texts::kMomentumPoints, "", s.momentumPoints, "/20\n") +
                 line(texts::kStabilityPoints, "", s.stabilityPoints, "/15\n") +
                 line(texts::kCrossoverPoints, "", s.crossoverPoints, "/10\n") +
                 line(texts::kOppositionPenalty, "-", s.oppositionPenalty, "");
  return pill;
}

// The noisy flag picks the icon, the first word and the colour together, while both counts are
// shown either way. A reading can therefore be noisy with a few stable candles, since the flag
// looks at recent changes only.
AnalysisPill stabilityPill(const DirectionStability& stability, Language language,
                           const common::ColorSet& colours) {
  AnalysisPill pill;
  pill.kind = AnalysisPillKind::Stability;
  pill.key = "macd-analysis-pill:stability";
  pill.icon = stability.noisy ? "emblem-synchronizing-symbolic" : "security-high-symbolic";
  pill.label = std::string((stability.noisy ? texts::kNoisy : texts::kStable).form(language)) +
               ": " + std::string(texts::kStableCandles.form(language)) + " " +
               std::to_string(stability.stableCandles) + ", " +
               std::string(texts::kRecentChanges.form(language)) + " " +
               std::to_string(stability.recentChanges);
  // Stable goes through upColor, so it follows the rising-colour choice instead of being teal at
  // all times.
  pill.colour = stability.noisy ? common::resolveTokenColour(colours, common::ChartColor::Warning,
                                                             kWarningOrange)
                                : common::upColor(colours, kStableTeal, kDirectionRed);
  pill.tooltip = pill.label;
  return pill;
}

// The two counts need not add up to the number of profiles: a flat histogram, or a profile without
// an entry in the newest row, is in neither. Four profiles with two gaining, one fading and one
// flat read "2 strengthening, 1 weakening".
AnalysisPill momentumPill(const MacdDirectionAnalysis& analysis, Language language,
                          common::Argb accent) {
  AnalysisPill pill;
  pill.kind = AnalysisPillKind::Momentum;
  pill.key = "macd-analysis-pill:momentum";
  pill.icon = "power-profile-performance-symbolic";
  pill.label =
      std::string(texts::kMomentum.form(language)) + ": " + std::to_string(analysis.strengthening) +
      " " + std::string(texts::kStrengthening.form(language)) + ", " +
      std::to_string(analysis.weakening) + " " + std::string(texts::kWeakening.form(language));
  // The accent is taken as given, so this colour says nothing about which count is larger.
  pill.colour = accent;
  pill.tooltip = pill.label;
  return pill;
}

// The label is the short agreement text, and the tooltip carries what the dialog shows at length:
// the latest change of each held role, the agreement and the propagation. The trailing icon is set
// on this pill alone.
AnalysisPill agreementPill(const MacdDirectionAnalysis& analysis, Language language,
                           const common::ColorSet& colours) {
  AnalysisPill pill;
  pill.kind = AnalysisPillKind::Agreement;
  pill.key = "macd-analysis-pill:agreement";
  pill.icon = std::string(directionBiasIcon(analysis.agreement.bias));
  pill.trailingIcon = "dialog-information-symbolic";
  pill.label = agreementLabel(analysis.agreement, language);
  pill.colour = directionBiasColor(analysis.agreement.bias, colours);
  std::string tooltip(texts::kLatestChanges.form(language));
  // Roles come in the order the analysis put them, one line each. With no held role the heading is
  // followed directly by the agreement line.
  for (const auto& entry : analysis.roles) tooltip += "\n" + roleChangeLine(entry, language);
  tooltip += "\n" + std::string(texts::kProfileAgreement.form(language)) + ": " + pill.label;
  tooltip += "\n" + std::string(texts::kPropagation.form(language)) + ": " +
             std::string(propagationStatusLabel(analysis.propagation, language));
  pill.tooltip = std::move(tooltip);
  return pill;
}

}  // namespace

std::vector<AnalysisPill> analysisPills(const MacdDirectionAnalysis& analysis, Language language,
                                        const common::ColorSet& colours, common::Argb accent) {
  // An unavailable analysis holds only default values, which would otherwise read as a real result
  // of 0/100 and "Mixed 0/0".
  if (!analysis.available) return {};
  std::vector<AnalysisPill> pills;
  pills.reserve(4);
  pills.push_back(strengthPill(analysis, language, colours));
  pills.push_back(stabilityPill(analysis.stability, language, colours));
  pills.push_back(momentumPill(analysis, language, accent));
  pills.push_back(agreementPill(analysis, language, colours));
  return pills;
}

// The limits are tested from the top down, so the second test sees only totals below 70: 70 is
// rising, 69 and 45 are caution, 44 is neutral.
common::Argb signalStrengthColor(int total, const common::ColorSet& colours) {
  if (total >= 70) return common::upColor(colours, kDirectionGreen, kDirectionRed);
  if (total >= 45)
    return common::resolveTokenColour(colours, common::ChartColor::Caution, kCautionOrange);
  return common::resolveTokenColour(colours, common::ChartColor::Neutral, kNeutralGrey);
}

// NotAligned leaves the switch and shares the last return, which also covers a value outside the
// enumerators. With no default case, a compiler that checks enum switches can point out a new
// status that has no text here.
std::string_view propagationStatusLabel(MacdPropagationStatus status, Language language) {
  switch (status) {
    case MacdPropagationStatus::Sequential:
      return texts::kSequential.form(language);
    case MacdPropagationStatus::Synchronized:
      return texts::kSynchronized.form(language);
    case MacdPropagationStatus::NotSequential:
      return texts::kNotSequential.form(language);
    case MacdPropagationStatus::InsufficientHistory:
      return texts::kInsufficientHistory.form(language);
    case MacdPropagationStatus::NotAligned:
      break;
  }
  return texts::kNotAligned.form(language);
}

// Trimming and upper-casing serve the lookup only: " setup " is looked up as "SETUP", but an
// unknown role is returned with its own blanks and case.
std::string directionRoleLabel(std::string_view role, Language language) {
  const auto known = values::translateMacdRole(::texts::localizationsFor(language),
                                               common::asciiUpper(common::trimText(role)));
  return std::string(known ? *known : role);
}

// The word is wrapped in a JSON string because localizeDirection takes a JSON value.
std::string directionWord(std::string_view direction, Language language) {
  return localizeDirection(nlohmann::json(std::string(direction)), language);
}

std::string roleChangeLine(const RoleDirectionEntry& entry, Language language) {
  std::string line = directionRoleLabel(entry.role, language) + ": " +
                     directionWord(entry.direction, language) + " · ";
  // A missing time and an empty one are treated alike, so the line never ends in a bare separator.
  // directionDetailsView applies the same test to its subtitle.
  if (entry.timestamp && !entry.timestamp->empty())
    line += *entry.timestamp;
  else
    line += texts::kNoChange.form(language);
  return line;
}

// Depends on the bias only: up stays up whichever colour stands for rising. Neutral shares the
// last return with any unlisted value.
std::string_view directionBiasIcon(MacdDirectionBias bias) {
  switch (bias) {
    case MacdDirectionBias::Bullish:
      return "go-up-symbolic";
    case MacdDirectionBias::Bearish:
      return "go-down-symbolic";
    case MacdDirectionBias::Mixed:
      return "media-playlist-shuffle-symbolic";
    case MacdDirectionBias::Neutral:
      break;
  }
  return "list-remove-symbolic";
}

// Builds one row per held role in the order given, then the two summary lines. With no roles the
// rows stay empty, but the title, heading and summary lines are still filled.
DirectionDetailsView directionDetailsView(const DirectionDetails& details, Language language,
                                          const common::ColorSet& colours) {
  DirectionDetailsView view;
  view.title = texts::kDirectionDetails.form(language);
  view.heading = texts::kLatestChanges.form(language);
  for (const auto& entry : details.roles) {
    // A role entry carries its direction as text and not as a bias, so the bias is parsed again
    // here. The icon and its colour both come from this one value and cannot disagree.
    const MacdDirectionBias bias = common::macdDirectionBiasFromServer(entry.direction);
    DirectionDetailsRow row;
    row.icon = directionBiasIcon(bias);
    row.iconColour = directionBiasColor(bias, colours);
    row.title = directionRoleLabel(entry.role, language);
    row.subtitle = common::displayText(entry.profile) + " · " +
                   (entry.timestamp && !entry.timestamp->empty()
                        ? *entry.timestamp
                        : std::string(texts::kNoChange.form(language)));
    row.direction = directionWord(entry.direction, language);
    view.rows.push_back(std::move(row));
  }
  view.agreementLine = std::string(texts::kProfileAgreement.form(language)) + ": " +
                       agreementLabel(details.agreement, language);
  view.agreementColour = directionBiasColor(details.agreement.bias, colours);
  view.propagationLine = std::string(texts::kPropagation.form(language)) + ": " +
                         std::string(propagationStatusLabel(details.propagation, language));
  view.close = texts::kClose.form(language);
  return view;
}

}  // namespace macd
