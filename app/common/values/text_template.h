#pragma once
// A sentence template with named placeholders such as "__COUNT__", turned into an anchored,
// case-insensitive pattern: the template's own characters match only themselves and each
// placeholder takes one or more characters, as few as possible.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/values/text_pattern.h"
#include "platform/failure.h"

namespace values {

class TextTemplate {
 public:
  static platform::Result<TextTemplate> compile(std::string_view templateText,
                                                std::span<const std::string_view> placeholders);
  // A template of the program's own, kept for the run.
  static TextTemplate fixed(std::string_view templateText,
                            std::span<const std::string_view> placeholders);

  // The captured values, one per placeholder in the given order, or none.
  std::optional<std::vector<std::string>> match(std::string_view text) const;

 private:
  TextTemplate(TextPattern pattern, std::size_t count)
      : pattern_(std::move(pattern)), count_(count) {}
  static std::string patternOf(std::string_view templateText,
                               std::span<const std::string_view> placeholders);
  TextPattern pattern_;
  std::size_t count_;
};

// One match of a template against a text, compiled for this call.
std::optional<std::vector<std::string>> matchTextTemplate(
    std::string_view templateText, std::string_view text,
    std::span<const std::string_view> placeholders);

}  // namespace values
