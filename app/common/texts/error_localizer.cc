/*
 * Turns a failure, a JSON value or plain text into one sentence through two paths. Input that
 * yields an ApiErrorInfo goes to localizeRecord, which asks errorCodeMessages first; the rest goes
 * to localizeText, which tries patterns, then known sentences, then reason phrases. The order of
 * these steps matters, since the first match returns. The paths share two process-wide things: the
 * compiled patterns, built once on first use, and the source of the site's company name, which
 * only the record path reads.
 */
#include "common/texts/error_localizer.h"

#include <glib.h>
#include <unicode/regex.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <optional>
#include <string_view>

#include "common/texts/api_error_info.h"
#include "common/texts/error_code_messages.h"
#include "common/texts/known_server_texts.h"

namespace texts {
namespace {

// Server sentences that carry a value. Each is matched against the whole text; the classes
// are ASCII and no group nests a repeat, so matching stays linear on hostile input.
enum class Pattern {
  // The enumerators index the sources array in compiled(), so both lists must keep the same order
  // and length.
  CoinExists,
  CoinLimit,
  AttemptsLeft,
  BareStatus,
  TrendSummary,
  TooLarge,
  TooDeep
};

// The patterns are compiled on the first call and kept until the process ends, so the returned
// pointer stays good for any matcher made from it.
const icu::RegexPattern* compiled(Pattern which) {
  static const auto patterns = [] {
    const char* sources[] = {
        "([A-Z0-9]+) coin already exists!",
        "Coin limit reached\\. You can add up to ([0-9]+) coins\\.",
        "Incorrect email or password\\. ([0-9]+) attempts remaining\\.",
        "([0-9]{3})",
        "Failed to trigger trend summary api: ([0-9]{3})",
        "The answer is larger than the ([0-9]{1,19}) bytes it may have",
        "The answer is not usable JSON \\(nested more than ([0-9]{1,19}) levels deep\\)",
    };
    std::array<std::unique_ptr<icu::RegexPattern>, std::size(sources)> out;
    for (std::size_t i = 0; i < out.size(); ++i) {
      UErrorCode status = U_ZERO_ERROR;
      UParseError parseError;
      out[i].reset(icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(sources[i]), 0,
                                              parseError, status));
      // A pattern that fails to compile is left null, and wholeMatch then reports no match, so the
      // text moves on to the later steps.
      if (U_FAILURE(status)) out[i].reset();
    }
    return out;
  }();
  return patterns[static_cast<std::size_t>(which)].get();
}

// The first group when `text` matches the whole pattern.
std::optional<std::string> wholeMatch(Pattern which, const icu::UnicodeString& text) {
  const auto* pattern = compiled(which);
  if (!pattern) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  // The matcher refers to text without copying it, so text must outlive it; it does, as both are
  // used only within this call.
  std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(text, status));
  if (U_FAILURE(status) || !matcher->matches(status) || U_FAILURE(status)) return std::nullopt;
  std::string group;
  matcher->group(1, status).toUTF8String(group);
  if (U_FAILURE(status)) return std::nullopt;
  return group;
}

// A digit run written back as its integer; a run beyond 64 bits is shown as sent.
std::string integerDigits(const std::string& digits) {
  std::uint64_t value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // "007" comes back as "7".
  if (ec != std::errc() || end != digits.data() + digits.size()) return digits;
  return std::to_string(value);
}

// A byte count in whole megabytes, never below 1.
std::string megabytes(const std::string& digits) {
  std::uint64_t bytes = 0;
  // The result needs no check: the pattern behind this text allows at most 19 digits, which always
  // fit in an unsigned 64-bit value.
  std::from_chars(digits.data(), digits.data() + digits.size(), bytes);
  constexpr std::uint64_t kMegabyte = 1024 * 1024;
  // Rounds to the nearest megabyte, with a half going up: 1572864 bytes is 1 whole and exactly
  // half of 1048576 left, so 2. 300000 bytes rounds to 0 and is raised to 1. Testing the remainder
  // avoids adding half a megabyte first, which could overflow in general.
  return std::to_string(
      std::max<std::uint64_t>(1, bytes / kMegabyte + (bytes % kMegabyte >= kMegabyte / 2)));
}

