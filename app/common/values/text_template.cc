#include "common/values/text_template.h"

namespace values {

std::string TextTemplate::patternOf(std::string_view templateText,
                                    std::span<const std::string_view> placeholders) {
  // Escape the whole template, then put a lazy group where each escaped placeholder stands.
  std::string pattern = escapePatternText(templateText);
  for (auto placeholder : placeholders) {
    const auto escaped = escapePatternText(placeholder);
    // An empty placeholder would be found at every position and scatter groups through the
    // pattern.
    if (escaped.empty()) continue;
    // The 5 is the length of "(.+?)", so the search resumes behind the group just inserted.
    for (auto at = pattern.find(escaped); at != std::string::npos;
         at = pattern.find(escaped, at + 5)) {
      pattern.replace(at, escaped.size(), "(.+?)");
    }
  }
  return "^" + pattern + "$";
}

platform::Result<TextTemplate> TextTemplate::compile(
    std::string_view templateText, std::span<const std::string_view> placeholders) {
  auto pattern =
      TextPattern::compile(patternOf(templateText, placeholders), TextPattern::Case::Insensitive);
  if (!pattern) return std::unexpected(pattern.error());
  return TextTemplate(std::move(*pattern), placeholders.size());
}

TextTemplate TextTemplate::fixed(std::string_view templateText,
                                 std::span<const std::string_view> placeholders) {
  return TextTemplate(
      TextPattern::fixed(patternOf(templateText, placeholders), TextPattern::Case::Insensitive),
      placeholders.size());
}

std::optional<std::vector<std::string>> TextTemplate::match(std::string_view text) const {
  const auto groups = pattern_.match(text);
  if (!groups) return std::nullopt;
  std::vector<std::string> values;
  // Groups count from left to right in the pattern, so this relies on placeholders being listed in
  // the order they stand in the template.
  for (std::size_t i = 1; i <= count_; ++i) {
    // A placeholder absent from the template has no group: the match has fewer values.
    if (i >= groups->size() || !(*groups)[i]) break;
    values.push_back(*(*groups)[i]);
  }
  return values;
}

std::optional<std::vector<std::string>> matchTextTemplate(
    std::string_view templateText, std::string_view text,
    std::span<const std::string_view> placeholders) {
  const auto compiled = TextTemplate::compile(templateText, placeholders);
  // A template that does not compile looks the same to the caller as a text that does not match.
  if (!compiled) return std::nullopt;
  return compiled->match(text);
}

}  // namespace values
