/*
 * Decides whether the two seat dialogs may be confirmed and builds the entries they return. Each
 * entry function first runs its matching check, so the confirm button and the returned entry
 * follow the same rules. The text helpers work on UTF-8 bytes without a locale, and both dialogs
 * share them for reasons and day counts. The functions keep no state; creditableRemainder
 * separately works out the figure shown for a payment.
 */
#include "billing/seats/seat_dialog_rules.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "common/json_fields.h"

namespace billing {

namespace {

bool isBlank(char c) {
  // Only ASCII blanks count, so trimming cannot cut into a multi-byte character, and a no-break
  // space stays.
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool reasonLongEnough(std::string_view reason) {
  // Blanks at the ends do not help to reach the minimum: "  abc  " counts as 3 characters and is
  // refused.
  return characterCount(trimmedText(reason)) >= kSeatReasonMinChars;
}

bool passwordGiven(bool hasPassword, const std::string& password) {
  return !hasPassword || !password.empty();
}

double figureOf(const nlohmann::json& payment, std::string_view key) {
  const auto value = common::finiteNumberOrNone(common::memberOrNull(payment, key));
  if (!value || std::fabs(*value) > 1e15) return 0;
  return *value;
}

bool present(const nlohmann::json& payment, std::string_view key) {
  // An explicit null counts as absent, the same as a missing key.
  return !common::memberOrNull(payment, key).is_null();
}

}  // namespace

std::string trimmedText(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

std::size_t characterCount(std::string_view text) {
  std::size_t count = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are not counted. "é" is C3 A9: C3 counts,
  // A9 does not, giving 1.
  for (const unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

std::string firstCharacters(std::string_view text, std::size_t limit) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      // The cut falls on the first byte of the character after the limit, so none is split. For
      // "éa" with limit 1 it happens at byte 2 and returns the whole "é".
      if (count == limit) return std::string(text.substr(0, i));
      ++count;
    }
  }
  return std::string(text);
}

bool isPositiveDecimal(std::string_view raw) {
  const auto text = trimmedText(raw);
  bool point = false;
  bool digit = false;
  bool nonZero = false;
  for (const char c : text) {
    if (c == '.') {
      if (point) return false;
      point = true;
    } else if (c >= '0' && c <= '9') {
      digit = true;
      nonZero = nonZero || c != '0';
    } else {
      return false;
    }
  }
  // At least one digit must be other than zero: ".5" and "5." pass, while ".", "0.00" and empty
  // text do not.
  return digit && nonZero;
}

std::optional<int> readWholeDays(std::string_view raw) {
  const auto text = trimmedText(raw);
  // A view into the local trimmed copy, which therefore has to stay alive until parsing ends.
  std::string_view digits = text;
  bool negative = false;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  // from_chars accepts a minus by itself, so without this test "--5" would be read as a number
  // after the first sign is removed.
  if (digits.empty() || digits.front() == '+' || digits.front() == '-') return std::nullopt;
  long long value = 0;
  const auto [end, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Parsing stops at the first character that is not a digit, so "12a" is caught by the end
  // position and a number too long for 64 bits by the error code.
  if (problem != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  if (negative) value = -value;
  // Checked after the sign is applied, because the range is not symmetric: -2147483648 fits,
  // 2147483648 does not.
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(value);
}

bool canIssueCreditNote(const CreditNoteForm& form) {
  if (!isPositiveDecimal(form.amount) || !reasonLongEnough(form.reason)) return false;
  // Days matter only when shortening is both offered and chosen; unreadable days count as 0 and
  // fail like any number below 1.
  if (form.offerSeatActions && form.seatAction == kSeatActionShorten &&
      readWholeDays(form.days).value_or(0) < 1)
    return false;
  return passwordGiven(form.hasPassword, form.password);
}

std::optional<CreditNoteEntry> creditNoteEntry(const CreditNoteForm& form) {
  if (!canIssueCreditNote(form)) return std::nullopt;
  CreditNoteEntry entry{.amount = trimmedText(form.amount),
                        .reason = trimmedText(firstCharacters(form.reason, kSeatReasonMaxChars)),
                        .seatAction = form.offerSeatActions ? form.seatAction : kSeatActionNone,
                        .seatDays = std::nullopt,
                        .password = form.hasPassword ? form.password : std::string()};
  // Looks at the entry's action, not the form's: when actions were not offered the entry says
  // NONE, and days left in the form are ignored.
  if (entry.seatAction == kSeatActionShorten) entry.seatDays = readWholeDays(form.days);
  return entry;
}

bool canSaveSeatAdjustment(const SeatEndDateForm& form) {
  // Unreadable days become 0 and are refused together with a typed 0; negative days pass.
  return readWholeDays(form.days).value_or(0) != 0 && reasonLongEnough(form.reason) &&
         passwordGiven(form.hasPassword, form.password);
}

std::optional<SeatAdjustmentEntry> seatAdjustmentEntry(const SeatEndDateForm& form) {
  if (!canSaveSeatAdjustment(form)) return std::nullopt;
  return SeatAdjustmentEntry{
      .days = *readWholeDays(form.days),
      .reason = trimmedText(firstCharacters(form.reason, kSeatReasonMaxChars)),
      .password = form.hasPassword ? form.password : std::string()};
}

std::string creditableRemainder(const nlohmann::json& payment) {
  // The fallback depends on presence, not on validity: a paid amount that is present but
  // unreadable gives 0 and does not turn to the quoted one.
  const double paid = present(payment, "paid_asset_amount") ? figureOf(payment, "paid_asset_amount")
                      : present(payment, "quoted_asset_amount")
                          ? figureOf(payment, "quoted_asset_amount")
                          : 0;
  const double credited = figureOf(payment, "credited_amount");
  std::array<char, 64> out{};
  // figureOf keeps each figure within 10^15, so the difference has at most 16 digits before the
  // point and fits the buffer with its eight decimals.
  std::snprintf(out.data(), out.size(), "%.8f", paid - credited);
  std::string text = out.data();
  // Zeros are stripped only behind a point, so "10.00000000" ends as "10" and keeps its own zero.
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  // A tiny negative difference such as -0.000000001 prints as "-0.00000000" and is stripped to
  // "-0", which is shown as plain zero.
  return text == "-0" ? std::string(1, '0') : text;
}

}  // namespace billing
