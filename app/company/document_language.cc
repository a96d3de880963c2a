/*
 * Reduces a locale tag to one of four content keys. The tag is cut at hyphens and underscores,
 * each piece is lower-cased, and its position and length decide whether it counts as language,
 * script or region. Script and region matter for Chinese alone; an empty tag ends as "en". The
 * returned views point at string literals, so they stay valid.
 */
#include "company/document_language.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace company {
namespace {

std::string lower(std::string_view text) {
  std::string out(text);
  // The lambda takes unsigned char because tolower is undefined for negative char values.
  std::ranges::transform(out, out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// The regions the standard retired, as their successors.
std::string successorRegion(std::string region) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kRetired{
      {{"bu", "mm"}, {"dd", "de"}, {"fx", "fr"}, {"tp", "tl"}, {"yd", "ye"}, {"zr", "cd"}}};
  for (const auto& [old, now] : kRetired)
    if (region == old) return std::string(now);
  return region;
}

}  // namespace

std::string_view documentLanguageKey(std::string_view locale) {
  // The encoding and modifier of a POSIX name say nothing of the language.
  locale = locale.substr(0, locale.find_first_of(".@"));
  std::string language, script, region;
  bool first = true;
  while (!locale.empty()) {
    const auto end = std::min(locale.find_first_of("-_"), locale.size());
    const auto part = lower(locale.substr(0, end));
    // The last piece has no separator after it, so end + 1 would pass the end, which remove_prefix
    // does not allow.
    locale.remove_prefix(std::min(end + 1, locale.size()));
    if (first) {
      language = part;
      first = false;
    } else if (part.size() == 4 && script.empty() && region.empty()) {
      script = part;
    } else if ((part.size() == 2 || part.size() == 3) && region.empty()) {
      region = successorRegion(part);
    }
  }
  if (language == "zh") {
    const bool traditional = script == "hant" || region == "tw" || region == "hk" || region == "mo";
    return traditional ? "zh_Hant" : "zh";
  }
  if (language == "ms") return "ms";
  return "en";
}

}  // namespace company
