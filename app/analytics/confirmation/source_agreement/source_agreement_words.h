#pragma once
// What the Source Agreement card says and in which colour role: the words of a reading, a
// source and a sort order, the filter block's summary line and the plan of one coin's card (its
// name, consensus chip, agreement line, against note and one cell per source). The colours are
// roles here; the card's widgets paint them. No GTK.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/confirmation/source_agreement/source_agreement_answer.h"
#include "common/colors/chart_colors.h"
#include "common/texts/language.h"

namespace confirmation {

// Up and Down are the member's rising and falling colours, Warning the palette's warning token.
enum class SourceTone { Up, Down, Muted, Outline, Warning };

// The colour of a role in the member's colours: rising and falling green #4CAF50 and red #FF5252,
// the warning token (else orange #FFAB40), a blue grey for neutral and a grey for no data.
common::Argb sourceToneColour(SourceTone tone, const common::ColorSet& colours);

std::string_view sourceReadingLabel(std::string_view reading, texts::Language language);
SourceTone sourceReadingTone(std::string_view reading);
// Any other key is shown as it stands.
std::string sourceLabel(std::string_view source, texts::Language language);
std::string_view sourceSortLabel(std::string_view sort, texts::Language language);

// "All" or the coin, the sort's words and the window in hours, joined by " · ".
std::string sourceFilterSummary(std::string_view symbol, std::string_view sort, int windowHours,
                                texts::Language language);

struct SourceCellPlan {
  std::string source;
  std::string label;    // the source's words
  std::string reading;  // LONG, SHORT, NEUTRAL, NO_DATA or the server's own word
  std::string readingLabel;
  std::string tooltip;
  SourceTone tone = SourceTone::Outline;
  bool against = false;    // the warning border
  double fillOpacity = 0;  // 5 % for no data, else 12 %
};

struct SourceCoinCardPlan {
  std::string symbol;
  bool tappable = false;  // an empty name opens nothing
  std::string consensusLabel;
  SourceTone consensusTone = SourceTone::Outline;
  std::string agreementLine;
  std::optional<std::string> againstNote;
  std::vector<SourceCellPlan> cells;  // in the order of the answer's sources
};

SourceCoinCardPlan sourceCoinCardPlan(const SourceAgreementRow& row,
                                      const std::vector<std::string>& sources,
                                      texts::Language language);

}  // namespace confirmation