// The standard reason phrases of HTTP: a server that words a failure only with one says nothing
// a member can read, and it is English in every language.
struct ReasonPhrase {
  int status;
  std::string_view phrase;
};
// A status may have several rows, as 413 and 422 do, because servers use both the older and the
// newer phrase. The phrases are stored without a full stop, since the lookup strips one from the
// text.
constexpr ReasonPhrase kReasonPhrases[] = {
    {400, "Bad Request"},
    {401, "Unauthorized"},
    {402, "Payment Required"},
    {403, "Forbidden"},
    {404, "Not Found"},
    {405, "Method Not Allowed"},
    {406, "Not Acceptable"},
    {408, "Request Timeout"},
    {409, "Conflict"},
    {410, "Gone"},
    {411, "Length Required"},
    {412, "Precondition Failed"},
    {413, "Payload Too Large"},
    {413, "Request Entity Too Large"},
    {414, "URI Too Long"},
    {415, "Unsupported Media Type"},
    {422, "Unprocessable Entity"},
    {422, "Unprocessable Content"},
    {423, "Locked"},
    {425, "Too Early"},
    {428, "Precondition Required"},
    {429, "Too Many Requests"},
    {500, "Internal Server Error"},
    {501, "Not Implemented"},
    {502, "Bad Gateway"},
    {503, "Service Unavailable"},
    {504, "Gateway Timeout"},
};

// Folds only A to Z, so the result does not depend on the locale and bytes outside ASCII must
// match exactly.
bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The status a bare reason phrase stands for ("Not Found" is 404), with a trailing full stop
// allowed; `status` when the failure carried one, which wins over the phrase.
std::optional<int> reasonPhraseStatus(std::string_view text, int status) {
  if (text.ends_with('.')) text.remove_suffix(1);
  for (const auto& reason : kReasonPhrases) {
    // "not found." with status 0 gives 404; with status 410 it gives 410.
    if (equalsIgnoringAsciiCase(text, reason.phrase)) return status > 0 ? status : reason.status;
  }
  return std::nullopt;
}

std::string statusMessage(const AppLocalizations& texts, int status) {
  return texts.text("requestFailedWithStatus", {{"status", std::to_string(status)}});
}

std::string lastResort(const AppLocalizations& texts, const ErrorContext& context) {
  if (context.fallback) return std::string(*context.fallback);
  return std::string(texts.text("genericError"));
}

// The owner is only compared by address and never dereferenced.
struct NameSource {
  const void* owner = nullptr;
  SiteCompanyNameSource source;
};

NameSource& nameSource() {
  static NameSource source;
  return source;
}

// A code that errorCodeMessages can word wins over the server's own message, which is used only
// when the code is unknown. That message is returned as sent unless it is a bare reason phrase,
// and it is preferred to the caller's fallback. An empty message counts as none.
std::string localizeRecord(const AppLocalizations& texts, const ApiErrorInfo& info,
                           const ErrorContext& context, int status = 0) {
  std::string siteName(context.siteCompanyName);
  // The source is asked only when the context names no company, and it may itself have no name
  // yet; the name is then empty.
  if (siteName.empty() && nameSource().source) siteName = nameSource().source().value_or("");
  if (auto message = errorCodeMessages(texts, info, siteName)) return *message;
  if (info.message && !info.message->empty()) {
    if (auto reason = reasonPhraseStatus(*info.message, status))
      return statusMessage(texts, *reason);
    return *info.message;
  }
  return lastResort(texts, context);
}

