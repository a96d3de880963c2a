/*
 * Builds the plain values of a book's details dialog from the book's JSON. The description is made
 * first and handed to shadowBookCells, and the figures, flags and tones are then picked out of
 * those cells instead of being formatted a second time. The guard split, funnel and control
 * comparison are read from the book's nested objects, and each stays unset when its member is no
 * object. Nothing here keeps state between calls.
 */
#include "analytics/macd/shadow/shadow_details.h"

#include <cmath>
#include <cstdio>
#include <span>
#include <utility>

#include "analytics/macd/shadow/shadow_cells.h"
#include "analytics/macd/shadow/shadow_details_texts.h"
#include "analytics/macd/shadow/shadow_reasons.h"
#include "analytics/macd/shadow/shadow_texts.h"
#include "analytics/macd/shadow_book_labels.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/texts/placeholder_format.h"

namespace macd {
namespace {

using nlohmann::json;
using ::texts::Language;
namespace st = shadow_texts;
namespace dt = shadow_details_texts;

const json& field(const json& row, const char* key) { return common::memberOrNull(row, key); }

std::int64_t count(const json& row, const char* key) {
  return common::asIntOrZero(field(row, key));
}

std::string filled(const ::texts::TextRow& row, std::span<const ::texts::TextParam> params,
                   Language language) {
  return ::texts::fillPlaceholders(row.form(language), params);
}

// A nested value counts only when it is an object.
const json* nested(const json& book, const char* key) {
  const auto& value = field(book, key);
  return value.is_object() ? &value : nullptr;
}

}  // namespace

ShadowMetricItem shadowMetricItem(std::string label, std::string value, int tone) {
  return {std::move(label), std::move(value), tone};
}

std::string shadowLeadText(const json& minutes) {
  // Tested before the conversion to a number, so a missing lead stays distinct from a real lead of
  // zero, which prints "0".
  if (minutes.is_null()) return "—";
  // The sign goes with the whole minutes shown, so 0.4 reads 0 and not +0.
  const double rounded = std::round(common::asDoubleOrZero(minutes));
  // Also catches negative zero: -0.4 rounds to -0.0, which equals 0 here but would print as "-0"
  // below. Halves round away from zero, so -3.5 gives "-4".
  if (rounded == 0) return "0";
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%+.0f", rounded);
  return buffer;
}

std::string shadowFunnelText(const json& funnel, Language language) {
  const ::texts::TextParam opened[] = {{"opened", count(funnel, "opened")},
                                       {"candidates", count(funnel, "candidates")}};
  std::string text = filled(dt::kFunnelOpened, opened, language);
  std::string blockers;
  std::size_t shown = 0;
  const auto& list = field(funnel, "blockers");
  if (list.is_array())
    for (const auto& blocker : list) {
      if (!blocker.is_object()) continue;
      // Entries that are no objects were skipped above and don't use up the limit. The 51st object
      // finds the counter at 50 and ends the loop.
      if (shown++ == kShadowBlockersShown) break;
      if (!blockers.empty()) blockers += " · ";
      blockers += blockerText(blocker, language);
    }
  // Tests the joined text and not the list, so a missing, empty or wholly skipped list leaves no
  // dangling "Blocked by:" label.
  if (!blockers.empty())
    text += " · " + std::string(dt::kBlockedBy.form(language)) + ": " + blockers;
  return text;
}

std::string shadowSharedMovesText(const json& versus, Language language) {
  const auto pairs = count(versus, "pairs");
  // Without pairs there is no share or median to give, so the sentence replaces both. The book's
  // comparison is still set then, as "vs control: no shared moves yet".
  if (pairs == 0) return std::string(dt::kNoSharedMoves.form(language));
  const ::texts::TextParam entry[] = {{"first", count(versus, "entered_first")}, {"pairs", pairs}};
  const ::texts::TextParam lead[] = {
      {"lead", shadowLeadText(field(versus, "median_lead_minutes"))}};
  return filled(dt::kEnteredFirst, entry, language) + " · " +
         filled(dt::kMedianLead, lead, language);
}

ShadowBookDetails shadowBookDetails(const json& book, Language language) {
  const auto label = shadowBookDescription(book, language);
  // Takes the full label; only the copy kept for the dialog is cut to 160 code points.
  const auto cells = shadowBookCells(book, label);
  ShadowBookDetails details;
  details.key = cells.key;
  details.label = common::cutToCodePoints(label, kShadowDetailsTextLimit);
  details.live = cells.live;
  details.notRunning = cells.notRunning;
  details.wholeRecord = cells.wholeRecord;
  details.profiles = common::cutToCodePoints(cells.texts[1], kShadowDetailsTextLimit);
  const ::texts::TextParam trades[] = {{"trades", cells.texts[2]}, {"open", cells.texts[3]}};
  const auto form = [language](const ::texts::TextRow& row) {
    return std::string(row.form(language));
  };
  // The cells are picked by column position, so a change to the column order in shadowBookCells
  // must be repeated here, or a figure appears under the wrong label. Trades joins columns 2 and
  // 3, as in "12 (3 open)", and column 4 is not shown.
  details.figures = {
      shadowMetricItem(form(st::kColTrades), filled(dt::kTradesOpen, trades, language)),
      shadowMetricItem(form(st::kColWins), cells.texts[5]),
      shadowMetricItem(form(st::kColLosses), cells.texts[6]),
      shadowMetricItem(form(st::kColWinRate), cells.texts[7]),
      shadowMetricItem(form(st::kColNetR), cells.texts[8], cells.netTone),
      shadowMetricItem(form(st::kColAvgR), cells.texts[9], cells.avgTone),
      shadowMetricItem(form(st::kColNetRAfterCosts), cells.texts[10], cells.afterCostsTone),
      shadowMetricItem(form(st::kColLateness), cells.texts[11]),
  };
  if (const auto* split = nested(book, "guard_split"))
    details.guardSplit = guardSplitText(*split, language);
  if (const auto* funnel = nested(book, "funnel"))
    details.funnel = shadowFunnelText(*funnel, language);
  if (const auto* versus = nested(book, "versus_control"))
    details.versusControl = std::string(dt::kVersusControl.form(language)) + ": " +
                            shadowSharedMovesText(*versus, language);
  return details;
}

}  // namespace macd
