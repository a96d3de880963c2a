#pragma once
// A regular expression over server or user text: ICU's engine (Unicode-aware), compiled once,
// matched against the whole text and stopped by a time limit, so hostile input cannot make a
// match run away. A time-out counts as no match.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unicode/uversion.h>

#include "platform/failure.h"

U_NAMESPACE_BEGIN
class RegexPattern;
U_NAMESPACE_END

namespace values {

class TextPattern {
 public:
  enum class Case { Sensitive, Insensitive };
  // Group i of a match (group 0 is the whole text); none for a group that took no part.
  using Groups = std::vector<std::optional<std::string>>;

  // A pattern built from run-time text (a template); its matcher is made at each match.
  static platform::Result<TextPattern> compile(std::string_view pattern, Case letterCase);
  // A pattern of the program's own, kept for the run: its matcher is reused on each thread.
  // A pattern that does not compile is a fault of the program and stops it.
  static TextPattern fixed(std::string_view pattern, Case letterCase);

  TextPattern(TextPattern&&) noexcept;
  TextPattern& operator=(TextPattern&&) noexcept;
  ~TextPattern();

  // The groups when the whole text matches, else none.
  std::optional<Groups> match(std::string_view text) const;
  bool matches(std::string_view text) const;

  // Work units of ICU's matcher allowed per match; roughly milliseconds on this hardware.
  static constexpr int kTimeLimit = 50;

 private:
  TextPattern(std::unique_ptr<icu::RegexPattern> pattern, std::size_t slot);
  std::optional<Groups> run(std::string_view text, bool withGroups) const;
  std::unique_ptr<icu::RegexPattern> pattern_;
  std::size_t slot_;  // index of this pattern's reusable matcher; kNoSlot when none is kept
  static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
};

// Escapes text so that every character of it matches only itself in a pattern.
std::string escapePatternText(std::string_view text);

}  // namespace values