// Patterns and known sentences win over the caller's fallback, because they say something exact. A
// reason phrase does not: it is worded as a status only when no fallback was given. Text that
// nothing recognises is replaced by the fallback, or shown as it is without one.
std::string localizeText(const AppLocalizations& texts, const std::string& text,
                         const ErrorContext& context, int status = 0) {
  if (text.empty()) return lastResort(texts, context);
  const auto unicode = icu::UnicodeString::fromUTF8(text);
  if (auto symbol = wholeMatch(Pattern::CoinExists, unicode)) {
    return texts.text("coinAlreadyExists", {{"symbol", *symbol}});
  }
  if (auto count = wholeMatch(Pattern::CoinLimit, unicode)) {
    return texts.text("coinLimitReached", {{"maxCoins", integerDigits(*count)}});
  }
  if (auto count = wholeMatch(Pattern::AttemptsLeft, unicode)) {
    return texts.text("loginAttemptsRemaining", {{"attemptsLeft", integerDigits(*count)}});
  }
  // Reached for text that is exactly three digits, such as "503". It is worded as a status even
  // when the caller gave a fallback.
  if (auto status = wholeMatch(Pattern::BareStatus, unicode)) {
    return texts.text("requestFailedWithStatus", {{"status", *status}});
  }
  if (auto status = wholeMatch(Pattern::TrendSummary, unicode)) {
    return std::string(texts.text("trendSummaryTriggerFailed")) + ": " +
           texts.text("requestFailedWithStatus", {{"status", *status}});
  }
  if (auto limit = wholeMatch(Pattern::TooLarge, unicode)) {
    // The member reads megabytes; the exact figures stay in the log.
    g_log_structured("vantyr", G_LOG_LEVEL_DEBUG, "MESSAGE", "%s", text.c_str());
    return texts.text("answerTooLarge", {{"size", megabytes(*limit)}});
  }
  if (wholeMatch(Pattern::TooDeep, unicode)) {
    g_log_structured("vantyr", G_LOG_LEVEL_DEBUG, "MESSAGE", "%s", text.c_str());
    return std::string(texts.text("answerTooDeep"));
  }
  for (const auto& known : kKnownServerTexts) {
    // The comparison is exact, including case and punctuation. An empty alsoText marks a row with
    // a single wording.
    if (text == known.text || (!known.alsoText.empty() && text == known.alsoText)) {
      return std::string(texts.text(known.message));
    }
  }
  // Matched by its beginning only, so whatever the server adds after these words is dropped from
  // the sentence.
  if (text.starts_with("Unable to verify coin with Binance")) {
    return std::string(texts.text("unableToVerifyBinanceFutures"));
  }
  if (auto reason = reasonPhraseStatus(text, status); reason && !context.fallback)
    return statusMessage(texts, *reason);
  return context.fallback ? std::string(*context.fallback) : text;
}

}  // namespace

// Replaces whatever source was set before, whoever owned it. What the function captures must stay
// alive until the owner clears it or another source takes its place.
void setSiteCompanyNameSource(const void* owner, SiteCompanyNameSource source) {
  nameSource() = {owner, std::move(source)};
}

void clearSiteCompanyNameSource(const void* owner) {
  // If a newer owner has already set its source, the older owner's late clear changes nothing.
  if (nameSource().owner == owner) nameSource() = {};
}

std::string localizeErrorMessage(const AppLocalizations& texts, const platform::Failure& failure,
                                 const ErrorContext& context) {
  // Cancelled and Untrusted are settled by kind before any text is read. A cancelled request gives
  // the fallback or the generic error, while an untrusted certificate has its own sentence, which
  // no fallback replaces.
  if (failure.kind == platform::Failure::Kind::Cancelled) return lastResort(texts, context);
  if (failure.kind == platform::Failure::Kind::Untrusted)
    return std::string(texts.text("serverCertificateUntrusted"));
  // The failure's status goes along on both paths so that a reason phrase is worded with the
  // status really received.
  if (auto info = apiErrorInfoOf(failure))
    return localizeRecord(texts, *info, context, failure.status);
  return localizeText(texts, errorText(failure), context, failure.status);
}

std::string localizeErrorMessage(const AppLocalizations& texts, const nlohmann::json& value,
                                 const ErrorContext& context) {
  // A JSON value brings no separate status, so it stays 0 and a reason phrase takes the number
  // from the table.
  if (auto info = apiErrorInfoOf(value)) return localizeRecord(texts, *info, context);
  return localizeText(texts, errorTextOfJson(value), context);
}

std::string localizeErrorMessage(const AppLocalizations& texts, std::string_view text,
                                 const ErrorContext& context) {
  return localizeText(texts, errorText(text), context);
}

}  // namespace texts
