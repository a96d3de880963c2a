#pragma once
// "How's the market?" in words: the lean chip of the breadth counts and the breadth sentence as
// spans, the counts kept apart so that the card can style them and the bar's tooltip can read
// them plainly. The counts and the lean themselves are the dashboard's load's
// (countMarketBreadth, classifyBriefLean).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/texts/language.h"
#include "common/texts/text_row.h"
#include "dashboard/loaders/market_brief_load.h"

namespace confirmation {

enum class BriefCount { Bullish, Bearish, Neutral };
// The colour family of a lean or a count: up, down or muted.
enum class BriefTone { Up, Down, Muted };

struct BriefSentenceSpan {
  std::string text;                 // plain words, or the count's digits
  std::optional<BriefCount> count;  // set on a count
  bool operator==(const BriefSentenceSpan&) const = default;
};

// The sentence of the counts on `timeframe` in `language`, as plain and count spans in order.
std::vector<BriefSentenceSpan> buildBriefSentenceSpans(texts::Language language,
                                                       const dashboard::MarketBreadth& breadth,
                                                       std::string_view timeframe);
// The same sentence as one plain text (the breadth bar's tooltip).
std::string briefSentencePlainText(texts::Language language,
                                   const dashboard::MarketBreadth& breadth,
                                   std::string_view timeframe);

// The chip's text row; none for BriefLean::None (no chip).
const texts::TextRow* briefLeanText(dashboard::BriefLean lean);
BriefTone briefLeanTone(dashboard::BriefLean lean);
constexpr BriefTone briefCountTone(BriefCount count) {
  return count == BriefCount::Bullish   ? BriefTone::Up
         : count == BriefCount::Bearish ? BriefTone::Down
                                        : BriefTone::Muted;
}

}  // namespace confirmation
