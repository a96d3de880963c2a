/*
 * Turns column keys into header labels. A language key picks one of four languages,
 * lookupColumnLabel tries up to three spellings of the column key against an index sorted at
 * compile time, and its callers decide what a miss gives: columnLabel the key's own words,
 * columnLabelOr the caller's fallback.
 */
#include "common/values/column_labels.h"

#include <unicode/locid.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "common/values/column_label_table.h"
#include "common/values/value_text.h"

namespace values {
namespace {

using texts::Language;

constexpr std::size_t kColumnCount = std::size(kColumnLabels);

// Keys sorted once, while compiling, for a binary search per lookup.
constexpr auto kSortedKeys = [] {
  // Each entry pairs a key with its row number, so the table itself may stand in any order. The
  // 16-bit row number limits it to 65536 rows.
  std::array<std::pair<std::string_view, std::uint16_t>, kColumnCount> sorted{};
  for (std::size_t i = 0; i < kColumnCount; ++i) {
    sorted[i] = {kColumnLabels[i].key, static_cast<std::uint16_t>(i)};
  }
  // Pairs compare by key, then by row, so among duplicate keys the search meets the earliest row.
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}();

std::optional<std::string_view> find(Language language, std::string_view key) {
  const auto at =
      std::lower_bound(kSortedKeys.begin(), kSortedKeys.end(), key,
                       [](const auto& entry, std::string_view k) { return entry.first < k; });
  // For an absent key lower_bound stops at the next greater key or at the end, hence both checks.
  if (at == kSortedKeys.end() || at->first != key) return std::nullopt;
  return kColumnLabels[at->second].form(language);
}

// The language whose map the table holds for a language key; English for any other key.
Language languageOfKey(std::string_view languageKey) {
  // Exact comparison: a longer id such as "zh_Hant_TW" would read English here; localeKeyOf gives
  // the short form.
  if (languageKey == "zh") return Language::SimplifiedChinese;
  if (languageKey == "zh_Hant") return Language::TraditionalChinese;
  if (languageKey == "ms") return Language::Malay;
  return Language::English;
}

// Length in bytes of the leading UTF-8 character, judged by its first byte alone. `text` must not
// be empty; min() keeps a cut-off character within the text.
std::size_t firstCharacterLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const std::size_t length = lead < 0x80    ? 1
                             : lead >= 0xF0 ? 4
                             : lead >= 0xE0 ? 3
                             : lead >= 0xC0 ? 2
                                            : 1;
  return std::min(length, text.size());
}

}  // namespace

std::optional<std::string_view> lookupColumnLabel(Language language, std::string_view key) {
  if (auto label = find(language, key)) return label;
  const auto lower = lowerCase(key);
  if (auto label = find(language, lower)) return label;
  return find(language, collapseSpace(lower, "_"));
}

std::string columnLabel(const texts::AppLocalizations& l10n, std::string_view key) {
  return columnLabel(l10n.localeName(), key);
}

std::string columnLabel(std::string_view languageKey, std::string_view key) {
  key = trimSpace(key);
  if (auto label = lookupColumnLabel(languageOfKey(languageKey), key)) return std::string(*label);
  return titleCaseKey(key);
}

std::optional<std::string> columnLabelOr(const texts::AppLocalizations& l10n, std::string_view key,
                                         std::optional<std::string> fallback) {
  if (auto label = lookupColumnLabel(languageOfKey(l10n.localeName()), trimSpace(key))) {
    return std::string(*label);
  }
  return fallback;
}

std::string localeKeyOf(std::string_view localeId) {
  const auto locale = icu::Locale::createCanonical(std::string(localeId).c_str());
  const std::string_view language = locale.getLanguage();
  // Only a script written in the id counts; none is inferred from the region.
  if (language == "zh" && std::string_view(locale.getScript()) == "Hant") return "zh_Hant";
  return std::string(language);
}

std::string capitalizeFirst(std::string_view word) {
  if (word.empty()) return {};
  const auto first = firstCharacterLength(word);
  return upperCase(word.substr(0, first)) + std::string(word.substr(first));
}

std::string titleCaseKey(std::string_view key) {
  std::string spaced(key);
  std::replace(spaced.begin(), spaced.end(), '_', ' ');
  std::string out;
  std::size_t begin = 0;
  // The last word ends at the size, so begin then passes it and the loop stops. Empty words are
  // skipped: "a__b" gives "A B".
  while (begin <= spaced.size()) {
    auto end = spaced.find(' ', begin);
    if (end == std::string::npos) end = spaced.size();
    if (end > begin) {
      if (!out.empty()) out += ' ';
      out += capitalizeFirst(std::string_view(spaced).substr(begin, end - begin));
    }
    begin = end + 1;
  }
  return out;
}

}  // namespace values
