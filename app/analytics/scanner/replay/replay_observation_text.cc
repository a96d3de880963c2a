/*
 * Builds the display strings for one observation from its JSON members. The card, the compact line
 * and the chips read values through shown(), which puts a dash where there is none, and pass
 * status, direction and tags through translators. Both card forms end with replayStatusLine, which
 * alone decides how status, direction and reason are joined. Each function works from the
 * observation and language it is given and keeps no state.
 */
#include "analytics/scanner/replay/replay_observation_text.h"

#include <charconv>
#include <cmath>

#include "analytics/macd/direction_words.h"
#include "analytics/scanner/replay/replay_texts.h"
#include "common/json_fields.h"
#include "common/values/column_labels.h"
#include "common/values/table_value_format.h"
#include "common/values/words/status_words.h"

namespace scanner::replay {
namespace {

namespace t = texts;

// Null and the empty string count as no value; 0 and false are values and get shown.
bool missing(const nlohmann::json& value) {
  return value.is_null() || (value.is_string() && value.get_ref<const std::string&>().empty());
}

// The value as the server wrote it, "—" without one.
std::string shown(const nlohmann::json& observation, const char* key) {
  const auto& value = common::memberOrNull(observation, key);
  return missing(value) ? std::string(kNoValue) : common::textOrJson(value);
}

// This does not go through shown(), so an absent score never gives the dash: the text is a number
// with one decimal, such as 80.0 for 80.
std::string confidenceText(const nlohmann::json& observation) {
  char text[320];  // the widest double in fixed form
  // Halves round away from zero (81.25 reads 81.3), as people round.
  const double value =
      std::round(common::asDoubleOrZero(common::memberOrNull(observation, "confidence_score")) *
                 10) /
      10;
  // to_chars writes no terminating zero, so the string is cut at the returned end pointer.
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 1).ptr;
  return std::string(text, end);
}

std::string labelled(std::string_view label, const std::string& value) {
  return std::string(label) + " " + value;
}

void trimEnd(std::string& text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
}

}  // namespace

// The leading :: matters here: replay_texts.h declares scanner::replay::texts, and a plain `texts`
// in this namespace would find that one first.
std::string replayStatusLine(const ::texts::AppLocalizations& l10n,
                             const nlohmann::json& observation, bool full) {
  const auto& status = common::memberOrNull(observation, "breakout_status");
  std::string line = missing(status) ? std::string(l10n.text(t::kNoBreakout))
                                     : values::translateStatusWord(l10n, status);
  line += ' ';
  line += macd::localizeDirection(common::memberOrNull(observation, "breakout_direction"),
                                  l10n.language(), "");
  if (full) {
    const auto& reason = common::memberOrNull(observation, "breakout_reason");
    line += ' ';
    if (!missing(reason)) line += values::formatTableValue(l10n, "breakout_reason", reason);
  }
  // The separators go in before it is known whether anything follows them. With no direction and
  // no reason the line is "No breakout" plus two spaces, and both are removed here.
  trimEnd(line);
  return line;
}

std::array<std::string, 4> replayCardLines(const ::texts::AppLocalizations& l10n,
                                           const nlohmann::json& observation) {
  // The array has four entries whatever the observation holds, because absent values are filled in
  // rather than left out.
  return {
      shown(observation, "timestamp"),
      labelled(l10n.text(t::kPrice), shown(observation, "price")) + " · " +
          labelled(l10n.text(t::kConfidence), confidenceText(observation)),
      labelled(values::columnLabel(l10n, "support_level"), shown(observation, "support_level")) +
          " · " +
          labelled(values::columnLabel(l10n, "resistance_level"),
                   shown(observation, "resistance_level")),
      replayStatusLine(l10n, observation, true)};
}

std::string replayCompactLine(const ::texts::AppLocalizations& l10n,
                              const nlohmann::json& observation) {
  const std::string parts[] = {
      shown(observation, "timestamp"),
      labelled(l10n.text(t::kPrice), shown(observation, "price")),
      labelled(l10n.text(t::kConfidence), confidenceText(observation)),
      labelled(values::columnLabel(l10n, "support_level"), shown(observation, "support_level")),
      labelled(values::columnLabel(l10n, "resistance_level"),
               shown(observation, "resistance_level")),
      replayStatusLine(l10n, observation, false)};
  // The first part is added without a separator; the others get one in front, so none trails at
  // the end.
  std::string line;
  for (const auto& part : parts) {
    if (!line.empty()) line += "  ·  ";
    line += part;
  }
  return line;
}

std::vector<EvidenceChip> replayEvidenceChips(const ::texts::AppLocalizations& l10n,
                                              const nlohmann::json& observation) {
  std::vector<EvidenceChip> chips;
  // The raw key is kept beside the translated text, so a chip can be identified independently of
  // the language.
  const auto add = [&](const char* key, std::string value) {
    chips.push_back({key, values::columnLabel(l10n, key) + ": " + value});
  };
  const auto& status = common::memberOrNull(observation, "breakout_status");
  // A missing status reads as a dash here, whereas replayStatusLine words it as "No breakout".
  add("breakout_status",
      missing(status) ? std::string(kNoValue) : values::translateStatusWord(l10n, status));
  add("breakout_level", shown(observation, "breakout_level"));
  for (const char* tag : {"ema_tag", "macd_tag", "rsi_tag", "kdj_tag", "bbi_tag"})
    add(tag, values::translateIndicatorTag(l10n, common::memberOrNull(observation, tag), kNoValue));
  // Both branches below add exactly one chip, which keeps the count at ten and the order fixed
  // whatever type this member has.
  const auto& timeframes = common::memberOrNull(observation, "contributing_timeframes");
  if (timeframes.is_array()) {
    std::string joined;
    for (const auto& item : timeframes) {
      if (!joined.empty()) joined += ", ";
      joined += common::textOrJson(item);
    }
    // An empty list leaves `joined` empty, and the dash stands in so that the label is not left
    // without a value.
    add("contributing_timeframes", joined.empty() ? std::string(kNoValue) : joined);
  } else {
    add("contributing_timeframes", shown(observation, "contributing_timeframes"));
  }
  add("breakout_volume_ratio", shown(observation, "breakout_volume_ratio"));
  add("breakout_atr_ratio", shown(observation, "breakout_atr_ratio"));
  return chips;
}

std::optional<std::string> replayRecordId(const nlohmann::json& observation) {
  const auto& id = common::memberOrNull(observation, "id");
  // An `id` of 0 is still an identifier; only null and the empty string give none.
  if (missing(id)) return std::nullopt;
  return common::textOrJson(id);
}

}  // namespace scanner::replay
