/*
 * Matches whole UTF-8 texts against ICU regular expressions. A pattern from compile gets a new
 * matcher for each match, while one from fixed draws a slot number from a process-wide counter,
 * and each thread keeps its matcher at that index. match and matches both go through run, which
 * converts the text to ICU's string type, runs the matcher and copies the groups back as UTF-8.
 */
#include "common/values/text_pattern.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace values {
namespace {

// Slots are not given back, so each call of fixed lengthens the matcher lists of the threads that
// use it. Call it once per pattern and keep the result, as a static does.
std::atomic<std::size_t> nextSlot{0};

// One matcher per fixed pattern and thread, made on first use (a matcher is not shareable).
std::vector<std::unique_ptr<icu::RegexMatcher>>& threadMatchers() {
  thread_local std::vector<std::unique_ptr<icu::RegexMatcher>> matchers;
  return matchers;
}

// A matcher refers to its input instead of copying it, so the text it is parked on must outlive
// it.
const icu::UnicodeString& noText() {
  static const icu::UnicodeString empty;
  return empty;
}

icu::UnicodeString unicodeOf(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), text.size()));
}

std::unique_ptr<icu::RegexMatcher> newMatcher(const icu::RegexPattern& pattern) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexMatcher> matcher(pattern.matcher(status));
  if (U_FAILURE(status)) return nullptr;
  matcher->setTimeLimit(TextPattern::kTimeLimit, status);
  return matcher;
}

}  // namespace

TextPattern::TextPattern(std::unique_ptr<icu::RegexPattern> pattern, std::size_t slot)
    : pattern_(std::move(pattern)), slot_(slot) {}
// Defined here because the header only declares icu::RegexPattern, and unique_ptr needs the full
// type to delete it. A move keeps the pattern's heap address, so matchers already made from it
// stay valid.
TextPattern::TextPattern(TextPattern&&) noexcept = default;
TextPattern& TextPattern::operator=(TextPattern&&) noexcept = default;
TextPattern::~TextPattern() = default;

platform::Result<TextPattern> TextPattern::compile(std::string_view pattern, Case letterCase) {
  UErrorCode status = U_ZERO_ERROR;
  UParseError where{};
  const uint32_t flags = letterCase == Case::Insensitive ? UREGEX_CASE_INSENSITIVE : 0;
  std::unique_ptr<icu::RegexPattern> compiled(
      icu::RegexPattern::compile(unicodeOf(pattern), flags, where, status));
  if (U_FAILURE(status)) {
    return std::unexpected(platform::Failure::plain(std::string("Invalid pattern at offset ") +
                                                    std::to_string(where.offset) + ": " +
                                                    u_errorName(status)));
  }
  return TextPattern(std::move(compiled), kNoSlot);
}

TextPattern TextPattern::fixed(std::string_view pattern, Case letterCase) {
  auto compiled = compile(pattern, letterCase);
  if (!compiled) {
    std::fprintf(stderr, "%s\n", compiled.error().message.c_str());
    std::abort();
  }
  compiled->slot_ = nextSlot.fetch_add(1);
  return std::move(*compiled);
}

std::optional<TextPattern::Groups> TextPattern::run(std::string_view text, bool withGroups) const {
  // A moved-from object holds no pattern and matches nothing.
  if (!pattern_) return std::nullopt;
  std::unique_ptr<icu::RegexMatcher> own;
  icu::RegexMatcher* matcher = nullptr;
  if (slot_ == kNoSlot) {
    own = newMatcher(*pattern_);
    matcher = own.get();
  } else {
    auto& matchers = threadMatchers();
    // Slot 5 on a thread with an empty list grows it to 6 entries; the others stay null until
    // their patterns are used.
    if (matchers.size() <= slot_) matchers.resize(slot_ + 1);
    if (!matchers[slot_]) matchers[slot_] = newMatcher(*pattern_);
    matcher = matchers[slot_].get();
  }
  if (!matcher) return std::nullopt;
  const auto input = unicodeOf(text);
  matcher->reset(input);
  UErrorCode status = U_ZERO_ERROR;
  const bool matched = matcher->matches(status);
  std::optional<Groups> result;
  // Reaching the time limit sets a failure status, which is why matched alone is not enough.
  if (matched && U_SUCCESS(status)) {
    // groupCount leaves out group 0, hence the + 1. For matches the list stays empty, but the
    // optional is still filled.
    Groups groups(withGroups ? static_cast<std::size_t>(matcher->groupCount()) + 1 : 0);
    for (std::size_t i = 0; i < groups.size(); ++i) {
      const auto index = static_cast<int32_t>(i);
      if (matcher->start(index, status) < 0 || U_FAILURE(status)) continue;
      std::string utf8;
      matcher->group(index, status).toUTF8String(utf8);
      groups[i] = std::move(utf8);
    }
    if (U_SUCCESS(status)) result = std::move(groups);
  }
  if (own == nullptr) matcher->reset(noText());  // a kept matcher must not point at `input`
  return result;
}

std::optional<TextPattern::Groups> TextPattern::match(std::string_view text) const {
  return run(text, true);
}

bool TextPattern::matches(std::string_view text) const { return run(text, false).has_value(); }

std::string escapePatternText(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    // Letters and digits must stay bare, since a backslash would give them a meaning ("\d"). Bytes
    // from 0x80 up stay bare so that no UTF-8 sequence is split.
    const bool plain = u >= 0x80 || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
                       (c >= 'A' && c <= 'Z') || c == '_';
    if (!plain) out.push_back('\\');
    out.push_back(c);
  }
  return out;
}

}  // namespace values
