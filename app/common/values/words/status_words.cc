/*
 * Flattens a JSON value to text, trims it and looks up a code built from it in a fixed table of
 * labels. The two JSON forms do nothing but convert and hand over to the text forms, so both
 * routes give the same answer. Each answer is an owned string.
 */
#include "common/values/words/status_words.h"

#include <algorithm>

#include "common/values/indicator_tag_table.h"
#include "common/values/label_lookup.h"
#include "common/values/value_text.h"
#include "common/values/words/status_word_table.h"

namespace values {

std::string translateStatusWord(const texts::AppLocalizations& l10n, const nlohmann::json& value) {
  return translateStatusText(l10n, valueText(value));
}

std::string translateStatusText(const texts::AppLocalizations& l10n, std::string_view raw) {
  const auto text = trimSpace(raw);
  if (text.empty()) return {};
  if (auto label = lookupLabel(kStatusWordLabels, columnCode(text), l10n.language())) {
    return std::string(*label);
  }
  return std::string(text);
}

std::string translateIndicatorTag(const texts::AppLocalizations& l10n, const nlohmann::json& value,
                                  std::string_view emptyText) {
  return translateIndicatorTagText(l10n, valueText(value), emptyText);
}

std::string translateIndicatorTagText(const texts::AppLocalizations& l10n, std::string_view raw,
                                      std::string_view emptyText) {
  const auto text = trimSpace(raw);
  if (text.empty()) return std::string(emptyText);
  // The upper-cased copy serves the lookup alone; the fallback starts again from `text`. An
  // unlisted "Foo-bar_x" is looked up as "FOO_BAR_X" and shown as "Foo-bar x".
  auto code = upperCase(text);
  std::replace(code.begin(), code.end(), '-', '_');
  if (auto label = lookupLabel(kIndicatorTagLabels, code, l10n.language())) {
    return std::string(*label);
  }
  std::string readable(text);
  std::replace(readable.begin(), readable.end(), '_', ' ');
  return readable;
}

}  // namespace values
