/*
 * Turns the server's reason codes into display text in one of the languages. The path runs from
 * raw JSON to a normalized head, then to a lookup in the rule table, and last to the fallback
 * texts; blockerText adds a count to that result. The guard line is built apart from this, from
 * two sides with the same layout. Absent members become empty text or zero.
 */
#include "analytics/macd/shadow/shadow_reasons.h"

#include <glib.h>

#include <string_view>
#include <unordered_map>

#include "analytics/macd/shadow/shadow_cells.h"
#include "analytics/macd/shadow/shadow_details_texts.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/texts/placeholder_format.h"

namespace macd {
namespace {

using nlohmann::json;
using ::texts::Language;
namespace dt = shadow_details_texts;

// The index is built on the first call and kept for the life of the program. Its keys and values
// point into kShadowReasonRules, so nothing is copied. When two rules list the same code, emplace
// keeps the earlier rule.
const ::texts::TextRow* ruleOf(std::string_view head) {
  static const auto byCode = [] {
    std::unordered_map<std::string_view, const ::texts::TextRow*> map;
    for (const auto& rule : kShadowReasonRules)
      for (const auto code : rule.codes)
        if (!code.empty()) map.emplace(code, &rule.reason);
    return map;
  }();
  const auto found = byCode.find(head);
  return found == byCode.end() ? nullptr : found->second;
}

// A side that is no object reads as an empty one: no member of it is found.
std::string guardSide(const json& side, const ::texts::TextRow& heading, Language language) {
  return std::string(heading.form(language)) + ": " +
         std::to_string(common::asIntOrZero(common::memberOrNull(side, "trades"))) + " · " +
         std::string(dt::kGuardAverage.form(language)) + " " +
         formatSignedR(common::memberOrNull(side, "avg_r"));
}

}  // namespace

std::span<const ShadowReasonRule> shadowReasonRules() { return kShadowReasonRules; }

// Example: " low_vol: 0.4" is trimmed and upper-cased to "LOW_VOL: 0.4", and the scan stops at the
// colon, giving "LOW_VOL".
std::string shadowReasonHead(const json& code) {
  const std::string text =
      common::upperCaseText(common::trimText(code.is_null() ? "" : common::textOrJson(code)));
  // The first piece before a colon, a blank or an opening parenthesis.
  const char* begin = text.data();
  const char* end = begin + text.size();
  const char* at = begin;
  while (at < end) {
    const gunichar c = g_utf8_get_char_validated(at, end - at);
    // GLib answers -1 for an invalid sequence and -2 for one cut off at the end. Stepping a single
    // byte keeps the loop moving and within the buffer.
    if (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2)) {
      ++at;  // a stray byte is part of the head
      continue;
    }
    if (c == ':' || c == '(' || g_unichar_isspace(c)) break;
    at = g_utf8_next_char(at);
  }
  return std::string(begin, at);
}

std::string shadowReasonText(const json& code, Language language) {
  const std::string head = shadowReasonHead(code);
  // An empty head and a literal "UNKNOWN" share one text and never reach the table.
  if (head.empty() || head == "UNKNOWN")
    return std::string(shadow_reason_texts::kUnknown.form(language));
  if (const auto* reason = ruleOf(head)) return std::string(reason->form(language));
  const ::texts::TextParam params[] = {
      {"code", common::cutToCodePoints(head, kShadowReasonHeadLimit)}};
  return ::texts::fillPlaceholders(shadow_reason_texts::kOther.form(language), params);
}

std::string blockerText(const json& blocker, Language language) {
  return shadowReasonText(common::memberOrNull(blocker, "code"), language) + " " +
         std::to_string(common::asIntOrZero(common::memberOrNull(blocker, "count")));
}

std::string guardSplitText(const json& split, Language language) {
  return guardSide(common::memberOrNull(split, "would_block"), dt::kGuardBlock, language) +
         "  |  " + guardSide(common::memberOrNull(split, "would_allow"), dt::kGuardAllow, language);
}

}  // namespace macd
