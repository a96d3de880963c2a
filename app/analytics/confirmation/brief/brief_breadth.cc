/*
 * Turns breadth counts into a sentence cut into spans, and a lean into a chip text and a tone. The
 * counts choose the sentence row, the timeframe is filled in, and the pattern is then scanned for
 * the count placeholders, so each language keeps its own word order. The plain text is joined from
 * the same spans and so cannot differ from them.
 */
#include "analytics/confirmation/brief/brief_breadth.h"

#include <cstdlib>

#include "analytics/confirmation/brief/brief_texts.h"
#include "common/texts/placeholder_format.h"
#include "dashboard/dashboard_data_texts.h"

namespace confirmation {
namespace {

namespace bt = brief_texts;

const texts::TextRow& sentenceRow(const dashboard::MarketBreadth& breadth) {
  const long b = breadth.bullish, s = breadth.bearish, n = breadth.neutral;
  const long t = b + s + n;
  if (t == 0) return bt::kSentenceNone;
  // About even means a gap under a tenth of all coins. 12 bullish, 10 bearish and 8 neutral give
  // 20 < 30, so even; 13, 10 and 7 give 30 < 30, which fails, so bullish. Equal counts always end
  // here, so the next line never sees a tie.
  if (std::labs(b - s) * 10 < t) return bt::kSentenceEven;
  return b > s ? bt::kSentenceBullish : bt::kSentenceBearish;
}

std::optional<BriefCount> countNamed(std::string_view name) {
  if (name == "b") return BriefCount::Bullish;
  if (name == "s") return BriefCount::Bearish;
  if (name == "n") return BriefCount::Neutral;
  return std::nullopt;
}

int countOf(const dashboard::MarketBreadth& breadth, BriefCount count) {
  switch (count) {
    case BriefCount::Bullish:
      return breadth.bullish;
    case BriefCount::Bearish:
      return breadth.bearish;
    case BriefCount::Neutral:
      break;
  }
  return breadth.neutral;
}

}  // namespace

std::vector<BriefSentenceSpan> buildBriefSentenceSpans(texts::Language language,
                                                       const dashboard::MarketBreadth& breadth,
                                                       std::string_view timeframe) {
  // The timeframe is filled first; the counts stay as their own spans.
  const texts::TextParam tf[] = {{"tf", timeframe}};
  const auto pattern = texts::fillPlaceholders(sentenceRow(breadth).form(language), tf);
  std::vector<BriefSentenceSpan> spans;
  std::string plain;
  // Plain text is gathered until a count interrupts it. "On 1h: {b} up, {s} down" with 7 and 2
  // gives the spans "On 1h: ", "7", " up, ", "2" and " down".
  for (std::size_t at = 0; at < pattern.size();) {
    const auto open = pattern.find('{', at);
    const auto close = open == std::string::npos ? open : pattern.find('}', open);
    // Without a complete pair of braces ahead, the rest is plain text as written.
    if (close == std::string::npos) {
      plain += pattern.substr(at);
      break;
    }
    plain += pattern.substr(at, open - at);
    const auto count = countNamed(std::string_view(pattern).substr(open + 1, close - open - 1));
    // An unknown placeholder stays in the text, braces included, and makes no span.
    if (!count) {
      plain += pattern.substr(open, close + 1 - open);
    } else {
      // The words before a count go out first to keep the order; a sentence that opens with a
      // count gets no empty span.
      if (!plain.empty()) spans.push_back({std::move(plain), std::nullopt});
      // A moved-from string has no promised content, so it is cleared before more is added.
      plain.clear();
      spans.push_back({std::to_string(countOf(breadth, *count)), count});
    }
    at = close + 1;
  }
  if (!plain.empty()) spans.push_back({std::move(plain), std::nullopt});
  return spans;
}

std::string briefSentencePlainText(texts::Language language,
                                   const dashboard::MarketBreadth& breadth,
                                   std::string_view timeframe) {
  std::string text;
  for (const auto& span : buildBriefSentenceSpans(language, breadth, timeframe)) text += span.text;
  return text;
}

const texts::TextRow* briefLeanText(dashboard::BriefLean lean) {
  namespace dt = dashboard::data_texts;
  switch (lean) {
    case dashboard::BriefLean::MostlyBullish:
      return &dt::kMostlyBullish;
    case dashboard::BriefLean::LeaningBullish:
      return &dt::kLeaningBullish;
    case dashboard::BriefLean::MostlyBearish:
      return &dt::kMostlyBearish;
    case dashboard::BriefLean::LeaningBearish:
      return &dt::kLeaningBearish;
    case dashboard::BriefLean::MostlyNeutral:
      return &dt::kMostlyNeutral;
    case dashboard::BriefLean::Mixed:
      return &dt::kMixed;
    case dashboard::BriefLean::None:
      break;
  }
  return nullptr;
}

BriefTone briefLeanTone(dashboard::BriefLean lean) {
  switch (lean) {
    case dashboard::BriefLean::MostlyBullish:
    case dashboard::BriefLean::LeaningBullish:
      return BriefTone::Up;
    case dashboard::BriefLean::MostlyBearish:
    case dashboard::BriefLean::LeaningBearish:
      return BriefTone::Down;
    // Mostly neutral, mixed and no lean all end up muted.
    default:
      break;
  }
  return BriefTone::Muted;
}

}  // namespace confirmation
